// The link that hands frames to the simulated radio in the process, against
// the line it stands in for: run over the pseudo-terminal and handed over,
// the same exchange gets the same frames to the radio, the same messages and
// the same image, and leaves the port closed, whatever the radio does wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/radio_frames.h"
#include "support/block_list_plan.h"
#include "support/link_harness.h"
#include "support/port_link.h"
#include "support/radio_sim.h"
#include "support/sparse_memory.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFaultRule;
using test::SimFrame;

namespace {

constexpr uint32_t kRecords = 0x800000;
constexpr uint32_t kRecordBytes = 64 * 16;
// The line's port time-outs: short, so a silent radio is given up quickly.
// The frames of the two runs are compared one by one; a time-out that ran
// out before the answer would resend one, which the harness prevents however
// busy the machine (it lets a time-out run out only once the radio has had
// its turn).
constexpr int kLineMs = 100;

struct Case {
    const char* what;
    int kind;
    std::vector<SimFaultRule> faults;
    std::vector<MsgResult> answers;
    // A new radio holding the same memory comes back behind the port's link
    // at the first question whether to retry.
    bool replug = false;
};

// What one run left behind.
struct Outcome {
    bool started = false;
    std::vector<std::string> texts;
    std::vector<Bytes> framesGot;         // by the first radio
    std::vector<Bytes> framesGotPlugged;  // by the radio plugged in
    std::unique_ptr<test::SparseMemory> image = std::make_unique<test::SparseMemory>();
    std::unique_ptr<test::RadioSim> radio;
    std::unique_ptr<test::RadioSim> plugged;
    int32_t portAfter = -1;
    std::string handleRecorded;  // in the setup file, after the run
};

// Where two lists of frames first part; none when they are the same.
std::optional<size_t> FirstDifference(const std::vector<Bytes>& a, const std::vector<Bytes>& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    if (a.size() != b.size()) return n;
    return std::nullopt;
}

class SimLinkTest : public ::testing::Test {
protected:
    void TearDown() override { test::ResetLinkGlobals(); }

    // The port's handle is recorded in the program folder's setup file: a
    // folder of the test's own, not the one beside the test program that
    // every run of it in the build folder shares.
    test::TempProgramFolder folder;

    Outcome RunOnce(const Case& c, bool handed) {
        test::ResetLinkGlobals();
        Outcome out;
        out.radio = std::make_unique<test::RadioSim>();
        for (uint32_t i = 0; i < kRecordBytes; ++i) out.radio->Poke(kRecords + i, Bytes{static_cast<uint8_t>(i * 7)});
        out.radio->Fill(0x24C1300, 32, 0x0F);
        for (const SimFaultRule& rule : c.faults) out.radio->AddFault(rule);
        test::PortLink link(out.radio->DevicePath());
        comPort = link.Path();
        ScopedRecordingMessages messages;
        for (MsgResult answer : c.answers) messages.QueueAnswer(answer);
        messages.beforeAnswer = [&](const std::string& text) {
            if (!c.replug || out.plugged || text != GetLangText(2003)) return;
            out.plugged = std::make_unique<test::RadioSim>();
            out.plugged->CopyRadio(*out.radio);
            link.PointAt(out.plugged->DevicePath());
        };

        test::BlockListPlan plan;
        plan.AddBlocks(HeadPass, kPasswordBlock);
        test::RecordingHooks hooks;
        test::SparseMemory& image = *out.image;
        if (c.kind == SessionReadRadio) {
            plan.AddBlocks(IndexPass, 0x24C1300, 32);
            plan.AddBlocks(RecordPass, kRecords, kRecordBytes);
        } else {
            hooks.onPack = [&] {
                image.Fill(kRecords, kRecordBytes, 0x3C);
                plan.MarkBlocks(kRecords, kRecordBytes, RecordPass);
            };
        }
        out.started = handed ? test::RunInProcessExchange(c.kind, plan, image, hooks)
                             : test::RunExchange(c.kind, plan, image, hooks, kLineMs);
        out.portAfter = PortHandle;
        out.handleRecorded = GetProfileString("language", "CommHandle", "?", SetupFilePath());
        out.texts = messages.Texts();
        out.framesGot = out.radio->Frames();
        if (out.plugged) out.framesGotPlugged = out.plugged->Frames();
        return out;
    }
};

}  // namespace

TEST_F(SimLinkTest, HandedOverTheExchangeGoesAsOverTheLine) {
    const Case cases[] = {
        {"a read", SessionReadRadio, {}, {}},
        {"a write", SessionWriteRadio, {}, {}},
        {"a bad checksum, then the block",
         SessionReadRadio,
         {{.frame = SimFrame::Read, .address = kRecords + 32, .fault = SimFault::BadChecksum}},
         {}},
        {"half a block, then another block, then the block",
         SessionReadRadio,
         {{.frame = SimFrame::Read, .address = kRecords, .fault = SimFault::ShortReply},
          {.frame = SimFrame::Read, .address = kRecords, .skip = 1, .fault = SimFault::OtherAddress}},
         {}},
        {"a refused write frame",
         SessionWriteRadio,
         {{.frame = SimFrame::Write, .skip = 5, .fault = SimFault::Nak}},
         {}},
        {"the end frame never acknowledged",
         SessionWriteRadio,
         {{.frame = SimFrame::End, .times = -1, .fault = SimFault::Silence}},
         {}},
        {"a radio silent for good, Retry, Cancel",
         SessionReadRadio,
         {{.frame = SimFrame::Read, .skip = 20, .fault = SimFault::SilentForever}},
         {MsgResult::Retry, MsgResult::Cancel}},
        {"a radio that hangs up mid-read, plugged back in",
         SessionReadRadio,
         {{.frame = SimFrame::Read, .skip = 30, .fault = SimFault::HangUp}},
         {MsgResult::Retry},
         true},
        {"a radio that hangs up mid-write, plugged back in",
         SessionWriteRadio,
         {{.frame = SimFrame::Write, .skip = 30, .fault = SimFault::HangUp}},
         {MsgResult::Retry},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome line = RunOnce(c, false);
        const Outcome handed = RunOnce(c, true);
        ASSERT_TRUE(line.started);
        ASSERT_TRUE(handed.started);
        EXPECT_EQ(handed.texts, line.texts);
        EXPECT_EQ(FirstDifference(handed.framesGot, line.framesGot), std::nullopt);
        EXPECT_EQ(FirstDifference(handed.framesGotPlugged, line.framesGotPlugged), std::nullopt);
        EXPECT_EQ(bool(handed.plugged), c.replug);
        EXPECT_TRUE(handed.image->SameAs(*line.image));
        EXPECT_EQ(handed.radio->FirstMemoryDifference(*line.radio), std::nullopt);
        if (c.replug) {
            EXPECT_TRUE(handed.radio->HungUp());
            EXPECT_EQ(handed.plugged->FirstMemoryDifference(*line.plugged), std::nullopt);
        }
        EXPECT_EQ(handed.portAfter, 0);
        EXPECT_EQ(line.handleRecorded, "0");
        EXPECT_EQ(handed.handleRecorded, "0");
        EXPECT_EQ(SessionKind, SessionIdle);
    }
}
