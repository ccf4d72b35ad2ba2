// The engine's decisions driven with bytes alone: a fake driver notes each
// frame, the test answers it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_driver.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "support/block_list_plan.h"
#include "support/link_harness.h"
#include "support/sparse_memory.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

// One Transmit call as the engine made it. The frame is copied, because the span it came in only
// borrows the engine's bytes.
struct Sent {
    Bytes frame;
    size_t replyLength;
    int delayMs;
};

// Stands in for the serial port and never answers by itself, so each test decides what comes back
// and when. Shutdown and Release zero the global PortHandle and Reopen sets it to 99, which is why
// a test that runs a second exchange first sets the handle to 99 again.
class FakeDriver : public LinkDriver {
public:
    void Transmit(std::span<const uint8_t> frame, size_t replyLength, int delayMs) override {
        sent.push_back({Bytes(frame.begin(), frame.end()), replyLength, delayMs});
    }
    void Shutdown() override {
        ++shutdowns;
        PortHandle = 0;
    }
    void Release() override { PortHandle = 0; }
    bool Reopen(std::string*) override {
        ++reopens;
        PortHandle = 99;
        return true;
    }
    std::vector<Sent> sent;
    int shutdowns = 0;
    int reopens = 0;
};

// Builds the 16-byte reply to the identify request: 'I', the model in bytes 1 to 6, the band in
// byte 8, "V100" in bytes 9 to 12 and 0x06 at the end. Bytes 7, 13 and 14 stay zero.
Bytes Identity(uint8_t band = 0) {
    Bytes r(16, 0x00);
    const char* model = "VQ-RK8";
    for (int i = 0; i < 6; ++i) r[1 + i] = static_cast<uint8_t>(model[i]);
    r[0] = 'I';
    r[8] = band;
    r[9] = 'V', r[10] = '1', r[11] = '0', r[12] = '0';
    r[15] = 0x06;
    return r;
}

// Runs the engine without a port or a thread: StartExchange sends the first frame, and each
// OnPortData call hands over a reply and makes the engine take its next step at once. The session
// kind, link state, port handle and resend count are globals, so they are reset around each test,
// and a test sets SessionKind before it starts an exchange.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLinkGlobals();
        PortHandle = 99;  // the fake's port: never touched
    }
    void TearDown() override {
        PortHandle = 0;
        test::ResetLinkGlobals();
    }

    // Answers the last frame with the radio's reply for it.
    void AnswerLast(LinkEngine& engine) {
        // Picks the reply by the last frame sent, so at least one frame must have gone out. The
        // engine usually sends its next frame inside OnPortData, and calling this repeatedly walks
        // through the exchange.
        const Bytes& f = driver.sent.back().frame;
        if (f == ConnectFrame()) return engine.OnPortData(Bytes{'F', 'Q', 0x06});
        if (f == IdentifyRequest()) return engine.OnPortData(Identity());
        if (f[0] == 'R') {
            // The reply repeats the address asked for, with 16 bytes taken from `radio` there, so
            // a test decides what is read by filling `radio` beforehand.
            uint32_t a = FrameAddress(f);
            return engine.OnPortData(BlockFrame(a, radio.Read(a, 16)));
        }
        engine.OnPortData(Bytes{0x06});  // writes and END
    }
    // The limit keeps an engine that never finishes from hanging the test; it then returns with
    // the engine still running.
    void RunToEnd(LinkEngine& engine, int limit = 1000) {
        while (engine.Running() && limit-- > 0) AnswerLast(engine);
    }
    std::vector<std::string> Texts(std::initializer_list<int> keys) {
        std::vector<std::string> t;
        for (int k : keys) t.push_back(GetLangText(k));
        return t;
    }

    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
    FakeDriver driver;
    test::BlockListPlan plan;
    // The PC's side of the transfer. It is kept apart from `radio`, so data found here after a
    // read must have come through the frames.
    test::SparseMemory image;
    test::SparseMemory radio;
    test::RecordingHooks hooks;
};

}  // namespace

