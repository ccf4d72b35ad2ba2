#include "listio/reading/reading_weights.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

#include "listio/reading/latin_orthographies.h"
#include "listio/reading/reading_characters.h"
#include "listio/reading/thai_orthography.h"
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
bool LetterOrMark(uint32_t x) { return (x & (kLetter | kMark)) != 0; }

// The kinds of the last character that the rules read (Pair, CaseAndStart,
// Next), kKnown for whether there is one: the key of a kept step holds these
// and no others.
constexpr uint32_t kPreviousKinds = kKnown | kAscii | kLetter | kMark | kCjk | kHalfKana | kSmall | kCapital | kSymbol |
                                    kPunct | kQuote | kDash | kAlphabetMask | kUnitLetter | kRaised | kLetterSign |
                                    kWideSign | kDecoration | kOwnCaseless | kRareSyllable;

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
    both_.resize(std::max<size_t>((mask_ + 1) / 2, kProbes));
    bothMask_ = both_.size() - 1;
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

void StepMemo::KeepBoth(uint64_t utf8State, uint64_t codePageState, uint64_t input, const Steps& steps) {
    const size_t home = Home(utf8State ^ std::rotl(codePageState, 29), input) & bothMask_;
    size_t at = home;
    for (size_t k = home, n = 0; n < kProbes; ++n, k = (k + 1) & bothMask_)
        if (both_[k].input == 0) {
            at = k;
            break;
        }
    both_[at] = {utf8State, codePageState, input, steps};
}

int ReadingWeigher::Weight() const { return levels_ + std::min(signs_, 2 * static_cast<int>(kNoOne)); }

// The state a step reads, packed: of the last character its kinds that a
// rule reads (kPreviousKinds) and the character; of the one before it,
// whether it is a letter and whether a full-width CJK character; and the
// word so far. Nothing else: a bit no rule reads would keep apart steps that
// weigh the same. The rules read a character beyond the first two planes
// (the later ideographs, tags, private use) as no digit, stop or sign and as
// nothing a mark composes with: one value beyond the others stands for all.
namespace {
constexpr uint32_t kKeptCharacters = 0x1FFFF;
constexpr int kCharShift = 32, kBeforeFullCjkShift = 49, kBeforeLetterShift = 50, kLettersShift = 51,
              kAsciiLettersShift = 53, kLatinOnlyShift = 54, kRaisedStartShift = 55;
}  // namespace

uint64_t ReadingWeigher::State() const {
    const bool beforeFullCjk = (beforePrevious_ & kCjk) && !(beforePrevious_ & kHalfKana);
    const uint32_t character = std::min(static_cast<uint32_t>(previousChar_), kKeptCharacters);
    return uint64_t{previous_ & kPreviousKinds} | (uint64_t{character} << kCharShift) |
           (uint64_t{beforeFullCjk} << kBeforeFullCjkShift) |
           (uint64_t{(beforePrevious_ & kLetter) != 0} << kBeforeLetterShift) |
           (uint64_t{static_cast<uint32_t>(letters_)} << kLettersShift) |
           (uint64_t{asciiLetters_} << kAsciiLettersShift) | (uint64_t{latinOnly_} << kLatinOnlyShift) |
           (uint64_t{raisedStart_} << kRaisedStartShift);
}

ReadingWeigher ReadingWeigher::InState(uint32_t foreign, uint64_t state) {
    ReadingWeigher w(foreign);
    w.previous_ = static_cast<uint32_t>(state);
    w.previousChar_ = static_cast<int32_t>((state >> kCharShift) & kKeptCharacters);
    w.beforePrevious_ = (((state >> kBeforeFullCjkShift) & 1) ? uint32_t{kCjk} : 0u) |
                        (((state >> kBeforeLetterShift) & 1) ? uint32_t{kLetter} : 0u);
    w.letters_ = static_cast<int>((state >> kLettersShift) & 3);
    w.asciiLetters_ = (state >> kAsciiLettersShift) & 1;
    w.latinOnly_ = (state >> kLatinOnlyShift) & 1;
    w.raisedStart_ = (state >> kRaisedStartShift) & 1;
    return w;
}

