/*
 * Turns UTF-16 characters into single bytes of the system code page and back, and moves whole
 * texts in and out of fixed-width image areas. Writing encodes the characters through
 * SettingsCharCode before it stores a byte; reading maps bytes through SettingsCodeChar until an
 * end mark or the width. ASCII bypasses the code page both ways.
 */
#include "radioimage/settings_text.h"

#include <algorithm>

#include "platform/codepage.h"

namespace vq {

bool SettingsCharCode(char16_t c, uint8_t& code) {
    if (c < 0x80) {
        code = static_cast<uint8_t>(c);
        return true;
    }
    const CodePage cp = SystemCodePage();
    const std::string utf8 = Utf16ToUtf8(std::u16string_view(&c, 1));
    const std::string bytes = EncodeText(utf8, cp);
    // A character the code page lacks comes back as "?".
    if (bytes.size() != 1 || DecodeBytes(bytes, cp) != utf8) return false;
    code = static_cast<uint8_t>(bytes[0]);
    return true;
}

char16_t SettingsCodeChar(uint8_t b) {
    if (b < 0x80) return b;
    const std::u16string c = Utf8ToUtf16(DecodeBytes(std::string(1, static_cast<char>(b)), SystemCodePage()));
    // A byte that does not decode to exactly one UTF-16 unit reads as "?".
    return c.size() == 1 ? c[0] : u'?';
}

bool WriteSettingsText(ImageBytes image, uint32_t address, std::u16string_view text, int width, uint8_t pad) {
    const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(std::max(width, 0)));
    // The codes are gathered here first, so a character refused halfway leaves the image
    // untouched.
    std::string codes(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        uint8_t code = 0;
        if (!SettingsCharCode(text[i], code)) return false;
        codes[i] = static_cast<char>(code);
    }
    // With width 4 and pad 0x00, "AB" is stored as 41 42 00 00; a text that fills the width gets
    // no pad byte.
    for (int i = 0; i < width; ++i)
        image[address + i] = static_cast<size_t>(i) < n ? static_cast<uint8_t>(codes[i]) : pad;
    return true;
}

bool WriteSettingsText(ImageBytes image, uint32_t address, std::u16string_view text, int width, PackRefusals& refused,
                       std::string_view where, uint8_t pad) {
    if (WriteSettingsText(image, address, text, width, pad)) return true;
    refused.Name(std::string(where) + " \"" + Utf16ToUtf8(text) + "\"");
    return false;
}

std::u16string ReadSettingsText(ConstImageBytes image, uint32_t address, int width) {
    std::u16string text;
    for (int i = 0; i < width; ++i) {
        const uint8_t b = image[address + i];
        if (b == 0x00 || b == 0xFF) break;
        text.push_back(SettingsCodeChar(b));
    }
    return text;
}

}  // namespace vq