TEST_F(EngineTest, ReadWalksThePassesInOrderAndEndsWithItsMessage) {
    plan.AddBlocks(HeadPass, kPasswordBlock);
    // A frame carries 16 bytes, so these 32 bytes take two requests, 0x1000 and 0x1010, and the 48
    // bytes below take three.
    plan.AddBlocks(IndexPass, 0x1000, 32);
    plan.AddBlocks(RecordPass, 0x800000, 48);
    // Only the middle one of the three record blocks is filled; finding the pattern at the same
    // address in `image` shows that a reply is stored where it was asked for.
    radio.Fill(0x800010, 16, 0x5A);
    SessionKind = SessionReadRadio;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    RunToEnd(engine);

    std::vector<Bytes> frames;
    for (const Sent& s : driver.sent) frames.push_back(s.frame);
    std::vector<Bytes> want = {ConnectFrame(),        IdentifyRequest(),     ReadRequest(kPasswordBlock),
                               ReadRequest(0x1000),   ReadRequest(0x1010),   ReadRequest(0x800000),
                               ReadRequest(0x800010), ReadRequest(0x800020), EndFrame()};
    EXPECT_EQ(frames, want);
    EXPECT_EQ(driver.sent.back().delayMs, 1);  // the end frame waits a moment
    EXPECT_EQ(driver.sent[0].replyLength, 3u);
    EXPECT_EQ(driver.sent[1].replyLength, 16u);
    EXPECT_EQ(driver.sent[2].replyLength, 24u);
    EXPECT_EQ(driver.sent.back().replyLength, 1u);
    EXPECT_EQ(image.Read(0x800010, 16), Bytes(16, 0x5A));
    EXPECT_EQ(hooks.applied, 1);
    EXPECT_EQ(hooks.windowCloses, 1);
    EXPECT_EQ(driver.shutdowns, 1);
    EXPECT_EQ(messages.Texts(), Texts({2004}));
    // Progress: 0 at the connect reply, then the two counted passes.
    EXPECT_EQ(hooks.progress, (std::vector<int>{0, 0, 50, 100, 0, 33, 67, 100}));
    EXPECT_EQ(LinkState, StateIdle);
    EXPECT_EQ(SessionKind, SessionIdle);
}

TEST_F(EngineTest, WritePacksWhenTheRecordPassBeginsAndSendsTheMarkedBlocks) {
    plan.AddBlocks(HeadPass, kPasswordBlock);
    // The record blocks are marked only while packing runs, so the engine must pack before it
    // looks for the first block to send. The 32 bytes make two frames, 0x2000 and 0x2010.
    hooks.onPack = [&] {
        image.Fill(0x2000, 32, 0x42);
        plan.MarkBlocks(0x2000, 32, RecordPass);
    };
    SessionKind = SessionWriteRadio;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    RunToEnd(engine);

    // Connect, identify, the password block read from the radio, two written blocks and the end
    // frame.
    ASSERT_EQ(driver.sent.size(), 6u);
    EXPECT_EQ(driver.sent[2].frame, ReadRequest(kPasswordBlock));
    EXPECT_EQ(driver.sent[3].frame, BlockFrame(0x2000, Bytes(16, 0x42)));
    EXPECT_EQ(driver.sent[3].replyLength, 1u);
    EXPECT_EQ(driver.sent[4].frame, BlockFrame(0x2010, Bytes(16, 0x42)));
    EXPECT_EQ(driver.sent[5].frame, EndFrame());
    EXPECT_EQ(hooks.packs, 1);
    EXPECT_EQ(messages.Texts(), Texts({2005}));
}