StepMemo::Step ReadingWeigher::Taken() const {
    StepMemo::Step s;
    s.next = State();
    s.signs = signs_;
    s.level = static_cast<uint8_t>(levels_);
    s.flags = static_cast<uint16_t>((sure_ ? StepMemo::kStepSure : 0) | (unheld_ ? StepMemo::kStepUnheld : 0));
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
    // A subscript digit after a letter, a bracket or another is a formula's
    // ("CO₂", "Ca(OH)₂", "C₆H₁₂O₆"): written after a name's letters as a
    // unit is, no sign of East Asian text there.
    if (SubscriptDigit(c) && (AsciiLetter(previous_) || previousChar_ == ')' || SubscriptDigit(previousChar_)))
        bits = (bits & ~kWideSign) | kMarkOfName;
    // What stands between a word's letters (the gershayim) is punctuation
    // where no letter stands before it ("״£" of an export).
    if ((bits & kBetweenLetters) && !(previous_ & kLetter))
        bits = (bits & ~(kLetter | kLetterSign | kBetweenLetters)) | kPunct;
    AfterWordLetter(bits);
    level = std::max(level, static_cast<int>(kLetterWeight));
    AddTo(levels_, level);
    Sign(OwnSign(bits, level), (bits & kNobodyTypes) != 0);
    const PairSign pair = Pair(previous_, bits, c);
    Sign(pair.weight, pair.sure);
    if (bits & kUnholdable) unheld_ = true;
    // A raised letter stands after the Latin letter, the number or the stop
    // it belongs to ("XIXᵉ", "1ʳᵉ", "1.ª"); anywhere else (a word's start,
    // after a letter of another alphabet) no orthography puts it. A raised
    // digit is a unit's power or a note after any letter ("м²", "CH³"), and
    // stands alone now and then ("Зал ²").
    // At a word's start it is no one's where the word goes on after it
    // ("ʳG"); beside a sign or a letter of no alphabet (a modifier
    // apostrophe: "metaʼʴ"), a letter beside a sign.
    if (raisedStart_ && (bits & kLetter)) sure_ = true;
    raisedStart_ = false;
    if ((bits & kRaised) && !RaisedAfter(previous_, previousChar_)) {
        const bool ofNoAlphabet = (previous_ & kLetter) && !(previous_ & (kAlphabetMask | kCjk));
        if (!(bits & kLetter)) {
            if (!(previous_ & kLetter)) Sign(kSeldom, false);
        } else if ((previous_ & (kSymbol | kPunct)) || ofNoAlphabet) {
            Sign(kOdd, false);
        } else if (previous_ & kLetter) {
            Sign(kNoOne, true);
        } else {
            Sign(kNoOne, false);
            raisedStart_ = true;
        }
    }
    // A mark stands on a letter: one of an alphabet's own on its letters, one
    // shared by the scripts best on a letter it makes another letter with, as
    // texts with letters and marks apart spell them (Yoruba's tones stand on
    // letters that have a dot below already). A sign it makes one character
    // with is its base as well: a code page that writes accents apart writes
    // "῭" as "¨" and the grave. The accents of the alphabets with capitals
    // (U+0300 to U+036F) stand on no letter of an alphabet without them nor
    // on a CJK character ("ר̀" is no one's), Arabic's vowel signs and hamza
    // on no letter of another alphabet nor on a CJK character ("墐ٔ"; the
    // tatweel of no alphabet carries them: "عـُمان").
    if ((bits & kMark) && !(bits & kNobodyTypes)) {
        const uint32_t alphabet = previous_ & kAlphabetMask;
        const bool caseless =
            (previous_ & kCjk) || (alphabet >= kFirstCaselessAlphabet && alphabet <= kLastCaselessAlphabet);
        const bool foreignBase = c >= 0x0300 && c <= 0x036F   ? caseless
                                 : c >= 0x064B && c <= 0x0670 ? (previous_ & kCjk) || (alphabet && alphabet != kArabic)
                                                              : false;
        if (!(previous_ & (kLetter | kMark)) && !((previous_ & kSymbol) && Composes(previousChar_, c)))
            Sign(kNoOne, true);
        else if ((previous_ & kLetter) && foreignBase)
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
    AfterWordLetter(bits);
    if (raisedStart_ && (bits & kLetter)) sure_ = true;
    raisedStart_ = false;
    // A raised letter ends the word it stands after ("XIXᵉ", "1ʳᵉ"): glued
    // to a letter or a digit after it, it stands inside one ("HʰPh", "4ˤQ"),
    // the form a Big5 ideograph takes in UTF-8 beside ASCII.
    if ((previous_ & kRaised) && (previous_ & kLetter) && ((bits & kLetter) || (after >= '0' && after <= '9')))
        Sign(kOdd, false);
    // A "|" that ends the cell leaves its last member empty, which no one
    // types: only the UTF-8 reading of a stretch under a double-byte code
    // page ends in one, where the code page reads it as the trail byte of
    // its last character ("鏉﹟" reads "杩|" in GBK's bytes).
    if (previousChar_ == '|' && CellEdgeByte(after)) Sign(kOdd, false);
    // A small ASCII letter alone after a CJK character, no other letter
    // after it ("慟i", "仺b9"), is no name's: the form a double-byte code
    // page's character whose trail byte is a small letter takes in UTF-8
    // after the bytes before it ("魏映" of Windows-932 reads "鰉f"). A
    // capital stands so in names ("東京A"), and an ASCII word goes on
    // ("好的ok").
    if (AsciiLetter(previous_) && (previous_ & kSmall) && (beforePrevious_ & kCjk) && !(beforePrevious_ & kHalfKana) &&
        !(bits & kLetter))
        Sign(kOdd, false);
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
    // The micro sign glued to a letter beyond ASCII on either side, but a
    // unit's own (units are glued: "μµ"): no word holds one, but a Big5
    // ideograph whose bytes make it reads so in UTF-8 with the letters of its
    // neighbours ("繕蠕簷" reads "µįò", "矇繕" "éµ").
    constexpr int32_t kMicroSign = 0x00B5;
    const auto accented = [](uint32_t x) { return (x & kLetter) && !(x & (kAscii | kCjk | kUnitLetter)); };
    if ((previousChar_ == kMicroSign && accented(b)) || (accented(a) && c == kMicroSign)) return {kOdd, false};
    // Letters of two alphabets side by side come of misread bytes ("MГјller"),
    // but an ASCII capital before the letters of another alphabet with
    // capitals, typed now and then on the wrong keyboard layout or for its
    // look-alike ("HЕё"), and ASCII capitals after a word of one, an
    // abbreviation glued to it ("КиевTG").
    // A sign of an alphabet's own (Hebrew's geresh and gershayim, an Arabic
    // comma, an ordinal indicator) beside a letter of another is no such sure
    // sign; its digits are as its letters.
    // Windows-932's Greek and Cyrillic letters side by side are its own
    // text's, no misread bytes ("ηП").
    const auto alphabetSign = [](uint32_t x) { return (x & (kSymbol | kPunct | kLetterSign)) != 0; };
    const auto wideLetter = [](uint32_t x) { return (x & (kLetter | kWideSign)) == (kLetter | kWideSign); };
    if (alphaA && alphaB && alphaA != alphaB &&
        (alphabetSign(a) || alphabetSign(b) || (wideLetter(a) && wideLetter(b))))
        return {kOdd, false};
    if (alphaA && alphaB && alphaA != alphaB) {
        // Hebrew, Arabic and Thai have no capitals: under a locale that
        // writes them, an abbreviation in ASCII capitals stands glued to
        // their words as well ("ทWiFi").
        const auto cased = [](uint32_t x) { return (x & (kSmall | kCapital | kOwnCaseless)) != 0; };
        const bool glued = ((a & kAscii) && (a & kCapital) && cased(b)) || ((b & kAscii) && (b & kCapital) && cased(a));
        // An ASCII small letter typed for its Cyrillic look-alike ("адзiн").
        const auto alike = [](int32_t ch, uint32_t other) {
            return CyrillicLookAlike(ch) && (other & kAlphabetMask) == kCyrillic;
        };
        const bool lookAlike = alike(previousChar_, b) || alike(c, a);
        return glued || lookAlike ? PairSign{kOdd, false} : PairSign{kSure, true};
    }
    // Greek writes the tonos on a capital only where it begins a word of
    // small letters ("Ήλιος"); a word in capitals goes without ("ΗΛΙΟΣ").
    // One after a capital is the form UTF-8's letters of two bytes take in
    // Windows-1253 ("й" reads "ΠΉ").
    if ((a & kCapital) && alphaA == kGreek && c >= 0x0386 && c <= 0x038F && c != 0x0387 && c != 0x038B && c != 0x038D)
        return {kOdd + CaseAndStart(a, b), false};
    // A spacing accent stands apart or over nothing, not inside a word
    // ("ćˇø" of UTF-8's "㎸" in Windows-1257, "ãˆŒ" of "㈌" in
    // Windows-1254). The acute and the grave stand for an apostrophe now and
    // then ("it´s"): those are left out.
    const int32_t p = previousChar_;
    if (p >= 0x00A8 && p <= 0x02DD &&
        (p == 0x00A8 || p == 0x00AF || p == 0x00B8 || p == 0x02C6 || p == 0x02C7 || p >= 0x02D8) &&
        (beforePrevious_ & kLetter) && (b & kLetter))
        return {kOdd + CaseAndStart(a, b), false};
    // Letters, marks and plain ASCII alone, as most of a text is: only case
    // and a word's start tell.
    if (!((a | b) & (kCjk | kSymbol | kPunct | kNoCjkBefore | kHalfKana))) return {CaseAndStart(a, b), false};
    const auto fullCjk = [](uint32_t x) { return (x & kCjk) && !(x & kHalfKana); };
    // Korean glues its syllables to hanja, but only the 2,350 it writes, and
    // no other text glues a syllable to an ideograph: one beyond them is a
    // sure sign
    // - before an ideograph the code page lacks, the form the code page's
    //   own characters take in UTF-8, split across their bytes ("癒ζУ" reads
    //   "먥欵" in Windows-949);
    // - after an ideograph, where the code page holds no Hangul, the form
    //   Windows-932's and Big5's ideographs take read as UTF-8 ("魏廷￥" of a
    //   Windows-932 export reads "鰒쁏").
    // (The later planes' ideographs are one character to the kept steps.)
    // Any syllable glued after an ideograph where the code page holds no
    // Hangul is odd (below): Korean lists are seldom kept under such a
    // locale, and those ideographs read as one of the 2,350 as well ("魏肥￠"
    // reads "鰔쁑").
    const bool rareBeforeIdeograph = (a & kRareSyllable) && (b & kUnholdable) && (b & kCjk) && !(b & kRareSyllable) &&
                                     u_hasBinaryProperty(c, UCHAR_IDEOGRAPHIC);
    const bool unheldSyllableAfterIdeograph =
        (b & kUnholdable) && c >= kFirstHangulSyllable && c <= kLastHangulSyllable && (a & kCjk) &&
        static_cast<uint32_t>(previousChar_) < kKeptCharacters && u_hasBinaryProperty(previousChar_, UCHAR_IDEOGRAPHIC);
    const bool rareAfterIdeograph = unheldSyllableAfterIdeograph && (b & kRareSyllable);
    if (rareBeforeIdeograph || rareAfterIdeograph) return {kSure + CaseAndStart(a, b), true};
    // A lone half-width katakana between full-width characters: Windows-932
    // reads UTF-8's CJK characters so, a byte of each as one.
    if ((a & kHalfKana) && fullCjk(b) && fullCjk(beforePrevious_)) return {kSure, true};
    int w = unheldSyllableAfterIdeograph ? kOdd : 0;
    // Greek letters and pinyin do stand beside CJK characters ("β版").
    if (((a & kCjk) && (b & kSmall) && !(b & kAscii)) || ((a & kSmall) && !(a & kAscii) && (b & kCjk))) w += kOdd;
    // A symbol beside a CJK character, but one East Asian texts write wide
    // beside their ideographs ("寸法㎜", "★小明").
    const auto narrowSymbol = [](uint32_t x) { return (x & kSymbol) && !(x & kWideSign); };
    if ((narrowSymbol(a) && (b & kCjk)) || ((a & kCjk) && narrowSymbol(b))) w += kOdd;
    // Two signs beyond ASCII side by side ("½·", "©®"), but one repeated: stars
    // after a name, a divider ("★★", "━━━━"); and a decoration stands beside
    // other signs as well ("━★━", "♥♪").
    const auto sign = [](uint32_t x) { return (x & (kSymbol | kPunct)) && !(x & kCjk); };
    if (sign(a) && sign(b) && ((a | b) & kSymbol) && !((a | b) & kDecoration) &&
        !(((a ^ b) & kPreviousKinds) == 0 && previousChar_ == c))
        w += kOdd;
    const auto nonCjkLetter = [](uint32_t x) { return LetterOrMark(x) && !(x & kCjk); };
    if ((nonCjkLetter(a) && (b & kSymbol) && !(b & (kMarkOfName | kRaised))) || ((a & kSymbol) && nonCjkLetter(b)))
        w += kOdd;
    if (((a & kHalfKana) && fullCjk(b)) || ((b & kHalfKana) && fullCjk(a))) w += kOdd;
    // A symbol glued between two CJK characters, which stands before or
    // after a name's ("★小明", "寸法㎜"), not inside it ("瘟℡뭄" of "谢平"
    // read in Windows-949).
    if ((a & kSymbol) && !(a & (kDecoration | kCjk)) && fullCjk(b) && (beforePrevious_ & kCjk) &&
        !(beforePrevious_ & kHalfKana))
        w += kOdd;
    // Half-width katakana glued to a Latin letter: Windows-932 reads UTF-8's
    // two-byte letters so ("ﾎｼs" for "μs"); its words stand apart.
    if (((a & kHalfKana) && AsciiLetter(b)) || (AsciiLetter(a) && (b & kHalfKana))) w += kOdd;
    // A word that turns from ASCII letters to CJK characters or back.
    if ((a & kCjk) && AsciiLetter(b)) w += kUnusual;
    // A syllable nobody writes glued to an ASCII letter after it: the form a
    // double-byte code page's character whose trail byte is an ASCII letter
    // takes in UTF-8, with the bytes before it ("諢描" of a Big5 export reads
    // "롴y").
    if ((a & kRareSyllable) && AsciiLetter(b)) w += kOdd;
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
    if (alphaB && alphaB != kLatin && !alphaA && !(b & kUnitLetter))
        w += (foreign_ & (1u << (alphaB >> kAlphabetShift))) ? 3 * kWordStart : kWordStart;
    return w;
}

// A letter that languages write inside their words only (WordLetter), with
// no ASCII letter of its word before it, and another letter before it or no
// ASCII letter right after it, weighs as a letter no code page holds: the
// code page's reading of those bytes beside no Latin word, a Greek capital
// glued to a raised digit in Windows-1253 ("Δ³" reads "ĳ"), a capital glued
// to a sign in Windows-1254 ("Å¨" reads "Ũ"), a Big5 ideograph beside a
// letter of another orthography ("觸譯" reads "ĲĶ"), GBK's "始牟f" ("ʼĲf").
void ReadingWeigher::AfterWordLetter(uint32_t next) {
    if (WordLetter(previousChar_) && !asciiLetters_ && (letters_ > 1 || !AsciiLetter(next)))
        Sign(OwnSign(kLetter | kLatin | kRareLetter, kLetterWeight), false);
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

// The first `length` bytes (at most four) from `p`, of which `room` may be
// read, the first lowest.
uint32_t FirstBytesOf(const unsigned char* p, size_t length, size_t room) {
    uint32_t v = 0;
    if (room >= 4 && std::endian::native == std::endian::little) {
        static constexpr uint32_t kLow[] = {0, 0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF};
        std::memcpy(&v, p, 4);
        return v & kLow[length];  // a character takes four bytes at most
    }
    for (size_t k = 0; k < length && k < room; ++k) v |= uint32_t{p[k]} << (8 * k);
    return v;
}

// The lead byte of UTF-8's punctuation and symbols, U+2000 to U+2FFF
// (dashes, quotes, currency signs, letterlike symbols, arrows, mathematics,
// box drawing, shapes, dingbats).
constexpr unsigned char kSignsLead = 0xE2;
// The second byte from which that lead begins U+2C00: letters of rare
// scripts (Glagolitic, Coptic, Tifinagh), supplemental punctuation and the
// CJK radicals.
constexpr unsigned char kRareLettersSecond = 0xB0;

// Whether the UTF-8 character of three bytes `first` holds (lowest byte
// first) at the lead kSignsLead is a sign people type: punctuation, a
// currency sign, a letterlike symbol, an arrow, mathematics, shapes, box
// drawing, dingbats. Spaces, invisible operators, raised and lowered signs,
// marks over symbols and the rare scripts from U+2C00 are not.
constexpr bool TypedSign(uint32_t first) {
    const uint32_t c = ((first & 0x0F) << 12) | (((first >> 8) & 0x3F) << 6) | ((first >> 16) & 0x3F);
    return (c >= 0x2010 && c <= 0x205E) || (c >= 0x20A0 && c <= 0x20CF) || (c >= 0x2100 && c <= 0x2BFF);
}
// Whether the character of `len` bytes at `p`, whose first bytes `first`
// holds, is such a sign.
inline bool TypedSignAt(const unsigned char* p, size_t len, uint32_t first) {
    return len == 3 && *p == kSignsLead && TypedSign(first);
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

// What a step tells of its characters beside what they weigh, for the form
// UTF-8 takes in a single-byte code page (WeighUtf8Pattern); kept with the
// step in its flags, beside kStepSure and kStepUnheld.
enum StepFacts : uint16_t {
    kHeldCharacter = 1 << 2,    // the UTF-8 character, no mark, is one the code page holds
    kUnitCharacter = 1 << 3,    // the UTF-8 character is a unit's letter
    kLeadLetter = 1 << 4,       // the code page's characters begin with a letter or a mark
    kLeadCapital = 1 << 5,      // ... with a capital
    kSignInRun = 1 << 6,        // a continuation byte before their last reads as a sign
    kSignEndsRun = 1 << 7,      // their last byte, a continuation, reads as a sign
    kSymbolEndsRun = 1 << 8,    // ... as a symbol
    kSignCharacter = 1 << 10,   // the UTF-8 character is a symbol or punctuation
    kRaisedCharacter = 1 << 9,  // the UTF-8 character is a raised letter
    kRareCharacter = 1 << 11,   // the UTF-8 character is a letter no single-byte code page holds
    kSmallEndsRun = 1 << 12,    // their last byte, a continuation, reads as a small letter
    // The UTF-8 character is a common Simplified Chinese one Big5 lacks
    // (CommonSimplifiedUnderBig5), which the data file cannot hold.
    kSimplifiedCharacter = 1 << 13,
    kNoCjkCharacter = 1 << 14,  // the UTF-8 character is no CJK character
};
constexpr uint16_t kFacts = 0x7FFC;
static_assert((kFacts & (StepMemo::kStepSure | StepMemo::kStepUnheld)) == 0);

// One reading of a stretch weighed by a ReadingWeigher that runs along it.
class RunningReading {
public:
    RunningReading(const StretchReading& scan, uint8_t before) : w_(scan.foreign) { w_.Begin(before); }
    // Takes the step of `input` as `weigh` weighs it and gives its facts
    // (StepFacts), or -1 where the bytes are no character of the reading and
    // nothing is taken.
    template <typename Weigh>
    int Take(uint64_t /*input*/, Weigh weigh) {
        const int facts = weigh(w_);
        if (facts > 0) facts_ |= facts;
        return facts;
    }
    int Weight() const { return w_.Weight(); }
    bool Sure() const { return w_.Sure(); }
    bool Unheld() const { return w_.Unheld(); }
    // The facts of every step taken (StepFacts).
    int Facts() const { return facts_; }
    uint64_t State() const { return w_.State(); }

private:
    ReadingWeigher w_;
    int facts_ = 0;
};

// One reading of a stretch weighed step by step through a StepMemo: each step
// looked up by the state before it and its input, or weighed by a
// ReadingWeigher in that state and kept. Bytes that are no character of the
// reading are never kept, so bytes found are a character. The sums stop at
// the bounds a ReadingWeigher's do.
class RememberedReading {
public:
    RememberedReading(const StretchReading& scan, uint8_t before)
        : memo_(*scan.steps), foreign_(scan.foreign), state_(memo_.BeginState(before)) {}
    template <typename Weigh>
    int Take(uint64_t input, Weigh weigh) {
        const StepMemo::Step* step = memo_.Find(state_, input);
        if (!step) step = Weighed(memo_, foreign_, state_, input, weigh);
        if (!step) return -1;
        last_ = step;
        Apply(*step);
        return step->flags & kFacts;
    }
    // Takes a step looked up elsewhere (StepMemo::FindBoth).
    void Apply(const StepMemo::Step& step) { Apply(step.next, step.level, step.signs, step.flags); }
    // Takes steps looked up elsewhere, summed, to the state `next`.
    void Apply(uint64_t next, int64_t levels, int64_t signs, unsigned flags) {
        state_ = next;
        levels_ += levels;
        signs_ += signs;
        flags_ |= flags;
    }
    uint64_t State() const { return state_; }
    // The step taken last, until the memo keeps another.
    const StepMemo::Step& Last() const { return *last_; }
    StepMemo& Memo() const { return memo_; }
    int Weight() const {
        const int64_t most = kMostWeight;
        return static_cast<int>(std::min(levels_, most)) +
               static_cast<int>(std::min({signs_, most, int64_t{2} * kNoOne}));
    }
    bool Sure() const { return flags_ & StepMemo::kStepSure; }
    bool Unheld() const { return flags_ & StepMemo::kStepUnheld; }
    int Facts() const { return static_cast<int>(flags_ & kFacts); }

private:
    // The step not kept yet, weighed and kept; null where the bytes are no
    // character of the reading.
    template <typename Weigh>
    [[gnu::noinline]] static const StepMemo::Step* Weighed(StepMemo& memo, uint32_t foreign, uint64_t state,
                                                           uint64_t input, Weigh& weigh) {
        ReadingWeigher w = ReadingWeigher::InState(foreign, state);
        const int facts = weigh(w);
        if (facts < 0) return nullptr;
        StepMemo::Step taken = w.Taken();
        taken.flags |= static_cast<uint16_t>(facts);
        return &memo.Keep(state, input, taken);
    }

    StepMemo& memo_;
    uint32_t foreign_;
    uint64_t state_;
    const StepMemo::Step* last_ = nullptr;
    int64_t levels_ = 0;
    int64_t signs_ = 0;
    unsigned flags_ = 0;
};

// The UTF-8 reading's step over the character at `k` (of `len` bytes by its
// first byte, the first of them `first`): its facts, or -1 where the bytes
// are no well-formed character, whose step is never taken.
template <typename Reading>
[[gnu::always_inline]] inline int Utf8Step(Reading& r, const unsigned char* bytes, size_t k, size_t end, size_t len,
                                           uint32_t first, const StretchReading& scan) {
    return r.Take(StepInput(StepOf::Utf8, first, len), [=, &scan](ReadingWeigher& w) {
        size_t checked = 1;
        int32_t c = bytes[k];
        if (c >= 0x80 && !Utf8CharacterChecked(bytes + k, end - k, c, checked)) return -1;
        uint32_t bits = ClassOf(c);
        const bool held = CodePageHolds(c, scan.cp);
        // A character no input method gives, which the code page's own
        // bytes would give only where it maps them so.
        if ((bits & kNfcChanges) && !held) bits |= kNobodyTypes;
        // A symbol of a kind no name holds is typed where the code page
        // holds it ("═≈" under GBK).
        if ((bits & kUntypedSymbol) && held) bits &= ~kUntypedSymbol;
        // A character the data file cannot hold: no list file the program
        // wrote holds one. Under a double-byte code page, a letter of an
        // alphabet seldom seen under the locale weighs as such already
        // (thrice a word's start), and no export of the code page's reads as
        // one; under a single-byte one, its signs glued to each other do
        // ("×¤" reads "פ"). A sign that stands between such an alphabet's
        // letters (the gershayim) is no letter of it here: Windows-932's
        // "ﾗｴ" reads "״".
        const bool foreign = (bits & kLetter) && !(bits & kBetweenLetters) &&
                             (scan.foreign & (1u << ((bits & kAlphabetMask) >> kAlphabetShift)));
        // Under Big5, a common Simplified character counts so only where it
        // stands apart from a word of CJK characters (WeighedUnheld).
        const bool simplified = !held && (bits & kCjk) && CommonSimplifiedUnderBig5(c, scan.cp);
        if (!held && !(scan.doubleByte && foreign) && !simplified) bits |= kUnholdable;
        const uint32_t alphabet = bits & kAlphabetMask;
        // Hebrew, Arabic and Thai words hold ASCII capitals glued to them
        // under the locale whose code page holds them. Under a double-byte
        // code page Hebrew's too ("פR", "קפCH"), the letters of its alphabet
        // (not its ligatures and presentation forms): they read there as
        // an ideograph or a syllable glued to the capitals, as likely a name,
        // so such a cell is asked about. (Arabic and Thai letters read as
        // the code page's commonest characters, whose exports glued to ASCII
        // capitals are many more.)
        const bool caseless = alphabet >= kFirstCaselessAlphabet && alphabet <= kLastCaselessAlphabet;
        if ((bits & kLetter) && caseless &&
            (held || (scan.doubleByte && alphabet == kHebrew && c >= 0x05D0 && c <= 0x05EA)))
            bits |= kOwnCaseless;
        // ASCII here is a trail byte of the code page's reading.
        w.Next(c, bits, (bits & kCjk) ? Utf8CjkLevel(c, scan.cp) : kLetterWeight);
        return (held && !(bits & kMark) ? kHeldCharacter : 0) | ((bits & kUnitLetter) ? kUnitCharacter : 0) |
               ((bits & (kSymbol | kPunct)) ? kSignCharacter : 0) | ((bits & kRareLetter) ? kRareCharacter : 0) |
               ((bits & kRaised) && (bits & kLetter) ? kRaisedCharacter : 0) | (simplified ? kSimplifiedCharacter : 0) |
               ((bits & kCjk) ? 0 : kNoCjkCharacter);
    });
}

// The code page's step over its characters of `len` bytes at `at` (`first`
// the first of them): a double-byte code page's one character, or what a
// single-byte one reads the bytes of one UTF-8 character as. Its facts, or
// -1 where a byte sequence is no character of the code page.
template <bool DoubleByte, typename Reading>
[[gnu::always_inline]] inline int CodePageStep(Reading& r, const unsigned char* bytes, size_t at, size_t len,
                                               uint32_t first, const StretchReading& scan) {
    if constexpr (DoubleByte)
        return r.Take(StepInput(StepOf::CodePage, first, len), [=, &scan](ReadingWeigher& w) {
            const CodePageChar c = CodePageCharacter(scan.found, scan.cp, bytes[at], len == 2 ? bytes[at + 1] : 0);
            if (c.c == kNoCharacter) return -1;
            w.Next(c.c, TwoByteClassOf(c.c, scan.cp), c.level);
            return 0;
        });
    return r.Take(StepInput(StepOf::CodePageRun, first, len), [=, &scan](ReadingWeigher& w) {
        CodePageChar cs[4];
        uint32_t kinds[4] = {};
        for (size_t b = 0; b < len; ++b) {
            cs[b] = CodePageCharacter(scan.found, scan.cp, bytes[at + b], 0);
            if (cs[b].c == kNoCharacter) return -1;
            kinds[b] = ClassOf(cs[b].c);
        }
        const bool letter = LetterOrMark(kinds[0]) && !(kinds[0] & kLetterSign);
        int facts = (letter ? kLeadLetter : 0) | ((kinds[0] & kCapital) ? kLeadCapital : 0);
        for (size_t b = 1; b + 1 < len; ++b)
            if (!LetterOrMark(kinds[b])) facts |= kSignInRun;
        if (len >= 2 && !LetterOrMark(kinds[len - 1])) facts |= kSignEndsRun;
        if (len >= 2 && (kinds[len - 1] & kSymbol)) facts |= kSymbolEndsRun;
        if (len >= 2 && (kinds[len - 1] & kSmall)) facts |= kSmallEndsRun;
        for (size_t b = 0; b < len; ++b) w.Next(cs[b].c, kinds[b], cs[b].level);
        return facts;
    });
}

template <typename Reading>
[[gnu::always_inline]] inline void EndStep(Reading& r, uint8_t after) {
    r.Take(StepInput(StepOf::End, after, 1), [=](ReadingWeigher& w) {
        w.End(after);
        return 0;
    });
}

// The character of the well-formed UTF-8 at `p`, ASCII too, and its length.
int32_t CharacterAt(const unsigned char* p, size_t& len) {
    if (*p < 0x80) {
        len = 1;
        return *p;
    }
    return Utf8Character(p, len);
}

// FramedBySign where the first two bytes of the first and the last
// character (of `len` bytes) are the same.
[[gnu::noinline]] bool FramedBySignFrom(const unsigned char* bytes, size_t start, size_t end, size_t len) {
    for (size_t k = 2; k < len; ++k)
        if (bytes[start + k] != bytes[end - len + k]) return false;
    size_t length = 0;
    const uint32_t bits = ClassOf(CharacterAt(bytes + start, length));
    if (!(bits & kSymbol) || (bits & (kCjk | kMarkOfName | kRaised))) return false;
    size_t before = end - len - 1;
    while (before > start && (bytes[before] & 0xC0) == 0x80) --before;
    const auto letter = [](int32_t c) { return LetterOrMark(ClassOf(c)) && !(ClassOf(c) & kCjk); };
    return letter(CharacterAt(bytes + start + len, length)) && letter(CharacterAt(bytes + before, length));
}

// Whether the UTF-8 reading of the well-formed stretch [start, end) is a
// word framed by one sign repeated on both sides ("﹩Ϋ﹩", "★Анна★"): its
// first and last characters the same symbol, which a letter follows and
// precedes. Decorated names are written so: the frame is a decoration of
// the word, and its signs are no odd neighbours of its letters. Most
// stretches hold no frame, being too short for one or their first bytes
// differing (well-formed UTF-8: a lead byte at `end - len` begins its last
// character): that is told in line.
[[gnu::always_inline]] inline bool FramedBySign(const unsigned char* bytes, size_t start, size_t end) {
    const size_t len = kUtf8Lengths[bytes[start]];
    if (len < 2 || end - start < 2 * len + 1 || bytes[start] != bytes[end - len] ||
        bytes[start + 1] != bytes[end - len + 1])
        return false;
    return FramedBySignFrom(bytes, start, end, len);
}

// What the characters of a stretch of well-formed UTF-8 read in a
// single-byte code page tell of the form UTF-8 takes in it.
struct Utf8Form {
    size_t characters = 0;  // of the UTF-8 reading, beyond ASCII
    int facts = 0;          // of them all (StepFacts)
    // A continuation byte before the stretch's last reads as a sign: one
    // inside a character's run, or at the end of a run another follows.
    int signInside = 0;
    // A small letter ends a run and a capital begins the next ("РґРѕ"): the
    // facts of each character after the one before, the latter's moved so
    // that its kSmallEndsRun stands on the former's kLeadCapital. Told by
    // bits alone, as every character of a stretch adds to it.
    int turns = 0;
    int last = 0;  // the facts of the last character
    bool CaseTurn() const { return turns & kLeadCapital; }
    void Add(int f) {
        ++characters;
        facts |= f;
        signInside |= (f & kSignInRun) | (last & kSignEndsRun);
        turns |= (last >> kTurnShift) & f;
        last = f;
    }
    static constexpr int kTurnShift = 7;
    static_assert(kSmallEndsRun >> kTurnShift == kLeadCapital);
};

// What a single-byte code page's reading of a stretch of well-formed UTF-8
// weighs for being the form UTF-8 takes in it: a lead byte's character, then
// a continuation byte's for each further byte of a UTF-8 character. Text
// typed in the code page falls into that form only by chance, the less
// likely the more continuation bytes follow a lead (two or more: two UTF-8
// characters, or one of three bytes). Surely so where a sign stands on a
// continuation byte between the others ("Ð“Ð¾Ñ€", "â‚¬"), or where the data
// file holds the two or more UTF-8 characters: the form of the locale's own
// text in UTF-8 ("РњРѕСЃРєРІР°"); characters of its own beside others weigh
// ("฿έ" under Thai). Where the code page's reading is letters alone, it is a
// word whose letters fall into the form by themselves (a Thai vowel before
// two consonants, "แบก"); a sign only at its end is no more ("йїќ¤"). One
// continuation byte is the form of a letter in UTF-8 surely inside a word of
// ASCII letters ("MÃ¼ller", "MikoÅ‚aj"), where its lead is a capital right
// after a small letter ("CafÃ©"), or a capital glued to a sign before small
// letters ("Ã–sterreich"); else, where the code page's reading is a
// letter glued to a symbol ("CAFÉ™" reads "CAFə", "Д№" reads "Ĺ"), the form
// an export of the code page takes, that weighs against the UTF-8 reading,
// but for a unit's letter ("μA"); a letter before punctuation is as likely
// a letter in UTF-8 ("Р–" reads "Ж"). Otherwise both readings are text somebody
// could write ("Zone ²" reads "Zone Â²"), and the rest of the cell decides.
// `held`: the data file holds every character of the UTF-8 reading.
// `smallAfterLoneCapital` tells, when called, whether UTF-8 reads a small
// letter after a lone capital that another word follows (looked at only for
// the glued form, which few stretches take).
template <typename Predicate>
[[gnu::always_inline]] inline void WeighUtf8Pattern(StretchWeights& s, const Utf8Form& form, size_t bytes, bool held,
                                                    bool doubled, uint8_t before, uint8_t after, bool capitalisedAfter,
                                                    const Predicate& smallAfterLoneCapital) {
    const size_t continuations = bytes - form.characters;
    const auto small = [](uint8_t b) { return b >= 'a' && b <= 'z'; };
    const auto letter = [&](uint8_t b) { return small(b) || (b >= 'A' && b <= 'Z'); };
    const bool capital = form.facts & kLeadCapital;
    // The form of a letter in UTF-8 inside a word of ASCII letters, or a
    // capital right after a small letter ("MÃ¼ller", "CafÃ©").
    const auto inWord = [&] { return (letter(before) && letter(after)) || (small(before) && capital); };
    if (continuations >= 2) {
        const bool several = form.characters >= 2;
        // A letter the data file holds, read so after a word of small
        // letters: as likely that export ("Palá¹¹" reads "Palṹ"), and no
        // sure sign of UTF-8.
        if (!several && held && doubled && before >= 'a' && before <= 'z') {
            s.utf8 += kOdd;
            s.codePageSure = false;
            return;
        }
        if (!several && !held) {
            // One character the data file cannot hold (an ideograph, a
            // syllable, a letter of another script), where the code page
            // reads a letter and one sign twice: a name decorated with a
            // doubled sign ("Café€€" reads "Caf退", "Bogotá¹¹" "Bogotṹ"), as
            // likely as that lone character among the locale's letters,
            // which no list file the program wrote holds. (A date's "年"
            // reads "å¹´", two signs that differ: the form UTF-8 takes.) As
            // likely, so never lighter by an odd sign or more: a word of one
            // or two letters so decorated weighs more than a longer one ("и€€"
            // reads "興" in Windows-1251), and a few such cells would take a
            // file of Latin names with no question.
            if (doubled) {
                s.utf8 = std::max(s.utf8 + kOdd, s.codePage - kOdd + 1);
                return;
            }
            // One sign the data file cannot hold, where the code page reads
            // a letter, another letter and a sign: nobody types that ("✓"
            // reads "âœ“").
            if ((form.facts & kSignCharacter) && !form.signInside && (form.facts & kLeadLetter) &&
                (form.facts & kSignEndsRun))
                s.codePage += kSure;
            // One raised letter the data file cannot hold right after a
            // number, where the code page reads a letter glued to the number
            // and two more characters: the form an ordinal's raised letter
            // takes ("1ᵉ" reads "1áµ‰").
            if ((form.facts & kRaisedCharacter) && (form.facts & kLeadLetter) && before >= '0' && before <= '9')
                s.codePage += kOdd;
        }
        if (form.signInside || ((held || (form.facts & kHeldCharacter)) && several))
            s.codePage += kOdd * static_cast<int>(std::min<size_t>(continuations - 1, 4));
        // But two UTF-8 characters of two bytes whose code page reading
        // holds no sign but at its end are as likely a word of its own: its
        // letters fill the continuation bytes (Windows-1256's Persian
        // letters: "عکظپ" reads "ژف"; Windows-1251's capitals and Serbian
        // letters: "СЉС‰" reads "ъщ"), and a letter beside a sign ends it now
        // and then. The form is sure from three characters on ("РњРѕСЃ"), with
        // a sign inside, a small letter before a capital ("РґРѕ" for "до"),
        // or in a word ("adigejĹˇÄŤina"). (Three bytes a character, as Thai's
        // "เธขเธด" for "ยิ", are its form.)
        const bool shortWord = form.characters == 2 && continuations == 2 && !form.CaseTurn() && !inWord();
        if (form.signInside || (held && several && !shortWord)) s.codePageSure = true;
        return;
    }
    // One character of two bytes: its facts are the form's.
    if (inWord() || (capital && (form.facts & kSignEndsRun) && small(after))) {
        // But where UTF-8 reads a letter no single-byte code page holds and
        // the data file cannot keep, the code page's reading is a capital
        // glued to a sign in a word ("JOSÉ†Echo" reads "JOSɆEcho"): an
        // export of a decorated name, as nobody types that letter. So too
        // where a capitalised word follows that capital and sign, which
        // part two words ("MAMĂ†Ana" reads "MAMÆAna" in Windows-1250).
        const bool beforeWord = capital && (form.facts & kSignEndsRun) && capitalisedAfter;
        if (!held && ((form.facts & kRareCharacter) || beforeWord)) {
            s.utf8 += kSure;
            return;
        }
        s.codePageSure = true;
        return;
    }
    // (But a small letter after a lone capital is a capitalised word's,
    // "Dé", where the code page reads a word of two capitals, "DÃ©".)
    const bool glued = (form.facts & kLeadLetter) && (form.facts & kSymbolEndsRun);
    if (glued && !(form.facts & kUnitCharacter) && !smallAfterLoneCapital()) s.utf8 += kOdd;
    // A unit's letter the data file cannot hold glued to the letter before
    // it, its prefix, where the code page reads a capital glued to a sign
    // after it ("100MΩ" reads "100MÎ©" in Windows-1252): the form a unit
    // takes, not a name's. (The letter's kind alone is read: the table of
    // weighed stretches keeps no more of a neighbour.)
    if (glued && !held && (form.facts & kUnitCharacter) && AsciiLetterByte(before)) s.codePage += kOdd;
}

// What a UTF-8 reading under Big5 weighs for the common Simplified Chinese
// characters it holds, which Big5 lacks (CommonSimplifiedUnderBig5), given
// the facts of its characters and the stretch's length in bytes. The data
// file cannot hold them, so no export of the program's holds one; but in a
// word of two or more CJK characters they are the locale's language as the
// mainland writes it, which its users read and keep in UTF-8 lists as well:
// there, what the code page lacks tells nothing of whether a person typed
// them. A lone one, or one beside an ASCII character in the stretch, is the
// form a Big5 character whose trail byte is ASCII takes in UTF-8 ("霂￡"
// reads "询G"): not held, as any other.
int WeighedUnheld(int facts, size_t length) {
    // CJK characters take three bytes of UTF-8 or four: two or more of them
    // take six bytes or more.
    return length >= 6 && !(facts & kNoCjkCharacter) ? 0 : static_cast<int>(kNotHeld);
}

// Whether a double-byte code page reads the stretch [start, end), one UTF-8
// Latin letter or sign of two bytes (U+0080 to U+024F), as one ideograph or
// syllable glued to a word of three or more ASCII letters, or a sign or unit
// glued to a digit, or a unit's prefix glued to its unit (a Greek one too:
// "47Ωm" reads "47惟m" in GBK, "µm" "繕m" in Big5). That is the form an
// accented letter or a sign of UTF-8 takes in the code page ("Mondovì" reads
// "Mondov穫", "700µs" "700繕s"): text typed in the code page seldom glues
// one ideograph to a word of an alphabet, where accented letters and signs
// in and beside words are common; an ideograph alone in its cell, apart from
// the words beside it ("TG 繕 B") or glued to a letter or two of a code, is
// a name like any other, and so is one whose UTF-8 reading is a letter no
// single-byte code page holds ("Team襲" reads "Teamŧ"). Only what the table
// of weighed stretches keeps of the neighbours is read: their kinds, and
// whether a word of ASCII letters stands beside (no lead byte here may begin
// a mark, whose neighbours the table keeps as they are).
[[gnu::always_inline]] inline bool LoneIdeographAmongText(const unsigned char* bytes, size_t n, size_t start,
                                                          size_t end, uint8_t before, uint8_t after,
                                                          const StretchReading& scan);
// The leads of UTF-8's Greek letters of two bytes (U+0380 to U+03FF).
constexpr uint8_t kGreekLeads[] = {0xCE, 0xCF};
// LoneIdeographAmongText of a stretch of two bytes whose lead is that of a
// UTF-8 Latin letter or sign and of a character of two bytes of the code
// page.
[[gnu::noinline]] bool LoneIdeographOfTwoBytes(const unsigned char* bytes, size_t n, size_t start, size_t end,
                                               uint8_t before, uint8_t after, const StretchReading& scan) {
    const bool word = AsciiWordBefore(bytes, start) || AsciiWordAfter(bytes, n, end);
    const auto digit = [](uint8_t b) { return b >= '0' && b <= '9'; };
    // A unit's letter glued to its number, or to the letter of its prefix
    // ("9MΩ" reads "9M廓" in Windows-949, "1000 GΩ" "1000 G惟" in GBK), or
    // before the small letter of the unit it is the prefix of ("µm", "Ωm"),
    // Greek too (its leads, CE and CF, are looked at for that alone). Before
    // a capital it is as likely a code's ("µA DMR" reads "繕A DMR" in Big5, a
    // code written so as well), as is an ideograph after a capital of no
    // prefix ("Club X惟"). (The table of weighed stretches keeps whether a
    // prefix's letter stands before such a lead.)
    const bool prefix = after >= 'a' && after <= 'z';
    const bool afterPrefix = UnitLetterLead(bytes[start]) && UnitPrefixByte(before);
    if (!word && !digit(before) && !digit(after) && !prefix && !afterPrefix) return false;
    size_t len = 0;
    const int32_t u = Utf8Character(bytes + start, len);
    const uint32_t utf8 = ClassOf(u);
    constexpr int32_t kMicroSign = 0x00B5;
    const bool unit = ((utf8 & kUnitLetter) || u == kMicroSign) && (digit(before) || prefix || afterPrefix);
    if (!word && !digit(before) && !digit(after) && !unit) return false;
    if (bytes[start] >= kGreekLeads[0] && !unit) return false;
    if ((utf8 & kLetter) && (utf8 & kAlphabetMask) && !word && !unit) return false;
    if (utf8 & kRareLetter) return false;
    const CodePageChar c = CodePageCharacter(scan.found, scan.cp, bytes[start], bytes[start + 1]);
    if (c.c == kNoCharacter) return false;
    const uint32_t cp = TwoByteClassOf(c.c, scan.cp);
    return (cp & kCjk) && !(cp & kHalfKana);
}
// Most stretches are no such two bytes: told in line.
inline bool LoneIdeographAmongText(const unsigned char* bytes, size_t n, size_t start, size_t end, uint8_t before,
                                   uint8_t after, const StretchReading& scan) {
    const uint8_t lead = bytes[start];
    if (end - start != 2 || !((lead >= 0xC2 && lead <= 0xC9) || lead == kGreekLeads[0] || lead == kGreekLeads[1]) ||
        scan.charBytes[lead] != 2)
        return false;
    return LoneIdeographOfTwoBytes(bytes, n, start, end, before, after, scan);
}

// Whether the stretch [start, end) is one sign of Latin-1 that no text
// writes between ASCII letters or digits ("4«0", "0¦w", "7©y5"), with one on
// each side: the form a double-byte code page's ideograph glued into a code
// takes in UTF-8 ("4竄0" of Big5). Those units, marks and ordinals written
// so ("25°C", "3µm", "1ºB", Catalan's "l·l") are none of these. It weighs
// as two odd signs, one for each side it is glued to: as one, a cell of it
// alone was still offered as UTF-8 first ("4«0", "rK®3" of "rK짰3" in
// Windows-949).
inline bool Latin1SignAmongAlphanumerics(const unsigned char* bytes, size_t start, size_t end, uint8_t before,
                                         uint8_t after) {
    const auto alphanumeric = [](uint8_t b) { return AsciiLetterByte(b) || (b >= '0' && b <= '9'); };
    if (end - start != 2 || bytes[start] != 0xC2 || !alphanumeric(before) || !alphanumeric(after)) return false;
    // The second bytes of "¡¤¦¨©«¬", the soft hyphen, "®¯´¶¸»¿".
    static constexpr unsigned char kSigns[] = {0xA1, 0xA4, 0xA6, 0xA8, 0xA9, 0xAB, 0xAC, 0xAD,
                                               0xAE, 0xAF, 0xB4, 0xB6, 0xB8, 0xBB, 0xBF};
    return std::find(std::begin(kSigns), std::end(kSigns), bytes[start + 1]) != std::end(kSigns);
}

// Whether the stretch [start, end), two bytes of a double-byte code page's
// character, reads in UTF-8 as a raised letter glued to one or two small
// ASCII letters ("o妘" reads "oʳ" in Big5, "zd芄" "zdˣ"): ordinals and
// abbreviations raise their letters after a number or a word ("1ʳᵉ",
// "Latgalianʳ"), not after a code of a letter or two, the form a code of
// the national set's characters takes. (The leads CA and CB are those of
// U+0280 to U+02FF, the spacing modifier letters.)
inline bool RaisedLetterAfterShortCode(const unsigned char* bytes, size_t start, size_t end, uint8_t before) {
    if (end - start != 2 || bytes[start] < 0xCA || bytes[start] > 0xCB) return false;
    if (before < 'a' || before > 'z' || AsciiWordBefore(bytes, start)) return false;
    size_t len = 0;
    const uint32_t c = ClassOf(Utf8Character(bytes + start, len));
    return (c & kRaised) && (c & kLetter);
}

// Whether a double-byte code page's character ends the stretch [start, end)
// with a trail byte that is an ASCII capital, a word of three or more small
// ASCII letters right after: UTF-8 reads a sign or letter before a
// capitalised word there ("Livonian⤵Erzya"), the code page an ideograph
// glued to the word's small letters ("Livonian滮湲rzya" in Big5), which its
// own text seldom writes. (A code of a letter or two glued to an ideograph
// is common: "v笙舟r8".)
inline bool CapitalTakenFromWord(const unsigned char* bytes, size_t n, size_t start, size_t end, uint8_t after) {
    return end - start >= 3 && bytes[end - 1] >= 'A' && bytes[end - 1] <= 'Z' && after >= 'a' && after <= 'z' &&
           AsciiWordAfter(bytes, n, end);
}

// Whether the stretch [start, end) reads in UTF-8 as a small Cyrillic letter
// alone before a stop, an abbreviation's ("н.е.", "б. з."), where the code
// page reads an ideograph glued before an ASCII stop ("郇.迮." in Big5),
// which its own text seldom writes: it has a full stop of its own. (After an
// ASCII letter or digit, such an ideograph is as likely a code's: "No3郇.".)
inline bool AbbreviatedCyrillicLetter(const unsigned char* bytes, size_t start, size_t end, uint8_t before,
                                      uint8_t after) {
    if (end - start != 2 || after != '.' || AsciiLetterByte(before) || (before >= '0' && before <= '9')) return false;
    const uint8_t lead = bytes[start], second = bytes[start + 1];
    return (lead == 0xD0 && second >= 0xB0 && second <= 0xBF) || (lead == 0xD1 && second >= 0x80 && second <= 0x8F);
}

// Weighs the stretch [start, end) in both readings, each step taken as
// `Reading` takes it. The UTF-8 reading is walked whole: bytes that are no
// UTF-8 end the weighing whatever the code page makes of them. A single-byte
// code page reads each byte as a character: the bytes of a UTF-8 character
// are one step of it. A double-byte one has its own character boundaries;
// where both readings begin a character at the same byte with as many bytes,
// its first bytes are read once.
template <typename Reading, bool DoubleByte>
[[gnu::always_inline]] inline StretchWeights Walk(const unsigned char* bytes, size_t n, size_t start, size_t end,
                                                  uint8_t before, uint8_t after, const StretchReading& scan) {
    constexpr bool Remembered = std::is_same_v<Reading, RememberedReading>;
    StretchWeights s;
    Reading utf8(scan, before), inCp(scan, before);
    bool cpWhole = true;
    size_t k = start, i = start;
    Utf8Form form;
    // Under a double-byte code page, its characters that begin at the lead
    // of a UTF-8 sign (kSignsLead).
    int signLeads = 0;
    if constexpr (Remembered) {
        // Most characters are read by both readings with their steps kept
        // together: those first, up to the first that is not, in a loop of
        // their own whose sums stay out of memory.
        uint64_t utf8State = utf8.State(), cpState = inCp.State();
        int64_t utf8Levels = 0, utf8Signs = 0, cpLevels = 0, cpSigns = 0;
        unsigned utf8Flags = 0, cpFlags = 0;
        Utf8Form taken;
        const StepMemo& memo = utf8.Memo();
        while (k < end) {
            const size_t len = kUtf8Lengths[bytes[k]];
            if (len == 0 || len > end - k || (DoubleByte && scan.charBytes[bytes[k]] != len)) break;
            const uint32_t first = FirstBytesOf(bytes + k, len, n - k);
            const StepMemo::Steps* both = memo.FindBoth(utf8State, cpState, StepInput(StepOf::Utf8, first, len));
            if (!both) break;
            utf8State = both->utf8.next;
            utf8Levels += both->utf8.level;
            utf8Signs += both->utf8.signs;
            utf8Flags |= both->utf8.flags;
            cpState = both->codePage.next;
            cpLevels += both->codePage.level;
            cpSigns += both->codePage.signs;
            cpFlags |= both->codePage.flags;
            if (DoubleByte && TypedSignAt(bytes + k, len, first)) ++signLeads;
            if constexpr (!DoubleByte) taken.Add((both->utf8.flags | both->codePage.flags) & kFacts);
            k += len;
        }
        utf8.Apply(utf8State, utf8Levels, utf8Signs, utf8Flags);
        inCp.Apply(cpState, cpLevels, cpSigns, cpFlags);
        form = taken;
        i = k;
    }
    // Under a single-byte code page both readings stand at every UTF-8
    // character's first byte.
    while (k < end || (DoubleByte && cpWhole && i < end)) {
        if (!DoubleByte || (k < end && (k <= i || !cpWhole))) {
            const size_t len = kUtf8Lengths[bytes[k]];
            const uint32_t first = len > 0 && len <= end - k ? FirstBytesOf(bytes + k, len, n - k) : 0;
            // Both readings read a character at these bytes.
            const bool together = DoubleByte ? k == i && cpWhole && scan.charBytes[bytes[i]] == len : cpWhole;
            [[maybe_unused]] const uint64_t input = StepInput(StepOf::Utf8, first, len);
            [[maybe_unused]] const uint64_t utf8State = Remembered ? utf8.State() : 0,
                                            cpState = Remembered ? inCp.State() : 0;
            if constexpr (Remembered) {
                if (together && len > 0 && len <= end - k) {
                    if (const StepMemo::Steps* both = utf8.Memo().FindBoth(utf8State, cpState, input)) {
                        utf8.Apply(both->utf8);
                        inCp.Apply(both->codePage);
                        if (DoubleByte && TypedSignAt(bytes + k, len, first)) ++signLeads;
                        form.Add((both->utf8.flags | both->codePage.flags) & kFacts);
                        i += len;
                        k += len;
                        continue;
                    }
                }
            }
            const int facts = Utf8Step(utf8, bytes, k, end, len, first, scan);
            if (facts < 0) {
                s.utf8Whole = false;
                return s;
            }
            if (DoubleByte && k == i && TypedSignAt(bytes + k, len, first)) ++signLeads;
            if (together) {
                [[maybe_unused]] StepMemo::Steps both;
                if constexpr (Remembered) both.utf8 = utf8.Last();
                const int run = CodePageStep<DoubleByte>(inCp, bytes, i, len, first, scan);
                cpWhole = run >= 0;
                if constexpr (Remembered) {
                    if (cpWhole) {
                        both.codePage = inCp.Last();
                        utf8.Memo().KeepBoth(utf8State, cpState, input, both);
                    }
                }
                form.Add(facts | run);
                i += len;
            }
            k += len;
            continue;
        }
        const size_t len = scan.charBytes[bytes[i]];
        cpWhole = CodePageStep<DoubleByte>(inCp, bytes, i, len, FirstBytesOf(bytes + i, len, n - i), scan) >= 0;
        i += len;
    }
    if (!cpWhole) {
        s.whole = false;
        return s;
    }
    if constexpr (Remembered) {
        const uint64_t input = StepInput(StepOf::End, after, 1);
        const uint64_t utf8State = utf8.State(), cpState = inCp.State();
        if (const StepMemo::Steps* both = utf8.Memo().FindBoth(utf8State, cpState, input)) {
            utf8.Apply(both->utf8);
            inCp.Apply(both->codePage);
        } else {
            StepMemo::Steps taken;
            EndStep(utf8, after);
            taken.utf8 = utf8.Last();
            EndStep(inCp, after);
            taken.codePage = inCp.Last();
            utf8.Memo().KeepBoth(utf8State, cpState, input, taken);
        }
    } else {
        EndStep(utf8, after);
        EndStep(inCp, after);
    }
    s.utf8 = utf8.Weight();
    s.codePage = inCp.Weight();
    // One character of a double-byte code page inside a word of ASCII
    // letters, or at its start, that another word follows, or ending a word
    // of one capital before another ("Dé Luain" reads "D矇 Luain" in Big5),
    // where UTF-8 reads a small letter a language writes: the form an
    // accented name takes there ("Süd-Ndebele" reads "S羹d-Ndebele" in Big5,
    // "Río Branco" "R穩o Branco", "Wallis és Futuna" "Wallis 챕s Futuna" in
    // Windows-949). (A code of the code page's characters and ASCII letters
    // stands alone: "B聽s".) What stands before it is read by its kind
    // alone, as the table of weighed stretches keeps it: a letter, or a
    // space, a sign or the cell's edge, not a digit, a stop or a sign no name
    // puts after a CJK character.
    const auto wordOrApart = [](uint8_t kind) { return kind != '0' && kind != '.' && kind != '@'; };
    if (DoubleByte && end - start == 2 &&
        ((after >= 'a' && after <= 'z' && wordOrApart(NeighbourKind(before)) && AnotherWordFollows(bytes, n, end)) ||
         EndsWordOfLoneCapital(bytes, n, start, end))) {
        int32_t c = 0;
        size_t length = 0;
        if (Utf8CharacterChecked(bytes + start, 2, c, length) && OrthographiesOf(static_cast<char32_t>(c)) != 0 &&
            u_islower(c))
            s.codePage += kOdd;
    }
    // A word that begins with three or more Latin letters no one language
    // writes together ("ùšķ", "µįò") is the form a double-byte code page's
    // ideographs take read as UTF-8, not a name. Looked at only where UTF-8's
    // reading is not lighter by two odd signs already: the runs of accented
    // letters of a large list in UTF-8 stay the likelier with it, and would
    // each be looked at for nothing. (Under a single-byte code page the
    // program's exports read as UTF-8 hold a sure sign or no such run.)
    if (DoubleByte && end - start >= 6 && s.codePage - s.utf8 < 2 * kOdd && MixesOrthographies(bytes, start, end))
        s.utf8 += kOdd;
    if (!DoubleByte && scan.cp == CodePage::Windows874) {
        // So too Thai letters side by side that no Thai word holds, the form
        // UTF-8's characters of three bytes take in Windows-874 ("森浩" reads
        // "ๆฃฎๆตฉ").
        if (BreaksThaiOrthography(bytes, start, end, after == '.' ? kThaiRunLookedBeforeStop : kThaiRunLooked))
            s.codePage += kOdd;
        // Two Thai letters standing alone as a word, the first one no word
        // begins with: the form UTF-8's Cyrillic letter takes alone there
        // ("и" reads "ะธ"), as Russian writes a word of one letter. It weighs
        // as little as a word's start: two letters picked at random for a
        // code take the form as well ("A ะฆ A"), so it only keeps such a cell
        // from outweighing clear cells of UTF-8 beside it.
        else if (end - start == 2 && !AsciiLetterByte(before) && !AsciiLetterByte(after) &&
                 IsThaiLetterByte(bytes[start]) && IsThaiLetterByte(bytes[start + 1]) &&
                 !kThaiOrthography.starts.Holds(bytes[start] - kFirstThaiLetterByte))
            s.codePage += kWordStart;
    }
    // And two or three Latin letters of a single-byte code page glued to a
    // word of ASCII letters that no one language writes together, the form a
    // UTF-8 character of two or three bytes takes there ("şase" reads
    // "ÅŸase" in Windows-1252, "Cúimicis" "CĆŗimicis" in Windows-1257,
    // "Heard✃" "Heardâœƒ" in Windows-1252).
    if (!DoubleByte && (end - start == 2 || end - start == 3) && (AsciiLetterByte(before) || AsciiLetterByte(after))) {
        char32_t letters[3];
        for (size_t k = start; k < end; ++k) letters[k - start] = CodePageCharacter(scan.found, scan.cp, bytes[k], 0).c;
        if (NoOrthographyWritesAll(std::span<const char32_t>(letters, end - start))) s.codePage += kOdd;
        // Where a word of ASCII letters follows a stretch of two characters
        // at the start of a word:
        // - two capitals beyond ASCII that begin a word of small letters, the
        //   form a UTF-8 capital of two bytes takes there ("Čadas" reads
        //   "ÄŒadas" in Windows-1252): a word is capitalised by its first
        //   letter;
        // - a letter of another alphabet than Latin glued through a sign to
        //   the word, the form UTF-8's sign of Latin-1 takes before a word
        //   ("³Bikol" reads "Β³Bikol" in Windows-1253, "¹Norway" "آ¹Norway"
        //   in Windows-1256): a word of that alphabet stands apart. So does a
        //   Latin letter before a capitalised word ("®Saho" reads "Â®Saho" in
        //   Windows-1254); before small letters it is a name's, decorated
        //   with a sign inside ("È½n").
        if (end - start == 2 && AsciiLetterByte(after) && !AsciiLetterByte(before)) {
            const uint32_t first = ClassOf(static_cast<int32_t>(letters[0])),
                           second = ClassOf(static_cast<int32_t>(letters[1]));
            const auto capital = [](uint32_t x) { return (x & (kLetter | kCapital)) == (kLetter | kCapital); };
            const uint32_t alphabet = first & kAlphabetMask;
            if (after >= 'a' && after <= 'z' && capital(first) && capital(second)) s.codePage += kOdd;
            if ((first & kLetter) && alphabet && !(second & (kLetter | kMark)) &&
                (alphabet != kLatin || CapitalisedWordAt(bytes, n, end)))
                s.codePage += kOdd;
        }
    }
    // A UTF-8 reading the data file cannot hold is no file the program
    // wrote; every character of the code page's reading it holds.
    if (utf8.Unheld()) {
        s.utf8 += kNotHeld;
        // (A single-byte code page's walk counts the characters; the cells
        // of a double-byte one need not tell one from more.)
        s.utf8Unheld = !DoubleByte && form.characters >= 2 ? 2 : 1;
    } else if constexpr (DoubleByte) {
        // A common Simplified character apart from a word of ideographs
        // weighs as not held as the form a Big5 character with an ASCII
        // trail byte takes in UTF-8, a sign of the export's bytes rather
        // than of what the data file holds: not set aside with the rest.
        if (utf8.Facts() & kSimplifiedCharacter) s.utf8 += WeighedUnheld(utf8.Facts(), end - start);
    }
    s.utf8Sure = utf8.Sure();
    s.codePageSure = inCp.Sure();
    if (!DoubleByte) {
        // One UTF-8 character of three bytes whose two continuation bytes
        // are one sign twice in the code page, or two symbols of the kind
        // that decorate names ("Ivan μ©®" reads "Ivan 쩮" in Windows-1253; a
        // date's "年" reads "å¹´", a raised digit and an accent), but a sign
        // of U+2000 to U+2BFF ("₂" of "CO₂" reads "â‚‚"). The letters of rare
        // scripts and the radicals of U+2C00 to U+2FFF are nobody's text
        // ("mantotā±±" reads "mantotⱱ").
        const auto decoration = [&](uint8_t b) {
            return (U_GET_GC_MASK(CodePageCharacter(scan.found, scan.cp, b, 0).c) & U_GC_SO_MASK) != 0;
        };
        const bool one = end - start == 3 && form.characters == 1;
        const bool twice = one && bytes[start + 1] == bytes[start + 2];
        const bool sign = bytes[start] == kSignsLead && bytes[start + 1] < kRareLettersSecond;
        const bool doubled =
            one && !sign &&
            (twice || (bytes[start] != kSignsLead && decoration(bytes[start + 1]) && decoration(bytes[start + 2])));
        // A UTF-8 character of three or four bytes that reads as as many
        // letters, no sign among them, is no export of a name decorated with
        // a sign ("йі€" reads "鳈"): what the data file cannot hold of it is
        // set aside as of two characters ("⤵" reads "โคต" in Windows-874).
        if (s.utf8Unheld == 1 && form.characters == 1 && end - start >= 3 &&
            !(form.facts & (kSignInRun | kSignEndsRun)))
            s.utf8Unheld = 2;
        const auto smallAfterLoneCapital = [&] {
            size_t length = 0;
            return EndsWordOfLoneCapital(bytes, n, start, end) &&
                   (ClassOf(Utf8Character(bytes + start, length)) & kSmall) != 0;
        };
        WeighUtf8Pattern(s, form, end - start, !utf8.Unheld(), doubled, before, after, CapitalisedWordAt(bytes, n, end),
                         smallAfterLoneCapital);
        // Such a sign glued to a word of small letters is as likely a
        // decorated export ("mantotā§§" reads "mantot⧧") as a word with a
        // symbol after it ("Kutenaiⓓ"): no sure sign of UTF-8, though the
        // more likely.
        if (twice && sign && before >= 'a' && before <= 'z') s.codePageSure = false;
        // A word in ASCII capitals that ends in a capital glued to a sign, or
        // a capital apart glued to a sign before a number, where UTF-8 reads
        // one more capital the data file cannot hold ("CASĂ…" reads "CASÅ",
        // "Д№5" "Ĺ5"): the form of the program's export of a name or a code
        // decorated with a sign. (A capital and a small letter
        // of UTF-8 read so as well, "Dé" reads "DГ©" in Windows-1251, and a
        // unit after its prefix, "MΩ" reads "MÎ©" in Windows-1252.)
        const auto apart = [](uint8_t b) { return !AsciiLetterByte(b) && !(b >= '0' && b <= '9') && b != '.'; };
        if (end - start == 2 && utf8.Unheld() && (form.facts & kLeadCapital) && (form.facts & kSignEndsRun) &&
            !(form.facts & kUnitCharacter) &&
            ((before >= 'A' && before <= 'Z') || (apart(before) && after >= '0' && after <= '9'))) {
            size_t len = 0;
            s.codePageExportForm = ClassOf(Utf8Character(bytes + start, len)) & kCapital;
        }
    }
    // UTF-8's punctuation and symbols read in Windows-932 begin with one of
    // the few second-level kanji it holds at the bytes E2 80-BF ("═≈" reads
    // "笊絶沿"), which text typed in it seldom holds: the form UTF-8's signs
    // take in it. Not under Big5 and GBK, whose own exports of a rare
    // ideograph beside a sign begin so as often and would be asked about.
    if (DoubleByte && scan.cp == CodePage::Windows932) s.codePage += kOdd * std::min(signLeads, 4);
    if (DoubleByte && Latin1SignAmongAlphanumerics(bytes, start, end, before, after)) s.utf8 += 2 * kOdd;
    if (DoubleByte && RaisedLetterAfterShortCode(bytes, start, end, before)) s.utf8 += kOdd;
    if (DoubleByte && CapitalTakenFromWord(bytes, n, start, end, after)) s.codePage += kOdd;
    if (DoubleByte && AbbreviatedCyrillicLetter(bytes, start, end, before, after)) s.codePage += kOdd;
    if (DoubleByte && LoneIdeographAmongText(bytes, n, start, end, before, after, scan)) {
        s.codePage += 2 * kOdd;
        s.codePageUtf8Form = true;
    }
    if (Latin1SignBesideWord(bytes, n, start, end, scan.cp == CodePage::Windows949)) {
        s.codePage += 2 * kOdd;
        if (DoubleByte) s.codePageUtf8Form = true;
    }
    if (FramedBySign(bytes, start, end)) s.utf8 -= 2 * kOdd;
    return s;
}

}  // namespace

StretchWeights WeighStretch(const unsigned char* bytes, size_t n, size_t start, size_t end,
                            const StretchReading& scan) {
    const uint8_t before = start > 0 ? bytes[start - 1] : 0;
    const uint8_t after = end < n ? bytes[end] : 0;
    const bool kept = scan.steps && scan.steps->Kept();
    if (scan.doubleByte)
        return kept ? Walk<RememberedReading, true>(bytes, n, start, end, before, after, scan)
                    : Walk<RunningReading, true>(bytes, n, start, end, before, after, scan);
    return kept ? Walk<RememberedReading, false>(bytes, n, start, end, before, after, scan)
                : Walk<RunningReading, false>(bytes, n, start, end, before, after, scan);
}

}  // namespace vq
