/*
 * Tells whether lists have no record in use, and compacts member lists in place.
 * RemoveDuplicateMembers applies DedupeMemberList to zones and scan lists in use; unused records
 * keep their stored members.
 */
#include "lists/list_checks.h"

#include <algorithm>
#include <bitset>

namespace vq {
namespace {

template <typename List>
bool NoneUsed(const List& list) {
    return std::none_of(list.begin(), list.end(), [](const auto& r) { return IsUsed(r.Valid); });
}

}  // namespace

bool IsRadioIdListEmpty(const Codeplug& cp) { return NoneUsed(cp.RadioIds); }
bool IsContactListEmpty(const Codeplug& cp) { return NoneUsed(cp.Contacts); }
bool IsZoneListEmpty(const Codeplug& cp) { return NoneUsed(cp.Zones); }

// With a count of 4, members 5, -1, 5, 7 become 5, 7, -1, -1 and the count becomes 2. Places past
// the old count are not touched.
void DedupeMemberList(int16_t& count, int16_t* members, int capacity, int16_t* values) {
    if (count <= 0) return;
    const int n = std::min<int>(count, capacity);
    // Members are channel indexes (0-32767): a bit per value finds repeats in one pass.
    std::bitset<32768> seen;
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        int16_t m = members[i];
        if (m < 0 || seen[static_cast<size_t>(m)]) continue;
        seen[static_cast<size_t>(m)] = true;
        // Writing in place loses nothing, because kept never runs ahead of i.
        if (values) values[kept] = values[i];
        members[kept++] = m;
    }
    std::fill(members + kept, members + n, int16_t{-1});
    if (values) std::fill(values + kept, values + n, int16_t{0});
    count = static_cast<int16_t>(kept);
}

void RemoveDuplicateMembers(Codeplug& cp) {
    for (ZoneRecord& z : cp.Zones)
        if (IsUsed(z.Valid)) DedupeMemberList(z.Member_Count, z.Members, kZoneMemberCount);
    for (ScanListRecord& s : cp.ScanLists)
        if (IsUsed(s.Valid)) DedupeMemberList(s.Member_Count, s.Members, kScanMemberCount, s.Member_Flags);
}

}  // namespace vq
