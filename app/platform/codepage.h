// Conversions between the program's texts (UTF-8 in std::string, UTF-16 in
// fixed record fields) and the byte code pages that files and the radio use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

// The ANSI code pages of Windows. The first three keep their values: files of
// tools and tests name them by number.
enum class CodePage {
    Windows1252,
    Gbk,
    Big5,
    Windows1250,  // Central European
    Windows1251,  // Cyrillic
    Windows1253,  // Greek
    Windows1254,  // Turkish
    Windows1255,  // Hebrew
    Windows1256,  // Arabic
    Windows1257,  // Baltic
    Windows1258,  // Vietnamese
    Windows874,   // Thai
    Windows932,   // Japanese (Shift-JIS), double-byte
    Windows949,   // Korean (Unified Hangul Code), double-byte
};
inline constexpr int kCodePageCount = 14;

// Bytes in `cp` to UTF-8. A byte sequence the code page cannot decode becomes
// "?" so one damaged character never loses a whole text.
std::string DecodeBytes(std::string_view bytes, CodePage cp);
// The same, and how many byte sequences became "?" and the place in the text
// of the first (0 when none did).
std::string DecodeBytes(std::string_view bytes, CodePage cp, size_t& replaced, size_t& firstReplaced);
// UTF-8 to bytes in `cp`; characters the code page lacks become "?".
std::string EncodeText(std::string_view utf8, CodePage cp);
// Bytes in `cp` to UTF-8 when every byte sequence decodes; false (stopping at
// the first one that does not) otherwise.
bool DecodeWholeBytes(std::string_view bytes, CodePage cp, std::string& utf8);

// The same two conversions straight between bytes in `cp` and UTF-16, into
// buffers the caller owns, without a text in between. DecodeBytesToUtf16
// gives what Utf8ToUtf16(DecodeBytes(bytes, cp)) gives; `out` has room for
// `room` units (one a byte is always enough). EncodeUtf16Prefix gives the
// first bytes of EncodeText(Utf16ToUtf8(text), cp), whole characters only, as
// many as `room` bytes hold. Both return the units or bytes written, or
// kNotConverted when the converter is missing or the room ran out while
// decoding; the caller then takes the road through a text.
inline constexpr size_t kNotConverted = static_cast<size_t>(-1);
size_t DecodeBytesToUtf16(std::string_view bytes, CodePage cp, char16_t* out, size_t room);
size_t EncodeUtf16Prefix(std::u16string_view text, CodePage cp, char* out, size_t room);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// The code page a Windows system of the locale's language uses for "ANSI"
// texts ("ru_RU.UTF-8" Windows-1251, "sr_RS@latin" Windows-1250, "zh_TW"
// Big5, "C" Windows-1252): see the table in the source.
CodePage CodePageForLocale(std::string_view localeName);
// The locale name the process runs under (LC_ALL, LC_CTYPE, LANG in turn).
std::string CurrentLocaleName();
// The "system code page" of this run: from the locale unless a test set it.
CodePage SystemCodePage();
void SetSystemCodePage(CodePage cp);
void ResetSystemCodePage();

// Whether every character of a UTF-8 text has a form in `cp`.
bool CanEncode(std::string_view utf8, CodePage cp);
// The name users know the code page by ("Windows-1251", "GBK").
const char* CodePageName(CodePage cp);

// Whether characters of `cp` may take two bytes (GBK, Big5, 932, 949).
bool IsDoubleByte(CodePage cp);
// How many bytes the character whose first byte is `first` takes in `cp`:
// 2 for a lead byte of a double-byte code page, else 1.
size_t CharByteCount(uint8_t first, CodePage cp);

// Byte length of a UTF-8 text once encoded in `cp`.
size_t EncodedLength(std::string_view utf8, CodePage cp);

}  // namespace vq
