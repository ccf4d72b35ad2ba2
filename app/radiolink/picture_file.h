// Opening a picture file (BMP, JPEG or another kind the decoder knows) as the
// start-up picture: every file that is not taken is told, with why, and
// leaves the picture of the run as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "radiolink/start_picture.h"

namespace vq {

// The largest picture an opened file is converted from, 8000 x 8000 pixels:
// the decoder may take up to 8 bytes a pixel, and the conversion's copies 6
// more.
inline constexpr int64_t kMaxPictureSourcePixels = 64'000'000;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// What turns a picture file's bytes into pixels: the window's decoder reads
// the kinds the platform's picture readers know; a test gives its own.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // The size its header gives; nothing when the bytes are no picture of a
    // kind the decoder knows; 0 x 0 when the kind tells its size only by
    // its pixels.
    virtual std::optional<PictureSize> Size(std::string_view bytes) const = 0;
    // The pixels; an empty buffer (width 0) when they cannot be decoded. May
    // throw std::bad_alloc.
    virtual PixelBuffer Decode(std::string_view bytes) const = 0;
};

// The file at `path` into the picture of the run (TakePicture). Empty when
// it was taken; otherwise the message that says why not, with nothing
// changed: a file that cannot be read, is no picture, is damaged or cut
// short, or is a picture too small or too large to convert.
std::string OpenPictureFile(const std::string& path, const PictureDecoder& decoder);

}  // namespace vq
