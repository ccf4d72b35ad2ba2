// A simulated radio on a pseudo-terminal: the partner of the link tests.
// It runs on its own thread and answers the programming protocol from its own
// sparse 128 MB memory: "PROGRAM" with "FQ" 0x06, the identity request with a
// configurable model, band code and data version, block reads with the stored
// bytes, block writes by storing them and acknowledging, "END" with 0x06 (the
// start-up picture is such blocks from 0x042C0000). It also holds a list of
// voice recordings and answers their count, information and data requests,
// the play-mode frame "recording" and its "END" with "FQ" 0x06, and play and
// stop commands (in play mode only) with 0x06. Faults can be injected on
// chosen frames, and it counts what it got. It can hang up, as an unplugged
// adapter does: its device goes away, and a new radio holding the same memory
// (CopyRadio) stands for the adapter plugged back in.
//
// On a busy machine the radio's thread may not run for a while; Settle waits
// until it has answered everything sent to it, so a test can tell a radio
// that has not had its turn from one that stays silent.
//
// The same radio answers frames handed to it in the process (Respond, and
// RespondBehind for the radio behind an open port): a link that carries the
// frames so (SimLink) saves the pseudo-terminal's round trip per 16-byte
// block, which makes whole images slow on a busy machine.
//
//   test::RadioSim radio;                       // running at once
//   comPort = radio.DevicePath();
//   radio.SetPassword("1234");
//   radio.AddFault({.frame = SimFrame::Read, .address = 0x2FA0020, .fault = SimFault::BadChecksum});
//   ... run an exchange ...
//   EXPECT_EQ(radio.Count(SimFrame::Read), 3);
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "support/sparse_memory.h"

namespace vq::test {

enum class SimFrame {
    Connect,
    Identify,
    Read,
    Write,
    End,
    RecordCount,
    RecordInfo,
    RecordData,
    PlayMode,
    Play,
    Unknown
};

enum class SimFault {
    Silence,        // no reply to the frame
    ShortReply,     // only the first half of the reply (nothing of a one-byte reply)
    BadChecksum,    // a wrong checksum (replies without one: a wrong last byte)
    OtherAddress,   // the reply of the next block instead (read and recording data requests)
    Nak,            // a single 0x15 instead of the reply
    SilentForever,  // no reply to this frame or any later one: the cable is pulled
    HangUp,         // no reply, and the line goes: the device vanishes, as an unplugged adapter's
};

struct SimFaultRule {
    SimFrame frame = SimFrame::Read;
    // Block frames at this address only; recording information requests and
    // play commands for this index, data requests for this offset.
    std::optional<uint32_t> address = std::nullopt;
    int skip = 0;   // matching frames answered normally first
    int times = 1;  // matching frames that get the fault; -1 all
    SimFault fault = SimFault::Silence;
};

// One recording the radio holds.
struct SimRecording {
    int32_t recordNo = 1;
    uint16_t duration = 0;  // seconds
    uint16_t year = 2024;
    uint8_t month = 1, day = 1, hour = 0, minute = 0;
    uint8_t direction = 0, callType = 0;
    uint16_t aux = 0;
    int32_t callId = -1;
    std::vector<uint8_t> data;
};

class RadioSim {
public:
    static constexpr uint32_t kPasswordAddress = 0x02FA0028;

    RadioSim();
    ~RadioSim();
    RadioSim(const RadioSim&) = delete;
    RadioSim& operator=(const RadioSim&) = delete;

    // The pseudo-terminal's device path, such as "/dev/pts/7".
    const std::string& DevicePath() const { return path_; }

    // What the radio sends back for `bytes`, as if they had come over its
    // line: the same answers, faults and counts, without the line. Bytes of a
    // frame split over calls are joined. Nothing comes back for a fault of
    // silence or once the line is gone; a hang-up has taken effect (the
    // device is gone) when this returns.
    std::vector<uint8_t> Respond(std::span<const uint8_t> bytes);
    // The radio whose pseudo-terminal the open descriptor `fd` is, as a
    // number that stays its own (0 when no radio of this process is there);
    // and Respond of that radio, nothing when it is gone or has hung up.
    static uint64_t RadioBehind(int fd);
    static std::vector<uint8_t> RespondBehind(uint64_t radio, std::span<const uint8_t> bytes);

