/*
 * Edits one contact in a buffer and copies it back whole. ShowEntry copies the list entry into
 * ContactEditBuffer, fills the boxes, then notes what they showed. From then on Combo1_Click ties
 * the number box and the ring setting to the call type, and Text1_LostFocus turns a typed all-call
 * ID into a call-type choice. WriteBack and Free both end at Entry(), the element of the list that
 * ListType() picks. loadedNumber_, loadedChoice_ and keepStored_ carry stored values the boxes
 * cannot show through to the store.
 */
#include "editors/contact_form.h"

#include <algorithm>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "datamodel/text_filter.h"
#include "lists/default_names.h"
#include "lists/list_edit.h"
#include "lists/list_state.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

constexpr int kContactListType = 5;
constexpr int kDigitalContactListType = 17;
constexpr int kFirstDescriptiveBox = ContactForm::kCityBox;

std::vector<std::string> Texts(std::initializer_list<int> keys) {
    std::vector<std::string> out;
    for (int k : keys) out.push_back(GetLangText(k));
    return out;
}

}  // namespace

ContactForm::ContactForm(int listType) : RecordForm(listType) {}

// Refers into the working list itself, so assigning to the result is the store. ContactEditIndex
// is used unchecked and must already be set, which ShowEntry does before its first call here.
ContactRecord& ContactForm::Entry() const {
    Codeplug& cp = WorkingData();
    const auto i = static_cast<size_t>(ContactEditIndex);
    return ListType() == kDigitalContactListType ? cp.DigitalContactList[i] : cp.Contacts[i];
}

// ---- Load ----

void ContactForm::ShowEntry() {
    ContactEditIndex = RecordIndex();
    ContactEditBuffer = Entry();
    // The contact list shows a descriptive box only while its switch is on;
    // a hidden box still carries its value through the store.
    for (int box = 0; box < kBoxCount; ++box) {
        // Negative for the number and name boxes, which therefore always show; the city box, 2,
        // gives switch 0 and the remarks box, 6, gives switch 4.
        const int sw = box - kFirstDescriptiveBox;
        TextVisible[static_cast<size_t>(box)] =
            sw < 0 || ListType() == kDigitalContactListType || ExtendedSwitches[static_cast<size_t>(sw)] != 0;
    }
    FillEditorChoices();
    ShowRecord();
    loadedNumber_ = Text1[kNumberBox];
    loadedChoice_ = {Combo1[kRingCombo].index, Combo1[kCallTypeCombo].index};
    // Noted only now because the Combo1_Click calls in ShowRecord clear keepStored_. A stored
    // Ring_Flag of 7 has no entry, shows as 0 and is kept; an unused entry keeps nothing, as its
    // boxes show defaults.
    const bool used = IsUsed(ContactEditBuffer.Valid);
    keepStored_ = {used && loadedChoice_[kRingCombo] != ContactEditBuffer.Ring_Flag,
                   used && loadedChoice_[kCallTypeCombo] != ContactEditBuffer.Call_Type};
}

void ContactForm::FillEditorChoices() {
    Combo1[kRingCombo].SetItems(Texts({20553, 20554, 20557}));
    Combo1[kRingCombo].Select(0);
    Combo1[kCallTypeCombo].SetItems(Texts({20550, 20551, 20552}));
    Combo1_Click(kCallTypeCombo, kPrivateCall);
}

void ContactForm::ShowRecord() {
    const ContactRecord& b = ContactEditBuffer;
    if (!IsUsed(b.Valid)) {
        Text1 = {};
        // A new entry opens with a name but no number, so IsEmptied is true until a number is
        // entered.
        Text1[kNameBox] = MakeNewContactName(ContactEditIndex);
        Combo1_Click(kCallTypeCombo, ListType() == kDigitalContactListType ? kPrivateCall : kGroupCall);
        return;
    }
    Text1[kNumberBox] = std::to_string(b.Radio_ID);
    Text1[kNameBox] = b.Name.Str();
    Text1[kCityBox] = b.City.Str();
    Text1[kCallSignBox] = b.Call_Sign.Str();
    Text1[kStateBox] = b.State.Str();
    Text1[kCountryBox] = b.Country.Str();
    Text1[kRemarksBox] = b.Remarks.Str();
    Combo1_Click(kCallTypeCombo, b.Call_Type);
    ChoiceBox& ring = Combo1[kRingCombo];
    // SetItems leaves nothing selected, so the stored flag has to be selected after it.
    ring.SetItems(Texts({20553, 20554, b.Friend != 0 && b.Call_Type == kPrivateCall ? 20558 : 20557}));
    ring.Select(b.Ring_Flag);
    // The call-type rule empties a private or group number box that holds the
    // all-call ID; a stored ID shows as it is whatever the call type, and is
    // locked only on an all-call contact.
    Text1[kNumberBox] = std::to_string(b.Radio_ID);
    NumberEnabled = ChosenCallType() != kAllCall;
}

// ---- Boxes and choices ----

void ContactForm::Text1_Change(int box, const std::string& text) {
    const auto b = static_cast<size_t>(box);
    Text1[b] = box == kNumberBox ? text : LimitTextBytes(text, kBoxLength[b]);
}

bool ContactForm::IsAllCallFree() const {
    const Codeplug& cp = WorkingData();
    auto freeIn = [this](const auto& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (static_cast<int64_t>(i) != ContactEditIndex && IsUsed(list[i].Valid) && list[i].Radio_ID == kAllCallId)
                return false;
        return true;
    };
    return ListType() == kDigitalContactListType ? freeIn(cp.DigitalContactList) : freeIn(cp.Contacts);
}

