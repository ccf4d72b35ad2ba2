// Whole exchanges over a real pseudo-terminal against the simulated radio.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_info.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "radiolink/comm_log.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/radio_frames.h"
#include "radiolink/radio_password.h"
#include "support/block_list_plan.h"
#include "support/link_harness.h"
#include "support/radio_sim.h"
#include "support/sparse_memory.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

namespace {

// Port time-outs for the tests of a silent radio: a tenth of the real ones.
constexpr int kQuickMs = 30;

// Each test gets a new fixture, but a test that runs several exchanges keeps the same radio, image
// and hooks throughout. Counts and texts therefore add up until ResetCounts or messages.Clear() is
// called, and fault rules stay until ClearFaults.
class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The port path and session state are globals that outlive a fixture, so they are reset
        // before the simulated radio's device is chosen.
        test::ResetLinkGlobals();
        comPort = radio.DevicePath();
    }
    void TearDown() override {
        // Runs even when an ASSERT ends a test early, so logging switched on inside a test cannot
        // reach the next one.
        LogEnabled = false;
        ClearLog();
        test::ResetLinkGlobals();
    }

    // A read plan: the password block, a few index and record blocks.
    test::BlockListPlan ReadPlan() {
        // Seven blocks of 16 bytes in all: one for the password, 32 / 16 = 2 for the index and 64
        // / 16 = 4 for the records.
        test::BlockListPlan p;
        p.AddBlocks(HeadPass, kPasswordBlock);
        p.AddBlocks(IndexPass, 0x24C1300, 32);
        p.AddBlocks(RecordPass, 0x800000, 64);
        return p;
    }
    test::BlockListPlan WritePlan() {
        // Holds only the password block. The blocks to be written have to be marked from onPack;
        // without that hook a write exchange stores nothing.
        test::BlockListPlan p;
        p.AddBlocks(HeadPass, kPasswordBlock);
        return p;
    }
    test::BlockListPlan EmbeddedPlan() {
        test::BlockListPlan p;
        p.AddBlocks(HeadPass, kPasswordBlock);
        // These 256 bytes include the password block at 0x02FA0020, so an embedded read asks for
        // that block twice.
        p.AddBlocks(RecordPass, 0x2FA0000, 256);
        return p;
    }
    // Turns text numbers into the wording the messages carry. In these tests 2004 and 2005 report
    // a finished read and write, 2006, 2007 and 2008 a failed read, write and embedded read, 2003
    // asks whether to retry, and 2002 introduces the reason a port did not open.
    std::vector<std::string> Texts(const std::vector<int>& keys) {
        std::vector<std::string> t;
        for (int k : keys) t.push_back(GetLangText(k));
        return t;
    }
    // The port handle as recorded in the setup file. The default "?" keeps a missing entry from
    // passing as the "0" of a closed port.
    std::string CommHandle() { return GetProfileString("language", "CommHandle", "?", SetupFilePath()); }

    // Declared first and so destroyed last: the folder is still there while the members below are
    // torn down.
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
    test::RadioSim radio;
    test::SparseMemory image;
    test::RecordingHooks hooks;
};

}  // namespace

TEST_F(LinkTest, ReadFillsTheImageFromTheRadio) {
    // Each byte holds its own offset, 0 to 63, so a block stored at the wrong place or in the
    // wrong order fails the comparison.
    for (uint32_t i = 0; i < 64; ++i) radio.Poke(0x800000 + i, Bytes{static_cast<uint8_t>(i)});
    radio.Fill(0x24C1300, 32, 0x0F);
    auto plan = ReadPlan();
    // True means only that the exchange was started. Refused and failed exchanges return true as
    // well, so the outcome has to be read from the messages and counts.
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks));
    EXPECT_EQ(image.Read(0x800000, 64), radio.Peek(0x800000, 64));
    EXPECT_EQ(image.Read(0x24C1300, 32), Bytes(32, 0x0F));
    EXPECT_EQ(messages.Texts(), Texts({2004}));
    EXPECT_EQ(radio.Count(SimFrame::Connect), 1);
    EXPECT_EQ(radio.Count(SimFrame::Identify), 1);
    EXPECT_EQ(radio.Count(SimFrame::Read), 1 + 2 + 4);
    EXPECT_EQ(radio.Count(SimFrame::End), 1);
    EXPECT_EQ(hooks.applied, 1);
    EXPECT_EQ(hooks.windowCloses, 1);
    EXPECT_EQ(PortHandle, 0);
    EXPECT_EQ(CommHandle(), "0");
    EXPECT_EQ(SessionKind, SessionIdle);
    EXPECT_EQ(LinkState, StateIdle);
}

