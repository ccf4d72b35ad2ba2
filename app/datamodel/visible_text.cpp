/*
 * Rewrites UTF-16 text unit by unit, replacing invisible units with a spelled-out code, and
 * returns UTF-8. The UTF-8 overload returns plain printable ASCII at once and converts other text
 * to UTF-16 for the same loop.
 */
#include "datamodel/visible_text.h"

#include <cstdio>

#include "platform/codepage.h"

namespace vq {
namespace {

bool IsInvisible(char16_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || ch == 0xAD || (ch >= 0x200B && ch <= 0x200F) ||
           (ch >= 0x2028 && ch <= 0x202E) || (ch >= 0x2060 && ch <= 0x2064) || ch == 0xFEFF;
}

}  // namespace

std::string VisibleText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t ch : text) {
        if (!IsInvisible(ch)) {
            out.push_back(ch);
            continue;
        }
        // Fits "<U+200B>": eight characters and the closing null; a char16_t never needs more than
        // four hex digits.
        char code[10];
        std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(ch));
        for (const char* c = code; *c; ++c) out.push_back(static_cast<char16_t>(*c));
    }
    return Utf16ToUtf8(out);
}

std::string VisibleText(std::string_view utf8) {
    // Printable ASCII, the common case, stands as it is.
    bool plain = true;
    for (unsigned char c : utf8) plain = plain && c >= 0x20 && c < 0x7F;
    if (plain) return std::string(utf8);
    return VisibleText(Utf8ToUtf16(utf8));
}

}  // namespace vq
