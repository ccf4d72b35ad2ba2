/*
 * Turns the raw fields of an archive entry into the installer's form: names lose their prefixes,
 * host-dependent attribute words become one set of bits, and DOS or Unix times become file times.
 * The functions keep no state. The extended timestamp overwrites times already in the entry, so
 * the DOS stamp has to be stored first.
 */
#include "zip_entry.h"

#include <algorithm>
#include <ctime>

namespace ypsetup {

std::string EntryNameRule(const std::string& stored) {
    static const char* const kParentParts[] = {"\\..\\", "\\../", "/../", "/..\\"};
    size_t start = 0;
    for (;;) {
        const std::string rest = stored.substr(start);
        if (rest.size() >= 2 && rest[1] == ':') {
            start += 2;
            continue;
        }
        if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
            start += 1;
            continue;
        }
        bool moved = false;
        for (const char* part : kParentParts) {
            const size_t at = rest.find(part);
            if (at != std::string::npos) {
                // Each part is four characters long, so the cut falls just past its second
                // separator: in "a\..\b" the part is found at 1 and the scan goes on at 5, with
                // "b".
                start += at + 4;
                moved = true;
                break;
            }
        }
        if (!moved) return rest;
    }
}

uint32_t EntryAttributes(uint32_t external, unsigned host) {
    bool folder = external & 0x40000000;
    // Without a DOS-style host, the upper 16 bits are read as a Unix mode: a missing owner write
    // bit means read-only.
    bool readOnly = !(external & 0x00800000);
    bool hidden = false, system = false, archive = true;
    if (host == 0 || host == 7 || host == 11 || host == 14) {
        readOnly = external & 0x01;
        hidden = external & 0x02;
        system = external & 0x04;
        folder = external & 0x10;
        archive = external & 0x20;
    }
    return (folder ? AttrFolder : 0) | (archive ? AttrArchive : 0) | (hidden ? AttrHidden : 0) |
           (readOnly ? AttrReadOnly : 0) | (system ? AttrSystem : 0);
}

bool IsLinkEntry(uint32_t external, unsigned host) { return host == 3 && ((external >> 16) & 0170000) == 0120000; }

namespace {
constexpr FileTime kUnixEpochAsFileTime = 116444736000000000ULL;
}

FileTime DosTimeToFileTime(uint16_t date, uint16_t time) {
    std::tm local{};
    local.tm_year = ((date >> 9) & 0x7F) + 1980 - 1900;
    // DOS months count from 1 and tm_mon from 0: date 0x5821 gives tm_year 124, tm_mon 0 and
    // tm_mday 1, which is 1 January 2024.
    local.tm_mon = ((date >> 5) & 0x0F) - 1;
    local.tm_mday = date & 0x1F;
    local.tm_hour = (time >> 11) & 0x1F;
    local.tm_min = (time >> 5) & 0x3F;
    local.tm_sec = (time & 0x1F) * 2;
    // A negative value lets mktime decide whether daylight saving applied on that date.
    local.tm_isdst = -1;
    const std::time_t utc = std::mktime(&local);
    return FileTime(int64_t(utc) * 10000000 + int64_t(kUnixEpochAsFileTime));
}

FileTime UnixTimeToFileTime(int32_t seconds) {
    return FileTime(int64_t(seconds) * 10000000 + int64_t(kUnixEpochAsFileTime));
}

void ApplyExtendedTimestamp(const std::vector<unsigned char>& extra, ZipEntry& entry) {
    const size_t length = extra.size();
    auto u16 = [&](size_t at) { return unsigned(extra[at] | extra[at + 1] << 8); };
    auto i32 = [&](size_t at) {
        return int32_t(uint32_t(extra[at]) | uint32_t(extra[at + 1]) << 8 | uint32_t(extra[at + 2]) << 16 |
                       uint32_t(extra[at + 3]) << 24);
    };
    // The bound guarantees the four header bytes and the flags byte read below.
    for (size_t pos = 0; pos + 4 < length;) {
        const size_t size = u16(pos + 2);
        if (extra[pos] != 'U' || extra[pos + 1] != 'T') {
            pos += 4 + size;
            continue;
        }
        // Times are taken only where they lie inside both the block and the field.
        const size_t end = std::min(length, pos + 4 + size);
        const unsigned flags = extra[pos + 4];
        size_t at = pos + 5;
        FileTime* targets[] = {&entry.modificationTime, &entry.accessTime, &entry.creationTime};
        for (int bit = 0; bit < 3; ++bit) {
            if (!(flags & (1u << bit))) continue;
            // With size 5 and flags 3 only the modification time fits; the access time keeps its
            // earlier value.
            if (at + 4 > end) break;
            *targets[bit] = UnixTimeToFileTime(i32(at));
            at += 4;
        }
        return;
    }
}

}  // namespace ypsetup
