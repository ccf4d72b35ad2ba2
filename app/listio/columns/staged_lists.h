// The staging copies of list import: one array per list kind, the same types
// as the document's lists, plus side tables that keep references to other
// lists as the names the files carry until the commit looks them up. Import
// writes only here; the commit copies the kinds a run took into a document.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "datamodel/records.h"
#include "datamodel/settings_blocks.h"
#include "listio/columns/list_kinds.h"

namespace vq {

// The references of one staged channel as its file row named them.
struct ChannelRefCells {
    std::string contactName;
    int32_t contactCallType = -1;  // -1 when the row named none
    int32_t contactNumber = -1;
    std::string radioIdName;
    std::string scanListName;
    std::string groupListName;
    bool operator==(const ChannelRefCells&) const = default;
};

// A channel named by a zone or scan list: its name, receive and transmit
// frequencies (MHz, -1 when absent).
struct ChannelRef {
    std::string name;
    double rx = -1.0;
    double tx = -1.0;
    bool operator==(const ChannelRef&) const = default;
};
// Per staged zone: the two single references (current channel, current
// sub-channel), then the 250 members.
inline constexpr int kZoneChannelRefCount = 2 + kZoneMemberCount;
// Per staged scan list: the two priority channels, then the 50 members.
inline constexpr int kScanChannelRefCount = 2 + kScanMemberCount;

// Per staged group list: member k as the contact name and radio ID the file
// gave (-1 when absent).
struct GroupMemberRefs {
    std::array<std::string, kGroupMemberCount> names;
    std::array<int32_t, kGroupMemberCount> numbers{};
    bool operator==(const GroupMemberRefs&) const = default;
};

// The member cells of one staged zone, scan list or group list row as the
// file gave them, each "|"-joined: the names, and per place the receive and
// transmit frequencies (group lists: the radio IDs in `first`). The row's
// member references are composed from all three whenever one arrives, so a
// place keeps its name and numbers together whatever the column order.
struct MemberCells {
    std::string names;
    std::string first;
    std::string second;
    // A member cell of the present layout arrived for the row.
    bool given = false;
    bool operator==(const MemberCells&) const = default;
};

// The column ids of the cells that name entries of other lists, by which
// the commit names a reference that finds none.
inline constexpr int16_t kChannelContactColumn = 9;
inline constexpr int16_t kChannelRadioIdColumn = 10;
// A channel's DTMF, two-tone and five-tone code numbers.
inline constexpr int16_t kChannelDtmfColumn = 14;
inline constexpr int16_t kChannelTwoToneColumn = 15;
inline constexpr int16_t kChannelFiveToneColumn = 16;
inline constexpr int16_t kChannelScanListColumn = 20;
inline constexpr int16_t kChannelGroupListColumn = 21;
// Zones and scan lists: the members' names; a zone's current channel and
// sub-channel; a scan list's two priority channels.
inline constexpr int16_t kMemberNamesColumn = 2;
inline constexpr int16_t kZoneChannelColumn = 3;
inline constexpr int16_t kZoneSubChannelColumn = 4;
inline constexpr int16_t kScanPriorityColumn = 5;
inline constexpr int16_t kScanSecondPriorityColumn = 6;
inline constexpr int16_t kOneKeyTargetColumn = 4;
inline constexpr int16_t kQuickCallCodeColumn = 2;

// Per one-touch key: the target text, its call type and radio ID (-1 absent).
struct OneKeyRef {
    std::string text;
    int32_t callType = -1;
    int32_t radioId = -1;
    bool operator==(const OneKeyRef&) const = default;
};

// Row r of a file fills entry r - 1 of its kind's array.
struct ImportStaging {
    std::array<ChannelRecord, kChannelCount> Channels;
    std::array<ChannelRefCells, kChannelCount> ChannelRefs;
    std::array<RadioIdRecord, kRadioIdCount> RadioIds;
    std::array<ZoneRecord, kZoneCount> Zones;
    std::array<std::array<ChannelRef, kZoneChannelRefCount>, kZoneCount> ZoneChannelRefs;
    std::array<MemberCells, kZoneCount> ZoneMemberCells;
    std::array<ScanListRecord, kScanListCount> ScanLists;
    std::array<std::array<ChannelRef, kScanChannelRefCount>, kScanListCount> ScanChannelRefs;
    std::array<MemberCells, kScanListCount> ScanMemberCells;
    std::array<AddressBookRecord, kAddressBookCount> AddressBook;
    std::array<ContactRecord, kContactCount> Contacts;
    // Bit k: the Contacts file lacks the column that extended switch k hides
    // (switch off), so a row that replaces the same contact keeps its text.
    uint8_t ContactTextsNotInFile = 0;
    std::array<MessageRecord, kMessageCount> PresetMessages;
    std::array<FmChannel, kFmChannelCount - 1> FmChannels;
    std::array<GroupListRecord, kGroupListCount> GroupLists;
    std::array<GroupMemberRefs, kGroupListCount> GroupMembers;
    std::array<MemberCells, kGroupListCount> GroupMemberCells;
    std::array<FiveToneCode, kFiveToneCodeCount> FiveToneCodes;
    std::array<TwoToneCode, kTwoToneCodeCount> TwoToneCodes;
    std::array<DtmfCode, kDtmfCodeCount> DtmfCodes;
    std::array<QuickCall, kQuickCallCount> QuickCalls;
    std::array<StatusMessage, kStatusMessageCount> StatusMessages;
    std::array<OneKeyEntry, kOneKeyCount> OneKeys;
    std::array<OneKeyRef, kOneKeyCount> OneKeyRefs;
    std::array<ContactRecord, kDigitalContactCount> DigitalContacts;
    std::array<AutoRepeaterOffset, kAutoRepeaterOffsetCount> AutoRepeaterOffsets;
    std::array<RoamChannel, kRoamChannelCount> RoamChannels;
    // Per kind: whether the run took it (its file was read through).
    std::array<bool, kListPortKindCount> ImportedKindFlags{};
    // Per kind: how many times it was cleared, so that what keeps track of
    // the staged entries (the conflict check) notices a kind started afresh.
    std::array<uint32_t, kListPortKindCount> generations{};
};

// Puts the kind's staging array and side tables into their cleared state:
// every field cleared, then the factory values of a new entry (channels: the
// channel template, not in use, with a generated name unique among the
// working channels). A number that is no kind is ignored.
void ClearImportList(ImportStaging& s, int kind);
// Every kind cleared and unflagged: the start of a run.
void ClearAllStaging(ImportStaging& s);
// Whether staged entry `index` (0-based: row - 1) of the kind is in use as
// the commit will take it: its used flag, or what puts the entries without
// one in use (a DTMF code's length, a quick call's type, a repeater offset
// above 0); every one-touch key is. False for an index or kind out of range.
bool IsStagedEntryUsed(const ImportStaging& s, int kind, int32_t index);

}  // namespace vq