TEST_F(EngineTest, FailedPackingSendsOnlyTheEndFrame) {
    plan.AddBlocks(HeadPass, kPasswordBlock);
    hooks.packResult = false;
    SessionKind = SessionWriteRadio;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    RunToEnd(engine);
    // Connect, identify, the password block and the end frame: the radio has already been
    // connected when packing fails, so the session is still closed in order, with no block
    // written.
    ASSERT_EQ(driver.sent.size(), 4u);
    EXPECT_EQ(driver.sent[3].frame, EndFrame());
    EXPECT_EQ(messages.Texts(), Texts({2007, 99005}));

    // The same with the end frame never acknowledged: three sends, then the
    // port closes with 99017, and the state and the window are still released.
    driver.sent.clear();
    messages.Clear();
    PortHandle = 99;
    SessionKind = SessionWriteRadio;
    engine.StartExchange();
    while (engine.Running() && driver.sent.back().frame != EndFrame()) AnswerLast(engine);
    // An empty reply stands for silence. The first two make the engine send the end frame again,
    // the third makes it give up, which gives the three sends counted below.
    for (int i = 0; i < 3 && engine.Running(); ++i) engine.OnPortData({});
    EXPECT_FALSE(engine.Running());
    int ends = 0;
    for (const Sent& s : driver.sent) ends += s.frame == EndFrame();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(messages.Texts(), Texts({99017}));
    EXPECT_EQ(LinkState, StateIdle);
    EXPECT_EQ(SessionKind, SessionIdle);
    // The hooks are shared by both exchanges, so this is one close for each.
    EXPECT_EQ(hooks.windowCloses, 2);
    EXPECT_EQ(PortHandle, 0);
}

TEST_F(EngineTest, ShortAndWrongRepliesAreResentThenAsked) {
    plan.AddBlocks(HeadPass, kPasswordBlock);
    SessionKind = SessionReadRadio;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    AnswerLast(engine);  // connect
    AnswerLast(engine);  // identity
    ASSERT_EQ(driver.sent.back().frame, ReadRequest(kPasswordBlock));
    Bytes good = BlockFrame(kPasswordBlock, Bytes(16, 0xFF));
    // One byte where 24 are expected: too short to be the block, so the request is repeated.
    engine.OnPortData(std::span(good).first(1));  // a lone refusal byte
    EXPECT_EQ(driver.sent.back().frame, ReadRequest(kPasswordBlock));
    EXPECT_EQ(ResendCount, 1);
    // Well formed but 16 bytes further on. Taking it would put another block's data at the
    // password block's address.
    engine.OnPortData(BlockFrame(kPasswordBlock + 16, Bytes(16, 0xFF)));  // another block's reply
    EXPECT_EQ(ResendCount, 2);
    engine.OnPortData(good);
    EXPECT_EQ(driver.sent.back().frame, EndFrame());
    EXPECT_EQ(ResendCount, 0);  // a new frame starts its own count
    // Connect, identify, the block's request three times (once and two resends) and the end frame.
    EXPECT_EQ(driver.sent.size(), 6u);
    AnswerLast(engine);
    EXPECT_EQ(messages.Texts(), Texts({2004}));
}

TEST_F(EngineTest, AFaultInAStepClosesThePortAndReleasesEverything) {
    struct ThrowingHooks : test::RecordingHooks {
        bool ApplyRead() override { throw std::runtime_error("boom"); }
    } throwing;
    plan.AddBlocks(HeadPass, kPasswordBlock);
    SessionKind = SessionReadRadio;
    {
        LinkEngine engine(driver, plan, image, throwing);
        engine.StartExchange();
        RunToEnd(engine);
        EXPECT_FALSE(engine.Running());
    }
    // The fault's own message is the only one: neither the success text 2004 nor the failure text
    // 2006 joins it.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"CommEnd_Error"});
    EXPECT_EQ(throwing.windowCloses, 1);
    EXPECT_EQ(SessionKind, SessionIdle);

    // A fault while sending (the port went away under the driver).
    struct FailingDriver : FakeDriver {
        // StartExchange itself sends the connect frame, so this throws before any reply is due.
        // The engine must catch it and end the exchange there; the exception must not reach the
        // caller.
        void Transmit(std::span<const uint8_t>, size_t, int) override { throw std::runtime_error("gone"); }
    } failing;
    messages.Clear();
    PortHandle = 99;
    SessionKind = SessionWriteRadio;
    LinkEngine engine(failing, plan, image, hooks);
    engine.StartExchange();
    EXPECT_FALSE(engine.Running());
    // The exception's text goes on a second line below the message.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{GetLangText(2002) + "\ngone"});
    EXPECT_EQ(failing.shutdowns, 1);
    EXPECT_EQ(LinkState, StateIdle);
    EXPECT_EQ(SessionKind, SessionIdle);
    EXPECT_EQ(hooks.windowCloses, 1);
}

