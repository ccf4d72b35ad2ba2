// The radio-ID editor without its window: the ID number and name boxes, the
// hidden colour-code choice, the boxes' enter and leave rules, and a store
// that writes the boxes straight into the entry of RadioIds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "datamodel/field_rules.h"
#include "editors/choice_box.h"
#include "editors/record_form.h"

namespace vq {

class RadioIdForm : public RecordForm {
public:
    enum Box { kNumberBox = 0, kNameBox = 1 };
    static constexpr int kNumberChars = 8;
    static constexpr int kNameBytes = 16;
    static constexpr int32_t kHighestId = kHighestRadioId;

    // Edits CurrentRowByList[1]. Call Load() to show it.
    RadioIdForm();

    std::array<std::string, 2> Text1;  // the number, the name
    ChoiceBox Combo1;                  // colour code "0" to "15"; never shown

    // The byte check of the name after every change.
    void Text1_Change(int box, const std::string& text);
    // Entering an empty name box proposes the entry's default name.
    void Text1_GotFocus(int box);
    // Leaving the number box: no leading zeros, "" for a non-number, then
    // 1 to 16776415. A box that still holds the stored ID is left as it is.
    void Text1_LostFocus(int box);

protected:
    EntryBefore NoteBefore() const override;
    void RunLeaveChecks() override { Text1_LostFocus(kNumberBox); }
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void InitChoiceLists() override;
    void ShowEntry() override;

private:
    // The ID as loaded, and the stored colour code when the choice cannot
    // show it: both stay until the user changes them.
    std::string loadedNumber_;
    std::optional<int16_t> unshownColourCode_;
};

}  // namespace vq
