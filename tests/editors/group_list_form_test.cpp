// The group list editor's form: the proposed name, freeing, the moves between
// the two lists, and members kept as the very contacts the rows show.
#include "editors/group_list_form.h"

#include "editors/editor_fixture.h"
#include "lists/default_names.h"

namespace vq {
namespace {

// Exercises the group list form against the working data. CurrentRowByList[15] picks the 1-based
// list, Load fills Members from the record and Available with the valid group calls that are not
// members, the In and Out commands move the selected row across, and SaveEntry writes the members
// back. Both lists hold 0-based contact indexes, not radio IDs, so contacts sharing an ID stay
// apart. Saving a list without members frees it.
class GroupListFormTest : public test::EditorFixture {
protected:
    static GroupListRecord& List(int row) { return WorkingData().GroupLists[static_cast<size_t>(row - 1)]; }
    // Fills as many member places as are given and sets the count to match. Places beyond the
    // count keep what they held, so a test can plant a value there.
    static GroupListRecord& UseList(int row, const std::string& name, std::initializer_list<int32_t> members) {
        GroupListRecord& g = List(row);
        g.ID = static_cast<int16_t>(row);
        g.Valid = 1;
        g.Name.Set(name);
        g.Member_Count = static_cast<int16_t>(members.size());
        int d = 0;
        for (int32_t m : members) g.Members[d++] = m;
        return g;
    }
    // Stops at Member_Count, because places from the count on may hold leftovers that are not
    // members.
    static std::vector<int32_t> Stored(const GroupListRecord& g) {
        return std::vector<int32_t>(g.Members, g.Members + g.Member_Count);
    }
    // The base fixture is set up first and the contacts are added on top. Of the five, 0, 2 and 4
    // can be offered; Gone is filled like the others and then marked unused, so only its Valid
    // flag keeps it out.
    void SetUp() override {
        EditorFixture::SetUp();
        UseContact(0, "Base", 100, 1);
        UseContact(1, "Desk", 200, 0);  // private call: never offered
        UseContact(2, "Hall", 300, 1);
        UseContact(3, "Gone", 400, 1).Valid = 0;
        UseContact(4, "Yard", 500, 1);
    }
};

TEST_F(GroupListFormTest, FreeRowProposesTheDefaultNameAndStaysFreeWithoutMembers) {
    // The record is not in use but carries an old name and member, leftovers the form must not
    // show.
    GroupListRecord& g = List(3);
    g.Name.Set("Old name");
    g.Members[0] = 4;
    // The name is made from the 0-based index, so row 3 passes 2.
    const std::string proposed = MakeNewGroupListName(2);
    CurrentRowByList[15] = 3;
    GroupListForm form;
    form.Load();
    EXPECT_EQ(form.Text1, proposed);
    EXPECT_FALSE(proposed.empty());
    EXPECT_TRUE(form.Members.empty());
    EXPECT_EQ(form.Available, (std::vector<int32_t>{0, 2, 4}));
    EXPECT_EQ(form.Caption(), Text(21500) + "---3");

    // A name alone does not make a list: the save succeeds without a message, yet Valid stays 0,
    // and the name is filled with 35 blanks instead of the proposed one.
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(g.Valid, 0);
    EXPECT_EQ(g.Member_Count, 0);
    EXPECT_EQ(g.Name.Raw(), std::u16string(35, u' '));
    EXPECT_EQ(g.Members[0], 4);  // member places are left as they were
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(GroupListFormTest, NameIsDefaultedWhenClearedAndRefusedWhenTaken) {
    UseList(1, "Team", {0});
    UseList(2, "Other", {2});
    CurrentRowByList[15] = 1;
    GroupListForm form;
    form.Load();
    EXPECT_EQ(form.Text1, "Team");

    form.Text1 = "Other";
    // A refused save leaves the record as it was, and the form can be corrected and saved again,
    // as the next step does.
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99000)});
    EXPECT_EQ(form.LastRefusal()->box, 0);
    EXPECT_EQ(List(1).Name.Str(), "Team");

    const std::string proposed = MakeNewGroupListName(0);
    // Blanks count as no name, so the save puts in the default for index 0 and goes on instead of
    // refusing.
    form.Text1 = "  ";
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(List(1).Name.Str(), proposed);
    EXPECT_EQ(List(1).Name.Raw().find(u'\0'), std::u16string::npos);  // blank-padded
    EXPECT_EQ(Stored(List(1)), std::vector<int32_t>{0});
}

