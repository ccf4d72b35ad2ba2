#include "listio/reading_judgement.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace vq {
namespace {

// What a character is, as far as telling typed names from misread bytes
// goes.
enum : uint16_t {
    kKnown = 1 << 0,  // the bits below were looked up
    kAscii = 1 << 1,
    kNobodyTypes = 1 << 2,
    kLetter = 1 << 3,
    kMark = 1 << 4,
    kCjk = 1 << 5,       // Han, kana, Hangul, Bopomofo
    kHalfKana = 1 << 6,  // half-width katakana
    kSmall = 1 << 7,     // a small letter of an alphabet with capitals
    kCapital = 1 << 8,
    kSymbol = 1 << 9,  // beyond ASCII: a symbol, a sign or punctuation
    // ASCII signs that no name puts right after a CJK character, where the
    // second byte of a double-byte character read as UTF-8 lands ("|" is
    // left out: it parts the members of a list).
    kNoCjkBefore = 1 << 10,
};
// Bits 12 to 14: the alphabet of a letter (0: none of them).
constexpr int kAlphabetShift = 12;
constexpr uint16_t kAlphabetMask = 7 << kAlphabetShift;

// The scripts whose letters names are typed in: those the program's code
// pages hold. Letters of any other script (Armenian, Syriac, Thaana, NKo,
// Tai Tham, the Indic scripts and the like) come of misread bytes.
constexpr UScriptCode kTypedScripts[] = {
    USCRIPT_COMMON,   USCRIPT_INHERITED, USCRIPT_LATIN,    USCRIPT_GREEK, USCRIPT_CYRILLIC,
    USCRIPT_HEBREW,   USCRIPT_ARABIC,    USCRIPT_THAI,     USCRIPT_HAN,   USCRIPT_HIRAGANA,
    USCRIPT_KATAKANA, USCRIPT_HANGUL,    USCRIPT_BOPOMOFO,
};
constexpr UScriptCode kCjkScripts[] = {USCRIPT_HAN, USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_HANGUL,
                                       USCRIPT_BOPOMOFO};
// Alphabets whose letters do not stand side by side in one word; the place
// in the table (from 1) is the alphabet's number.
constexpr UScriptCode kAlphabets[] = {USCRIPT_LATIN,  USCRIPT_GREEK,  USCRIPT_CYRILLIC,
                                      USCRIPT_HEBREW, USCRIPT_ARABIC, USCRIPT_THAI};
// Phonetic letters and tone marks: no name holds them.
constexpr UBlockCode kPhoneticBlocks[] = {UBLOCK_IPA_EXTENSIONS, UBLOCK_SPACING_MODIFIER_LETTERS,
                                          UBLOCK_PHONETIC_EXTENSIONS, UBLOCK_PHONETIC_EXTENSIONS_SUPPLEMENT,
                                          UBLOCK_MODIFIER_TONE_LETTERS};
// Kinds of characters no one types in a name: C1 controls among them.
constexpr UCharCategory kUntypedKinds[] = {U_CONTROL_CHAR, U_FORMAT_CHAR, U_PRIVATE_USE_CHAR, U_SURROGATE,
                                           U_UNASSIGNED};

template <typename T, size_t N>
bool In(const T (&table)[N], T v) {
    for (const T& t : table)
        if (t == v) return true;
    return false;
}

uint16_t AlphabetBits(UScriptCode script) {
    for (size_t k = 0; k < std::size(kAlphabets); ++k)
        if (kAlphabets[k] == script) return static_cast<uint16_t>((k + 1) << kAlphabetShift);
    return 0;
}

uint16_t Classify(UChar32 c) {
    uint16_t bits = kKnown;
    if (c < 0x80) {
        bits |= kAscii;
        if (std::string_view("@[\\]^`{}~").find(static_cast<char>(c)) != std::string_view::npos) bits |= kNoCjkBefore;
        if (c >= 'a' && c <= 'z') bits |= kLetter | kSmall | AlphabetBits(USCRIPT_LATIN);
        if (c >= 'A' && c <= 'Z') bits |= kLetter | kCapital | AlphabetBits(USCRIPT_LATIN);
        return bits;
    }
    const auto kind = static_cast<UCharCategory>(u_charType(c));
    if (In(kUntypedKinds, kind)) return bits | kNobodyTypes;
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &error);
    if (!In(kTypedScripts, script) || In(kPhoneticBlocks, ublock_getCode(c))) bits |= kNobodyTypes;
    const uint32_t mask = U_MASK(kind);
    if (mask & U_GC_M_MASK) {
        bits |= kMark;
        // Hebrew points: names are typed without them.
        if (script == USCRIPT_HEBREW) bits |= kNobodyTypes;
    }
    if (mask & U_GC_L_MASK) bits |= kLetter | AlphabetBits(script);
    if (In(kCjkScripts, script)) bits |= kCjk;
    if (c >= 0xFF61 && c <= 0xFF9F) bits |= kHalfKana;
    // Full-width Latin letters stand beside CJK characters in CJK texts.
    const bool fullWidth = c >= 0xFF00 && c <= 0xFFEF;
    if (kind == U_LOWERCASE_LETTER && !fullWidth &&
        (script == USCRIPT_LATIN || script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC))
        bits |= kSmall;
    if (kind == U_UPPERCASE_LETTER || kind == U_TITLECASE_LETTER) bits |= kCapital;
    // Quotes used as apostrophes do stand inside words.
    if ((mask & (U_GC_S_MASK | U_GC_P_MASK | U_MASK(U_OTHER_NUMBER))) && c != 0x2018 && c != 0x2019) bits |= kSymbol;
    return bits;
}