TEST_F(LinkTest, WriteStoresTheMarkedBlocksInTheRadio) {
    auto plan = WritePlan();
    // Called during the exchange, once the password has been accepted: it fills the image and
    // marks what is to be sent. The plan must be captured by reference, since the blocks are added
    // to the one already in use.
    hooks.onPack = [&] {
        image.Fill(0x02FA0020, 16, 0xFF);
        image.Fill(0x1000000, 48, 0x3C);
        plan.MarkBlocks(0x1000000, 48, RecordPass);
        plan.MarkBlocks(0x02FA0020, 16, RecordPass);
    };
    ASSERT_TRUE(test::RunExchange(SessionWriteRadio, plan, image, hooks));
    EXPECT_EQ(radio.Peek(0x1000000, 48), Bytes(48, 0x3C));
    EXPECT_EQ(messages.Texts(), Texts({2005}));
    // 48 bytes make three blocks and the password area one more, so four write frames.
    EXPECT_EQ(radio.Count(SimFrame::Write), 4);
    // The frame of the password block of sixteen FF, byte for byte.
    Bytes expected = {0x57, 0x02, 0xFA, 0x00, 0x20, 0x10};
    // The header above is the command byte, the address with its high byte first, and the length
    // 0x10; the sixteen data bytes follow.
    expected.insert(expected.end(), 16, 0xFF);
    // The checksum is the low byte of the sum of address, length and data, without the leading
    // 0x57: 02 + FA + 00 + 20 + 10 = 0x12C, plus 16 * FF = 0xFF0, gives 0x111C, hence 1C.
    expected.push_back(0x1C);
    expected.push_back(0x06);
    auto frames = radio.Frames();
    // Searches all frames received, so the test does not depend on the order in which the marked
    // blocks are sent.
    EXPECT_NE(std::find(frames.begin(), frames.end(), expected), frames.end());
}

TEST_F(LinkTest, IdentityRefusalsEndTheExchangeWithTheKindsText) {
    struct Case {
        const char* what;
        std::string model, version;
        uint8_t band;
        int kind;
        std::vector<int> texts;
    };
    // Where two texts are expected, the first names what differs and the second is the failure
    // text of that kind of exchange. A different band stops a write but not a read.
    const std::vector<Case> cases = {
        {"other model, read", "VQ-RK9", "V100", 0, SessionReadRadio, {99107, 2006}},
        {"other version, read", "VQ-RK8", "V101", 0, SessionReadRadio, {99110, 2006}},
        {"other band, read passes", "VQ-RK8", "V100", 5, SessionReadRadio, {2004}},
        {"other band, write", "VQ-RK8", "V100", 5, SessionWriteRadio, {99111, 2007}},
        {"other model, embedded information", "XX", "V100", 0, SessionReadEmbeddedInfo, {99107, 2008}},
    };
    for (const Case& c : cases) {
        messages.Clear();
        radio.ResetCounts();
        radio.SetModel(c.model);
        radio.SetVersion(c.version);
        radio.SetBandCode(c.band);
        // Set again for every case, so that the identity the radio is compared with never depends
        // on the case before.
        ProductName = "VQ-RK8";
        VersionText = "V100";
        // The embedded case can take the write plan too, because it is refused before any block of
        // the plan is requested.
        auto plan = c.kind == SessionReadRadio ? ReadPlan() : WritePlan();
        ASSERT_TRUE(test::RunExchange(c.kind, plan, image, hooks)) << c.what;
        EXPECT_EQ(messages.Texts(), Texts(c.texts)) << c.what;
        // More than one text marks a refusal. It must come before the first read, so not even the
        // password block is requested.
        if (c.texts.size() > 1) {
            EXPECT_EQ(radio.Count(SimFrame::Read), 0) << c.what;
            EXPECT_EQ(ProductName, "VQ-RK8") << c.what;  // the refused radio's name stays out
            EXPECT_EQ(VersionText, "V100") << c.what;
        }
        EXPECT_EQ(PortHandle, 0) << c.what;
        EXPECT_EQ(SessionKind, SessionIdle) << c.what;
    }
}

