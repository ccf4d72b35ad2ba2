// Whether a picture file breaks off before its end, judged from its bytes:
// every file below, cut anywhere after the bytes that name its kind, is
// judged cut; whole, or with bytes after its end, it is not.
#include "radiolink/picture_cut.h"

#include <gtest/gtest.h>

#include <string>

using namespace vq;
using namespace std::string_literals;

namespace {

// A segment of a JPEG: its marker, then a length that counts itself.
std::string Segment(char marker, const std::string& body) {
    const size_t length = body.size() + 2;
    return "\xFF"s + marker + char(length >> 8) + char(length & 0xFF) + body;
}

// A PNG chunk: length, type, data and a check this judgement never reads.
std::string Chunk(const std::string& type, const std::string& data) {
    const uint32_t n = static_cast<uint32_t>(data.size());
    return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + type + data + "\0\0\0\0"s;
}

std::string Le(uint32_t v, int bytes) {
    std::string b;
    for (int i = 0; i < bytes; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
    return b;
}

// A BMP with the 40-byte header: `palette` colours, then `pixels`.
std::string Bmp(int32_t w, int32_t h, int bits, uint32_t compression, int palette, const std::string& pixels) {
    const uint32_t at = 54 + 4 * palette;
    std::string b = "BM" + Le(at + pixels.size(), 4) + Le(0, 4) + Le(at, 4);
    b += Le(40, 4) + Le(w, 4) + Le(static_cast<uint32_t>(h), 4) + Le(1, 2) + Le(bits, 2) + Le(compression, 4);
    b += Le(pixels.size(), 4) + Le(2835, 4) + Le(2835, 4) + Le(palette, 4) + Le(0, 4);
    for (int i = 0; i < palette; ++i) b += Le(0x00FF0000u + i, 4);
    return b + pixels;
}

std::string Sof() { return Segment('\xC0', "\x08\x00\x02\x00\x03\x01\x01\x11\x00"s); }
std::string Sos() { return Segment('\xDA', "\x01\x01\x00\x00\x3F\x00"s); }

TEST(PictureCut, EveryFileIsCutWhereverItBreaksOffAndWholeWhenItReachesItsEnd) {
    const struct Case {
        const char* what;
        std::string whole;
        size_t kindKnownFrom;  // the bytes that name the kind
    } cases[] = {
        {"a JPEG of one scan whose coded data holds stuffed bytes, a restart and fill",
         "\xFF\xD8"s + Segment('\xE0', "JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s) + Sof() + Sos() +
             "\x12\x34\xFF\x00\x56\xFF\xD0\x78\x9A\xFF\xFF\xFF\xD9"s,
         2},
        {"a JPEG whose embedded thumbnail ends with its own end marker",
         "\xFF\xD8"s + Segment('\xE1', "Exif\0\0\xFF\xD8\xFF\xD9"s) + Sof() + Sos() + "\x01\x02\xFF\xD9"s, 2},
        {"a JPEG of two scans with a table between them",
         "\xFF\xD8"s + Sof() + Sos() + "\x11\x22\x33"s + Segment('\xC4', "\x10\x00"s) + Sos() + "\x44\x55\xFF\xD9"s, 2},
        {"a PNG whose text holds the closing chunk's name",
         "\x89PNG\r\n\x1A\n"s + Chunk("IHDR", std::string(13, '\x01')) + Chunk("tEXt", "IEND") +
             Chunk("IDAT", "\x78\x9C\x01\x02") + Chunk("IEND", ""),
         8},
        {"a BMP of 24-bit rows from the bottom", Bmp(3, 2, 24, 0, 0, std::string(2 * 12, '\x7F')), 2},
        {"a BMP of 32-bit rows from the top", Bmp(2, -3, 32, 3, 0, std::string(3 * 8, '\x7F')), 2},
        {"a BMP with the 12-byte header",
         "BM"s + Le(26 + 8, 4) + Le(0, 4) + Le(26, 4) + Le(12, 4) + Le(2, 2) + Le(2, 2) + Le(1, 2) + Le(24, 2) +
             std::string(2 * 8, '\x7F'),
         2},
        {"a run-length coded BMP of 8 bits, a run, a row's end, a move and pixels as they are",
         Bmp(4, 3, 8, 1, 2, "\x04\x01\x00\x00\x00\x02\x00\x01\x00\x03\x01\x00\x01\x00\x00\x01"s), 2},
        {"a run-length coded BMP of 4 bits whose rows end without the end code",
         Bmp(6, 2, 4, 2, 2, "\x00\x05\x01\x10\x10\x00\x00\x00\x06\x11\x00\x00"s), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(PictureFileCutShort(c.whole));
        EXPECT_FALSE(PictureFileCutShort(c.whole + "\0\0 after the end"s));
        for (size_t n = c.kindKnownFrom; n < c.whole.size(); ++n)
            EXPECT_TRUE(PictureFileCutShort(c.whole.substr(0, n))) << n << " of " << c.whole.size() << " bytes";
    }
}

// A file of another kind, or too short to name one, is left to its decoder.
TEST(PictureCut, OtherKindsAreLeftToTheirDecoder) {
    for (const std::string& bytes :
         {""s, "\xFF"s, "GIF89a\x02\x00"s, "This is a text file, not a picture.\n"s, "\x89PNG"s, "B"s})
        EXPECT_FALSE(PictureFileCutShort(bytes)) << bytes;
}

}  // namespace
