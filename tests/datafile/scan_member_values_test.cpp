// A loaded scan list whose members repeat keeps each member's value with it.
#include <gtest/gtest.h>

#include <vector>

#include "datafile/data_file.h"
#include "datafile/fixture.h"

namespace vq {
namespace {

class ScanMemberValuesTest : public test::DataFileFixture {};

// Each case gets its own scan list, and all of them go through one save and one load. The first
// occurrence of a member stays, with the value it had there. For {5, 6, 5, 7, 6, 5, 8} with values
// 1 to 7, positions 1, 2, 4 and 7 remain, giving {1, 2, 4, 7}.
TEST_F(ScanMemberValuesTest, ALoadKeepsEachValueWithItsMember) {
    struct Case {
        const char* name;
        // The values within a case all differ, so one that slid onto a neighbour shows: dropping
        // only the member in the first case would leave {1, 2, 3} instead of {1, 2, 4}.
        std::vector<int16_t> members, values;
        std::vector<int16_t> keptMembers, keptValues;
    } cases[] = {
        {"a repeat in the middle", {100, 200, 100, 300}, {1, 2, 3, 4}, {100, 200, 300}, {1, 2, 4}},
        {"a repeat first", {100, 100, 200, 300}, {1, 2, 3, 4}, {100, 200, 300}, {1, 3, 4}},
        {"a repeat last", {100, 200, 300, 300}, {1, 2, 3, 4}, {100, 200, 300}, {1, 2, 3}},
        {"repeated several times", {5, 6, 5, 7, 6, 5, 8}, {1, 2, 3, 4, 5, 6, 7}, {5, 6, 7, 8}, {1, 2, 4, 7}},
    };
    Codeplug& doc = WorkingData();
    // The members are channels in use (a load leaves out one that is not).
    for (int n : {5, 6, 7, 8, 100, 200, 300}) {
        ChannelRecord& c = doc.Channels[static_cast<size_t>(n)];
        c.Valid = 1;
        c.Name.Set("Channel " + std::to_string(n + 1));
        c.ScanList = 255;
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        ScanListRecord& s = doc.ScanLists[i];
        s.Valid = 1;
        s.Name.Set("Scan " + std::to_string(i + 1));
        s.Member_Count = static_cast<int16_t>(cases[i].members.size());
        for (size_t j = 0; j < cases[i].members.size(); ++j) {
            // Members and Member_Flags run in parallel: the same index holds a member and its
            // value.
            s.Members[j] = cases[i].members[j];
            s.Member_Flags[j] = cases[i].values[j];
        }
    }
    ASSERT_TRUE(StoreDataFile());
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A load fills both copies, so each is checked.
        for (const Codeplug* copy : {&WorkingData(), &SavedData()}) {
            const ScanListRecord& s = copy->ScanLists[i];
            // The count sets how far the two comparisons below read, so a wrong one ends the test
            // here.
            ASSERT_EQ(s.Member_Count, static_cast<int16_t>(c.keptMembers.size())) << c.name;
            EXPECT_EQ(std::vector<int16_t>(s.Members, s.Members + s.Member_Count), c.keptMembers) << c.name;
            EXPECT_EQ(std::vector<int16_t>(s.Member_Flags, s.Member_Flags + s.Member_Count), c.keptValues) << c.name;
        }
    }
}

}  // namespace
}  // namespace vq
