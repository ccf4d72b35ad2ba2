#include "editors/address_book_form.h"

#include <algorithm>
#include <string_view>

#include "datamodel/codeplug.h"
#include "lists/default_names.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

constexpr int kAddressBookListType = 4;

AddressBookRecord& Entry(int32_t index) { return WorkingData().AddressBook[static_cast<size_t>(index)]; }

// A call number is a digit string of up to 14 digits, more than a 32-bit
// number holds, so it is judged by its characters.
bool IsDigitString(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

AddressBookForm::AddressBookForm() : RecordForm(kAddressBookListType) {}

void AddressBookForm::ShowEntry() {
    const AddressBookRecord& r = Entry(RecordIndex());
    loadedNumber_.clear();
    if (!IsUsed(r.Valid)) {
        Text1 = {};
        return;
    }
    Text1[kNumberBox] = loadedNumber_ = LeftOfTrimmed(r.Number.Str(), r.Number_Len);
    Text1[kNameBox] = r.Name.Str();
}

void AddressBookForm::Text1_LostFocus(int box) {
    if (box != kNumberBox || Text1[kNumberBox] == loadedNumber_) return;
    std::string& t = Text1[kNumberBox];
    if (!IsDigitString(TrimFixedString(t))) t.clear();
}

EntryBefore AddressBookForm::NoteBefore() const { return {Entry(RecordIndex()).Valid}; }

bool AddressBookForm::IsEmptied() const { return TrimFixedString(Text1[kNumberBox]).empty(); }

void AddressBookForm::Free() { Entry(RecordIndex()).Valid = 0; }

std::optional<StoreRefusal> AddressBookForm::Check() {
    const int32_t index = RecordIndex();
    if (!IsNumberUnique(index, kAddressBookListType, TrimFixedString(Text1[kNumberBox]), 0))
        return StoreRefusal{99001, kNumberBox};
    // An empty name is a name like any other.
    if (!IsNameUnique(index, kAddressBookListType, TrimFixedString(Text1[kNameBox])))
        return StoreRefusal{99000, kNameBox};
    return std::nullopt;
}

void AddressBookForm::WriteBack() {
    AddressBookRecord& r = Entry(RecordIndex());
    // An unchanged number keeps its field and length as stored (a length
    // shorter than the text shows only the part the radio dials).
    const std::string number = TrimFixedString(Text1[kNumberBox]);
    if (!IsUsed(r.Valid) || Text1[kNumberBox] != loadedNumber_) {
        r.Number_Len = static_cast<int16_t>(number.size());
        StoreFixedText(r.Number, number);
    }
    StoreFixedText(r.Name, TrimFixedString(Text1[kNameBox]));
    r.Valid = 1;
}

}  // namespace vq
