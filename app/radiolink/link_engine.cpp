#include "radiolink/link_engine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "radiolink/comm_log.h"
#include "radiolink/comm_port.h"
#include "radiolink/embedded_info.h"
#include "radiolink/exchange_hooks.h"
#include "radiolink/link_driver.h"
#include "radiolink/link_state.h"
#include "radiolink/memory_image.h"
#include "radiolink/radio_password.h"
#include "radiolink/transfer_plan.h"

namespace vq {
namespace {

constexpr int kMaxResends = 2;

bool IsDocumentTransfer(int kind) {
    return kind == SessionReadRadio || kind == SessionWriteRadio || kind == SessionReadEmbeddedInfo;
}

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
    : driver_(driver), plan_(plan), image_(image), hooks_(hooks) {
    driver_.SetReplyHandler([this](std::span<const uint8_t> reply) { OnPortData(reply); });
    plan_.SetProgressHandler([this](int percent) { hooks_.SetProgressValue(percent); });
}

LinkEngine::~LinkEngine() {
    driver_.SetReplyHandler(nullptr);
    plan_.SetProgressHandler(nullptr);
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
        if (!IsDocumentTransfer(SessionKind)) {
            // The recording and picture exchanges bring their own frames;
            // without them there is nothing to send.
            AbortExchange({});
            return;
        }
        plan_.StartPlan(SessionKind);
        SendConnect();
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
        CommStep();
        return;
    }
    ReceivedCount = 0;
    if (IsAck(reply)) {
        CommStep();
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
    if (IsReadReply(reply, plan_.BlockCursor())) {
        StoreBlock(reply, image_);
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
            if (MsgBox(GetLangText(2003), MsgButtons::RetryCancel, MsgIcon::Exclamation) == MsgResult::Retry)
                RestartTransfer();
            else
                CommEnd(false);
            break;
        case StateEndOk:
            // Everything went across; only the end frame's acknowledgement is missing.
            CommEnd(true);
            break;
        default: AbortExchange(GetLangText(99017)); break;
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
            if (IsDocumentTransfer(kind)) ReadNextBlock();
            break;
        case StateRead:
            if (IsDocumentTransfer(kind)) ReadNextBlock();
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
    if (auto block = plan_.NextBlock(kind)) {
        SendFrame(ReadRequest(*block), kReadReplyLength);
        return;
    }
    // A write packs the document when its record pass begins, so the packer
    // marks the blocks that pass sends.
    bool packed = true;
    if (kind == SessionWriteRadio && plan_.CurrentPass() == IndexPass) {
        packed = hooks_.PackImage();
        // Packing a long list lets the windows run, and the user may have
        // given up meanwhile.
        if (!running_) return;
    }
    if (!plan_.NextPass(kind)) {
        FinishTransfer(true);
        return;
    }
    if (kind == SessionWriteRadio && plan_.CurrentPass() == RecordPass) {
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
    if (auto block = plan_.NextBlock(kind)) {
        SendFrame(WriteFrame(*block, image_), kAckLength);
        return;
    }
    if (plan_.NextPass(kind))
        CommStep();
    else
        FinishTransfer(true);
}

void LinkEngine::FinishTransfer(bool success) {
    LinkState = success ? StateEndOk : StateEndFail;
    SendEnd();
}

void LinkEngine::RestartTransfer() {
    plan_.StartPlan(SessionKind);
    SendConnect();
}

void LinkEngine::CommEnd(bool success) {
    const int kind = SessionKind;
    running_ = false;
    try {
        hooks_.CloseTransferWindow();
        driver_.Shutdown();
        if (!success) {
            MsgBox(GetLangText(FailureText(kind)));
        } else if (kind == SessionReadRadio) {
            bool applied = hooks_.ApplyRead();
            if (LogEnabled) Save_Log();
            MsgBox(GetLangText(applied ? 2004 : 2006));
        } else if (kind == SessionWriteRadio) {
            hooks_.ApplyWrite();
            if (LogEnabled) Save_Log();
            MsgBox(GetLangText(2005));
        } else if (kind == SessionReadEmbeddedInfo) {
            ParseEmbeddedInfo(image_);
            hooks_.ShowEmbeddedInfo();
        }
    } catch (...) {
        if (PortHandle != 0) driver_.Shutdown();
        MsgBox("CommEnd_Error");
    }
    ResetState();
}

void LinkEngine::AbortExchange(const std::string& message) {
    running_ = false;
    try {
        driver_.Shutdown();
        hooks_.CloseTransferWindow();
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

}  // namespace vq
