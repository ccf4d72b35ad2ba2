// The contact editor's form on both contact lists: how a new entry starts,
// the call-type rule and the all-call ID, the number box's leave rule, the
// checks of a store and what it writes.
#include "editors/contact_form.h"

#include "datamodel/extended_switches.h"
#include "editors/editor_fixture.h"

namespace vq {
namespace {

using F = ContactForm;
// The ID as the number box shows it, 2^24 - 1. F::kAllCall is something else: the index of the
// all-call entry in the call type combo.
constexpr const char* kAllCall = "16777215";

// One form class serves two lists, picked by list type: 5 works on Contacts and 17 on
// DigitalContactList. Tests fill records through UseContact or UseDigital, open a 1-based row, act
// through the change, leave and click handlers, and compare the boxes or the live record after
// SaveEntry. Some checks read the other entries at the moment of a click, so adding a contact
// while a form is open changes what that form does next.
class ContactFormTest : public test::EditorFixture {
protected:
    // The base fixture doesn't reset these switches, so a test that shows a box would otherwise
    // change what later tests see.
    void TearDown() override {
        ExtendedSwitches.fill(0);
        EditorFixture::TearDown();
    }
    static ContactRecord& Digital(int index) { return WorkingData().DigitalContactList[static_cast<size_t>(index)]; }
    // Sets only these four fields. Anything else, such as Friend or Ring_Flag, keeps what the
    // record already held.
    static ContactRecord& UseDigital(int index, const std::string& name, int32_t id, int type) {
        ContactRecord& c = Digital(index);
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
        return c;
    }
    // The page counts for list 17 only, where the entry index is page * 20000 + row - 1. The
    // globals are set before the form is built and loaded.
    static std::unique_ptr<ContactForm> Open(int listType, int row, int page = 0) {
        CurrentListType = static_cast<int16_t>(listType);
        CurrentRowByList[static_cast<size_t>(listType)] = row;
        ContactListPage = static_cast<int16_t>(page);
        auto form = std::make_unique<ContactForm>(listType);
        form->Load();
        return form;
    }
    // Typing and leaving belong together here: the change handler takes the text, and the leave
    // rule then corrects it.
    static void Type(ContactForm& f, const std::string& number) {
        f.Text1_Change(F::kNumberBox, number);
        f.Text1_LostFocus(F::kNumberBox);
    }
};

TEST_F(ContactFormTest, ANewEntryStartsByItsList) {
    UseContact(0, "Contact 1", 10, 1);
    UseDigital(0, "Contact 1", 10, 0);
    struct Case {
        int listType, callType;
    };
    // Row 2 is free in both lists and "Contact 1" is taken in each, hence "Contact 2". The ring
    // choice is open to private calls only, so it starts disabled in list 5 and enabled in list
    // 17.
    for (const Case& c : {Case{5, F::kGroupCall}, Case{17, F::kPrivateCall}}) {
        auto form = Open(c.listType, 2);
        EXPECT_EQ(form->Combo1[F::kCallTypeCombo].index, c.callType) << c.listType;
        EXPECT_EQ(form->Text1[F::kNameBox], "Contact 2") << c.listType;
        EXPECT_EQ(form->Text1[F::kNumberBox], "") << c.listType;
        EXPECT_EQ(form->Combo1[F::kRingCombo].enabled, c.callType == F::kPrivateCall) << c.listType;
        EXPECT_TRUE(form->NumberEnabled);
    }
}

TEST_F(ContactFormTest, AllCallFillsAndLocksTheNumber) {
    UseContact(0, "Group", 9, 1);
    auto form = Open(5, 2);
    Type(*form, "123");
    form->Combo1_Click(F::kCallTypeCombo, F::kAllCall);
    EXPECT_EQ(form->Text1[F::kNumberBox], kAllCall);
    EXPECT_FALSE(form->NumberEnabled);
    EXPECT_FALSE(form->Combo1[F::kRingCombo].enabled);
    // Going back from all call empties the number; the earlier 123 is not restored.
    form->Combo1_Click(F::kCallTypeCombo, F::kPrivateCall);
    EXPECT_EQ(form->Text1[F::kNumberBox], "");
    EXPECT_TRUE(form->NumberEnabled);
    EXPECT_TRUE(form->Combo1[F::kRingCombo].enabled);

    // Typing the all-call ID on a private contact: all call while no other
    // contact has it, else group with an empty number.
    Type(*form, kAllCall);
    EXPECT_EQ(form->Combo1[F::kCallTypeCombo].index, F::kAllCall);
    EXPECT_FALSE(form->NumberEnabled);
    // Added while the form is open. The form has to look at the list at each click, not at its
    // state when loaded.
    UseContact(5, "Everyone", 16777215, 2);
    form->Combo1_Click(F::kCallTypeCombo, F::kPrivateCall);
    Type(*form, kAllCall);
    EXPECT_EQ(form->Combo1[F::kCallTypeCombo].index, F::kGroupCall);
    EXPECT_EQ(form->Text1[F::kNumberBox], "");
    form->Combo1_Click(F::kCallTypeCombo, F::kAllCall);  // falls back silently
    EXPECT_EQ(form->Combo1[F::kCallTypeCombo].index, F::kGroupCall);
    EXPECT_TRUE(messages.Texts().empty());

    // The all-call contact itself shows its number locked.
    auto own = Open(5, 6);
    EXPECT_EQ(own->Combo1[F::kCallTypeCombo].index, F::kAllCall);
    EXPECT_EQ(own->Text1[F::kNumberBox], kAllCall);
    EXPECT_FALSE(own->NumberEnabled);
}

TEST_F(ContactFormTest, AllCallInTheDigitalListIsJudgedByThatList) {
    UseContact(0, "Everyone", 16777215, 2);  // in the other list
    UseDigital(3, "Someone", 77, 0);
    auto form = Open(17, 1);
    form->Combo1_Click(F::kCallTypeCombo, F::kAllCall);
    EXPECT_EQ(form->Text1[F::kNumberBox], kAllCall);
    // Index 0 is row 1, the row this form is open on. Index 7 below is a different entry and does
    // take the ID.
    UseDigital(0, "Me", 16777215, 2);  // the entry being edited does not count
    EXPECT_TRUE(form->IsAllCallFree());
    UseDigital(7, "All", 16777215, 2);
    EXPECT_FALSE(form->IsAllCallFree());
}

TEST_F(ContactFormTest, LeavingTheNumberBoxClampsFromAboveOnly) {
    auto form = Open(5, 1);
    // The limit is 16776415. Even 16777214, one below the all-call ID, is cut to it; the all-call
    // ID itself follows its own rule and is not listed. There is no lower limit, so 0 stays.
    // Leading zeros go, and text that is no number leaves the box empty.
    const std::pair<const char*, const char*> cases[] = {
        {"99999999", "16776415"}, {"16777214", "16776415"}, {"0", "0"}, {"007", "7"}, {"x1", ""}};
    for (const auto& [typed, shown] : cases) {
        Type(*form, typed);
        EXPECT_EQ(form->Text1[F::kNumberBox], shown) << typed;
    }
}

TEST_F(ContactFormTest, AStoredIdTheBoxCannotTakeShowsAndStaysUntilTheUserEditsIt) {
    struct Case {
        int32_t id;
        int callType;
        bool numberEnabled;
    };
    // None of these IDs could be typed and kept in a box: they are above the limit or negative.
    // Only the stored all call locks the box; the same ID on a private or group contact leaves it
    // open.
    const Case cases[] = {
        {16777215, F::kPrivateCall, true}, {16777215, F::kGroupCall, true},  {16777215, F::kAllCall, false},
        {99999999, F::kPrivateCall, true}, {123456789, F::kGroupCall, true}, {-5, F::kGroupCall, true},
    };
    for (const Case& c : cases) {
        for (int listType : {5, 17}) {
            SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.callType) + "/" + std::to_string(listType));
            // A reference to the live record, so the checks after SaveEntry see what was written.
            // The copy below keeps the earlier state.
            ContactRecord& stored =
                listType == 5 ? UseContact(0, "Kept", c.id, c.callType) : UseDigital(0, "Kept", c.id, c.callType);
            const ContactRecord before = stored;
            auto form = Open(listType, 1);
            EXPECT_EQ(form->Text1[F::kNumberBox], std::to_string(c.id));
            EXPECT_EQ(form->NumberEnabled, c.numberEnabled);
            // Leaving without a change must not clamp. Otherwise just tabbing through the box
            // would turn 99999999 into 16776415.
            form->Text1_LostFocus(F::kNumberBox);  // leaving it untouched
            EXPECT_EQ(form->Text1[F::kNumberBox], std::to_string(c.id));
            EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
            EXPECT_EQ(stored.Valid, 1);
            EXPECT_EQ(stored.Radio_ID, c.id);
            EXPECT_EQ(stored.Call_Type, before.Call_Type);
        }
    }
    // Edited, the box's rules apply again: the number is clamped, and a
    // private or group choice empties a box holding the all-call ID.
    UseContact(0, "Kept", 99999999, F::kPrivateCall);
    auto form = Open(5, 1);
    // One less than the stored number, so it counts as an edit and is clamped.
    Type(*form, "99999998");
    EXPECT_EQ(form->Text1[F::kNumberBox], "16776415");
    UseContact(0, "Kept", 16777215, F::kGroupCall);
    form = Open(5, 1);
    form->Combo1_Click(F::kCallTypeCombo, F::kPrivateCall);
    EXPECT_EQ(form->Text1[F::kNumberBox], "");
}

