// Result codes of the archive layer. Every layer call stores its result in
// its half of ZipLastError and returns the same value.
#pragma once

#include <cstdint>

namespace ypsetup {

using ZipResult = uint32_t;

inline constexpr ZipResult ZipOk = 0;
inline constexpr ZipResult ZipOpenFailed = 0x200;         // archive or target cannot be opened, or unreadable structure
inline constexpr ZipResult ZipWriteFailed = 0x400;        // writing extracted bytes failed
inline constexpr ZipResult ZipMoreData = 0x600;           // memory extraction filled the block; call again
inline constexpr ZipResult ZipCorrupt = 0x700;            // local header disagrees with the central directory
inline constexpr ZipResult ZipReadFailed = 0x800;         // the local extra field cannot be read
inline constexpr ZipResult ZipPasswordWrong = 0x1000;     // the entry needs the right password
inline constexpr ZipResult ZipBadArgument = 0x10000;      // null handle, index out of range, unknown kind
inline constexpr ZipResult ZipWrongKind = 0x80000;        // reader call on a writer handle or the reverse
inline constexpr ZipResult ZipAlreadyOpen = 0x1000000;    // the reader is already open
inline constexpr ZipResult ZipNotSeekable = 0x2000000;    // a handle source that cannot seek
inline constexpr ZipResult ZipInflateFailed = 0x5000000;  // decompression failed or ended early

struct ZipLastErrors {
    ZipResult reader = ZipOk;
    ZipResult writer = ZipOk;
};
extern ZipLastErrors ZipLastError;

}  // namespace ypsetup
