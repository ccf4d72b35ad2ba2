#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/system_error.h"

namespace vq {
namespace {
WriteFaultHook g_writeFault;
FileStepFault g_stepFault;

int StepFault(FileStep step, size_t written) { return g_stepFault ? g_stepFault(step, written) : 0; }

// The file a path names: symbolic links (a chain of them too) are followed to
// the last one's target, which need not exist yet. False, with `err`, when a
// link cannot be read or the chain does not end.
bool FollowLinks(std::string& path, int& err) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string target(256, '\0');
        for (;;) {
            const ssize_t n = readlink(path.c_str(), target.data(), target.size());
            if (n < 0) {
                err = errno;
                return false;
            }
            if (static_cast<size_t>(n) < target.size()) {
                target.resize(static_cast<size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        // A relative target is relative to the link's folder.
        if (!target.empty() && target.front() != '/') {
            const size_t slash = path.rfind('/');
            if (slash != std::string::npos) target.insert(0, path.substr(0, slash + 1));
        }
        path = target;
    }
    err = ELOOP;
    return false;
}
}  // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error) {
    out.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = SystemErrorWords(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = SystemErrorWords(errno);
            close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() { Fail(0, nullptr); }

bool AtomicFileWriter::Fail(int err, std::string* error) {
    if (err != 0) error_ = err;
    if (error) *error = SystemErrorWords(err);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!tmp_.empty()) unlink(tmp_.c_str());
    tmp_.clear();
    return false;
}

bool AtomicFileWriter::Open(std::string* error) {
    Fail(0, nullptr);
    error_ = 0;
    if (int err = StepFault(FileStep::Open, 0)) return Fail(err, error);
    target_ = path_;
    if (int err = 0; !FollowLinks(target_, err)) return Fail(err, error);
    struct stat st {};
    const bool replacing = stat(target_.c_str(), &st) == 0;
    // A file the user may not write is refused before anything is written, as
    // the original platform refuses to open a read-only file: no write
    // permission at all counts as read-only even where the system would let
    // the user replace it (root).
    if (replacing && access(target_.c_str(), W_OK) != 0) return Fail(errno, error);
    // Only a regular file is replaced: the rename would put a file in place
    // of a folder, a pipe or a device node (root may rename over /dev/zero).
    if (replacing && !S_ISREG(st.st_mode)) return Fail(S_ISDIR(st.st_mode) ? EISDIR : EPERM, error);
    if (replacing && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) return Fail(EACCES, error);
    // A short name of its own in the target's folder: the rename then stays
    // within one file system, and a target whose name is as long as the
    // folder allows can still be replaced.
    const size_t slash = target_.rfind('/');
    tmp_ = (slash == std::string::npos ? std::string() : target_.substr(0, slash + 1)) + ".tmpXXXXXX";
    fd_ = mkstemp(tmp_.data());
    if (fd_ < 0) {
        int err = errno;
        tmp_.clear();
        return Fail(err, error);
    }
    if (replacing) {
        // The file keeps its group where the user may set it (the system
        // refuses a group the user is not in: the new file then has the
        // user's), then its mode.
        if (st.st_gid != getegid()) {
            [[maybe_unused]] const int grouped = fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
        }
        fchmod(fd_, st.st_mode & 07777);
    } else {
        // The permissions a plain create would give.
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd_, 0666 & ~mask);
    }
    written_ = 0;
    return true;
}

bool AtomicFileWriter::Write(std::string_view bytes, std::string* error) {
    if (fd_ < 0) return Fail(EBADF, error);
    if (int err = StepFault(FileStep::Write, written_)) return Fail(err, error);
    const size_t chunk = 1 << 20;
    size_t done = 0;
    while (done < bytes.size()) {
        if (g_writeFault && !g_writeFault(written_)) return Fail(ENOSPC, error);
        size_t n = std::min(chunk, bytes.size() - done);
        ssize_t w = write(fd_, bytes.data() + done, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return Fail(errno, error);
        }
        done += static_cast<size_t>(w);
        written_ += static_cast<size_t>(w);
    }
    return true;
}

bool AtomicFileWriter::Commit(std::string* error) {
    if (fd_ < 0) return Fail(EBADF, error);
    if (g_writeFault && !g_writeFault(written_)) return Fail(ENOSPC, error);
    if (int err = StepFault(FileStep::Sync, written_)) return Fail(err, error);
    if (fsync(fd_) != 0) return Fail(errno, error);
    int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return Fail(errno, error);
    if (int err = StepFault(FileStep::Rename, written_)) return Fail(err, error);
    if (rename(tmp_.c_str(), target_.c_str()) != 0) return Fail(errno, error);
    tmp_.clear();
    return true;
}

bool WriteWholeFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    AtomicFileWriter file(path);
    return file.Open(error) && file.Write(bytes, error) && file.Commit(error);
}

void SetWriteFaultHook(WriteFaultHook hook) { g_writeFault = std::move(hook); }

void SetFileStepFault(FileStepFault fault) { g_stepFault = std::move(fault); }

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string r(folder);
    if (!r.empty() && r.back() != '/') r.push_back('/');
    r.append(name);
    return r;
}

}  // namespace vq
