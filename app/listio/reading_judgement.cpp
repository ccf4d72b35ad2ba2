#include "listio/reading_judgement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "listio/reading_characters.h"

namespace vq {
namespace {

// Readings whose weights differ by less than this are too close to choose
// between without asking.
constexpr int64_t kClose = kOdd;
// Where they are close, a double-byte code page's reading weighs this much
// less: the program writes its list files so.
constexpr int64_t kOwnCodePage = kClose;

// What a character weighs by itself, whatever stands beside it, beyond its
// level (what a CJK character or a double-byte code page's character weighs
// by how common it is, and any other character beyond ASCII as a letter).
int OwnSign(uint32_t bits, int level) {
    const int own = (bits & kNobodyTypes)                     ? kNoOne
                    : (bits & (kRareLetter | kUntypedSymbol)) ? kRare
                    : (bits & kMark)                          ? kUnusual
                    : (bits & kSymbol)                        ? kSeldom
                                                              : 0;
    return std::max(own - level, 0);
}

// What one reading of a stretch holds that no one types, character by
// character.
class Weigher {
public:
    // `foreign`: the alphabets the locale's code page does not hold whose
    // words are seldom seen under it.
    explicit Weigher(uint32_t foreign) : foreign_(foreign) {}
    // What the characters weigh by how common they are, and the signs of
    // what no one types, which count for no more than two characters no one
    // types in one stretch: one odd cell counts as one, however long.
    int Weight() const { return levels_ + std::min(signs_, 2 * kNoOne); }
    // A stretch begins after this ASCII character (0: the start of the text).
    void Begin(uint8_t before) {
        previous_ = before ? ClassOf(before) : 0;
        previousChar_ = before;
        Word(previous_);
    }
    void Next(int32_t c, uint32_t bits, int level) {
        level = std::max(level, static_cast<int>(kLetterWeight));
        levels_ += level;
        signs_ += OwnSign(bits, level) + Pair(previous_, bits);
        // A mark stands on a letter: one of an alphabet's own on its
        // letters, one shared by the scripts on a letter it makes another
        // letter with, as texts with letters and marks apart spell them.
        if ((bits & kMark) && !(bits & kNobodyTypes) &&
            !((previous_ & (kLetter | kMark)) && ((bits & kAlphabetMask) || Composes(previousChar_, c))))
            signs_ += kNoOne;
        Word(bits);
        beforePrevious_ = previous_;
        previous_ = bits;
        previousChar_ = c;
    }
    // The ASCII character after a stretch, which only stands beside it.
    void End(uint8_t after) {
        const uint32_t bits = after ? ClassOf(after) : 0;
        if (bits) signs_ += Pair(previous_, bits);
        Word(bits);
        Word(0);
    }

private:
    // What `b` right after `a` weighs. Sure signs: a CJK character before
    // "@" and the like, letters (or a letter and a mark) of two alphabets, a
    // symbol beside a letter or symbol beyond ASCII ("MÃ¼ller"). Odd: a small
    // letter beyond ASCII or a symbol beside a CJK character, two signs
    // beyond ASCII side by side ("½·"), a symbol beside an ASCII letter but
    // "®" and the like after one, half-width katakana beside a full-width
    // CJK character, a quote inside a word, a small Latin letter before a
    // capital when one is beyond ASCII ("StraÃŸe"). Less: a CJK character
    // beside an ASCII letter ("Caf茅", but people write "iPhone手机" too), a
    // quote or dash after a capital beyond ASCII, a dash between letters, a
    // capital inside a word of another alphabet ("кГц"), the first letter of
    // a word of another alphabet.
    int Pair(uint32_t a, uint32_t b) const {
        if (!a) return 0;
        if ((a & kCjk) && (b & kNoCjkBefore)) return kSure;
        const uint32_t alphaA = a & kAlphabetMask, alphaB = b & kAlphabetMask;
        if (alphaA && alphaB && alphaA != alphaB) return kSure;
        // People put a star or a note beside CJK names, but no symbol
        // inside a word of an alphabet.
        const auto wordPart = [](uint32_t x) { return (x & (kLetter | kMark | kSymbol)) && !(x & (kAscii | kCjk)); };
        if (((a & kSymbol) && wordPart(b)) || ((b & kSymbol) && wordPart(a))) return kSure;
        int w = 0;
        // Greek letters and pinyin do stand beside CJK characters ("β版").
        if (((a & kCjk) && (b & kSmall) && !(b & kAscii)) || ((a & kSmall) && !(a & kAscii) && (b & kCjk))) w += kOdd;
        if (((a & kSymbol) && (b & kCjk)) || ((a & kCjk) && (b & kSymbol))) w += kOdd;
        // Two signs beyond ASCII side by side ("½·").
        if (((a & kSymbol) && (b & kPunct) && !(b & kCjk)) || ((a & kPunct) && !(a & kCjk) && (b & kSymbol))) w += kOdd;
        const auto asciiLetter = [](uint32_t x) { return (x & kAscii) && (x & kLetter); };
        if ((asciiLetter(a) && (b & kSymbol) && !(b & kMarkOfName)) || ((a & kSymbol) && asciiLetter(b))) w += kOdd;
        const auto fullCjk = [](uint32_t x) { return (x & kCjk) && !(x & kHalfKana); };
        if (((a & kHalfKana) && fullCjk(b)) || ((b & kHalfKana) && fullCjk(a))) w += kOdd;
        if ((a & kCjk) && (b & kLetter) && (b & kAscii)) w += kUnusual;
        if ((a & kSmall) && (b & kCjk)) w += kWordStart;
        const bool betweenLetters = (beforePrevious_ & kLetter) && (b & kLetter);
        if ((a & kQuote) && betweenLetters) w += kOdd;
        if ((a & kDash) && betweenLetters) w += kLetterWeight;
        if ((b & kPunct) && (a & kCapital) && !(a & kAscii)) w += kWordStart;
        if ((a & kSmall) && (b & kCapital) && !(a & b & kAscii)) w += alphaB == kLatin ? kOdd : kLetterWeight;
        // The first letter of a word of another alphabet beyond ASCII.
        if (alphaB && alphaB != kLatin && !alphaA)
            w += (foreign_ & (1u << (alphaB >> kAlphabetShift))) ? 2 * kWordStart : kWordStart;
        return w;
    }
    // Follows the word a letter belongs to: a letter beyond ASCII standing
    // alone weighs a little ("é", "С"), a Latin word of letters beyond ASCII
    // only more ("õü").
    void Word(uint32_t bits) {
        if (bits & (kLetter | kMark)) {
            if (bits & kAscii)
                asciiLetters_ = true;
            else if (!(bits & kCjk))
                ++letters_;
            latinOnly_ = latinOnly_ && ((bits & kMark) || (bits & kAlphabetMask) == kLatin);
            return;
        }
        if (!asciiLetters_ && letters_ == 1) signs_ += latinOnly_ ? kRare : kSeldom;
        if (!asciiLetters_ && letters_ > 1 && latinOnly_) signs_ += kAccentsOnly;
        letters_ = 0;
        asciiLetters_ = false;
        latinOnly_ = true;
    }

