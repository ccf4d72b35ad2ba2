// Files the user names (data files, list files, pictures) are judged before
// they are read: a folder, a device or a pipe is refused without being read
// (a pipe is opened without waiting for a writer, so it never blocks), so is
// a file larger than the largest file of its kind, and a read the memory
// cannot hold is a refusal, not the end of the program.
#pragma once

#include <cstdint>
#include <string>

namespace vq {

inline constexpr uint64_t kMegabyte = uint64_t{1} << 20;

// Why a file the user named was not read.
struct FileReadFault {
    enum class Kind { None, System, NotRegularFile, TooLarge, OutOfMemory };
    Kind kind = Kind::None;
    int error = 0;       // System: the system's error number
    uint64_t size = 0;   // TooLarge: the file's length
    uint64_t limit = 0;  // TooLarge: the largest length its kind takes
};

// Reads the whole file at `path` into `out` when it is a regular file of at
// most `limit` bytes. Otherwise `out` is empty, `fault` says why and nothing
// beyond the file's description was read.
bool ReadUserFile(const std::string& path, uint64_t limit, std::string& out, FileReadFault& fault);

}  // namespace vq
