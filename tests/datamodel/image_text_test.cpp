#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"

namespace vq {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
std::string Nul(const std::string& s) { return s + std::string(1, '\0'); }

TEST(ImageText, ReadFieldStopsAtStopBytesAndTrimsOnlyFullFields) {
    struct Case {
        std::string bytes;
        int width;
        std::string text;
    };
    const Case cases[] = {
        {std::string("AB \0zz", 6), 16, Nul("AB ")},      // a stop byte keeps the blank before it
        {"ABCDEFGHIJKLMN  ", 16, Nul("ABCDEFGHIJKLMN")},  // a full field loses trailing blanks
        {"\xFF"
         "ABC",
         16, Nul("")},
        {"ABC\xFF", 16, Nul("ABC")},
        {"ABCDEF", 4, Nul("ABCD")},
        {"\xD6\xD0\xCE\xC4", 4, Nul("中文")},  // GBK
        {"\xD6\xD0\xCE\xC4", 3, Nul("中")},    // a lone lead byte at the cut is left out
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image = Bytes(c.bytes);
        image.resize(32, 0);
        EXPECT_EQ(ReadImageTextField(image, 0, c.width), c.text) << c.bytes;
    }
    // The image's end counts as a stop byte.
    std::vector<uint8_t> shortImage = Bytes("XYZ");
    EXPECT_EQ(ReadImageTextField(shortImage, 1, 16), Nul("YZ"));
}

TEST(ImageText, WritePaddedFillsTheFieldAndCutsWholeCharacters) {
    std::vector<uint8_t> image(20, 0xEE);
    WriteImageTextPadded(image, 2, "Zone 1", 16);
    std::vector<uint8_t> want(20, 0xEE);
    for (int i = 0; i < 16; ++i) want[2 + i] = i < 6 ? "Zone 1"[i] : 0;
    EXPECT_EQ(image, want);

    WriteImageTextPadded(image, 2, "", 16);
    for (int i = 2; i < 18; ++i) EXPECT_EQ(image[i], 0) << i;

    // Three characters of GBK need 6 bytes; a width of 5 keeps two whole ones.
    WriteImageTextPadded(image, 0, "中文字", 5);
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 6),
              (std::vector<uint8_t>{0xD6, 0xD0, 0xCE, 0xC4, 0x00, 0x00}));
    EXPECT_EQ(ReadImageTextField(image, 0, 5), Nul("中文"));

    // A field running past the image end writes only what lies inside.
    std::vector<uint8_t> tiny(3, 0xEE);
    WriteImageTextPadded(tiny, 1, "ABCD", 8);
    EXPECT_EQ(tiny, (std::vector<uint8_t>{0xEE, 'A', 'B'}));
}

TEST(ImageText, BankedAddressesSkipTheUnusedRestOfABank) {
    EXPECT_EQ(NextBankedAddress(0x40000 * 3 + 10, 5), 0x40000u * 3 + 15);
    EXPECT_EQ(NextBankedAddress(99990, 9), 99999u);
    EXPECT_EQ(NextBankedAddress(99990, 10), 0x40000u);  // 100000 is past the used part
    EXPECT_EQ(NextBankedAddress(0x40000 + 99999, 1), 0x80000u);
}

TEST(ImageText, BankedTextsRunOnIntoTheNextBank) {
    std::vector<uint8_t> image(0x40000 + 32, 0xFF);
    const uint32_t start = 99997;  // three bytes left in the first bank
    EXPECT_EQ(WriteBankedImageText(image, start, "ABCDEF", 18), 6);
    EXPECT_EQ(image[99997], 'A');
    EXPECT_EQ(image[99999], 'C');
    EXPECT_EQ(image[100000], 0xFF);  // the unused rest of the bank is not touched
    EXPECT_EQ(image[0x40000], 'D');
    EXPECT_EQ(image[0x40002], 'F');
    image[0x40003] = 0x00;  // the caller's end byte

    std::string text;
    EXPECT_EQ(ReadBankedImageText(text, image, start, 18), 7);
    EXPECT_EQ(text, Nul("ABCDEF"));

    std::vector<uint8_t> full(64, 'x');
    EXPECT_EQ(ReadBankedImageText(text, full, 0, 18), 18);
    EXPECT_EQ(text, Nul(std::string(18, 'x')));
    std::vector<uint8_t> three = Bytes(std::string("abc\0", 4));
    three.resize(32, 'q');
    EXPECT_EQ(ReadBankedImageText(text, three, 0, 18), 4);
    EXPECT_EQ(text, Nul("abc"));

    EXPECT_EQ(WriteBankedImageText(image, 0, "", 18), 0);
    EXPECT_EQ(WriteBankedImageText(image, 0, "中文字", 5), 4);  // whole characters only
}