TEST_F(ContactFormTest, ACallTypeOrRingWithoutAnEntryStaysUntilChosen) {
    // The call type combo has no entry 7 and the ring combo no entry 9. Both show their first
    // entry, and the store must not write that in place of the stored values.
    ContactRecord& c = UseContact(0, "Odd", 55, 7);
    c.Ring_Flag = 9;
    c.Friend = 1;
    {
        auto form = Open(5, 1);
        EXPECT_EQ(form->Combo1[F::kCallTypeCombo].index, F::kPrivateCall);
        EXPECT_EQ(form->Combo1[F::kRingCombo].index, 0);
        form->SaveEntry(EditMode::Close);
    }
    EXPECT_EQ(c.Call_Type, 7);
    EXPECT_EQ(c.Ring_Flag, 9);
    EXPECT_EQ(c.Friend, 1);
    auto form = Open(5, 1);
    // A real choice replaces the odd type. Ring and friend go with it, as they belong to private
    // calls only.
    form->Combo1_Click(F::kCallTypeCombo, F::kGroupCall);
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(c.Call_Type, F::kGroupCall);
    EXPECT_EQ(c.Ring_Flag, 0);
    EXPECT_EQ(c.Friend, 0);
}

TEST_F(ContactFormTest, AFriendStoredAsGroupCallLosesItsMarkAndRing) {
    ContactRecord& c = UseDigital(4, "Pal", 555, 0);
    c.Friend = 1;
    c.Ring_Flag = 2;
    auto form = Open(17, 5);
    // The ring flag is the index in the combo, so 2 selects the third entry.
    EXPECT_EQ(form->Combo1[F::kRingCombo].Text(), Text(20558));
    EXPECT_EQ(form->Combo1[F::kRingCombo].index, 2);
    // The change to group call must clear the friend mark and the ring but leave the number alone.
    form->Combo1_Click(F::kCallTypeCombo, F::kGroupCall);
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(c.Call_Type, 1);
    EXPECT_EQ(c.Friend, 0);
    EXPECT_EQ(c.Ring_Flag, 0);
    EXPECT_EQ(c.Radio_ID, 555);
}

