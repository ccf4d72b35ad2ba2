/*
 * Runs a serial line on a non-blocking descriptor, building bounded reads and writes from poll and
 * a deadline. A port is opened and locked first, then given its line settings; the time-outs may
 * be set at any point before the transfer they are meant for. They sit in a mutex-guarded map
 * keyed by descriptor, which each blocking read or write consults once as it starts. ReadDeadline
 * holds the read rule without touching the port or the clock: its callers pass in the time.
 */
#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace vq {
namespace {

std::mutex g_timeoutMutex;
// A handle without an entry gets the defaults of PortTimeouts, so setting time-outs is optional.
std::map<int, PortTimeouts> g_timeouts;

void SetReason(std::string* reason, int err) {
    if (reason) *reason = std::strerror(err);
}

// B0 stands for a rate that is not in the table. SetPortState must refuse it, because termios
// takes B0 as an order to hang up the line.
speed_t SpeedFor(uint32_t baud) {
    switch (baud) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        case 230400: return B230400;
        case 460800: return B460800;
        case 921600: return B921600;
        default: return B0;
    }
}

int RemainingMs(ReadDeadline::Clock::time_point until) {
    // Rounded up, so 0.4 ms left makes poll wait 1 ms instead of spinning on zero waits; 0 comes
    // back only once the moment is reached. The cap keeps a far deadline within the int that poll
    // takes.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(until - ReadDeadline::Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

}  // namespace

int OpenSerialPort(const std::string& path, std::string* reason) {
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SetReason(reason, errno);
        return 0;
    }
    if (fd == 0) {  // 0 means "no port" to the callers
        // Asking for 3 or higher also keeps the port off the standard stream numbers. The error is
        // saved before close, which may overwrite errno.
        int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        int err = errno;
        ::close(fd);
        if (moved < 0) {
            SetReason(reason, err);
            return 0;
        }
        fd = moved;
    }
    // Two guards, as no single one covers every other program: the advisory
    // lock stops programs that lock (and this program run twice, even as
    // root), the exclusive mode stops later opens by anyone but root.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The lock's own error would read as a resource that is temporarily unavailable; EBUSY
        // tells the user that the port is in use.
        int err = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        SetReason(reason, err);
        return 0;
    }
    ::ioctl(fd, TIOCEXCL);  // fails on a non-terminal, which the line settings then refuse
    return fd;
}

void CloseSerialPort(int handle) {
    if (handle == 0) return;
    {
        // The entry goes before the descriptor is closed: the system may give the same number to
        // the next open, which must not inherit these time-outs or lose its own to a late erase.
        std::lock_guard lock(g_timeoutMutex);
        g_timeouts.erase(handle);
    }
    // Exclusive mode outlives this descriptor while someone else holds the
    // terminal open (a pseudo-terminal's other side): leave it free.
    ::ioctl(handle, TIOCNXCL);
    ::close(handle);
}

bool SetPortState(int handle, uint32_t baud, int dataBits, int stopBits, int parity, uint8_t eofChar,
                  std::string* reason) {
    if (handle == 0) return false;
    termios t{};
    if (::tcgetattr(handle, &t) != 0) {
        SetReason(reason, errno);
        return false;
    }
    // The arguments are checked before the port is touched, so a refused value leaves the line as
    // it was.
    speed_t speed = SpeedFor(baud);
    tcflag_t size = dataBits == 5 ? CS5 : dataBits == 6 ? CS6 : dataBits == 7 ? CS7 : dataBits == 8 ? CS8 : 0;
    if (speed == B0 || (dataBits != 8 && size == 0) || (stopBits != 0 && stopBits != 2) || parity < 0 || parity > 2) {
        SetReason(reason, EINVAL);
        return false;
    }
    ::cfmakeraw(&t);
    // cfmakeraw clears IXON but leaves IXOFF and IXANY, so software flow control is switched off
    // here in full.
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
    // CLOCAL makes the driver ignore the modem control lines, so a radio that raises no carrier
    // does not count as a hang-up; CREAD turns the receiver on.
    t.c_cflag |= size | CLOCAL | CREAD;
    if (stopBits == 2) t.c_cflag |= CSTOPB;
    if (parity != 0) t.c_cflag |= PARENB | (parity == 1 ? PARODD : 0);
    t.c_cc[VEOF] = eofChar;
    // With both at 0 a read returns at once with what is there, and a count of 0 means no data,
    // not the end of a file. Waiting is left to poll.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    if (::tcsetattr(handle, TCSANOW, &t) != 0) {
        SetReason(reason, errno);
        return false;
    }
    return true;
}