TEST_F(LinkTest, OneBadReplyThenAGoodOneIsOneResend) {
    struct Case {
        const char* what;
        SimFault fault;
    };
    for (Case c : {Case{"bad checksum", SimFault::BadChecksum}, Case{"another block", SimFault::OtherAddress},
                   Case{"short", SimFault::ShortReply}, Case{"refusal byte", SimFault::Nak}}) {
        messages.Clear();
        radio.ResetCounts();
        radio.ClearFaults();
        // The rule strikes one read of the second record block; the resend then gets a proper
        // answer.
        radio.AddFault({.frame = SimFrame::Read, .address = 0x800010, .fault = c.fault});
        auto plan = ReadPlan();
        // 30 * 10 = 300 ms, ten times the time-out used for silent radios.
        ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks, kQuickMs * 10)) << c.what;
        EXPECT_EQ(radio.CountAt(SimFrame::Read, 0x800010), 2) << c.what;
        // Seven planned blocks and one resend: the blocks already received are not requested
        // again.
        EXPECT_EQ(radio.Count(SimFrame::Read), 8) << c.what;
        EXPECT_EQ(messages.Texts(), Texts({2004})) << c.what;
    }
}

TEST_F(LinkTest, SilentRadioGetsThreeConnectFramesThenTheQuestion) {
    // Unlimited, and never cleared in this test, so the radio stays silent for both kinds.
    radio.AddFault({.frame = SimFrame::Connect, .times = -1, .fault = SimFault::Silence});
    for (int kind : {SessionReadRadio, SessionWriteRadio}) {
        messages.Clear();
        radio.ResetCounts();
        // Answers are used in the order queued: the first question gets Retry, the second Cancel.
        messages.QueueAnswer(MsgResult::Retry);
        messages.QueueAnswer(MsgResult::Cancel);
        auto plan = kind == SessionReadRadio ? ReadPlan() : WritePlan();
        ASSERT_TRUE(test::RunExchange(kind, plan, image, hooks, kQuickMs));
        EXPECT_EQ(radio.Count(SimFrame::Connect), 6);  // Retry started again from the connect frame
        // Two rounds of three connect frames and nothing else, so no END frame follows a
        // connection that was never made.
        EXPECT_EQ(radio.TotalFrames(), 6);
        EXPECT_EQ(plan.plansStarted, 2);  // with a fresh plan
        EXPECT_EQ(messages.Texts(), Texts({2003, 2003, kind == SessionReadRadio ? 2006 : 2007}));
        EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::RetryCancel);
        EXPECT_EQ(SessionKind, SessionIdle);
        EXPECT_EQ(PortHandle, 0);
    }
}

TEST_F(LinkTest, ARadioThatStopsAnsweringNeverHangs) {
    struct Case {
        const char* what;
        test::SimFaultRule rule;
        int kind;
        std::vector<int> texts;
    };
    // With skip = 3 the first three reads are answered and the radio falls silent at the fourth. A
    // missing answer to END does not turn a write into a failure: the text is still 2005 and no
    // question is asked.
    const std::vector<Case> cases = {
        {"cable pulled during the reads",
         {.frame = SimFrame::Read, .skip = 3, .fault = SimFault::SilentForever},
         SessionReadRadio,
         {2003, 2006}},
        {"short replies for good",
         {.frame = SimFrame::Read, .times = -1, .fault = SimFault::ShortReply},
         SessionReadRadio,
         {2003, 2006}},
        {"END never acknowledged after a write",
         {.frame = SimFrame::End, .times = -1, .fault = SimFault::Silence},
         SessionWriteRadio,
         {2005}},
    };
    for (const Case& c : cases) {
        messages.Clear();
        radio.ResetCounts();
        radio.ClearFaults();
        radio.AddFault(c.rule);
        auto plan = c.kind == SessionReadRadio ? ReadPlan() : WritePlan();
        ASSERT_TRUE(test::RunExchange(c.kind, plan, image, hooks, kQuickMs)) << c.what;
        // No answer is queued here, and 2003 appears just once before the failure text: an
        // unanswered question does not start another round.
        EXPECT_EQ(messages.Texts(), Texts(c.texts)) << c.what;
        EXPECT_EQ(PortHandle, 0) << c.what;
        EXPECT_EQ(SessionKind, SessionIdle) << c.what;
    }
    // Counts are reset at the top of each turn, so this looks at the last case alone: END is sent
    // three times before the exchange gives up waiting.
    EXPECT_EQ(radio.Count(SimFrame::End), 3);
}

