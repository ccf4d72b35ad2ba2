/*
 * Packs the used group lists in place and stops at the first whose member count is too large,
 * describing it in the error text.
 */
#include "datafile/group_lists.h"

namespace vq {

bool TrimGroupListMembers(GroupListRecord& g) {
    if (g.Member_Count > kGroupMemberCount) return false;
    // kept never runs ahead of i, so no member is overwritten before it is read: 5, -1, 9 becomes
    // 5, 9 with kept = 2.
    int kept = 0;
    for (int i = 0; i < g.Member_Count; ++i)
        if (g.Members[i] >= 0) g.Members[kept++] = g.Members[i];
    for (int i = kept; i < kGroupMemberCount; ++i) g.Members[i] = -1;
    g.Member_Count = static_cast<int16_t>(kept);
    if (kept == 0) g.Valid = 0;
    return true;
}

std::string GroupListTooLong(size_t index, const GroupListRecord& g) {
    return "Group list " + std::to_string(index + 1) + ": " + std::to_string(g.Member_Count) +
           " members; a group list holds at most " + std::to_string(kGroupMemberCount);
}

bool TrimGroupLists(std::span<GroupListRecord> lists, std::string& error) {
    for (size_t i = 0; i < lists.size(); ++i) {
        GroupListRecord& g = lists[i];
        if (!IsUsed(g.Valid) || TrimGroupListMembers(g)) continue;
        error = GroupListTooLong(i, g);
        return false;
    }
    return true;
}

}  // namespace vq