    // Hangs up now: the pseudo-terminal closes and its device path vanishes;
    // the radio answers nothing more. (SimFault::HangUp does the same in
    // place of a chosen reply.)
    void HangUp();
    // Whether the line is gone (a hang-up asked for has taken effect).
    bool HungUp() const;
    // Waits, at most `bound`, until the radio has read every byte sent over
    // its line so far and sent its answers (or chosen to keep silent): what
    // it will send for them has then been sent. True when it has; at once
    // for a line that is gone.
    bool Settle(std::chrono::milliseconds bound);
    // Settle for every radio of this process; true when all have.
    static bool SettleAll(std::chrono::milliseconds bound);
    // Time the radio takes over each frame before answering it, standing in
    // for a machine too busy to run its thread (none by default).
    void SetThinkingTime(std::chrono::milliseconds time);
    // Holds what `other` holds: its memory (the password included), its
    // identity and its recordings; not its faults, counts or play mode.
    void CopyRadio(const RadioSim& other);
    // Whether both memories are the same, byte for byte.
    bool SameMemoryAs(const RadioSim& other) const;
    // Where the two memories first differ; none when the same.
    std::optional<uint32_t> FirstMemoryDifference(const RadioSim& other) const;

    // What the identity reply says. The model fills bytes 1-7 (padded with
    // 0x00), the version bytes 9-12 (padded with 0x00); both may hold any
    // bytes, 0x00 included.
    void SetModel(std::string model);
    void SetVersion(std::string version);
    void SetBandCode(uint8_t code);
    // Up to four characters at 0x02FA0028, the rest 0xFF ("" for none).
    void SetPassword(const std::string& password);

    // The radio's memory (erased: 0xFF).
    void Poke(uint32_t address, std::span<const uint8_t> bytes);
    void Fill(uint32_t address, size_t length, uint8_t value);
    std::vector<uint8_t> Peek(uint32_t address, size_t length) const;
    // Forgets everything stored (the password too).
    void Erase();

    // The recordings it holds, and the count it reports (the list's size
    // unless set; any 32-bit value).
    void SetRecordings(std::vector<SimRecording> recordings);
    void SetReportedRecordCount(std::optional<uint32_t> count);
    bool InPlayMode() const;

    void AddFault(const SimFaultRule& rule);
    // Removes every fault and wakes a radio gone silent for good.
    void ClearFaults();

    // Frames got, by kind and by kind and block address.
    int Count(SimFrame frame) const;
    int CountAt(SimFrame frame, uint32_t address) const;
    int TotalFrames() const;
    // The frames in the order they came (the most recent 100,000).
    std::vector<std::vector<uint8_t>> Frames() const;
    void ResetCounts();

private:
    void Run();
    // Answers the whole frames at the front of `pending`, handing each reply
    // to `out`, and keeps what is left of a frame.
    void Consume(std::vector<uint8_t>& pending, const std::function<void(const std::vector<uint8_t>&)>& out);
    // The reply to a frame; nothing when none goes out.
    std::optional<std::vector<uint8_t>> Answer(SimFrame kind, const std::vector<uint8_t>& frame);
    std::optional<SimFault> TakeFault(SimFrame kind, std::optional<uint32_t> address);
    void Send(const std::vector<uint8_t>& bytes);
    // On the radio's thread: closes both ends of the pseudo-terminal.
    void CloseLine();
    // On the radio's thread: answers the Settle calls made so far once
    // nothing sent over the line waits to be read.
    void AnswerSettle();

    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = {-1, -1};
    std::string path_;
    uint64_t serial_ = 0;
    // Bytes handed to Respond that do not make a whole frame yet.
    std::vector<uint8_t> handed_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> hangUp_{false};
    std::atomic<bool> lineClosed_{false};
    std::atomic<int64_t> thinkingMs_{0};

    // Settle calls made and answered, counted.
    std::mutex settleMutex_;
    std::condition_variable settled_;
    uint64_t settleAsked_ = 0;
    uint64_t settleAnswered_ = 0;

    mutable std::mutex mutex_;
    SparseMemory memory_;
    std::string model_ = "VQ-RK8";
    std::string version_ = "V100";
    uint8_t bandCode_ = 0;
    std::vector<SimRecording> recordings_;
    std::optional<uint32_t> reportedCount_;
    bool playMode_ = false;
    struct ActiveRule {
        SimFaultRule rule;
        int seen = 0;
    };
    std::vector<ActiveRule> faults_;
    bool deaf_ = false;
    std::map<SimFrame, int> counts_;
    // By kind (high half) and address: hashed, as a whole image puts a
    // million addresses here.
    std::unordered_map<uint64_t, int> countsAt_;
    std::vector<std::vector<uint8_t>> history_;
};

}  // namespace vq::test
