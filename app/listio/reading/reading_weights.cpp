#include "listio/reading/reading_weights.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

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

StepMemo::StepMemo(size_t entries, uint32_t foreign) : mask_(entries ? entries - 1 : 0), foreign_(foreign) {
    while (entries > 1) {
        entries >>= 1;
        --shift_;
    }
}

void StepMemo::Make() {
    if (Kept() || shift_ == 64) return;
    slots_.resize(mask_ + 1);
    for (int b = 0; b < 0x80; ++b) {
        ReadingWeigher w(foreign_);
        w.Begin(static_cast<uint8_t>(b));
        begin_[b] = w.State();
    }
}

const StepMemo::Step& StepMemo::Keep(uint64_t state, uint64_t input, const Step& step) {
    const size_t home = Home(state, input);
    size_t at = home;
    for (size_t k = home, n = 0; n < kProbes; ++n, k = (k + 1) & mask_)
        if (slots_[k].input == 0) {
            at = k;
            break;
        }
    slots_[at] = {state, input, step};
    return slots_[at].step;
}

int ReadingWeigher::Weight() const { return levels_ + std::min(signs_, 2 * static_cast<int>(kNoOne)); }

uint64_t ReadingWeigher::State() const {
    // Of the character before the last, Pair reads only whether it is a
    // letter and whether it is a full-width CJK character.
    const uint64_t before =
        ((beforePrevious_ & kCjk) && !(beforePrevious_ & kHalfKana) ? 1 : 0) | ((beforePrevious_ & kLetter) ? 2 : 0);
    return uint64_t{previous_} | (uint64_t{static_cast<uint32_t>(previousChar_) & 0x1FFFFF} << 32) | (before << 53) |
           (uint64_t{static_cast<uint32_t>(letters_)} << 55) | (uint64_t{asciiLetters_} << 57) |
           (uint64_t{latinOnly_} << 58);
}

ReadingWeigher ReadingWeigher::InState(uint32_t foreign, uint64_t state) {
    ReadingWeigher w(foreign);
    w.previous_ = static_cast<uint32_t>(state);
    w.previousChar_ = static_cast<int32_t>((state >> 32) & 0x1FFFFF);
    const uint64_t before = (state >> 53) & 3;
    w.beforePrevious_ = ((before & 1) ? uint32_t{kCjk} : 0u) | ((before & 2) ? uint32_t{kLetter} : 0u);
    w.letters_ = static_cast<int>((state >> 55) & 3);
    w.asciiLetters_ = (state >> 57) & 1;
    w.latinOnly_ = (state >> 58) & 1;
    return w;
}

StepMemo::Step ReadingWeigher::Taken() const {
    StepMemo::Step s;
    s.next = State();
    s.signs = signs_;
    s.level = static_cast<uint8_t>(levels_);
    s.flags = static_cast<uint8_t>((sure_ ? StepMemo::kStepSure : 0) | (unheld_ ? StepMemo::kStepUnheld : 0));
    return s;
}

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

namespace {

// The first `length` bytes from `p`, of which `room` may be read, the first
// lowest.
uint32_t FirstBytesOf(const unsigned char* p, size_t length, size_t room) {
    uint32_t v = 0;
    if (room >= 4 && std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 4);
        return length >= 4 ? v : v & ((1u << (8 * length)) - 1);
    }
    for (size_t k = 0; k < length && k < room; ++k) v |= uint32_t{p[k]} << (8 * k);
    return v;
}

// How many bytes the UTF-8 character a byte begins takes (1 for ASCII; 0:
// none begins so).
constexpr std::array<uint8_t, 256> kUtf8Lengths = [] {
    std::array<uint8_t, 256> t{};
    for (int b = 0; b < 0x80; ++b) t[static_cast<size_t>(b)] = 1;
    for (int b = 0xC2; b <= 0xDF; ++b) t[static_cast<size_t>(b)] = 2;
    for (int b = 0xE0; b <= 0xEF; ++b) t[static_cast<size_t>(b)] = 3;
    for (int b = 0xF0; b <= 0xF4; ++b) t[static_cast<size_t>(b)] = 4;
    return t;
}();

