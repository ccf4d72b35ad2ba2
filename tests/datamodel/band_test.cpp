/*
 * Checks how a band range text becomes numeric limits, and how model names and versions from a
 * data file are judged. The band tests work through globals: they put a text in BandText,
 * ParseBandString reads it from there and fills BandRanges, and the assertions read that. Index 0
 * of its arrays is UHF and 1 is VHF. Since a failed parse leaves the last good limits standing, a
 * test has to assert the parse before it trusts the numbers. The identity test at the end needs no
 * fixture, as its functions take their input as arguments.
 */
#include "datamodel/band.h"

#include <gtest/gtest.h>

#include "datamodel/identity.h"

namespace vq {
namespace {

class BandTest : public ::testing::Test {
protected:
    // The limits outlive a test, so variant 0 is put back for the next one. The text has to be set
    // before the parse, which takes no argument and reads BandText.
    void TearDown() override {
        BandVariant = 0;
        BandText = GetBandRangeText(0);
        ParseBandString();
    }
};

TEST_F(BandTest, EveryVariantGivesItsLimits) {
    struct Limits {
        double uhfRx[2], uhfTx[2], vhfRx[2], vhfTx[2];
    };
    // A row's position is its variant number, so the rows must stay in the order of
    // GetBandRangeText. Row 10 is the one whose transmit limits differ from its receive limits.
    const Limits want[kBandVariantCount] = {
        {{400, 480}, {400, 480}, {136, 174}, {136, 174}}, {{400, 480}, {400, 480}, {144, 146}, {144, 146}},
        {{430, 440}, {430, 440}, {136, 174}, {136, 174}}, {{430, 440}, {430, 440}, {144, 146}, {144, 146}},
        {{440, 480}, {440, 480}, {136, 174}, {136, 174}}, {{440, 480}, {440, 480}, {144, 146}, {144, 146}},
        {{446, 447}, {446, 447}, {136, 174}, {136, 174}}, {{446, 447}, {446, 447}, {144, 146}, {144, 146}},
        {{400, 470}, {400, 470}, {136, 174}, {136, 174}}, {{430, 432}, {430, 432}, {144, 146}, {144, 146}},
        {{400, 480}, {430, 450}, {136, 174}, {144, 148}}, {{400, 520}, {400, 520}, {136, 174}, {136, 174}},
        {{400, 490}, {400, 490}, {136, 174}, {136, 174}},
    };
    for (int v = 0; v < kBandVariantCount; ++v) {
        BandText = GetBandRangeText(v);
        ASSERT_TRUE(ParseBandString()) << v;
        const Limits& w = want[v];
        EXPECT_EQ(BandRanges.BandRxLow[0], w.uhfRx[0]) << v;
        EXPECT_EQ(BandRanges.BandRxHigh[0], w.uhfRx[1]) << v;
        EXPECT_EQ(BandRanges.BandTxLow[0], w.uhfTx[0]) << v;
        EXPECT_EQ(BandRanges.BandTxHigh[0], w.uhfTx[1]) << v;
        EXPECT_EQ(BandRanges.BandRxLow[1], w.vhfRx[0]) << v;
        EXPECT_EQ(BandRanges.BandRxHigh[1], w.vhfRx[1]) << v;
        EXPECT_EQ(BandRanges.BandTxLow[1], w.vhfTx[0]) << v;
        EXPECT_EQ(BandRanges.BandTxHigh[1], w.vhfTx[1]) << v;
    }
    // The loop ended on variant 12, so its texts are still in BandRanges. A range given without Rx
    // or Tx fills both texts.
    EXPECT_EQ(BandRanges.BandRxText[0], "400 - 490 MHz");
    EXPECT_EQ(BandRanges.BandTxText[0], "400 - 490 MHz");
    BandText = GetBandRangeText(10);
    ASSERT_TRUE(ParseBandString());
    EXPECT_EQ(BandRanges.BandRxText[0], "400 - 480 MHz");
    EXPECT_EQ(BandRanges.BandTxText[1], "144 - 148 MHz");
}

TEST_F(BandTest, AMalformedStringKeepsThePreviousLimits) {
    BandText = GetBandRangeText(3);
    ASSERT_TRUE(ParseBandString());
    // A copy by value, taken while variant 3 is in force: UHF 430 - 440 and VHF 144 - 146.
    const BandLimits before = BandRanges;
    // In turn: no text, no VHF part, no dash, no unit, no closing brace, a limit that is no
    // number, and an Rx parenthesis left open.
    for (const char* bad : {"", "UHF{400 - 480 MHz}", "UHF{400 480 MHz} VHF{136 - 174 MHz}",
                            "UHF{400 - 480} VHF{136 - 174 MHz}", "VHF{136 - 174 MHz} UHF{400 - 480 MHz",
                            "UHF{400 - 480 MHz} VHF{136 - x MHz}", "UHF{Rx(400 - 480 MHz} VHF{136 - 174 MHz}"}) {
        BandText = bad;
        EXPECT_FALSE(ParseBandString()) << bad;
        // Catches a parse that stores as it reads. "VHF{136 - x MHz}" fails after a good UHF part,
        // so the UHF upper limit would then be 480 and no longer 440.
        EXPECT_EQ(BandRanges.BandRxHigh[0], before.BandRxHigh[0]) << bad;
        EXPECT_EQ(BandRanges.BandTxLow[1], before.BandTxLow[1]) << bad;
        EXPECT_EQ(BandRanges.BandRxText[0], before.BandRxText[0]) << bad;
    }
    // A receive range without a transmit range transmits on it.
    BandText = "UHF{Rx(410 - 420 MHz)} VHF{136 - 174 MHz}";
    ASSERT_TRUE(ParseBandString());
    EXPECT_EQ(BandRanges.BandTxLow[0], 410);
    EXPECT_EQ(BandRanges.BandTxHigh[0], 420);
}

// The dialog text puts each range on its own line, and splits into Rx and Tx lines when the two
// differ. Entry names count from 1, so variant 12 is "Band 13", and a variant outside 0 to 12
// gives an empty text.
TEST_F(BandTest, VariantTextsForTheDialogs) {
    EXPECT_EQ(BandVariantText(0), "UHF{400 - 480 MHz}\r\nVHF{136 - 174 MHz}");
    EXPECT_EQ(BandVariantText(10),
              "UHF Rx(400 - 480 MHz)\r\nUHF Tx(430 - 450 MHz)\r\nVHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    EXPECT_EQ(BandVariantText(13), "");
    EXPECT_EQ(BandVariantText(-1), "");
    EXPECT_EQ(BandVariantEntryText(0), "Band 1");
    EXPECT_EQ(BandVariantEntryText(12), "Band 13");
    EXPECT_EQ(GetBandRangeText(10),
              "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}");
    BandText = GetBandRangeText(10);
    ASSERT_TRUE(ParseBandString());
    // (400 + 480) / 2 = 440 and (136 + 174) / 2 = 155. The VHF value shows that the receive range
    // is used, since the transmit range 144 - 148 would give 146.
    EXPECT_EQ(ReceiveRangeMiddle(0), 440);
    EXPECT_EQ(ReceiveRangeMiddle(1), 155);
}

TEST(Identity, DataFileIdentityAndVersionTexts) {
    EXPECT_EQ(CheckDataIdentity("VQ-RK8  ", "V101"), kIdentityOk);
    EXPECT_EQ(CheckDataIdentity("VQ-RK8", "V100"), kIdentityOk);
    // The length is passed because a plain literal would end at the NUL. What follows the NUL does
    // not count towards the model.
    EXPECT_EQ(CheckDataIdentity(std::string("VQ-RK8\0zz", 9), "V100"), kIdentityOk);
    EXPECT_EQ(CheckDataIdentity("VQ-RK8", "V102"), kIdentityWrongVersion);
    EXPECT_EQ(CheckDataIdentity("VQ-RK8", "v100"), kIdentityWrongVersion);
    EXPECT_EQ(CheckDataIdentity("vq-rk8", "V100"), kIdentityWrongModel);
    // Both model and version are wrong here, and the model is what gets reported.
    EXPECT_EQ(CheckDataIdentity("XX-RK8", "V999"), kIdentityWrongModel);
    EXPECT_EQ(CheckDataIdentity(" VQ-RK8", "V100"), kIdentityWrongModel);  // a leading blank counts

    // The point goes before the last two characters, after trailing blanks are dropped: "V100"
    // splits into "V1" and "00", while "12" has nothing left in front.
    EXPECT_EQ(FormatVersion("V100"), "V1.00");
    EXPECT_EQ(FormatVersion("V101  "), "V1.01");
    EXPECT_EQ(FormatVersion("12"), ".12");
    EXPECT_EQ(FormatVersion("V"), "V");  // too short for a point: unchanged
    EXPECT_EQ(FormatVersion(""), "");
    EXPECT_EQ(NormaliseModelName("VQ-RK8  "), "VQ-RK8");
    EXPECT_EQ(NormaliseModelName(std::string("VQ-RK8\0x", 8)), "VQ-RK8");
    EXPECT_EQ(NormaliseModelName(std::string("VQ-RK8  \0x", 10)), "VQ-RK8  ");  // blanks before a NUL stay
}

}  // namespace
}  // namespace vq