void ContactForm::Combo1_Click(int index, int entry) {
    ChoiceBox& c = Combo1[static_cast<size_t>(index)];
    c.Select(entry);
    // A choice made stores its entry; the ring setting follows the call type.
    keepStored_[static_cast<size_t>(index)] = false;
    if (index == kCallTypeCombo) keepStored_[kRingCombo] = false;
    if (index != kCallTypeCombo) return;
    // Read back from the choice, not from `entry`: Select turns an out-of-range 5 into 0, a
    // private call.
    const int type = c.index;
    ChoiceBox& ring = Combo1[kRingCombo];
    ring.enabled = type == kPrivateCall;
    if (!ring.enabled) ring.Select(0);
    std::string& number = Text1[kNumberBox];
    const std::string allCall = std::to_string(kAllCallId);
    if (type == kAllCall) {
        if (!IsAllCallFree()) {
            // Goes one level deep only, since a group call skips this branch. The inner call also
            // clears a leftover all-call ID and unlocks the number box, so nothing remains to be
            // done here.
            Combo1_Click(kCallTypeCombo, kGroupCall);
            return;
        }
        number = allCall;
        NumberEnabled = false;
        return;
    }
    if (number == allCall) number.clear();
    NumberEnabled = true;
}

void ContactForm::Text1_LostFocus(int box) {
    // RunLeaveChecks comes through here too; without this test a stored ID above kHighestId would
    // be clamped although nobody touched the box.
    if (box != kNumberBox || Text1[kNumberBox] == loadedNumber_) return;
    std::string& t = Text1[kNumberBox];
    t = NormalizeNumberText(t, 0);
    int32_t n = 0;
    if (!NumberTextToLong(t, n)) return;
    // Tested before the clamp, which would otherwise turn the all-call ID into kHighestId.
    if (n != kAllCallId) {
        t = std::to_string(std::min(n, kHighestId));
    } else if (IsAllCallFree()) {
        Combo1_Click(kCallTypeCombo, kAllCall);
    } else {
        Combo1_Click(kCallTypeCombo, kGroupCall);
        t.clear();
    }
}

// ---- Store ----

EntryBefore ContactForm::NoteBefore() const { return {ContactEditBuffer.Valid, ContactEditBuffer.Call_Type}; }

std::optional<StoreRefusal> ContactForm::CheckBeforeFreeing() {
    // The contact list keeps one group-call contact.
    if (ListType() == kContactListType && IsLastType1Contact(ContactEditIndex) &&
        (TrimFixedString(Text1[kNumberBox]).empty() ||
         Chosen(kCallTypeCombo, ContactEditBuffer.Call_Type) != kGroupCall))
        return StoreRefusal{99006, kNumberBox};
    return std::nullopt;
}

bool ContactForm::IsEmptied() const {
    return TrimFixedString(Text1[kNumberBox]).empty() || TrimFixedString(Text1[kNameBox]).empty();
}

void ContactForm::Free() {
    ContactEditBuffer.Valid = 0;
    Entry() = ContactEditBuffer;
}

// Say a stored call type 2 shows as 1 because another contact holds the all-call ID: this returns
// 2 until Combo1_Click clears keepStored_, after which picking 1 gives 1. An index of -1, nothing
// selected, counts as 0.
int16_t ContactForm::Chosen(int combo, int16_t stored) const {
    const auto c = static_cast<size_t>(combo);
    const int shown = Combo1[c].index;
    return keepStored_[c] && shown == loadedChoice_[c] ? stored : static_cast<int16_t>(std::max(shown, 0));
}

std::optional<StoreRefusal> ContactForm::Check() {
    const int callType = Chosen(kCallTypeCombo, ContactEditBuffer.Call_Type);
    if (!IsNumberUnique(ContactEditIndex, ListType(), TrimFixedString(Text1[kNumberBox]), callType))
        return StoreRefusal{99001, kNumberBox};
    if (SameName <= 0 && !IsNameUnique(ContactEditIndex, ListType(), TrimFixedString(Text1[kNameBox])))
        return StoreRefusal{99000, kNameBox};
    return std::nullopt;
}

void ContactForm::WriteBack() {
    ContactRecord& b = ContactEditBuffer;
    int32_t id = 0;
    NumberTextToLong(TrimFixedString(Text1[kNumberBox]), id);
    b.Radio_ID = id;
    StoreFixedText(b.Name, TrimFixedString(Text1[kNameBox]));
    StoreFixedText(b.City, TrimFixedString(Text1[kCityBox]));
    StoreFixedText(b.Call_Sign, TrimFixedString(Text1[kCallSignBox]));
    StoreFixedText(b.State, TrimFixedString(Text1[kStateBox]));
    StoreFixedText(b.Country, TrimFixedString(Text1[kCountryBox]));
    StoreFixedText(b.Remarks, TrimFixedString(Text1[kRemarksBox]));
    // Taken before Call_Type is overwritten, for the comparison below: a contact going from 0 to 1
    // loses its friend mark, one stored as 1 and left at 1 keeps it.
    const int16_t storedCallType = b.Call_Type;
    b.Ring_Flag = Chosen(kRingCombo, b.Ring_Flag);
    b.Call_Type = Chosen(kCallTypeCombo, b.Call_Type);
    // Only private calls can be friends: a contact made a group or all call
    // loses its mark (a mark the store holds as it is stays).
    if (b.Call_Type > kPrivateCall && b.Call_Type != storedCallType) b.Friend = 0;
    b.Valid = 1;
    Entry() = b;
}

}  // namespace vq
