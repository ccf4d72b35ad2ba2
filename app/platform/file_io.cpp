#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace vq {
namespace {
WriteFaultHook g_writeFault;
FileStepFault g_stepFault;

int StepFault(FileStep step, size_t written) { return g_stepFault ? g_stepFault(step, written) : 0; }
}  // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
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
    if (error) *error = std::strerror(err);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!tmp_.empty()) unlink(tmp_.c_str());
    tmp_.clear();
    return false;
}

bool AtomicFileWriter::Open(std::string* error) {
    Fail(0, nullptr);
    if (int err = StepFault(FileStep::Open, 0)) return Fail(err, error);
    tmp_ = path_ + ".tmpXXXXXX";
    fd_ = mkstemp(tmp_.data());
    if (fd_ < 0) {
        int err = errno;
        tmp_.clear();
        return Fail(err, error);
    }
    // Keep the permissions a plain create would give.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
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
    if (rename(tmp_.c_str(), path_.c_str()) != 0) return Fail(errno, error);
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
