/*
 * Takes one block of the memory image apart into the global RadioInfo. ParseEmbeddedInfo copies
 * the block into a local array, then reads each item at a fixed offset through ByteText, TextField
 * or BcdPairValue. The image itself is left unchanged.
 */
#include "radiolink/embedded_info.h"

#include <array>

#include "datamodel/fixed_text.h"
#include "datamodel/radio_info.h"
#include "platform/codepage.h"
#include "radiolink/memory_image.h"

namespace vq {
namespace {

constexpr uint32_t At(uint32_t offset) { return kEmbeddedInfoAddress + offset; }

// Byte by byte, each byte one character, up to the first 0x00 or 0xFF.
std::string ByteText(std::span<const uint8_t> area, uint32_t offset, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        uint8_t b = area[offset + i];
        if (b == 0x00 || b == 0xFF) break;
        // Decoding each byte alone cannot join a multi-byte character of the system code page;
        // TextField converts its bytes together and keeps such characters whole.
        text += DecodeBytes(std::string(1, static_cast<char>(b)), SystemCodePage());
    }
    return TrimFixedString(text);
}

// The bytes up to the first 0x00 or 0xFF converted as one string.
template <size_t N>
void TextField(std::span<const uint8_t> area, uint32_t offset, FixedText<N>& field) {
    std::string bytes;
    // N, the size parameter of the destination field, also limits how many bytes are read.
    for (size_t i = 0; i < N && area[offset + i] != 0x00 && area[offset + i] != 0xFF; ++i)
        bytes += static_cast<char>(area[offset + i]);
    field.Set(TrimFixedString(DecodeBytes(bytes, SystemCodePage())));
}

int Digit(uint8_t nibble) { return nibble <= 9 ? nibble : -1; }

// 0x47 gives 4 * 10 + 7 = 47, while 0x4A gives 0 as a whole because its low nibble is no decimal
// digit.
int BcdByte(uint8_t b) {
    int hi = Digit(b >> 4), lo = Digit(b & 15);
    return hi < 0 || lo < 0 ? 0 : hi * 10 + lo;
}

}  // namespace

// Each byte is judged alone: 0x12 0xFF gives 12 * 100 + 0 = 1200.
int32_t BcdPairValue(uint8_t high, uint8_t low) { return BcdByte(high) * 100 + BcdByte(low); }

void ParseEmbeddedInfo(const MemoryImage& image) {
    // Offsets below count from the start of this array, and span indexing is unchecked, so each
    // offset plus its field's length must stay within kEmbeddedInfoLength.
    std::array<uint8_t, kEmbeddedInfoLength> area{};
    image.Load(kEmbeddedInfoAddress, area);
    std::span<const uint8_t> a = area;
    RadioInfo.Radio_Model = ByteText(a, 0x10, 7);
    RadioInfo.Bcd_Code = BcdPairValue(a[0x24], a[0x25]);
    RadioInfo.Area_Code = ByteText(a, 0x2C, 4);
    TextField(a, 0x30, RadioInfo.Serial_No);
    TextField(a, 0x40, RadioInfo.Product_Date);
    TextField(a, 0x50, RadioInfo.Batch_No);
    TextField(a, 0x60, RadioInfo.Maintain_Date);
    TextField(a, 0x70, RadioInfo.Dealer_Code);
    TextField(a, 0x80, RadioInfo.Stock_Date);
    TextField(a, 0x90, RadioInfo.Sell_Date);
    TextField(a, 0xA0, RadioInfo.Seller);
    TextField(a, 0xB0, RadioInfo.Maintain_Reason);
}

}  // namespace vq