TEST_F(GroupListFormTest, MovesNeedASelectionAndStopAtSixtyFourMembers) {
    UseList(1, "Team", {0});
    CurrentRowByList[15] = 1;
    GroupListForm form;
    form.Load();
    EXPECT_EQ(form.Available, (std::vector<int32_t>{2, 4}));

    // Load selects nothing in either list, so both moves return false, each with its own message:
    // 99002 for In and 99003 for Out.
    EXPECT_FALSE(form.CommandIn_Click());
    EXPECT_FALSE(form.CommandOut_Click());
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{Text(99002), Text(99003)}));

    // The row after the moved one is selected, but for the last two rows,
    // after which the first is.
    struct Case {
        std::vector<int32_t> available;
        int selected;
        std::vector<int32_t> left;
        int next;
    };
    // Taking position 1 of four leaves 10, 12, 13 and selects position 1 again, now contact 12.
    // Taking position 2 or 3 selects position 0, and taking the only row leaves -1, no selection.
    const Case cases[] = {
        {{10, 11, 12, 13}, 1, {10, 12, 13}, 1},
        {{10, 11, 12, 13}, 2, {10, 11, 13}, 0},
        {{10, 11, 12, 13}, 3, {10, 11, 12}, 0},
        {{10}, 0, {}, -1},
    };
    for (const Case& c : cases) {
        form.Members.clear();
        form.Available = c.available;
        form.AvailableSelected = c.selected;
        EXPECT_TRUE(form.CommandIn_Click());
        EXPECT_EQ(form.Available, c.left) << c.selected;
        EXPECT_EQ(form.AvailableSelected, c.next) << c.selected;
        EXPECT_EQ(form.Members, std::vector<int32_t>{c.available[static_cast<size_t>(c.selected)]});
    }

    // The same index 64 times will do, since the limit looks at the number of members. The 65th is
    // refused silently: the message count stays at the two from the moves above.
    form.Members.assign(64, 0);
    form.Available = {2};
    form.AvailableSelected = 0;
    EXPECT_FALSE(form.CommandIn_Click());
    EXPECT_EQ(form.Members.size(), 64u);
    EXPECT_EQ(form.Available, std::vector<int32_t>{2});
    EXPECT_EQ(messages.Texts().size(), 2u);

    // Contact 0 lands behind 2 although its index is lower, so the list is not sorted again after
    // a move.
    form.Members = {0, 2};
    form.MemberSelected = 0;
    EXPECT_TRUE(form.CommandOut_Click());
    EXPECT_EQ(form.Members, std::vector<int32_t>{2});
    EXPECT_EQ(form.Available, (std::vector<int32_t>{2, 0}));  // at the end
}

// Contacts 5 and 6 share radio ID 700 as group calls; contact 1 is a private
// call. The editor opens, shows each as itself and stores each as itself.
TEST_F(GroupListFormTest, MembersAreStoredAsTheContactsShown) {
    UseContact(5, "North", 700, 1);
    UseContact(6, "South", 700, 1);
    GroupListRecord& g = UseList(4, "Mixed", {6, 1, 3, 6, 9999});
    g.Members[5] = 42;  // beyond the count: kept
    CurrentRowByList[15] = 4;
    GroupListForm form;
    form.Load();
    // Contact 3 is out of use, 9999 is nameless, 6 is named once.
    EXPECT_EQ(form.Members, (std::vector<int32_t>{6, 1}));
    // Contact 5 is still offered although member 6 has the same radio ID, because the two lists
    // are matched by contact index.
    EXPECT_EQ(form.Available, (std::vector<int32_t>{0, 2, 4, 5}));
    EXPECT_EQ(GroupListForm::RowName(6), "South");
    EXPECT_EQ(GroupListForm::RowId(6), "700");

    form.AvailableSelected = 3;  // North
    ASSERT_TRUE(form.CommandIn_Click());
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(g.Valid, 1);
    // Saving writes places 0 to 2 and brings the count from 5 down to 3. The fourth place
    // therefore still holds the second 6.
    EXPECT_EQ(Stored(g), (std::vector<int32_t>{6, 1, 5}));
    EXPECT_EQ(g.Members[3], 6);  // places from the count on are not changed
    EXPECT_EQ(g.Members[5], 42);
}

TEST_F(GroupListFormTest, FreeingAListClearsTheChannelsNamingIt) {
    UseList(2, "Team", {0});
    // GroupID counts lists from 1 and uses 0 for none, so 2 names the list about to be freed.
    UseChannel(1, "One").GroupID = 2;
    UseChannel(2, "Two").GroupID = 1;
    CurrentRowByList[15] = 2;
    GroupListForm form;
    form.Load();
    // Taking out the only member makes the following save free the list, which in turn resets the
    // GroupID of channels that named it. The move to row 3 still takes place.
    form.MemberSelected = 0;
    ASSERT_TRUE(form.CommandOut_Click());
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(List(2).Valid, 0);
    EXPECT_EQ(Channel(1).GroupID, 0);
    EXPECT_EQ(Channel(2).GroupID, 0);  // list 1 was never used
    EXPECT_EQ(form.Row(), 3);
}

}  // namespace
}  // namespace vq
