#include "radiolink/link_engine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "platform/message_box.h"
#include "radiolink/comm_log.h"
#include "radiolink/comm_port.h"
#include "radiolink/embedded_info.h"
#include "radiolink/exchange_hooks.h"
#include "radiolink/link_driver.h"
#include "radiolink/link_state.h"
#include "radiolink/memory_image.h"
#include "radiolink/picture_transfer.h"
#include "radiolink/radio_password.h"
#include "radiolink/recording_service.h"
#include "radiolink/transfer_plan.h"

namespace vq {
namespace {

constexpr int kMaxResends = 2;

bool IsDocumentTransfer(int kind) {
    return kind == SessionReadRadio || kind == SessionWriteRadio || kind == SessionReadEmbeddedInfo;
}

bool IsPictureTransfer(int kind) { return kind == SessionReadPicture || kind == SessionWritePicture; }

// What the radio services move instead of planned blocks: nothing.
class NoTransferPlan final : public TransferPlan {
public:
    void StartPlan(int) override {}
    bool NextPass(int) override { return false; }
    std::optional<uint32_t> NextBlock(int) override { return std::nullopt; }
    int64_t BlockCursor() const override { return -16; }
    int CurrentPass() const override { return NoPass; }
    void MarkBlocks(uint32_t, uint32_t, int) override {}
};

// A reply is taken as the answer of the frame that asked for it only.
bool LastFrameStartsWith(uint8_t b) { return !LastFrame.empty() && LastFrame[0] == b; }

bool IsWrite(int kind) { return kind == SessionWriteRadio || kind == SessionWritePicture; }

int FailureText(int kind) {
    switch (kind) {
        case SessionWriteRadio:
        case SessionWritePicture: return 2007;
        case SessionReadEmbeddedInfo: return 2008;
        default: return 2006;
    }
}

}  // namespace

LinkEngine::LinkEngine(LinkDriver& driver, TransferPlan& plan, MemoryImage& image, ExchangeHooks& hooks)
    : driver_(driver), plan_(&plan), image_(&image), hooks_(hooks) {
    driver_.SetReplyHandler([this](std::span<const uint8_t> reply) { OnPortData(reply); });
    plan_->SetProgressHandler([this](int percent) { hooks_.SetProgressValue(percent); });
}

LinkEngine::LinkEngine(LinkDriver& driver, ExchangeHooks& hooks)
    : driver_(driver),
      ownPlan_(std::make_unique<NoTransferPlan>()),
      ownImage_(std::make_unique<PictureArea>()),
      plan_(ownPlan_.get()),
      image_(ownImage_.get()),
      hooks_(hooks) {
    driver_.SetReplyHandler([this](std::span<const uint8_t> reply) { OnPortData(reply); });
}

LinkEngine::~LinkEngine() {
    driver_.SetReplyHandler(nullptr);
    plan_->SetProgressHandler(nullptr);
}

// A fault in sending a frame or handling a reply ends the exchange as a port
// failure would: port closed, text 2002.
template <typename F>
void LinkEngine::Guarded(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        AbortExchange(GetLangText(2002) + "\n" + e.what());
    } catch (...) {
        AbortExchange(GetLangText(2002));
    }
}

void LinkEngine::StartExchange() {
    Guarded([this] {
        running_ = true;
        wroteBlocks_ = false;
        const int kind = SessionKind;
        if (IsDocumentTransfer(kind)) {
            plan_->StartPlan(kind);
        } else if (IsPictureTransfer(kind)) {
            ResetPictureOffset();
            PictureLastPercent = -1;  // the first block shows 0 whatever the last exchange left
        } else if (kind == SessionReadRecording) {
            // A recording without data has nothing to ask for.
            if (!PrepareRecordDownload()) {
                AbortExchange({});
                return;
            }
        } else if (kind != SessionReadRecordingList) {
            // The play-mode steps bring their own first frames.
            AbortExchange({});
            return;
        }
        SendConnect();
    });
}

