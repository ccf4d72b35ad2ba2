// The start-up picture and the recording services end to end: the real engine
// and port driver against the simulated radio on a pseudo-terminal.
#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "platform/message_box.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/picture_transfer.h"
#include "radiolink/recording_service.h"
#include "support/link_harness.h"
#include "support/radio_sim.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

namespace {

constexpr int kQuick = 100;  // port time-outs (ms): a silent radio costs little, a loaded machine no miss

std::vector<Bytes> FramesOf(const test::RadioSim& radio, uint8_t first) {
    std::vector<Bytes> out;
    for (const Bytes& f : radio.Frames())
        if (!f.empty() && f[0] == first) out.push_back(f);
    return out;
}

class RadioServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLinkGlobals();
        comPort = radio.DevicePath();
        PictureBuffer.fill(0);
        PictureLoaded = false;
        PlayingIndex = PendingRow = -1;
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
    }
    void TearDown() override {
        test::ResetLinkGlobals();
        PictureBuffer.fill(0);
        PictureLoaded = false;
        RecordView = {};
        RecordViewContent = {};
        for (RecordingEntry& r : RadioRecordings()) r = {};
        for (RecordingContent& c : RadioRecordingContents()) c = {};
    }
    std::vector<std::string> Texts(std::initializer_list<int> keys) {
        std::vector<std::string> t;
        for (int k : keys) t.push_back(GetLangText(k));
        return t;
    }
    // The exchange ended and left the port free for the next one.
    void ExpectIdle() {
        EXPECT_EQ(PortHandle, 0);
        EXPECT_EQ(SessionKind, SessionIdle);
        EXPECT_EQ(LinkState, StateIdle);
    }
    // Chooses row `row` of the list read and downloads it as the recording
    // window does.
    void Download(int row) {
        SelectedRow = row;
        RecordView = RadioRecordings()[size_t(row - 1)];
        RecordViewContent = RadioRecordingContents()[size_t(row - 1)];
        ASSERT_TRUE(test::RunServiceExchange(SessionReadRecording, hooks));
    }
    void ReadList() { ASSERT_TRUE(test::RunServiceExchange(SessionReadRecordingList, hooks)); }
    void Play(int row) {
        ASSERT_TRUE(
            test::RunServiceExchange(SessionRecordPlayMode, hooks, [row](LinkEngine& e) { e.PlayRecord(row); }));
    }

    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
    test::RadioSim radio;
    test::RecordingHooks hooks;
};

// ---- Start-up picture ----

TEST_F(RadioServicesTest, APictureWrittenAndReadBackIsByteEqual) {
    PictureBytes sent{};
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = uint8_t(i * 13 + (i >> 8));
    TakePictureBytes(sent);
    ASSERT_TRUE(test::RunServiceExchange(SessionWritePicture, hooks));
    EXPECT_EQ(messages.Texts(), Texts({2005}));
    ExpectIdle();
    EXPECT_EQ(radio.Peek(kPictureAddress, kPictureBytes), Bytes(sent.begin(), sent.end()));
    const std::vector<Bytes> writes = FramesOf(radio, 'W');
    ASSERT_EQ(writes.size(), 2560u);
    Bytes first{0x57, 0x04, 0x2C, 0x00, 0x00, 0x10};
    first.insert(first.end(), sent.begin(), sent.begin() + 16);
    first.push_back(SumBytes(first, 1, 21));
    first.push_back(0x06);
    EXPECT_EQ(writes.front(), first);
    // After the block at 40944 the end frame follows, nothing at 40960.
    EXPECT_EQ(radio.Frames().back(), EndFrame());
    EXPECT_EQ(FrameAddress(writes.back()), kPictureAddress + 40944);
    EXPECT_EQ(hooks.progress.front(), 0);
    EXPECT_EQ(hooks.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(hooks.progress.begin(), hooks.progress.end()));

    radio.ResetCounts();
    messages.Clear();
    PictureBuffer.fill(0);
    PictureLoaded = false;
    ASSERT_TRUE(test::RunServiceExchange(SessionReadPicture, hooks));
    EXPECT_EQ(messages.Texts(), Texts({2004}));
    EXPECT_EQ(PictureBuffer, sent);
    EXPECT_TRUE(PictureLoaded);
    EXPECT_EQ(hooks.picturesShown, 1);
    const std::vector<Bytes> reads = FramesOf(radio, 'R');
    ASSERT_EQ(reads.size(), 2560u);
    EXPECT_EQ(reads.front(), (Bytes{0x52, 0x04, 0x2C, 0x00, 0x00, 0x10}));
    EXPECT_EQ(reads.back(), (Bytes{0x52, 0x04, 0x2C, 0x9F, 0xF0, 0x10}));
    // The identity is asked, no password block and no other address.
    EXPECT_EQ(radio.Count(SimFrame::Identify), 1);
    EXPECT_EQ(radio.CountAt(SimFrame::Read, kPasswordBlock), 0);
}

