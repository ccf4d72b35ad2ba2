// Whole-file reads and writes. Writes go to a temporary file in the same
// folder that is renamed over the target, so a failed write never damages the
// file that was there; its name is short and of its own (not the target's
// name lengthened), so any name the folder takes can be written. A write respects the file it replaces: a symbolic link
// is followed and its target replaced (the link stays), the new file takes
// the old one's mode (and group, where the user may set it), and a file the
// user may not write, or that is no regular file (a folder, a pipe, a
// device), is refused before anything is written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vq {

bool FileExists(const std::string& path);
// On failure `error` (when given) receives the system's reason, in the words
// of the C locale (SystemErrorWords), as every reason below.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr);
// On failure `error` (when given) receives the system's reason.
bool WriteWholeFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// A file written in pieces: the pieces go to a temporary file beside the
// target, which Commit renames over it; a writer destroyed before Commit
// removes its temporary file and leaves the target as it was. On failure
// `error` (when given) receives the system's reason, and Error() its number,
// which a message words in the program's language.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open(std::string* error = nullptr);
    bool Write(std::string_view bytes, std::string* error = nullptr);
    bool Commit(std::string* error = nullptr);
    // The system's error number of the last step that failed; 0 before any.
    int Error() const { return error_; }

private:
    bool Fail(int err, std::string* error);

    std::string path_;
    std::string target_;  // path_ with its symbolic links followed
    std::string tmp_;
    int fd_ = -1;
    size_t written_ = 0;
    int error_ = 0;
};

// Test seam: when set, it is asked before each chunk is written with the number
// of bytes already written; returning false makes the write fail there, as a
// full disk would.
using WriteFaultHook = std::function<bool(size_t written)>;
void SetWriteFaultHook(WriteFaultHook hook);

// Test seam: when set, asked before each step of an AtomicFileWriter (the
// temporary file's creation, each Write call, the fsync, the rename) with the
// bytes written so far; a non-zero result makes that step fail with that
// system error number.
enum class FileStep { Open, Write, Sync, Rename };
using FileStepFault = std::function<int(FileStep step, size_t written)>;
void SetFileStepFault(FileStepFault fault);

std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace vq
