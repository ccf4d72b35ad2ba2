#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamodel/conversions.h"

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

}  // namespace
}  // namespace vq
