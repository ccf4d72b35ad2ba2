// The address book editor without its window: a call number kept as the
// digits typed (leading zeros are part of it) and a name, written straight
// into the entry of AddressBook.
#pragma once

#include <array>
#include <string>

#include "editors/record_form.h"

namespace vq {

class AddressBookForm : public RecordForm {
public:
    enum Box { kNumberBox = 0, kNameBox = 1 };
    static constexpr int kNumberChars = 14;
    static constexpr int kNameChars = 15;

    // Edits CurrentRowByList[4]. Call Load() to show it.
    AddressBookForm();

    std::array<std::string, 2> Text1;  // the number, the name

    // Leaving the number box: a text that is not all digits becomes empty;
    // digits stay as typed. A box that still holds the stored number is left
    // as it is, so a stored number with other characters is not emptied.
    void Text1_LostFocus(int box);

protected:
    EntryBefore NoteBefore() const override;
    void RunLeaveChecks() override { Text1_LostFocus(kNumberBox); }
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void ShowEntry() override;

private:
    std::string loadedNumber_;
};

}  // namespace vq
