// The in-memory codeplug: every list and settings block, held twice, as the
// working copy that editors, imports and radio transfers change, and as the
// saved copy of the last load, save, radio read or reset.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "datamodel/records.h"
#include "datamodel/settings_blocks.h"

namespace vq {

// The part of the document that copies as plain bytes.
struct CodeplugLists {
    std::array<ChannelRecord, kChannelCount> Channels{};
    std::array<RadioIdRecord, kRadioIdCount> RadioIds{};
    std::array<ZoneRecord, kZoneCount> Zones{};
    std::array<ScanListRecord, kScanListCount> ScanLists{};
    std::array<AddressBookRecord, kAddressBookCount> AddressBook{};
    std::array<ContactRecord, kContactCount> Contacts{};
    std::array<ContactRecord, kDigitalContactCount> DigitalContactList{};
    std::array<CallLogRecord, kCallLogCount> CallLog1{};
    std::array<CallLogRecord, kCallLogCount> CallLog2{};
    std::array<CallLogRecord, kCallLogCount> CallLog3{};
    std::array<MessageRecord, kMessageCount> Messages1{};
    std::array<MessageRecord, kMessageCount> Messages2{};
    std::array<MessageRecord, kMessageCount> Messages3{};
    std::array<MessageRecord, kMessageCount> PresetMessages{};
    std::array<FmChannel, kFmChannelCount> FmChannels{};
    std::array<RecordingEntry, kRecordingCount> Recordings{};
    std::array<GroupListRecord, kGroupListCount> GroupLists{};
    std::array<EncryptionCode, kEncryptionCodeCount> EncryptionCodes{};
    std::array<AutoRepeaterOffset, kAutoRepeaterOffsetCount> AutoRepeaterOffsets{};
    std::array<TwoToneDecodeEntry, kTwoToneDecodeCount> TwoToneDecodes{};
    RadioSettingsRecord RadioSettings{};
    AlertToneBlock AlertTones{};
    FixedText<32> GpsTemplateText{};
    AprsSettings Aprs{};
    std::array<RoamChannel, kRoamChannelCount> RoamChannels{};
    AutoRepeaterRangeBlock AutoRepeaterRanges{};
    bool operator==(const CodeplugLists&) const = default;
};

// One copy of the whole document. About 36 MB: always kept on the heap.
struct Codeplug : CodeplugLists {
    Codeplug() : RecordingContents(kRecordingCount) {}
    // A document is tens of megabytes that all hold data; its pages come
    // straight from the system (platform/large_block.h).
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes) noexcept;
    // Paired position by position with Recordings.
    std::vector<RecordingContent> RecordingContents;
    bool operator==(const Codeplug&) const = default;
};

std::unique_ptr<Codeplug> NewCodeplug();

// The working and saved copies of the running program.
Codeplug& WorkingData();
Codeplug& SavedData();

// The third document of the run, which loads, reads and write packing work
// on so that the working and saved copies change only once everything has
// succeeded. Made on first use and kept: a fresh 36 MB document for every
// exchange would cost more than the work itself. Every call starts a new use
// and the caller fills the document first; null when memory runs out.
Codeplug* ScratchDocument();
// The use the last ScratchDocument call started: a caller that keeps the
// document while others may run checks that its use is still the current one.
uint64_t ScratchDocumentUse();
// Gives the scratch document's memory back to the system, ending the current
// use; the next ScratchDocument call makes a new one. For a use that may be
// the last for long (a write that did not go), not after every use.
void ReleaseScratchDocument();

// Copies `from` into `to` whole, free entries included, byte for byte. All or
// nothing: on failure `to` is exactly as it was and false is returned.
bool CopyCodeplug(const Codeplug& from, Codeplug& to);
// The lists and blocks alone (not the recording contents); cannot fail.
void CopyCodeplugLists(const CodeplugLists& from, CodeplugLists& to) noexcept;
// Whether two documents (or their lists and blocks alone) are equal byte for
// byte, as copies of each other are.
bool SameBytes(const Codeplug& a, const Codeplug& b);
bool SameListBytes(const CodeplugLists& a, const CodeplugLists& b);

// Stamps the working identity header (product name, current BandVariant,
// "V100") and copies WorkingData into SavedData. On failure shows
// "GetCurAllData_Error", leaves SavedData as it was and returns false.
bool TakeDataSnapshot();
// The same copy in two steps, for a save that must not change the saved copy
// before its file is in place: PrepareSnapshot copies the working recording
// contents, the only part that can fail (false when memory runs out);
// CommitSnapshot then copies the rest of WorkingData into SavedData and cannot
// fail. Neither stamps the identity header.
struct StagedSnapshot {
    std::vector<RecordingContent> contents;
};
bool PrepareSnapshot(StagedSnapshot& staged);
void CommitSnapshot(StagedSnapshot& staged) noexcept;
// Copies SavedData back into WorkingData and takes the product name and band
// variant from the restored identity header (re-parsing the band limits).
bool RestoreDataSnapshot();

}  // namespace vq
