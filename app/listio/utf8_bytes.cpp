#include "listio/utf8_bytes.h"

#include <bit>
#include <cstring>

namespace vq {
namespace {

// The place in a word of eight bytes of the first byte whose top bit is set
// in `tops`.
size_t FirstTop(uint64_t tops) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<size_t>(std::countr_zero(tops)) / 8;
    else
        return static_cast<size_t>(std::countl_zero(tops)) / 8;
}

}  // namespace

uint64_t BytesWord(const unsigned char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

size_t NextHighByte(const unsigned char* bytes, size_t n, size_t i) {
    for (; i + 8 <= n; i += 8)
        if (const uint64_t high = BytesWord(bytes + i) & 0x8080808080808080u) return i + FirstTop(high);
    while (i < n && bytes[i] < 0x80) ++i;
    return i;
}

size_t NextAsciiByte(const unsigned char* bytes, size_t n, size_t i) {
    for (; i + 8 <= n; i += 8)
        if (const uint64_t ascii = ~BytesWord(bytes + i) & 0x8080808080808080u) return i + FirstTop(ascii);
    while (i < n && bytes[i] >= 0x80) ++i;
    return i;
}

int32_t Utf8Character(const unsigned char* s, size_t& len) {
    const unsigned char c = s[0];
    len = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    int32_t v = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) v = (v << 6) | (s[k] & 0x3F);
    return v;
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
