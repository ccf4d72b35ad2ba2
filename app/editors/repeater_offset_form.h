// The automatic repeater offset editor without its window: one offset in MHz,
// 0 for a free entry, else 0.001 to 90. The store writes straight into the
// list element; offsets it corrects are reported but still stored.
#pragma once

#include <string>

#include "editors/record_form.h"

namespace vq {

class RepeaterOffsetForm : public RecordForm {
public:
    // Edits CurrentRowByList[18]. Call Load() to show it.
    RepeaterOffsetForm();

    std::string Text1;  // offset in MHz

    // The offset a text stands for and the message its correction shows
    // (0 none): no number or below 0.00001 gives 0 silently, below 0.001
    // gives 0 with 99023, above 90 gives 90 with 99024.
    struct Offset {
        double mhz;
        int textKey;
    };
    static Offset ReadOffset(const std::string& text);

protected:
    EntryBefore NoteBefore() const override { return {}; }
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override { return std::nullopt; }
    void WriteBack() override;
    void ShowEntry() override;
};

}  // namespace vq
