/*
 * Checks how the 100 switch bytes in the global ExtendedSwitches travel to and from Init.EXT. A
 * load copies what the file holds, zeroes the rest and forces bytes 6 and 7 off; a save writes 100
 * bytes and keeps what lies behind them.
 */
#include "datamodel/extended_switches.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace vq {
namespace {

class ExtendedSwitchesTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    void TearDown() override { ExtendedSwitches.fill(0); }
    std::string Path() const { return folder.File("Init.EXT"); }
};

TEST_F(ExtendedSwitchesTest, MissingFileTurnsEverythingOff) {
    ExtendedSwitches.fill(1);
    LoadExtendedSwitches();
    for (uint8_t b : ExtendedSwitches) EXPECT_EQ(b, 0);
}

TEST_F(ExtendedSwitchesTest, BluetoothAndRecordingAreOffInEveryRun) {
    std::string bytes(100, '\0');
    // Byte 7 would load as 7 % 3 = 1, so the zero expected there comes from the loader and not
    // from the file.
    for (int i = 0; i < 100; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(i % 3);
    test::WriteFile(Path(), bytes);
    LoadExtendedSwitches();
    for (int i = 0; i < 100; ++i) {
        const int want = (i == 6 || i == 7) ? 0 : i % 3;
        EXPECT_EQ(ExtendedSwitches[static_cast<size_t>(i)], want) << i;
    }
    SaveExtendedSwitches();
    std::string saved = test::ReadFile(Path());
    ASSERT_EQ(saved.size(), 100u);
    EXPECT_EQ(saved[6], '\0');
    EXPECT_EQ(saved[7], '\0');
    EXPECT_EQ(saved[99], static_cast<char>(99 % 3));
}

TEST_F(ExtendedSwitchesTest, ShortFilesFillWhatTheyHoldAndSavesKeepATail) {
    // The explicit length is needed because the text contains a zero byte, which would otherwise
    // end it after one character.
    test::WriteFile(Path(), std::string("\x01\x00\x01", 3));
    LoadExtendedSwitches();
    EXPECT_EQ(ExtendedSwitches[0], 1);
    EXPECT_EQ(ExtendedSwitches[2], 1);
    EXPECT_EQ(ExtendedSwitches[8], 0);
    ExtendedSwitches[8] = 1;
    SaveExtendedSwitches();
    EXPECT_EQ(test::ReadFile(Path()).size(), 100u);

    test::WriteFile(Path(), std::string(100, '\0') + "tail");
    ExtendedSwitches[99] = 7;
    SaveExtendedSwitches();
    std::string saved = test::ReadFile(Path());
    EXPECT_EQ(saved.size(), 104u);
    EXPECT_EQ(saved[99], '\x07');
    EXPECT_EQ(saved.substr(100), "tail");
}

}  // namespace
}  // namespace vq
