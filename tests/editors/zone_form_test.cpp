// The zone editor's form: what it shows of a zone (never changing the zone by
// looking at it), the rules of its member buttons, and what a store writes
// from the members and choices the window hands over.
#include "editors/zone_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

class ZoneFormTest : public test::EditorFixture {
protected:
    static ZoneRecord& Zone(int row) { return WorkingData().Zones[static_cast<size_t>(row - 1)]; }
    // A used zone whose members are the 1-based channel numbers given.
    static ZoneRecord& UseZone(int row, const std::string& name, std::initializer_list<int> members) {
        ZoneRecord& z = Zone(row);
        z.ID = static_cast<int16_t>(row);
        z.Valid = 1;
        z.Name.Set(name);
        z.Member_Count = static_cast<int16_t>(members.size());
        // Unused places hold -1, and the whole array is reset first so that a shorter list leaves
        // no members of an earlier one behind.
        std::fill(std::begin(z.Members), std::end(z.Members), int16_t{-1});
        int i = 0;
        for (int m : members) z.Members[i++] = static_cast<int16_t>(m - 1);
        return z;
    }
    // Load() works on the current list and row, so both globals have to be set before it is
    // called.
    static std::unique_ptr<ZoneForm> Open(int row) {
        CurrentListType = 2;
        CurrentRowByList[2] = row;
        auto form = std::make_unique<ZoneForm>();
        form->Load();
        return form;
    }
};

TEST_F(ZoneFormTest, RepeatedMembersAreShownOnceAndTheZoneChangesOnlyByAStore) {
    UseChannel(3, "Three");
    UseChannel(5, "Five");
    ZoneRecord& z = UseZone(4, "Patrol", {3, 5, 3});
    // Zone records hold 0-based channel indexes while the form speaks in channel numbers: 4 is
    // channel 5 and 2 is channel 3, as the wanted choices below show.
    z.Cur_CH = 4;
    z.Cur_Sub_CH = 2;
    const ZoneRecord stored = z;
    auto form = Open(4);
    EXPECT_EQ(form->Text1, "Patrol");
    // The stored members 2, 4, 2 become 2, 4, -1 in ShownZone, the form's own copy; the record
    // keeps all three until a store.
    EXPECT_EQ(form->ShownZone.Member_Count, 2);
    EXPECT_EQ(form->ShownZone.Members[1], 4);
    EXPECT_EQ(form->ShownZone.Members[2], -1);
    EXPECT_EQ(form->WantedCurrent, (ChoiceEntry{"Five", 5}));
    EXPECT_EQ(form->WantedSub, (ChoiceEntry{"Three", 3}));
    EXPECT_EQ(Zone(4), stored);  // looking (and then Cancel) changes nothing

    // Stands in for the window, which hands over channel numbers in list order. The store
    // subtracts 1 from each and fills the rest with -1, so {5, 3} is written as 4, 2, -1.
    form->Members = {5, 3};
    form->CurrentChannel = 3;
    form->CurrentSubChannel = 5;
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(z.Member_Count, 2);
    EXPECT_EQ(z.Members[0], 4);
    EXPECT_EQ(z.Members[1], 2);
    EXPECT_EQ(z.Members[2], -1);
    EXPECT_EQ(z.Cur_CH, 2);
    EXPECT_EQ(z.Cur_Sub_CH, 4);
    EXPECT_EQ(z.ID, 4);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ZoneFormTest, WithoutAChoiceTheZoneStartsOnItsFirstMember) {
    for (int ch : {1, 7, 9}) UseChannel(ch, "Ch " + std::to_string(ch));
    auto form = Open(2);
    ASSERT_TRUE(form->IsFree());
    // The proposed number is not the row: row 2 gets "Zone 1" because no zone has that name yet.
    // In the test of unique names "Zone 1" is taken, so row 3 is offered "Zone 2".
    EXPECT_EQ(form->Text1, "Zone 1");
    form->Members = {9, 7};
    form->CurrentSubChannel = 7;
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(Zone(2).Valid, 1);
    // CurrentChannel was left unset, so the first member, channel 9, is taken and stored as 8.
    // Channel 1 is in use only so that a wrong fallback to it would be possible.
    EXPECT_EQ(Zone(2).Cur_CH, 8);  // not channel 1, which is no member
    EXPECT_EQ(Zone(2).Cur_Sub_CH, 6);
    EXPECT_EQ(Zone(2).Name.Str(), "Zone 1");
}

TEST_F(ZoneFormTest, AnEmptyNameOrNoMembersFreesTheZoneAsItWas) {
    UseChannel(3, "Three");
    for (bool noName : {true, false}) {
        // The repeated member matters: the form shows it once, so a store that wrote the shown
        // members before freeing would change Member_Count from 2 to 1 and fail the comparison.
        const ZoneRecord stored = UseZone(1, "Keep", {3, 3});
        auto form = Open(1);
        form->Members = {3};
        if (noName) {
            // A name of spaces alone counts as empty.
            form->Text1_Change("   ");
        } else {
            form->Members.clear();
        }
        EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
        // Valid is the one field that freeing may change.
        ZoneRecord expected = stored;
        expected.Valid = 0;
        EXPECT_EQ(Zone(1), expected) << noName;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ZoneFormTest, NamesAreUniqueAndProposedOnEntering) {
    UseChannel(3, "Three");
    UseZone(1, "Zone 1", {3});
    UseZone(2, "North", {3});
    auto form = Open(3);
    EXPECT_EQ(form->Text1, "Zone 2");
    form->Text1_Change("");
    // Entering the empty name box proposes a name again, by the same rule as opening a free zone.
    form->Text1_GotFocus();
    EXPECT_EQ(form->Text1, "Zone 2");

    form->Text1_Change("North");
    form->Members = {3};
    EXPECT_EQ(form->SaveEntry(EditMode::Next), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99000)});
    // A refusal cancels the move too, so the form stays on row 3 although Next was asked for.
    EXPECT_EQ(form->Row(), 3);
    EXPECT_EQ(Zone(3).Valid, 0);

    // The byte check cuts a long name to 16 bytes.
    form->Text1_Change("A name longer than sixteen");
    EXPECT_EQ(form->Text1, "A name longer th");
}

TEST_F(ZoneFormTest, MemberButtonsNeedASelectionAndStopAt250) {
    struct Case {
        bool selected;
        int members;
        bool allowed;
        std::vector<std::string> shown;
    };
    // With 249 members one more may be added, which makes the zone full at 250. A missing
    // selection is reported with 99002, but a full zone gives no message.
    const Case adds[] = {
        {false, 0, false, {Text(99002)}}, {true, 249, true, {}}, {true, 250, false, {}},  // silently
    };
    for (const Case& c : adds) {
        messages.Clear();
        EXPECT_EQ(ZoneForm::CanAddMember(c.selected, c.members), c.allowed) << c.members;
        EXPECT_EQ(messages.Texts(), c.shown) << c.members;
    }
    messages.Clear();
    EXPECT_FALSE(ZoneForm::CanRemoveMember(false));
    EXPECT_FALSE(ZoneForm::CanMoveMember(false));
    EXPECT_TRUE(ZoneForm::CanRemoveMember(true));
    EXPECT_TRUE(ZoneForm::CanMoveMember(true));
    // Only the two calls without a selection leave a message, in call order: 99003 for removing,
    // 99002 for moving.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{Text(99003), Text(99002)}));
}

}  // namespace
}  // namespace vq