void LinkEngine::EnterRecordPlayMode() {
    Guarded([this] {
        running_ = true;
        LinkState = StateIdle;
        SendFrame(PlayModeFrame(), kPlayModeReplyLength);
    });
}

// The same three bytes as the end of a transfer, but answered by the
// connect reply, and sent without the end frame's pause.
void LinkEngine::LeaveRecordPlayMode() {
    Guarded([this] {
        running_ = true;
        LinkState = StateIdle;
        SendFrame(EndFrame(), kPlayModeReplyLength);
    });
}

void LinkEngine::PlayRecord(int32_t row) {
    Guarded([this, row] {
        running_ = true;
        LinkState = StateIdle;
        PlayRecordAtRow(row);
    });
}

void LinkEngine::SendConnect() {
    running_ = true;
    LinkState = StateConnect;
    if (LogEnabled) LogText("发送联机指令");
    SendFrame(ConnectFrame(), kConnectReplyLength);
}

void LinkEngine::SendIdentify() { SendFrame(IdentifyRequest(), kIdentityReplyLength); }

// The radio needs a moment after the last block before the end frame.
void LinkEngine::SendEnd() { SendFrame(EndFrame(), kAckLength, 1); }

void LinkEngine::SendFrame(Bytes frame, size_t replyLength, int delayMs) {
    ExpectedReplyLength = static_cast<int16_t>(replyLength);
    ResendCount = 0;
    LastFrame = std::move(frame);
    LastFrameLength = static_cast<int16_t>(LastFrame.size());
    ReceivedCount = 0;
    ExpectedTotal = ExpectedReplyLength;
    if (LogEnabled) LogBytes(LastFrame, 0);
    driver_.Transmit(LastFrame, static_cast<size_t>(ExpectedTotal), delayMs);
}

void LinkEngine::ResendLastFrame() {
    ++ResendCount;
    ReceivedCount = 0;
    ExpectedTotal = ExpectedReplyLength;
    if (LogEnabled) LogBytes(LastFrame, 0);
    driver_.Transmit(LastFrame, static_cast<size_t>(ExpectedTotal), 0);
}

void LinkEngine::OnPortData(std::span<const uint8_t> reply) {
    if (!running_) return;
    Guarded([&] { HandleReply(reply); });
}

void LinkEngine::Abort() {
    if (!running_ && PortHandle == 0) {
        hooks_.CloseTransferWindow();
        return;
    }
    CommEnd(false);
}

void LinkEngine::HandleReply(std::span<const uint8_t> reply) {
    if (reply.empty()) {
        MissingReply();
        return;
    }
    std::copy_n(reply.begin(), std::min(reply.size(), ReceiveBuffer.size()), ReceiveBuffer.begin());
    ReceivedCount = static_cast<int16_t>(reply.size());
    if (LogEnabled) LogBytes(reply, 1);
    // A reply that stops short will not be completed: nothing reads the port
    // again for it, so it counts as missing (a resend, then the question).
    if (reply.size() < static_cast<size_t>(ExpectedTotal)) {
        MissingReply();
        return;
    }
    if (IsConnectReply(reply)) {
        if (LastFrameChangedPlayMode())
            EndPlayModeChange(false);
        else
            CommStep();
        return;
    }
    ReceivedCount = 0;
    if (IsAck(reply)) {
        if (!OnRecordPlayAck()) CommStep();
        return;
    }
    RadioIdentity identity;
    if (ParseIdentity(reply, identity)) {
        if (CheckRadioIdentity(identity))
            CommStep();
        else
            CommEnd(false);
        return;
    }
    const int kind = SessionKind;
    if (kind == SessionReadRecordingList && ((LastFrameStartsWith('X') && ParseRecordCountReply(reply)) ||
                                             (LastFrameStartsWith('V') && ParseRecordInfoReply(reply)))) {
        CommStep();
        return;
    }
    if (kind == SessionReadRecording && LastFrameStartsWith('M') && ParseRecordBlockReply(reply)) {
        CommStep();
        return;
    }
    // Picture blocks only in picture exchanges, where no plan runs.
    if (IsPictureTransfer(kind)) {
        if (HandlePictureReply(reply)) {
            StoreBlock(reply, *image_);
            CommStep();
        } else {
            MissingReply();
        }
        return;
    }
    if (IsDocumentTransfer(kind) && IsReadReply(reply, plan_->BlockCursor())) {
        StoreBlock(reply, *image_);
        if (FrameAddress(reply) == kPasswordBlock)
            PasswordStep(reply);
        else
            CommStep();
        return;
    }
    MissingReply();
}

