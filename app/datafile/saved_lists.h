// What the list sections of the body store and how a read starts them: the
// writer's counters and table builders (each gives the number of entries its
// section writes, with the rule that picks them), and the reader's resets that
// give a saved list its empty state before the entries of the file are read.
// A counter and the rule it counts by are kept together here, so the count a
// section writes always matches the entries that follow it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "datamodel/records.h"
#include "datamodel/settings_blocks.h"

namespace vq {

// Most lists store the entries whose used flag (Valid) is above 0.
inline constexpr auto kUsedEntry = [](const auto& e) { return IsUsed(e.Valid); };

template <class Entry, class Stored>
int32_t CountStored(std::span<const Entry> list, Stored stored) {
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), stored));
}

// The counters of the lists stored by their used flag.
int32_t CountSavedChannels(std::span<const ChannelRecord> list);
int32_t CountSavedRadioIds(std::span<const RadioIdRecord> list);
int32_t CountSavedZones(std::span<const ZoneRecord> list);
int32_t CountSavedScanLists(std::span<const ScanListRecord> list);
int32_t CountSavedAddressBook(std::span<const AddressBookRecord> list);
int32_t CountSavedPresetMessages(std::span<const MessageRecord> list);
int32_t CountSavedFmChannels(std::span<const FmChannel> list);
// Of the group lists as the writer stores them: packed by TrimGroupLists.
int32_t CountSavedGroupLists(std::span<const GroupListRecord> list);
int32_t CountSavedRoamChannels(std::span<const RoamChannel> list);
int32_t CountSavedTwoToneDecodes(std::span<const TwoToneDecodeEntry> list);
int32_t CountSavedFiveToneCodes(std::span<const FiveToneCode> list);
int32_t CountSavedTwoToneCodes(std::span<const TwoToneCode> list);
int32_t CountSavedStatusMessages(std::span<const StatusMessage> list);

// A DTMF code is stored when its length is above 0.
bool IsDtmfCodeStored(const DtmfCode& c);
int32_t CountSavedDtmfCodes(std::span<const DtmfCode> list);

// An information code is stored when any of its fields is set.
bool IsInfoCodeStored(const InfoCode& c);
int32_t CollectInfoCodes(std::span<const InfoCode> codes);
// Function, answer and length 0, code and name empty.
void ResetInfoCodes(std::span<InfoCode> codes);

// A one-touch entry (number i, 0-based) is stored when a stored field differs
// from that entry's default.
bool IsOneKeyEntryStored(const OneKeyEntry& e, int i);
int32_t CollectOneKeyEntries(std::span<const OneKeyEntry> keys);
// Every entry its default in the stored fields; the others are left alone.
void ResetOneKeyEntries(std::span<OneKeyEntry> keys);

// An encryption code is stored unless both keys are empty (65,535).
bool IsEncryptionCodeStored(const EncryptionCode& e);
int32_t CollectEncryptionCodes(std::span<const EncryptionCode> codes);
void ResetEncryptionCodes(std::span<EncryptionCode> codes);

// A repeater offset is stored from 0.001 MHz on; below it an entry is empty.
bool IsRepeaterOffsetStored(const AutoRepeaterOffset& o);
int32_t CollectRepeaterOffsets(std::span<const AutoRepeaterOffset> offsets);
void ResetAutoRepeaterOffsets(std::span<AutoRepeaterOffset> offsets);

}  // namespace vq
