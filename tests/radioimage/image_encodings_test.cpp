#include "radioimage/image_encodings.h"

#include <gtest/gtest.h>

#include <vector>

#include "radioimage/comm_data.h"

namespace vq {
namespace {

std::vector<uint8_t> Bytes(const CommImage& image, uint32_t address, uint32_t n) {
    return std::vector<uint8_t>(image.data() + address, image.data() + address + n);
}

TEST(CommImage, ReadsZeroUntilWrittenAndClearsEveryWrittenByte) {
    CommImage image;
    const uint32_t places[] = {0, 0x800000, 0x24C1500, 0x4500000, kImageSize - 1};
    for (uint32_t a : places) EXPECT_EQ(image[a], 0);
    for (uint32_t a : places) image[a] = 0xA5;
    std::fill(image.data() + 0x1000000, image.data() + 0x1400000, 0x5A);  // 4 MB in one run
    image.Clear();
    for (uint32_t a : places) EXPECT_EQ(image[a], 0) << std::hex << a;
    EXPECT_EQ(std::count(image.data() + 0x1000000, image.data() + 0x1400000, 0), 0x400000);
    image[0x800000] = 7;  // usable again after clearing
    EXPECT_EQ(image[0x800000], 7);
}

// Clearing zeroes the pages that hold data and keeps them, or, without the
// process's page map, gives them back: either way every byte reads 0 after
// it, pages only read or written with zeros included, again and again.
TEST(CommImage, ClearsWithAndWithoutThePageMap) {
    for (bool pageMapOff : {false, true}) {
        SCOPED_TRACE(pageMapOff ? "without the page map" : "with the page map");
        SetImagePageMapOffForTest(pageMapOff);
        CommImage image;
        for (int round = 0; round < 3; ++round) {
            const uint32_t shift = static_cast<uint32_t>(round) * 0x1001;
            for (uint32_t a = 0x2000000 + shift; a < 0x2100000; a += 4093) image[a] = static_cast<uint8_t>(a | 1);
            std::fill(image.data() + 0x3000000, image.data() + 0x3000000 + 8192, 0);  // written, but zeros
            EXPECT_EQ(image[0x5000000 + shift], 0);                                   // read only
            image[kImageSize - 1 - shift] = 0xFF;
            image.Clear();
            EXPECT_EQ(std::count(image.data() + 0x2000000, image.data() + 0x2100000, 0), 0x100000);
            EXPECT_EQ(image[kImageSize - 1 - shift], 0);
            EXPECT_EQ(image[0x5000000 + shift], 0);
        }
    }
    SetImagePageMapOffForTest(false);
}

TEST(HexDump, SixteenValuesALineWithBlanksBetween) {
    CommImage image;
    for (uint32_t i = 0; i < 64; ++i) image[0x800000 + i] = static_cast<uint8_t>(i * 5);
    const std::string dump = HexDump(image.Bytes(), 0x800000, 64);
    EXPECT_EQ(dump.substr(0, 49), "00 05 0A 0F 14 19 1E 23 28 2D 32 37 3C 41 46 4B\r\n");
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 3);
    EXPECT_EQ(dump.size(), 4 * 47 + 3 * 2u);
    EXPECT_EQ(dump.substr(dump.size() - 5), "36 3B");

