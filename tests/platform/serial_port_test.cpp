#include "platform/serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace vq {
namespace {

using namespace std::chrono_literals;
using Clock = ReadDeadline::Clock;

// A bare pseudo-terminal: the test writes on the master side what a device
// would send.
class Pty {
public:
    Pty() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        char name[128];
        ptsname_r(master, name, sizeof name);
        path = name;
        keep = ::open(name, O_RDWR | O_NOCTTY);  // the line stays up between opens
        termios t{};
        tcgetattr(keep, &t);
        cfmakeraw(&t);
        tcsetattr(keep, TCSANOW, &t);
    }
    ~Pty() {
        ::close(keep);
        ::close(master);
    }
    void Send(const std::string& bytes) {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    int master = -1;
    int keep = -1;
    std::string path;
};

TEST(ReadDeadline, EndsOnCountGapOrTotal) {
    Clock::time_point t0{};
    ReadDeadline r;
    r.Begin(3, t0, 300);
    EXPECT_EQ(r.Deadline(), t0 + 1200ms);  // silent: 300 + 300 x 3
    r.Add(1, t0 + 1000ms);
    EXPECT_EQ(r.Deadline(), t0 + 1200ms);  // the total comes before the gap
    r.Begin(24, t0, 300);
    EXPECT_EQ(r.Deadline(), t0 + 7500ms);
    r.Add(2, t0 + 100ms);
    EXPECT_EQ(r.Deadline(), t0 + 400ms);  // 300 ms after the last byte
    EXPECT_FALSE(r.Expired(t0 + 399ms));
    EXPECT_TRUE(r.Expired(t0 + 400ms));
    r.Add(22, t0 + 200ms);
    EXPECT_TRUE(r.Complete());
    EXPECT_EQ(r.Received(), 24u);
}

TEST(SerialPort, OpenIsExclusiveAndSaysWhyItFails) {
    Pty pty;
    std::string reason;
    int a = OpenSerialPort(pty.path, &reason);
    ASSERT_NE(a, 0) << reason;
    EXPECT_EQ(OpenSerialPort(pty.path, &reason), 0);
    EXPECT_EQ(reason, std::strerror(EBUSY));
    CloseSerialPort(a);
    int b = OpenSerialPort(pty.path, &reason);  // free again once closed
    EXPECT_NE(b, 0) << reason;
    CloseSerialPort(b);
    EXPECT_EQ(OpenSerialPort("/nonexistent/ttyUSB0", &reason), 0);
    EXPECT_EQ(reason, std::strerror(ENOENT));
}

TEST(SerialPort, LineSettingsAreRaw8N1AtTheGivenSpeed) {
    Pty pty;
    int h = OpenSerialPort(pty.path);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(SetPortState(h, 921600, 8, 0, 0, 26));
    termios t{};
    ASSERT_EQ(tcgetattr(h, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B921600));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(t.c_cc[VEOF], 26);
    std::string reason;
    EXPECT_FALSE(SetPortState(h, 921600, 8, 1, 0, 26, &reason));  // 1.5 stop bits: none here
    EXPECT_FALSE(SetPortState(h, 123456, 8, 0, 0, 26, &reason));
    EXPECT_FALSE(SetPortState(0, 921600, 8, 0, 0, 26));
    CloseSerialPort(h);
}

TEST(SerialPort, ReadEndsOnCountGapOrTotalAndPurgeDiscards) {
    Pty pty;
    int h = OpenSerialPort(pty.path);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(SetPortState(h, 921600, 8, 0, 0, 26));
    // Wide margins: the reader must tell a gap from the total even when a
    // loaded machine delays the sender by tens of milliseconds.
    ASSERT_TRUE(SetPortTimeouts(h, 100, 100));
    uint8_t buf[10];

    pty.Send("abc");
    EXPECT_EQ(ReadPort(h, std::span(buf, 3)), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 3), "abc");

    // Two bytes, then nothing: ends 100 ms after the last byte, long before
    // the total of 100 + 1000 ms.
    std::thread later([&] {
        pty.Send("x");
        std::this_thread::sleep_for(15ms);
        pty.Send("y");
    });
    auto t0 = Clock::now();
    EXPECT_EQ(ReadPort(h, std::span(buf, 10)), 2u);
    auto took = Clock::now() - t0;
    later.join();
    EXPECT_GE(took, 110ms);
    EXPECT_LT(took, 1000ms);

    // Nothing at all: the total, 100 + 100 x 3.
    t0 = Clock::now();
    EXPECT_EQ(ReadPort(h, std::span(buf, 3)), 0u);
    took = Clock::now() - t0;
    EXPECT_GE(took, 400ms);
    EXPECT_LT(took, 2000ms);

    pty.Send("stale");
    std::this_thread::sleep_for(100ms);
    PurgePort(h, true, true);
    EXPECT_EQ(ReadAvailable(h, std::span(buf, 10)), 0);
    EXPECT_EQ(WritePort(h, std::span<const uint8_t>()), 0u);
    EXPECT_EQ(WritePort(0, std::span<const uint8_t>(buf, 1)), 0u);
    EXPECT_EQ(ReadPort(0, std::span(buf, 1)), 0u);
    CloseSerialPort(h);
}

}  // namespace
}  // namespace vq
