#include "lists/reference_upkeep.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "datamodel/main_window_hooks.h"
#include "lists/channel_refs.h"

namespace vq {
namespace {

constexpr int16_t kNoScanList = 255;
constexpr int kFmMemoryCount = kFmChannelCount - 1;  // the FM VFO never counts
constexpr double kLeastOffset = 0.001;               // MHz; below it an offset entry is free

// The grids show WorkingData: a scratch copy's upkeep has nothing to show.
void Refill(const Codeplug& cp, int listType) {
    if (&cp == &WorkingData()) RefillMainGrid(listType);
}

template <typename List>
bool UsedAt(const List& list, int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(list.size()) && IsUsed(list[static_cast<size_t>(i)].Valid);
}

// The first of the first `limit` entries that `ok` accepts, -1 when none.
template <typename Entry, typename Ok>
int FirstWhere(const Entry* entries, int limit, Ok ok) {
    for (int i = 0; i < limit; ++i)
        if (ok(entries[i])) return i;
    return -1;
}

template <typename List>
int FirstUsed(const List& list) {
    return FirstWhere(list.data(), static_cast<int>(list.size()), [](const auto& e) { return IsUsed(e.Valid); });
}

template <typename List>
int CountUsed(const List& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& e) { return IsUsed(e.Valid); }));
}

// The index of the first used radio ID or contact, -1 when none; how many are used.
int FirstUsedRadioId(const Codeplug& cp) { return FirstUsed(cp.RadioIds); }
int FirstUsedContact(const Codeplug& cp) { return FirstUsed(cp.Contacts); }
int CountUsedRadioIds(const Codeplug& cp) { return CountUsed(cp.RadioIds); }
int CountUsedContacts(const Codeplug& cp) { return CountUsed(cp.Contacts); }

bool DtmfInUse(const DtmfCode& c) { return c.Code_Len > 0; }
bool TwoToneInUse(const TwoToneCode& c) { return IsUsed(c.Valid); }
bool FiveToneInUse(const FiveToneCode& c) { return IsUsed(c.Valid); }
bool DecodeInUse(const TwoToneDecodeEntry& e) { return IsUsed(e.Valid); }

// One signalling code list as a window's upkeep sees it: its codes now, which
// of them were in use before the window stored, and what counts as in use.
template <typename Code, size_t N, typename InUse>
struct SignalCodeList {
    const Code* codes;
    const std::bitset<N>& before;
    InUse inUse;

    // Whether the 0-based reference names a code the store took out of use.
    bool LeftDangling(int64_t ref) const {
        return ref >= 0 && ref < static_cast<int64_t>(N) && before[static_cast<size_t>(ref)] && !inUse(codes[ref]);
    }
    // A 0-based reference the store left dangling moves to the first code in
    // use, else 0; any other stays.
    int16_t Mend(int16_t ref) const {
        if (!LeftDangling(ref)) return ref;
        return static_cast<int16_t>(std::max(FirstWhere(codes, static_cast<int>(N), inUse), 0));
    }
};

template <typename Code, size_t N, typename InUse>
SignalCodeList<Code, N, InUse> CodeListOf(const Code* codes, const std::bitset<N>& before, InUse inUse) {
    return {codes, before, inUse};
}

template <size_t N, typename Code, typename InUse>
std::bitset<N> InUseOf(const Code* codes, InUse inUse) {
    std::bitset<N> used;
    for (size_t i = 0; i < N; ++i) used[i] = inUse(codes[i]);
    return used;
}

// The references into one code list: the channels' `field`, the alarm's ID
// code when its type is `alarmType`, and the quick calls of `quickCallType`
// (1-based numbers, which become 0).
template <typename List>
void MendSignalRefs(Codeplug& cp, const List& list, int16_t ChannelRecord::*field, int16_t alarmType,
                    int16_t quickCallType) {
    for (ChannelRecord& c : cp.Channels)
        if (IsUsed(c.Valid)) c.*field = list.Mend(c.*field);
    AlarmSettings& alarm = cp.RadioSettings.Alarm;
    if (alarmType != 0 && alarm.ID_Code_Type == alarmType) alarm.ID_Code_No = list.Mend(alarm.ID_Code_No);
    for (QuickCall& q : cp.RadioSettings.OneKey.Quick_Calls)
        if (q.QC_Type == quickCallType && list.LeftDangling(q.QC_Code - 1)) q.QC_Code = 0;
}

