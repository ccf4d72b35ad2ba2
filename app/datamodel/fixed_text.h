// Fixed-length text fields of the records: n UTF-16 characters, stored
// left-justified and blank-padded, cut when longer, and read back through
// TrimFixedString (trailing blanks dropped, cut at the first NUL).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vq {

std::u16string TrimFixedString(std::u16string_view s);
std::string TrimFixedString(std::string_view utf8);

template <std::size_t N>
struct FixedText {
    static constexpr std::size_t kLength = N;
    // All NUL at start: reads as the empty text, like zeroed storage.
    std::array<char16_t, N> chars{};

    void SetU16(std::u16string_view s) {
        const std::size_t n = s.size() < N ? s.size() : N;
        std::size_t i = 0;
        for (; i < n; ++i) chars[i] = s[i];
        for (; i < N; ++i) chars[i] = u' ';
        // Never keep half of a surrogate pair at the cut: the last character
        // kept is looked at in the field, which always has it.
        if constexpr (N > 0)
            if (s.size() > N && chars[N - 1] >= 0xD800 && chars[N - 1] < 0xDC00) chars[N - 1] = u' ';
    }
    void Set(std::string_view utf8);
    // The text as stored, before trimming.
    std::u16string_view Raw() const { return std::u16string_view(chars.data(), N); }
    std::u16string U16() const { return TrimFixedString(Raw()); }
    // The text as TrimFixedString reads it, without copying.
    std::u16string_view Trimmed() const {
        std::size_t end = N;
        while (end > 0 && chars[end - 1] == u' ') --end;
        for (std::size_t i = 0; i < end; ++i)
            if (chars[i] == u'\0') return std::u16string_view(chars.data(), i);
        return std::u16string_view(chars.data(), end);
    }
    std::string Str() const;
    bool Empty() const { return U16().empty(); }
    // Equal after trimming, as the change test and the name lookups compare.
    bool SameText(const FixedText& o) const { return U16() == o.U16(); }
    bool operator==(const FixedText&) const = default;
};

std::u16string Utf8ToU16ForField(std::string_view utf8);
std::string U16ToUtf8ForField(std::u16string_view s);

template <std::size_t N>
void FixedText<N>::Set(std::string_view utf8) {
    // Most texts are ASCII, a byte to a unit: set without a conversion (a
    // list import clears 170,000 contacts' texts before each run).
    std::size_t ascii = 0;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    if (ascii < utf8.size()) {
        SetU16(Utf8ToU16ForField(utf8));
        return;
    }
    const std::size_t n = utf8.size() < N ? utf8.size() : N;
    std::size_t i = 0;
    for (; i < n; ++i) chars[i] = static_cast<char16_t>(utf8[i]);
    for (; i < N; ++i) chars[i] = u' ';
}

template <std::size_t N>
std::string FixedText<N>::Str() const {
    return U16ToUtf8ForField(U16());
}

}  // namespace vq
