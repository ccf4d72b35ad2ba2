/*
 * Converts an old record field by field, or refuses it whole.
 */
#include "datamodel/old_group_list.h"

namespace vq {

std::optional<GroupListRecord> ConvertOldGroupList(const OldGroupListRecord& old) {
    if (old.Member_Count > kOldGroupMemberCount) return std::nullopt;
    GroupListRecord g;
    g.ID = old.ID;
    g.Valid = old.Valid;
    g.Name.SetU16(old.Name.U16());
    g.Member_Count = old.Member_Count;
    // A count of 0 or less reads no old member and gives all -1.
    for (int i = 0; i < kGroupMemberCount; ++i) g.Members[i] = i < old.Member_Count ? old.Members[i] : -1;
    return g;
}

}  // namespace vq