// A 1-based code number when its code is in use, else 0.
template <typename Code, typename InUse>
int CodeNumberIfInUse(const Code* codes, int count, int n, InUse inUse) {
    return n >= 1 && n <= count && inUse(codes[n - 1]) ? n : 0;
}

int16_t ValidateScanListRef(const Codeplug& cp, int16_t ref) { return UsedAt(cp.ScanLists, ref) ? ref : kNoScanList; }

int16_t ValidateGroupListRef(const Codeplug& cp, int16_t ref) {
    if (ref <= 0) return ref;
    return UsedAt(cp.GroupLists, ref - 1) ? ref : 0;
}

int16_t ValidateZoneRef(const Codeplug& cp, int16_t ref) {
    if (UsedAt(cp.Zones, ref)) return ref;
    return static_cast<int16_t>(std::max(FirstUsed(cp.Zones), 0));
}

int16_t ValidateFmRef(const Codeplug& cp, int16_t ref) {
    const FmChannel* fm = cp.FmChannels.data();
    auto used = [](const FmChannel& f) { return IsUsed(f.Valid); };
    if (ref >= 0 && ref < kFmMemoryCount && used(fm[ref])) return ref;
    return static_cast<int16_t>(std::max(FirstWhere(fm, kFmMemoryCount, used), 0));
}

// A memory channel of the given family (CH_Type modulo 2; any for a negative
// mode): kept when in use, else the first such channel, else 0.
int16_t ValidateModeChannelRef(const Codeplug& cp, int16_t ref, int mode) {
    auto fits = [mode](const ChannelRecord& c) { return IsUsed(c.Valid) && (mode < 0 || c.CH_Type % 2 == mode); };
    const ChannelRecord* ch = cp.Channels.data();
    if (ref >= 0 && ref < kMemoryChannelCount && fits(ch[ref])) return ref;
    return static_cast<int16_t>(std::max(FirstWhere(ch, kMemoryChannelCount, fits), 0));
}

// The 1-based number of the first two-tone decode entry in use, 0 when none.
int16_t FirstUsedTwoToneDecode(const Codeplug& cp) { return static_cast<int16_t>(FirstUsed(cp.TwoToneDecodes) + 1); }

// Takes place `place` out of a used member list: later members move up one
// place and the count drops; the list goes out of use when none is left. The
// place beyond the new count keeps its old value.
template <typename Record, typename Member>
void RemoveMemberAt(Record& r, Member* members, int capacity, int place) {
    if (!IsUsed(r.Valid)) return;
    const int n = MemberPlaces(r.Member_Count, capacity);
    if (place < 0 || place >= n) return;
    std::copy(members + place + 1, members + n, members + place);
    r.Member_Count = static_cast<int16_t>(n - 1);
    if (r.Member_Count <= 0) r.Valid = 0;
}

void RemoveZoneMember(ZoneRecord& z, int place) { RemoveMemberAt(z, z.Members, kZoneMemberCount, place); }
void RemoveScanMember(ScanListRecord& s, int place) { RemoveMemberAt(s, s.Members, kScanMemberCount, place); }

template <typename Member>
int FindMember(const Member* members, int n, int32_t value) {
    const Member* end = members + n;
    const Member* at = std::find(members, end, value);
    return at == end ? -1 : static_cast<int>(at - members);
}

// Zone current channels after channel c left the zone: A moves to the first
// member, B to the first member other than A (A itself when there is none).
// Members outside the channel list are no channels to move to.
void MoveCurrentChannels(ZoneRecord& z, int16_t c) {
    const int16_t* begin = z.Members;
    const int16_t* end = z.Members + MemberPlaces(z.Member_Count, kZoneMemberCount);
    auto channel = [](int16_t m) { return m >= 0 && m < kChannelCount; };
    if (z.Cur_CH == c)
        if (const int16_t* first = std::find_if(begin, end, channel); first != end) z.Cur_CH = *first;
    if (z.Cur_Sub_CH == c) {
        const int16_t* other = std::find_if(begin, end, [&](int16_t m) { return channel(m) && m != z.Cur_CH; });
        z.Cur_Sub_CH = other == end ? z.Cur_CH : *other;
    }
}

