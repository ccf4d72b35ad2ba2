/*
 * Checks UTF-8 by jumping over ASCII runs, then testing each longer sequence from its lead byte
 * onwards.
 */
#include "listio/utf8_bytes.h"

namespace vq {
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
        // C0 and C1 could only begin overlong forms, so they are refused below.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) low = 0xA0;
            // ED A0 80 would be the surrogate U+D800.
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) low = 0x90;
            // F4 90 80 80 would be U+110000, past the last code point.
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Must precede the reads below, which could otherwise pass the end.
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