// The classes of the Basic Multilingual Plane, looked up on first use.
uint16_t ClassOf(UChar32 c) {
    static std::array<std::atomic<uint16_t>, 0x10000> known{};
    if (c > 0xFFFF) return Classify(c);
    auto& slot = known[static_cast<size_t>(c)];
    uint16_t bits = slot.load(std::memory_order_relaxed);
    if (bits == 0) {
        bits = Classify(c);
        slot.store(bits, std::memory_order_relaxed);
    }
    return bits;
}

// Whether no code page of the program holds a character of the Basic
// Multilingual Plane.
bool HeldByNoCodePage(UChar32 c) {
    if (c < 0x80 || c > 0xFFFF) return false;
    // 0: not looked up, 1: held, 2: not held.
    static std::array<std::atomic<uint8_t>, 0x10000> known{};
    auto& slot = known[static_cast<size_t>(c)];
    uint8_t v = slot.load(std::memory_order_relaxed);
    if (v == 0) {
        const std::string text = Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(c)));
        bool held = false;
        for (int k = 0; k < kCodePageCount && !held; ++k) held = CanEncode(text, static_cast<CodePage>(k));
        v = held ? 1 : 2;
        slot.store(v, std::memory_order_relaxed);
    }
    return v == 2;
}

// The byte ranges of a double-byte code page's characters: its common set
// (GB2312 in GBK, all of Big5, JIS X 0208 in Windows-932, KS X 1001 in
// Windows-949), and within it the rarer part (the second level of the
// ideographs of GB2312, Big5 and JIS X 0208, which a UTF-8 CJK character's
// lead byte reads as).
struct ByteRange {
    CodePage cp;
    uint8_t leadLow, leadHigh, trailLow, trailHigh;
};
constexpr ByteRange kCommonSets[] = {
    {CodePage::Gbk, 0xA1, 0xF7, 0xA1, 0xFE},        {CodePage::Big5, 0x81, 0xFE, 0x40, 0xFE},
    {CodePage::Windows932, 0x81, 0x84, 0x40, 0xFC}, {CodePage::Windows932, 0x88, 0x9F, 0x40, 0xFC},
    {CodePage::Windows932, 0xE0, 0xEA, 0x40, 0xFC}, {CodePage::Windows949, 0xA1, 0xFE, 0xA1, 0xFE},
};
constexpr ByteRange kRarerParts[] = {
    {CodePage::Gbk, 0xD8, 0xF7, 0xA1, 0xFE},        {CodePage::Big5, 0xC9, 0xF9, 0x40, 0xFE},
    {CodePage::Windows932, 0x98, 0x98, 0x9F, 0xFC}, {CodePage::Windows932, 0x99, 0x9F, 0x40, 0xFC},
    {CodePage::Windows932, 0xE0, 0xEA, 0x40, 0xFC},
};