TEST_F(LinkTest, ARadioSlowerThanTheTimeOutsIsNotTakenForASilentOne) {
    // Its thread takes longer over every answer than the time-out of any
    // reply of this read, as on a machine too busy to run it: each frame
    // still goes once, the counts are final when the exchange returns, and
    // silence still ends the exchange.
    constexpr int kShortMs = 10;
    // 300 ms of thinking against time-outs of 10 ms.
    radio.SetThinkingTime(std::chrono::milliseconds(kShortMs * 30));
    radio.Poke(0x800000, Bytes(16, 0x3C));
    test::BlockListPlan plan;
    plan.AddBlocks(HeadPass, kPasswordBlock);
    plan.AddBlocks(RecordPass, 0x800000, 16);
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks, kShortMs));
    EXPECT_EQ(messages.Texts(), Texts({2004}));
    EXPECT_EQ(image.Read(0x800000, 16), Bytes(16, 0x3C));
    EXPECT_EQ(radio.Count(SimFrame::Read), 2);
    // One connect, one identify, two reads and one END: no frame was repeated although every
    // answer came later than its time-out.
    EXPECT_EQ(radio.TotalFrames(), 1 + 1 + 2 + 1);

    messages.Clear();
    radio.ResetCounts();
    radio.AddFault({.frame = SimFrame::Identify, .times = -1, .fault = SimFault::Silence});
    // The same plan serves again, as an exchange starts its plan anew. Connect is answered once
    // and identify is tried three times, which makes the four frames counted below.
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks, kShortMs));
    EXPECT_EQ(messages.Texts(), Texts({2003, 2006}));
    EXPECT_EQ(radio.Count(SimFrame::Connect), 1);
    EXPECT_EQ(radio.Count(SimFrame::Identify), 3);
    EXPECT_EQ(radio.TotalFrames(), 4);
    EXPECT_EQ(PortHandle, 0);
}

TEST_F(LinkTest, PasswordIsAskedOncePerRunAndCancelEndsTheExchange) {
    radio.SetPassword("1234");
    auto plan = ReadPlan();
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks));
    EXPECT_EQ(hooks.passwordAsks, 1);  // Cancel: nothing typed
    EXPECT_EQ(messages.Texts(), Texts({2006}));
    // The password block is the only one read; the index and record blocks stay untouched until
    // the password is accepted.
    EXPECT_EQ(radio.Count(SimFrame::Read), 1);
    // Nothing is remembered after Cancel, which is why the next exchange asks again.
    EXPECT_EQ(TypedPassword, "");

    messages.Clear();
    hooks.typedOnAsk = "1234";
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks));
    EXPECT_EQ(hooks.passwordAsks, 2);
    EXPECT_EQ(messages.Texts(), Texts({2004}));

    // Remembered for the run: neither a second read nor the embedded
    // information (which reads the block twice) asks again.
    messages.Clear();
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks));
    auto embedded = EmbeddedPlan();
    ASSERT_TRUE(test::RunExchange(SessionReadEmbeddedInfo, embedded, image, hooks));
    EXPECT_EQ(hooks.passwordAsks, 2);
    // One text for two exchanges, because a successful embedded read gives no result message.
    EXPECT_EQ(messages.Texts(), Texts({2004}));

    // A wrong password typed fails the write with its own text.
    radio.SetPassword("9999");
    // The remembered "1234" no longer fits the radio, so the user is asked a third time. One wrong
    // answer ends the exchange.
    hooks.typedOnAsk = "1111";
    auto write = WritePlan();
    ASSERT_TRUE(test::RunExchange(SessionWriteRadio, write, image, hooks));
    EXPECT_EQ(hooks.passwordAsks, 3);
    // The messages were not cleared since the read above, so only the last one belongs to this
    // write.
    EXPECT_EQ(messages.Texts().back(), GetLangText(2007));
    // The password is checked before packing, so a refused write never builds its data.
    EXPECT_EQ(hooks.packs, 0);
}

