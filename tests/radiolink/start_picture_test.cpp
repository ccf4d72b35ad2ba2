// The start-up picture's format: resampling, the 5/6/5 packing, the preview
// colours and the ".bin" files.
#include "radiolink/start_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

using namespace vq;

namespace {

PixelBuffer Solid(int w, int h, uint8_t blue, uint8_t green, uint8_t red) {
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.At(x, y);
            px[0] = blue, px[1] = green, px[2] = red;
        }
    return p;
}

std::pair<uint8_t, uint8_t> PixelBytes(const PictureBytes& b, int x, int y) {
    return {b[PictureOffsetOf(x, y)], b[PictureOffsetOf(x, y) + 1]};
}

class StartPictureTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        PictureBuffer.fill(0);
        PictureLoaded = false;
        PreviewPixels = {};
    }
    test::TempDir dir;
};

TEST_F(StartPictureTest, PureColoursPackAsRgb565HighByteFirst) {
    struct Case {
        const char* name;
        uint8_t blue, green, red;
        uint8_t high, low;
    } cases[] = {
        {"white", 255, 255, 255, 0xFF, 0xFF},       {"red", 0, 0, 255, 0xF8, 0x00},
        {"green", 0, 255, 0, 0x07, 0xE0},           {"blue", 255, 0, 0, 0x00, 0x1F},
        {"low bits truncate", 7, 3, 7, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        PictureBytes bytes{};
        PixelBuffer preview;
        ASSERT_TRUE(ResamplePicture(Solid(128, 160, c.blue, c.green, c.red), bytes, preview)) << c.name;
        for (auto [x, y] : {std::pair{0, 0}, {127, 159}, {64, 80}})
            EXPECT_EQ(PixelBytes(bytes, x, y), std::pair(c.high, c.low)) << c.name;
        // The preview keeps the full 8 bits of the average.
        EXPECT_EQ(preview.At(5, 5)[2], c.red) << c.name;
    }
}

TEST_F(StartPictureTest, PixelsLieColumnAfterColumn) {
    EXPECT_EQ(PictureOffsetOf(0, 1), 2u);
    EXPECT_EQ(PictureOffsetOf(1, 0), 320u);
    EXPECT_EQ(PictureOffsetOf(127, 159), kPictureBytes - 2);

    // A 128 x 160 source is copied pixel for pixel, each pixel to its place.
    auto colour = [](int x, int y) {
        return std::array<uint8_t, 3>{uint8_t(x * 2), uint8_t(y + 90), uint8_t((x + y + 40) & 0xFF)};
    };
    PixelBuffer source(128, 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 128; ++x) std::copy_n(colour(x, y).data(), 3, source.At(x, y));
    PictureBytes bytes{};
    PixelBuffer preview;
    ASSERT_TRUE(ResamplePicture(source, bytes, preview));
    EXPECT_EQ(preview, source);
    // (1, 0): blue 2, green 90, red 41; (127, 159): blue 254, green 249, red 70.
    EXPECT_EQ(PixelBytes(bytes, 1, 0), std::pair(uint8_t(0x2A), uint8_t(0xC0)));
    EXPECT_EQ(bytes[320], 0x2A);
    EXPECT_EQ(bytes[kPictureBytes - 2], 0x47);
    EXPECT_EQ(bytes[kPictureBytes - 1], 0xDF);
}

TEST_F(StartPictureTest, HalfScaleWeighsByOverlap) {
    EXPECT_DOUBLE_EQ(PixelOverlapArea(9, 10, 9, 11, 9, 11), 0.5 * 1);
    EXPECT_DOUBLE_EQ(PixelOverlapArea(0, 0, -1, 1, -1, 1), 1);
    EXPECT_DOUBLE_EQ(PixelOverlapArea(12, 10, 9, 11, 9, 11), 0);  // touching is no overlap

    // One lit source pixel (200) at a time in a black 256 x 320 source: the
    // preview pixel shows 200 x its weight / the weight sum, rounded halves
    // to even. Inner pixel (5, 5) covers columns and rows 9 to 11 (0.5, 1,
    // 0.5: sum 4); the corner (0, 0) columns and rows 0 and 1 (1, 0.5: sum
    // 2.25).
    struct Case {
        int sourceX, sourceY, x, y;
        uint8_t shown;
    } cases[] = {
        {10, 10, 5, 5, 50},        // 200 x 1 / 4
        {9, 10, 5, 5, 25},         // 200 x 0.5 / 4
        {11, 11, 5, 5, 12},        // 200 x 0.25 / 4 = 12.5: to the even 12
        {8, 10, 5, 5, 0},          // outside
        {0, 0, 0, 0, 89},          // 200 / 2.25 = 88.9
        {1, 0, 0, 0, 44},          // 200 x 0.5 / 2.25 = 44.4
        {1, 1, 0, 0, 22},          // 200 x 0.25 / 2.25 = 22.2
        {255, 319, 127, 159, 12},  // the far corner lies whole inside: 200 x 0.25 / 4
    };
    for (const Case& c : cases) {
        PixelBuffer source(256, 320);
        source.At(c.sourceX, c.sourceY)[1] = 200;
        PictureBytes bytes{};
        PixelBuffer preview;
        ASSERT_TRUE(ResamplePicture(source, bytes, preview));
        EXPECT_EQ(preview.At(c.x, c.y)[1], c.shown) << c.sourceX << "," << c.sourceY;
        EXPECT_EQ(preview.At(c.x, c.y)[0], 0);
    }
}

TEST_F(StartPictureTest, SourcesTooSmallForThePictureAreRefusedWithNothingChanged) {
    EXPECT_TRUE(PictureSourceLargeEnough(43, 54));
    EXPECT_FALSE(PictureSourceLargeEnough(42, 54));
    EXPECT_FALSE(PictureSourceLargeEnough(43, 53));
    // The smallest size that works covers every pixel: no division by zero.
    PictureBytes bytes{};
    PixelBuffer preview;
    ASSERT_TRUE(ResamplePicture(Solid(43, 54, 255, 255, 255), bytes, preview));
    EXPECT_EQ(PixelBytes(bytes, 127, 159), std::pair(uint8_t(0xFF), uint8_t(0xFF)));

    PictureBuffer.fill(0x12);
    PreviewPixels = PixelBuffer(128, 160);
    EXPECT_FALSE(TakePicture(Solid(40, 50, 255, 255, 255)));
    EXPECT_FALSE(PictureLoaded);
    EXPECT_EQ(PictureBuffer[40959], 0x12);
    EXPECT_EQ(PreviewPixels, PixelBuffer(128, 160));
}

TEST_F(StartPictureTest, PreviewWidensRgb565WithZeroLowBits) {
    PictureBytes bytes{};
    bytes[PictureOffsetOf(3, 4)] = 0xFF;
    bytes[PictureOffsetOf(3, 4) + 1] = 0xFF;
    bytes[PictureOffsetOf(0, 1)] = 0x07;
    bytes[PictureOffsetOf(0, 1) + 1] = 0xE0;
    const PixelBuffer shown = ShowPictureBuffer(bytes);
    const uint8_t* white = shown.At(3, 4);
    EXPECT_EQ((std::array{white[2], white[1], white[0]}), (std::array<uint8_t, 3>{248, 252, 248}));
    const uint8_t* green = shown.At(0, 1);
    EXPECT_EQ((std::array{green[2], green[1], green[0]}), (std::array<uint8_t, 3>{0, 252, 0}));
    EXPECT_EQ(shown.At(0, 0)[1], 0);
}

TEST_F(StartPictureTest, BinFilesHoldExactlyThePictureBytes) {
    // Before anything was loaded: a black picture.
    const std::string black = dir.File("black.bin");
    ASSERT_TRUE(SavePictureBin(black));
    EXPECT_EQ(test::ReadFile(black), std::string(kPictureBytes, '\0'));

    std::string bytes(kPictureBytes + 5, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    struct Case {
        size_t size;
        bool accepted;
    } cases[] = {{kPictureBytes - 1, false}, {kPictureBytes, true}, {kPictureBytes + 5, true}};
    for (const Case& c : cases) {
        PictureBuffer.fill(0x33);
        PictureLoaded = false;
        const std::string path = dir.File("p" + std::to_string(c.size) + ".bin");
        test::WriteFile(path, bytes.substr(0, c.size));
        EXPECT_EQ(LoadPictureBin(path), c.accepted) << c.size;
        EXPECT_EQ(PictureLoaded, c.accepted) << c.size;
        EXPECT_EQ(PictureBuffer[0], c.accepted ? uint8_t(bytes[0]) : 0x33) << c.size;
        EXPECT_EQ(PictureBuffer[kPictureBytes - 1], c.accepted ? uint8_t(bytes[kPictureBytes - 1]) : 0x33);
    }
    EXPECT_FALSE(LoadPictureBin(dir.File("missing.bin")));

    // Saved over a longer file: exactly the picture, nothing of the old end.
    const std::string longer = dir.File("p" + std::to_string(kPictureBytes + 5) + ".bin");
    ASSERT_TRUE(SavePictureBin(longer));
    EXPECT_EQ(test::ReadFile(longer), bytes.substr(0, kPictureBytes));
    EXPECT_FALSE(SavePictureBin(dir.File("no/such/folder/p.bin")));
}

}  // namespace