bool InRanges(const ByteRange* begin, const ByteRange* end, CodePage cp, uint8_t lead, uint8_t trail) {
    for (const ByteRange* r = begin; r != end; ++r)
        if (r->cp == cp && lead >= r->leadLow && lead <= r->leadHigh && trail >= r->trailLow && trail <= r->trailHigh)
            return true;
    return false;
}

ReadingGrade TwoByteGrade(CodePage cp, uint8_t lead, uint8_t trail) {
    if (!InRanges(std::begin(kCommonSets), std::end(kCommonSets), cp, lead, trail)) return ReadingGrade::Unlikely;
    if (InRanges(std::begin(kRarerParts), std::end(kRarerParts), cp, lead, trail)) return ReadingGrade::Rare;
    return ReadingGrade::Likely;
}

// The character a code page gives one or two bytes (`trail` 0 for one), or
// none (0xFFFF), looked up on first use.
constexpr char16_t kNoCharacter = 0xFFFF;
char16_t CodePageCharacter(CodePage cp, uint8_t lead, uint8_t trail) {
    static std::array<std::atomic<std::atomic<char16_t>*>, kCodePageCount> tables{};
    static std::array<std::unique_ptr<std::atomic<char16_t>[]>, kCodePageCount> owned;
    static std::mutex making;
    const auto k = static_cast<size_t>(cp) % kCodePageCount;
    std::atomic<char16_t>* table = tables[k].load(std::memory_order_acquire);
    if (!table) {
        std::lock_guard lock(making);
        if (!owned[k]) owned[k] = std::make_unique<std::atomic<char16_t>[]>(0x10000);
        table = owned[k].get();
        tables[k].store(table, std::memory_order_release);
    }
    auto& slot = table[(lead << 8) | trail];
    char16_t c = slot.load(std::memory_order_relaxed);
    if (c == 0) {
        const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        std::string text;
        const std::u16string units =
            DecodeWholeBytes(std::string_view(bytes, trail ? 2 : 1), cp, text) ? Utf8ToUtf16(text) : u"";
        c = units.size() == 1 ? units[0] : kNoCharacter;
        slot.store(c, std::memory_order_relaxed);
    }
    return c;
}

