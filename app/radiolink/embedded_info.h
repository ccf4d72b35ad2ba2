// The radio's embedded identity and service information: a 256-byte area at
// 0x02FA0000 taken apart into RadioInfo and only displayed.
#pragma once

#include <cstdint>

namespace vq {

class MemoryImage;

inline constexpr uint32_t kEmbeddedInfoAddress = 0x02FA0000;
inline constexpr uint32_t kEmbeddedInfoLength = 0x100;

// Fills RadioInfo from the image's area; Band_Index is kept.
void ParseEmbeddedInfo(const MemoryImage& image);

// Two BCD bytes as a four-digit number (0x20 0x24 gives 2024). An erased byte
// (0xFF) or one that is not two decimal digits counts as 00.
int32_t BcdPairValue(uint8_t high, uint8_t low);

}  // namespace vq
