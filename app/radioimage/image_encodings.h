// The encodings that recur in the radio image: use bitmaps, little-endian
// words, decimal digits two to a byte, hexadecimal digits one to a byte, and
// the hexadecimal dump the unpackers' failure messages show.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "datamodel/settings_blocks.h"

namespace vq {

using ImageBytes = std::span<uint8_t>;
using ConstImageBytes = std::span<const uint8_t>;

// Bit n (mod 8) of the byte at base + n / 8, bit 0 the least significant.
// Setting only ORs, so bits of free entries stay as the cleared image has them.
inline void OrUseBit(ImageBytes image, uint32_t base, uint32_t n, bool used) {
    if (used) image[base + n / 8] |= static_cast<uint8_t>(1u << (n % 8));
}
inline int16_t UseBit(ConstImageBytes image, uint32_t base, uint32_t n) {
    return static_cast<int16_t>((image[base + n / 8] >> (n % 8)) & 1);
}

inline void StoreLe16(ImageBytes image, uint32_t address, uint32_t v) {
    image[address] = static_cast<uint8_t>(v & 0xFF);
    image[address + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
inline uint16_t ReadLe16(ConstImageBytes image, uint32_t address) {
    return static_cast<uint16_t>(image[address] | (image[address + 1] << 8));
}
inline void StoreLe32(ImageBytes image, uint32_t address, uint32_t v) {
    StoreLe16(image, address, v & 0xFFFF);
    StoreLe16(image, address + 2, v >> 16);
}
inline uint32_t ReadLe32(ConstImageBytes image, uint32_t address) {
    return ReadLe16(image, address) | (uint32_t{ReadLe16(image, address + 2)} << 16);
}

// Writes a text of 2 x `bytes` decimal digits two to a byte, the first pair
// first ("43999875" gives 43 99 98 75). False, writing nothing, when the text
// has another length or a character that is not a decimal digit.
bool StoreDigitPairs(ImageBytes image, uint32_t address, std::string_view digits, int bytes);
// A whole number as 2 x `bytes` decimal digits with leading zeros; false for a
// negative number or one with more digits.
bool StoreBcd(ImageBytes image, uint32_t address, int64_t value, int bytes);
// The decimal value of the hexadecimal digits of `bytes` bytes, first byte
// first; false when a digit is not decimal (an erased field reads FF).
bool ReadBcd(ConstImageBytes image, uint32_t address, int bytes, int64_t& value);

// A frequency as 8 decimal digits in 10 Hz units, two to a byte; false,
// writing nothing, for one without 8 digits (negative or too high).
bool StoreFrequencyDigits(ImageBytes image, uint32_t address, double mhz);
// False, leaving `mhz` as it was, when a digit is not decimal.
bool ReadFrequencyDigits(ConstImageBytes image, uint32_t address, double& mhz);
// A frequency as a plain count of 10 Hz units (rounded, halves to even), 4
// bytes little-endian; false, writing nothing, when 32 bits cannot hold it.
bool StoreTenHzCount(ImageBytes image, uint32_t address, double mhz);

// The hexadecimal text of an address as the failure messages show it:
// upper-case digits without prefix or padding.
std::string HexAddress(uint32_t address);
// `count` bytes from `start` as two upper-case hexadecimal digits each, a
// blank between bytes and a CR LF before every byte at a multiple of 16.
std::string HexDump(ConstImageBytes image, uint32_t start, uint32_t count);
// HexDump of CommData.
std::string HexDump(uint32_t start, uint32_t count);

// The code's digits one to a byte, 16 bytes, 0xFF after the last (Code_Len)
// digit; the code is stored back trimmed. False when a digit within the
// length is not a hexadecimal digit (a failure of the calling packer).
bool DigitsToImage(ImageBytes image, uint32_t address, DtmfCode& code);
// Reads up to 16 bytes of 0..15 as upper-case hexadecimal digits.
void ImageToDigits(ConstImageBytes image, uint32_t address, DtmfCode& code);

}  // namespace vq
