// The two contact lists in the image: the 10,000 contacts in fixed 100-byte
// records behind a slot table and a use bitmap, the 160,000 digital contacts
// as one packed stream of variable-length records, and for each list a search
// table of keys sorted as the radio expects. Only the first 100000 bytes of
// each 0x40000-byte bank of the record areas are used.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "datamodel/codeplug.h"

namespace vq {

inline constexpr uint32_t kContactSlotTable = 0x2600000;
inline constexpr uint32_t kContactBitmap = 0x2640000;
inline constexpr uint32_t kContactRecords = 0x2680000;
inline constexpr uint32_t kContactRecordSize = 100;
inline constexpr uint32_t kContactSearchTable = 0x4280000;
inline constexpr uint32_t kDigitalSearchTable = 0x4000000;
inline constexpr uint32_t kDigitalHead = 0x44C0000;
inline constexpr uint32_t kDigitalStream = 0x4500000;
inline constexpr uint32_t kContactBankSize = 0x40000;
inline constexpr uint32_t kContactBankUsed = 100000;
// More digital contacts than this show their packing phases in the window.
inline constexpr int32_t kPhasedDigitalCount = 3000;

// The record address of contact slot n.
constexpr uint32_t ContactAddress(uint32_t n) {
    return kContactRecords + (n / 1000) * kContactBankSize + (n % 1000) * kContactRecordSize;
}
// The address of entry n of the digital search table (16000 to a bank).
constexpr uint32_t DigitalSearchEntryAddress(uint32_t n) {
    return kDigitalSearchTable + (n / 16000) * kContactBankSize + (n % 16000) * 8;
}

// The search key of a contact: 2 x H + (Call_Type AND 1), H the number whose
// hexadecimal digits are the eight decimal digits of Radio_ID, so contacts
// order by radio ID and, within one, private and all calls before group
// calls. Nothing for a radio ID without eight decimal digits.
std::optional<uint64_t> ContactSearchKey(const ContactRecord& c);

// The linear offset of a banked address: used bytes per bank x whole banks
// from `base`, plus the offset inside its bank. An offset inside the bank at
// or beyond the used bytes shows "GetContactAddr Error!" (the value is
// returned all the same).
uint32_t GetContactAddr(uint32_t address, uint32_t base, uint32_t bankSize, uint32_t usedPerBank);

// Re-points every reference to a contact of the 10,000-entry list that moved:
// newIndexOf[old] is where the contact at slot `old` went (its own slot when
// it stayed). Channels (the VFOs included), members of used group lists and
// contact-call one-touch keys follow.
void RenumberContactRefs(Codeplug& cp, std::span<const int32_t> newIndexOf);

// The working state from the compaction to the end of the packer of one
// write: the keys of the kept contacts (with their slots), then of the
// digital contacts (with their stream offsets once written).
inline std::vector<uint64_t> ContactSortKeys;
inline std::vector<int32_t> ContactSortIndex;
inline std::vector<uint32_t> DigitalContactOffsets;
inline int32_t ContactKeyCount = 0;
inline int32_t ContactKeptCount = 0;
inline int32_t ContactTableCount = 0;

}  // namespace vq