TEST_F(ContactFormTest, NumbersAreUniquePerCallTypeAndNamesUnlessSameName) {
    UseContact(0, "Private", 1234, 0);
    UseContact(1, "Group", 1234, 1);
    struct Case {
        int callType;
        const char* number;
        const char* name;
        int16_t sameName;
        int message;  // 0: stored
    };
    // Number 1234 exists once as private and once as group, so both types refuse it. The name
    // "Group" is refused until shared names are allowed. The refused cases come first and leave
    // row 3 free; the last one fills it.
    const Case cases[] = {
        {F::kGroupCall, "1234", "New", 0, 99001},
        {F::kPrivateCall, "1234", "New", 0, 99001},
        {F::kPrivateCall, "99", "Group", 0, 99000},
        {F::kPrivateCall, "99", "Group", 1, 0},
    };
    for (const Case& c : cases) {
        messages.Clear();
        SameName = c.sameName;
        auto form = Open(5, 3);
        form->Text1_Change(F::kNameBox, c.name);
        form->Combo1_Click(F::kCallTypeCombo, c.callType);
        Type(*form, c.number);
        const StoreOutcome out = form->SaveEntry(EditMode::Close);
        const std::vector<std::string> shown =
            c.message ? std::vector<std::string>{Text(c.message)} : std::vector<std::string>{};
        EXPECT_EQ(out, c.message ? StoreOutcome::Refused : StoreOutcome::Closed) << c.name << c.sameName;
        EXPECT_EQ(messages.Texts(), shown) << c.name << c.sameName;
    }
    // Private 1234 and group 1234 stand side by side in the digital list too.
    UseDigital(0, "P", 1234, 0);
    // Row 2 is index 1, next to the private 1234 at index 0. Equal numbers clash only within a
    // call type.
    auto form = Open(17, 2);
    form->Combo1_Click(F::kCallTypeCombo, F::kGroupCall);
    Type(*form, "1234");
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
}