TEST_F(LinkTest, EmbeddedInformationReadFillsRadioInfo) {
    radio.Poke(0x02FA0010, Bytes{'V', 'Q', '-', 'R', 'K', '8', 0x00});
    radio.Poke(0x02FA0024, Bytes{0x20, 0x24});
    const char* serial = "SN-0042";
    // Copies the seven characters without a NUL, so the text has to end at the unwritten memory
    // behind it.
    radio.Poke(0x02FA0030, Bytes(serial, serial + 7));
    auto plan = EmbeddedPlan();
    RadioInfo = {};
    ASSERT_TRUE(test::RunExchange(SessionReadEmbeddedInfo, plan, image, hooks));
    EXPECT_EQ(hooks.embeddedShown, 1);
    EXPECT_TRUE(messages.Texts().empty());  // no result message
    EXPECT_EQ(RadioInfo.Bcd_Code, 2024);
    EXPECT_EQ(RadioInfo.Radio_Model, "VQ-RK8");
    EXPECT_EQ(RadioInfo.Serial_No.Str(), "SN-0042");
    EXPECT_EQ(radio.CountAt(SimFrame::Read, kPasswordBlock), 2);
    // One password block plus 256 / 16 = 16 blocks of the area.
    EXPECT_EQ(radio.Count(SimFrame::Read), 17);

    radio.Erase();  // an erased area gives empty texts
    // Without this, blocks from the first read would still be in the image.
    image.Clear();
    ASSERT_TRUE(test::RunExchange(SessionReadEmbeddedInfo, plan, image, hooks));
    EXPECT_EQ(RadioInfo.Bcd_Code, 0);
    EXPECT_EQ(RadioInfo.Radio_Model, "");
    EXPECT_TRUE(RadioInfo.Serial_No.Empty());
    EXPECT_EQ(SessionKind, SessionIdle);

    // A failed read leaves RadioInfo as it was and shows no window.
    radio.Poke(0x02FA0024, Bytes{0x19, 0x99});
    // The radio now holds 20 years' worth of difference: 0x19, 0x99 would read as 1999, so a
    // Bcd_Code still at 0 shows that nothing was parsed after the failure.
    radio.AddFault({.frame = SimFrame::Identify, .times = -1, .fault = SimFault::Silence});
    ASSERT_TRUE(test::RunExchange(SessionReadEmbeddedInfo, plan, image, hooks, kQuickMs));
    EXPECT_EQ(RadioInfo.Bcd_Code, 0);
    EXPECT_EQ(hooks.embeddedShown, 2);
    // The list was never cleared in this test, so it also proves that the two successful reads
    // said nothing.
    EXPECT_EQ(messages.Texts(), Texts({2003, 2008}));
    RadioInfo = {};
}

TEST_F(LinkTest, APortHeldByAnotherProcessGivesTheMessageAndStartsNothing) {
    // The child reports through ready whether it holds the port, and waits on go until it may let
    // go of it.
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t child = fork();
    if (child == 0) {
        // Only system calls here: the child holds the port until told to go.
        int fd = ::open(comPort.c_str(), O_RDWR | O_NOCTTY);
        // The lock must not block: a port already locked is reported as '0' instead of stopping
        // the test.
        char ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        char g;
        (void)!::read(go[0], &g, 1);
        // Leaves without running the destructors and exit handlers copied from the test process.
        _exit(0);
    }
    char ok = 0;
    // Waits for the child's report, so the exchange below cannot get to the port before the lock
    // is taken.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    auto plan = ReadPlan();
    bool started = ok == '1' && test::RunExchange(SessionReadRadio, plan, image, hooks);
    (void)!write(go[1], "g", 1);
    // The child's exit closes its descriptor and releases the lock, so the port is free for the
    // second half of the test.
    waitpid(child, nullptr, 0);
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
    // Checked only after the child has been released and reaped; a failure here leaves no process
    // waiting.
    ASSERT_EQ(ok, '1');

    EXPECT_FALSE(started);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], GetLangText(2002) + "\n" + comPort + ": " + std::strerror(EBUSY));
    EXPECT_EQ(radio.TotalFrames(), 0);
    EXPECT_EQ(SessionKind, SessionIdle);
    EXPECT_EQ(PortHandle, 0);
    EXPECT_EQ(CommHandle(), "0");

    // Once free, the port opens and the handle is recorded while open.
    messages.Clear();
    ASSERT_TRUE(BeginExchange(SessionReadRadio));
    EXPECT_EQ(CommHandle(), std::to_string(PortHandle));
    // A second exchange is refused and the running one keeps its kind.
    EXPECT_FALSE(BeginExchange(SessionReadEmbeddedInfo));
    EXPECT_EQ(SessionKind, SessionReadRadio);
    EXPECT_NE(PortHandle, 0);
    // The list was cleared before the port was opened, so this one message comes from the refused
    // second exchange.
    EXPECT_EQ(messages.Texts().size(), 1u);
    // No engine runs here to end the session, so the test closes the port itself, which also puts
    // the recorded handle back to 0.
    ClosePort();
    EXPECT_EQ(CommHandle(), "0");
}