void LinkEngine::MissingReply() {
    if (ResendCount < kMaxResends) {
        ResendLastFrame();
        return;
    }
    switch (LinkState) {
        case StateConnect:
        case StateIdentify:
        case StateRead:
        case StateWrite:
            // The port goes while the user checks the cable: an adapter held
            // open would come back under another name when plugged in again.
            driver_.Release();
            if (MsgBox(GetLangText(2003), MsgButtons::RetryCancel, MsgIcon::Exclamation) == MsgResult::Retry)
                RetryTransfer();
            else
                CommEnd(false);
            break;
        case StateEndOk:
            // Everything went across; only the end frame's acknowledgement is missing.
            CommEnd(true);
            break;
        default: AbortExchange(GetLangText(99017), LastFrameChangedPlayMode()); break;
    }
}

void LinkEngine::PasswordStep(std::span<const uint8_t> reply) {
    if (CheckRadioPassword(reply)) {
        CommStep();
        return;
    }
    std::vector<uint8_t> block(reply.begin(), reply.end());  // the dialog runs its own event loop
    hooks_.AskPassword();
    if (!running_ || PortHandle == 0) return;  // the exchange was ended meanwhile
    if (CheckRadioPassword(block))
        CommStep();
    else
        CommEnd(false);
}

// The next frame of a document, recording or picture transfer; nothing for
// the other kinds.
void LinkEngine::SendNextTransferFrame(int kind) {
    if (IsDocumentTransfer(kind))
        ReadNextBlock();
    else if (kind == SessionReadRecording)
        RequestNextRecordBlock();
    else if (kind == SessionReadPicture)
        SendPictureReadRequest();
    else if (kind == SessionWritePicture)
        SendPictureWriteBlock();
}

void LinkEngine::CommStep() {
    const int kind = SessionKind;
    switch (LinkState) {
        case StateConnect:
            LinkState = StateIdentify;
            if (kind == SessionReadRadio || kind == SessionWriteRadio) hooks_.SetProgressValue(0);
            if (kind >= SessionReadRadio && kind <= SessionWritePicture && kind != SessionRecordPlayMode)
                SendIdentify();
            break;
        case StateIdentify:
            LinkState = kind == SessionReadRecordingList ? StateRecordList : StateRead;
            if (kind == SessionReadRecordingList)
                RequestRecordCount();
            else
                SendNextTransferFrame(kind);
            break;
        case StateRead:
            if (kind == SessionReadRecordingList)
                RequestNextRecordInfo();
            else
                SendNextTransferFrame(kind);
            break;
        case StateRecordList:
            if (kind == SessionReadRecordingList) RequestNextRecordInfo();
            break;
        case StateWrite:
            if (kind == SessionWriteRadio) WriteNextBlock();
            break;
        case StateEndFail:
            CommEnd(false);
            MsgBox(GetLangText(99005));
            break;
        case StateEndOk: CommEnd(true); break;
        default: break;
    }
}

void LinkEngine::ReadNextBlock() {
    const int kind = SessionKind;
    if (auto block = plan_->NextBlock(kind)) {
        SendFrame(ReadRequest(*block), kReadReplyLength);
        return;
    }
    // A write packs the document when its record pass begins, so the packer
    // marks the blocks that pass sends.
    bool packed = true;
    if (kind == SessionWriteRadio && plan_->CurrentPass() == IndexPass) {
        packed = hooks_.PackImage();
        // Packing a long list lets the windows run, and the user may have
        // given up meanwhile.
        if (!running_) return;
    }
    if (!plan_->NextPass(kind)) {
        FinishTransfer(true);
        return;
    }
    if (kind == SessionWriteRadio && plan_->CurrentPass() == RecordPass) {
        if (!packed) {
            FinishTransfer(false);
            return;
        }
        LinkState = StateWrite;
    }
    CommStep();
}

