// Whether some one language writes a word's Latin letters beyond ASCII
// together. Text read in the wrong encoding makes words of letters that no
// orthography holds side by side: Big5's "羅禳譟" read as UTF-8 is "ùšķ",
// an Italian or French letter beside two Latvian ones. Which languages write
// which letters comes from Unicode's locale data (latin_orthographies_table.inc,
// made by tools/latinletters), not from rules made here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vq {

// The characters the table covers: U+0080 to U+027F, those UTF-8 writes in
// two bytes of the leads C2 to C9.
inline constexpr char32_t kFirstOrthographyCharacter = 0x80, kLastOrthographyCharacter = 0x27F;
// Per character of them, a bit for each orthography that writes it, or
// kNotALetter.
extern const std::array<uint64_t, kLastOrthographyCharacter - kFirstOrthographyCharacter + 1> kLatinOrthographies;
// The bit of a character that is no letter: a sign ("©", "×"), a control.
inline constexpr uint64_t kNotALetter = uint64_t{1} << 63;

// The orthographies that write the letter (0: none, or no letter of U+0080
// to U+027F).
inline uint64_t OrthographiesOf(char32_t letter) {
    const uint64_t bits = letter >= kFirstOrthographyCharacter && letter <= kLastOrthographyCharacter
                              ? kLatinOrthographies[letter - kFirstOrthographyCharacter]
                              : 0;
    return bits & kNotALetter ? 0 : bits;
}

// Whether `letters` are letters of U+0080 to U+027F that no one orthography
// writes all of (a letter none writes among them).
inline bool NoOrthographyWritesAll(std::span<const char32_t> letters) {
    uint64_t common = ~kNotALetter;
    for (const char32_t c : letters) {
        if (c < kFirstOrthographyCharacter || c > kLastOrthographyCharacter) return false;
        const uint64_t bits = kLatinOrthographies[c - kFirstOrthographyCharacter];
        if (bits & kNotALetter) return false;
        common &= bits;
    }
    return common == 0;
}

// Whether the UTF-8 bytes from `start` (to `end`) begin with three or more
// letters of U+0080 to U+027F that no one orthography writes together (a
// letter none writes, "µ", among them). In line, and the first three looked
// at together: most stretches weighed are no such run.
inline bool MixesOrthographies(const unsigned char* bytes, size_t start, size_t end) {
    if (end - start < 6) return false;
    const unsigned char* b = bytes + start;
    if (((b[1] | b[3] << 8 | b[5] << 16) & 0xC0C0C0) != 0x808080) return false;
    const unsigned lead0 = b[0] - 0xC2u, lead1 = b[2] - 0xC2u, lead2 = b[4] - 0xC2u;
    constexpr unsigned kLeads = 0xC9 - 0xC2;
    if (lead0 > kLeads || lead1 > kLeads || lead2 > kLeads) return false;
    const uint64_t first = kLatinOrthographies[lead0 << 6 | (b[1] & 0x3F)],
                   second = kLatinOrthographies[lead1 << 6 | (b[3] & 0x3F)],
                   third = kLatinOrthographies[lead2 << 6 | (b[5] & 0x3F)];
    if ((first | second | third) & kNotALetter) return false;
    uint64_t common = first & second & third;
    for (size_t k = start + 6; common != 0 && end - k >= 2; k += 2) {
        const unsigned lead = bytes[k] - 0xC2u, trail = bytes[k + 1];
        if (lead > kLeads || (trail & 0xC0) != 0x80) return false;
        const uint64_t next = kLatinOrthographies[lead << 6 | (trail & 0x3F)];
        if (next & kNotALetter) return false;
        common &= next;
    }
    return common == 0;
}

}  // namespace vq
