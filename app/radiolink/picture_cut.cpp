#include "radiolink/picture_cut.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vq {
namespace {

uint8_t Byte(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }
uint32_t Le(std::string_view b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | Byte(b, at + i);
    return v;
}
uint32_t Be(std::string_view b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | Byte(b, at + i);
    return v;
}

// ---- JPEG: segments after the start-of-image marker; a start-of-scan
// segment is followed by coded data in which 0xFF is only ever followed by
// 0x00 (a stuffed byte), a restart marker or fill; any other marker ends it.

constexpr uint8_t kJpegEndOfImage = 0xD9;
constexpr uint8_t kJpegStartOfScan = 0xDA;

// Markers that stand alone, without a length: restarts, the temporary
// marker and a repeated start of image.
bool JpegStandalone(uint8_t m) { return (m >= 0xD0 && m <= 0xD8) || m == 0x01; }

// The position of the marker (its 0xFF) that ends the coded data from
// `at`, or the end of the bytes.
size_t JpegScanEnd(std::string_view b, size_t at) {
    while (at + 1 < b.size()) {
        if (Byte(b, at) != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t next = Byte(b, at + 1);
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            at += 2;
        else if (next == 0xFF)
            ++at;
        else
            return at;
    }
    return b.size();
}

bool JpegCutShort(std::string_view b) {
    size_t at = 2;
    for (;;) {
        // Bytes between segments that are no marker are skipped, as the
        // decoder skips them.
        while (at < b.size() && Byte(b, at) != 0xFF) ++at;
        while (at < b.size() && Byte(b, at) == 0xFF) ++at;
        if (at >= b.size()) return true;
        const uint8_t marker = Byte(b, at++);
        if (marker == kJpegEndOfImage) return false;
        if (marker == 0x00 || JpegStandalone(marker)) continue;
        if (at + 2 > b.size()) return true;
        const size_t length = Be(b, at, 2);
        // A length shorter than its own two bytes is no file cut short but
        // a damaged one: its decoder says so.
        if (length < 2) return false;
        if (at + length > b.size()) return true;
        at += length;
        if (marker == kJpegStartOfScan) at = JpegScanEnd(b, at);
    }
}

// ---- PNG: the 8-byte signature, then chunks of a 4-byte length, a 4-byte
// type, the data and a 4-byte check, up to the closing "IEND" chunk.

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr size_t kPngChunkFrame = 12;  // length, type and check

bool PngCutShort(std::string_view b) {
    size_t at = kPngSignature.size();
    for (;;) {
        if (at + kPngChunkFrame > b.size()) return true;
        const size_t end = at + kPngChunkFrame + Be(b, at, 4);
        if (end > b.size()) return true;
        if (b.substr(at + 4, 4) == "IEND") return false;
        at = end;
    }
}

// ---- BMP: a 14-byte file header, then the picture's header, whose first
// four bytes give its length: 12 bytes in the oldest layout (16-bit sizes),
// 40 or more in the later ones (32-bit sizes, a compression).

struct BmpField {
    size_t at;
    int bytes;
};
constexpr BmpField kBmpPixelsAt = {10, 4};
constexpr BmpField kBmpHeaderLength = {14, 4};
constexpr size_t kBmpFileHeader = 14;
constexpr size_t kBmpCoreHeader = 12;
constexpr size_t kBmpInfoHeader = 40;
// In the 12-byte header, and in the later ones.
constexpr BmpField kBmpCoreWidth = {18, 2}, kBmpCoreHeight = {20, 2}, kBmpCoreBits = {24, 2};
constexpr BmpField kBmpWidth = {18, 4}, kBmpHeight = {22, 4}, kBmpBits = {28, 2}, kBmpCompression = {30, 4};

enum BmpCompression : uint32_t { kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitFields = 3, kBmpAlphaBitFields = 6 };

uint32_t Field(std::string_view b, BmpField f) { return Le(b, f.at, f.bytes); }

// Run-length coded rows: pairs of a count and a value; a count of 0 opens
// an escape: 0 ends a row, 1 ends the picture, 2 moves by the two bytes
// that follow, any other number n gives n pixels as they are, padded to an
// even number of bytes.
bool BmpRleCutShort(std::string_view b, size_t at, int64_t rows, bool fourBits) {
    int64_t row = 0;
    while (row < rows) {
        if (at + 2 > b.size()) return true;
        const uint8_t count = Byte(b, at), value = Byte(b, at + 1);
        at += 2;
        if (count != 0) continue;
        if (value == 0) {
            ++row;
        } else if (value == 1) {
            return false;
        } else if (value == 2) {
            if (at + 2 > b.size()) return true;
            row += Byte(b, at + 1);
            at += 2;
        } else {
            const size_t bytes = fourBits ? (value + 1) / 2 : value;
            at += (bytes + 1) / 2 * 2;
        }
    }
    return false;
}

bool BmpCutShort(std::string_view b) {
    if (b.size() < kBmpFileHeader + 4) return true;
    const uint32_t headerLength = Field(b, kBmpHeaderLength);
    if (headerLength != kBmpCoreHeader && headerLength < kBmpInfoHeader) return false;
    if (b.size() < kBmpFileHeader + headerLength) return true;
    const bool core = headerLength == kBmpCoreHeader;
    const int64_t width = core ? Field(b, kBmpCoreWidth) : static_cast<int32_t>(Field(b, kBmpWidth));
    // A negative height gives the rows from the top.
    const int64_t rows = core ? Field(b, kBmpCoreHeight) : std::llabs(static_cast<int32_t>(Field(b, kBmpHeight)));
    const uint32_t bits = Field(b, core ? kBmpCoreBits : kBmpBits);
    const uint32_t compression = core ? uint32_t{kBmpRgb} : Field(b, kBmpCompression);
    const size_t pixelsAt = Field(b, kBmpPixelsAt);
    if (width <= 0 || rows <= 0 || bits == 0) return false;
    if (pixelsAt > b.size()) return true;
    switch (compression) {
        case kBmpRgb:
        case kBmpBitFields:
        case kBmpAlphaBitFields: {
            // Each row padded to whole 4-byte words.
            const uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
            return rowBytes > (b.size() - pixelsAt) / static_cast<uint64_t>(rows);
        }
        case kBmpRle8: return BmpRleCutShort(b, pixelsAt, rows, false);
        case kBmpRle4: return BmpRleCutShort(b, pixelsAt, rows, true);
        default: return false;
    }
}

}  // namespace

bool PictureFileCutShort(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) return JpegCutShort(bytes);
    if (bytes.starts_with(kPngSignature)) return PngCutShort(bytes);
    if (bytes.starts_with("BM")) return BmpCutShort(bytes);
    return false;
}

}  // namespace vq