// One reading's grade, character by character.
class Judge {
public:
    bool Done() const { return grade_ == ReadingGrade::Unlikely; }
    ReadingGrade Grade() const { return grade_; }
    // A stretch begins after this ASCII character (0: the start of the text).
    void Begin(uint8_t before) { previous_ = before ? ClassOf(before) : 0; }
    void Next(UChar32 c, ReadingGrade rank) {
        const uint16_t bits = ClassOf(c);
        if (rank > grade_) grade_ = rank;
        if ((bits & kNobodyTypes) || ((bits & kMark) && !(previous_ & (kLetter | kMark))) || Apart(previous_, bits))
            grade_ = ReadingGrade::Unlikely;
        previous_ = bits;
    }
    // The ASCII character after a stretch, which only stands beside it.
    void End(uint8_t after) {
        if (after && Apart(previous_, ClassOf(after))) grade_ = ReadingGrade::Unlikely;
    }

private:
    // Whether no word puts `a` and `b` side by side: a CJK character beside
    // a small letter ("M眉ller", "Caf茅") or before "@" and the like, letters of two alphabets, a
    // capital beyond ASCII after a small letter ("StraÃŸe"), a symbol beside
    // a letter or symbol beyond ASCII ("MÃ¼ller"), half-width katakana beside
    // a full-width CJK character.
    static bool Apart(uint16_t a, uint16_t b) {
        if (!a) return false;
        if (((a & kCjk) && (b & (kSmall | kNoCjkBefore))) || ((a & kSmall) && (b & kCjk))) return true;
        const uint16_t alphaA = a & kAlphabetMask, alphaB = b & kAlphabetMask;
        if (alphaA && alphaB && alphaA != alphaB) return true;
        if ((a & kSmall) && (b & kCapital) && !(b & kAscii)) return true;
        const auto wordPart = [](uint16_t x) { return (x & (kLetter | kMark | kSymbol)) && !(x & kAscii); };
        if (((a & kSymbol) && wordPart(b)) || ((b & kSymbol) && wordPart(a))) return true;
        const auto fullCjk = [](uint16_t x) { return (x & kCjk) && !(x & kHalfKana); };
        return ((a & kHalfKana) && fullCjk(b)) || ((b & kHalfKana) && fullCjk(a));
    }

    ReadingGrade grade_ = ReadingGrade::Likely;
    uint16_t previous_ = 0;
};

// The UTF-8 character at the start of well-formed `s`.
UChar32 Utf8Character(const unsigned char* s, size_t& len) {
    const unsigned char c = s[0];
    len = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    UChar32 v = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) v = (v << 6) | (s[k] & 0x3F);
    return v;
}

}  // namespace

ReadingGrades JudgeReadings(std::string_view text, size_t firstHigh, CodePage cp) {
    ReadingGrades g;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const bool doubleByte = IsDoubleByte(cp);
    Judge utf8, inCp;
    size_t i = firstHigh;
    while (i < n) {
        // A stretch from a byte beyond ASCII to the next ASCII byte that
        // begins a character of the code page; both readings have a
        // character boundary at either end (a trail byte of the code page
        // may be ASCII).
        const size_t start = i;
        const uint8_t before = start > 0 ? bytes[start - 1] : 0;
        if (!inCp.Done()) inCp.Begin(before);
        while (i < n && bytes[i] >= 0x80) {
            const size_t len = CharByteCount(bytes[i], cp);
            if (i + len > n) {
                g.codePageWhole = false;
                return g;
            }
            const uint8_t trail = len == 2 ? bytes[i + 1] : 0;
            const char16_t c = CodePageCharacter(cp, bytes[i], trail);
            if (c == kNoCharacter) {
                g.codePageWhole = false;
                return g;
            }
            if (!inCp.Done())
                inCp.Next(c, len == 2 && doubleByte ? TwoByteGrade(cp, bytes[i], trail) : ReadingGrade::Likely);
            i += len;
        }
        const uint8_t after = i < n ? bytes[i] : 0;
        if (!inCp.Done()) inCp.End(after);
        if (!utf8.Done()) {
            utf8.Begin(before);
            for (size_t k = start; k < i && !utf8.Done();) {
                size_t len = 1;
                const UChar32 c = bytes[k] < 0x80 ? bytes[k] : Utf8Character(bytes + k, len);
                utf8.Next(c, HeldByNoCodePage(c) ? ReadingGrade::Rare : ReadingGrade::Likely);
                k += len;
            }
            utf8.End(after);
        }
        while (i < n && bytes[i] < 0x80) ++i;
    }
    g.utf8 = utf8.Grade();
    g.codePage = inCp.Grade();
    return g;
}

bool Utf8IsLikelier(const ReadingGrades& g, CodePage cp) {
    if (g.utf8 != g.codePage) return g.utf8 < g.codePage;
    return !IsDoubleByte(cp);
}

}  // namespace vq
