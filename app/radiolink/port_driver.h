// The link driver over the open serial port, event-driven: it is told when
// the port is readable and when its deadline has come, and says what it waits
// for. A poll() loop runs it for tools, tests and benchmarks; the windows run
// it with a socket notifier and a timer, so they stay responsive.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/serial_port.h"
#include "radiolink/link_driver.h"

namespace vq {

class PortDriver : public LinkDriver {
public:
    using Clock = ReadDeadline::Clock;

    PortDriver() = default;
    ~PortDriver() override;
    PortDriver(const PortDriver&) = delete;
    PortDriver& operator=(const PortDriver&) = delete;

    // Transmit attaches to the open port (PortHandle) when not attached.
    void Transmit(std::span<const uint8_t> frame, size_t replyLength, int delayMs) override;
    // Detaches and closes the port.
    void Shutdown() override;
    // Detaches and closes the port, keeping its time-outs for Reopen.
    void Release() override;
    // Opens comPort again (ReopenPort) with the time-outs the port had.
    bool Reopen(std::string* reason) override;

    bool Attached() const { return phase_ != Phase::Detached; }
    int Handle() const { return handle_; }
    // A reply is being gathered: the port's readability matters.
    bool WantsRead() const { return phase_ == Phase::Gathering; }
    // When OnDeadline is due: a delayed frame's sending or the reply's
    // time-out.
    std::optional<Clock::time_point> Deadline() const;

    void OnReadable();
    void OnDeadline();

    // Told whenever Attached, WantsRead or Deadline may have changed, before
    // a reply is handed on.
    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    enum class Phase { Detached, Idle, Delayed, Gathering };

    void Attach(int handle);
    void Detach();
    void WriteNow();
    void Finish();
    void Changed() {
        if (onChange_) onChange_();
    }

    Phase phase_ = Phase::Detached;
    int handle_ = 0;
    std::vector<uint8_t> frame_;
    size_t replyLength_ = 0;
    Clock::time_point sendAt_{};
    ReadDeadline rule_;
    int emptyReads_ = 0;
    // The bytes of the reply being read.
    std::array<uint8_t, 128> ReadBuffer{};
    PortTimeouts timeouts_;
    std::function<void()> onChange_;
};

// Runs `driver` with poll() until it is detached (the exchange has ended) or
// has nothing left to wait for.
void RunPollLoop(PortDriver& driver);

}  // namespace vq
