/*
 * Pins the exact text the lists show for stored values, from frequencies and tones to dates,
 * choices and hex dumps. The cases sit mostly on the edges where a formatter changes its unit,
 * falls back on another value or gives an empty text. The repeater offsets are read from the
 * shared working data, so their test clears the entries it changed.
 */
#include "lists/value_formatters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "datamodel/codeplug.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class ValueFormattersTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
};

TEST_F(ValueFormattersTest, Frequencies) {
    EXPECT_EQ(FormatFreqMHz(439.125), "439.12500");
    EXPECT_EQ(FormatFreqMHz(0), "0.00000");
    EXPECT_EQ(FormatFixed2(87.5), "87.50");
    // The second argument is the direction: 1 adds the offset (145.5 + 5), 2 subtracts it (145.5 -
    // 0.6), and 0 or 3 leave the receive frequency as it is.
    EXPECT_EQ(FormatTxFreq(145.5, 1, 5), "150.50000");
    EXPECT_EQ(FormatTxFreq(145.5, 2, 0.6), "144.90000");
    EXPECT_EQ(FormatTxFreq(145.5, 0, 5), "145.50000");
    EXPECT_EQ(FormatTxFreq(145.5, 3, 5), "145.50000");

    ChannelRecord c;
    c.RX_Fre = 438.5;
    c.Offset_Dir = 2;
    c.Offset_Fre = 7.6;
    EXPECT_EQ(FormatTxFreqVar(c), "430.90000");

    // From 1 MHz up the text has five decimals, below that it turns to KHz with two. Values too
    // small to show, zero, negatives and NaN give an empty text.
    struct Case {
        double mhz;
        const char* text;
    } cases[] = {{0.6, "600.00 KHz"}, {5, "5.00000 MHz"}, {0, ""},  {0.0005, ""},
                 {0.001, "1.00 KHz"}, {1, "1.00000 MHz"}, {-3, ""}, {std::nan(""), ""}};
    for (const Case& k : cases) EXPECT_EQ(FormatFreqUnit(k.mhz), k.text) << k.mhz;
}

TEST_F(ValueFormattersTest, Tones) {
    // Type 1 takes the CTCSS text at index 0 to 50; outside that, as with 51 or -1, the user tone
    // in tenths counts, so 885 reads 88.5. Type 2 writes the DCS index in octal, 19 becoming 023,
    // and from 512 on the suffix is I: 531 - 512 = 19 gives D023I.
    struct Case {
        int type, ctcss, dcs, user;
        const char* text;
    } cases[] = {
        {0, 5, 5, 5, "Off"},     {1, 0, 0, 0, "62.5"},    {1, 50, 0, 0, "254.1"},   {1, 51, 0, 2511, "251.1"},
        {1, 60, 0, 885, "88.5"}, {1, -1, 0, 670, "67.0"}, {2, 0, 0, 0, "D000N"},    {2, 0, 19, 0, "D023N"},
        {2, 0, 531, 0, "D023I"}, {2, 0, 512, 0, "D000I"}, {2, 0, 1023, 0, "D777I"}, {3, 0, 0, 0, ""},
        {-1, 0, 0, 0, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(FormatToneText(k.type, k.ctcss, k.dcs, k.user), k.text) << k.type << " " << k.ctcss << " " << k.dcs;
    EXPECT_EQ(kCtcssToneTexts.size(), 51u);
}

TEST_F(ValueFormattersTest, Signalling) {
    EXPECT_EQ(FormatSignalText(0, 4, 5, 6), "Off");
    EXPECT_EQ(FormatSignalText(1, 0, 5, 6), "DTMF 1");
    EXPECT_EQ(FormatSignalText(2, 0, 4, 6), "2Tone 5");  // stored 0-based like DTMF
    EXPECT_EQ(FormatSignalText(3, 0, 5, 5), "5Tone 6");
    // An unknown kind shows its number, never a neighbouring language text.
    EXPECT_EQ(FormatSignalText(9, 0, 5, 6), "9");
    EXPECT_EQ(FormatSignalText(4, 0, 5, 6), "4");
    EXPECT_EQ(FormatSignalText(-1, 0, 5, 6), "-1");
}

TEST_F(ValueFormattersTest, DatesAndDurations) {
    EXPECT_EQ(FormatDateTime(2019, 3, 7, 8, 5, 9), "2019-03-07 08:05:09");
    EXPECT_EQ(FormatDateTime(0, 0, 0, 0, 0, 0), "0000-00-00 00:00:00");
    EXPECT_EQ(FormatDuration(3725), "01:02:05");
    EXPECT_EQ(FormatDuration(0), "00:00:00");
    // Hours do not wrap into days: 90000 s is 25 h.
    EXPECT_EQ(FormatDuration(90000), "25:00:00");
    EXPECT_EQ(FormatDuration(std::numeric_limits<int32_t>::max()), "596523:14:07");
}

TEST_F(ValueFormattersTest, TextsAndChoices) {
    // Only a CR LF pair becomes a bar. Trailing spaces go, and the text ends at the first NUL.
    EXPECT_EQ(FormatOneLine("A\r\nB  "), "A|B");
    EXPECT_EQ(FormatOneLine("A\rB\nC"), "A\rB\nC");
    EXPECT_EQ(FormatOneLine(std::string("AB\0CD", 5)), "AB");

    EXPECT_EQ(FormatColourCode(0), "0");
    EXPECT_EQ(FormatColourCode(15), "15");
    EXPECT_EQ(FormatColourCode(16), "Follow Channel");
    EXPECT_EQ(FormatTimeSlot(0), "Slot 1");
    EXPECT_EQ(FormatTimeSlot(1), "Slot 2");
    EXPECT_EQ(FormatTimeSlot(2), "Follow Channel");
    EXPECT_EQ(FormatTimeSlot(200), "Follow Channel");

    auto& offsets = WorkingData().AutoRepeaterOffsets;
    offsets[0].Offset_Fre = 0.6;
    offsets[249].Offset_Fre = 5;
    // Entry 0 is Off, so entry n shows offsets[n - 1] and 250 is the last.
    EXPECT_EQ(FormatOffsetEntry(0), "Off");
    EXPECT_EQ(FormatOffsetEntry(1), "600.00 KHz");
    EXPECT_EQ(FormatOffsetEntry(250), "5.00000 MHz");
    EXPECT_EQ(FormatOffsetEntry(251), "");
    offsets[0] = {};
    offsets[249] = {};
}

TEST_F(ValueFormattersTest, HexDump) {
    std::vector<uint8_t> bytes(40);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    std::string dump = FormatHexDump(bytes, 4);
    EXPECT_EQ(dump.substr(0, 8), "00070E15");
    EXPECT_EQ(dump.size(), 40u * 2 + 2 * 2);  // two full lines end with CR LF
    EXPECT_EQ(dump.substr(32, 2), "\r\n");
    // The second argument caps the number of 16-byte lines; a full line keeps its break even when
    // it is the last one allowed.
    EXPECT_EQ(FormatHexDump(bytes, 1).size(), 16u * 2 + 2);
    EXPECT_EQ(FormatHexDump(bytes, 0), "");
    EXPECT_EQ(FormatHexDump(std::vector<uint8_t>{0xAB}, 4), "AB");
}

}  // namespace
}  // namespace vq
