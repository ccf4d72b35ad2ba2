// Serial ports over termios, with the semantics the radio link was written
// for: an exclusive open, fixed line settings, purges, and reads and writes
// bounded by time-outs in milliseconds. A handle is a file descriptor; 0 means
// "no port" (a port is never given descriptor 0).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vq {

// Opens the device at `path` for reading and writing, exclusively: a port that
// another program holds fails. Returns the handle, or 0 with `reason` (when
// given) set to the system's explanation, such as "Permission denied".
int OpenSerialPort(const std::string& path, std::string* reason = nullptr);
// Releases the port; 0 is ignored.
void CloseSerialPort(int handle);

// Sets the line: baud rate, data bits (5-8), stop bits (0 one, 2 two), parity
// (0 none, 1 odd, 2 even) and the end-of-file character, in raw mode without
// flow control. False (with `reason`) when the port refuses any of them.
bool SetPortState(int handle, uint32_t baud, int dataBits, int stopBits, int parity, uint8_t eofChar,
                  std::string* reason = nullptr);

// Read and write time-outs of a port, milliseconds. A read of n bytes ends when
// n bytes came, when more than `readMs` pass between two bytes, or when
// readMs + readMs x n have passed since it began; a write of n bytes may take
// writeMs + writeMs x n.
struct PortTimeouts {
    int readMs = 300;
    int writeMs = 300;
};
bool SetPortTimeouts(int handle, int readMs, int writeMs);
PortTimeouts GetPortTimeouts(int handle);

// Discards pending input and/or output. Neither flag: no system call.
void PurgePort(int handle, bool receive, bool transmit);

// One read of `out.size()` bytes under the port's read time-outs (blocks);
// returns the count that came (0 when nothing did or the handle is 0).
size_t ReadPort(int handle, std::span<uint8_t> out);
// Writes all of `bytes` under the write time-out; returns the count written
// (0 when the handle is 0 or there is nothing to write).
size_t WritePort(int handle, std::span<const uint8_t> bytes);
// Whatever has arrived, up to `out.size()` bytes, without waiting: the count,
// 0 when nothing is there, -1 when the port failed (a device unplugged).
long ReadAvailable(int handle, std::span<uint8_t> out);

// The read time-out rule on its own, so an event-driven reader keeps the same
// semantics as the blocking one: Begin when the read starts, Add each arrival,
// and the read ends when Complete() or when Deadline() has passed.
class ReadDeadline {
public:
    using Clock = std::chrono::steady_clock;

    void Begin(size_t expected, Clock::time_point now, int readMs);
    void Add(size_t count, Clock::time_point now);
    bool Complete() const { return received_ >= expected_; }
    size_t Received() const { return received_; }
    size_t Remaining() const { return expected_ - received_; }
    // The earlier of the total limit and, once a byte came, the gap limit.
    Clock::time_point Deadline() const;
    bool Expired(Clock::time_point now) const { return now >= Deadline(); }

private:
    size_t expected_ = 0;
    size_t received_ = 0;
    std::chrono::milliseconds gap_{300};
    Clock::time_point total_{};
    Clock::time_point last_{};
};

}  // namespace vq