TEST_F(RadioServicesTest, ACablePulledMidWriteEndsWithTheFailureAndRetryStartsAgain) {
    PictureBytes sent{};
    sent.fill(0x5A);
    TakePictureBytes(sent);
    // Block 1000 goes unanswered three times: Retry starts the picture again
    // from its first block, the bar back at 0.
    radio.AddFault(
        {.frame = SimFrame::Write, .address = kPictureAddress + 16000, .times = 3, .fault = SimFault::Silence});
    messages.QueueAnswer(MsgResult::Retry);
    ASSERT_TRUE(test::RunServiceExchange(SessionWritePicture, hooks, {}, kQuick));
    EXPECT_EQ(messages.Texts(), Texts({2003, 2005}));
    EXPECT_EQ(radio.Count(SimFrame::Connect), 2);
    EXPECT_EQ(radio.CountAt(SimFrame::Write, kPictureAddress), 2);
    EXPECT_EQ(radio.CountAt(SimFrame::Write, kPictureAddress + 16000), 4);
    EXPECT_EQ(radio.Peek(kPictureAddress, kPictureBytes), Bytes(kPictureBytes, 0x5A));
    const auto restart = std::find(hooks.progress.begin() + 1, hooks.progress.end(), 0);
    ASSERT_NE(restart, hooks.progress.end());
    EXPECT_EQ(*(restart - 1), 39);  // the bar where the first attempt stopped
    ExpectIdle();

    // Pulled for good: Cancel ends with the write's failure, the port free.
    radio.ClearFaults();
    radio.AddFault({.frame = SimFrame::Write, .skip = 10, .fault = SimFault::SilentForever});
    messages.Clear();
    messages.QueueAnswer(MsgResult::Cancel);
    ASSERT_TRUE(test::RunServiceExchange(SessionWritePicture, hooks, {}, kQuick));
    // Ten blocks went in: the radio holds part of the new picture.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{GetLangText(2003), GetLangText(2007) + "\n" + GetLangText(98272)}));
    ExpectIdle();
    EXPECT_EQ(hooks.windowCloses, 2);

    // A read that fails leaves the picture of the run as it was.
    messages.Clear();
    ASSERT_TRUE(test::RunServiceExchange(SessionReadPicture, hooks, {}, kQuick));
    EXPECT_EQ(messages.Texts(), Texts({2003, 2006}));
    EXPECT_EQ(PictureBuffer, sent);
    EXPECT_EQ(hooks.picturesShown, 0);
    ExpectIdle();
}

// ---- Recordings ----

