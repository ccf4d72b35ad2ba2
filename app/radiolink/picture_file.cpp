#include "radiolink/picture_file.h"

#include <new>

#include "datamodel/file_fault_text.h"
#include "datamodel/lang_text.h"
#include "platform/user_file.h"
#include "radiolink/picture_cut.h"

namespace vq {
namespace {

constexpr int32_t kPictureFileRefusedText = 97205;
constexpr int32_t kPictureTooSmallText = 98240;
constexpr int32_t kNotAPictureText = 98243;
constexpr int32_t kDamagedPictureText = 98244;
constexpr int32_t kPictureTooLargeText = 98245;
constexpr int32_t kCutPictureText = 98249;

std::string Refused(const std::string& path, const std::string& reason) {
    return FileFailureText(kPictureFileRefusedText, path, reason);
}

}  // namespace

std::string OpenPictureFile(const std::string& path, const PictureDecoder& decoder) {
    // The bytes are judged and read first, then decoded from memory: the
    // decoder never opens a pipe, a device or a file of any length itself.
    std::string bytes;
    if (FileReadFault fault; !ReadUserFile(path, kMaxPictureSourceBytes, bytes, fault))
        return Refused(path, FileReadFaultReason(fault));
    const std::optional<PictureSize> size = decoder.Size(bytes);
    if (!size) return Refused(path, GetLangText(kNotAPictureText));
    // Judged by the header where it tells the size: a picture of millions of
    // pixels in a small file is never decoded only to be refused.
    const bool sizeKnown = size->width > 0 && size->height > 0;
    if (sizeKnown && !PictureSourceLargeEnough(size->width, size->height))
        return Refused(path, GetLangText(kPictureTooSmallText));
    if (sizeKnown && int64_t{size->width} * size->height > kMaxPictureSourcePixels)
        return Refused(path,
                       GetLangTextWith(kPictureTooLargeText, {std::to_string(size->width), std::to_string(size->height),
                                                              std::to_string(kMaxPictureSourcePixels / 1'000'000)}));
    // The decoder gives what there is of a file cut short, the rest grey:
    // such a file is refused whole, never taken in part.
    if (PictureFileCutShort(bytes)) return Refused(path, GetLangText(kCutPictureText));
    try {
        const PixelBuffer pixels = decoder.Decode(bytes);
        if (pixels.width <= 0 || pixels.height <= 0) return Refused(path, GetLangText(kDamagedPictureText));
        if (!TakePicture(pixels)) return Refused(path, GetLangText(kPictureTooSmallText));
    } catch (const std::bad_alloc&) {
        // A large picture's copies may not fit where its file did.
        return Refused(path, FileReadFaultReason({FileReadFault::Kind::OutOfMemory}));
    }
    return {};
}

}  // namespace vq
