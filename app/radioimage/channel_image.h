// The 4000 memory channels and the two VFOs in the image: 64-byte records,
// 128 to a 0x40000-byte bank from 0x800000, and a use bitmap.
#pragma once

#include <cstdint>
#include <string>

#include "datamodel/records.h"
#include "radioimage/image_encodings.h"

namespace vq {

inline constexpr uint32_t kChannelBitmap = 0x24C1500;
inline constexpr uint32_t kChannelBitmapMarked = 512;
inline constexpr uint32_t kChannelRecordSize = 64;

// The record address of 0-based channel n (4000 VFO A at 0xFC0800, 4001 VFO B).
constexpr uint32_t ChannelAddress(uint32_t n) { return 0x800000 + (n / 128) * 0x40000 + (n % 128) * 64; }

// Writes the channel's 64-byte record at the address. Fields are masked to
// their bits; false, when a value cannot be written (a negative field, a byte
// field above 255, a frequency without 8 digits), with the record partly
// written and `refused` naming the first such field and its value
// ("RX_Fre 1234.56789").
bool ChannelToImage(const ChannelRecord& channel, ImageBytes image, uint32_t address, std::string* refused = nullptr);

enum class ChannelDecode {
    Decoded,      // the fields replaced the channel's
    NoFrequency,  // a frequency field is not decimal: the channel is left as it was
    Damaged,      // a 16-bit field does not fit its field: the channel is left as it was
};
ChannelDecode ChannelFromImage(ChannelRecord& channel, ConstImageBytes image, uint32_t address);

}  // namespace vq