TEST(ImageText, TheImageCodePageIsGbk) {
    EXPECT_EQ(ImageCodePage(), CodePage::Gbk);
    EXPECT_EQ(FitToCharBoundary("\xD6\xD0"
                                "A\xCE\xC4",
                                4, CodePage::Gbk),
              3u);
    EXPECT_EQ(FitToCharBoundary("\xD6\xD0"
                                "A\xCE\xC4",
                                4, CodePage::Windows1252),
              4u);
    EXPECT_EQ(FitToCharBoundary("AB", 9, CodePage::Big5), 2u);
}

// The straight conversions between image bytes and a field's characters
// against the road through a text (read, then Set; Str, then write), on
// plain and banked fields, the banked ones starting just before a bank's end.
TEST(ImageText, StraightConversionsEqualTheRoadThroughAText) {
    const std::string reads[] = {
        std::string("AB \0zz", 6),
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "ABCDEFGHIJKLMN    ",
        "   ",
        "\xFF"
        "ABC",
        "ABC\xFF",
        "\xD6\xD0\xCE\xC4"
        "ABCDEFGHIJKLMNOPQ",                // GBK
        "ABCDEFGHIJKLMNO\xD6\xD0\xCE\xC4",  // a double-byte character at the field's end
        "\x81\x20\x41\x80\xFE",             // not GBK
        "\xD6\xD0 \xCE\xC4  ",
        "\x80\xD6\x7F\x81",  // a byte no character starts with, a trail byte the lead cannot take
        "",
    };
    const uint32_t starts[] = {0, 100000 - 5};  // from the start, and 5 bytes before a bank's used part ends
    for (const std::string& r : reads) {
        for (int width : {3, 8, 9, 16, 17, 18}) {
            for (uint32_t start : starts) {
                std::vector<uint8_t> image(0x40000 + 64, 0);
                for (size_t i = 0; i < r.size(); ++i) image[NextBankedAddress(start, static_cast<uint32_t>(i))] = r[i];
                const std::string label = "bytes \"" + r + "\" width " + std::to_string(width);
                FixedText<16> straight, road;
                FixedText<8> straight8, road8;
                ReadImageTextField(straight.chars, image, start, width);
                road.Set(ReadImageTextField(image, start, width));
                EXPECT_EQ(straight, road) << label;
                std::string text;
                const int32_t consumed = ReadBankedImageText(text, image, start, width);
                road8.Set(text);
                EXPECT_EQ(ReadBankedImageText(straight8.chars, image, start, width), consumed) << label;
                EXPECT_EQ(straight8, road8) << label;
            }
        }
    }
    const std::u16string writes[] = {
        u"",
        u"ABC",
        u"ABCDEFGHIJKLMNOP",
        u"AB  ",
        u"中文ABC",
        u"ABCDEFGHIJKLMNO中",
        u"Caf\u00e9 \u20ac",
        u"A\xD800"
        u"B",
        u"\xDC00",
        u"A\U0001F600B",
        std::u16string(u"AB\0CD", 5),
        u"\u00FF\u007F",
        u"\uD55C\uAD6D X",  // Hangul: not in GBK
    };
    for (const std::u16string& w : writes) {
        FixedText<16> field;
        field.SetU16(w);
        for (int width : {0, 1, 3, 8, 15, 16}) {
            for (uint32_t start : starts) {
                const std::string label = "text " + field.Str() + " width " + std::to_string(width);
                std::vector<uint8_t> straight(0x40000 + 64, 0xAA), road = straight;
                WriteImageTextPadded(straight, start, field.Trimmed(), width);
                WriteImageTextPadded(road, start, field.Str(), width);
                EXPECT_EQ(straight, road) << label;
                std::fill(straight.begin(), straight.end(), 0xAA);
                std::fill(road.begin(), road.end(), 0xAA);
                EXPECT_EQ(WriteBankedImageText(straight, start, field.Trimmed(), width),
                          WriteBankedImageText(road, start, field.Str(), width))
                    << label;
                EXPECT_EQ(straight, road) << label;
            }
        }
    }
}

}  // namespace
}  // namespace vq
