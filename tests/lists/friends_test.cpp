// Friends of the digital contact list: matching, the search, the list and the
// count, which take used private contacts only.
#include "lists/friends.h"

#include <gtest/gtest.h>

#include "support/clear_lists.h"

namespace vq {
namespace {

// Clears both codeplug copies around each test, because the friend list is built from the working
// data while the plain count reads the saved data.
class FriendsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearLists(WorkingData());
        test::ClearLists(SavedData());
    }
    void TearDown() override {
        test::ClearLists(WorkingData());
        test::ClearLists(SavedData());
    }
    // Returns the record so that a caller can still change it, for example clear Valid to get a
    // contact that has all its data but is not in use.
    static ContactRecord& Use(Codeplug& cp, int index, const std::string& name, int32_t id, int type, int mark = 0) {
        ContactRecord& c = cp.DigitalContactList[static_cast<size_t>(index)];
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
        c.Friend = static_cast<uint8_t>(mark);
        return c;
    }
};

TEST_F(FriendsTest, MatchingByIdAndName) {
    struct Case {
        const char* idText;
        const char* nameText;
        bool matches;
    };
    // Contact: ID 1234567, name "Ann Lee".
    const Case cases[] = {
        {"1234567", "", true},        {"1234567.4", "", true},   {"1234568", "", false}, {"", "Ann Lee", true},
        {"", "ann lee", false},       {"", "Ann  Lee", false},   {"abc", "", true},      {"", "", true},
        {"1234567", "Ann Lee", true}, {"1234567", "Bob", false}, {"1e20", "", false},    {" 1234567 ", "", true},
    };
    // An empty field sets no condition, and when both are filled both must match. ID text that is
    // no number, such as "abc", sets no condition either. A fraction is dropped, so "1234567.4"
    // matches, while "1e20" is a number but equals no ID here.
    for (const Case& c : cases)
        EXPECT_EQ(FriendMatches(1234567, "Ann Lee", c.idText, c.nameText), c.matches) << c.idText << "|" << c.nameText;
}

TEST_F(FriendsTest, SearchFindsTheLowestUsedPrivateContact) {
    Codeplug& cp = WorkingData();
    Use(cp, 3, "Group", 500, 1);
    Use(cp, 4, "Gone", 500, 0).Valid = 0;
    Use(cp, 9, "Ann", 500, 0, 1);
    Use(cp, 12, "Ann", 600, 0);
    Use(cp, 15, "All", 700, 2);

    FriendEntry found;
    // Slot 3 is a group call and slot 4 is not in use, so slot 9 is the first hit for 500. The
    // result is 2 for a contact already marked as friend, 1 for one not yet marked and 0 for no
    // hit.
    EXPECT_EQ(SearchDigitalContact("500", "", found), 2);  // marked already
    EXPECT_EQ(found, (FriendEntry{1, 9, "Ann", 500}));
    EXPECT_EQ(SearchDigitalContact("", "Ann", found), 2);
    EXPECT_EQ(found.index, 9);
    // The name alone would stop at slot 9; the ID narrows the search to slot 12.
    EXPECT_EQ(SearchDigitalContact("600", "Ann", found), 1);
    EXPECT_EQ(found.index, 12);

    // Group and all-call contacts are never found; a failed search keeps
    // the last contact but for its flag.
    EXPECT_EQ(SearchDigitalContact("700", "", found), 0);
    EXPECT_EQ(SearchDigitalContact("", "Group", found), 0);
    EXPECT_EQ(found, (FriendEntry{0, 12, "Ann", 600}));
}

TEST_F(FriendsTest, ListAndCountTakeOnlyMarkedPrivateContacts) {
    for (Codeplug* cp : {&WorkingData(), &SavedData()}) {
        Use(*cp, 0, "A", 1, 0, 1);
        Use(*cp, 7, "B", 2, 1, 1);  // group call
        Use(*cp, 8, "C", 3, 0, 1).Valid = 0;
        Use(*cp, 9, "D", 4, 0, 0);
        // Any mark other than 0 makes a friend, and the last slot of the list takes part.
        Use(*cp, 159999, "E", 5, 0, 3);
    }
    EXPECT_EQ(BuildFriendList(), (std::vector<FriendEntry>{{1, 0, "A", 1}, {1, 159999, "E", 5}}));
    EXPECT_EQ(CountFriends(), 2);

    // The count reads the saved copy only.
    WorkingData().DigitalContactList[9].Friend = 1;
    SavedData().DigitalContactList[0].Friend = 0;
    // Working data now has marks in slots 0, 9 and 159999, the saved copy only in 159999.
    EXPECT_EQ(BuildFriendList().size(), 3u);
    EXPECT_EQ(CountFriends(), 1);
    EXPECT_EQ(CountFriends(WorkingData()), 3);
}

}  // namespace
}  // namespace vq
