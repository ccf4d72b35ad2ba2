// The tone standards: default periods, the user set's texts and the
// information box.
#include "signalling/five_tone_standards.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class ToneStandardTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    int16_t tones[kUserToneCount] = {};
    void SetUp() override { std::copy(kFactoryUserTones.begin(), kFactoryUserTones.end(), tones); }
    // Expected lines are built from the same language table the program reads, so the checks hold
    // whatever wording is loaded.
    static std::string L(int key) { return GetLangText(key, "OPTION"); }
};

TEST_F(ToneStandardTest, InformationLinesFollowTheStandard) {
    const auto ccir1 = Lines(ToneStandardInfo("CCIR1", tones));
    const auto ccir2 = Lines(ToneStandardInfo("CCIR2", tones));
    // CCIR1 has 20 lines, while EIA below has 21: its extra last line is the one with text 60088.
    ASSERT_EQ(ccir1.size(), 2u + 16u + 2u);
    EXPECT_EQ(ccir1[0], "CCIR1");
    EXPECT_EQ(ccir1[1], L(60085) + "(Hz)");
    EXPECT_EQ(ccir1[2], "0 1981");
    EXPECT_EQ(ccir1[18], L(60086) + "(ms) 100");
    EXPECT_EQ(ccir1[19], L(60087) + " A");
    // Same frequencies, another period.
    EXPECT_TRUE(std::equal(ccir1.begin() + 1, ccir1.begin() + 18, ccir2.begin() + 1));
    EXPECT_EQ(ccir2[18], L(60086) + "(ms) 70");

    const auto eia = Lines(ToneStandardInfo("EIA", tones));
    ASSERT_EQ(eia.size(), 21u);
    EXPECT_EQ(eia[18], L(60086) + "(ms) 33");
    EXPECT_EQ(eia[20], L(60088) + " E");
    EXPECT_EQ(Lines(ToneStandardInfo("NATEL", tones)).back(), L(60087) + " A");

    const auto zvei3 = Lines(ToneStandardInfo("ZVEI3", tones));
    for (int d : {11, 12, 13, 15})
        EXPECT_EQ(zvei3[static_cast<size_t>(2 + d)], std::string(1, "0123456789ABCDEF"[d]) + " ");
    EXPECT_EQ(Lines(ToneStandardInfo("DZVEI", tones))[12], "A 825/885");
    EXPECT_EQ(Lines(ToneStandardInfo("CCITT", tones))[17], "F 0.0");
}

TEST_F(ToneStandardTest, AnUnknownNameShowsTheUserSet) {
    // A zero user tone shows as ".0", whereas the CCITT table above shows "0.0" on the same line.
    tones[15] = 0;
    for (const char* name : {"", "zvei1", "User"}) {
        const auto lines = Lines(ToneStandardInfo(name, tones));
        ASSERT_EQ(lines.size(), 21u) << name;
        EXPECT_EQ(lines[0], name);
        EXPECT_EQ(lines[2], "0 2400.0");
        EXPECT_EQ(lines[12], "A 2800.0");
        EXPECT_EQ(lines[17], "F .0");
        EXPECT_EQ(lines[18], L(60086) + "(ms) 70");
        EXPECT_EQ(lines[20], L(60088) + " E");
    }
}

TEST(ToneStandards, PeriodsAndNames) {
    EXPECT_EQ(DefaultTonePeriod("CCIR1"), 100);
    EXPECT_EQ(DefaultTonePeriod("EEA"), 40);
    EXPECT_EQ(DefaultTonePeriod("EURO SIGNAL"), 100);
    // The number of spaces counts: with two, the name no longer matches and gets 70, the period an
    // unknown name shows above.
    EXPECT_EQ(DefaultTonePeriod("EURO  SIGNAL"), 70);
    EXPECT_EQ(DefaultTonePeriod("EIA"), 33);
    EXPECT_EQ(ToneStandardOfName("EIA"), 14);
    EXPECT_EQ(ToneStandardOfName(""), kUserToneStandard);
    EXPECT_EQ(UserToneText(24000), "2400.0");
    // Values are tenths of a hertz, and a whole part of zero is left out: 5 gives ".5" and -5
    // gives "-.5".
    EXPECT_EQ(UserToneText(5), ".5");
    EXPECT_EQ(UserToneText(0), ".0");
    EXPECT_EQ(UserToneText(-5), "-.5");
}

}  // namespace
}  // namespace vq