TEST_F(RadioServicesTest, AListReadAsksTheCountThenEveryEntry) {
    radio.SetRecordings({{.recordNo = 11,
                          .duration = 5,
                          .year = 2023,
                          .month = 12,
                          .day = 31,
                          .hour = 23,
                          .minute = 59,
                          .direction = 1,
                          .callType = 2,
                          .callId = 4711,
                          .data = Bytes(20, 1)},
                         {.recordNo = 12, .data = Bytes(100, 2)}});
    RadioRecordings()[7] = {.Valid = 1};  // an earlier read's entry
    ReadList();
    EXPECT_EQ(messages.Texts(), Texts({2004}));
    EXPECT_EQ(hooks.listsShown, 1);
    ExpectIdle();
    const std::vector<Bytes> counts = FramesOf(radio, 'X');
    const std::vector<Bytes> infos = FramesOf(radio, 'V');
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0], (Bytes{0x58, 0, 0, 0, 0, 0x06}));
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0], (Bytes{0x56, 0, 0, 0, 0, 0x06}));
    EXPECT_EQ(infos[1], (Bytes{0x56, 0, 0, 0, 1, 0x06}));
    const RecordingEntry& first = RadioRecordings()[0];
    EXPECT_EQ(first.Valid, 1);
    EXPECT_EQ(first.Record_No, 11);
    EXPECT_EQ(first.Data_Len, 20);
    EXPECT_EQ(RecordingTimeText(first), "2023-12-31 23:59:00");
    EXPECT_EQ(first.Call_ID, 4711);
    EXPECT_EQ(RadioRecordings()[1].Data_Len, 100);
    EXPECT_EQ(RadioRecordings()[2].Valid, 0);
    EXPECT_EQ(RadioRecordings()[7].Valid, 0);

    // A count of 0 asks for no information; every entry is then empty.
    radio.ResetCounts();
    radio.SetRecordings({});
    ReadList();
    EXPECT_EQ(radio.Count(SimFrame::RecordInfo), 0);
    EXPECT_EQ(RadioRecordings()[0].Valid, 0);

    // A count of 50,000 is taken: the first entry is asked for (its replies
    // here are spoilt, so the read ends after three of them, the view as it
    // was).
    radio.SetRecordings({{.recordNo = 1}});
    ReadList();
    radio.ResetCounts();
    messages.Clear();
    radio.SetReportedRecordCount(50000);
    radio.AddFault({.frame = SimFrame::RecordInfo, .times = 3, .fault = SimFault::BadChecksum});
    ReadList();
    EXPECT_EQ(radio.Count(SimFrame::RecordCount), 1);
    EXPECT_EQ(FramesOf(radio, 'V'), std::vector<Bytes>(3, Bytes{0x56, 0, 0, 0, 0, 0x06}));
    EXPECT_EQ(messages.Texts(), Texts({99017}));
    EXPECT_EQ(RadioRecordings()[0].Valid, 1);
    ExpectIdle();

    // A count above 50,000 is a bad reply: sent three times, then the port
    // closes with 99017 and the view stays as it was.
    radio.ResetCounts();
    messages.Clear();
    radio.SetReportedRecordCount(50001);
    ReadList();
    EXPECT_EQ(radio.Count(SimFrame::RecordCount), 3);
    EXPECT_EQ(messages.Texts(), Texts({99017}));
    EXPECT_EQ(RadioRecordings()[0].Valid, 1);
    ExpectIdle();
}

TEST_F(RadioServicesTest, ADownloadAsksPieceByPieceAndKeepsOnlyTheRecordingsBytes) {
    Bytes data(20);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(0x30 + i);
    radio.SetRecordings({{}, {}, {.recordNo = 3, .data = data}});
    ReadList();
    radio.ResetCounts();
    messages.Clear();
    Download(3);
    EXPECT_EQ(messages.Texts(), Texts({2004}));
    EXPECT_EQ(hooks.recordingsShown, 1);
    ExpectIdle();
    EXPECT_EQ(FramesOf(radio, 'M'),
              (std::vector<Bytes>{{0x4D, 0, 0, 0, 2, 0, 0, 0, 0x00, 0x10}, {0x4D, 0, 0, 0, 2, 0, 0, 0, 0x10, 0x10}}));
    // The radio fills the second piece after byte 4 with its own bytes.
    EXPECT_EQ(RecordViewContent.Data, data);
    EXPECT_EQ(RecordViewContent.Loaded, 1);
    // The view list gets it only from the window's OK.
    EXPECT_EQ(RadioRecordingContents()[2].Loaded, 0);
}