// A used scan list keeps a priority channel only while it is a member; an
// unused one has none.
void UpdatePriorityRefs(Codeplug& cp) {
    for (ScanListRecord& s : cp.ScanLists) {
        if (!IsUsed(s.Valid)) {
            s.Priority_CH1 = 0;
            s.Priority_CH2 = 0;
            continue;
        }
        const int n = MemberPlaces(s.Member_Count, kScanMemberCount);
        for (int16_t* p : {&s.Priority_CH1, &s.Priority_CH2}) {
            if (*p < 2) continue;
            const int channel = *p - 2;
            if (channel >= kChannelCount || FindMember(s.Members, n, channel) < 0) *p = 0;
        }
    }
}

// The first place of contact i leaves a used group list; a used group list
// without members goes out of use, whether it held i or not.
void RemoveMemberFromGroupList(int32_t i, GroupListRecord& g) {
    if (!IsUsed(g.Valid)) return;
    RemoveMemberAt(g, g.Members, kGroupMemberCount,
                   FindMember(g.Members, MemberPlaces(g.Member_Count, kGroupMemberCount), i));
    if (g.Member_Count < 1) g.Valid = 0;
}

void RemoveContactFromGroupLists(Codeplug& cp, int32_t i) {
    for (GroupListRecord& g : cp.GroupLists) RemoveMemberFromGroupList(i, g);
}

void RemoveChannelFromMemberLists(Codeplug& cp, int16_t c) {
    bool zoneDropped = false;
    for (ZoneRecord& z : cp.Zones) {
        if (!IsUsed(z.Valid)) continue;
        RemoveZoneMember(z, FindMember(z.Members, MemberPlaces(z.Member_Count, kZoneMemberCount), c));
        MoveCurrentChannels(z, c);
        zoneDropped |= !IsUsed(z.Valid);
    }
    bool scanListDropped = false;
    for (ScanListRecord& s : cp.ScanLists) {
        if (!IsUsed(s.Valid)) continue;
        RemoveScanMember(s, FindMember(s.Members, MemberPlaces(s.Member_Count, kScanMemberCount), c));
        scanListDropped |= !IsUsed(s.Valid);
    }
    // Nothing may go on naming a zone or scan list that has just gone.
    if (zoneDropped) UpdateZoneRefs(cp);
    if (scanListDropped) UpdateScanListRefs(cp);
}

// b when v is a, a when v is b, else v.
int16_t SwapValue(int16_t v, int32_t a, int32_t b) {
    if (v == a) return static_cast<int16_t>(b);
    if (v == b) return static_cast<int16_t>(a);
    return v;
}

}  // namespace

void UpdateChannelRefs(int32_t number, int16_t oldValid, Codeplug& cp) {
    if (number < 1 || number > kChannelCount) return;
    AlarmSettings& alarm = cp.RadioSettings.Alarm;
    alarm.Alarm_CH = ValidateModeChannelRef(cp, alarm.Alarm_CH, 0);
    alarm.D_Alarm_CH = ValidateModeChannelRef(cp, alarm.D_Alarm_CH, 1);
    const int16_t c = static_cast<int16_t>(number - 1);
    const ChannelRecord& channel = cp.Channels[static_cast<size_t>(c)];
    if (channel.Valid == oldValid) return;
    if (!IsUsed(channel.Valid) && c < kMemoryChannelCount) RemoveChannelFromMemberLists(cp, c);
    UpdatePriorityRefs(cp);
    Refill(cp, 2);
}

void UpdateRadioIdRefs(int32_t number, int16_t oldValid, Codeplug& cp) {
    if (number < 1 || number > kRadioIdCount) return;
    const int16_t i = static_cast<int16_t>(number - 1);
    const RadioIdRecord& id = cp.RadioIds[static_cast<size_t>(i)];
    if (id.Valid == oldValid) return;
    if (IsUsed(id.Valid)) {
        if (CountUsedRadioIds(cp) > 1) return;
        for (ChannelRecord& c : cp.Channels)
            if (IsUsed(c.Valid)) c.Own_ID = i;
    } else {
        const int first = FirstUsedRadioId(cp);
        if (first < 0) return;
        for (ChannelRecord& c : cp.Channels)
            if (IsUsed(c.Valid) && c.Own_ID == i) c.Own_ID = static_cast<int16_t>(first);
    }
    Refill(cp, 0);
}

