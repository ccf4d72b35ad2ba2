/*
 * Checks the conversions between stored values and the texts and choices shown for them:
 * frequencies, list indexes, hex and octal numbers, and names limited by bytes. The frequency
 * tests depend on the global band limits, which the fixture sets by variant, and on recorded
 * message boxes, which show whether a correction was announced. The text tests depend on the
 * system code page, because a name's length is counted in its encoded bytes. Tests without the
 * fixture have to put back any global they change.
 */
#include "datamodel/conversions.h"

#include <gtest/gtest.h>

#include <vector>

#include "datamodel/band.h"
#include "platform/message_box.h"
#include "support/scoped_locale.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

const std::string kOutOfRange = "The frequency is out of range!";

// Band 400-480 / 136-174 for receive and transmit unless a test changes it;
// the language files give the warning its text.
class ConversionsTest : public ::testing::Test {
protected:
    void SetUp() override { UseVariant(0); }
    void TearDown() override {
        UseVariant(0);
        ResetSystemCodePage();
    }
    // The text is set before the parse, which reads it from BandText. The ASSERT needs a function
    // returning void, and on failure it leaves only this helper, not the test.
    static void UseVariant(int v) {
        BandVariant = static_cast<int16_t>(v);
        BandText = GetBandRangeText(v);
        ASSERT_TRUE(ParseBandString());
    }
    // The warnings shown so far, each checked for the exclamation icon.
    int Warnings() {
        // Clears the list after counting, so each call gives the warnings since the previous one.
        // A test therefore calls it at the end of each group of checks.
        int n = 0;
        for (const auto& m : messages.Messages()) {
            EXPECT_EQ(m.text, kOutOfRange);
            EXPECT_EQ(m.icon, MsgIcon::Exclamation);
            EXPECT_EQ(m.buttons, MsgButtons::Ok);
            ++n;
        }
        messages.Clear();
        return n;
    }
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
};

TEST_F(ConversionsTest, FrequencyDigitsRoundHalvesToEven) {
    struct Case {
        double mhz;
        const char* eight;
        const char* six;
    };
    // Eight digits count units of 10 Hz and six digits units of 10 kHz, with zeros in front: 438.5
    // MHz is 43850000 and 43850. The ties are sums of powers of two, so a double holds them
    // exactly and the rounding rule alone decides.
    const Case cases[] = {
        {438.5, "43850000", "043850"},          {145.00625, "14500625", "014501"},
        {87.5, "08750000", "008750"},           {108, "10800000", "010800"},
        {0.015625, "00001562", "000002"},        // 1562.5 units of 10 Hz: to the even 1562
        {0.046875, "00004688", "000005"},        // 4687.5: to the even 4688
        {0.125, "00012500", "000012"},           // 12.5 units of 10 kHz: to the even 12
        {0.375, "00037500", "000038"},           // 37.5: to the even 38
        {123456.78, "12345678000", "12345678"},  // more digits than the width: written in full
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FreqToDigits8(c.mhz), c.eight) << c.mhz;
        EXPECT_EQ(FreqToDigits6(c.mhz), c.six) << c.mhz;
    }
}

TEST_F(ConversionsTest, SnapToTheNearer50HzStep) {
    // 145.12347 is 20 Hz above one step and 30 Hz below the next, so it goes down; 10 Hz more and
    // it goes up. Comparing digits avoids a mismatch in the last bits of the double.
    EXPECT_EQ(FreqToDigits8(SnapFreqStep(145.12347)), "14512345");
    EXPECT_EQ(FreqToDigits8(SnapFreqStep(145.12348)), "14512350");
    EXPECT_EQ(SnapFreqStep(145.1235), 145.1235);  // already on the raster: unchanged
    EXPECT_EQ(FreqToDigits8(SnapFreqStep(438.50001)), "43850000");
    EXPECT_EQ(FreqToDigits8(SnapFreqStep(438.50003)), "43850005");
}

