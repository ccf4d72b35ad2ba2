// Scanning the bytes of a list file: where the bytes beyond ASCII are, and
// whether they are well-formed UTF-8, eight bytes at a time where the text is
// ASCII.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vq {

// Whether the bytes from `from` on are well-formed UTF-8: no overlong forms,
// no surrogates, nothing beyond U+10FFFF.
bool IsWellFormedUtf8(std::string_view bytes, size_t from = 0);

// The UTF-8 character at the start of well-formed `s`, and its length.
inline int32_t Utf8Character(const unsigned char* s, size_t& len) {
    const unsigned char c = s[0];
    len = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    int32_t v = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) v = (v << 6) | (s[k] & 0x3F);
    return v;
}

// The length of the well-formed UTF-8 character at the start of `s`, of
// which `avail` bytes may be read, beyond ASCII; 0 where its bytes are none.
inline size_t Utf8SequenceLength(const unsigned char* s, size_t avail) {
    const unsigned char lead = s[0];
    size_t len = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (len > avail || s[1] < low || s[1] > high) return 0;
    for (size_t k = 2; k < len; ++k)
        if ((s[k] & 0xC0) != 0x80) return 0;
    return len;
}

// The UTF-8 character at the start of `s`, of which `avail` bytes may be
// read, and its length; false where its bytes are no well-formed character.
inline bool Utf8CharacterChecked(const unsigned char* s, size_t avail, int32_t& c, size_t& len) {
    if (Utf8SequenceLength(s, avail) == 0) return false;
    c = Utf8Character(s, len);
    return true;
}

// Eight bytes from `p` as one word.
inline uint64_t BytesWord(const unsigned char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The place in a word of eight bytes of the first byte whose top bit is set
// in `tops`.
inline size_t FirstTop(uint64_t tops) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<size_t>(std::countr_zero(tops)) / 8;
    else
        return static_cast<size_t>(std::countl_zero(tops)) / 8;
}

// The first byte beyond ASCII from `i` on (`n` when none).
inline size_t NextHighByte(const unsigned char* bytes, size_t n, size_t i) {
    for (; i + 8 <= n; i += 8)
        if (const uint64_t high = BytesWord(bytes + i) & 0x8080808080808080u) return i + FirstTop(high);
    while (i < n && bytes[i] < 0x80) ++i;
    return i;
}

// The first ASCII byte from `i` on (`n` when none).
inline size_t NextAsciiByte(const unsigned char* bytes, size_t n, size_t i) {
    for (; i + 8 <= n; i += 8)
        if (const uint64_t ascii = ~BytesWord(bytes + i) & 0x8080808080808080u) return i + FirstTop(ascii);
    while (i < n && bytes[i] >= 0x80) ++i;
    return i;
}

}  // namespace vq
