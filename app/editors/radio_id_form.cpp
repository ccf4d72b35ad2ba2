/*
 * Edits a radio ID directly in the working data, without an edit copy. ShowEntry fills the boxes
 * and also remembers the number as loaded and a colour code the choice can't show, so that a store
 * changes neither unless the user did. The store step runs the number box's leave rule first; the
 * emptiness test, the uniqueness checks and WriteBack then all see the corrected number.
 */
#include "editors/radio_id_form.h"

#include <algorithm>

#include "datamodel/codeplug.h"
#include "datamodel/text_filter.h"
#include "lists/default_names.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

constexpr int kRadioIdListType = 1;

RadioIdRecord& Entry(int32_t index) { return WorkingData().RadioIds[static_cast<size_t>(index)]; }

}  // namespace

RadioIdForm::RadioIdForm() : RecordForm(kRadioIdListType) {}

void RadioIdForm::InitChoiceLists() {
    std::vector<std::string> codes;
    for (int i = kColourCodes.low; i <= kColourCodes.high; ++i) codes.push_back(std::to_string(i));
    Combo1.SetItems(std::move(codes));
    Combo1.Select(0);
}

void RadioIdForm::ShowEntry() {
    const RadioIdRecord& r = Entry(RecordIndex());
    // The form object is reused after a move, so what was remembered of the previous row must go
    // before the early return for an unused entry.
    loadedNumber_.clear();
    unshownColourCode_.reset();
    if (!IsUsed(r.Valid)) {
        Text1 = {};
        return;
    }
    Text1[kNumberBox] = loadedNumber_ = std::to_string(r.Radio_ID);
    // Select answers with the entry it settled on; a difference means the stored code has none,
    // and WriteBack then returns the remembered code.
    if (Combo1.Select(r.Radio_ID_Flag) != r.Radio_ID_Flag) unshownColourCode_ = r.Radio_ID_Flag;
    Text1[kNameBox] = r.Name.Str();
}

void RadioIdForm::Text1_Change(int box, const std::string& text) {
    Text1[static_cast<size_t>(box)] = box == kNameBox ? LimitTextBytes(text, kNameBytes) : text;
}

void RadioIdForm::Text1_GotFocus(int box) {
    if (box == kNameBox && TrimFixedString(Text1[kNameBox]).empty())
        Text1_Change(kNameBox, MakeNewRadioIdName(RecordIndex()));
}

void RadioIdForm::Text1_LostFocus(int box) {
    // An untouched number skips the clamp, so a stored ID outside the range survives opening and
    // saving.
    if (box != kNumberBox || Text1[kNumberBox] == loadedNumber_) return;
    std::string& t = Text1[kNumberBox];
    t = NormalizeNumberText(t, 0);
    int32_t n = 0;
    // For example, 16777000 becomes 16776415. A text that gives no number is left as normalised,
    // and if that is empty the store frees the entry.
    if (NumberTextToLong(t, n)) t = std::to_string(std::clamp(n, 1, kHighestId));
}

EntryBefore RadioIdForm::NoteBefore() const { return {Entry(RecordIndex()).Valid}; }

// The number alone decides: an entry with a name but no number is freed.
bool RadioIdForm::IsEmptied() const { return TrimFixedString(Text1[kNumberBox]).empty(); }

void RadioIdForm::Free() { Entry(RecordIndex()).Valid = 0; }

std::optional<StoreRefusal> RadioIdForm::Check() {
    const int32_t index = RecordIndex();
    // The number comes first, so when both number and name are taken the message is about the
    // number.
    if (!IsNumberUnique(index, kRadioIdListType, TrimFixedString(Text1[kNumberBox]), 0))
        return StoreRefusal{99001, kNumberBox};
    // An empty name is compared too, before it gets the default name.
    if (!IsNameUnique(index, kRadioIdListType, TrimFixedString(Text1[kNameBox]))) return StoreRefusal{99000, kNameBox};
    return std::nullopt;
}

void RadioIdForm::WriteBack() {
    const int32_t index = RecordIndex();
    RadioIdRecord& r = Entry(index);
    std::string name = TrimFixedString(Text1[kNameBox]);
    if (name.empty()) name = MakeNewRadioIdName(index);
    int32_t id = 0;
    NumberTextToLong(TrimFixedString(Text1[kNumberBox]), id);
    r.Radio_ID = id;
    // The colour code is never shown, so nothing the user does changes it.
    r.Radio_ID_Flag = unshownColourCode_ ? *unshownColourCode_ : static_cast<int16_t>(std::max(Combo1.index, 0));
    StoreFixedText(r.Name, name);
    r.Valid = 1;
}

}  // namespace vq