TEST_F(ConversionsTest, ValidateFreqKeepsInBandValuesAndReplacesOthers) {
    EXPECT_EQ(ValidateFreq(480, 0, 1), 480);  // edges included
    EXPECT_EQ(ValidateFreq(136, 0, 1), 136);
    EXPECT_EQ(FreqToDigits8(ValidateFreq(145.12347, 0, 1)), "14512345");
    EXPECT_EQ(Warnings(), 0);

    // The second argument is the value to fall back on, with 0 for none, and the third is 1 for
    // receive and 0 for transmit. Without a fallback the nearest band edge is taken, so 500
    // becomes 480; with one, the fallback is returned.
    EXPECT_EQ(ValidateFreq(500, 0, 1), 480);
    EXPECT_EQ(ValidateFreq(287, 0, 1), 400);  // 113 from 174 and from 400: the earlier edge
    EXPECT_EQ(ValidateFreq(500, 438.5, 1), 438.5);
    EXPECT_EQ(ValidateFreq(100, 0, 1), 136);
    EXPECT_EQ(Warnings(), 4);

    // Variant 10 transmits on 430-450 and 144-148 only.
    UseVariant(10);
    EXPECT_EQ(ValidateFreq(420, 0, 1), 420);
    // 420 is fine for receiving but lies below the transmit range, whose nearest edge is 430. In
    // the same way 160 is 12 from 148 and 16 from 144.
    EXPECT_EQ(ValidateFreq(420, 0, 0), 430);
    EXPECT_EQ(ValidateFreq(160, 0, 0), 148);
    EXPECT_EQ(Warnings(), 2);
}

TEST_F(ConversionsTest, FormatValidFreqReadsTextsInTheCLocale) {
    EXPECT_EQ(FormatValidFreq("438.5", 0, 1), "438.50000");
    EXPECT_EQ(FormatValidFreq(" 145.12347 ", 0, 1), "145.12345");
    EXPECT_EQ(FormatValidFreq("500", 0, 1), "480.00000");
    EXPECT_EQ(Warnings(), 1);
    // A text that is no number gives the fallback without a warning, or 400 when there is none.
    // The warning is kept for numbers outside the band.
    EXPECT_EQ(FormatValidFreq("abc", 438.5, 1), "438.50000");
    EXPECT_EQ(FormatValidFreq("438,5", 438.5, 1), "438.50000");  // "," is no decimal separator
    EXPECT_EQ(FormatValidFreq("", 0, 0), "400.00000");
    EXPECT_EQ(FormatValidFreq("nan", 0, 0), "400.00000");
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ConversionsTest, FmRangeIsClampedWithAWarning) {
    // The range is 76 to 108 with both ends included. Numbers outside it move to the nearer end
    // with a warning, while unreadable text gives an empty result and no warning.
    EXPECT_EQ(FormatFmFreq("120"), "108.00");
    EXPECT_EQ(FormatFmFreq("75.9"), "76.00");
    EXPECT_EQ(Warnings(), 2);
    EXPECT_EQ(FormatFmFreq("76"), "76.00");
    EXPECT_EQ(FormatFmFreq(108.0), "108.00");
    EXPECT_EQ(FormatFmFreq("88.125"), "88.12");  // two decimals, half to even
    EXPECT_EQ(FormatFmFreq("x"), "");
    EXPECT_EQ(ClampFmFreq(90.1), 90.1);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ConversionsTest, NearestValueTiesGoToTheEarlierElement) {
    const std::vector<double> edges = {400, 480, 136, 174};
    EXPECT_EQ(NearestValue(edges, 287), 400);
    EXPECT_EQ(NearestValue(edges, 175), 174);
    const std::vector<double> far = {5000, 6000};
    EXPECT_EQ(NearestValue(far, 0), 5000);  // everything 999 or more away: the first
    // The two bounds come first and the value last; a value equal to a bound counts as between.
    EXPECT_TRUE(IsBetween(1, 2, 1));
    EXPECT_FALSE(IsBetween(1, 2, 2.0001));
}