bool SetPortTimeouts(int handle, int readMs, int writeMs) {
    if (handle == 0 || readMs < 0 || writeMs < 0) return false;
    std::lock_guard lock(g_timeoutMutex);
    g_timeouts[handle] = PortTimeouts{readMs, writeMs};
    return true;
}

PortTimeouts GetPortTimeouts(int handle) {
    std::lock_guard lock(g_timeoutMutex);
    auto it = g_timeouts.find(handle);
    return it == g_timeouts.end() ? PortTimeouts{} : it->second;
}

void PurgePort(int handle, bool receive, bool transmit) {
    if (handle == 0 || (!receive && !transmit)) return;
    ::tcflush(handle, receive && transmit ? TCIOFLUSH : receive ? TCIFLUSH : TCOFLUSH);
}

long ReadAvailable(int handle, std::span<uint8_t> out) {
    if (handle == 0) return -1;
    if (out.empty()) return 0;
    for (;;) {
        ssize_t n = ::read(handle, out.data(), out.size());
        if (n >= 0) return static_cast<long>(n);
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        if (errno != EINTR) return -1;
    }
}

// Alternates between waiting for input and taking what has arrived. The wait is worked out anew on
// each pass, as every arrival can move the deadline. A failure part way still returns the bytes
// already received.
size_t ReadPort(int handle, std::span<uint8_t> out) {
    if (handle == 0 || out.empty()) return 0;
    ReadDeadline rule;
    rule.Begin(out.size(), ReadDeadline::Clock::now(), GetPortTimeouts(handle).readMs);
    while (!rule.Complete()) {
        int wait = RemainingMs(rule.Deadline());
        if (wait == 0 && rule.Expired(ReadDeadline::Clock::now())) break;
        pollfd p{handle, POLLIN, 0};
        int r = ::poll(&p, 1, wait);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;  // the deadline test above ends the loop
        if (p.revents & (POLLERR | POLLNVAL)) break;
        long n = ReadAvailable(handle, out.subspan(rule.Received()));
        // After a hang-up, bytes may still be queued, so the loop goes on reading until a read
        // comes back empty.
        if (n < 0 || (n == 0 && (p.revents & POLLHUP))) break;
        if (n > 0) rule.Add(static_cast<size_t>(n), ReadDeadline::Clock::now());
    }
    return rule.Received();
}

size_t WritePort(int handle, std::span<const uint8_t> bytes) {
    if (handle == 0 || bytes.empty()) return 0;
    int ms = GetPortTimeouts(handle).writeMs;
    // One limit for the whole write, with no gap rule: 10 bytes at 300 ms may take 300 + 3000 =
    // 3300 ms.
    auto until = ReadDeadline::Clock::now() + std::chrono::milliseconds(ms + static_cast<long long>(ms) * bytes.size());
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(handle, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) break;
        // The limit is looked at only when the port takes nothing more, so even a write time-out
        // of 0 sends what fits into the output buffer at once.
        int wait = RemainingMs(until);
        if (wait == 0) break;
        pollfd p{handle, POLLOUT, 0};
        if (::poll(&p, 1, wait) < 0 && errno != EINTR) break;
        if (p.revents & (POLLERR | POLLNVAL | POLLHUP)) break;
    }
    return done;
}

void ReadDeadline::Begin(size_t expected, Clock::time_point now, int readMs) {
    expected_ = expected;
    received_ = 0;
    gap_ = std::chrono::milliseconds(readMs);
    total_ = now + std::chrono::milliseconds(readMs + static_cast<long long>(readMs) * expected);
    last_ = now;
}

void ReadDeadline::Add(size_t count, Clock::time_point now) {
    // Capped at the expected count, as Remaining() subtracts unsigned numbers and would wrap
    // round.
    received_ = std::min(expected_, received_ + count);
    last_ = now;
}

ReadDeadline::Clock::time_point ReadDeadline::Deadline() const {
    // Until the first byte there is no gap to measure. For 10 bytes at 300 ms begun at 0, the
    // limit is 3300 ms; a byte at 1000 brings it to 1300, and one at 3200 gives 3300, since the
    // total comes before 3500.
    if (received_ == 0) return total_;
    return std::min(total_, last_ + gap_);
}

}  // namespace vq