TEST_F(ContactFormTest, TheOnlyGroupContactKeepsItsNumberAndType) {
    UseContact(0, "Private", 1, 0);
    // A copy, so that each refusal can be checked to have left the whole record as it was.
    const ContactRecord only = UseContact(1, "Dispatch", 9, 1);
    auto tryStore = [&](int callType, const char* number) {
        auto form = Open(5, 2);
        form->Combo1_Click(F::kCallTypeCombo, callType);
        Type(*form, number);
        return form->SaveEntry(EditMode::Close);
    };
    // The three ways to lose the last group contact: empty its number, make it private, make it
    // all call.
    for (const auto& [type, number] : {std::pair{1, ""}, std::pair{0, "9"}, std::pair{2, ""}}) {
        messages.Clear();
        EXPECT_EQ(tryStore(type, number), StoreOutcome::Refused) << type;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99006)});
        EXPECT_EQ(WorkingData().Contacts[1], only);
    }
    // With a second group contact in the list the same change to private goes through.
    UseContact(2, "Second", 10, 1);
    EXPECT_EQ(tryStore(0, "9"), StoreOutcome::Closed);
    EXPECT_EQ(WorkingData().Contacts[1].Call_Type, 0);
}

TEST_F(ContactFormTest, DescriptiveBoxesFollowTheSwitchesAndKeepTheirValues) {
    ContactRecord& c = UseContact(0, "Desk", 42, 0);
    c.City.Set("Springfield");
    c.Remarks.Set("Night shift");
    // The first two boxes, name and number, stay visible regardless; the switches govern the five
    // after them.
    ExtendedSwitches[0] = 1;  // city shown, the others hidden
    auto form = Open(5, 1);
    EXPECT_EQ(form->TextVisible, (std::array<bool, 7>{true, true, true, false, false, false, false}));
    EXPECT_EQ(form->Text1[F::kRemarksBox], "Night shift");
    // "Shelbyville and" is 11 + 1 + 3 = 15 bytes. The cut is made while typing, so the box already
    // shows what will be stored.
    form->Text1_Change(F::kCityBox, "Shelbyville and beyond");  // cut to 15 bytes
    EXPECT_EQ(form->Text1[F::kCityBox], "Shelbyville and");
    EXPECT_EQ(form->SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(c.City.Str(), "Shelbyville and");
    // The remarks box is hidden but still loaded, so the store writes its old text back instead of
    // emptying it.
    EXPECT_EQ(c.Remarks.Str(), "Night shift");
    // The free row shown next has empty descriptive boxes.
    for (int box = F::kCityBox; box <= F::kRemarksBox; ++box) EXPECT_EQ(form->Text1[static_cast<size_t>(box)], "");

    auto digital = Open(17, 1);
    // The same switches are set, yet the digital list shows all seven boxes.
    EXPECT_EQ(digital->TextVisible, (std::array<bool, 7>{true, true, true, true, true, true, true}));
}

TEST_F(ContactFormTest, DigitalListCaptionAndRowsCountByPage) {
    // Page 1, row 1 is index 1 * 20000 + 1 - 1 = 20000, and the caption counts from 1, hence
    // 20001.
    UseDigital(20000, "Second page", 5, 0);
    auto form = Open(17, 1, 1);
    EXPECT_EQ(form->Caption(), Text(20599) + "---20001");
    EXPECT_EQ(form->ContactEditIndex, 20000);
    EXPECT_EQ(form->Text1[F::kNameBox], "Second page");
    // Row 20000 is the last row of a page. NextEnabled reads the shared row when called, so no new
    // Load is needed.
    CurrentRowByList[17] = 20000;
    EXPECT_FALSE(form->NextEnabled());
    // List 5 has no pages: page 7 must not show in its caption.
    EXPECT_EQ(Open(5, 7)->Caption(), Text(20500) + "---7");
}

}  // namespace
}  // namespace vq
