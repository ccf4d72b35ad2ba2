// Scanning the bytes of a list file: where the bytes beyond ASCII are, and
// whether they are well-formed UTF-8, eight bytes at a time where the text is
// ASCII.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vq {

// Whether the bytes from `from` on are well-formed UTF-8: no overlong forms,
// no surrogates, nothing beyond U+10FFFF.
bool IsWellFormedUtf8(std::string_view bytes, size_t from = 0);

// The UTF-8 character at the start of well-formed `s`, and its length.
int32_t Utf8Character(const unsigned char* s, size_t& len);

// The first byte beyond ASCII from `i` on (`n` when none).
size_t NextHighByte(const unsigned char* bytes, size_t n, size_t i);
// The first ASCII byte from `i` on (`n` when none).
size_t NextAsciiByte(const unsigned char* bytes, size_t n, size_t i);

// Eight bytes from `p` as one word.
uint64_t BytesWord(const unsigned char* p);

}  // namespace vq
