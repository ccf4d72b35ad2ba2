#include "listio/reading/reading_weights.h"

#include <algorithm>

#include "listio/reading/reading_characters.h"
#include "listio/reading/utf8_bytes.h"

namespace vq {
namespace {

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

bool AsciiLetter(uint32_t x) { return (x & kAscii) && (x & kLetter); }

// Whether a raised letter or digit may stand after `bits` (the character
// `c`): a Latin letter, a digit, a stop or another raised character.
bool RaisedAfter(uint32_t bits, int32_t c) {
    return ((bits & kLetter) && (bits & kAlphabetMask) == kLatin) || (bits & kRaised) || (c >= '0' && c <= '9') ||
           c == '.';
}

// Sums stop here: a stretch of a hundred million characters weighs no less
// than one of fifty million.
constexpr int kMostWeight = 1 << 29;
void AddTo(int& sum, int w) { sum = std::min(sum + std::min(w, kMostWeight), kMostWeight); }

}  // namespace

int ReadingWeigher::Weight() const { return levels_ + std::min(signs_, 2 * static_cast<int>(kNoOne)); }

void ReadingWeigher::Sign(int w, bool sure) {
    if (w == 0) return;
    AddTo(signs_, w);
    if (sure) sure_ = true;
}

void ReadingWeigher::Begin(uint8_t before) {
    previous_ = before ? ClassOf(before) : 0;
    previousChar_ = before;
    Word(previous_, before);
}

void ReadingWeigher::Next(int32_t c, uint32_t bits, int level) {
    // A unit right after a number or a prefix ("50Ω", "kΩ") is no letter of
    // its alphabet there.
    if ((bits & kMarkOfName) && (bits & kLetter) && (previous_ & kAscii) &&
        (AsciiLetter(previous_) || (previousChar_ >= '0' && previousChar_ <= '9')))
        bits = (bits & ~(kLetter | kCapital | kSmall | kAlphabetMask)) | kSymbol;
    level = std::max(level, static_cast<int>(kLetterWeight));
    AddTo(levels_, level);
    Sign(OwnSign(bits, level), (bits & kNobodyTypes) != 0);
    const PairSign pair = Pair(previous_, bits, c);
    Sign(pair.weight, pair.sure);
    if (bits & kNotInImage) unheld_ = true;
    // A raised letter or digit stands after the Latin letter, the number or
    // the stop it belongs to ("XIXᵉ", "1ʳᵉ", "1.ª", "m²"); anywhere else (a
    // word's start, after a letter of another alphabet) no orthography puts
    // it.
    if ((bits & kRaised) && !RaisedAfter(previous_, previousChar_)) Sign(kNoOne, true);
    // A mark stands on a letter: one of an alphabet's own on its letters, one
    // shared by the scripts best on a letter it makes another letter with, as
    // texts with letters and marks apart spell them (Yoruba's tones stand on
    // letters that have a dot below already).
    if ((bits & kMark) && !(bits & kNobodyTypes)) {
        if (!(previous_ & (kLetter | kMark)))
            Sign(kNoOne, true);
        else if (!(bits & kAlphabetMask) && !Composes(previousChar_, c))
            Sign(kOdd, false);
    }
    Word(bits, c);
    beforePrevious_ = previous_;
    previous_ = bits;
    previousChar_ = c;
}

void ReadingWeigher::End(uint8_t after) {
    const uint32_t bits = after ? ClassOf(after) : 0;
    if (bits) {
        const PairSign pair = Pair(previous_, bits, after);
        Sign(pair.weight, pair.sure);
    }
    Word(bits, after);
    Word(0, 0);
}

// What `b` (the character `c`) right after `a` weighs, and whether it is a
// pair no typed name holds: only the sure rules below say so, however much
// the others add up to.
ReadingWeigher::PairSign ReadingWeigher::Pair(uint32_t a, uint32_t b, int32_t c) const {
    if (!a) return {};
    if ((a & kCjk) && (b & kNoCjkBefore)) return {kSure, true};
    const uint32_t alphaA = a & kAlphabetMask, alphaB = b & kAlphabetMask;
    // A unit's Greek letter before the letters of the unit ("μs", "Ωm").
    if ((a & kUnitLetter) && AsciiLetter(b)) return {};
    // Letters of two alphabets side by side come of misread bytes ("MГјller"),
    // but an ASCII capital before the letters of another alphabet with
    // capitals, typed now and then on the wrong keyboard layout or for its
    // look-alike ("HЕё"), and ASCII capitals after a word of one, an
    // abbreviation glued to it ("КиевTG").
    if (alphaA && alphaB && alphaA != alphaB) {
        const auto cased = [](uint32_t x) { return (x & (kSmall | kCapital)) != 0; };
        const bool glued = ((a & kAscii) && (a & kCapital) && cased(b)) || ((b & kAscii) && (b & kCapital) && cased(a));
        return glued ? PairSign{kOdd, false} : PairSign{kSure, true};
    }
    // Letters, marks and plain ASCII alone, as most of a text is: only case
    // and a word's start tell.
    if (!((a | b) & (kCjk | kSymbol | kPunct | kNoCjkBefore | kHalfKana))) return {CaseAndStart(a, b), false};
    const auto fullCjk = [](uint32_t x) { return (x & kCjk) && !(x & kHalfKana); };
    // A lone half-width katakana between full-width characters: Windows-932
    // reads UTF-8's CJK characters so, a byte of each as one.
    if ((a & kHalfKana) && fullCjk(b) && fullCjk(beforePrevious_)) return {kSure, true};
    // People put a star or a note beside CJK names, but no symbol inside a
    // word of an alphabet: the signs of single-byte code pages stand so where
    // UTF-8 was read in one ("MÃ¼ller"); a decoration glued to a name
    // ("Маша♥") only looks odd.
    const auto wordPart = [](uint32_t x) { return (x & (kLetter | kMark)) && !(x & (kAscii | kCjk)); };
    if (((a & kByteSymbol) && wordPart(b)) || ((b & kByteSymbol) && wordPart(a))) return {kSure, true};
    int w = 0;
    // Greek letters and pinyin do stand beside CJK characters ("β版").
    if (((a & kCjk) && (b & kSmall) && !(b & kAscii)) || ((a & kSmall) && !(a & kAscii) && (b & kCjk))) w += kOdd;
    if (((a & kSymbol) && (b & kCjk)) || ((a & kCjk) && (b & kSymbol))) w += kOdd;
    // Two signs beyond ASCII side by side ("½·", "©®"), but one repeated: stars
    // after a name, a divider ("★★", "━━━━").
    const auto sign = [](uint32_t x) { return (x & (kSymbol | kPunct)) && !(x & kCjk); };
    if (sign(a) && sign(b) && ((a | b) & kSymbol) && !(a == b && previousChar_ == c)) w += kOdd;
    const auto letter = [](uint32_t x) { return (x & (kLetter | kMark)) && !(x & kCjk); };
    if ((letter(a) && (b & kSymbol) && !(b & kMarkOfName)) || ((a & kSymbol) && letter(b))) w += kOdd;
    if (((a & kHalfKana) && fullCjk(b)) || ((b & kHalfKana) && fullCjk(a))) w += kOdd;
    // A word that turns from ASCII letters to CJK characters or back.
    if ((a & kCjk) && AsciiLetter(b)) w += kUnusual;
    if ((a & kSmall) && (b & kCjk)) w += (a & kAscii) ? kUnusual : kWordStart;
    const bool betweenLetters = (beforePrevious_ & kLetter) && (b & kLetter);
    if ((a & kQuote) && betweenLetters) w += kOdd;
    if ((a & kDash) && betweenLetters) w += kLetterWeight;
    if ((b & kPunct) && (a & kCapital) && !(a & kAscii)) w += kWordStart;
    return {w + CaseAndStart(a, b), false};
}

// What `b` right after `a` weighs by case and by the start of a word of
// another alphabet beyond ASCII.
int ReadingWeigher::CaseAndStart(uint32_t a, uint32_t b) const {
    const uint32_t alphaA = a & kAlphabetMask, alphaB = b & kAlphabetMask;
    int w = 0;
    if ((a & kSmall) && (b & kCapital) && !(a & b & kAscii)) w += alphaB == kLatin ? kOdd : kLetterWeight;
    if (alphaB && alphaB != kLatin && !alphaA)
        w += (foreign_ & (1u << (alphaB >> kAlphabetShift))) ? 3 * kWordStart : kWordStart;
    return w;
}

// Follows the word a letter belongs to: a letter beyond ASCII standing alone
// weighs a little ("é", "С") but as an initial or an abbreviation ("É. Zola",
// "п. н. е."), a Latin word of letters beyond ASCII only more ("õü").
void ReadingWeigher::Word(uint32_t bits, int32_t c) {
    if (bits & (kLetter | kMark)) {
        if (bits & kAscii)
            asciiLetters_ = true;
        else if (!(bits & kCjk))
            letters_ = std::min(letters_ + 1, 2);
        latinOnly_ = latinOnly_ && ((bits & kMark) || (bits & kAlphabetMask) == kLatin);
        return;
    }
    if (!asciiLetters_ && letters_ == 1 && c != '.') Sign(kSeldom, false);
    if (!asciiLetters_ && letters_ > 1 && latinOnly_) Sign(kAccentsOnly, false);
    letters_ = 0;
    asciiLetters_ = false;
    latinOnly_ = true;
}

// Weighs the stretch [start, end) of bytes beyond ASCII (and the ASCII trail
// bytes of the code page's characters) beside its ASCII neighbours.
StretchWeights WeighStretch(const unsigned char* bytes, size_t n, size_t start, size_t end,
                            const StretchReading& scan) {
    StretchWeights s;
    const uint8_t before = start > 0 ? bytes[start - 1] : 0;
    const uint8_t after = end < n ? bytes[end] : 0;
    // The UTF-8 reading first: it tells in the same walk whether the bytes
    // are well-formed, and nothing else counts where they are not.
    ReadingWeigher utf8(scan.foreign);
    utf8.Begin(before);
    for (size_t k = start; k < end;) {
        size_t len = 1;
        int32_t c = bytes[k];
        if (c >= 0x80 && !Utf8CharacterChecked(bytes + k, end - k, c, len)) {
            s.utf8Whole = false;
            return s;
        }
        uint32_t bits = ClassOf(c);
        // A character no input method gives, which the code page's own
        // bytes would give only where it maps them so.
        if ((bits & kNfcChanges) && UnheldCanonicalSingleton(c, scan.cp)) bits |= kNobodyTypes;
        // ASCII here is a trail byte of the code page's reading.
        utf8.Next(c, bits, (bits & kCjk) ? Utf8CjkLevel(c, scan.cp) : kLetterWeight);
        k += len;
    }
    utf8.End(after);
    ReadingWeigher inCp(scan.foreign);
    inCp.Begin(before);
    for (size_t i = start; i < end;) {
        const size_t len = scan.charBytes[bytes[i]];
        const CodePageChar c = CodePageCharacter(scan.found, scan.cp, bytes[i], len == 2 ? bytes[i + 1] : 0);
        if (c.c == kNoCharacter) {
            s.whole = false;
            return s;
        }
        inCp.Next(c.c, ClassOf(c.c), c.level);
        i += len;
    }
    inCp.End(after);
    s.utf8 = utf8.Weight();
    s.codePage = inCp.Weight();
    // A UTF-8 reading the data file cannot hold is no file the program
    // wrote, where the code page's reading could be.
    if (utf8.Unheld() && !inCp.Unheld()) s.utf8 += kNotHeld;
    s.utf8Sure = utf8.Sure();
    s.codePageSure = inCp.Sure();
    return s;
}

}  // namespace vq