    // A line break before each address at a multiple of 16, nothing before the first.
    image[0x24C150C] = 0xFF;
    image[0x24C1510] = 0x01;
    EXPECT_EQ(HexDump(image.Bytes(), 0x24C150C, 8), "FF 00 00 00\r\n01 00 00 00");
    EXPECT_EQ(HexDump(image.Bytes(), 0x24C150C, 0), "");
    EXPECT_EQ(HexAddress(0x800300), "800300");
}

TEST(DecimalDigits, TwoToAByteFirstPairFirst) {
    CommImage image;
    EXPECT_TRUE(StoreDigitPairs(image.Bytes(), 0x100, "43999875", 4));
    EXPECT_EQ(Bytes(image, 0x100, 4), (std::vector<uint8_t>{0x43, 0x99, 0x98, 0x75}));
    EXPECT_TRUE(StoreBcd(image.Bytes(), 0x200, 1234567, 4));
    EXPECT_EQ(Bytes(image, 0x200, 4), (std::vector<uint8_t>{0x01, 0x23, 0x45, 0x67}));
    int64_t v = 0;
    EXPECT_TRUE(ReadBcd(image.Bytes(), 0x200, 4, v));
    EXPECT_EQ(v, 1234567);

    // Refused without writing: negative, too many digits, not digits.
    EXPECT_FALSE(StoreBcd(image.Bytes(), 0x300, -1, 4));
    EXPECT_FALSE(StoreBcd(image.Bytes(), 0x300, 100000000, 4));
    EXPECT_FALSE(StoreDigitPairs(image.Bytes(), 0x300, "4399987", 4));
    EXPECT_FALSE(StoreDigitPairs(image.Bytes(), 0x300, "-4399987", 4));
    EXPECT_EQ(Bytes(image, 0x300, 4), (std::vector<uint8_t>(4, 0)));

    // An erased field, or one nibble A-F, is no number.
    image[0x400] = 0xFF;
    EXPECT_FALSE(ReadBcd(image.Bytes(), 0x400, 4, v));
    image[0x400] = 0x1A;
    EXPECT_FALSE(ReadBcd(image.Bytes(), 0x400, 4, v));
}

TEST(HexDigits, OneDigitAByteThenFF) {
    CommImage image;
    DtmfCode code;
    code.Code.Set("12A");
    code.Code_Len = 3;
    ASSERT_TRUE(DigitsToImage(image.Bytes(), 0x2500500, code));
    std::vector<uint8_t> want{0x01, 0x02, 0x0A};
    want.resize(16, 0xFF);
    EXPECT_EQ(Bytes(image, 0x2500500, 16), want);

    DtmfCode back;
    ImageToDigits(image.Bytes(), 0x2500500, back);
    EXPECT_EQ(back.Code.Str(), "12A");
    EXPECT_EQ(back.Code_Len, 3);

    image[0x2500600] = 0xFF;
    ImageToDigits(image.Bytes(), 0x2500600, back);
    EXPECT_EQ(back.Code.Str(), "");
    EXPECT_EQ(back.Code_Len, 0);

    // Sixteen digits fill the field; a length beyond the digits, or a letter
    // that is no hexadecimal digit, fails the packer.
    code.Code.Set("0123456789ABCDEF");
    code.Code_Len = 16;
    ASSERT_TRUE(DigitsToImage(image.Bytes(), 0x2500700, code));
    ImageToDigits(image.Bytes(), 0x2500700, back);
    EXPECT_EQ(back.Code.Str(), "0123456789ABCDEF");
    code.Code.Set("12");
    code.Code_Len = 3;
    EXPECT_FALSE(DigitsToImage(image.Bytes(), 0x2500800, code));
    code.Code.Set("1G");
    code.Code_Len = 2;
    EXPECT_FALSE(DigitsToImage(image.Bytes(), 0x2500800, code));
}

TEST(UseBits, SetBitsOnlyAddAndReadBack) {
    CommImage image;
    OrUseBit(image.Bytes(), 0x24C1500, 4000, true);
    OrUseBit(image.Bytes(), 0x24C1500, 4001, true);
    OrUseBit(image.Bytes(), 0x24C1500, 3999, false);
    EXPECT_EQ(image[0x24C16F4], 0x03);
    EXPECT_EQ(image[0x24C16F3], 0x00);
    EXPECT_EQ(UseBit(image.Bytes(), 0x24C1500, 4001), 1);
    EXPECT_EQ(UseBit(image.Bytes(), 0x24C1500, 4002), 0);
}

}  // namespace
}  // namespace vq