TEST_F(EngineTest, AReadThatCannotBeAppliedReportsFailure) {
    plan.AddBlocks(HeadPass, kPasswordBlock);
    // Every frame is answered here, yet the user must see the failure text 2006 instead of 2004,
    // because the document did not take the data.
    hooks.applyResult = false;
    SessionKind = SessionReadRadio;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    RunToEnd(engine);
    EXPECT_EQ(messages.Texts(), Texts({2006}));
}

TEST_F(EngineTest, PlayModeStepsDoNotStartAsTransfers) {
    SessionKind = SessionRecordPlayMode;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    EXPECT_FALSE(engine.Running());
    EXPECT_TRUE(driver.sent.empty());
    // No frame went out, but the engine still closes the port it was given and sets the session
    // back to idle.
    EXPECT_EQ(driver.shutdowns, 1);
    EXPECT_EQ(SessionKind, SessionIdle);
}

TEST_F(EngineTest, OnlyThePictureBlockAskedForIsTaken) {
    SessionKind = SessionReadPicture;
    // A picture read is built without a plan or an image; its blocks simply follow one another, 16
    // bytes apart from 0x042C0000.
    LinkEngine engine(driver, hooks);
    engine.StartExchange();
    AnswerLast(engine);  // connect
    AnswerLast(engine);  // identity
    AnswerLast(engine);  // block 0
    ASSERT_EQ(driver.sent.back().frame, ReadRequest(0x042C0010));
    Bytes wrongLength = BlockFrame(0x042C0010, Bytes(16, 1));
    wrongLength[5] = 0x08;
    // The sum is worked out again after the length byte is changed, so the wrong length alone must
    // get the reply refused.
    wrongLength[22] = SumBytes(wrongLength, 1, 21);
    // The block already taken, as if its reply came twice. Accepting it would store old data in
    // the place of the next block.
    const Bytes previous = BlockFrame(0x042C0000, Bytes(16, 1));
    engine.OnPortData(wrongLength);
    engine.OnPortData(previous);
    EXPECT_EQ(ResendCount, 2);
    EXPECT_EQ(driver.sent.back().frame, ReadRequest(0x042C0010));
    engine.OnPortData(BlockFrame(0x042C0010, Bytes(16, 1)));
    EXPECT_EQ(driver.sent.back().frame, ReadRequest(0x042C0020));
    // Ends the exchange with blocks still to come, so that the globals are free for the second
    // engine.
    engine.Abort();

    // In a document read a picture block is not taken.
    driver.sent.clear();
    PortHandle = 99;
    plan.AddBlocks(HeadPass, kPasswordBlock);
    SessionKind = SessionReadRadio;
    LinkEngine reader(driver, plan, image, hooks);
    reader.StartExchange();
    AnswerLast(reader);
    AnswerLast(reader);
    reader.OnPortData(BlockFrame(0x042C0000, Bytes(16, 1)));
    EXPECT_EQ(ResendCount, 1);
    reader.Abort();
}

