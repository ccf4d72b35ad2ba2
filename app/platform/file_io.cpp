#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vq {
namespace {
WriteFaultHook g_writeFault;
}

bool FileExists(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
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

bool WriteWholeFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    auto fail = [&](int err, int fd, const std::string& tmp) {
        if (error) *error = std::strerror(err);
        if (fd >= 0) close(fd);
        if (!tmp.empty()) unlink(tmp.c_str());
        return false;
    };
    std::string tmp = path + ".tmpXXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) return fail(errno, -1, "");
    // Keep the permissions a plain create would give.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    size_t written = 0;
    const size_t chunk = 1 << 20;
    while (written < bytes.size()) {
        if (g_writeFault && !g_writeFault(written)) return fail(ENOSPC, fd, tmp);
        size_t n = std::min(chunk, bytes.size() - written);
        ssize_t w = write(fd, bytes.data() + written, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return fail(errno, fd, tmp);
        }
        written += static_cast<size_t>(w);
    }
    if (g_writeFault && !g_writeFault(written)) return fail(ENOSPC, fd, tmp);
    if (fsync(fd) != 0) return fail(errno, fd, tmp);
    if (close(fd) != 0) return fail(errno, -1, tmp);
    if (rename(tmp.c_str(), path.c_str()) != 0) return fail(errno, -1, tmp);
    return true;
}

void SetWriteFaultHook(WriteFaultHook hook) { g_writeFault = std::move(hook); }

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string r(folder);
    if (!r.empty() && r.back() != '/') r.push_back('/');
    r.append(name);
    return r;
}

}  // namespace vq
