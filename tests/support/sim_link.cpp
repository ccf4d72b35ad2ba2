#include "support/sim_link.h"

#include <algorithm>
#include <stdexcept>

#include "radiolink/comm_port.h"
#include "support/radio_sim.h"

namespace vq::test {

SimLink::~SimLink() {
    if (attached_) SetPortCloseWatcher(nullptr);
}

void SimLink::Attach() {
    if (PortHandle == 0) throw std::runtime_error("the port is not open");
    radio_ = RadioSim::RadioBehind(PortHandle);
    attached_ = true;
    // Whoever closes the port stops the exchange's frames with it, as the
    // port driver stops reading.
    SetPortCloseWatcher([this] { Detach(); });
}

void SimLink::Detach() {
    attached_ = false;
    waiting_ = false;
    radio_ = 0;
}

void SimLink::Transmit(std::span<const uint8_t> frame, size_t replyLength, int) {
    if (!attached_) Attach();
    frame_.assign(frame.begin(), frame.end());
    replyLength_ = replyLength;
    waiting_ = true;
    if (onWaiting_) onWaiting_();
}

void SimLink::Step() {
    if (!waiting_) return;
    waiting_ = false;
    std::vector<uint8_t> reply = RadioSim::RespondBehind(radio_, frame_);
    // The port's read takes the length asked for; the purge before the next
    // frame drops the rest.
    reply.resize(std::min(reply.size(), replyLength_));
    DeliverReply(reply);
}

void SimLink::Run() {
    while (waiting_) Step();
}

void SimLink::Shutdown() {
    SetPortCloseWatcher(nullptr);
    Detach();
    PortDriver::Shutdown();
}

}  // namespace vq::test
