#include "datamodel/fixed_text.h"

#include "platform/codepage.h"

namespace vq {

// Trailing blanks first, then the cut at the first NUL: a field that holds
// "AB  " followed by NUL and garbage keeps its inner blanks.
std::u16string TrimFixedString(std::u16string_view s) {
    while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
    size_t nul = s.find(u'\0');
    if (nul != std::u16string_view::npos) s = s.substr(0, nul);
    return std::u16string(s);
}

std::string TrimFixedString(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    size_t nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return std::string(s);
}

std::u16string Utf8ToU16ForField(std::string_view utf8) { return Utf8ToUtf16(utf8); }
std::string U16ToUtf8ForField(std::u16string_view s) { return Utf16ToUtf8(s); }

}  // namespace vq
