// The radio's start-up picture: 128 x 160 pixels, column after column (all
// 160 pixels of column 0 from the top, then column 1, ...), each pixel an
// RGB565 value with its high byte first; 40960 bytes without header. The
// ".bin" picture files, the picture of the run and the radio's picture area
// all hold exactly these bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/user_file.h"

namespace vq {

inline constexpr int kPictureWidth = 128;
inline constexpr int kPictureHeight = 160;
inline constexpr size_t kPictureBytes = 40960;
// A source must be at least this large for every picture pixel to cover a
// source pixel.
inline constexpr int kPictureMinSourceWidth = 43;
inline constexpr int kPictureMinSourceHeight = 54;

using PictureBytes = std::array<uint8_t, kPictureBytes>;

// A plain picture in memory: rows from the top, three bytes a pixel in the
// order blue, green, red.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w) * h * 3, 0) {}
    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 3]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 3]; }
    bool operator==(const PixelBuffer&) const = default;
};

// The picture of the run: black at start; set by opening a picture or a
// ".bin" file and by a read from the radio; written to files and the radio.
inline PictureBytes PictureBuffer{};
// A picture was opened, loaded or read this run; a write to the radio needs it.
inline bool PictureLoaded = false;
// What the preview shows (128 x 160), kept so a window opened again shows it.
inline PixelBuffer PreviewPixels;

// Where pixel (x, y) starts in the picture bytes.
constexpr size_t PictureOffsetOf(int x, int y) { return (static_cast<size_t>(x) * kPictureHeight + y) * 2; }

// The area of the overlap of the unit square centred on (px, py) with the
// rectangle [left, right] x [top, bottom]; 0 when they do not overlap.
double PixelOverlapArea(double px, double py, double left, double right, double top, double bottom);

// Whether every picture pixel covers a source pixel of this size.
bool PictureSourceLargeEnough(int width, int height);

// Area-weighted resampling of `source` to 128 x 160: each picture pixel
// averages the source pixels under its rectangle by their overlap, rounded to
// 8 bits per colour (halves to even) for the preview and truncated to 5/6/5
// bits for the picture bytes. False, with nothing written, for a source that
// PictureSourceLargeEnough refuses.
bool ResamplePicture(const PixelBuffer& source, PictureBytes& picture, PixelBuffer& preview);

// The preview colours of picture bytes: each RGB565 value widened with zero
// low bits (0xFFFF shows as red 248, green 252, blue 248).
PixelBuffer ShowPictureBuffer(std::span<const uint8_t, kPictureBytes> picture);

// ResamplePicture into the picture of the run and its preview; sets
// PictureLoaded. False (and nothing changed) when the source is too small.
bool TakePicture(const PixelBuffer& source);
// Bytes into the picture of the run, with the preview drawn from them; sets
// PictureLoaded.
void TakePictureBytes(std::span<const uint8_t, kPictureBytes> bytes);

// The largest ".bin" file a load reads (only its first 40960 bytes are
// used), and the largest picture file (BMP, JPEG) handed to the decoder: a
// photograph of 8000 x 6000 pixels as an uncompressed BMP is 144 MB.
inline constexpr uint64_t kMaxPictureBinBytes = 1 * kMegabyte;
inline constexpr uint64_t kMaxPictureSourceBytes = 256 * kMegabyte;

// The first 40960 bytes of a ".bin" file into the picture of the run. False
// (nothing changed) when the file is shorter or cannot be read; `fault` (when
// given) then says why it was not read, or nothing when it is too short.
bool LoadPictureBin(const std::string& path, FileReadFault* fault = nullptr);
// The picture of the run into a ".bin" file, replaced whole (a temporary file
// renamed over it). False when it cannot be written, with the system's
// reason in `error`.
bool SavePictureBin(const std::string& path, std::string* error = nullptr);

}  // namespace vq
