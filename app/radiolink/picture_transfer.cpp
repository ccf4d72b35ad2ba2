/*
 * Judges the replies of the picture transfer and holds the bytes it moves. PictureOffset is the
 * shared cursor: a reply counts only if it names the block at that offset. PictureArea keeps the
 * bytes of one address range, and CopyPictureFromImage loads that range in one go and hands it on.
 */
#include "radiolink/picture_transfer.h"

#include <algorithm>
#include <cmath>

#include "radiolink/radio_frames.h"

namespace vq {

void ResetPictureOffset() { PictureOffset = -static_cast<int32_t>(kBlockLength); }

int PicturePercent(int32_t offset) {
    // Before the first block the offset -16 is clamped to 0. Offset 1024 of 40960 bytes is 2.5,
    // which becomes 2.
    const double p = std::nearbyint(static_cast<double>(offset) / kPictureBytes * 100);
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

bool IsPictureReplyAddress(uint32_t address, uint8_t length) {
    return address == kPictureAddress + static_cast<uint32_t>(PictureOffset) && length == kBlockLength;
}

bool HandlePictureReply(std::span<const uint8_t> r) {
    // The size test must stay first, since the indices after it rely on 24 bytes. This only
    // judges; the data bytes are not stored here.
    return r.size() == kReadReplyLength && r[0] == kBlockFrameByte && IsPictureReplyAddress(FrameAddress(r), r[5]) &&
           VerifyChecksum(r, 1, 21, 22) && r[23] == kAckByte;
}

void CopyPictureFromImage(const MemoryImage& image) {
    PictureBytes bytes{};
    image.Load(kPictureAddress, bytes);
    TakePictureBytes(bytes);
}

void PictureArea::Store(uint32_t address, std::span<const uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The sum is 64 bits wide so that an address near 0xFFFFFFFF cannot wrap round to a low
        // one.
        const uint64_t at = uint64_t{address} + i;
        if (at >= kPictureAddress && at < kPictureAddress + kPictureBytes) bytes_[at - kPictureAddress] = bytes[i];
    }
}

void PictureArea::Load(uint32_t address, std::span<uint8_t> out) const {
    for (size_t i = 0; i < out.size(); ++i) {
        const uint64_t at = uint64_t{address} + i;
        out[i] = at >= kPictureAddress && at < kPictureAddress + kPictureBytes ? bytes_[at - kPictureAddress] : 0xFF;
    }
}

}  // namespace vq
