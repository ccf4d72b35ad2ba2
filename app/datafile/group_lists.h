// Group lists as the data file keeps them: members packed to the front.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "datamodel/records.h"

namespace vq {

// Packs a group list's members: the members among the first Member_Count
// places that are not negative move to the front in their order, the places
// after them become -1 and Member_Count the number kept; a list left without
// members (or whose count is 0 or less) becomes free. A count above 64 is
// refused: false, the record unchanged.
bool TrimGroupListMembers(GroupListRecord& g);

// What is said of list `index` (0-based) whose member count is above 64:
// "Group list 2: 70 members; a group list holds at most 64".
std::string GroupListTooLong(size_t index, const GroupListRecord& g);

// TrimGroupListMembers on every used list. When one is refused, `error` names
// it and the lists before it have been packed (packing keeps every member, so
// a retry gives the same result).
bool TrimGroupLists(std::span<GroupListRecord> lists, std::string& error);

}  // namespace vq