TEST_F(EngineTest, OnlyAWriteThatWentThroughTakesThePackedDocument) {
    plan.AddBlocks(HeadPass, kPasswordBlock);
    hooks.onPack = [&] { plan.MarkBlocks(0x2000, 32, RecordPass); };
    // Runs one write on a fresh engine, with `answer` playing the radio, and returns how often the
    // packed document was taken. The shared counter, messages and port are set afresh first, so
    // each case counts only its own.
    auto write = [&](auto answer) {
        driver.sent.clear();
        messages.Clear();
        hooks.writesApplied = 0;
        PortHandle = 99;
        SessionKind = SessionWriteRadio;
        LinkEngine engine(driver, plan, image, hooks);
        engine.StartExchange();
        answer(engine);
        EXPECT_FALSE(engine.Running());
        return hooks.writesApplied;
    };
    EXPECT_EQ(write([&](LinkEngine& e) { RunToEnd(e); }), 1);
    // Everything went across but the end frame's acknowledgement: a success.
    EXPECT_EQ(write([&](LinkEngine& e) {
                  while (driver.sent.back().frame != EndFrame()) AnswerLast(e);
                  for (int i = 0; i < 3; ++i) e.OnPortData({});
              }),
              1);
    EXPECT_EQ(messages.Texts(), Texts({2005}));
    // The radio falls silent after the first block, and the user cancels.
    messages.QueueAnswer(MsgResult::Cancel);
    EXPECT_EQ(write([&](LinkEngine& e) {
                  while (driver.sent.back().frame[0] != 'W') AnswerLast(e);
                  // The first written block is left without a reply three times, which brings up
                  // question 2003; the queued Cancel answers it and the write ends as failed.
                  for (int i = 0; i < 3; ++i) e.OnPortData({});
              }),
              0);
    // The first block went out: the radio holds part of the new data.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{GetLangText(2003), GetLangText(2007) + "\n" + GetLangText(98272)}));
    // With packing failed, the end frame is acknowledged and the exchange closes in order, but
    // there is no packed document to take.
    hooks.packResult = false;
    EXPECT_EQ(write([&](LinkEngine& e) { RunToEnd(e); }), 0);
}

TEST_F(EngineTest, AbortEndsTheExchangeAsFailedWhereverItStands) {
    plan.AddBlocks(HeadPass, kPasswordBlock);
    plan.AddBlocks(RecordPass, 0x800000, 64);
    SessionKind = SessionReadRadio;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    AnswerLast(engine);
    AnswerLast(engine);
    // Kept to show below that a late reply does not set off another frame.
    const size_t sent = driver.sent.size();
    engine.Abort();
    EXPECT_FALSE(engine.Running());
    EXPECT_EQ(messages.Texts(), Texts({2006}));
    EXPECT_EQ(driver.shutdowns, 1);
    EXPECT_EQ(hooks.windowCloses, 1);
    EXPECT_EQ(hooks.applied, 0);
    EXPECT_EQ(LinkState, StateIdle);
    EXPECT_EQ(SessionKind, SessionIdle);
    // A reply that comes after is not taken.
    engine.OnPortData(BlockFrame(kPasswordBlock, Bytes(16, 0xFF)));
    EXPECT_EQ(driver.sent.size(), sent);

    // Before the first frame, with the port already open: a failed write.
    messages.Clear();
    PortHandle = 99;
    SessionKind = SessionWriteRadio;
    // StartExchange was not called for this write. Abort goes by the session kind and the open
    // port, so it still reports the write's failure text and closes the port.
    engine.Abort();
    EXPECT_EQ(messages.Texts(), Texts({2007}));
    EXPECT_EQ(PortHandle, 0);
    EXPECT_EQ(SessionKind, SessionIdle);

    // With nothing left to end, the window just closes.
    messages.Clear();
    engine.Abort();
    EXPECT_TRUE(messages.Texts().empty());
    // One for each Abort so far, including the one that had nothing to end.
    EXPECT_EQ(hooks.windowCloses, 3);

    // Given up while the write is being packed: nothing more is sent and no
    // second failure follows.
    driver.sent.clear();
    PortHandle = 99;
    SessionKind = SessionWriteRadio;
    // Abort runs inside the engine's own step here, and the hook still reports that packing
    // succeeded. The engine must therefore check after packing whether the exchange is still on,
    // or it would carry on with a closed port.
    hooks.onPack = [&] { engine.Abort(); };
    engine.StartExchange();
    RunToEnd(engine);
    // The last frame is still the one sent before packing; not even an end frame follows.
    EXPECT_EQ(driver.sent.back().frame, ReadRequest(kPasswordBlock));
    EXPECT_EQ(messages.Texts(), Texts({2007}));
    EXPECT_EQ(hooks.writesApplied, 0);
}
