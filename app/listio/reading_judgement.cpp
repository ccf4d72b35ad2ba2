#include "listio/reading_judgement.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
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
    // a small letter ("M眉ller", "Caf茅") or before "@" and the like, letters
    // of two alphabets, a capital beyond ASCII after a small letter
    // ("StraÃŸe"), a symbol beside a letter or symbol beyond ASCII
    // ("MÃ¼ller"), half-width katakana beside a full-width CJK character.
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

// The grades one stretch gives either reading.
struct StretchGrades {
    ReadingGrade utf8 = ReadingGrade::Likely;
    ReadingGrade codePage = ReadingGrade::Likely;
    bool whole = true;      // in the code page
    bool utf8Whole = true;  // well-formed UTF-8
};

// Judges the stretch [start, end) of bytes beyond ASCII (and the ASCII trail
// bytes of the code page's characters) beside its ASCII neighbours.
// `charBytes`: how many bytes each first byte takes in `cp`.
StretchGrades JudgeStretch(const unsigned char* bytes, size_t n, size_t start, size_t end, CodePage cp,
                           const std::array<uint8_t, 256>& charBytes) {
    StretchGrades s;
    if (!IsWellFormedUtf8(std::string_view(reinterpret_cast<const char*>(bytes), end), start)) {
        s.utf8Whole = false;
        return s;
    }
    const uint8_t before = start > 0 ? bytes[start - 1] : 0;
    const uint8_t after = end < n ? bytes[end] : 0;
    const bool doubleByte = IsDoubleByte(cp);
    Judge inCp;
    inCp.Begin(before);
    for (size_t i = start; i < end;) {
        const size_t len = charBytes[bytes[i]];
        const uint8_t trail = len == 2 ? bytes[i + 1] : 0;
        const char16_t c = CodePageCharacter(cp, bytes[i], trail);
        if (c == kNoCharacter) {
            s.whole = false;
            return s;
        }
        inCp.Next(c, len == 2 && doubleByte ? TwoByteGrade(cp, bytes[i], trail) : ReadingGrade::Likely);
        i += len;
    }
    inCp.End(after);
    Judge utf8;
    utf8.Begin(before);
    for (size_t k = start; k < end;) {
        size_t len = 1;
        const UChar32 c = bytes[k] < 0x80 ? bytes[k] : Utf8Character(bytes + k, len);
        utf8.Next(c, HeldByNoCodePage(c) ? ReadingGrade::Rare : ReadingGrade::Likely);
        k += len;
    }
    utf8.End(after);
    s.utf8 = utf8.Grade();
    s.codePage = inCp.Grade();
    return s;
}

// Texts repeat down a list's columns (a city, a country, a group): a stretch
// judged once, with its neighbours, is looked up in a small table.
constexpr size_t kKeptStretch = 30;
struct JudgedStretch {
    size_t length = 0;  // of the key; 0: none kept
    unsigned char key[kKeptStretch];
    StretchGrades grades;
};

uint64_t Word(const unsigned char* p) {
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether `length` bytes at `a` and `b` are the same: most stretches are a
// few characters long, compared as two words.
bool SameBytes(const unsigned char* a, const unsigned char* b, size_t length) {
    if (length < 8 || length > 16) return std::memcmp(a, b, length) == 0;
    return Word(a) == Word(b) && Word(a + length - 8) == Word(b + length - 8);
}

// The first byte beyond ASCII from `i` on (`n` when none), eight bytes at a
// time where it can.
size_t NextHighByte(const unsigned char* bytes, size_t n, size_t i) {
    while (i + 8 <= n && (Word(bytes + i) & 0x8080808080808080u) == 0) i += 8;
    while (i < n && bytes[i] < 0x80) ++i;
    return i;
}

}  // namespace

ReadingGrades JudgeReadings(std::string_view text, size_t firstHigh, CodePage cp) {
    ReadingGrades g;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const bool doubleByte = IsDoubleByte(cp);
    std::array<uint8_t, 256> charBytes;
    for (size_t b = 0; b < charBytes.size(); ++b)
        charBytes[b] = static_cast<uint8_t>(CharByteCount(static_cast<uint8_t>(b), cp));
    std::array<JudgedStretch, 64> judged;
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
            while (i < n && bytes[i] >= 0x80) ++i;
        }
        if (i > n) {
            g.codePageWhole = false;
            g.utf8Whole = IsWellFormedUtf8(text, start);
            return g;
        }
        StretchGrades s;
        // The key: the stretch with its neighbours, where it has both.
        const size_t length = i - start + 2;
        if (start > 0 && i < n && length <= kKeptStretch) {
            const unsigned char* key = bytes + start - 1;
            const size_t slot =
                (length + key[0] + key[1] * 3 + key[length - 2] * 5 + key[length - 1] * 7) % judged.size();
            JudgedStretch& kept = judged[slot];
            if (kept.length == length && SameBytes(kept.key, key, length)) {
                s = kept.grades;
            } else {
                s = JudgeStretch(bytes, n, start, i, cp, charBytes);
                kept.length = length;
                std::memcpy(kept.key, key, length);
                kept.grades = s;
            }
        } else {
            s = JudgeStretch(bytes, n, start, i, cp, charBytes);
        }
        if (!s.utf8Whole) {
            g.utf8Whole = false;
            return g;
        }
        if (!s.whole) {
            g.codePageWhole = false;
            g.utf8Whole = IsWellFormedUtf8(text, i);
            return g;
        }
        g.utf8 = std::max(g.utf8, s.utf8);
        g.codePage = std::max(g.codePage, s.codePage);
        i = NextHighByte(bytes, n, i);
    }
    return g;
}

bool Utf8IsLikelier(const ReadingGrades& g, CodePage cp) {
    if (g.utf8 != g.codePage) return g.utf8 < g.codePage;
    return !IsDoubleByte(cp);
}

}  // namespace vq
