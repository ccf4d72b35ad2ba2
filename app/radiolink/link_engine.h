// One radio exchange, from the connect frame to the end frame: sends each
// frame through the driver, recognises the reply, resends a missing or bad
// reply up to twice, decides the next frame from LinkState and SessionKind,
// and ends the exchange with its result and message. Reads, writes and the
// embedded-information read run on it.
//
// An exchange: BeginExchange(kind) opens the port (comm_port.h); then
// StartExchange() starts a fresh plan and sends the connect frame; every
// later frame is sent from the reply handler, until one of the end paths
// closes the port, resets LinkState and SessionKind and closes the transfer
// window.
#pragma once

#include <cstdint>
#include <span>

#include "radiolink/radio_frames.h"

namespace vq {

class ExchangeHooks;
class LinkDriver;
class MemoryImage;
class TransferPlan;

class LinkEngine {
public:
    // The engine answers the driver's replies while it lives. The hooks must
    // not destroy the engine from inside a call.
    LinkEngine(LinkDriver& driver, TransferPlan& plan, MemoryImage& image, ExchangeHooks& hooks);
    ~LinkEngine();
    LinkEngine(const LinkEngine&) = delete;
    LinkEngine& operator=(const LinkEngine&) = delete;

    // StartPlan of SessionKind, then the connect frame. Kinds other than the
    // read, the write and the embedded-information read end at once.
    void StartExchange();
    // LinkState := 1 and the connect frame.
    void SendConnect();
    // One reply to the last frame: whole, short or empty (missing).
    void OnPortData(std::span<const uint8_t> reply);
    // The user gives up waiting: the exchange ends at once as a failed one
    // (port closed, the kind's failure text, the transfer window closed),
    // whether or not its first frame went out.
    void Abort();

    // An exchange runs on this engine.
    bool Running() const { return running_; }

private:
    void SendFrame(Bytes frame, size_t replyLength, int delayMs = 0);
    void ResendLastFrame();
    void HandleReply(std::span<const uint8_t> reply);
    void MissingReply();
    void PasswordStep(std::span<const uint8_t> reply);
    void CommStep();
    void SendIdentify();
    void SendEnd();
    void ReadNextBlock();
    void WriteNextBlock();
    void FinishTransfer(bool success);
    void RestartTransfer();
    void CommEnd(bool success);
    // The ends that skip CommEnd: the port closes, `message` is shown.
    void AbortExchange(const std::string& message);
    void ResetState();
    template <typename F>
    void Guarded(F&& step);

    LinkDriver& driver_;
    TransferPlan& plan_;
    MemoryImage& image_;
    ExchangeHooks& hooks_;
    bool running_ = false;
};

}  // namespace vq
