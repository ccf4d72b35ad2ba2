// The group-list record of old data files (14 members, a 20-character name)
// and its conversion to the current record.
#pragma once

#include <cstdint>
#include <optional>

#include "datamodel/records.h"

namespace vq {

inline constexpr int kOldGroupMemberCount = 14;

struct OldGroupListRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<20> Name;
    int16_t Member_Count = 0;
    int32_t Members[kOldGroupMemberCount] = {};
};

// The current record: number, used flag and count copied, the trimmed name,
// the first Member_Count members and -1 in the other places. An old record
// counting more than 14 members cannot be converted: nothing is returned.
std::optional<GroupListRecord> ConvertOldGroupList(const OldGroupListRecord& old);

}  // namespace vq