// What a reading of a stretch weighed through a StepMemo sums to; each sum
// stops at the bound ReadingWeigher's do.
struct StepSums {
    int64_t levels = 0;
    int64_t signs = 0;
    unsigned flags = 0;
    void Add(const StepMemo::Step& step) {
        levels += step.level;
        signs += step.signs;
        flags |= step.flags;
    }
    int Weight() const {
        const int64_t most = kMostWeight;
        return static_cast<int>(std::min(levels, most)) +
               static_cast<int>(std::min({signs, most, int64_t{2} * kNoOne}));
    }
};

// The step of `input` after `state`: looked up, or weighed by `weigh` (which
// takes a ReadingWeigher in the state) and kept.
template <typename Weigh>
const StepMemo::Step& StepAfter(StepMemo& memo, uint32_t foreign, uint64_t state, uint64_t input, Weigh weigh) {
    if (const StepMemo::Step* kept = memo.Find(state, input)) return *kept;
    ReadingWeigher w = ReadingWeigher::InState(foreign, state);
    weigh(w);
    return memo.Keep(state, input, w.Taken());
}

// The stretch weighed step by step through `memo`: each step looked up by
// the state before it and the character's bytes, or weighed by a
// ReadingWeigher in that state and kept. Bytes that are no character of a
// reading are never kept, so bytes found are a character.
StretchWeights WeighStretchThrough(StepMemo& memo, const unsigned char* bytes, size_t n, size_t start, size_t end,
                                   uint8_t before, uint8_t after, const StretchReading& scan) {
    StretchWeights s;
    const uint32_t foreign = scan.foreign;
    // The UTF-8 reading's step of the character at `k` (of `len` bytes, the
    // input `input`) after `state`; null where the bytes are no well-formed
    // character.
    const auto utf8Step = [&](uint64_t state, size_t k, size_t len, uint64_t input) -> const StepMemo::Step* {
        if (len > 0 && len <= end - k)
            if (const StepMemo::Step* step = memo.Find(state, input)) return step;
        size_t checked = 1;
        int32_t c = bytes[k];
        if (c >= 0x80 && !Utf8CharacterChecked(bytes + k, end - k, c, checked)) return nullptr;
        return &StepAfter(memo, foreign, state, input, [&](ReadingWeigher& w) {
            uint32_t bits = ClassOf(c);
            // A character no input method gives, which the code page's own
            // bytes would give only where it maps them so.
            if ((bits & kNfcChanges) && UnheldCanonicalSingleton(c, scan.cp)) bits |= kNobodyTypes;
            // ASCII here is a trail byte of the code page's reading.
            w.Next(c, bits, (bits & kCjk) ? Utf8CjkLevel(c, scan.cp) : kLetterWeight);
        });
    };
    const auto endStep = [&](uint64_t state) -> const StepMemo::Step& {
        return StepAfter(memo, foreign, state, StepInput(StepOf::End, after, 1),
                         [&](ReadingWeigher& w) { w.End(after); });
    };
    StepSums utf8, inCp;
    uint64_t utf8State = memo.BeginState(before), cpState = utf8State;
    if (!scan.doubleByte) {
        // A single-byte code page reads each byte as a character: the bytes
        // of a UTF-8 character are weighed as one step of it, beside the step
        // of the UTF-8 reading. Bytes that are no UTF-8 end the weighing
        // whatever the code page makes of them.
        bool cpWhole = true;
        for (size_t k = start; k < end;) {
            const size_t len = kUtf8Lengths[bytes[k]];
            const uint32_t first = len > 0 && len <= end - k ? FirstBytesOf(bytes + k, len, n - k) : 0;
            const StepMemo::Step* step = utf8Step(utf8State, k, len, StepInput(StepOf::Utf8, first, len));
            if (!step) {
                s.utf8Whole = false;
                return s;
            }
            utf8State = step->next;
            utf8.Add(*step);
            if (cpWhole) {
                const uint64_t input = StepInput(StepOf::CodePageRun, first, len);
                const StepMemo::Step* run = memo.Find(cpState, input);
                if (!run) {
                    CodePageChar cs[4];
                    for (size_t b = 0; b < len && cpWhole; ++b) {
                        cs[b] = CodePageCharacter(scan.found, scan.cp, bytes[k + b], 0);
                        cpWhole = cs[b].c != kNoCharacter;
                    }
                    if (cpWhole)
                        run = &StepAfter(memo, foreign, cpState, input, [&](ReadingWeigher& w) {
                            for (size_t b = 0; b < len; ++b) w.Next(cs[b].c, ClassOf(cs[b].c), cs[b].level);
                        });
                }
                if (run) {
                    cpState = run->next;
                    inCp.Add(*run);
                }
            }
            k += len;
        }
        if (!cpWhole) {
            s.whole = false;
            return s;
        }
    } else {
        // Both readings in one walk, each at its own character boundary;
        // where both begin a character at the same byte with as many bytes,
        // those are read once. Bytes that are no UTF-8 end the weighing
        // whatever the code page makes of them.
        bool cpWhole = true;
        size_t k = start, i = start;
        while (k < end || (cpWhole && i < end)) {
            if (k < end && (k <= i || !cpWhole)) {
                const size_t len = kUtf8Lengths[bytes[k]];
                const uint32_t first = len > 0 && len <= end - k ? FirstBytesOf(bytes + k, len, n - k) : 0;
                const StepMemo::Step* step = utf8Step(utf8State, k, len, StepInput(StepOf::Utf8, first, len));
                if (!step) {
                    s.utf8Whole = false;
                    return s;
                }
                utf8State = step->next;
                utf8.Add(*step);
                if (k == i && cpWhole && scan.charBytes[bytes[i]] == len) {
                    const StepMemo::Step* cp = memo.Find(cpState, StepInput(StepOf::CodePage, first, len));
                    if (cp) {
                        cpState = cp->next;
                        inCp.Add(*cp);
                        i += len;
                    }
                }
                k += len;
                continue;
            }
            const size_t len = scan.charBytes[bytes[i]];
            const uint64_t input = StepInput(StepOf::CodePage, FirstBytesOf(bytes + i, len, n - i), len);
            const StepMemo::Step* step = memo.Find(cpState, input);
            if (!step) {
                const CodePageChar c = CodePageCharacter(scan.found, scan.cp, bytes[i], len == 2 ? bytes[i + 1] : 0);
                if (c.c == kNoCharacter) {
                    cpWhole = false;
                    continue;
                }
                step = &StepAfter(memo, foreign, cpState, input,
                                  [&](ReadingWeigher& w) { w.Next(c.c, ClassOf(c.c), c.level); });
            }
            cpState = step->next;
            inCp.Add(*step);
            i += len;
        }
        if (!cpWhole) {
            s.whole = false;
            return s;
        }
    }
    utf8.Add(endStep(utf8State));
    inCp.Add(endStep(cpState));
    s.utf8 = utf8.Weight();
    s.codePage = inCp.Weight();
    // A UTF-8 reading the data file cannot hold is no file the program
    // wrote, where the code page's reading could be.
    if ((utf8.flags & StepMemo::kStepUnheld) && !(inCp.flags & StepMemo::kStepUnheld)) s.utf8 += kNotHeld;
    s.utf8Sure = utf8.flags & StepMemo::kStepSure;
    s.codePageSure = inCp.flags & StepMemo::kStepSure;
    return s;
}

}  // namespace

// Weighs the stretch [start, end) of bytes beyond ASCII (and the ASCII trail
// bytes of the code page's characters) beside its ASCII neighbours.
StretchWeights WeighStretch(const unsigned char* bytes, size_t n, size_t start, size_t end,
                            const StretchReading& scan) {
    const uint8_t before = start > 0 ? bytes[start - 1] : 0;
    const uint8_t after = end < n ? bytes[end] : 0;
    if (scan.steps && scan.steps->Kept())
        return WeighStretchThrough(*scan.steps, bytes, n, start, end, before, after, scan);
    StretchWeights s;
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
