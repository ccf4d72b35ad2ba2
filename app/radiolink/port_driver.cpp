/*
 * Sends one frame at a time over the serial port and gathers its reply without blocking. Transmit
 * either writes at once or waits out a delay first; WriteNow then starts the gathering, which
 * OnReadable and OnDeadline drive until Finish hands the reply on. The phase decides which of
 * these events count, and Deadline and WantsRead tell the surrounding loop what to wait for. A
 * short or empty reply is delivered like a full one, so judging it is left to the receiver.
 */
#include "radiolink/port_driver.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "radiolink/comm_log.h"
#include "radiolink/comm_port.h"

namespace vq {

PortDriver::~PortDriver() {
    // The watcher holds this object's address, so an attached driver must withdraw it before it is
    // destroyed.
    if (Attached()) SetPortCloseWatcher(nullptr);
}

void PortDriver::Attach(int handle) {
    handle_ = handle;
    phase_ = Phase::Idle;
    // Whoever closes the port (the end of the program included) stops the
    // watching first, so no notifier outlives its descriptor.
    SetPortCloseWatcher([this] { Detach(); });
}

void PortDriver::Detach() {
    // The early return spares the change handler a second notice when the driver is already
    // detached.
    if (phase_ == Phase::Detached) return;
    phase_ = Phase::Detached;
    handle_ = 0;
    Changed();
}

void PortDriver::Transmit(std::span<const uint8_t> frame, size_t replyLength, int delayMs) {
    if (!Attached()) {
        if (PortHandle == 0) throw std::runtime_error("the port is not open");
        Attach(PortHandle);
    }
    // The frame is copied because a delayed one is written after this call has returned, when the
    // caller's bytes may be gone.
    frame_.assign(frame.begin(), frame.end());
    // A reply longer than the 128-byte buffer is cut to it, which keeps the subspan in OnReadable
    // within bounds.
    replyLength_ = std::min(replyLength, ReadBuffer.size());
    if (delayMs > 0) {
        phase_ = Phase::Delayed;
        sendAt_ = Clock::now() + std::chrono::milliseconds(delayMs);
        Changed();
        return;
    }
    WriteNow();
}

void PortDriver::Shutdown() {
    // The watcher goes first, so that closing the port does not call back into Detach. Detaching
    // before the close lets the change handler drop its notifier while the descriptor is still
    // open.
    SetPortCloseWatcher(nullptr);
    Detach();
    ClosePort();
}

void PortDriver::Release() {
    if (PortHandle != 0) {
        // The time-outs have to be read before Shutdown closes the handle. With no port open the
        // ones saved earlier stay, so Reopen can still use them after a separate Release.
        timeouts_ = GetPortTimeouts(PortHandle);
        if (LogEnabled) LogText("关闭串口");
    }
    Shutdown();
}

bool PortDriver::Reopen(std::string* reason) {
    Release();
    // Transmit attaches to the new port.
    return ReopenPort(timeouts_, reason);
}

std::optional<PortDriver::Clock::time_point> PortDriver::Deadline() const {
    if (phase_ == Phase::Delayed) return sendAt_;
    if (phase_ == Phase::Gathering) return rule_.Deadline();
    return std::nullopt;
}

void PortDriver::WriteNow() {
    // The purge comes before the write, so that late bytes of an earlier exchange are not counted
    // as the start of this reply.
    PurgePort(handle_, true, true);
    WritePort(handle_, frame_);  // a failed write shows as a missing reply
    rule_.Begin(replyLength_, Clock::now(), GetPortTimeouts(handle_).readMs);
    emptyReads_ = 0;
    phase_ = Phase::Gathering;
    Changed();
}

void PortDriver::OnReadable() {
    if (phase_ != Phase::Gathering) return;
    // The span covers just the bytes still missing, so a read cannot run past the expected length.
    long n = ReadAvailable(handle_, std::span(ReadBuffer).subspan(rule_.Received(), rule_.Remaining()));
    // Readable yet empty, again and again, is a hung-up line (an unplugged
    // adapter); a failure likewise: what came is all that will come.
    emptyReads_ = n == 0 ? emptyReads_ + 1 : 0;
    if (n < 0 || emptyReads_ >= 3) {
        Finish();
        return;
    }
    if (n > 0) rule_.Add(static_cast<size_t>(n), Clock::now());
    if (rule_.Complete())
        Finish();
    else
        Changed();
}

void PortDriver::OnDeadline() {
    if (phase_ == Phase::Delayed) {
        // A call that comes too early sends nothing; the phase and its deadline stay as they are.
        if (Clock::now() >= sendAt_) WriteNow();
        return;
    }
    if (phase_ != Phase::Gathering) return;
    if (rule_.Expired(Clock::now()))
        Finish();
    else
        Changed();
}

void PortDriver::Finish() {
    // The reply is copied and the phase set to Idle before delivery, because the receiver may call
    // Transmit at once, which starts a new phase and reuses ReadBuffer.
    std::vector<uint8_t> reply(ReadBuffer.begin(), ReadBuffer.begin() + static_cast<long>(rule_.Received()));
    phase_ = Phase::Idle;
    Changed();
    DeliverReply(reply);
}

void RunPollLoop(PortDriver& driver) {
    using Clock = PortDriver::Clock;
    while (driver.Attached()) {
        auto deadline = driver.Deadline();
        if (!driver.WantsRead() && !deadline) return;
        int timeout = -1;
        if (deadline) {
            // Rounding up matters: with 0.4 ms left, rounding down would give a time-out of 0 and
            // spin until the deadline. A deadline already past is clamped to 0, and -1 waits
            // without limit.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            timeout = static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
        }
        pollfd p{driver.Handle(), static_cast<short>(driver.WantsRead() ? POLLIN : 0), 0};
        int r = ::poll(&p, 1, timeout);
        // After a signal the loop starts over, so the time left is computed afresh.
        if (r < 0 && errno == EINTR) continue;
        if (r > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)))
            driver.OnReadable();
        else if (deadline && Clock::now() >= *deadline)
            driver.OnDeadline();
    }
}

}  // namespace vq
