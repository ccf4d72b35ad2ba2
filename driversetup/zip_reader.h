// One archive open for reading over minizip: entry descriptions (cached for
// the last one), extraction to a descriptor, a file below the root folder or
// a memory block.
#pragma once

#include <unzip.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zip_entry.h"
#include "zip_result.h"

namespace ypsetup {

enum ExtractTargetKind { TargetHandle = 1, TargetFileName = 2, TargetMemory = 3 };

class ZipReader {
public:
    explicit ZipReader(const char* password);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // `root` is the folder relative targets land in; empty means the
    // current directory.
    ZipResult Open(const void* source, uint32_t length, int kind, const std::string& root);
    ZipResult GetEntry(int index, ZipEntry& entry);
    // Kind 1: `target` points to an int descriptor; 2: a relative file name;
    // 3: a block of `length` bytes.
    ZipResult Extract(int index, void* target, uint32_t length, int targetKind);
    ZipResult Close();

private:
    // What minizip tells of an entry beyond ZipEntry.
    struct EntryDetail {
        bool link = false;
        bool encrypted = false;
    };

    ZipResult GoToEntry(int index);
    ZipResult Describe(ZipEntry& entry, EntryDetail& detail);
    ZipResult OpenEntryForReading(bool encrypted);
    // Count above 0, 0, a negative minizip error, or -106 when the entry
    // needs a password this build of minizip cannot use.
    int ReadEntry(void* buffer, unsigned length, bool& atEnd);
    // False when the entry's data failed its checksum.
    bool CloseEntry();
    ZipResult ExtractToDescriptor(int fd, bool encrypted);

    unzFile archive_ = nullptr;
    int entryCount_ = 0;
    int dependencyEntry_ = 0;  // the entry minizip stands on
    int currentEntry_ = -1;    // the entry open for reading
    bool currentLocked_ = false;
    ZipEntry cached_;
    EntryDetail cachedDetail_;
    int cachedIndex_ = -1;
    std::string root_;
    std::optional<std::string> password_;
    std::vector<char> buffer_;
};

}  // namespace ypsetup
