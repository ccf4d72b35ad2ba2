/*
 * Reduces a source picture to the radio's 128 x 160 start-up picture and carries its bytes to and
 * from ".bin" files. A decoded picture enters through TakePicture, which averages it down into
 * bytes and preview together; raw bytes enter through TakePictureBytes, which derives the preview
 * from them, and LoadPictureBin goes that way too. Both ways end in the same shared state:
 * PictureBuffer, PreviewPixels and PictureLoaded. SavePictureBin writes PictureBuffer as it stands
 * and does not look at PictureLoaded.
 */
#include "radiolink/start_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/file_io.h"

namespace vq {

double PixelOverlapArea(double px, double py, double left, double right, double top, double bottom) {
    const double x0 = px - 0.5, x1 = px + 0.5, y0 = py - 0.5, y1 = py + 0.5;
    // Strict comparisons make squares that merely touch count as no overlap, so neither difference
    // below can be negative.
    if (!(x0 < right && x1 > left && y0 < bottom && y1 > top)) return 0;
    return (std::min(x1, right) - std::max(x0, left)) * (std::min(y1, bottom) - std::max(y0, top));
}

bool PictureSourceLargeEnough(int width, int height) {
    return width >= kPictureMinSourceWidth && height >= kPictureMinSourceHeight;
}

bool ResamplePicture(const PixelBuffer& source, PictureBytes& picture, PixelBuffer& preview) {
    // The product is formed in size_t, and the check keeps every At() in the loops inside the
    // source bytes.
    if (!PictureSourceLargeEnough(source.width, source.height) ||
        source.bytes.size() < static_cast<size_t>(source.width) * source.height * 3)
        return false;
    // Built apart and handed over whole, so a failure leaves both as they were.
    PictureBytes bytes{};
    PixelBuffer shown(kPictureWidth, kPictureHeight);
    const double sx = static_cast<double>(source.width) / kPictureWidth;
    const double sy = static_cast<double>(source.height) / kPictureHeight;
    for (int x = 0; x < kPictureWidth; ++x) {
        // Source pixel i spans i - 0.5 to i + 0.5. At 256 columns sx is 2, so x = 1 covers 1.0 to
        // 3.0: half of column 1, all of column 2 and half of column 3.
        const double left = (x - 0.5) * sx, right = (x + 0.5) * sx;
        // The range may include a neighbour that is not covered: left = 1.7 starts at column 1,
        // which ends at 1.5. Its overlap is 0, so it adds nothing to the sums or the weights.
        const int firstColumn = static_cast<int>(std::trunc(left)),
                  lastColumn = static_cast<int>(std::trunc(right)) + 1;
        for (int y = 0; y < kPictureHeight; ++y) {
            const double top = (y - 0.5) * sy, bottom = (y + 0.5) * sy;
            const int firstRow = static_cast<int>(std::trunc(top)), lastRow = static_cast<int>(std::trunc(bottom)) + 1;
            double weights = 0;
            double sums[3] = {0, 0, 0};
            for (int i = std::max(firstColumn, 0); i <= lastColumn && i < source.width; ++i) {
                for (int j = std::max(firstRow, 0); j <= lastRow && j < source.height; ++j) {
                    const double w = PixelOverlapArea(i, j, left, right, top, bottom);
                    weights += w;
                    const uint8_t* p = source.At(i, j);
                    for (int k = 0; k < 3; ++k) sums[k] += w * p[k];
                }
            }
            uint8_t* out = shown.At(x, y);
            // Dividing by the weights actually met, not by the rectangle's area, keeps edge pixels
            // from darkening where the rectangle reaches past the source. The minimum size keeps
            // the divisor above 0: at width 43 the last rectangle begins at 42.496, just before
            // the source ends at 42.5; at width 42 it would begin at 41.508, past the end at 41.5.
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<uint8_t>(std::clamp(std::nearbyint(sums[k] / weights), 0.0, 255.0));
            const unsigned blue = out[0], green = out[1], red = out[2];
            // Red 200, green 100, blue 50 gives 25 * 2048 + 25 * 32 + 6 = 52006, stored as the
            // bytes 203 and 38.
            const unsigned v = (red / 8) * 2048 + (green / 4) * 32 + blue / 8;
            bytes[PictureOffsetOf(x, y)] = static_cast<uint8_t>(v / 256);
            bytes[PictureOffsetOf(x, y) + 1] = static_cast<uint8_t>(v % 256);
        }
    }
    picture = bytes;
    preview = std::move(shown);
    return true;
}

PixelBuffer ShowPictureBuffer(std::span<const uint8_t, kPictureBytes> picture) {
    PixelBuffer shown(kPictureWidth, kPictureHeight);
    for (int x = 0; x < kPictureWidth; ++x) {
        for (int y = 0; y < kPictureHeight; ++y) {
            const unsigned v = picture[PictureOffsetOf(x, y)] * 256u + picture[PictureOffsetOf(x, y) + 1];
            uint8_t* out = shown.At(x, y);
            // Undoes the packing without the lost low bits: 52006 gives blue 48, green 100 and red
            // 200.
            out[0] = static_cast<uint8_t>((v % 32) * 8);
            out[1] = static_cast<uint8_t>(((v / 32) % 64) * 4);
            out[2] = static_cast<uint8_t>((v / 2048) * 8);
        }
    }
    return shown;
}

bool TakePicture(const PixelBuffer& source) {
    // The shared buffers can be passed directly because ResamplePicture assigns them only once it
    // has succeeded.
    if (!ResamplePicture(source, PictureBuffer, PreviewPixels)) return false;
    PictureLoaded = true;
    return true;
}

void TakePictureBytes(std::span<const uint8_t, kPictureBytes> bytes) {
    std::copy(bytes.begin(), bytes.end(), PictureBuffer.begin());
    PreviewPixels = ShowPictureBuffer(PictureBuffer);
    PictureLoaded = true;
}

bool LoadPictureBin(const std::string& path, FileReadFault* fault) {
    std::string file;
    FileReadFault unused;
    // The size test must come before the span below, which takes kPictureBytes bytes from the
    // string unchecked.
    if (!ReadUserFile(path, kMaxPictureBinBytes, file, fault ? *fault : unused) || file.size() < kPictureBytes)
        return false;
    TakePictureBytes(
        std::span<const uint8_t, kPictureBytes>(reinterpret_cast<const uint8_t*>(file.data()), kPictureBytes));
    return true;
}

bool SavePictureBin(const std::string& path, std::string* error) {
    return WriteWholeFileAtomic(
        path, std::string_view(reinterpret_cast<const char*>(PictureBuffer.data()), PictureBuffer.size()), error);
}

}  // namespace vq
