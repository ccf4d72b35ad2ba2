// The small conversions that converters, data files, editors and grids share:
// texts to and from the radio image, byte budgets of texts, frequencies to the
// digit strings the image stores as BCD, the band check with its 50 Hz raster,
// the FM broadcast range, choice bytes and the hexadecimal and octal texts.
//
// Image routines take the memory image as a span and an address inside it;
// a byte outside the span is never touched (a read treats it as the end).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace vq {

// The broadcast FM range, MHz.
inline double FmLowLimit = 76.0;
inline double FmHighLimit = 108.0;

// Texts in the radio image are GBK: the system runs as a Windows of version 6
// or later would, which always picks the Simplified Chinese code page.
CodePage ImageCodePage();

// ---- Image texts ----

// The contact areas of the image use only the first 100000 bytes of each
// 0x40000-byte bank: address + step, skipping the unused rest of a bank.
uint32_t NextBankedAddress(uint32_t address, uint32_t step);

// Reads a text of up to `width` bytes at `offset`, ending before the first
// 0x00 or 0xFF byte. A field that fills its width loses trailing blanks; one
// that ended at a stop byte keeps them. The result ends with one NUL
// character, so blanks kept before it survive being stored in a field.
std::string ReadImageTextField(std::span<const uint8_t> image, uint32_t offset, int width);
// Writes the text in the image code page into `width` bytes at `offset`,
// padded with 0x00. A text that does not fit is cut before the first
// character that would not fit whole: the radio never gets half a character.
void WriteImageTextPadded(std::span<uint8_t> image, uint32_t offset, std::string_view text, int width);
// As ReadImageTextField, byte i taken at NextBankedAddress(start, i). Returns
// the bytes consumed: i + 1 when a stop byte was found at i, else `width`.
int32_t ReadBankedImageText(std::string& text, std::span<const uint8_t> image, uint32_t start, int width);
// Writes the encoded text byte by byte at NextBankedAddress(start, i), at most
// `width` bytes and whole characters only, without end byte or padding.
// Returns the bytes written.
int32_t WriteBankedImageText(std::span<uint8_t> image, uint32_t start, std::string_view text, int width);

// The same four conversions straight between the image's bytes and the
// characters of a record's fixed text (FixedText::chars), without a text in
// between. A read leaves in `field` what storing the text the readers above
// return would leave; a write takes the field's trimmed text (Trimmed()) and
// writes what the writers above write for it. A read returns, in `cut`
// (when given), whether the text had more characters than the field keeps;
// blanks at its end may account for them, which the field drops anyway.
void ReadImageTextField(std::span<char16_t> field, std::span<const uint8_t> image, uint32_t offset, int width,
                        bool* cut = nullptr);
int32_t ReadBankedImageText(std::span<char16_t> field, std::span<const uint8_t> image, uint32_t start, int width,
                            bool* cut = nullptr);
void WriteImageTextPadded(std::span<uint8_t> image, uint32_t offset, std::u16string_view text, int width);
int32_t WriteBankedImageText(std::span<uint8_t> image, uint32_t start, std::u16string_view text, int width);

// ---- Texts ----

// Leading and trailing blanks removed, then cut before the first NUL.
std::string TrimAndCutNul(std::string_view text);
// Whether the text takes more than `limit` bytes in the system code page.
bool IsTextTooLong(std::string_view text, int limit);
// The text cut to at most `n` bytes of the system code page; a double-byte
// character that the cut would halve is left out whole.
std::string TruncateToBytes(std::string_view text, int n);
// The length of the longest prefix of `bytes` (text in code page `cp`) that
// takes at most `limit` bytes and ends on a character boundary.
size_t FitToCharBoundary(std::string_view bytes, size_t limit, CodePage cp);

// ---- Numbers ----

// Rounds to a whole number, halves to the even neighbour.
double RoundHalfEven(double v);
// Reads a decimal number ("." separator, optional sign and exponent, blanks
// around allowed) in the C locale; false when the text is not one.
bool ReadNumber(std::string_view text, double& value);
// The value with `decimals` decimals and at least one integer digit
// ("#0.00000" for 5), in the C locale.
std::string FormatFixed(double value, int decimals);

// ---- Frequencies ----

// The frequency in 10 Hz units as 8 digits ("43850000" for 438.5 MHz).
std::string FreqToDigits8(double mhz);
// The frequency in 10 kHz units as 6 digits ("008750" for 87.5 MHz).
std::string FreqToDigits6(double mhz);

// Keeps an FM frequency within FmLowLimit..FmHighLimit, warning (text 2001)
// when it had to move it.
double ClampFmFreq(double mhz);
// ClampFmFreq of the number written "#0.00"; "" when the text is no number.
std::string FormatFmFreq(std::string_view text);
std::string FormatFmFreq(double mhz);

bool IsBetween(double low, double high, double x);
// The element nearest to x; ties go to the earlier element, and the first is
// returned when every element is 999 or more away.
double NearestValue(std::span<const double> values, double x);
// Moves a frequency onto the 50 Hz raster (to the nearer multiple).
double SnapFreqStep(double mhz);
// Checks a frequency against the receive (receiveFlag != 0) or transmit limits
// of both bands: inside a band it is snapped to 50 Hz; outside both, warning
// 2001 and the previous value, or the nearest band edge when previous is 0.
double ValidateFreq(double mhz, double previous, int receiveFlag);
// ValidateFreq of a typed text, written "#0.00000". A text that is no number
// gives, without a warning, the previous value (receive) or the lower
// transmit limit of band 0 (transmit).
std::string FormatValidFreq(std::string_view text, double previous, int receiveFlag);

// ---- Bytes, references and number texts ----

// A 1-based choice as one image byte: choice - 1, 255 for none or out of range
// (above max or beyond what a byte holds).
uint8_t IndexToByte(int choice, int max);
// An image byte back to a 1-based choice: 0 when above max.
int16_t ByteToIndex(int byte, int max);
// A 0-based index to a 1-based number: 0 when negative or above max.
int16_t IndexToNumber(int32_t index, int32_t max);
// A 1-based reference as 4 bytes, least significant first (top bit clear);
// FF FF FF FF for none or out of range.
void StoreCount32(std::span<uint8_t> image, uint32_t address, int32_t value, int32_t max);
// high x 256 + low, or `fallback` when high is above 127.
int16_t BytesToInt16(uint8_t low, uint8_t high, int16_t fallback);

std::string HexByte(uint8_t b);
// Upper-case hexadecimal of v (negative: its 32-bit two's complement), padded
// with "0" to `width` digits or cut to its last `width` digits.
std::string HexPadded(int32_t v, int width);
// HexPadded of a value held as a double, rounded half to even first; the
// value is taken modulo 2^32.
std::string HexPaddedFromDouble(double v, int width);
// Octal digits of v, padded with "0" to `digits` or cut to its last `digits`.
std::string OctalText(int32_t v, int digits);
// "" for a negative value, else the decimal text.
std::string NumberOrBlank(int32_t v);
// The text of a DCS code 0..1023: "D", three octal digits of code AND 511,
// then "N" below 512 or "I" (inverted) from 512.
std::string DcsCodeText(int code);

}  // namespace vq
