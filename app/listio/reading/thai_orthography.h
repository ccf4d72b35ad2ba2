// Whether a run of Thai letters in Windows-874 is written as Thai words are.
// UTF-8's characters of three bytes read there as a vowel, a repetition mark
// or a tone mark followed by two consonants ("森浩" reads "ๆฃฎๆตฉ"), letters
// side by side that no Thai word holds. Which letters follow which, and which
// begin a word, comes from a Thai word list (thai_orthography_table.inc,
// made by tools/thaiwords), not from rules made here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vq {

// Thai's letters, vowels and marks, U+0E01 to U+0E4E: in Windows-874 the
// bytes A1 to EE, in order (but DB to DF, where U+0E3B to U+0E3F stand: no
// letter, or the baht sign).
inline constexpr unsigned char kFirstThaiLetterByte = 0xA1, kLastThaiLetterByte = 0xEE;
inline constexpr size_t kThaiLetters = kLastThaiLetterByte - kFirstThaiLetterByte + 1;
inline constexpr bool IsThaiLetterByte(unsigned char b) {
    return b >= kFirstThaiLetterByte && b <= kLastThaiLetterByte && (b < 0xDB || b > 0xDF);
}

// A set of Thai letters, a bit for each by its place from U+0E01.
struct ThaiLetters {
    uint64_t low = 0, high = 0;
    constexpr bool Holds(size_t letter) const { return (letter < 64 ? low >> letter : high >> (letter - 64)) & 1; }
};
struct ThaiOrthography {
    // The letters a word of two or more begins with.
    ThaiLetters starts;
    // Per letter, the letters that follow it in a word, or begin the next
    // where it ends one (Thai writes no space between words).
    std::array<ThaiLetters, kThaiLetters> followers;
};
extern const ThaiOrthography kThaiOrthography;

// Runs of fewer letters are not looked at: two letters are as often a
// syllable cut short or letters picked at random. Before a stop they are an
// abbreviation's, which Thai writes with letters that begin words ("ผอ.",
// "กทม."), and UTF-8's Cyrillic abbreviations read so with a vowel no word
// begins with ("п.н.е." reads "ะฟ.ะฝ.ะต.").
inline constexpr size_t kThaiRunLooked = 3, kThaiRunLookedBeforeStop = 2;

// Whether the Windows-874 bytes [start, end) hold a run of `shortest` or
// more Thai letters that begins with one no word begins with, or two side
// by side that no word (nor the end of one and the start of the next)
// holds.
inline bool BreaksThaiOrthography(const unsigned char* bytes, size_t start, size_t end,
                                  size_t shortest = kThaiRunLooked) {
    size_t run = 0;
    bool broken = false;
    for (size_t k = start; k <= end; ++k) {
        if (k == end || !IsThaiLetterByte(bytes[k])) {
            if (broken && run >= shortest) return true;
            run = 0;
            broken = false;
            continue;
        }
        if (run > 0) {
            const size_t before = bytes[k - 1] - kFirstThaiLetterByte;
            broken |= (run == 1 && !kThaiOrthography.starts.Holds(before)) ||
                      !kThaiOrthography.followers[before].Holds(bytes[k] - kFirstThaiLetterByte);
        }
        ++run;
    }
    return false;
}

}  // namespace vq
