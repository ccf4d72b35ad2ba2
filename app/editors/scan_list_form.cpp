/*
 * Loads one scan list entry into an edit copy, turns its settings into choice indexes, and on a
 * store turns the choices and members back into a whole record. ShowEntry fills EditCopy, Settings
 * and the loaded values; WriteBack later compares a choice with the entry it showed at load to
 * decide between the stored value and a new one. A load clears Members and PriorityValues, so both
 * have to be filled again before IsEmptied and WriteBack read them. Both Free and WriteBack assign
 * EditCopy as a whole, so fields the editor leaves alone go back as loaded.
 */
#include "editors/scan_list_form.h"

#include <algorithm>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "datamodel/text_filter.h"
#include "lists/default_names.h"
#include "lists/record_lookups.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kScanListType = 3;
// Index 0 is stored as 5 (0.5 s) and index 45 as 50 (5.0 s).
constexpr int kBackScanLowest = 5;  // tenths of a second
constexpr int kBackScanEntries = 46;
// Tenths again: index 0 is stored as 1 (0.1 s), index 49 as 50 (5.0 s).
constexpr int kResumeLowest = 1;
constexpr int kResumeEntries = 50;

// The return-channel codes each priority mode offers, in order.
const std::vector<int> kReturnCodesByMode[] = {
    {0, 1, 4, 5},
    {0, 1, 2, 4, 5, 6},
    {0, 1, 3, 4, 5, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
};

// The reference leads straight into the working data, so an assignment through it is the store
// itself. The index is not checked here.
ScanListRecord& Entry(int32_t index) { return WorkingData().ScanLists[static_cast<size_t>(index)]; }

// Shows the message (OK only) and answers no.
bool Tell(int key) {
    MsgBox(GetLangText(key), MsgButtons::Ok);
    return false;
}

std::string T(int key) { return GetLangText(key); }

// Entries of tenths of a second from `lowest`, "#0.0".
std::vector<std::string> Tenths(int lowest, int count) {
    std::vector<std::string> out;
    // Dividing whole tenths entry by entry keeps rounding errors from adding up: i = 7 with a
    // lowest of 5 gives 12 / 10.0, shown as 1.2.
    for (int i = 0; i < count; ++i) out.push_back(FormatFixed((i + lowest) / 10.0, 1));
    return out;
}

}  // namespace

ScanSettings ScanSettings::Of(const ScanListRecord& r) {
    // Matched to the fields by position, so this order has to follow the declaration of
    // ScanSettings; two swapped byte fields would still compile.
    return {r.Scan_Mode,   r.Priority_Mode, r.Priority_CH1, r.Priority_CH2, r.Return_CH,
            r.Back_Scan_A, r.Back_Scan_B,   r.RX_Resume,    r.TX_Resume};
}

void ScanSettings::PutInto(ScanListRecord& r) const {
    r.Scan_Mode = Scan_Mode;
    r.Priority_Mode = Priority_Mode;
    r.Priority_CH1 = Priority_CH1;
    r.Priority_CH2 = Priority_CH2;
    r.Return_CH = Return_CH;
    r.Back_Scan_A = Back_Scan_A;
    r.Back_Scan_B = Back_Scan_B;
    r.RX_Resume = RX_Resume;
    r.TX_Resume = TX_Resume;
}

ScanListForm::ScanListForm() : RecordForm(kScanListType) {}

// ---- Load ----

void ScanListForm::ShowEntry() {
    ++Loads;
    // A full copy keeps the edits out of the working data until a store assigns it back.
    EditCopy = Entry(RecordIndex());
    Settings = ScanSettings::Of(EditCopy);
    Members.clear();
    PriorityValues = {};
    loadedValues_.clear();
    loadedCount_ = 0;
    if (IsUsed(EditCopy.Valid)) {
        // The count bounds the reads from two fixed arrays, so a stored value out of range is
        // clamped; -1 becomes 0.
        loadedCount_ = std::clamp<int>(EditCopy.Member_Count, 0, kScanMemberCount);
        for (int i = 0; i < loadedCount_; ++i)
            loadedValues_.emplace_back(EditCopy.Members[i], EditCopy.Member_Flags[i]);
        Text1 = EditCopy.Name.Str();
    } else {
        // A free entry proposes a default name and loads no member values, but its settings are
        // still shown from the record.
        Text1 = MakeNewScanListName(RecordIndex());
    }
    ShowScanSettings();
    Frame1Enabled = true;
    loadedUsed_ = IsUsed(EditCopy.Valid);
    // Has to follow ShowScanSettings, which sets these indexes; taken earlier, they would be the
    // previous row's and WriteBack would misjudge what the user changed.
    for (size_t k = 0; k < Combo1.size(); ++k) loadedShown_[k] = Combo1[k].index;
}

