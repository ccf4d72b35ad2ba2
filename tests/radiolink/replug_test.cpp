// The cable pulled half-way through an exchange and plugged back in: the
// simulated radio hangs up (its pseudo-terminal and device go away), a new one
// holding the same memory comes back behind the same symbolic link, and Retry
// carries on. Without a radio behind the link, Retry says why the port cannot
// be opened and can be chosen again.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>

#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/picture_transfer.h"
#include "radiolink/radio_frames.h"
#include "radiolink/recording_service.h"
#include "radiolink/start_picture.h"
#include "support/block_list_plan.h"
#include "support/link_harness.h"
#include "support/port_link.h"
#include "support/radio_sim.h"
#include "support/sparse_memory.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

namespace {

constexpr uint32_t kRecords = 0x800000;
constexpr uint32_t kRecordBytes = 64 * 16;

Bytes Pattern(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 7 + seed);
    return b;
}

class ReplugTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLinkGlobals();
        comPort = link.Path();
        PictureBuffer.fill(0);
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
        radio->Poke(kRecords, Pattern(kRecordBytes, 1));
        radio->Fill(0x24C1300, 32, 0x0F);
        radio->SetRecordings({{.recordNo = 4, .duration = 3, .data = Pattern(40 * 16 + 5, 9)}});
        // Each Retry question finds the cable as `replug` leaves it.
        messages.beforeAnswer = [this](const std::string& text) {
            if (text != GetLangText(2003)) return;
            portsDuringTheQuestion.push_back(PortHandle);
            if (replug) replug();
        };
    }
    void TearDown() override {
        test::ResetLinkGlobals();
        PictureBuffer.fill(0);
        RecordView = {};
        RecordViewContent = {};
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
    }

    test::BlockListPlan ReadPlan() {
        test::BlockListPlan p;
        p.AddBlocks(HeadPass, kPasswordBlock);
        p.AddBlocks(IndexPass, 0x24C1300, 32);
        p.AddBlocks(RecordPass, kRecords, kRecordBytes);
        return p;
    }
    // A write of 64 new blocks.
    void PrepareWrite(test::BlockListPlan& plan, test::SparseMemory& image) {
        plan.AddBlocks(HeadPass, kPasswordBlock);
        hooks.onPack = [&image, &plan] {
            image.Store(kRecords, Pattern(kRecordBytes, 0x40));
            plan.MarkBlocks(kRecords, kRecordBytes, RecordPass);
        };
    }
    // A new radio holding what the old one holds, behind the same link.
    void PlugInACopy() {
        auto fresh = std::make_unique<test::RadioSim>();
        fresh->CopyRadio(*radio);
        link.PointAt(fresh->DevicePath());
        radio = std::move(fresh);
    }
    // The adapter is gone: udev removes its link with it.
    void Unplug() { link.Remove(); }

    // Runs `kind` against `radio` as it is, the same kind on a copy of it
    // without a fault, and returns the copy for comparison.
    std::unique_ptr<test::RadioSim> Uninterrupted(int kind, const std::function<void()>& run) {
        auto reference = std::make_unique<test::RadioSim>();
        reference->CopyRadio(*radio);
        comPort = reference->DevicePath();
        run();
        comPort = link.Path();
        messages.Clear();
        EXPECT_EQ(SessionKind, SessionIdle) << kind;
        return reference;
    }
    void ChooseRecording() {
        ASSERT_TRUE(test::RunServiceExchange(SessionReadRecordingList, hooks));
        SelectedRow = 1;
        RecordView = RadioRecordings()[0];
        RecordViewContent = RadioRecordingContents()[0];
        messages.Clear();
    }
    std::vector<std::string> Texts(std::initializer_list<int> keys) {
        std::vector<std::string> t;
        for (int k : keys) t.push_back(GetLangText(k));
        return t;
    }
    std::string CannotOpen() const { return GetLangText(2002) + "\n" + link.Path() + ": " + std::strerror(ENOENT); }
    void ExpectIdle() {
        EXPECT_EQ(PortHandle, 0);
        EXPECT_EQ(SessionKind, SessionIdle);
        EXPECT_EQ(LinkState, StateIdle);
    }

    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
    std::unique_ptr<test::RadioSim> radio = std::make_unique<test::RadioSim>();
    test::PortLink link{radio->DevicePath()};
    test::RecordingHooks hooks;
    std::function<void()> replug;
    std::vector<int32_t> portsDuringTheQuestion;
};

}  // namespace

TEST_F(ReplugTest, RetryAfterAReplugFinishesTheReadAndTheWrite) {
    // A read: the image holds what an uninterrupted read gives.
    {
        test::SparseMemory expected;
        auto plan = ReadPlan();
        Uninterrupted(SessionReadRadio,
                      [&] { ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, expected, hooks)); });
        radio->AddFault({.frame = SimFrame::Read, .skip = 30, .fault = SimFault::HangUp});
        replug = [this] { PlugInACopy(); };
        messages.QueueAnswer(MsgResult::Retry);
        test::SparseMemory image;
        ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks));
        EXPECT_EQ(messages.Texts(), Texts({2003, 2004}));
        EXPECT_TRUE(image.SameAs(expected));
        EXPECT_EQ(radio->Count(SimFrame::Connect), 1);  // the new radio, from the connect frame on
        EXPECT_EQ(radio->Count(SimFrame::Read), 1 + 2 + 64);
        ExpectIdle();
    }
    // A write: the radio holds what an uninterrupted write leaves.
    {
        messages.Clear();
        test::SparseMemory image;
        test::BlockListPlan plan;
        PrepareWrite(plan, image);
        auto expected = Uninterrupted(SessionWriteRadio,
                                      [&] { ASSERT_TRUE(test::RunExchange(SessionWriteRadio, plan, image, hooks)); });
        ASSERT_FALSE(radio->SameMemoryAs(*expected));
        radio->AddFault({.frame = SimFrame::Write, .skip = 30, .fault = SimFault::HangUp});
        messages.QueueAnswer(MsgResult::Retry);
        ASSERT_TRUE(test::RunExchange(SessionWriteRadio, plan, image, hooks));
        EXPECT_EQ(messages.Texts(), Texts({2003, 2005}));
        EXPECT_EQ(radio->FirstMemoryDifference(*expected), std::nullopt);
        EXPECT_EQ(radio->Count(SimFrame::Write), 64);
        ExpectIdle();
    }
    // While the user is asked, the port is let go: an adapter held open
    // would come back under another device name.
    EXPECT_EQ(portsDuringTheQuestion, (std::vector<int32_t>{0, 0}));
}

