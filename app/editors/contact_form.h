// The contact editor without its window, for the contact list (list type 5)
// and the digital contact list (17): the edit buffer, the boxes and the two
// choices, the call-type rule that ties the number box to the call type, and
// the store that copies the buffer back whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "datamodel/field_rules.h"
#include "datamodel/records.h"
#include "editors/choice_box.h"
#include "editors/record_form.h"

namespace vq {

class ContactForm : public RecordForm {
public:
    enum Box { kNumberBox = 0, kNameBox, kCityBox, kCallSignBox, kStateBox, kCountryBox, kRemarksBox };
    static constexpr int kBoxCount = 7;
    enum Combo { kRingCombo = 0, kCallTypeCombo = 1 };
    enum CallType { kPrivateCall = 0, kGroupCall = 1, kAllCall = 2 };
    // The maximum length of each box: characters of the number, bytes of the
    // texts.
    static constexpr std::array<int, kBoxCount> kBoxLength = {8, 16, 15, 8, 16, 16, 16};
    static constexpr int32_t kHighestId = kHighestRadioId;
    static constexpr int32_t kAllCallId = vq::kAllCallId;

    // Edits CurrentRowByList[listType] of Contacts (5) or, on the page
    // ContactListPage, of DigitalContactList (17). Call Load() to show it.
    explicit ContactForm(int listType);

    int32_t ContactEditIndex = 0;
    ContactRecord ContactEditBuffer;
    std::array<std::string, kBoxCount> Text1;
    std::array<bool, kBoxCount> TextVisible{};
    bool NumberEnabled = true;
    std::array<ChoiceBox, 2> Combo1;

    // The byte check of a text box after every change.
    void Text1_Change(int box, const std::string& text);
    // Leaving the number box: normalised, clamped to 16776415 but for the
    // all-call ID, which makes the contact an all-call contact when it can.
    // A box that still holds the stored ID is left as it is.
    void Text1_LostFocus(int box);
    // A choice picked (by the user or the program); the call type's rule
    // runs every time.
    void Combo1_Click(int index, int entry);
    // No other used entry of the list being edited has the all-call ID.
    bool IsAllCallFree() const;

protected:
    EntryBefore NoteBefore() const override;
    void RunLeaveChecks() override { Text1_LostFocus(kNumberBox); }
    std::optional<StoreRefusal> CheckBeforeFreeing() override;
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void ShowEntry() override;

private:
    ContactRecord& Entry() const;
    void FillEditorChoices();
    void ShowRecord();
    int ChosenCallType() const { return Combo1[kCallTypeCombo].index; }
    // The stored value of a choice that still shows the entry it showed at
    // load for a value it has no entry for (or could not take, as an all call
    // while another contact holds the all-call ID); otherwise the position
    // chosen.
    int16_t Chosen(int combo, int16_t stored) const;
    // The number as loaded, and the entries the two choices showed at load
    // with whether they stand for a stored value they cannot show: a stored
    // ID, call type or ring setting the boxes cannot take stays until the
    // user changes that box.
    std::string loadedNumber_;
    std::array<int, 2> loadedChoice_{};
    std::array<bool, 2> keepStored_{};
};

}  // namespace vq
