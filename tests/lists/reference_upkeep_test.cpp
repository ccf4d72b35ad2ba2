#include "lists/reference_upkeep.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(RemapContactIndex, WaitingChannelsOneTouchKeysAndGroupMembersFollow) {
    auto cp = NewCodeplug();
    ChannelRecord& waiting = cp->Channels[4001];  // a VFO follows too
    waiting.Valid = 1;
    waiting.Contact_Ref = 7;
    waiting.Call_ID_Index = 7;
    ChannelRecord& free = cp->Channels[3];
    free.Contact_Ref = 7;
    free.Call_ID_Index = 7;
    ChannelRecord& other = cp->Channels[5];
    other.Valid = 1;
    other.Contact_Ref = -1;
    other.Call_ID_Index = 7;  // no longer waiting: not moved
    OneKeyEntry* keys = cp->RadioSettings.OneKey.One_Keys;
    keys[0] = {.Key_Choice = kContactCallKey, .Contact_No = 8};
    keys[1] = {.Key_Choice = 1, .Contact_No = 8};
    keys[2] = {.Key_Choice = kContactCallKey, .Contact_No = 7};
    GroupListRecord& g = cp->GroupLists[9];
    g.Valid = 1;
    g.Member_Count = 3;
    g.Members[0] = 7;
    g.Members[1] = 1;
    g.Members[2] = 7;
    g.Members[3] = 7;  // beyond the count
    cp->GroupLists[10] = g;
    cp->GroupLists[10].Valid = 0;

    RemapContactIndex(7, 2, *cp);

    EXPECT_EQ(waiting.Contact_Ref, -1);
    EXPECT_EQ(waiting.Call_ID_Index, 2);
    EXPECT_EQ(free.Call_ID_Index, 7);
    EXPECT_EQ(free.Contact_Ref, 7);
    EXPECT_EQ(other.Call_ID_Index, 7);
    EXPECT_EQ(keys[0].Contact_No, 3);
    EXPECT_EQ(keys[1].Contact_No, 8);
    EXPECT_EQ(keys[2].Contact_No, 7);
    EXPECT_EQ(std::vector<int32_t>(g.Members, g.Members + 4), (std::vector<int32_t>{2, 1, 2, 7}));
    EXPECT_EQ(cp->GroupLists[10].Members[0], 7);

    // A channel follows one remapping only.
    RemapContactIndex(2, 5, *cp);
    EXPECT_EQ(waiting.Call_ID_Index, 2);
}

}  // namespace
}  // namespace vq
