/*
 * Exercises the in-memory communication log: a text gains the clock time, a frame becomes a
 * direction and hex bytes, and the lines can be saved as a file. The log outlives a single test,
 * so the fixture empties it before and after each one.
 */
#include "radiolink/comm_log.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class CommLog : public ::testing::Test {
protected:
    void SetUp() override { ClearLog(); }
    void TearDown() override { ClearLog(); }
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
};

TEST_F(CommLog, LinesOfTextsAndOfFrames) {
    LogText("打开串口");
    // The second argument picks the direction: 0 gives "PC Tx:", 1 gives "PC Rx:". A blank follows
    // each byte, so an empty frame leaves the bare prefix.
    LogBytes(std::vector<uint8_t>{0x50, 0x0A, 0xFF}, 0);
    LogBytes(std::vector<uint8_t>{0x06}, 1);
    LogBytes({}, 1);
    ASSERT_EQ(LogLines().size(), 4u);
    const std::string head = "打开串口:";
    ASSERT_EQ(LogLines()[0].size(), head.size() + 8);  // the text, ":" and the time as HH:MM:SS
    EXPECT_EQ(LogLines()[0].substr(0, head.size()), head);
    std::string clock = LogLines()[0].substr(head.size());
    for (size_t i : {0, 1, 3, 4, 6, 7}) EXPECT_TRUE(clock[i] >= '0' && clock[i] <= '9') << clock;
    EXPECT_EQ(clock[2], ':');
    EXPECT_EQ(clock[5], ':');
    EXPECT_EQ(LogLines()[1], "PC Tx:50 0A FF ");
    EXPECT_EQ(LogLines()[2], "PC Rx:06 ");
    EXPECT_EQ(LogLines()[3], "PC Rx:");

    Save_Log();
    EXPECT_EQ(test::ReadFile(folder.File("Log_Str.txt")),
              LogLines()[0] + "\r\nPC Tx:50 0A FF \r\nPC Rx:06 \r\nPC Rx:\r\n");
    ClearLog();
    EXPECT_TRUE(LogLines().empty());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CommLog, AFullLogDropsLinesAndSaysSoOnce) {
    // Filling the log exactly to kLogCapacity raises no message; the text and the frame after it
    // are both dropped and share one message.
    for (size_t i = 0; i < kLogCapacity; ++i) LogBytes(std::vector<uint8_t>{1}, 0);
    EXPECT_TRUE(messages.Texts().empty());
    LogText("one more");
    LogBytes(std::vector<uint8_t>{2}, 1);
    EXPECT_EQ(LogLines().size(), kLogCapacity);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Out Log!"});
    ClearLog();
    LogText("again");
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(CommLog, SaveFailureIsReported) {
    LogText("x");
    // The log is saved into the program folder, so a folder that does not exist makes saving fail.
    SetProgramFolder(folder.File("no/such/folder"));
    Save_Log();
    SetProgramFolder(folder.path());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save_Log Error!"});
}

}  // namespace
}  // namespace vq