void LinkEngine::WriteNextBlock() {
    const int kind = SessionKind;
    if (auto block = plan_->NextBlock(kind)) {
        wroteBlocks_ = true;
        SendFrame(WriteFrame(*block, *image_), kAckLength);
        return;
    }
    if (plan_->NextPass(kind))
        CommStep();
    else
        FinishTransfer(true);
}

void LinkEngine::FinishTransfer(bool success) {
    LinkState = success ? StateEndOk : StateEndFail;
    SendEnd();
}

void LinkEngine::RetryTransfer() {
    // The old descriptor may name a device that is gone (an adapter pulled
    // out and plugged back in comes back as a new device at the same path):
    // resending into it would never reach the radio.
    if (!running_) return;  // given up while the question was open
    std::string reason;
    while (!driver_.Reopen(&reason)) {
        if (MsgBox(OpenFailureText(reason), MsgButtons::RetryCancel, MsgIcon::Exclamation) != MsgResult::Retry) {
            CommEnd(false);
            return;
        }
        if (!running_) return;  // ended meanwhile
    }
    RestartTransfer();
}

void LinkEngine::RestartTransfer() {
    const int kind = SessionKind;
    plan_->StartPlan(kind);
    if (IsPictureTransfer(kind)) {
        // The picture goes again from its first block, and the bar with it.
        ResetPictureOffset();
        PictureLastPercent = 0;
        hooks_.SetProgressValue(0);
    } else if (kind == SessionReadRecording && LinkState == StateRead && DataOffset >= 0) {
        // The piece that failed is asked for again, so no piece stays empty.
        DataOffset -= kRecordPieceLength;
    }
    SendConnect();
}

void LinkEngine::CommEnd(bool success) {
    const int kind = SessionKind;
    running_ = false;
    try {
        hooks_.CloseTransferWindow();
        driver_.Shutdown();
        if (!success) {
            std::string text = GetLangText(FailureText(kind));
            if (IsWrite(kind) && wroteBlocks_) text += "\n" + GetLangText(98272);
            MsgBox(text);
        } else if (kind == SessionReadRadio) {
            bool applied = hooks_.ApplyRead();
            if (LogEnabled) Save_Log();
            MsgBox(GetLangText(applied ? 2004 : 2006));
        } else if (kind == SessionWriteRadio) {
            hooks_.ApplyWrite();
            if (LogEnabled) Save_Log();
            MsgBox(GetLangText(2005));
        } else if (kind == SessionReadEmbeddedInfo) {
            ParseEmbeddedInfo(*image_);
            hooks_.ShowEmbeddedInfo();
        } else if (kind == SessionReadRecordingList) {
            CopyRecordListToView();
            hooks_.ShowRecordListByComm();
            MsgBox(GetLangText(2004));
        } else if (kind == SessionReadRecording) {
            AssembleRecordData();
            hooks_.ShowRecordByComm();
            MsgBox(GetLangText(2004));
        } else if (kind == SessionReadPicture) {
            CopyPictureFromImage(*image_);
            hooks_.ReShowBin_Pic();
            MsgBox(GetLangText(2004));
        } else if (kind == SessionWritePicture) {
            MsgBox(GetLangText(2005));
        }
    } catch (...) {
        if (PortHandle != 0) driver_.Shutdown();
        MsgBox("CommEnd_Error");
    }
    ResetState();
}

void LinkEngine::AbortExchange(const std::string& message, bool playModeOver) {
    running_ = false;
    try {
        driver_.Shutdown();
        ResetState();
        hooks_.CloseTransferWindow();
        if (playModeOver) hooks_.NotifyRecordPlayModeOver(true);
        if (!message.empty()) MsgBox(message);
    } catch (...) {
        ClosePort();
    }
    ResetState();
}

