// Moving the start-up picture between the picture of the run and the radio's
// picture area (from 0x042C0000) in 2560 blocks of 16 bytes, one block per
// frame, in rising order. A read collects the blocks in a memory image and
// takes the picture from it only when every block has come; a write sends
// the picture of the run. No plan and no password step: after the connect
// and the identity check the engine asks this for every next block.
#pragma once

#include <cstdint>
#include <span>

#include "radiolink/memory_image.h"
#include "radiolink/start_picture.h"

namespace vq {

inline constexpr uint32_t kPictureAddress = 0x042C0000;

// The offset of the block last sent; -16 before the first.
inline int32_t PictureOffset = -16;
// The last percentage the picture window was given.
inline int32_t PictureLastPercent = 0;

void ResetPictureOffset();
// The progress before sending the block at `offset`, rounded halves to even,
// at most 100.
int PicturePercent(int32_t offset);
// The reply to the request of the block at PictureOffset: 24 bytes, 'W', that
// address, length 16, a right checksum, 0x06.
bool HandlePictureReply(std::span<const uint8_t> reply);
bool IsPictureReplyAddress(uint32_t address, uint8_t length);
// The picture area of `image` becomes the picture of the run.
void CopyPictureFromImage(const MemoryImage& image);

// The radio's picture area alone, as the picture window's exchanges need it;
// bytes elsewhere are dropped (and read as 0xFF, erased memory).
class PictureArea : public MemoryImage {
public:
    void Store(uint32_t address, std::span<const uint8_t> bytes) override;
    void Load(uint32_t address, std::span<uint8_t> out) const override;

private:
    PictureBytes bytes_{};
};

}  // namespace vq