    uint32_t foreign_;
    int levels_ = 0;
    int signs_ = 0;
    uint32_t previous_ = 0;
    uint32_t beforePrevious_ = 0;
    int32_t previousChar_ = 0;
    // The word the last character belongs to: its letters beyond ASCII,
    // whether it has ASCII letters, whether all are Latin.
    int letters_ = 0;
    bool asciiLetters_ = false;
    bool latinOnly_ = true;
};

// The UTF-8 character at the start of well-formed `s`.
int32_t Utf8Character(const unsigned char* s, size_t& len) {
    const unsigned char c = s[0];
    len = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    int32_t v = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) v = (v << 6) | (s[k] & 0x3F);
    return v;
}

// Whether the bytes from `from` on are well-formed UTF-8 (no overlong forms,
// no surrogates, nothing beyond U+10FFFF).
bool IsWellFormedUtf8(std::string_view s, size_t from) {
    size_t i = from;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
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

// The weights one stretch gives either reading.
struct StretchWeights {
    int utf8 = 0;
    int codePage = 0;
    bool whole = true;      // in the code page
    bool utf8Whole = true;  // well-formed UTF-8
};

// Weighs the stretch [start, end) of bytes beyond ASCII (and the ASCII trail
// bytes of the code page's characters) beside its ASCII neighbours.
// `charBytes`: how many bytes each first byte takes in `cp`.
StretchWeights WeighStretch(const unsigned char* bytes, size_t n, size_t start, size_t end, CodePage cp,
                            const std::array<uint8_t, 256>& charBytes, uint32_t foreign) {
    StretchWeights s;
    if (!IsWellFormedUtf8(std::string_view(reinterpret_cast<const char*>(bytes), end), start)) {
        s.utf8Whole = false;
        return s;
    }
    const uint8_t before = start > 0 ? bytes[start - 1] : 0;
    const uint8_t after = end < n ? bytes[end] : 0;
    Weigher inCp(foreign);
    inCp.Begin(before);
    for (size_t i = start; i < end;) {
        const size_t len = charBytes[bytes[i]];
        const CodePageChar c = CodePageCharacter(cp, bytes[i], len == 2 ? bytes[i + 1] : 0);
        if (c.c == kNoCharacter) {
            s.whole = false;
            return s;
        }
        inCp.Next(c.c, ClassOf(c.c), c.level);
        i += len;
    }
    inCp.End(after);
    Weigher utf8(foreign);
    utf8.Begin(before);
    for (size_t k = start; k < end;) {
        size_t len = 1;
        const int32_t c = bytes[k] < 0x80 ? bytes[k] : Utf8Character(bytes + k, len);
        const uint32_t bits = ClassOf(c);
        // ASCII here is a trail byte of the code page's reading.
        utf8.Next(c, bits, (bits & kCjk) ? Utf8CjkLevel(c, cp) : kLetterWeight);
        k += len;
    }
    utf8.End(after);
    s.utf8 = utf8.Weight();
    s.codePage = inCp.Weight();
    return s;
}

// Texts repeat down a list's columns (a city, a country, a group) and names
// share their letters and the letters beside them: a stretch weighed once,
// with its neighbours, is looked up in a table. Keys of up to 16 bytes are
// kept, as their first and last eight bytes.
constexpr size_t kKeptStretch = 16;
struct WeighedStretch {
    uint64_t head = 0;
    uint64_t tail = 0;
    size_t length = 0;  // of the key; 0: none kept
    StretchWeights weights;
};

uint64_t Word(const unsigned char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The first and last eight bytes of a key of up to 16 bytes (zeros beyond a
// shorter one); `room`: the bytes from `key` to the end of the text.
void KeyWords(const unsigned char* key, size_t length, size_t room, uint64_t& head, uint64_t& tail) {
    if (length >= 8) {
        head = Word(key);
        tail = Word(key + length - 8);
        return;
    }
    tail = 0;
    if (room >= 8) {
        head = Word(key) & ((uint64_t{1} << (8 * length)) - 1);
        return;
    }
    head = 0;
    for (size_t k = 0; k < length; ++k) head |= uint64_t{key[k]} << (8 * k);
}

// The place in a word of eight bytes of the first byte whose top bit is set
// in `tops`.
size_t FirstTop(uint64_t tops) {
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<size_t>(std::countr_zero(tops)) / 8;
    else
        return static_cast<size_t>(std::countl_zero(tops)) / 8;
}

// The first byte beyond ASCII from `i` on (`n` when none), eight bytes at a
// time where it can.
size_t NextHighByte(const unsigned char* bytes, size_t n, size_t i) {
    for (; i + 8 <= n; i += 8)
        if (const uint64_t high = Word(bytes + i) & 0x8080808080808080u) return i + FirstTop(high);
    while (i < n && bytes[i] < 0x80) ++i;
    return i;
}

// The first ASCII byte from `i` on (`n` when none), likewise.
size_t NextAsciiByte(const unsigned char* bytes, size_t n, size_t i) {
    for (; i + 8 <= n; i += 8)
        if (const uint64_t ascii = ~Word(bytes + i) & 0x8080808080808080u) return i + FirstTop(ascii);
    while (i < n && bytes[i] >= 0x80) ++i;
    return i;
}

}  // namespace

ReadingWeights WeighReadings(std::string_view text, size_t firstHigh, CodePage cp) {
    ReadingWeights w;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const bool doubleByte = IsDoubleByte(cp);
    std::array<uint8_t, 256> charBytes;
    for (size_t b = 0; b < charBytes.size(); ++b)
        charBytes[b] = static_cast<uint8_t>(CharByteCount(static_cast<uint8_t>(b), cp));
    // A table to suit the text: a few hundred bytes need no more than 64.
    size_t slots = 64;
    while (slots < 1024 && slots * 64 < n - firstHigh) slots *= 2;
    std::vector<WeighedStretch> weighed(slots);
    const uint32_t foreign = ForeignAlphabets(cp);
    size_t i = firstHigh;
    while (i < n) {
        // A stretch from a byte beyond ASCII to the next ASCII byte that
        // begins a character of the code page; both readings have a
        // character boundary at either end (a trail byte of the code page
        // may be ASCII).
        const size_t start = i;
        if (doubleByte) {
            while (i < n && bytes[i] >= 0x80) i += charBytes[bytes[i]];
        } else {
            i = NextAsciiByte(bytes, n, i);
        }
        if (i > n) {
            w.codePageWhole = false;
            w.utf8Whole = IsWellFormedUtf8(text, start);
            return w;
        }
        StretchWeights s;
        // The key: the stretch with its neighbours, where it has both.
        const size_t length = i - start + 2;
        if (start > 0 && i < n && length <= kKeptStretch) {
            uint64_t head = 0, tail = 0;
            KeyWords(bytes + start - 1, length, n - start + 1, head, tail);
            const size_t slot =
                (((head * 0x9E3779B97F4A7C15u) ^ (tail * 0xC2B2AE3D27D4EB4Fu) ^ length) >> 40) & (slots - 1);
            WeighedStretch& kept = weighed[slot];
            if (kept.length == length && kept.head == head && kept.tail == tail) {
                s = kept.weights;
            } else {
                s = WeighStretch(bytes, n, start, i, cp, charBytes, foreign);
                kept.head = head;
                kept.tail = tail;
                kept.length = length;
                kept.weights = s;
            }
        } else {
            s = WeighStretch(bytes, n, start, i, cp, charBytes, foreign);
        }
        if (!s.utf8Whole) {
            w.utf8Whole = false;
            return w;
        }
        if (!s.whole) {
            w.codePageWhole = false;
            w.utf8Whole = IsWellFormedUtf8(text, i);
            return w;
        }
        w.utf8 += s.utf8;
        w.codePage += s.codePage;
        i = NextHighByte(bytes, n, i);
    }
    return w;
}

ReadingChoice ChooseReading(const ReadingWeights& w, CodePage cp) {
    const int64_t lighterCodePage = w.utf8 - w.codePage;
    ReadingChoice choice;
    choice.close = std::abs(lighterCodePage) < kClose;
    // Where they are close, a double-byte code page's reading is likelier
    // by a little more.
    const int64_t weighed = lighterCodePage + (choice.close && IsDoubleByte(cp) ? kOwnCodePage : 0);
    choice.utf8 = weighed < 0 || (weighed == 0 && !IsDoubleByte(cp));
    return choice;
}

}  // namespace vq
