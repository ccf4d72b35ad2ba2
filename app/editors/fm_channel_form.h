// The FM channel editor without its window: rows 1 to 100 are the memory
// channels, row 101 the FM VFO, which is never freed and always scans off.
// The store writes straight into the list element.
#pragma once

#include <string>
#include <vector>

#include "editors/record_form.h"

namespace vq {

class FmChannelForm : public RecordForm {
public:
    static constexpr int32_t kVfoRow = 101;

    // Edits CurrentRowByList[13]. Call Load() to show it.
    FmChannelForm();

    // ---- State ----
    std::string Text1;                // frequency, "#0.00" or empty
    std::vector<std::string> Combo1;  // scan option: off, on
    int Combo1Index = 1;
    bool Combo1Enabled = true;

    // The scan choice picked by the user: stored as chosen.
    void Combo1_Click(int entry);
    // Leaving the frequency box: "#0.00" within 76-108 MHz (warning 2001
    // when clamped), empty for a text that is no number.
    void Text1_LostFocus(const std::string& text);

protected:
    EntryBefore NoteBefore() const override;
    void RunLeaveChecks() override { Text1_LostFocus(Text1); }
    bool IsEmptied() const override { return Text1.empty(); }
    void Free() override;
    std::optional<StoreRefusal> Check() override { return std::nullopt; }
    void WriteBack() override;
    void InitChoiceLists() override;
    void ShowEntry() override;

private:
    // The frequency as shown at load: a stored frequency between the
    // box's 10 kHz steps stays as it is while the box still shows it.
    std::string loadedText_;
    bool scanUnshown_ = false;
};

}  // namespace vq
