// What a character of either reading of a list file's bytes is, as far as
// telling names people typed from misread bytes goes: its kind, looked up in
// ICU's character properties, and how common it is in the national character
// sets of the program's double-byte code pages.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/codepage.h"

namespace vq {

// The kinds of a character, as bits.
enum CharacterBits : uint32_t {
    kKnown = 1u << 0,  // the bits below were looked up
    kAscii = 1u << 1,
    // No typed name holds it: a C1 control, a letter of a script none of the
    // program's code pages holds, a phonetic letter, a mark on nothing it
    // could stand on.
    kNobodyTypes = 1u << 2,
    kLetter = 1u << 3,
    kMark = 1u << 4,
    kCjk = 1u << 5,       // Han, kana, Hangul, Bopomofo, and what only they use
    kHalfKana = 1u << 6,  // half-width katakana
    kSmall = 1u << 7,     // a small letter of an alphabet with capitals
    kCapital = 1u << 8,
    kSymbol = 1u << 9,  // beyond ASCII
    // ASCII signs that no name puts right after a CJK character, where the
    // second byte of a double-byte character read as UTF-8 lands ("|" is
    // left out: it parts the members of a list).
    kNoCjkBefore = 1u << 10,
    // Punctuation people type beside letters: quotes and brackets, dashes,
    // commas and stops, middle dots.
    kPunct = 1u << 11,
    kQuote = 1u << 12,  // of those, a quote or guillemet, which stands at a word's edge
    kDash = 1u << 13,
    kRareLetter = 1u << 14,  // a letter no single-byte code page of the program holds
    // A symbol or unit written right after a word or a number: "Brand®",
    // "25°C", "50Ω".
    kMarkOfName = 1u << 15,
    // Bits 16 to 18: the alphabet (kAlphabetMask).
    // A symbol of a kind no name holds (mathematics, box drawing, Braille),
    // or that no code page of the program holds; a format character people
    // do type now and then (a soft hyphen, a joiner).
    kUntypedSymbol = 1u << 19,
    // Canonical normalisation replaces it ("\u037E" by ";", "\u2126" by
    // "\u03A9"): no keyboard or input method types it, but a code page may
    // map its bytes to it (UnheldCanonicalSingleton).
    kNfcChanges = 1u << 20,
    // The data file's texts, in the system code page, cannot hold it: the
    // import would make it "?". Set by the weighing of the UTF-8 reading
    // (CodePageHolds); every character of the code page's reading is held.
    kUnholdable = 1u << 21,
    // A Greek letter that stands for a unit or a prefix of one before the
    // letters of a unit ("μs", "μF", "Ωm").
    kUnitLetter = 1u << 22,
    // A raised letter or digit ("ᵉ", "ʳ", "²"), which stands after a Latin
    // letter or a number it belongs to ("XIXᵉ", "1ʳᵉ", "m²").
    kRaised = 1u << 23,
    // A sign Unicode counts among its alphabet's letters: punctuation that
    // stands inside its words as a letter does (Hebrew's geresh), and the
    // ordinal indicators and raised letters a code page holds ("2º", "1ª"),
    // which stand after numbers and words of any script. A letter beside its
    // alphabet's letters, a sign beside another's.
    kLetterSign = 1u << 24,
    // A sign East Asian texts write as wide as an ideograph (its East Asian
    // width wide, full-width or ambiguous), which stands beside ideographs;
    // in Windows-932's reading, its Greek and Cyrillic letters too
    // (TwoByteClassOf).
    kWideSign = 1u << 25,
    // A decoration people put beside names and between their parts: a
    // shape, a star, a heart, a dingbat, a pictograph.
    kDecoration = 1u << 26,
    // In the UTF-8 reading, a letter of an alphabet without capitals (Hebrew,
    // Arabic, Thai) that the locale's code page holds, or a Hebrew letter
    // under a double-byte one: its users glue ASCII capitals to their words
    // ("ทWiFi", "פR"). Set by the weighing of the UTF-8
    // reading: in a single-byte code page's reading such a letter glued to
    // an ASCII capital is the form a UTF-8 letter takes ("μSv" reads "ฮผSv").
    kOwnCaseless = 1u << 27,
    // Of the signs of kLetterSign, one that stands between its alphabet's
    // letters only (Hebrew's gershayim, by its word-break property).
    kBetweenLetters = 1u << 28,
    // A Hangul syllable beyond the 2,350 of KS X 1001, which Windows-949
    // adds around them: syllables nobody writes.
    kRareSyllable = 1u << 29,
};
// The Hangul syllables, each one character.
inline constexpr int32_t kFirstHangulSyllable = 0xAC00, kLastHangulSyllable = 0xD7A3;
// The alphabet of a letter, a mark or a sign: Latin, Greek, Cyrillic, Hebrew,
// Arabic or Thai, and any script the program's code pages do not hold as one
// more; CJK and the characters scripts share have none.
inline constexpr int kAlphabetShift = 16;
inline constexpr uint32_t kAlphabetMask = 7u << kAlphabetShift;
inline constexpr uint32_t kLatin = 1u << kAlphabetShift;
inline constexpr uint32_t kGreek = 2u << kAlphabetShift;
inline constexpr uint32_t kCyrillic = 3u << kAlphabetShift;
inline constexpr uint32_t kArabic = 5u << kAlphabetShift;
// Hebrew, Arabic and Thai: the alphabets without capitals.
inline constexpr uint32_t kFirstCaselessAlphabet = 4u << kAlphabetShift;
inline constexpr uint32_t kHebrew = kFirstCaselessAlphabet;
inline constexpr uint32_t kLastCaselessAlphabet = 6u << kAlphabetShift;

// Letters no code page of the program holds whole that languages write
// inside their words: Dutch's "ĳ", one character for its letter "ij"
// ("prĳs", "Ĳsland"), and Vietnamese's "ĩ" and "ũ", which its code page
// spells with a mark ("tĩnh", "cũ"). The weighing counts one beside no ASCII
// letter as the letter nobody types that it is elsewhere.
constexpr bool WordLetter(int32_t c) {
    return c == 0x0128 || c == 0x0129 || c == 0x0132 || c == 0x0133 || c == 0x0168 || c == 0x0169;
}

// The subscript digits, which formulas hold after a letter, a bracket or
// another ("CO₂", "Ca(OH)₂", "C₆H₁₂O₆").
constexpr bool SubscriptDigit(int32_t c) { return c >= 0x2080 && c <= 0x2089; }

// The kinds of a character, looked up on first use: the kinds found so far
// of the Basic Multilingual Plane (0: not yet), and the look-up.
inline std::array<std::atomic<uint32_t>, 0x10000> gKnownClasses{};
uint32_t ClassifyAndKeep(int32_t c);
inline uint32_t ClassOf(int32_t c) {
    if (c >= 0 && c <= 0xFFFF)
        if (const uint32_t bits = gKnownClasses[static_cast<size_t>(c)].load(std::memory_order_relaxed)) return bits;
    return ClassifyAndKeep(c);
}

// What a CJK character weighs by how common it is, in the units of the
// weighing (about two bits of how seldom people type it): kana; the Hangul of
// KS X 1001; the first level of the ideographs of GB2312, Big5 and
// JIS X 0208; the second levels of GB2312 and JIS X 0208 and a code page's
// symbols (kana among them but in Windows-932's); the second level of Big5,
// twice their size and rarer, and the rest of GBK beyond GB2312 (the
// traditional characters among them); Korean hanja and a vendor's
// additions; an ideograph of no national set, and the Hangul Windows-949
// adds to KS X 1001: syllables its 2,350 leave out as nobody writes them.
inline constexpr int kKana = 3, kHangul = 4, kCommonHan = 6, kRarerCjk = 7, kBig5SecondLevel = 8, kRarestCjk = 9,
                     kNoNationalSet = 12;

// A character of a code page for one or two bytes (`trail` 0 for one): the
// character (kNoCharacter: none) and what it weighs by how common it is
// (Windows-932's kana, half-width too, as kana; other single bytes 0).
inline constexpr char16_t kNoCharacter = 0xFFFF;
struct CodePageChar {
    char16_t c = 0;
    uint8_t level = 0;
};
CodePageChar CodePageCharacter(CodePage cp, uint8_t lead, uint8_t trail);

// The kinds of a character of a double-byte code page's reading. Its
// user-defined area (private use in Unicode) holds what its users added, an
// ideograph or kana of their own, which the data file keeps as its bytes: a
// rare CJK character (kNoNationalSet), no sign that nobody typed it.
// Windows-949's spacing accents among its symbols ("˚", "˝") are signs its
// users type (a degree after a hanja: "臍˚"), though no single-byte code
// page holds them. Big5's and GBK's are the tones of Bopomofo, typed with
// its letters only. Windows-932's Greek and Cyrillic letters are written as
// wide as its ideographs, among its symbols (kWideSign): its own text's when
// side by side, as UTF-8's bytes read in it never set them so (their leads,
// 83 and 84, are continuation bytes of UTF-8 whose next byte is then
// another's lead or ASCII, no trail of the other alphabet).
inline bool UserDefined(char16_t c) { return c >= 0xE000 && c <= 0xF8FF; }
inline uint32_t TwoByteClassOf(char16_t c, CodePage cp) {
    if (UserDefined(c)) return kKnown | kCjk;
    uint32_t bits = ClassOf(c);
    const uint32_t alphabet = bits & kAlphabetMask;
    if (cp == CodePage::Windows932 && (bits & kLetter) && (alphabet == kGreek || alphabet == kCyrillic))
        bits |= kWideSign;
    if ((bits & kNobodyTypes) && cp == CodePage::Windows949 && c >= 0x02B0 && c <= 0x02FF)
        return (bits & ~kNobodyTypes) | kSymbol;
    return bits;
}

// The characters of a code page found so far, by lead and trail byte
// (0: not yet), for a walk that looks many up: the look-up without a call
// where the character was found before.
std::atomic<uint32_t>* CodePageCharacters(CodePage cp);
inline CodePageChar CodePageCharacter(std::atomic<uint32_t>* found, CodePage cp, uint8_t lead, uint8_t trail) {
    const uint32_t v = found[(lead << 8) | trail].load(std::memory_order_relaxed);
    if (v == 0) return CodePageCharacter(cp, lead, trail);
    return {static_cast<char16_t>(v & 0xFFFF), static_cast<uint8_t>(v >> 16)};
}

// What a CJK character of the UTF-8 reading weighs by how common it is under
// a locale of `cp`.
int Utf8CjkLevel(int32_t c, CodePage cp);

// Whether `cp` has bytes for `c`: the data file's texts, in the system code
// page, hold it (ASCII always).
bool CodePageHolds(int32_t c, CodePage cp);

// Whether `cp` is Big5 and `c` a character it lacks of the first level of
// GB2312: a common Simplified Chinese character, the locale's language in
// its other script.
bool CommonSimplifiedUnderBig5(int32_t c, CodePage cp);

// Whether `c`, which canonical normalisation replaces (kNfcChanges), is a
// character no one types under a locale of `cp`: one its code page has no
// bytes for (a compatibility ideograph of Windows-949 is typed as hanja under
// a Korean locale, the ohm sign as a unit).
bool UnheldCanonicalSingleton(int32_t c, CodePage cp);

// Whether `c` is the ASCII small letter typed now and then for the
// Cyrillic one it looks like: "i" for the "і" of Belarusian and Ukrainian.
inline bool CyrillicLookAlike(int32_t c) { return c == 'i'; }

// Whether a letter and a mark after it make one letter.
bool Composes(int32_t letter, int32_t mark);

// The alphabets whose words are seldom seen but under a locale whose code
// page holds them (Hebrew, Arabic, Thai), as bits of their numbers.
uint32_t ForeignAlphabets(CodePage cp);

}  // namespace vq