void UpdateContactRefs(int32_t number, int16_t oldValid, int16_t oldCallType, Codeplug& cp) {
    if (number < 1 || number > kContactCount) return;
    const int32_t i = number - 1;
    const ContactRecord& contact = cp.Contacts[static_cast<size_t>(i)];
    const bool used = IsUsed(contact.Valid);
    if (IsUsed(oldValid) && oldCallType == 1 && (!used || contact.Call_Type != 1)) {
        RemoveContactFromGroupLists(cp, i);
        UpdateGroupListRefs(true, cp);
        Refill(cp, 15);
    }
    if (IsUsed(oldValid)) {
        for (OneKeyEntry& k : cp.RadioSettings.OneKey.One_Keys) {
            if (k.Key_Choice != kContactCallKey || k.Contact_No != number) continue;
            if (!used)
                k.Contact_No = 0;
            else if (contact.Call_Type != oldCallType && k.Call_Kind >= 1 && k.Call_Kind <= 3)
                k.Call_Kind = static_cast<int16_t>(MapModeCode(contact.Call_Type) + 1);
        }
    }
    if (contact.Valid == oldValid) return;
    if (used) {
        if (CountUsedContacts(cp) > 1) return;
        for (ChannelRecord& c : cp.Channels)
            if (IsUsed(c.Valid)) c.Call_ID_Index = i;
    } else {
        const int first = FirstUsedContact(cp);
        if (first < 0) return;
        for (ChannelRecord& c : cp.Channels)
            if (IsUsed(c.Valid) && c.Call_ID_Index == i) c.Call_ID_Index = first;
    }
    Refill(cp, 0);
}

void UpdateGroupListRefs(bool repaint, Codeplug& cp) {
    for (ChannelRecord& c : cp.Channels)
        if (IsUsed(c.Valid)) c.GroupID = ValidateGroupListRef(cp, c.GroupID);
    if (repaint) Refill(cp, 0);
}

void UpdateScanListRefs(Codeplug& cp) {
    for (ChannelRecord& c : cp.Channels)
        if (IsUsed(c.Valid)) c.ScanList = ValidateScanListRef(cp, c.ScanList);
}

void UpdateZoneRefs(Codeplug& cp) {
    OptionRecord& o = cp.RadioSettings.Options;
    o.Zone_A = ValidateZoneRef(cp, o.Zone_A);
    o.Zone_B = ValidateZoneRef(cp, o.Zone_B);
    for (uint8_t* choice : {&o.Priority_Zone_A, &o.Priority_Zone_B})
        if (*choice != 0 && !UsedAt(cp.Zones, *choice - 1)) *choice = 0;
}

void UpdateFmRefs(Codeplug& cp) {
    cp.RadioSettings.Options.FM_Channel = ValidateFmRef(cp, cp.RadioSettings.Options.FM_Channel);
}

void UpdateAutoRepeaterRefs(Codeplug& cp) {
    OptionRecord& o = cp.RadioSettings.Options;
    for (uint8_t* ref : {&o.Auto_Rep_Offset_UHF, &o.Auto_Rep_Offset_VHF}) {
        if (*ref == 0) continue;
        if (*ref > kAutoRepeaterOffsetCount || cp.AutoRepeaterOffsets[*ref - 1u].Offset_Fre < kLeastOffset) *ref = 0;
    }
}

SignalCodesInUse SignalCodesInUseOf(const Codeplug& cp) {
    const RadioSettingsRecord& rs = cp.RadioSettings;
    return {InUseOf<kDtmfCodeCount>(rs.Dtmf.Dtmf_Codes, DtmfInUse),
            InUseOf<kTwoToneCodeCount>(rs.TwoTone.Tone_Codes, TwoToneInUse),
            InUseOf<kTwoToneDecodeCount>(cp.TwoToneDecodes.data(), DecodeInUse),
            InUseOf<kFiveToneCodeCount>(rs.FiveTone.Tone_Codes, FiveToneInUse)};
}

