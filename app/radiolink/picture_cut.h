// Whether a picture file breaks off before its end. The platform's readers
// decode what there is of a JPEG, BMP or PNG file cut short and fill the
// rest with grey or black, so the bytes are judged here, before decoding.
#pragma once

#include <string_view>

namespace vq {

// True when `bytes` begin as a JPEG, PNG or BMP file and end before the end
// that kind gives: a JPEG before its end-of-image marker (every segment and
// scan before it whole), a PNG before its closing chunk, a BMP before the
// last row its header announces (or, run-length coded, before its end code
// or its last row). False for a whole file and for any other kind, which
// its decoder judges.
bool PictureFileCutShort(std::string_view bytes);

}  // namespace vq
