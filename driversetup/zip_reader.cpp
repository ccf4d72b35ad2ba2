/*
 * Reads one archive through minizip, which has a single current position and at most one entry
 * open at a time. Requests first move that position, then describe the entry, and only then open
 * it for inflating; dependencyEntry_ follows the position and currentEntry_ the open entry, and
 * the two must stay in step with minizip. Extraction to a file or descriptor runs to the end in
 * one call, while extraction to memory goes on over several calls, with the open entry kept
 * between them.
 */
#include "zip_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "archive_source.h"
#include "extract_target.h"

namespace ypsetup {

namespace {

constexpr size_t kBufferSize = 16384;
// ReadEntry returns this in place of a byte count. It is negative, so it has to be tested before
// the general check for count < 0.
constexpr int kNeedsPassword = -106;

timespec ToTimespec(FileTime t) {
    constexpr int64_t kEpoch = 116444736000000000LL;
    const int64_t units = int64_t(t) - kEpoch;
    int64_t seconds = units / 10000000, rest = units % 10000000;
    // Division truncates toward zero, but the nanoseconds of a timespec must not be negative. Half
    // a second before 1970 gives seconds 0 and rest -5000000; borrowing one second makes that -1
    // and 500000000 ns.
    if (rest < 0) {
        rest += 10000000;
        seconds -= 1;
    }
    return timespec{time_t(seconds), long(rest * 100)};
}

std::string CurrentDirectory() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

}  // namespace

ZipReader::ZipReader(const char* password) {
    if (password) password_ = password;
}

ZipReader::~ZipReader() { Close(); }

ZipResult ZipReader::Open(const void* source, uint32_t length, int kind, const std::string& root) {
    if (archive_ || currentEntry_ != -1) return ZipAlreadyOpen;
    root_ = root.empty() ? CurrentDirectory() : root;
    if (root_.back() != '/' && root_.back() != '\\') root_ += '/';
    // Seeking by 0 moves nothing; it only finds out whether the descriptor can seek, which a pipe
    // cannot.
    if (kind == SourceHandle && ::lseek(*static_cast<const int*>(source), 0, SEEK_CUR) < 0) return ZipNotSeekable;

    // The request's address goes to the file functions in the place of a file name. Its code is
    // looked at before the null check, so a specific cause wins over the general ZipOpenFailed.
    ArchiveSourceRequest request{source, length, kind, ZipOk};
    zlib_filefunc_def functions = ArchiveSourceFunctions();
    archive_ = unzOpen2(reinterpret_cast<const char*>(&request), &functions);
    if (request.code != ZipOk) return request.code;
    if (!archive_) return ZipOpenFailed;
    unz_global_info info{};
    if (unzGetGlobalInfo(archive_, &info) != UNZ_OK) {
        unzClose(archive_);
        archive_ = nullptr;
        return ZipOpenFailed;
    }
    entryCount_ = int(info.number_entry);
    dependencyEntry_ = 0;
    return ZipOk;
}

// The position can only step forward or return to the start, so going from entry 5 to entry 3
// rewinds to 0 and takes three steps. The counter moves with each successful step.
ZipResult ZipReader::GoToEntry(int index) {
    if (index < dependencyEntry_) {
        if (unzGoToFirstFile(archive_) != UNZ_OK) return ZipOpenFailed;
        dependencyEntry_ = 0;
    }
    while (dependencyEntry_ < index) {
        if (unzGoToNextFile(archive_) != UNZ_OK) return ZipOpenFailed;
        ++dependencyEntry_;
    }
    return ZipOk;
}

// Describes the entry minizip stands on, so GoToEntry must have succeeded first.
ZipResult ZipReader::Describe(ZipEntry& entry, EntryDetail& detail) {
    unz_file_info info{};
    char name[260] = {};
    if (unzGetCurrentFileInfo(archive_, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
        return ZipOpenFailed;
    // minizip writes no terminator when the name fills the size it was given. Names longer than
    // 259 bytes are cut here.
    name[std::min<size_t>(info.size_filename, sizeof name - 1)] = '\0';

    // Opening the entry raw checks its local header against the central
    // directory and exposes the local extra field.
    const int opened = unzOpenCurrentFile2(archive_, nullptr, nullptr, 1);
    if (opened != UNZ_OK) return opened == UNZ_BADZIPFILE ? ZipCorrupt : ZipReadFailed;
    std::vector<unsigned char> extra;
    // Called without a buffer, this returns the size of the field; the second call fetches the
    // bytes.
    const int extraLength = unzGetLocalExtrafield(archive_, nullptr, 0);
    if (extraLength > 0) {
        extra.resize(size_t(extraLength));
        if (unzGetLocalExtrafield(archive_, extra.data(), unsigned(extraLength)) != extraLength) {
            unzCloseCurrentFile(archive_);
            return ZipReadFailed;
        }
    }
    // The raw opening served only the header check and the extra field. Reading the contents takes
    // another opening, one that inflates.
    unzCloseCurrentFile(archive_);

    const unsigned host = unsigned(info.version >> 8) & 0xFF;
    const uint32_t external = uint32_t(info.external_fa);
    entry.index = dependencyEntry_;
    entry.name = EntryNameRule(name);
    entry.attributes = EntryAttributes(external, host);
    entry.compressedSize = int32_t(info.compressed_size);
    entry.uncompressedSize = int32_t(info.uncompressed_size);
    const FileTime stamp = DosTimeToFileTime(uint16_t(info.dosDate >> 16), uint16_t(info.dosDate & 0xFFFF));
    // The DOS stamp fills all three times first, so those the extra field lacks still have a
    // value.
    entry.accessTime = entry.creationTime = entry.modificationTime = stamp;
    ApplyExtendedTimestamp(extra, entry);
    detail.link = IsLinkEntry(external, host);
    detail.encrypted = info.flag & 1;
    return ZipOk;
}

ZipResult ZipReader::GetEntry(int index, ZipEntry& entry) {
    if (index < -1 || index >= entryCount_) return ZipBadArgument;
    // Any request in range, even one for the entry count, ends a memory extraction in progress;
    // the next Extract of that entry starts again from its first byte.
    CloseEntry();
    // A hit does not move minizip, which may stand elsewhere after a failed description of another
    // entry. That is why Extract calls GoToEntry itself before asking for the description.
    if (index == cachedIndex_ && index != -1) {
        entry = cached_;
        return ZipOk;
    }
    if (index == -1) {
        entry = ZipEntry{};
        entry.index = entryCount_;
        return ZipOk;
    }
    if (const ZipResult moved = GoToEntry(index)) return moved;
    ZipEntry described;
    EntryDetail detail;
    if (const ZipResult result = Describe(described, detail)) return result;
    // The cache is replaced only after full success, and entry and detail change together, so
    // cachedDetail_ belongs to cachedIndex_.
    cached_ = described;
    cachedDetail_ = detail;
    cachedIndex_ = index;
    entry = described;
    return ZipOk;
}

ZipResult ZipReader::OpenEntryForReading(bool encrypted) {
    // This build of minizip cannot decrypt: an encrypted entry reads as one
    // whose password is wrong, whatever password was given.
    if (encrypted) {
        // Nothing is opened in minizip for a locked entry; ReadEntry and CloseEntry look at this
        // flag and leave minizip alone.
        currentLocked_ = true;
        return ZipOk;
    }
    const int opened = unzOpenCurrentFile(archive_);
    if (opened != UNZ_OK) return opened == UNZ_BADZIPFILE ? ZipCorrupt : ZipInflateFailed;
    currentLocked_ = false;
    return ZipOk;
}

int ZipReader::ReadEntry(void* buffer, unsigned length, bool& atEnd) {
    atEnd = false;
    if (currentLocked_) return kNeedsPassword;
    const int count = unzReadCurrentFile(archive_, buffer, length);
    // An empty entry gives count 0 with atEnd set, which callers take as success rather than as a
    // failed read.
    atEnd = unzeof(archive_) == 1;
    return count;
}

bool ZipReader::CloseEntry() {
    if (currentEntry_ == -1) return true;
    const bool locked = currentLocked_;
    currentEntry_ = -1;
    currentLocked_ = false;
    // minizip reports a checksum error only once all the data has been read, so giving up an entry
    // halfway counts as no error.
    return locked || unzCloseCurrentFile(archive_) != UNZ_CRCERROR;
}

ZipResult ZipReader::ExtractToDescriptor(int fd, bool encrypted) {
    if (const ZipResult opened = OpenEntryForReading(encrypted)) return opened;
    currentEntry_ = dependencyEntry_;
    if (buffer_.empty()) buffer_.resize(kBufferSize);
    ZipResult result = ZipOk;
    for (;;) {
        bool atEnd = false;
        const int count = ReadEntry(buffer_.data(), unsigned(buffer_.size()), atEnd);
        if (count == kNeedsPassword) {
            result = ZipPasswordWrong;
            break;
        }
        if (count < 0) {
            result = ZipInflateFailed;
            break;
        }
        for (int done = 0; done < count;) {
            // write may take fewer bytes than offered: if 10000 of 16384 go out, the next call
            // offers the remaining 6384.
            const ssize_t n = ::write(fd, buffer_.data() + done, size_t(count - done));
            if (n <= 0) {
                result = ZipWriteFailed;
                break;
            }
            done += int(n);
        }
        // The break after a failed write leaves only the inner loop, so the result is tested again
        // here.
        if (result != ZipOk || atEnd) break;
        // No bytes and no end would repeat forever, so it counts as a failed inflate.
        if (count == 0) {
            result = ZipInflateFailed;
            break;
        }
    }
    if (!CloseEntry() && result == ZipOk) result = ZipInflateFailed;
    return result;
}

ZipResult ZipReader::Extract(int index, void* target, uint32_t length, int targetKind) {
    if (targetKind < TargetHandle || targetKind > TargetMemory) return ZipBadArgument;
    if (!archive_) return ZipBadArgument;

    if (targetKind == TargetMemory) {
        // The same index again continues where the last block ended. A 40000-byte entry read in
        // blocks of 16384 gives ZipMoreData twice, then ZipOk with the last 7232 bytes; the caller
        // works out that length from the entry's size.
        if (index != currentEntry_) {
            CloseEntry();
            if (index < 0 || index >= entryCount_) return ZipBadArgument;
            if (const ZipResult moved = GoToEntry(index)) return moved;
            ZipEntry entry;
            if (const ZipResult described = GetEntry(index, entry)) return described;
            if (const ZipResult opened = OpenEntryForReading(cachedDetail_.encrypted)) return opened;
            currentEntry_ = index;
        }
        bool atEnd = false;
        const int count = ReadEntry(target, length, atEnd);
        bool intact = true;
        // The entry is closed at its end or on an error, and the checksum verdict matters only at
        // the end.
        if (count <= 0 || atEnd) intact = CloseEntry();
        if (atEnd) return intact ? ZipOk : ZipInflateFailed;
        if (count > 0) return ZipMoreData;
        return count == kNeedsPassword ? ZipPasswordWrong : ZipInflateFailed;
    }

    CloseEntry();
    if (index < 0 || index >= entryCount_) return ZipBadArgument;
    if (const ZipResult moved = GoToEntry(index)) return moved;
    ZipEntry entry;
    if (const ZipResult described = GetEntry(index, entry)) return described;
    // GetEntry has just succeeded for this index, so the cached detail is this entry's, whether it
    // was a hit or freshly read.
    const EntryDetail detail = cachedDetail_;
    // A link entry is never made a link, and never a file that a later
    // entry could be mistaken to follow: it is refused.
    if (detail.link) return ZipOpenFailed;

    if (targetKind == TargetHandle) {
        if (entry.attributes & AttrFolder) return ZipOk;
        // The descriptor remains the caller's and is not closed here.
        const int fd = *static_cast<const int*>(target);
        const ZipResult result = ExtractToDescriptor(fd, detail.encrypted);
        if (result == ZipOk) {
            // Set after the last write, since writing would change the modification time again.
            const timespec times[2] = {ToTimespec(entry.accessTime), ToTimespec(entry.modificationTime)};
            ::futimens(fd, times);
        }
        return result;
    }

    const std::string name = static_cast<const char*>(target);
    const bool folder = entry.attributes & AttrFolder;
    const std::optional<TargetPath> path = SplitTarget(name, folder);
    if (!path) return ZipOpenFailed;
    // This descriptor stays open until the end, because a file that fails is removed relative to
    // it.
    const int folderFd = MakeFolderPath(root_, path->folders);
    if (folderFd < 0) return ZipOpenFailed;
    if (folder) {
        ::close(folderFd);
        return ZipOk;
    }
    const int fd = CreateTargetFile(folderFd, path->file, entry.attributes & AttrReadOnly);
    if (fd < 0) {
        ::close(folderFd);
        return ZipOpenFailed;
    }
    ZipResult result = ExtractToDescriptor(fd, detail.encrypted);
    if (result == ZipOk) {
        const timespec times[2] = {ToTimespec(entry.accessTime), ToTimespec(entry.modificationTime)};
        ::futimens(fd, times);
    }
    // close can still report a failed write, so its result has to be known before deciding whether
    // the file stays.
    if (::close(fd) != 0 && result == ZipOk) result = ZipWriteFailed;
    // A file that did not come out whole is not left behind.
    if (result != ZipOk) ::unlinkat(folderFd, path->file.c_str(), 0);
    ::close(folderFd);
    return result;
}

ZipResult ZipReader::Close() {
    CloseEntry();
    if (archive_) unzClose(archive_);
    archive_ = nullptr;
    // Without this, a reader opened again could answer with a description from the previous
    // archive.
    cachedIndex_ = -1;
    return ZipOk;
}

}  // namespace ypsetup
