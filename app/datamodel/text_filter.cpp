/*
 * Applies a text box's rule to single keys and to whole texts. Both paths first turn letters into
 * capitals where the rule's key class asks for it and then put the same question to IsCharAllowed,
 * so typed and pasted text obey one set of conditions. Whole texts are decoded from UTF-8 one
 * character at a time and the accepted ones encoded again. Limiting the length is a separate step
 * that the filter does not perform.
 */
#include "datamodel/text_filter.h"

#include <cstring>

#include "datamodel/conversions.h"
#include "platform/codepage.h"

namespace vq {
namespace {

// The code point at the start of `s` and the bytes it spans; a malformed
// sequence is one byte of U+FFFD, which no rule lets in unchanged.
char32_t NextChar(std::string_view s, size_t& len) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(0);
    // The lead byte gives the length: 110 starts two bytes, 1110 three, 11110 four. Anything else,
    // or a sequence running past the end, counts as malformed.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || n > s.size()) {
        len = 1;
        return 0xFFFD;
    }
    // The mask drops the length bits: for three bytes 0xFF >> 4 leaves the low four bits.
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so a valid character right after a broken sequence
            // is still read.
            len = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(k) & 0x3F);
    }
    len = n;
    return cp;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// A hexadecimal box takes "a" to "f" as capitals, a DTMF box "a" to "d".
char32_t Capitalised(const TextRule& rule, char32_t c) {
    // For other key classes the limit 0 makes the range empty and the character stays as it is.
    const char32_t last = rule.keys == KeyClass::Hex ? 'f' : rule.keys == KeyClass::Dtmf ? 'd' : 0;
    return c >= 'a' && c <= last ? c - 'a' + 'A' : c;
}

bool InClass(KeyClass keys, char32_t c) {
    switch (keys) {
        case KeyClass::Digits: return IsDigit(c);
        case KeyClass::Decimal: return IsDigit(c) || c == '.';
        case KeyClass::Hex: return IsDigit(c) || (c >= 'A' && c <= 'F');
        case KeyClass::Dtmf: return IsDigit(c) || (c >= 'A' && c <= 'D') || c == '*' || c == '#';
        case KeyClass::FreeText: break;
    }
    return true;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

bool IsCharAllowed(const TextRule& rule, char32_t c) {
    // Has to come before the control-character test, which would refuse both.
    if (rule.lineBreaks && (c == '\r' || c == '\n')) return true;
    if (c < 32 || c == 127 || c == 0xFFFD) return false;
    if (!InClass(rule.keys, c)) return false;
    if (rule.noBar && c == '|') return false;
    // Codes below 32 are already gone, so strchr cannot match the string's terminating zero.
    if (rule.refused && c < 128 && std::strchr(rule.refused, static_cast<int>(c))) return false;
    if (c < 128) return true;
    if (rule.entryKeys || rule.asciiOnly) return false;
    std::string one;
    AppendUtf8(one, c);
    // The character must exist in the system code page and, where the rule asks for it, take a
    // single byte there.
    return CanEncode(one, SystemCodePage()) && (!rule.oneByteChars || EncodedLength(one, SystemCodePage()) == 1);
}

KeyVerdict FilterKey(const TextRule& rule, char32_t& key) {
    if (rule.entryKeys) {
        // These keys are control codes, so they must be caught before the general pass for codes
        // below 32.
        if (key == kKeyCtrlC || key == kKeyCtrlV || key == kKeyCtrlX) return KeyVerdict::Drop;
        if (key == kKeyEnter) return KeyVerdict::MoveOn;
    }
    if (key < 32) return KeyVerdict::Pass;  // Backspace and the other editing keys
    key = Capitalised(rule, key);
    return IsCharAllowed(rule, key) ? KeyVerdict::Pass : KeyVerdict::Drop;
}

std::string FilterText(const TextRule& rule, std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t len = 1;
        const char32_t c = Capitalised(rule, NextChar(utf8.substr(i), len));
        if (IsCharAllowed(rule, c)) AppendUtf8(out, c);
        // Advances by the bytes read, not by those written, so refused characters are skipped
        // whole.
        i += len;
    }
    return out;
}

std::string LimitTextBytes(std::string_view text, int maxBytes) {
    if (maxBytes <= 0) return std::string(text);
    // Only the trimmed text is measured. If it fits, the original comes back with its blanks;
    // otherwise the trimmed text is cut. A limit of 0 or less means no limit.
    const std::string_view trimmed = TrimBlanks(text);
    if (!IsTextTooLong(trimmed, maxBytes)) return std::string(text);
    return TruncateToBytes(trimmed, maxBytes);
}

}  // namespace vq