void UpdateSignalingRefs(SignalList list, const SignalCodesInUse& before, Codeplug& cp) {
    const RadioSettingsRecord& rs = cp.RadioSettings;
    switch (list) {
        case SignalList::Dtmf:
            MendSignalRefs(cp, CodeListOf(rs.Dtmf.Dtmf_Codes, before.dtmf, DtmfInUse), &ChannelRecord::DTMFCode, 1, 1);
            break;
        case SignalList::TwoTone: {
            MendSignalRefs(cp, CodeListOf(rs.TwoTone.Tone_Codes, before.twoTone, TwoToneInUse),
                           &ChannelRecord::RPGRCODE_2T, 0, 2);
            // Decode groups count from 1, 0 naming none.
            const auto decodes = CodeListOf(cp.TwoToneDecodes.data(), before.twoToneDecodes, DecodeInUse);
            const int16_t firstDecode = FirstUsedTwoToneDecode(cp);
            for (ChannelRecord& c : cp.Channels)
                if (IsUsed(c.Valid) && decodes.LeftDangling(c.R2ToneDecGroup - 1)) c.R2ToneDecGroup = firstDecode;
            break;
        }
        case SignalList::FiveTone:
            MendSignalRefs(cp, CodeListOf(rs.FiveTone.Tone_Codes, before.fiveTone, FiveToneInUse),
                           &ChannelRecord::RPGRCODE_5T, 2, 3);
            break;
    }
    Refill(cp, 0);
}

void SwapEntryRefs(int32_t a, int32_t b, int listType, Codeplug& cp) {
    auto swap = [a, b](int16_t v) { return SwapValue(v, a, b); };
    if (listType == 0) {
        RemapChannelRefs(cp, swap);
    } else if (listType == 2) {
        OptionRecord& o = cp.RadioSettings.Options;
        o.Zone_A = swap(o.Zone_A);
        o.Zone_B = swap(o.Zone_B);
    }
}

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
        const int n = MemberPlaces(g.Member_Count, kGroupMemberCount);
        std::replace(g.Members, g.Members + n, oldIndex, newIndex);
    }
}

void RemapContactIndexes(std::span<const int32_t> newIndexOf, Codeplug& cp) {
    const auto size = static_cast<int64_t>(newIndexOf.size());
    const auto placed = [&](int64_t v) { return v >= 0 && v < size && newIndexOf[static_cast<size_t>(v)] >= 0; };
    // A channel takes the first remapping of its record and stops waiting.
    for (ChannelRecord& c : cp.Channels)
        if (IsUsed(c.Valid) && placed(c.Contact_Ref)) {
            c.Call_ID_Index = newIndexOf[static_cast<size_t>(c.Contact_Ref)];
            c.Contact_Ref = -1;
        }
    // Keys and members keep following: one moved from a onto b > a is moved
    // again when b's turn comes. Where each value ends, from the last record
    // back, so every chain is walked once.
    std::vector<int32_t> endOf(newIndexOf.size());
    for (int64_t a = size - 1; a >= 0; --a) {
        const int32_t b = newIndexOf[static_cast<size_t>(a)];
        if (b < 0)
            endOf[static_cast<size_t>(a)] = static_cast<int32_t>(a);
        else
            endOf[static_cast<size_t>(a)] = b > a && placed(b) ? endOf[static_cast<size_t>(b)] : b;
    }
    for (OneKeyEntry& k : cp.RadioSettings.OneKey.One_Keys)
        if (k.Key_Choice == kContactCallKey && placed(int64_t{k.Contact_No} - 1))
            k.Contact_No = endOf[static_cast<size_t>(k.Contact_No - 1)] + 1;
    for (GroupListRecord& g : cp.GroupLists) {
        if (!IsUsed(g.Valid)) continue;
        const int n = MemberPlaces(g.Member_Count, kGroupMemberCount);
        for (int j = 0; j < n; ++j)
            if (placed(g.Members[j])) g.Members[j] = endOf[static_cast<size_t>(g.Members[j])];
    }
}

int IsDtmfIndexValid(int n, const Codeplug& cp) {
    return CodeNumberIfInUse(cp.RadioSettings.Dtmf.Dtmf_Codes, kDtmfCodeCount, n, DtmfInUse);
}

int IsTwoToneIndexValid(int n, const Codeplug& cp) {
    return CodeNumberIfInUse(cp.RadioSettings.TwoTone.Tone_Codes, kTwoToneCodeCount, n, TwoToneInUse);
}

int IsFiveToneIndexValid(int n, const Codeplug& cp) {
    return CodeNumberIfInUse(cp.RadioSettings.FiveTone.Tone_Codes, kFiveToneCodeCount, n, FiveToneInUse);
}

int MapModeCode(int callType) {
    switch (callType) {
        case 1: return 0;
        case 2: return 2;
        default: return 1;
    }
}

}  // namespace vq
