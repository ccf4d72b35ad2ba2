/*
 * Edits a roaming channel through EditCopy and a snapshot of the boxes as they were loaded. Check
 * and WriteBack compare against the snapshot, so a field the user left alone keeps its stored
 * value even where the box shows it rounded or replaced. On an unused entry every field counts as
 * changed. Free and WriteBack both put the whole copy back into the list.
 */
#include "editors/roam_channel_form.h"

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

constexpr int kRoamListType = 19;
constexpr int kColourCodeFollow = 16;  // text 11912
constexpr int kSlotFollow = 2;         // text 11912

RoamChannel& Element(int32_t row) { return WorkingData().RoamChannels[static_cast<size_t>(row - 1)]; }

bool IsNumber(const std::string& text) {
    double v = 0;
    return ReadNumber(text, v);
}

double Value(const std::string& text) {
    double v = 0;
    ReadNumber(text, v);
    return v;
}

// A stored value without an entry, such as colour code 20, is shown as entry 0.
int EntryOf(int value, const std::vector<std::string>& entries) {
    return value >= 0 && value < static_cast<int>(entries.size()) ? value : 0;
}

}  // namespace

RoamChannelForm::RoamChannelForm() : RecordForm(kRoamListType) {}

void RoamChannelForm::InitChoiceLists() {
    Combo1[0].clear();
    for (int i = 0; i <= 15; ++i) Combo1[0].push_back(std::to_string(i));
    // Added after "0" to "15", this text lands at index 16, which is kColourCodeFollow.
    Combo1[0].push_back(GetLangText(11912));
    Combo1[1] = {GetLangText(11910), GetLangText(11911), GetLangText(11912)};
}

void RoamChannelForm::ShowEntry() {
    EditCopy = Element(Row());
    used_ = IsUsed(EditCopy.Valid);
    if (!used_) {
        Text1 = {};
        Combo1Index = {kColourCodeFollow, kSlotFollow};
    } else {
        Text1[kRxBox] = FormatFreqMHz(EditCopy.RX_Fre);
        Text1[kTxBox] = FormatFreqMHz(EditCopy.TX_Fre);
        Text1[kNameBox] = EditCopy.Name.Str();
        Combo1Index = {EntryOf(EditCopy.CC, Combo1[0]), EntryOf(EditCopy.Slot, Combo1[1])};
    }
    // Taken after both branches, so the snapshot holds the texts exactly as shown, whatever the
    // record contains.
    loadedText_ = Text1;
    loadedIndex_ = Combo1Index;
}

EntryBefore RoamChannelForm::NoteBefore() const { return {Element(Row()).Valid}; }

bool RoamChannelForm::IsEmptied() const {
    // Both boxes must be empty. With just one filled, the store goes on to Check, which refuses
    // the missing frequency.
    return TrimFixedString(Text1[kRxBox]).empty() && TrimFixedString(Text1[kTxBox]).empty();
}

// Whatever the name says; the other fields stay.
void RoamChannelForm::Free() {
    EditCopy.Valid = 0;
    Element(Row()) = EditCopy;
}

// Both frequencies are held to the receive limits: the corrected texts go
// back into their boxes, even when the store is then refused.
std::optional<StoreRefusal> RoamChannelForm::Check() {
    const std::string rx = TrimFixedString(Text1[kRxBox]);
    const std::string tx = TrimFixedString(Text1[kTxBox]);
    if (!IsNumber(rx)) return StoreRefusal{99122, kRxBox};
    if (!IsNumber(tx)) return StoreRefusal{99123, kTxBox};
    // Only an edited text is corrected; an untouched frequency isn't pulled to the limits.
    if (!used_ || Text1[kRxBox] != loadedText_[kRxBox]) Text1[kRxBox] = FormatValidFreq(rx, EditCopy.RX_Fre, 1);
    if (!used_ || Text1[kTxBox] != loadedText_[kTxBox]) Text1[kTxBox] = FormatValidFreq(tx, EditCopy.TX_Fre, 1);
    // Compared after the correction, since two different inputs may end on the same limit, and as
    // numbers, so the way they are written doesn't matter. This refusal names no box, and the
    // focus stays put.
    if (Value(Text1[kRxBox]) == Value(Text1[kTxBox])) return StoreRefusal{99124};
    return std::nullopt;
}

void RoamChannelForm::WriteBack() {
    auto changed = [this](int box) {
        return !used_ || Text1[static_cast<size_t>(box)] != loadedText_[static_cast<size_t>(box)];
    };
    EditCopy.Valid = 1;
    if (changed(kRxBox)) EditCopy.RX_Fre = Value(Text1[kRxBox]);
    if (changed(kTxBox)) EditCopy.TX_Fre = Value(Text1[kTxBox]);
    if (changed(kNameBox)) EditCopy.Name.Set(TrimFixedString(Text1[kNameBox]));
    // A code of 20 shown as entry 0 stays 20 unless another entry is picked. A new entry takes the
    // index as it stands, 16 if the user chose nothing.
    if (!used_ || Combo1Index[0] != loadedIndex_[0]) EditCopy.CC = static_cast<uint8_t>(Combo1Index[0]);
    if (!used_ || Combo1Index[1] != loadedIndex_[1]) EditCopy.Slot = static_cast<uint8_t>(Combo1Index[1]);
    Element(Row()) = EditCopy;
}

}  // namespace vq