// Must have run before ShowEntry: the selections need their entries, and InitRevertList indexes
// Combo2.items by code.
void ScanListForm::InitChoiceLists() {
    const std::string priority = T(2403);
    Combo1[kScanMode].SetItems({T(2430), T(2431)});
    Combo1[kPriorityMode].SetItems({T(2430), priority + "1", priority + "2", priority + "1 + " + priority + "2"});
    Combo1[kBackScanA].SetItems(Tenths(kBackScanLowest, kBackScanEntries));
    Combo1[kBackScanB].SetItems(Tenths(kBackScanLowest, kBackScanEntries));
    Combo1[kRxResume].SetItems(Tenths(kResumeLowest, kResumeEntries));
    Combo1[kTxResume].SetItems(Tenths(kResumeLowest, kResumeEntries));
    const std::string back = " + " + T(2433);
    // The position of a text is its code, 0 to 7, so the order is fixed by kReturnCodesByMode.
    Combo2.SetItems({T(2432), T(2432) + back, priority + "1", priority + "2", T(2434), T(2435), priority + "1" + back,
                     priority + "2" + back});
}

void ScanListForm::ShowScanSettings() {
    Combo1[kScanMode].Select(Settings.Scan_Mode);
    Combo1[kPriorityMode].Select(Settings.Priority_Mode);
    // InitRevertList only enables these two. Without this reset, an entry of mode 1 shown after
    // one of mode 3 would leave priority 2 enabled.
    Combo1[kPriority1].enabled = Combo1[kPriority2].enabled = false;
    // Reads the priority mode selected above and builds the list in which the next call looks up
    // the code, so the three steps cannot change places.
    InitRevertList();
    SelectReturnCode(Settings.Return_CH);
    // The index is the distance from the lowest value: a stored 12 selects entry 7, shown as 1.2.
    Combo1[kBackScanA].Select(Settings.Back_Scan_A - kBackScanLowest);
    Combo1[kBackScanB].Select(Settings.Back_Scan_B - kBackScanLowest);
    Combo1[kRxResume].Select(Settings.RX_Resume - kResumeLowest);
    Combo1[kTxResume].Select(Settings.TX_Resume - kResumeLowest);
    ++SettingsShown;
}

void ScanListForm::InitRevertList() {
    const int mode = Combo1[kPriorityMode].index;
    ReturnCodes.clear();
    // A mode outside 0 to 3 leaves both the codes and the choice without entries.
    if (mode >= 0 && mode < 4) ReturnCodes = kReturnCodesByMode[mode];
    std::vector<std::string> texts;
    // Texts and codes are built in the same order, so an index into the choice also finds its
    // code: in mode 2, entry 2 is code 3.
    for (int code : ReturnCodes) texts.push_back(Combo2.items[static_cast<size_t>(code)]);
    Combo1[kReturnChannel].SetItems(std::move(texts));
    if (mode == 1 || mode == 3) Combo1[kPriority1].enabled = true;
    if (mode == 2 || mode == 3) Combo1[kPriority2].enabled = true;
}

// Turns a code into its place in the current list: code 5 is entry 3 in mode 0 but entry 4 in mode
// 1. The code that ends up selected replaces the one in Settings, so a code lost to a change of
// mode does not come back with the old mode.
void ScanListForm::SelectReturnCode(int code) {
    // Matched by code, never by text: a code the mode does not offer falls on
    // the first choice, code 0.
    const auto offered = std::find(ReturnCodes.begin(), ReturnCodes.end(), code);
    const int entry = Combo1[kReturnChannel].Select(
        offered == ReturnCodes.end() ? 0 : static_cast<int>(offered - ReturnCodes.begin()));
    Settings.Return_CH = static_cast<uint8_t>(entry >= 0 ? ReturnCodes[static_cast<size_t>(entry)] : 0);
}

ChoiceEntry ScanListForm::PriorityWanted(int priority) const {
    const int16_t ref = priority == 1 ? Settings.Priority_CH1 : Settings.Priority_CH2;
    return {GetChannelRefText(ref, ""), ref};
}

// ---- Events ----

void ScanListForm::Combo1_Click(int index, int entry) {
    ChoiceBox& c = Combo1[static_cast<size_t>(index)];
    // Also guards the lookup in ReturnCodes below, which has as many elements as the
    // return-channel choice has entries.
    if (entry < 0 || entry >= static_cast<int>(c.items.size())) return;
    c.index = entry;
    if (index == kPriorityMode) {
        InitRevertList();
        SelectReturnCode(Settings.Return_CH);
    } else if (index == kReturnChannel) {
        Settings.Return_CH = static_cast<uint8_t>(ReturnCodes[static_cast<size_t>(entry)]);
    }
}

void ScanListForm::Text1_Change(const std::string& text) {
    Text1 = LimitTextBytes(text, kNameBytes);
    if (TrimFixedString(Text1).empty()) {
        Frame1Enabled = false;
    } else if (!Frame1Enabled) {
        Frame1Enabled = true;
        // Shows Settings again, in which only the return code follows the user's picks; the other
        // choices go back to the values of the last load or store.
        ShowScanSettings();
    }
}

