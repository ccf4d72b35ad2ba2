// The roaming channel editor without its window: receive and transmit
// frequencies (both held to the receive limits of the bands), colour code,
// time slot and name. Both frequencies empty frees the entry.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "datamodel/records.h"
#include "editors/record_form.h"

namespace vq {

class RoamChannelForm : public RecordForm {
public:
    static constexpr int kNameBytes = 16;
    enum Box { kRxBox = 0, kTxBox = 1, kNameBox = 2 };

    // Edits CurrentRowByList[19]. Call Load() to show it.
    RoamChannelForm();

    // ---- State ----
    RoamChannel EditCopy;
    std::array<std::string, 3> Text1;                // receive, transmit, name
    std::array<std::vector<std::string>, 2> Combo1;  // colour code, time slot
    std::array<int, 2> Combo1Index{};

protected:
    EntryBefore NoteBefore() const override;
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void InitChoiceLists() override;
    void ShowEntry() override;

private:
    // The texts and choices as loaded: a stored frequency outside the
    // receive limits, or a colour code or slot without an entry, stays as
    // stored while its box still shows it.
    std::array<std::string, 3> loadedText_;
    std::array<int, 2> loadedIndex_{};
    bool used_ = false;
};

}  // namespace vq