TEST_F(LinkTest, PortThatCannotBeOpenedSaysWhy) {
    struct Case {
        const char* what;
        std::string path;
        std::string reason;
    };
    test::TempDir dir;
    // An ordinary file can be opened but is no terminal, which gives ENOTTY where the missing path
    // gives ENOENT.
    test::WriteFile(dir.File("plain"), "not a terminal");
    for (const Case& c : {Case{"missing device", dir.File("ttyUSB9"), std::strerror(ENOENT)},
                          Case{"not a serial device", dir.File("plain"), std::strerror(ENOTTY)}}) {
        messages.Clear();
        comPort = c.path;
        EXPECT_FALSE(BeginExchange(SessionWriteRadio)) << c.what;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{GetLangText(2002) + "\n" + c.path + ": " + c.reason})
            << c.what;
        EXPECT_EQ(PortHandle, 0) << c.what;
        EXPECT_EQ(SessionKind, SessionIdle) << c.what;
    }
    // The log notes the attempt to open, then nothing about line settings.
    LogEnabled = true;
    messages.Clear();
    comPort = dir.File("ttyUSB9");
    EXPECT_FALSE(BeginExchange(SessionReadRadio));
    // A session that opens its port goes on with two lines about the settings; here the log stops
    // at the fourth, which is written although opening failed.
    ASSERT_EQ(LogLines().size(), 4u);
    EXPECT_TRUE(LogLines()[3].starts_with("打开串口完毕:"));
    LogEnabled = false;

    messages.Clear();
    // Set directly and passed to StartCommSession, without BeginExchange, to try a kind that no
    // exchange has; 0, the idle kind, is refused just as quietly.
    SessionKind = 9;  // not an exchange: nothing opens, nothing is said
    EXPECT_FALSE(StartCommSession());
    SessionKind = 0;
    EXPECT_FALSE(StartCommSession());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LinkTest, TheLogNotesTheSessionAndEveryFrame) {
    LogEnabled = true;
    // The write plan serves for a read here: with the password block alone the log stays short.
    auto plan = WritePlan();
    ASSERT_TRUE(test::RunExchange(SessionReadRadio, plan, image, hooks));
    const auto& lines = LogLines();
    // An ASSERT, because the indexing below would run past the end of a shorter log.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_TRUE(lines[0].starts_with("数字联系人：0:"));
    EXPECT_TRUE(lines[1].starts_with("其他数据：1:"));
    EXPECT_TRUE(lines[2].starts_with("打开串口:"));
    EXPECT_TRUE(lines[3].starts_with("打开串口完毕:"));
    EXPECT_TRUE(lines[4].starts_with("设置串口:"));
    EXPECT_TRUE(lines[5].starts_with("设置串口完毕:"));
    EXPECT_TRUE(lines[6].starts_with("发送联机指令:"));
    // Every byte is written as two hex digits and a blank, so the line ends with a blank too.
    EXPECT_EQ(lines[7], "PC Tx:50 52 4F 47 52 41 4D ");
    EXPECT_EQ(lines[8], "PC Rx:46 51 06 ");
    EXPECT_EQ(lines[9], "PC Tx:02 ");
    EXPECT_EQ(lines.back(), "PC Rx:06 ");
    // Saved at the end of a successful read.
    EXPECT_NE(test::ReadFile(folder.File("Log_Str.txt")).find("PC Tx:45 4E 44 \r\n"), std::string::npos);
}
