#include "radiolink/embedded_info.h"

#include <array>

#include "datamodel/band.h"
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
        text += DecodeBytes(std::string(1, static_cast<char>(b)), SystemCodePage());
    }
    return TrimFixedString(text);
}

// The bytes up to the first 0x00 or 0xFF converted as one string.
template <size_t N>
void TextField(std::span<const uint8_t> area, uint32_t offset, FixedText<N>& field) {
    std::string bytes;
    for (size_t i = 0; i < N && area[offset + i] != 0x00 && area[offset + i] != 0xFF; ++i)
        bytes += static_cast<char>(area[offset + i]);
    field.Set(TrimFixedString(DecodeBytes(bytes, SystemCodePage())));
}

int Digit(uint8_t nibble) { return nibble <= 9 ? nibble : -1; }

int BcdByte(uint8_t b) {
    int hi = Digit(b >> 4), lo = Digit(b & 15);
    return hi < 0 || lo < 0 ? 0 : hi * 10 + lo;
}

}  // namespace

std::string ByteToHex2(uint8_t b) {
    static const char* kHex = "0123456789ABCDEF";
    return {kHex[b >> 4], kHex[b & 15]};
}

int32_t BcdPairValue(uint8_t high, uint8_t low) { return BcdByte(high) * 100 + BcdByte(low); }

void ParseEmbeddedInfo(const MemoryImage& image) {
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

std::string EmgBandVariantText(int variant) {
    // "UHF{400 - 480 MHz} VHF{...}" gives one line per band; a band with
    // separate ranges, "UHF{Rx(...) Tx(...)}", one line per range.
    std::string bands = GetBandRangeText(variant);
    std::string out;
    auto line = [&out](const std::string& s) {
        if (!out.empty()) out += "\r\n";
        out += s;
    };
    size_t pos = 0;
    while (pos < bands.size()) {
        size_t open = bands.find('{', pos), close = bands.find('}', pos);
        if (open == std::string::npos || close == std::string::npos || close < open) break;
        std::string name = TrimFixedString(bands.substr(pos, open - pos));
        while (!name.empty() && name.front() == ' ') name.erase(0, 1);
        std::string inner = bands.substr(open + 1, close - open - 1);
        if (inner.find("Rx(") == std::string::npos) {
            line(name + "{" + inner + "}");
        } else {
            for (size_t p = 0; p < inner.size();) {
                size_t end = inner.find(')', p);
                if (end == std::string::npos) break;
                std::string range = inner.substr(p, end + 1 - p);
                while (!range.empty() && range.front() == ' ') range.erase(0, 1);
                line(name + " " + range);
                p = end + 1;
            }
        }
        pos = close + 1;
    }
    return out;
}

}  // namespace vq