TEST(ChoiceBytes, IndexesNumbersAndCounts) {
    // Index 0 is the empty choice and is stored as 255; others are stored less one, so 16 becomes
    // 15. An index outside the list also gives 255. Without that rule 300 would be stored as 299,
    // which cut to a byte is 43.
    EXPECT_EQ(IndexToByte(0, 16), 255);
    EXPECT_EQ(IndexToByte(16, 16), 15);
    EXPECT_EQ(IndexToByte(17, 16), 255);
    EXPECT_EQ(IndexToByte(-3, 16), 255);
    EXPECT_EQ(IndexToByte(255, 1000), 254);
    EXPECT_EQ(IndexToByte(300, 1000), 255);  // never wraps into another choice
    // The way back: 255 gives index 0, and a stored 3 gives index 4.
    EXPECT_EQ(ByteToIndex(255, 15), 0);
    EXPECT_EQ(ByteToIndex(3, 15), 4);
    EXPECT_EQ(IndexToNumber(-1, 10), 0);
    EXPECT_EQ(IndexToNumber(10, 10), 11);
    EXPECT_EQ(IndexToNumber(11, 10), 0);
    // The low byte comes first, so 0x34 and 0x12 make 0x1234, which is 4660. With 0x80 as high
    // byte the sign bit is set, and the third argument is returned instead.
    EXPECT_EQ(BytesToInt16(0x34, 0x12, -7), 4660);
    EXPECT_EQ(BytesToInt16(0x34, 0x80, -7), -7);

    std::vector<uint8_t> image(12, 0xAA);
    // Stores the count less one in four bytes, lowest first: 300 becomes 299, or 0x12B, written 2B
    // 01 00 00. A count of 0 becomes four FF bytes.
    StoreCount32(image, 0, 300, 1000);
    StoreCount32(image, 4, 0, 1000);
    StoreCount32(image, 8, 0x7FFFFFFF, 0x7FFFFFFF);
    EXPECT_EQ(image, (std::vector<uint8_t>{0x2B, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F}));
    // Four bytes from offset 10 would run to 13, but the image ends at 11.
    StoreCount32(image, 10, 5, 4);  // above the maximum; only the bytes inside the image are written
    EXPECT_EQ(image[10], 0xFF);
    EXPECT_EQ(image[11], 0xFF);
}

TEST(NumberTexts, HexOctalAndDcs) {
    EXPECT_EQ(HexByte(0x0A), "0A");
    EXPECT_EQ(HexByte(0xFF), "FF");
    EXPECT_EQ(HexPadded(255, 4), "00FF");
    // Only the last digits that fit are kept, and a negative number shows its two's complement, so
    // -1 in two digits is FF.
    EXPECT_EQ(HexPadded(0x12345, 4), "2345");
    EXPECT_EQ(HexPadded(-1, 2), "FF");
    EXPECT_EQ(HexPadded(-2, 8), "FFFFFFFE");
    EXPECT_EQ(HexPaddedFromDouble(254.5, 2), "FE");  // half to even
    EXPECT_EQ(HexPaddedFromDouble(4294967295.0, 8), "FFFFFFFF");
    EXPECT_EQ(OctalText(8, 3), "010");
    // 4095 is 7777 in octal, of which the last three digits remain.
    EXPECT_EQ(OctalText(4095, 3), "777");
    EXPECT_EQ(OctalText(19, 3), "023");
    EXPECT_EQ(NumberOrBlank(-1), "");
    EXPECT_EQ(NumberOrBlank(42), "42");
    // 19 is 2 * 8 + 3, hence 023. Adding 512 leaves the digits alone and turns the N into an I:
    // 531 is 512 + 19.
    EXPECT_EQ(DcsCodeText(19), "D023N");
    EXPECT_EQ(DcsCodeText(531), "D023I");
    EXPECT_EQ(DcsCodeText(0), "D000N");
    EXPECT_EQ(DcsCodeText(512), "D000I");
}

TEST(NumberTexts, ReadAndFormatInTheCLocale) {
    double v = 0;
    EXPECT_TRUE(ReadNumber(" -12.5 ", v));
    EXPECT_EQ(v, -12.5);
    EXPECT_TRUE(ReadNumber("+.5", v));
    EXPECT_EQ(v, 0.5);
    // Stricter than strtod, which would take "inf", "nan" and "0x10". Blanks may stand around a
    // number but not inside it.
    for (const char* bad : {"", " ", ".", "1,5", "inf", "nan", "0x10", "1 2", "12a"})
        EXPECT_FALSE(ReadNumber(bad, v)) << bad;
    EXPECT_EQ(FormatFixed(439.125, 5), "439.12500");
    EXPECT_EQ(FormatFixed(0.5, 0), "0");
    EXPECT_EQ(FormatFixed(7, 2), "7.00");
}

