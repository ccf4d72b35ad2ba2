// One radio exchange, from the connect frame to the end frame: sends each
// frame through the driver, recognises the reply, resends a missing or bad
// reply up to twice (then asks whether to retry: the port is let go meanwhile
// and Retry opens it again by its path, so a cable plugged back in carries
// on), decides the next frame from LinkState and SessionKind, and ends the
// exchange with its result and message. Reads, writes and the
// embedded-information read run on it, and so do the radio services: the
// recording list read and download, the play mode and the start-up picture.
//
// An exchange: BeginExchange(kind) opens the port (comm_port.h); then
// StartExchange() starts a fresh plan and sends the connect frame (a play-mode
// step sends its own first frame instead); every later frame is sent from the
// reply handler, until one of the end paths closes the port, resets LinkState
// and SessionKind and closes the transfer window.
#pragma once

#include <cstdint>
#include <memory>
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
    // For the radio services, which move no planned blocks: a plan of
    // nothing, and the radio's picture area as the image.
    LinkEngine(LinkDriver& driver, ExchangeHooks& hooks);
    ~LinkEngine();
    LinkEngine(const LinkEngine&) = delete;
    LinkEngine& operator=(const LinkEngine&) = delete;

    // Prepares the exchange of SessionKind (a fresh plan; the first picture
    // block; the download cursor of RecordView), then the connect frame. A
    // play-mode step, or a download with nothing to download, ends at once.
    void StartExchange();
    // The play-mode steps (SessionKind 6, port open), answered without a
    // connect or identity step: the play-mode frame, the play-mode end
    // frame, and playing the recording of a 1-based list row (a stop first
    // while the one played last may still be playing).
    void EnterRecordPlayMode();
    void LeaveRecordPlayMode();
    void PlayRecord(int32_t row);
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
    void SendNextTransferFrame(int kind);
    void WriteNextBlock();
    void FinishTransfer(bool success);
    // Retry: the port opened again by its path (asking again while it
    // cannot be), then RestartTransfer.
    void RetryTransfer();
    void RestartTransfer();
    void CommEnd(bool success);
    // The ends that skip CommEnd: the port closes, the state is reset, the
    // window told (a play-mode change as failed when `playModeOver`), then
    // `message` is shown.
    void AbortExchange(const std::string& message, bool playModeOver = false);
    void ResetState();

    // The radio services' frames.
    void RequestRecordCount();
    void RequestNextRecordInfo();
    void RequestNextRecordBlock();
    void PlayRecordAtRow(int32_t row);
    void SendRecordPlayCommand(uint8_t flag);
    bool OnRecordPlayAck();
    // The last frame began a play-mode change (the play-mode frame or its end
    // frame); its answer closes the port.
    bool LastFrameChangedPlayMode() const;
    void EndPlayModeChange(bool error);
    void SendPictureReadRequest();
    void SendPictureWriteBlock();
    // Advances to the next picture block; false (the end frame sent) after
    // the last.
    bool NextPictureBlock();
    void ReportPictureProgress();
    template <typename F>
    void Guarded(F&& step);

    LinkDriver& driver_;
    std::unique_ptr<TransferPlan> ownPlan_;
    std::unique_ptr<MemoryImage> ownImage_;
    TransferPlan* plan_;
    MemoryImage* image_;
    ExchangeHooks& hooks_;
    bool running_ = false;
    // A block of a write went out: a write that ends early has left part of
    // the new data in the radio.
    bool wroteBlocks_ = false;
};

}  // namespace vq
