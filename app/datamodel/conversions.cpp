/*
 * Converts between what the user types or sees and what the document and byte images store: texts
 * cut by encoded bytes, frequencies, one-based choices against zero-based stored indexes, and hex,
 * octal and digit texts. The frequency checks also read the global band and FM limits and show a
 * message box when a value lies outside them. FitDigits and PaddedDigits do the zero padding for
 * the digit texts.
 */
#include "datamodel/conversions.h"

#include <charconv>
#include <cmath>

#include "datamodel/band.h"
#include "datamodel/field_rules.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kOutOfBandText = 2001;

void WarnOutOfRange() { MsgBox(GetLangText(kOutOfBandText), MsgButtons::Ok, MsgIcon::Exclamation); }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole number written in decimal with leading zeros to `width` digits.
std::string PaddedDigits(long long n, size_t width) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    std::string digits(buf, end);
    // Negative numbers are left unpadded, as zeros would land before the sign.
    if (n >= 0 && digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Digits of v in `base` (upper case), padded with "0" or cut to the last `width`.
std::string FitDigits(uint32_t v, int base, int width) {
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, base);
    std::string s(buf, end);
    for (char& c : s)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    // In base 16, 0x1234 at width 2 gives "34" and 0x5 gives "05"; a width of 0 or less leaves the
    // digits as they are.
    size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    if (s.size() < w)
        s.insert(0, w - s.size(), '0');
    else if (w > 0 && s.size() > w)
        s.erase(0, s.size() - w);
    return s;
}

}  // namespace

// ---- Texts ----

std::string TrimAndCutNul(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    return std::string(text);
}

bool IsTextTooLong(std::string_view text, int limit) {
    if (text.empty()) return false;
    // Counts bytes in the system code page, not characters, so a double-byte character takes two;
    // a negative limit counts as 0.
    return EncodedLength(text, SystemCodePage()) > static_cast<size_t>(limit < 0 ? 0 : limit);
}

std::string TruncateToBytes(std::string_view text, int n) {
    if (text.empty()) return {};
    CodePage cp = SystemCodePage();
    std::string bytes = EncodeText(text, cp);
    // The cut falls on a character boundary, so the result may be shorter than n bytes rather than
    // end in half a character.
    bytes.resize(FitToCharBoundary(bytes, static_cast<size_t>(n < 0 ? 0 : n), cp));
    return DecodeBytes(bytes, cp);
}

// ---- Numbers ----

double RoundHalfEven(double v) { return std::nearbyint(v); }

// The whole text, apart from blanks at its ends, must be one number: " 12.5 " reads, "12.5 MHz"
// does not. On failure value keeps what it held.
bool ReadNumber(std::string_view text, double& value) {
    std::string_view s = TrimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Only digits and a point may start the number: no "inf", "nan" or hex.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return false;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    value = negative ? -v : v;
    return true;
}

std::string FormatFixed(double value, int decimals) {
    // Has room for the 309 digits before the point of the largest double; a result that does not
    // fit gives an empty text.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return {};
    return std::string(buf, end);
}

// ---- Frequencies ----

std::string FreqToDigits8(double mhz) { return PaddedDigits(std::llrint(mhz * 100000.0), 8); }
// 440.5 becomes 44050 and then "044050".
std::string FreqToDigits6(double mhz) { return PaddedDigits(std::llrint(mhz * 100.0), 6); }

double ClampFmFreq(double mhz) {
    if (mhz < FmLowLimit) {
        WarnOutOfRange();
        return FmLowLimit;
    }
    if (mhz > FmHighLimit) {
        WarnOutOfRange();
        return FmHighLimit;
    }
    return mhz;
}

std::string FormatFmFreq(std::string_view text) {
    double v = 0;
    if (!ReadNumber(text, v)) return {};
    return FormatFmFreq(v);
}

std::string FormatFmFreq(double mhz) { return FormatFixed(ClampFmFreq(mhz), 2); }

bool IsBetween(double low, double high, double x) { return low <= x && x <= high; }

// On a tie the earlier value wins, since only a smaller distance replaces it; an empty list gives
// x back.
double NearestValue(std::span<const double> values, double x) {
    if (values.empty()) return x;
    double best = values.front();
    double bestDistance = 999;
    for (double v : values) {
        double d = std::fabs(v - x);
        if (d < bestDistance) {
            best = v;
            bestDistance = d;
        }
    }
    return best;
}