void ScanListForm::Text1_GotFocus() {
    // Going through Text1_Change also enables the frame again and shows the settings.
    if (TrimFixedString(Text1).empty()) Text1_Change(MakeNewScanListName(RecordIndex()));
}

bool ScanListForm::CanAddMember(bool availableSelected, int memberCount) {
    if (!availableSelected) return Tell(99002);
    return memberCount < kMaxMembers;
}

// Tell runs only when nothing is selected, and its false becomes the answer.
bool ScanListForm::CanRemoveMember(bool memberSelected) { return memberSelected || Tell(99003); }

bool ScanListForm::CanMoveMember(bool memberSelected) { return memberSelected || Tell(99002); }

// ---- Store ----

EntryBefore ScanListForm::NoteBefore() const { return {Entry(RecordIndex()).Valid}; }

bool ScanListForm::IsEmptied() const { return TrimFixedString(Text1).empty() || Members.empty(); }

void ScanListForm::Free() {
    // The entry keeps its name, members and settings as loaded.
    EditCopy.Valid = 0;
    Entry(RecordIndex()) = EditCopy;
}

std::optional<StoreRefusal> ScanListForm::Check() {
    // Tested in the same trimmed form that WriteBack stores.
    if (!IsNameUnique(RecordIndex(), kScanListType, TrimFixedString(Text1))) return StoreRefusal{99000, 0};
    return std::nullopt;
}

void ScanListForm::WriteBack() {
    ScanListRecord& r = EditCopy;
    StoreFixedText(r.Name, TrimFixedString(Text1));

    ScanSettings& s = Settings;
    // A choice still on the entry it showed at load keeps the stored value,
    // which that entry stands for unless the value had no entry.
    auto untouched = [this](int k) {
        // Only the index counts, so a choice moved away and back is untouched too. An entry that
        // was free at load has no untouched choices and takes the values shown.
        return loadedUsed_ && Combo1[static_cast<size_t>(k)].index == loadedShown_[static_cast<size_t>(k)];
    };
    const ScanSettings stored = ScanSettings::Of(r);
    // A changed choice stores index plus lowest, so back scan entry 7 gives 7 + 5 = 12, and no
    // selection (-1) counts as entry 0. An untouched one keeps even a value without an entry: a
    // stored 60 shows entry 0 and stays 60.
    auto pick = [&](int k, uint8_t& field, uint8_t storedValue, int lowest) {
        field = untouched(k) ? storedValue
                             : static_cast<uint8_t>(std::max(Combo1[static_cast<size_t>(k)].index, 0) + lowest);
    };
    pick(kPriorityMode, s.Priority_Mode, stored.Priority_Mode, 0);
    s.Priority_CH1 = static_cast<int16_t>(PriorityValues[0]);
    s.Priority_CH2 = static_cast<int16_t>(PriorityValues[1]);
    const int returnEntry = Combo1[kReturnChannel].index;
    // Both must be untouched, because the same index means another code in another mode: entry 2
    // is code 4 in mode 0 and code 2 in mode 1.
    if (untouched(kPriorityMode) && untouched(kReturnChannel))
        s.Return_CH = stored.Return_CH;
    else
        s.Return_CH = static_cast<uint8_t>(returnEntry >= 0 ? ReturnCodes[static_cast<size_t>(returnEntry)] : 0);
    pick(kBackScanA, s.Back_Scan_A, stored.Back_Scan_A, kBackScanLowest);
    pick(kBackScanB, s.Back_Scan_B, stored.Back_Scan_B, kBackScanLowest);
    pick(kRxResume, s.RX_Resume, stored.RX_Resume, kResumeLowest);
    pick(kTxResume, s.TX_Resume, stored.TX_Resume, kResumeLowest);
    s.PutInto(r);

    const int count = std::min(static_cast<int>(Members.size()), kScanMemberCount);
    r.Member_Count = static_cast<int16_t>(count);
    for (int i = 0; i < kScanMemberCount; ++i) {
        if (i < count) {
            // The form counts channels from 1, the record from 0, so channel 1 is stored as 0 and
            // -1 is left to mark an empty place.
            const int32_t channel = Members[static_cast<size_t>(i)] - 1;
            r.Members[i] = static_cast<int16_t>(channel);
            // A member keeps its value wherever it moved; a new one gets 0.
            const auto v = std::find_if(loadedValues_.begin(), loadedValues_.end(),
                                        [channel](const auto& p) { return p.first == channel; });
            r.Member_Flags[i] = v == loadedValues_.end() ? int16_t{0} : v->second;
        } else {
            r.Members[i] = -1;
            // A place a member left is cleared; places beyond stay as loaded.
            if (i < loadedCount_) r.Member_Flags[i] = 0;
        }
    }
    r.Valid = 1;
    Entry(RecordIndex()) = r;
}

}  // namespace vq