TEST_F(RadioServicesTest, RetryAfterACorruptedPieceAsksForThatPieceAgain) {
    Bytes data(100);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 3 + 1);
    radio.SetRecordings({{.data = data}});
    ReadList();
    radio.AddFault({.frame = SimFrame::RecordData, .address = 32, .times = 3, .fault = SimFault::BadChecksum});
    messages.Clear();
    messages.QueueAnswer(MsgResult::Retry);
    Download(1);
    EXPECT_EQ(messages.Texts(), Texts({2003, 2004}));
    EXPECT_EQ(radio.CountAt(SimFrame::RecordData, 32), 4);
    EXPECT_EQ(radio.CountAt(SimFrame::RecordData, 48), 1);
    EXPECT_EQ(RecordViewContent.Data, data);

    // Cancel instead: the failure, and the window's copy unchanged.
    radio.AddFault({.frame = SimFrame::RecordData, .address = 64, .times = 3, .fault = SimFault::BadChecksum});
    RecordViewContent = {};
    messages.Clear();
    messages.QueueAnswer(MsgResult::Cancel);
    Download(1);
    EXPECT_EQ(messages.Texts(), Texts({2003, 2006}));
    EXPECT_EQ(RecordViewContent.Loaded, 0);
    EXPECT_EQ(hooks.recordingsShown, 1);
    ExpectIdle();
}

TEST_F(RadioServicesTest, AnEntryWithoutDataStartsNoExchange) {
    radio.SetRecordings({{.data = {}}});
    ReadList();
    radio.ResetCounts();
    messages.Clear();
    Download(1);
    EXPECT_EQ(radio.TotalFrames(), 0);
    EXPECT_TRUE(messages.Texts().empty());
    ExpectIdle();
}

TEST_F(RadioServicesTest, PlayModeInAndOutAndPlayingStopsTheOneStillPlaying) {
    radio.SetRecordings({{.duration = 60, .data = Bytes(16)}, {.duration = 0, .data = Bytes(16)}});
    ReadList();
    radio.ResetCounts();
    messages.Clear();
    ASSERT_TRUE(test::RunServiceExchange(SessionRecordPlayMode, hooks, [](LinkEngine& e) { e.EnterRecordPlayMode(); }));
    EXPECT_TRUE(radio.InPlayMode());
    EXPECT_EQ(hooks.playModeOver, std::vector<bool>{false});
    ExpectIdle();

    // Row 1 plays for a minute: a second play stops it first, then plays.
    Play(1);
    EXPECT_EQ(radio.Frames().back(), (Bytes{0x5A, 0, 0, 0, 0, 1, 0x5B, 0x06}));
    EXPECT_EQ(PlayingIndex, 0);
    ExpectIdle();
    radio.ResetCounts();
    Play(2);
    EXPECT_EQ(radio.Frames(),
              (std::vector<Bytes>{{0x5A, 0, 0, 0, 0, 0, 0x5A, 0x06}, {0x5A, 0, 0, 0, 1, 1, 0x5C, 0x06}}));
    EXPECT_EQ(PlayingIndex, 1);
    // Row 2 lasts no time: the next play goes out alone.
    radio.ResetCounts();
    Play(1);
    EXPECT_EQ(radio.Count(SimFrame::Play), 1);
    EXPECT_TRUE(messages.Texts().empty());

    ASSERT_TRUE(test::RunServiceExchange(SessionRecordPlayMode, hooks, [](LinkEngine& e) { e.LeaveRecordPlayMode(); }));
    EXPECT_FALSE(radio.InPlayMode());
    EXPECT_EQ(hooks.playModeOver, (std::vector<bool>{false, false}));
    ExpectIdle();

    // No answer: the change is reported failed before 99017, and the
    // session is over.
    radio.AddFault({.frame = SimFrame::PlayMode, .times = -1, .fault = SimFault::Silence});
    ASSERT_TRUE(test::RunServiceExchange(
        SessionRecordPlayMode, hooks, [](LinkEngine& e) { e.EnterRecordPlayMode(); }, kQuick));
    EXPECT_EQ(radio.Count(SimFrame::PlayMode), 3);
    EXPECT_EQ(hooks.playModeOver, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(messages.Texts(), Texts({99017}));
    ExpectIdle();
}

}  // namespace