TEST(TextBudgets, BytesAreCountedInTheSystemCodePage) {
    SetSystemCodePage(CodePage::Gbk);
    EXPECT_FALSE(IsTextTooLong("", 0));
    EXPECT_FALSE(IsTextTooLong("ABCDEFGHIJKLMN", 14));
    EXPECT_TRUE(IsTextTooLong("ABCDEFGHIJKLMNO", 14));
    EXPECT_FALSE(IsTextTooLong("中文", 4));  // two double-byte characters: 4 bytes
    EXPECT_TRUE(IsTextTooLong("中文", 3));
    EXPECT_EQ(TruncateToBytes("ABCDEF", 4), "ABCD");
    EXPECT_EQ(TruncateToBytes("AB中文", 5), "AB中");  // the halved character is left out
    EXPECT_EQ(TruncateToBytes("AB中文", 6), "AB中文");
    EXPECT_EQ(TruncateToBytes("", 3), "");
    SetSystemCodePage(CodePage::Windows1252);
    // The accented letter takes one byte in this code page though two in UTF-8, so four characters
    // fit a budget of four.
    EXPECT_FALSE(IsTextTooLong("café", 4));
    EXPECT_EQ(TruncateToBytes("cafés", 4), "café");
    ResetSystemCodePage();

    EXPECT_EQ(TrimAndCutNul("  AB  "), "AB");
    // The length of 7 keeps the NUL and the text after it in the string.
    EXPECT_EQ(TrimAndCutNul(std::string(" AB\0xy ", 7)), "AB");
}

// Japanese and Korean names are of double-byte characters with lead bytes of
// their own (half-width katakana take one byte; a Japanese trail byte can be
// "\\"): whatever the budget, a name is cut after its last whole character.
TEST(TextBudgets, ADoubleByteCharacterIsNeverCut) {
    const struct {
        const char* locale;
        std::vector<std::string> chars;  // the name, one character each
        std::vector<size_t> widths;      // its bytes in the code page
    } cases[] = {
        {"ja_JP.UTF-8", {"ｱ", "東", "京", "ｿ", "表", "示", "ソ", "A", "ﾀ", "ワ"}, {1, 2, 2, 1, 2, 2, 2, 1, 1, 2}},
        {"ko_KR.UTF-8", {"서", "울", "A", "역", "ㄱ", "1", "한"}, {2, 2, 1, 2, 2, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        test::ScopedLocale locale(c.locale);
        std::string name;
        size_t total = 0;
        for (size_t i = 0; i < c.chars.size(); ++i) {
            name += c.chars[i];
            total += c.widths[i];
        }
        // Checks the table's widths against the real encoding first, since the expected cuts below
        // are worked out from them.
        ASSERT_EQ(EncodedLength(name, SystemCodePage()), total);
        const std::string bytes = EncodeText(name, SystemCodePage());
        // Runs from no room at all to one byte more than the name needs, so each possible cut is
        // tried.
        for (size_t n = 0; n <= total + 1; ++n) {
            std::string whole;
            size_t used = 0;
            // Adds characters while the next one still fits. In the Japanese name with n = 4, the
            // first two take 1 + 2 = 3 bytes and the third would make 5, so the cut is at 3.
            for (size_t i = 0; i < c.chars.size() && used + c.widths[i] <= n; ++i) {
                whole += c.chars[i];
                used += c.widths[i];
            }
            EXPECT_EQ(TruncateToBytes(name, static_cast<int>(n)), whole) << n;
            // Works on the encoded bytes and returns a byte count, where TruncateToBytes returns
            // text; both must stop after the same character.
            EXPECT_EQ(FitToCharBoundary(bytes, n, SystemCodePage()), used) << n;
            EXPECT_EQ(IsTextTooLong(name, static_cast<int>(n)), n < total) << n;
        }
    }
}

}  // namespace
}  // namespace vq
