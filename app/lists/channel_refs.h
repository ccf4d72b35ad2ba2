// The one walk over every reference to a memory channel by position: the two
// alarm channels, the current channels and members of the used zones, the
// members and priority channels of the used scan lists. Row swaps and
// inserts move these references together.
#pragma once

#include <algorithm>
#include <cstdint>

#include "datamodel/codeplug.h"

namespace vq {

// The places of a member list that count: Member_Count within 0..capacity.
inline int MemberPlaces(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Replaces each channel reference v by remap(v). `remap` must return every
// value it does not move unchanged, a value outside the channel list above
// all. A priority channel p >= 2 is channel p - 2; 0 and 1 are no channel.
template <typename Remap>
void RemapChannelRefs(Codeplug& cp, Remap remap) {
    AlarmSettings& alarm = cp.RadioSettings.Alarm;
    alarm.Alarm_CH = remap(alarm.Alarm_CH);
    alarm.D_Alarm_CH = remap(alarm.D_Alarm_CH);
    for (ZoneRecord& z : cp.Zones) {
        if (!IsUsed(z.Valid)) continue;
        z.Cur_CH = remap(z.Cur_CH);
        z.Cur_Sub_CH = remap(z.Cur_Sub_CH);
        const int n = MemberPlaces(z.Member_Count, kZoneMemberCount);
        for (int i = 0; i < n; ++i) z.Members[i] = remap(z.Members[i]);
    }
    for (ScanListRecord& s : cp.ScanLists) {
        if (!IsUsed(s.Valid)) continue;
        const int n = MemberPlaces(s.Member_Count, kScanMemberCount);
        for (int i = 0; i < n; ++i) s.Members[i] = remap(s.Members[i]);
        for (int16_t* p : {&s.Priority_CH1, &s.Priority_CH2})
            if (*p >= 2) *p = static_cast<int16_t>(remap(static_cast<int16_t>(*p - 2)) + 2);
    }
}

}  // namespace vq