void LinkEngine::ResetState() {
    LinkState = StateIdle;
    SessionKind = SessionIdle;
}

// ---- Recordings ----

void LinkEngine::RequestRecordCount() { SendFrame(RecordCountRequest(), kRecordCountReplyLength); }

void LinkEngine::RequestNextRecordInfo() {
    ++RecordIndex;
    if (RecordIndex < RecordCount)
        SendFrame(RecordInfoRequest(RecordIndex), kRecordInfoReplyLength);
    else
        FinishTransfer(true);
}

void LinkEngine::RequestNextRecordBlock() {
    DataOffset += kRecordPieceLength;
    if (DataOffset < DataLength)
        SendFrame(RecordDataRequest(RecordIndex, DataOffset), kRecordDataReplyLength);
    else
        FinishTransfer(true);
}

void LinkEngine::PlayRecordAtRow(int32_t row) {
    if (row < 1 || row > kRecordingCount) {
        AbortExchange({});
        return;
    }
    if (PlayingIndex >= 0 && PlayEnd > PlayClock::now()) {
        // The one played last may still be playing: stop it first; its
        // acknowledgement plays this row.
        PendingRow = row;
        SendRecordPlayCommand(0);
        return;
    }
    PlayingIndex = row - 1;
    PlayLength = RadioRecordings()[static_cast<size_t>(PlayingIndex)].Duration;
    SendRecordPlayCommand(1);
}

void LinkEngine::SendRecordPlayCommand(uint8_t flag) { SendFrame(PlayCommand(PlayingIndex, flag), kAckLength); }

bool LinkEngine::OnRecordPlayAck() {
    if (SessionKind != SessionRecordPlayMode || LastFrame.size() != 8 || LastFrame[0] != 'Z' ||
        LastFrame[7] != kAckByte)
        return false;
    if (LastFrame[5] == 0) {
        PlayingIndex = -1;
        PlayRecordAtRow(PendingRow);
        return true;
    }
    // One play is one exchange: acknowledged, it is over.
    running_ = false;
    driver_.Shutdown();
    PlayStart = PlayClock::now();
    PlayEnd = PlayStart + std::chrono::seconds(PlayLength);
    ResetState();
    hooks_.CloseTransferWindow();
    return true;
}

bool LinkEngine::LastFrameChangedPlayMode() const {
    return SessionKind == SessionRecordPlayMode && (LastFrameWasRecording() || LastFrame == EndFrame());
}

void LinkEngine::EndPlayModeChange(bool error) {
    running_ = false;
    driver_.Shutdown();
    ResetState();
    hooks_.CloseTransferWindow();
    hooks_.NotifyRecordPlayModeOver(error);
}

// ---- Start-up picture ----

bool LinkEngine::NextPictureBlock() {
    PictureOffset += static_cast<int32_t>(kBlockLength);
    if (PictureOffset >= static_cast<int32_t>(kPictureBytes)) {
        FinishTransfer(true);
        return false;
    }
    ReportPictureProgress();
    return true;
}

void LinkEngine::SendPictureReadRequest() {
    if (NextPictureBlock()) SendFrame(ReadRequest(kPictureAddress + PictureOffset), kReadReplyLength);
}

void LinkEngine::SendPictureWriteBlock() {
    if (!NextPictureBlock()) return;
    const auto block = std::span(PictureBuffer).subspan(static_cast<size_t>(PictureOffset), kBlockLength);
    wroteBlocks_ = true;
    SendFrame(BlockFrame(kPictureAddress + PictureOffset, block), kAckLength);
}

void LinkEngine::ReportPictureProgress() {
    const int percent = PicturePercent(PictureOffset);
    if (percent == PictureLastPercent) return;
    PictureLastPercent = percent;
    hooks_.SetProgressValue(percent);
}

}  // namespace vq
