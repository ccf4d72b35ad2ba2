// An archive entry described in the installer's terms: a cleaned name,
// attribute bits and three file times (100-ns units since 1601, UTC).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ypsetup {

inline constexpr uint32_t AttrReadOnly = 0x01;
inline constexpr uint32_t AttrHidden = 0x02;
inline constexpr uint32_t AttrSystem = 0x04;
inline constexpr uint32_t AttrFolder = 0x10;
inline constexpr uint32_t AttrArchive = 0x20;

using FileTime = uint64_t;

struct ZipEntry {
    int32_t index = 0;  // the entry's number; for index -1 requests, the number of entries
    std::string name;   // stored name after EntryNameRule
    uint32_t attributes = 0;
    FileTime accessTime = 0;
    FileTime creationTime = 0;
    FileTime modificationTime = 0;
    int32_t compressedSize = 0;
    int32_t uncompressedSize = 0;
};

// Drops drive prefixes, leading separators and everything up to a "\..\",
// "\../", "/../" or "/..\" until none applies. It leaves a leading "../";
// extraction refuses such names.
std::string EntryNameRule(const std::string& stored);

// Attribute bits from the external attributes and the host that made the
// entry (version made by >> 8).
uint32_t EntryAttributes(uint32_t external, unsigned host);

// True for an entry made on a Unix host whose mode is a symbolic link.
bool IsLinkEntry(uint32_t external, unsigned host);

// The DOS date and time taken as local time, in universal file time.
FileTime DosTimeToFileTime(uint16_t date, uint16_t time);
FileTime UnixTimeToFileTime(int32_t seconds);

// Takes the modification, access and creation times of the first "UT" block
// of a local extra field, each where its flag says it is present.
void ApplyExtendedTimestamp(const std::vector<unsigned char>& extra, ZipEntry& entry);

}  // namespace ypsetup
