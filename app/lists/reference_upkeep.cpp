#include "lists/reference_upkeep.h"

#include <algorithm>

namespace vq {
void RemapContactIndex(int32_t oldIndex, int32_t newIndex, Codeplug& cp) {
    for (ChannelRecord& c : cp.Channels)
        if (IsUsed(c.Valid) && c.Contact_Ref == oldIndex) {
            c.Contact_Ref = -1;
            c.Call_ID_Index = newIndex;
        }
    for (OneKeyEntry& k : cp.RadioSettings.OneKey.One_Keys)
        if (k.Key_Choice == kContactCallKey && k.Contact_No == oldIndex + 1) k.Contact_No = newIndex + 1;
    for (GroupListRecord& g : cp.GroupLists) {
        if (!IsUsed(g.Valid)) continue;
        const int n = std::clamp<int>(g.Member_Count, 0, kGroupMemberCount);
        std::replace(g.Members, g.Members + n, oldIndex, newIndex);
    }
}

}  // namespace vq
