#include "listio/utf8_bytes.h"

namespace vq {
int32_t Utf8Character(const unsigned char* s, size_t& len) {
    const unsigned char c = s[0];
    len = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    int32_t v = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) v = (v << 6) | (s[k] & 0x3F);
    return v;
}

bool Utf8CharacterChecked(const unsigned char* s, size_t avail, int32_t& c, size_t& len) {
    const unsigned char lead = s[0];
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
        return false;
    }
    if (len > avail || s[1] < low || s[1] > high) return false;
    for (size_t k = 2; k < len; ++k)
        if ((s[k] & 0xC0) != 0x80) return false;
    c = Utf8Character(s, len);
    return true;
}

bool IsWellFormedUtf8(std::string_view s, size_t from) {
    size_t i = from;
    const size_t n = s.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            i = NextHighByte(bytes, n, i);
            continue;
        }
        size_t len = 0;
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + len > n) return false;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < low || second > high) return false;
        for (size_t k = 2; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

}  // namespace vq