TEST_F(ReplugTest, RetryAfterAReplugFinishesARecordingDownloadAndAPictureWrite) {
    ChooseRecording();
    replug = [this] { PlugInACopy(); };
    // The download: every piece, the one that failed asked for again.
    radio->AddFault({.frame = SimFrame::RecordData, .skip = 20, .fault = SimFault::HangUp});
    messages.QueueAnswer(MsgResult::Retry);
    ASSERT_TRUE(test::RunServiceExchange(SessionReadRecording, hooks));
    EXPECT_EQ(messages.Texts(), Texts({2003, 2004}));
    EXPECT_EQ(RecordViewContent.Data, Pattern(40 * 16 + 5, 9));
    EXPECT_EQ(RecordViewContent.Loaded, 1);
    EXPECT_EQ(radio->CountAt(SimFrame::RecordData, 20 * 16), 1);
    ExpectIdle();

    // The picture write: the radio's picture area holds the whole picture.
    messages.Clear();
    PictureBytes sent{};
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i % 253);
    TakePictureBytes(sent);
    radio->AddFault({.frame = SimFrame::Write, .skip = 1000, .fault = SimFault::HangUp});
    messages.QueueAnswer(MsgResult::Retry);
    ASSERT_TRUE(test::RunServiceExchange(SessionWritePicture, hooks));
    EXPECT_EQ(messages.Texts(), Texts({2003, 2005}));
    EXPECT_EQ(radio->Peek(kPictureAddress, kPictureBytes), Bytes(sent.begin(), sent.end()));
    ExpectIdle();
}

TEST_F(ReplugTest, WithoutARadioBehindTheLinkRetrySaysWhyAndCanBeChosenAgain) {
    // Time-outs that a silent radio would take minutes to exhaust: a line
    // that hangs up must not wait for them. The whole of this exchange takes
    // far less than one of them, however busy the machine.
    constexpr int kLongMs = 60000;
    replug = [this] { Unplug(); };
    radio->AddFault({.frame = SimFrame::Read, .skip = 10, .fault = SimFault::HangUp});
    messages.QueueAnswer(MsgResult::Retry);  // 2003
    messages.QueueAnswer(MsgResult::Retry);  // the port cannot be opened: again
    messages.QueueAnswer(MsgResult::Cancel);
    auto plan = ReadPlan();
    test::SparseMemory image;
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks, kLongMs));
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(took, std::chrono::milliseconds(kLongMs));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{GetLangText(2003), CannotOpen(), CannotOpen(), GetLangText(2006)}));
    EXPECT_EQ(messages.Messages()[1].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(hooks.applied, 0);
    ExpectIdle();

    // Plugged in again: the next exchange goes through the same path.
    replug = nullptr;
    messages.Clear();
    PlugInACopy();
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks));
    EXPECT_EQ(messages.Texts(), Texts({2004}));
}

TEST_F(ReplugTest, AWriteThatEndsEarlySaysTheRadioHoldsPartOfTheNewData) {
    const std::string partly = GetLangText(2007) + "\n" + GetLangText(98272);
    test::SparseMemory image;
    test::BlockListPlan plan;
    PrepareWrite(plan, image);
    struct Case {
        const char* what;
        test::SimFaultRule rule;
        std::vector<MsgResult> answers;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"unplugged among the blocks, Cancel",
         {.frame = SimFrame::Write, .skip = 5, .fault = SimFault::HangUp},
         {MsgResult::Cancel},
         {GetLangText(2003), partly}},
        {"unplugged, Retry finds no radio, Cancel",
         {.frame = SimFrame::Write, .skip = 5, .fault = SimFault::HangUp},
         {MsgResult::Retry, MsgResult::Cancel},
         {GetLangText(2003), CannotOpen(), partly}},
        {"unplugged before any block: nothing new in the radio",
         {.frame = SimFrame::Read, .fault = SimFault::HangUp},
         {MsgResult::Cancel},
         {GetLangText(2003), GetLangText(2007)}},
    };
    replug = [this] { Unplug(); };
    for (const Case& c : cases) {
        PlugInACopy();
        messages.Clear();
        radio->AddFault(c.rule);
        for (MsgResult r : c.answers) messages.QueueAnswer(r);
        ASSERT_TRUE(test::RunExchange(SessionWriteRadio, plan, image, hooks, 300)) << c.what;
        EXPECT_EQ(messages.Texts(), c.texts) << c.what;
        ExpectIdle();
    }

    // The picture write likewise.
    PlugInACopy();
    messages.Clear();
    TakePictureBytes(PictureBytes{});
    radio->AddFault({.frame = SimFrame::Write, .skip = 3, .fault = SimFault::HangUp});
    ASSERT_TRUE(test::RunServiceExchange(SessionWritePicture, hooks, {}, 300));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{GetLangText(2003), partly}));
    ExpectIdle();
}
