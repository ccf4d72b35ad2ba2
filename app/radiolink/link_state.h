// Program-wide state of the radio link: which exchange runs and where it
// stands, what a read or write moves, and the frame under way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vq {

// The kind of exchange under way.
enum SessionKindValue : int32_t {
    SessionIdle = 0,
    SessionReadRadio = 1,
    SessionWriteRadio = 2,
    SessionReadEmbeddedInfo = 3,
    SessionReadRecordingList = 4,
    SessionReadRecording = 5,
    SessionRecordPlayMode = 6,
    SessionReadPicture = 7,
    SessionWritePicture = 8,
};
inline int32_t SessionKind = SessionIdle;

// Where the exchange stands: what the reply now awaited answers.
enum LinkStateValue : int16_t {
    StateIdle = 0,
    StateConnect = 1,
    StateIdentify = 2,
    StateRead = 3,
    StateWrite = 4,
    StateRecordList = 21,
    StateEndFail = 68,  // 'D': end frame sent after a failure
    StateEndOk = 69,    // 'E': end frame sent after a complete transfer
};
inline int16_t LinkState = StateIdle;

// What a read or write moves: [0] "Digital Contact List", [1] "Other Data";
// a target is chosen when its element is at least 1.
inline std::array<int16_t, 2> TransferTargets = {0, 1};

// The frame last sent (a resend sends it again), its reply length, the reply
// as it came, and the resends of the current frame.
inline std::vector<uint8_t> LastFrame;
inline int16_t LastFrameLength = 0;
inline int16_t ExpectedReplyLength = 0;
inline int16_t ExpectedTotal = 0;
inline std::array<uint8_t, 128> ReceiveBuffer{};
inline int16_t ReceivedCount = 0;
inline int16_t ResendCount = 0;

// The radio's band as its identity reply gave it; it becomes the document's
// only after a successful read.
inline int16_t RadioBandCode = 0;
inline std::string RadioBandText;

}  // namespace vq
