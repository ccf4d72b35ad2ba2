// Conversions between the program's texts (UTF-8 in std::string, UTF-16 in
// fixed record fields) and the byte code pages that files and the radio use.
#pragma once

#include <string>
#include <string_view>

namespace vq {

enum class CodePage { Windows1252, Gbk, Big5 };

// Bytes in `cp` to UTF-8. A byte sequence the code page cannot decode becomes
// "?" so one damaged character never loses a whole text.
std::string DecodeBytes(std::string_view bytes, CodePage cp);
// UTF-8 to bytes in `cp`; characters the code page lacks become "?".
std::string EncodeText(std::string_view utf8, CodePage cp);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// The code page a Windows system of the user's locale would use for "ANSI"
// texts: zh_CN GBK, zh_TW and zh_HK Big5, anything else Windows-1252.
CodePage CodePageForLocale(std::string_view localeName);
// The locale name the process runs under (LC_ALL, LC_CTYPE, LANG in turn).
std::string CurrentLocaleName();
// The "system code page" of this run: from the locale unless a test set it.
CodePage SystemCodePage();
void SetSystemCodePage(CodePage cp);
void ResetSystemCodePage();

// Whether every character of a UTF-8 text has a form in `cp`.
bool CanEncode(std::string_view utf8, CodePage cp);
const char* CodePageName(CodePage cp);

// Byte length of a UTF-8 text once encoded in `cp`.
size_t EncodedLength(std::string_view utf8, CodePage cp);

}  // namespace vq
