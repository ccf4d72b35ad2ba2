/*
 * Opens a file once and does both the checks and the reading on that descriptor, so the file
 * judged is the file read even if the path is renamed meanwhile. Each refusal goes through one
 * helper that records the kind and empties the output.
 */
#include "platform/user_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace vq {
namespace {

bool Refuse(FileReadFault& fault, FileReadFault::Kind kind, std::string& out) {
    fault.kind = kind;
    // Swapping with an empty string gives the memory back, which clear() need not do; this matters
    // after a large partial read.
    std::string().swap(out);
    return false;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

bool ReadUserFile(const std::string& path, uint64_t limit, std::string& out, FileReadFault& fault) {
    fault = FileReadFault{};
    out.clear();
    // Without O_NONBLOCK, opening a pipe would wait for a writer for good.
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    struct stat st {};
    if (file.fd < 0 || fstat(file.fd, &st) != 0) {
        // errno belongs to whichever call failed, as fstat is not tried when the open fails.
        fault.error = errno;
        return Refuse(fault, FileReadFault::Kind::System, out);
    }
    if (!S_ISREG(st.st_mode)) return Refuse(fault, FileReadFault::Kind::NotRegularFile, out);
    fault.size = static_cast<uint64_t>(st.st_size);
    fault.limit = limit;
    if (fault.size > limit) return Refuse(fault, FileReadFault::Kind::TooLarge, out);
    try {
        out.reserve(static_cast<size_t>(fault.size));
        // A file that grows while it is read stops one byte past the limit.
        char buf[1 << 16];
        for (;;) {
            const ssize_t n = read(file.fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                fault.error = errno;
                return Refuse(fault, FileReadFault::Kind::System, out);
            }
            if (n == 0) break;
            out.append(buf, static_cast<size_t>(n));
            // Checked again while reading, because the length reported at the start can be too
            // small: files under /proc report 0.
            if (out.size() > limit) {
                fault.size = out.size();
                return Refuse(fault, FileReadFault::Kind::TooLarge, out);
            }
        }
    } catch (const std::bad_alloc&) {
        return Refuse(fault, FileReadFault::Kind::OutOfMemory, out);
    }
    fault.size = out.size();
    return true;
}

}  // namespace vq
