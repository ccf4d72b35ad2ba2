// Checks of whole lists, and the clean-up of zone and scan-list members that
// runs after every bulk change of the lists (radio read, file load, import).
#pragma once

#include <cstdint>

#include "datamodel/codeplug.h"

namespace vq {

bool IsRadioIdListEmpty(const Codeplug& cp = WorkingData());
// Looks at the 10,000-entry contact list only.
bool IsContactListEmpty(const Codeplug& cp = WorkingData());
bool IsZoneListEmpty(const Codeplug& cp = WorkingData());

// Drops repeated and empty (negative) members among the first `count` places,
// keeping the first occurrence of each member in its original order; freed
// places become -1 and `count` the number kept. A count of 0 or less leaves
// the list; a count above `capacity` is taken as `capacity`. `values`, when
// given, holds one value per member place (a scan list's Member_Flags): each
// moves with its member, and freed places get 0.
void DedupeMemberList(int16_t& count, int16_t* members, int capacity, int16_t* values = nullptr);

// Applies DedupeMemberList to every used zone, then every used scan list (with
// its member values). Runs after a file load, a radio read and an import.
void RemoveDuplicateMembers(Codeplug& cp = WorkingData());

}  // namespace vq