double SnapFreqStep(double mhz) {
    // Works in units of 0.00001 MHz and goes to the nearest multiple of 5: 440.00002 loses 2 and
    // becomes 440.00000, 440.00003 gains 2 and becomes 440.00005.
    long long n = std::llrint(mhz * 100000.0);
    long long r = (n % 100000) % 5;
    if (r < 0) r += 5;
    if (r == 0) return mhz;
    if (r <= 2) return mhz - static_cast<double>(r) / 100000.0;
    return mhz + static_cast<double>(5 - r) / 100000.0;
}

double ValidateFreq(double mhz, double previous, int receiveFlag) {
    if (IsInBand(mhz, receiveFlag != 0)) return SnapFreqStep(mhz);
    const BandLimits& b = BandRanges;
    const double* low = receiveFlag != 0 ? b.BandRxLow : b.BandTxLow;
    const double* high = receiveFlag != 0 ? b.BandRxHigh : b.BandTxHigh;
    WarnOutOfRange();
    // Zero stands for no previous value. Then the nearest band edge is taken: 500 with the default
    // limits gives 480.
    if (previous != 0) return previous;
    const double edges[] = {low[0], high[0], low[1], high[1]};
    return NearestValue(edges, mhz);
}

std::string FormatValidFreq(std::string_view text, double previous, int receiveFlag) {
    double v = 0;
    if (ReadNumber(text, v)) return FormatFixed(ValidateFreq(v, previous, receiveFlag), 5);
    return FormatFixed(receiveFlag != 0 ? previous : BandRanges.BandTxLow[0], 5);
}

// ---- Bytes, references and number texts ----

uint8_t IndexToByte(int choice, int max) {
    // A choice beyond one byte would wrap into another choice: none instead.
    if (choice <= 0 || choice > max || choice > 255) return 255;
    return static_cast<uint8_t>(choice - 1);
}

// Undoes IndexToByte as long as max is below 255: 0 gives 1, and the 255 that stands for none
// gives 0.
int16_t ByteToIndex(int byte, int max) {
    if (byte > max) return 0;
    return static_cast<int16_t>(byte + 1);
}

int16_t IndexToNumber(int32_t index, int32_t max) {
    if (index < 0 || index > max) return 0;
    return static_cast<int16_t>(index + 1);
}

void StoreCount32(std::span<uint8_t> image, uint32_t address, int32_t value, int32_t max) {
    // The four FF bytes stay for none. A value of 300 is stored as 299, low byte first: 2B 01 00
    // 00.
    uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (value > 0 && value <= max) {
        uint32_t v = static_cast<uint32_t>(value - 1);
        bytes[0] = v & 0xFF;
        bytes[1] = (v >> 8) & 0xFF;
        bytes[2] = (v >> 16) & 0xFF;
        bytes[3] = (v >> 24) & 0x7F;
    }
    // The sum is taken in 64 bits so that an address near the top cannot wrap to the start; bytes
    // past the end are dropped.
    for (uint32_t i = 0; i < 4; ++i)
        if (uint64_t{address} + i < image.size()) image[address + i] = bytes[i];
}

int16_t BytesToInt16(uint8_t low, uint8_t high, int16_t fallback) {
    // A high byte of 128 or more would make the number negative; FF FF, for one, yields the
    // fallback.
    if (high > 127) return fallback;
    return static_cast<int16_t>(high * 256 + low);
}

std::string HexByte(uint8_t b) { return FitDigits(b, 16, 2); }

std::string HexPadded(int32_t v, int width) { return FitDigits(static_cast<uint32_t>(v), 16, width); }

std::string HexPaddedFromDouble(double v, int width) {
    double r = RoundHalfEven(v);
    // Beyond what any caller passes; taken modulo 2^32 rather than undefined.
    long long n = std::isfinite(r) && std::fabs(r) < 9.0e18 ? static_cast<long long>(r) : 0;
    return FitDigits(static_cast<uint32_t>(n), 16, width);
}

std::string OctalText(int32_t v, int digits) { return FitDigits(static_cast<uint32_t>(v), 8, digits); }

std::string NumberOrBlank(int32_t v) { return v < 0 ? std::string() : std::to_string(v); }

// The low nine bits are the code, shown in octal, and 512 selects the I: 17 gives "D021N" and 529
// gives "D021I".
std::string DcsCodeText(int code) { return "D" + OctalText(code & 511, 3) + (code / 512 > 0 ? "I" : "N"); }

}  // namespace vq
