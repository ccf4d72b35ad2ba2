#include "datafile/list_values.h"

#include <algorithm>
#include <span>
#include <string>

#include "datafile/body_sections.h"
#include "datamodel/band.h"
#include "datamodel/channel_template.h"
#include "datamodel/conversions.h"
#include "datamodel/defaults.h"
#include "datamodel/field_rules.h"
#include "datamodel/fixed_text.h"
#include "datamodel/listed_choices.h"
#include "lists/default_names.h"
#include "lists/reference_upkeep.h"
#include "platform/codepage.h"

namespace vq {
namespace {

// The list types whose names the default names search.
constexpr int kChannelNames = 0;
constexpr int kRadioIdNames = 1;
constexpr int kZoneNames = 2;
constexpr int kScanListNames = 3;
constexpr int kContactNames = 5;
constexpr int kGroupListNames = 15;
constexpr int kDefaultNameBytes = 16;

// Channels name their signalling codes from 0 (list files from 1).
constexpr WholeRange kDtmfCodeIndexes{kDtmfCodeNumbers.low - 1, kDtmfCodeNumbers.high - 1};
constexpr WholeRange kTwoToneCodeIndexes{kTwoToneCodeNumbers.low - 1, kTwoToneCodeNumbers.high - 1};
constexpr WholeRange kFiveToneCodeIndexes{kFiveToneCodeNumbers.low - 1, kFiveToneCodeNumbers.high - 1};

// A choice beyond its field's choices takes what a new entry of its list
// holds there (`fresh`), or the first choice where that is none either (a
// channel template holding another).
template <class T>
void Choice(FieldIo& io, const char* name, T& field, WholeRange choices, T fresh) {
    if (choices.Holds(field)) [[likely]]
        return;
    io.MendUnlistedTo(name, field, choices.Holds(fresh) ? fresh : static_cast<T>(choices.low));
}
// The same for a choice a list file carries as a text: one of the values
// its table names (listed_choices.h).
template <class T>
void Choice(FieldIo& io, const char* name, T& field, std::span<const ChoiceText> choices, T fresh) {
    if (IsListedChoice(choices, field)) [[likely]]
        return;
    io.MendUnlistedTo(name, field, IsListedChoice(choices, fresh) ? fresh : static_cast<T>(LowestChoice(choices)));
}

// The field of the new entry `fresh` beside the field of entry `e`.
#define VQ_CHOICE(field, choices) Choice(io, #field, e.field, choices, fresh.field)

// An entry in use whose name is empty takes the name the editors give a new
// entry: other lists and files find it by its name.
template <size_t N>
void Named(FieldIo& io, FixedText<N>& name, int listType, size_t index, const char* first, const Codeplug& doc) {
    if (!name.Trimmed().empty()) [[likely]]
        return;
    io.MendUnlistedText(
        "Name", name, Utf8ToUtf16(NextFreeName(listType, static_cast<int32_t>(index), first, kDefaultNameBytes, doc)));
}

// Out of use: an entry without what puts it in use.
void Unused(FieldIo& io, int16_t& valid) { io.MendUnlistedTo("Valid", valid, int16_t{0}); }

template <class List>
bool UsedAt(const List& list, int64_t n) {
    return n >= 0 && n < static_cast<int64_t>(list.size()) && IsUsed(list[static_cast<size_t>(n)].Valid);
}

// The first entry in use, or 0: what a reference that names none takes.
template <class List>
int32_t FirstUsed(const List& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (IsUsed(list[i].Valid)) return static_cast<int32_t>(i);
    return 0;
}

// The members as the editors number them, from 1.
template <class T>
std::string Joined(const T* values, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += (k ? ", " : "") + std::to_string(int64_t{values[k]} + 1);
    return text;
}

// Leaves out the members `keep` refuses, the values beside them moving with
// them, and names the list as it was and as it is now. Returns the count.
template <class T, size_t N, class Keep>
int KeepMembers(FieldIo& io, int16_t& count, T (&members)[N], int16_t* values, Keep keep) {
    const int n = std::clamp<int>(count, 0, static_cast<int>(N));
    // Most lists keep every member: the text is made for one that does not.
    int first = 0;
    while (first < n && keep(members[first], members, first)) ++first;
    if (first == n) return n;
    const std::string before = Joined(members, n);
    int kept = first;
    for (int j = first; j < n; ++j) {
        if (!keep(members[j], members, kept)) continue;
        if (values) values[kept] = values[j];
        members[kept++] = members[j];
    }
    for (int j = kept; j < static_cast<int>(N); ++j) {
        members[j] = -1;
        if (values) values[j] = 0;
    }
    count = static_cast<int16_t>(kept);
    io.MendedUnlisted("Members", before, Joined(members, kept));
    return kept;
}

// ---- What each entry holds ----

// A frequency in the file's steps of 10 Hz, as lists write it.
double SentFrequency(double mhz) { return RoundHalfEven(mhz * 100000.0); }
double TxOf(const ChannelRecord& c) {
    return c.RX_Fre + (c.Offset_Dir == 1 ? c.Offset_Fre : c.Offset_Dir == 2 ? -c.Offset_Fre : 0);
}

void ChannelValues(FieldIo& io, Codeplug& doc) {
    // A new channel is a copy of the channel template.
    const ChannelRecord fresh = ChannelFromTemplate(1, ReceiveRangeMiddle(0), 0, 0);
    for (size_t i = 0; i < doc.Channels.size(); ++i) {
        ChannelRecord& e = doc.Channels[i];
        if (!IsUsed(e.Valid)) [[likely]]
            continue;
        FieldIo::Scope scope(io, "Channel", static_cast<int>(i + 1));
        io.InChannel(e);
        VQ_CHOICE(Offset_Dir, kOffsetDirections);
        // A channel has both its frequencies, by which zones and scan lists
        // tell channels of one name apart (a file carries none for 0 MHz):
        // a receive frequency of 0 MHz takes a new channel's, and an offset
        // that leaves the transmit frequency at 0 MHz or below a new
        // channel's direction, none.
        if (SentFrequency(e.RX_Fre) <= 0) io.MendUnlistedTo("RX_Fre", e.RX_Fre, fresh.RX_Fre);
        if (e.Offset_Dir != 0 && SentFrequency(TxOf(e)) <= 0) io.MendUnlistedTo("Offset_Dir", e.Offset_Dir, int16_t{0});
        VQ_CHOICE(CH_Type, kChannelTypeChoices);
        VQ_CHOICE(Power, kChannelPowerChoices);
        VQ_CHOICE(Band_Width, kBandwidthChoices);
        VQ_CHOICE(Reverse, kSwitchChoices);
        VQ_CHOICE(TX_Forbid, kSwitchChoices);
        VQ_CHOICE(Call_Confirm, kSwitchChoices);
        VQ_CHOICE(Talk_Around, kSwitchChoices);
        VQ_CHOICE(Dec_Type, kToneTypes);
        VQ_CHOICE(Enc_Type, kToneTypes);
        // The tone of the other type stays as the channel keeps it beside the
        // one it uses.
        if (e.Dec_Type == 1) VQ_CHOICE(Dec_CTCSS, kCtcssChoices);
        if (e.Dec_Type == 2) VQ_CHOICE(Dec_DCS, kDcsCodes);
        if (e.Enc_Type == 1) VQ_CHOICE(Enc_CTCSS, kCtcssChoices);
        if (e.Enc_Type == 2) VQ_CHOICE(Enc_DCS, kDcsCodes);
        VQ_CHOICE(Ptt_ID, kPttIdChoices);
        VQ_CHOICE(RepLock, e.CH_Type % 2 ? std::span<const ChoiceText>(kDigitalBusyLockChoices)
                                         : std::span<const ChoiceText>(kAnalogBusyLockChoices));
        VQ_CHOICE(SQLCON, kSquelchChoices);
        VQ_CHOICE(RPGA, kSignallingChoices);
        VQ_CHOICE(RPGRCODE_2T, kTwoToneCodeIndexes);
        VQ_CHOICE(RPGRCODE_5T, kFiveToneCodeIndexes);
        VQ_CHOICE(DTMFCode, kDtmfCodeIndexes);
        VQ_CHOICE(CC, kColourCodes);
        VQ_CHOICE(Slot, kTimeSlots);
        VQ_CHOICE(TDMA, kSwitchChoices);
        VQ_CHOICE(TDMA_Adaptive, kSwitchChoices);
        VQ_CHOICE(Relay, kSwitchChoices);
        VQ_CHOICE(EMG_Key, kEncryptionKeyNumbers);
        VQ_CHOICE(Lone_Work, kSwitchChoices);
        VQ_CHOICE(Encrypt_Type, kEncryptTypeChoices);
        VQ_CHOICE(R2ToneDecGroup, kTwoToneDecodeNumbers);
        VQ_CHOICE(Ranging, kSwitchChoices);
        VQ_CHOICE(Direct_Mode, kSwitchChoices);
        Named(io, e.Name, kChannelNames, i, "Channel 1", doc);
    }
}

void NameValues(FieldIo& io, Codeplug& doc) {
    for (size_t i = 0; i < doc.RadioIds.size(); ++i) {
        if (!IsUsed(doc.RadioIds[i].Valid)) continue;
        FieldIo::Scope scope(io, "Radio ID", static_cast<int>(i + 1));
        Named(io, doc.RadioIds[i].Name, kRadioIdNames, i, "Radio 1", doc);
    }
    for (size_t i = 0; i < doc.Zones.size(); ++i) {
        if (!IsUsed(doc.Zones[i].Valid)) continue;
        FieldIo::Scope scope(io, "Zone", static_cast<int>(i + 1));
        Named(io, doc.Zones[i].Name, kZoneNames, i, "Zone 1", doc);
    }
    ScanListRecord fresh;
    ResetScanListEntry(fresh, 0);
    for (size_t i = 0; i < doc.ScanLists.size(); ++i) {
        ScanListRecord& e = doc.ScanLists[i];
        if (!IsUsed(e.Valid)) continue;
        FieldIo::Scope scope(io, "Scan list", static_cast<int>(i + 1));
        Named(io, e.Name, kScanListNames, i, "Scan List 1", doc);
        VQ_CHOICE(Scan_Mode, kSwitchValues);
        VQ_CHOICE(Priority_Mode, kPriorityModes);
        VQ_CHOICE(Return_CH, kReturnChannels);
    }
}

void ContactValues(FieldIo& io, Codeplug& doc) {
    ContactRecord fresh;
    ResetContactEntry(fresh, 0);
    for (auto* list : {&doc.Contacts[0], &doc.DigitalContactList[0]}) {
        const bool digital = list == &doc.DigitalContactList[0];
        const size_t count = digital ? doc.DigitalContactList.size() : doc.Contacts.size();
        for (size_t i = 0; i < count; ++i) {
            ContactRecord& e = list[i];
            // Every contact of both lists passes here: whole numbers
            // compared as such.
            const auto within = [](int16_t v, WholeRange r) { return v >= r.low && v <= r.high; };
            if (!IsUsed(e.Valid) || (IsListedChoice(kCallTypeChoices, e.Call_Type) &&
                                     within(e.Ring_Flag, kRingStyles) && (digital || !e.Name.Trimmed().empty())))
                [[likely]]
                continue;
            FieldIo::Scope scope(io, digital ? kDigitalContactLabel : kContactLabel, static_cast<int>(i + 1));
            VQ_CHOICE(Call_Type, kCallTypeChoices);
            VQ_CHOICE(Ring_Flag, kRingStyles);
            // Channels, group lists and one-touch keys find a contact by its
            // name.
            if (!digital) Named(io, e.Name, kContactNames, i, "Contact 1", doc);
        }
    }
}

void MessageValues(FieldIo& io, Codeplug& doc) {
    for (size_t i = 0; i < doc.PresetMessages.size(); ++i) {
        MessageRecord& m = doc.PresetMessages[i];
        if (!IsUsed(m.Valid) || !m.Text.Trimmed().empty()) continue;
        FieldIo::Scope scope(io, "Preset message", static_cast<int>(i + 1));
        Unused(io, m.Valid);
    }
    // The last entry is the FM VFO, which no list file carries.
    {
        FmChannel fresh;
        ResetFmChannelEntry(fresh, 0);
        for (size_t i = 0; i + 1 < doc.FmChannels.size(); ++i) {
            FmChannel& e = doc.FmChannels[i];
            if (!IsUsed(e.Valid)) continue;
            FieldIo::Scope scope(io, "FM channel", static_cast<int>(i + 1));
            VQ_CHOICE(Scan, kFmScanChoices);
        }
    }
    for (size_t i = 0; i < doc.GroupLists.size(); ++i) {
        if (!IsUsed(doc.GroupLists[i].Valid)) continue;
        FieldIo::Scope scope(io, "Group list", static_cast<int>(i + 1));
        Named(io, doc.GroupLists[i].Name, kGroupListNames, i, "Group List 1", doc);
    }
    const RoamChannel fresh{};
    for (size_t i = 0; i < doc.RoamChannels.size(); ++i) {
        RoamChannel& e = doc.RoamChannels[i];
        if (!IsUsed(e.Valid)) continue;
        FieldIo::Scope scope(io, "Roaming channel", static_cast<int>(i + 1));
        VQ_CHOICE(CC, kRoamColourCodes);
        VQ_CHOICE(Slot, kRoamSlotChoices);
    }
}

void SignallingValues(FieldIo& io, Codeplug& doc) {
    OneKeySettings& keys = doc.RadioSettings.OneKey;
    FiveToneCode* codes = doc.RadioSettings.FiveTone.Tone_Codes;
    for (int i = 0; i < kFiveToneCodeCount; ++i) {
        FiveToneCode& e = codes[i];
        if (!IsUsed(e.Valid)) continue;
        FiveToneCode fresh;
        ResetFiveToneCode(fresh, i);
        FieldIo::Scope scope(io, "Five-tone code", i + 1);
        VQ_CHOICE(Standard, kToneStandards);
        VQ_CHOICE(Period, kFiveTonePeriods);
        // A code of no tones is none: a new code is not in use.
        if (e.Code_Len == 0) Unused(io, e.Valid);
    }
    for (int i = 0; i < kQuickCallCount; ++i) {
        QuickCall& e = keys.Quick_Calls[i];
        const QuickCall fresh{};
        FieldIo::Scope scope(io, "Quick call", i + 1);
        VQ_CHOICE(QC_Type, kQuickCallTypeChoices);
    }
    for (int i = 0; i < kStatusMessageCount; ++i) {
        StatusMessage& m = keys.Status_Messages[i];
        if (!IsUsed(m.Valid) || !m.Text.Trimmed().empty()) continue;
        FieldIo::Scope scope(io, "Status message", i + 1);
        Unused(io, m.Valid);
    }
    for (int i = 0; i < kOneKeyCount; ++i) {
        OneKeyEntry& e = keys.One_Keys[i];
        OneKeyEntry fresh;
        ResetOneKeySlot(fresh, i);
        FieldIo::Scope scope(io, "One-touch key", i + 1);
        VQ_CHOICE(Key_Setting1, kKeyStateChoices);
        VQ_CHOICE(Key_Setting2, kKeyFunctions);
        VQ_CHOICE(Key_Choice, kKeyTargetChoices);
        VQ_CHOICE(Call_Kind, kKeyCallModeChoices);
        VQ_CHOICE(Msg_Ref, kKeyMessageNumbers);
    }
}

// ---- References, as the entries in use now are ----

void MemberReferences(FieldIo& io, Codeplug& doc) {
    const auto channelUsed = [&doc](int16_t n, const int16_t*, int) { return UsedAt(doc.Channels, n); };
    for (size_t z = 0; z < doc.Zones.size(); ++z) {
        ZoneRecord& zone = doc.Zones[z];
        if (!IsUsed(zone.Valid)) continue;
        FieldIo::Scope scope(io, "Zone", static_cast<int>(z + 1));
        const int count = KeepMembers(io, zone.Member_Count, zone.Members, nullptr, channelUsed);
        if (count == 0) {
            Unused(io, zone.Valid);
            continue;
        }
        // The current channels are members, which a list file finds among
        // the members; one that is none takes the first, as in a new zone.
        const auto member = [&](int16_t n) {
            return std::find(zone.Members, zone.Members + count, n) != zone.Members + count;
        };
        if (!member(zone.Cur_CH)) io.MendUnlistedTo("Cur_CH", zone.Cur_CH, zone.Members[0]);
        if (!member(zone.Cur_Sub_CH)) io.MendUnlistedTo("Cur_Sub_CH", zone.Cur_Sub_CH, zone.Members[0]);
    }
    for (size_t i = 0; i < doc.ScanLists.size(); ++i) {
        ScanListRecord& s = doc.ScanLists[i];
        if (!IsUsed(s.Valid)) continue;
        FieldIo::Scope scope(io, "Scan list", static_cast<int>(i + 1));
        if (KeepMembers(io, s.Member_Count, s.Members, s.Member_Flags, channelUsed) == 0) {
            Unused(io, s.Valid);
            continue;
        }
        // 0 none, 1 the selected channel, n channel n - 2.
        for (auto [name, priority] : {std::pair{"Priority_CH1", &s.Priority_CH1}, {"Priority_CH2", &s.Priority_CH2}})
            if (*priority > 1 && !UsedAt(doc.Channels, *priority - 2)) io.MendUnlistedTo(name, *priority, int16_t{0});
    }
    // Group-call contacts, each once.
    for (size_t i = 0; i < doc.GroupLists.size(); ++i) {
        GroupListRecord& g = doc.GroupLists[i];
        if (!IsUsed(g.Valid)) continue;
        FieldIo::Scope scope(io, "Group list", static_cast<int>(i + 1));
        const int kept =
            KeepMembers(io, g.Member_Count, g.Members, nullptr, [&doc](int32_t n, const int32_t* members, int kept) {
                return UsedAt(doc.Contacts, n) && doc.Contacts[static_cast<size_t>(n)].Call_Type == 1 &&
                       std::find(members, members + kept, n) == members + kept;
            });
        if (kept == 0) Unused(io, g.Valid);
    }
}

void ChannelReferences(FieldIo& io, Codeplug& doc) {
    const int32_t firstContact = FirstUsed(doc.Contacts);
    const int32_t firstRadioId = FirstUsed(doc.RadioIds);
    for (size_t i = 0; i < doc.Channels.size(); ++i) {
        ChannelRecord& c = doc.Channels[i];
        if (!IsUsed(c.Valid)) [[likely]]
            continue;
        const bool contact = UsedAt(doc.Contacts, c.Call_ID_Index);
        const bool radioId = UsedAt(doc.RadioIds, c.Own_ID);
        const bool scanList = c.ScanList == 255 || UsedAt(doc.ScanLists, c.ScanList);
        const bool groupList = c.GroupID == 0 || UsedAt(doc.GroupLists, c.GroupID - 1);
        if (contact && radioId && scanList && groupList) [[likely]]
            continue;
        FieldIo::Scope scope(io, "Channel", static_cast<int>(i + 1));
        if (!contact) io.MendUnlistedTo("Call_ID_Index", c.Call_ID_Index, firstContact);
        if (!radioId) io.MendUnlistedTo("Own_ID", c.Own_ID, static_cast<int16_t>(firstRadioId));
        if (!scanList) io.MendUnlistedTo("ScanList", c.ScanList, int16_t{255});
        if (!groupList) io.MendUnlistedTo("GroupID", c.GroupID, int16_t{0});
    }
}

void KeyReferences(FieldIo& io, Codeplug& doc) {
    OneKeySettings& keys = doc.RadioSettings.OneKey;
    for (int i = 0; i < kQuickCallCount; ++i) {
        QuickCall& q = keys.Quick_Calls[i];
        const int code = q.QC_Type == 1   ? IsDtmfIndexValid(q.QC_Code, doc)
                         : q.QC_Type == 2 ? IsTwoToneIndexValid(q.QC_Code, doc)
                                          : IsFiveToneIndexValid(q.QC_Code, doc);
        if (q.QC_Type == 0 || q.QC_Code == 0 || code == q.QC_Code) continue;
        FieldIo::Scope scope(io, "Quick call", i + 1);
        io.MendUnlistedTo("QC_Code", q.QC_Code, int16_t{0});
    }
    // A key calls a quick call that is set up, or a contact in use; a key
    // that calls nothing aims at nothing.
    for (int i = 0; i < kOneKeyCount; ++i) {
        OneKeyEntry& e = keys.One_Keys[i];
        const int32_t n = e.Contact_No;
        const bool aims =
            n == 0 || (e.Key_Choice == 1 && n <= kQuickCallCount && n >= 1 && keys.Quick_Calls[n - 1].QC_Type > 0) ||
            (e.Key_Choice == kContactCallKey && UsedAt(doc.Contacts, n - 1));
        if (aims) continue;
        FieldIo::Scope scope(io, "One-touch key", i + 1);
        io.MendUnlistedTo("Contact_No", e.Contact_No, 0);
    }
}

}  // namespace

void TakeListedValues(FieldIo& io, Codeplug& doc) {
    if (!io.Mending()) return;
    ChannelValues(io, doc);
    NameValues(io, doc);
    ContactValues(io, doc);
    MessageValues(io, doc);
    SignallingValues(io, doc);
    MemberReferences(io, doc);
    ChannelReferences(io, doc);
    KeyReferences(io, doc);
}

#undef VQ_CHOICE

}  // namespace vq
