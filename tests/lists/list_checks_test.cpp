/*
 * Checks the clean-up of member lists and the tests for empty lists. DedupeMemberList works in
 * place on the counted part of an array: it drops -1 and repeated members, moves the rest forward,
 * fills the places set free and lowers the count. RemoveDuplicateMembers applies this to the zones
 * and scan lists of a codeplug. Each test uses local arrays or a codeplug of its own, so they
 * share no state and need no fixture.
 */
#include "lists/list_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace vq {
namespace {

TEST(DedupeMemberList, KeepsFirstOccurrencesInOrder) {
    struct Case {
        std::vector<int16_t> in;
        int16_t count;
        std::vector<int16_t> out;  // all places that were counted
        int16_t keptCount;
    } cases[] = {
        {{5, -1, 7, 8, 9}, 5, {5, 7, 8, 9, -1}, 4},
        {{1, 2, 2, 3, 1, 4}, 6, {1, 2, 3, 4, -1, -1}, 4},
        {{3, 3, 3}, 3, {3, -1, -1}, 1},
        {{4, 4}, 2, {4, -1}, 1},
        {{-1, 10, 11}, 3, {10, 11, -1}, 2},
        {{0, 1, 2}, 3, {0, 1, 2}, 3},
        {{9, 9, 9}, 0, {9, 9, 9}, 0},  // a count of 0 leaves the list
    };
    for (const Case& c : cases) {
        std::vector<int16_t> m = c.in;
        int16_t count = c.count;
        // For 5, -1, 7, 8, 9 the -1 is dropped, the three after it move one place forward, the
        // last place becomes -1 and the count falls from 5 to 4.
        DedupeMemberList(count, m.data(), static_cast<int>(m.size()));
        EXPECT_EQ(m, c.out);
        EXPECT_EQ(count, c.keptCount);
    }
}

TEST(DedupeMemberList, PlacesBeyondTheCountAreNotTouched) {
    int16_t m[5] = {2, 2, 7, 7, 7};
    int16_t count = 2;
    // Only the first two places are counted, so the repeated 7s behind them stay, even though the
    // capacity is 5.
    DedupeMemberList(count, m, 5);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(std::vector<int16_t>(m, m + 5), (std::vector<int16_t>{2, -1, 7, 7, 7}));
    int16_t big[3] = {1, 1, 2};
    int16_t over = 300;  // a damaged count is bounded by the capacity
    // Of the claimed 300 places only 3 are read. One of the two 1s goes, which leaves 2 members.
    DedupeMemberList(over, big, 3);
    EXPECT_EQ(over, 2);
}

TEST(DedupeMemberList, EachValueMovesWithItsMember) {
    struct Case {
        std::vector<int16_t> members, values;
        std::vector<int16_t> keptMembers, keptValues;  // all places that were counted
    } cases[] = {
        {{100, 200, 100, 300}, {1, 2, 3, 4}, {100, 200, 300, -1}, {1, 2, 4, 0}},
        {{7, 7, 8, 9}, {1, 2, 3, 4}, {7, 8, 9, -1}, {1, 3, 4, 0}},
        {{7, 8, 9, 9}, {1, 2, 3, 4}, {7, 8, 9, -1}, {1, 2, 3, 0}},
        {{5, 6, 5, 6, 5}, {1, 2, 3, 4, 5}, {5, 6, -1, -1, -1}, {1, 2, 0, 0, 0}},
        {{-1, 4, -1, 5}, {1, 2, 3, 4}, {4, 5, -1, -1}, {2, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> m = c.members, v = c.values;
        int16_t count = static_cast<int16_t>(m.size());
        // The first occurrence keeps its value. For 100, 200, 100, 300 with values 1 to 4 the
        // second 100 goes together with its 3, and 300 brings its 4 along to place 2. Freed places
        // get -1 as member but 0 as value.
        DedupeMemberList(count, m.data(), static_cast<int>(m.size()), v.data());
        EXPECT_EQ(m, c.keptMembers);
        EXPECT_EQ(v, c.keptValues);
    }
}

TEST(RemoveDuplicateMembers, TouchesOnlyUsedZonesAndScanLists) {
    auto cp = NewCodeplug();
    ZoneRecord& used = cp->Zones[0];
    used.Valid = 1;
    used.Member_Count = 3;
    used.Members[0] = 5;
    used.Members[1] = 5;
    used.Members[2] = 6;
    used.Cur_CH = 5;
    // Never marked as valid, so its repeated 8 must survive.
    ZoneRecord& freeZone = cp->Zones[1];
    freeZone.Member_Count = 2;
    freeZone.Members[0] = freeZone.Members[1] = 8;
    ScanListRecord& scan = cp->ScanLists[249];
    // A Valid of 2 counts as in use, and this is the last scan list, so the loop has to reach it.
    scan.Valid = 2;
    scan.Member_Count = 4;
    scan.Members[0] = 1;
    scan.Members[1] = -1;
    scan.Members[2] = 1;
    scan.Members[3] = 3;
    // Different flags show which one moves: member 3 goes from place 3 to place 1 and takes flag
    // 13 with it.
    for (int16_t i = 0; i < 4; ++i) scan.Member_Flags[i] = static_cast<int16_t>(10 + i);
    // Group lists are not part of the clean-up, so the double member stays.
    cp->GroupLists[0].Valid = 1;
    cp->GroupLists[0].Member_Count = 2;
    cp->GroupLists[0].Members[0] = cp->GroupLists[0].Members[1] = 4;

    RemoveDuplicateMembers(*cp);
    EXPECT_EQ(used.Member_Count, 2);
    EXPECT_EQ(used.Members[1], 6);
    EXPECT_EQ(used.Members[2], -1);
    EXPECT_EQ(used.Cur_CH, 5);
    EXPECT_EQ(freeZone.Member_Count, 2);
    EXPECT_EQ(freeZone.Members[1], 8);
    EXPECT_EQ(scan.Member_Count, 2);
    EXPECT_EQ(scan.Members[1], 3);
    EXPECT_EQ(scan.Member_Flags[0], 10);
    EXPECT_EQ(scan.Member_Flags[1], 13);
    EXPECT_EQ(cp->GroupLists[0].Members[1], 4);
}

TEST(ListChecks, EmptinessOfTheListsAWriteNeeds) {
    auto cp = NewCodeplug();
    EXPECT_TRUE(IsRadioIdListEmpty(*cp));
    EXPECT_TRUE(IsZoneListEmpty(*cp));
    cp->DigitalContactList[5].Valid = 1;
    EXPECT_TRUE(IsContactListEmpty(*cp));  // the digital contact list does not count
    cp->Contacts[9999].Valid = 1;
    cp->RadioIds[249].Valid = 2;
    // Only a positive Valid counts as in use: 2 makes the radio ID list non-empty, -1 leaves the
    // zone list empty.
    cp->Zones[3].Valid = -1;
    EXPECT_FALSE(IsContactListEmpty(*cp));
    EXPECT_FALSE(IsRadioIdListEmpty(*cp));
    EXPECT_TRUE(IsZoneListEmpty(*cp));
}

}  // namespace
}  // namespace vq
