// The link of a radio exchange carried to a simulated radio inside the
// process: the port is opened, closed and opened again by its path as the
// program does it, but each frame goes straight to the RadioSim behind the
// open port and its answer comes back as the reply. Over the pseudo-terminal
// every 16-byte block costs a round trip through the kernel and two threads,
// which makes an exchange of a whole image take minutes on a busy machine;
// here it costs a function call. What the radio does not answer (a fault of
// silence, a line hung up) comes back empty at once, as the time-outs would
// end it; tests of the line itself (time-outs, a device that hangs up) keep
// to the port driver.
//
//   test::SimLink link;                        // after BeginExchange
//   LinkEngine engine(link, plan, image, hooks);
//   engine.StartExchange();
//   link.Run();                                // until the exchange ends
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "radiolink/port_driver.h"

namespace vq::test {

// The port driver's opening, closing and reopening, with the frames taken
// off the port.
class SimLink : public PortDriver {
public:
    SimLink() = default;
    ~SimLink() override;

    // Takes the frame for the radio behind the open port (PortHandle); its
    // reply, cut to `replyLength` as the port's read cuts it, goes to the
    // engine at the next Step. A port with no simulated radio behind it
    // answers nothing. The end frame's pause is not kept: nothing on this
    // side of the line needs it.
    void Transmit(std::span<const uint8_t> frame, size_t replyLength, int delayMs) override;
    // Drops a waiting frame and closes the port. (Release and Reopen close
    // through it; the next frame after Reopen goes to the radio behind the
    // port opened then.)
    void Shutdown() override;

    // Hands the waiting frame to the radio and its reply to the engine.
    void Step();
    // Steps until nothing waits: the exchange has ended.
    void Run();
    // Told whenever a frame starts to wait, so a window's event loop can
    // step the link as it would read the port.
    void SetWaitingHandler(std::function<void()> handler) { onWaiting_ = std::move(handler); }

private:
    void Attach();
    void Detach();

    bool attached_ = false;
    bool waiting_ = false;
    uint64_t radio_ = 0;
    std::vector<uint8_t> frame_;
    size_t replyLength_ = 0;
    std::function<void()> onWaiting_;
};

}  // namespace vq::test
