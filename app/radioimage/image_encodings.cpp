/*
 * Moves single values between the document and the radio image's bytes. Decimal writes meet in
 * StoreDigitPairs and decimal reads in ReadBcd, so the rule on valid digits is kept in one place
 * for each direction. Addresses are not checked against the image's size except in HexDump, so
 * callers must pass a field that lies wholly inside it.
 */
#include "radioimage/image_encodings.h"

#include "datamodel/conversions.h"
#include "radioimage/comm_data.h"

namespace vq {
namespace {

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

}  // namespace

bool StoreDigitPairs(ImageBytes image, uint32_t address, std::string_view digits, int bytes) {
    if (bytes < 0 || digits.size() != static_cast<size_t>(bytes) * 2) return false;
    // The whole text is checked before the first byte is stored, which is why a refusal leaves the
    // image as it was.
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    // The pair "43" becomes 4 * 16 + 3 = 0x43, so a hexadecimal dump shows the decimal digits.
    for (int i = 0; i < bytes; ++i)
        image[address + i] = static_cast<uint8_t>((digits[2 * i] - '0') * 16 + (digits[2 * i + 1] - '0'));
    return true;
}

bool StoreBcd(ImageBytes image, uint32_t address, int64_t value, int bytes) {
    if (value < 0) return false;
    std::string digits = std::to_string(value);
    const size_t width = static_cast<size_t>(bytes) * 2;
    // Padding only lengthens: 75 in two bytes becomes "0075", while 12345 keeps its five digits
    // and is refused by the length check in StoreDigitPairs.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return StoreDigitPairs(image, address, digits, bytes);
}

bool ReadBcd(ConstImageBytes image, uint32_t address, int bytes, int64_t& value) {
    // Summed apart from `value`, which stays untouched if a later byte fails. Bytes 43 99 give 43,
    // then 43 * 100 + 99 = 4399.
    int64_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        uint8_t b = image[address + i];
        if ((b >> 4) > 9 || (b & 0x0F) > 9) return false;
        v = v * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    value = v;
    return true;
}

bool StoreFrequencyDigits(ImageBytes image, uint32_t address, double mhz) {
    return StoreDigitPairs(image, address, FreqToDigits8(mhz), 4);
}

bool ReadFrequencyDigits(ConstImageBytes image, uint32_t address, double& mhz) {
    int64_t v = 0;
    if (!ReadBcd(image, address, 4, v)) return false;
    // 43999875 becomes 439.99875 MHz.
    mhz = static_cast<double>(v) / 100000.0;
    return true;
}

bool StoreTenHzCount(ImageBytes image, uint32_t address, double mhz) {
    const double n = RoundHalfEven(mhz * 100000.0);
    // The range test is negated so that a NaN, which fails both comparisons, is refused before the
    // cast.
    if (!(n >= 0 && n <= 4294967295.0)) return false;
    StoreLe32(image, address, static_cast<uint32_t>(n));
    return true;
}

std::string HexAddress(uint32_t address) { return HexPadded(static_cast<int32_t>(address), 0); }

std::string HexDump(ConstImageBytes image, uint32_t start, uint32_t count) {
    std::string out;
    out.reserve(count * 3 + count / 16 * 2);
    // A 64-bit counter keeps start + count from wrapping at the top of the 32-bit range; a dump
    // that reaches past the image ends with its last byte.
    for (uint64_t a = start; a < uint64_t{start} + count && a < image.size(); ++a) {
        if (a != start) out += a % 16 == 0 ? "\r\n" : " ";
        out += HexByte(image[a]);
    }
    return out;
}

std::string HexDump(uint32_t start, uint32_t count) { return HexDump(CommData().Bytes(), start, count); }

bool DigitsToImage(ImageBytes image, uint32_t address, DtmfCode& code) {
    const int length = code.Code_Len;
    const std::u16string trimmed = code.Code.U16();
    code.Code.SetU16(trimmed);
    // Digits are stored as they are checked, so a failure leaves the earlier ones in the image. A
    // length of 0 fills all 16 bytes with 0xFF.
    for (int i = 0; i < 16; ++i) {
        if (i >= length) {
            image[address + i] = 0xFF;
            continue;
        }
        // A length beyond the text counts as a bad digit.
        int v = static_cast<size_t>(i) < trimmed.size() ? HexValue(trimmed[i]) : -1;
        if (v < 0) return false;
        image[address + i] = static_cast<uint8_t>(v);
    }
    return true;
}

void ImageToDigits(ConstImageBytes image, uint32_t address, DtmfCode& code) {
    std::string digits;
    // The first byte above 15 ends the code: 01 0A FF reads as "1A" with length 2.
    for (uint32_t i = 0; i < 16 && image[address + i] <= 15; ++i) digits += "0123456789ABCDEF"[image[address + i]];
    code.Code_Len = static_cast<int16_t>(digits.size());
    code.Code.Set(digits);
}

}  // namespace vq
