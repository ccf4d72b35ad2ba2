#include "listio/reading/reading_judgement.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>

#include "listio/reading/reading_characters.h"
#include "listio/reading/reading_weights.h"
#include "listio/reading/utf8_bytes.h"

namespace vq {
namespace {

// How many bytes each first byte takes in a code page, and what parts the
// names of a list file: the separators of cells and of a cell's members,
// and line ends.
struct Scanning {
    explicit Scanning(CodePage page)
        : cp(page), doubleByte(IsDoubleByte(page)), foreign(ForeignAlphabets(page)), found(CodePageCharacters(page)) {
        for (size_t b = 0; b < charBytes.size(); ++b)
            charBytes[b] = static_cast<uint8_t>(CharByteCount(static_cast<uint8_t>(b), cp));
        for (const char c : {',', ';', '|', '\t', '\r', '\n'}) parts[static_cast<unsigned char>(c)] = true;
        for (int b = 0; b < 0x80; ++b) alike[static_cast<size_t>(b)] = NeighbourKind(static_cast<uint8_t>(b));
        markFirst = Utf8MarkLeads();
        // No double-byte code page of the program holds a mark.
        if (!doubleByte)
            for (int b = 0x80; b < 0x100; ++b) {
                const uint32_t kind = ClassOf(CodePageCharacter(cp, static_cast<uint8_t>(b), 0).c);
                if (kind & kMark) markFirst[static_cast<size_t>(b)] = true;
                symbolAt[static_cast<size_t>(b)] = (kind & kSymbol) != 0;
            }
        for (size_t b = 0; b < 0x80; ++b) {
            const uint8_t kind = alike[b];
            const bool letter = kind == 'a' || kind == 'A';
            kindsBefore[kKindAlone][b] = kind;
            kindsBefore[kLetterItself][b] = letter ? static_cast<uint8_t>(b) : kind;
            kindsBefore[kUnitPrefixMarked][b] =
                static_cast<uint8_t>(kind | (UnitPrefixByte(static_cast<uint8_t>(b)) ? 0x80 : 0));
        }
        for (size_t b = 0x80; b < 0x100; ++b)
            kindsOf[b] = markFirst[b]                                            ? kLetterItself
                         : doubleByte && UnitLetterLead(static_cast<uint8_t>(b)) ? kUnitPrefixMarked
                                                                                 : kKindAlone;
    }
    // The lead bytes of UTF-8 whose characters may be marks, by their
    // general category (four-byte ones all).
    static std::array<bool, 256> Utf8MarkLeads() {
        static const std::array<bool, 256> leads = [] {
            std::array<bool, 256> t{};
            for (int lead = 0xC2; lead < 0x100; ++lead) {
                const int bits = lead < 0xE0 ? 6 : lead < 0xF0 ? 12 : 0;
                if (bits == 0) {
                    t[static_cast<size_t>(lead)] = true;
                    continue;
                }
                const UChar32 first = (lead & (lead < 0xE0 ? 0x1F : 0x0F)) << bits;
                for (UChar32 c = first; c < first + (1 << bits) && !t[static_cast<size_t>(lead)]; ++c)
                    t[static_cast<size_t>(lead)] = (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
            }
            return t;
        }();
        return leads;
    }
    // The byte that stands for `b` beside the stretch that begins with
    // `first` in the key of the table: its kind, but a letter a mark may
    // stand on stays itself, and a unit's prefix before a unit is told
    // (kindsBefore).
    uint8_t Neighbour(uint8_t b, uint8_t first) const { return kindsBefore[kindsOf[first]][b & 0x7F]; }
    // Whether the weighing of the stretch [start, end) reads whether a word
    // of ASCII letters stands beside it: only a lone ideograph among text
    // does (LoneIdeographAmongText), one of two bytes whose lead is that of a
    // UTF-8 Latin letter or sign, a raised letter after a code of a letter
    // or two (RaisedLetterAfterShortCode), whose lead is that of the spacing
    // modifier letters, and a stretch that ends in a trail byte that is an
    // ASCII capital (CapitalTakenFromWord). Elsewhere the key leaves the
    // words out, so that a stretch beside a word and beside a lone letter is
    // weighed once.
    bool WordsWeigh(const unsigned char* bytes, size_t start, size_t end) const {
        return doubleByte && ((end - start == 2 && bytes[start] >= 0xC2 && bytes[start] <= 0xCB) ||
                              (end - start >= 3 && bytes[end - 1] >= 'A' && bytes[end - 1] <= 'Z'));
    }
    CodePage cp;
    bool doubleByte;
    uint32_t foreign;
    std::atomic<uint32_t>* found;
    std::array<uint8_t, 256> charBytes{};
    std::array<bool, 256> parts{};
    std::array<uint8_t, 128> alike{};
    // The kind of the byte before a stretch as the key keeps it, by the
    // stretch's first byte (Neighbour): the kind alone; a letter for itself
    // where the first byte may begin a mark; under a double-byte code page,
    // where it is the lead of a UTF-8 Latin sign or Greek letter, the kind
    // with the letter of a unit's prefix marked in the top bit (the weighing
    // of a lone ideograph among text reads it: "9MΩ"). One look-up for all
    // three.
    enum : uint8_t { kKindAlone, kLetterItself, kUnitPrefixMarked };
    std::array<std::array<uint8_t, 128>, 3> kindsBefore{};
    std::array<uint8_t, 256> kindsOf{};
    // Bytes beyond ASCII that may begin a mark in either reading.
    std::array<bool, 256> markFirst{};
    // Under a single-byte code page, the bytes it reads as a symbol: a small
    // letter after a lone capital weighs apart only where the code page reads
    // it as a letter glued to one (the glued form of the weighing), and the
    // stretches of the rest are kept as one.
    std::array<bool, 256> symbolAt{};
};

// Texts repeat down a list's columns (a city, a country, a group) and names
// share their letters and the letters beside them: a stretch weighed once,
// with its neighbours, is looked up in a table. A key is the stretch with
// its neighbours, of up to 16 bytes, whole: its bytes and its length, each
// neighbour as a byte of its kind (Scanning::Neighbour). What
// the cells need of the stretch is kept: how much lighter its UTF-8 reading
// is, and which reading holds a sure sign.
constexpr size_t kKeptStretch = 16;
// Plain data, so that a table of them is made as zeros at once.
struct StretchKey {
    uint64_t head;  // bytes 0 to 7, zero beyond the length
    uint64_t tail;  // bytes 8 to 15, likewise
    uint32_t length;
    bool operator==(const StretchKey&) const = default;
    void Set(size_t at, uint8_t b) {
        auto* word = reinterpret_cast<unsigned char*>(at < 8 ? &head : &tail);
        word[at % 8] = b;
    }
};
// What a stretch holds beside its weights, one bit each: a sure sign
// against each reading, the code page's reading in UTF-8's form, an export's
// form, a form the code page's own text seldom takes, or seldomest
// (SeldomCodePageForm), a UTF-8 reading of common ideographs or syllables
// alone (CommonIdeographsOrSyllables) or of accented Latin letters in a word
// (LatinWordForm), both words as written, or of one such letter.
enum StretchSigns : uint8_t {
    kUtf8SureSign = 1,
    kCodePageSureSign = 2,
    kCodePageUtf8FormSign = 4,
    kExportFormSign = 8,
    kSeldomFormSign = 16,
    kSeldomestFormSign = 32,
    kUtf8WordSign = 64,
    kLatinLetterSign = 128,
};
// The forms in which a cell of a few may be no export's, however little
// lighter in UTF-8 (CellTally::InFormBeyondExports).
constexpr uint8_t kFormSigns = kSeldomFormSign | kSeldomestFormSign | kUtf8WordSign | kLatinLetterSign;

// Whether a double-byte code page reads the stretch [start, end) in a form
// its own text seldom takes, the form UTF-8's characters take there
// (kSeldomFormSign):
// - Big5: a first character of its second level, as UTF-8's Hangul, CJK
//   characters and letters of alphabets beside Latin read (their leads, C9
//   and above, are its second level's);
// - GBK: a first character of GB2312's second level or beyond, as UTF-8's
//   characters of three bytes read ("몽골" reads "氇疥敞");
// - Windows-949: a syllable beyond KS X 1001 whose lead is a continuation
//   byte of UTF-8 (81 to A0), as UTF-8's characters of three bytes read
//   ("东京" reads "訝쒍벵"): Korean text holds those syllables seldom;
// - Windows-932: a kanji glued to a half-width katakana after it, as UTF-8's
//   characters of three bytes read ("ꟴ" reads "堯ｴ", "苏平" "闍丞ｹｳ"), or
//   half-width katakana alone, every other one of "ﾎ" to "ﾓ", as UTF-8's
//   Greek and Cyrillic letters read ("ένα" reads "ﾎｭﾎｽﾎｱ"), or two of them,
//   the first of "ﾂ" to "ﾉ", glued before a small ASCII letter, as UTF-8's
//   accented Latin letters read at a word's start ("štvrtok" reads
//   "ﾅ｡tvrtok"; half-width text glued to a code in capitals is common).
// Seldomest (kSeldomestFormSign) are the signs of the national set's rows of
// signs among the ideographs and syllables that UTF-8's CJK characters read
// as, which no name holds and random characters of the code page seldom
// make:
// - Windows-949: KS X 1001's (leads A1 to AC: "谢奴" reads "瘟℡Ⅴ");
// - Windows-932: JIS X 0208's mathematical signs, shapes and arrows after a
//   kanji ("鵝灣" reads "魴晉▲"), but the marks names write among kanji
//   ("々", "〆", "ー") and the brackets and stops before them.
// The bytes are those of the national sets' levels (reading_characters.cpp),
// tested here in line: a call to look them up in that table, on every
// stretch weighed, costs the weighing some 0.1% on a large list.
uint8_t SeldomCodePageForm(const unsigned char* bytes, size_t n, size_t start, size_t end, CodePage cp) {
    constexpr unsigned char kBig5SecondLevelLead = 0xC9, kGb2312SecondLevelLead = 0xD8;
    constexpr unsigned char kJisSignsLead = 0x81, kJisFirstMathSign = 0x7B;
    switch (cp) {
        case CodePage::Big5: return bytes[start] >= kBig5SecondLevelLead ? kSeldomFormSign : 0;
        case CodePage::Gbk: return bytes[start] >= kGb2312SecondLevelLead ? kSeldomFormSign : 0;
        case CodePage::Windows949: {
            uint8_t signs = 0;
            for (size_t k = start; k + 1 < end;) {
                const unsigned char lead = bytes[k], trail = bytes[k + 1];
                if (lead < 0x81) {
                    ++k;
                    continue;
                }
                if (lead >= 0xA1 && lead <= 0xAC && trail >= 0xA1) signs |= kSeldomestFormSign;
                if (lead <= 0xA0) signs |= kSeldomFormSign;
                k += 2;
            }
            return signs;
        }
        case CodePage::Windows932: {
            // (The leads of UTF-8's Latin letters to U+027F read as "ﾂ" to
            // "ﾉ", their second bytes from A1 on as half-width characters.)
            if (end - start == 2 && bytes[start] >= 0xC2 && bytes[start] <= 0xC9 && bytes[start + 1] >= 0xA1 &&
                bytes[start + 1] <= 0xBF && end < n && bytes[end] >= 'a' && bytes[end] <= 'z')
                return kSeldomFormSign;
            if (end - start >= 4 && (end - start) % 2 == 0) {
                bool alternate = true;
                for (size_t k = start; k < end && alternate; k += 2)
                    alternate = bytes[k] >= 0xCE && bytes[k] <= 0xD3 && bytes[k + 1] >= 0xA1 && bytes[k + 1] <= 0xBF;
                if (alternate) return kSeldomFormSign;
            }
            uint8_t signs = 0;
            bool afterDoubleByte = false, afterKanji = false;
            for (size_t k = start; k < end;) {
                const unsigned char b = bytes[k];
                if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
                    if (b == kJisSignsLead && afterKanji && k + 1 < end && bytes[k + 1] >= kJisFirstMathSign)
                        signs |= kSeldomestFormSign;
                    afterKanji = b >= 0x88;
                    afterDoubleByte = true;
                    k += 2;
                    continue;
                }
                if (afterDoubleByte && b >= 0xA1 && b <= 0xDF) signs |= kSeldomFormSign;
                afterDoubleByte = afterKanji = false;
                ++k;
            }
            return signs;
        }
        default: return 0;
    }
}

// The sign of a stretch that Big5 or Windows-949 reads as ideographs or
// syllables glued to a small ASCII letter, where UTF-8 reads accented Latin
// letters of two bytes (U+00C0 to U+027F) inside or at the edge of a word
// ("Tamáš" reads "Tam찼큄" in Windows-949, "Déby" "D矇by" in Big5): a word of
// a Latin alphabet as its speakers spell it. Two or more such letters side
// by side seldom come of the code page's characters (kUtf8WordSign). One
// alone comes of them often, of Windows-949's common syllables above all:
// it is such a word under Big5 where it is of Latin-1 (lead C3, 31
// ideographs of its first level), after an ASCII letter and before no digit
// or capital, which the program's exports of a code glue to it ("a癡Yv"
// reads "aèYv"); otherwise it is one letter (kLatinLetterSign), and the
// word is a cell of one beside another stretch the data file cannot hold,
// as it holds few accented letters under those code pages ("Máté" reads
// "M찼t챕" in Windows-949).
uint8_t LatinWordForm(const unsigned char* bytes, size_t n, size_t start, size_t end, CodePage cp) {
    if (cp != CodePage::Big5 && cp != CodePage::Windows949) return 0;
    const uint8_t before = start > 0 ? bytes[start - 1] : 0, after = end < n ? bytes[end] : 0;
    const auto small = [](uint8_t b) { return b >= 'a' && b <= 'z'; };
    if ((end - start) % 2 != 0 || !(small(before) || small(after))) return 0;
    constexpr uint8_t kLatin1Lead = 0xC3, kLastLatinLead = 0xC9;
    for (size_t k = start; k < end; k += 2) {
        if (bytes[k] < kLatin1Lead || bytes[k] > kLastLatinLead || (bytes[k + 1] & 0xC0) != 0x80) return 0;
        size_t len = 0;
        if (!(ClassOf(Utf8Character(bytes + k, len)) & kLetter)) return 0;
    }
    if (end - start > 2) return kUtf8WordSign;
    const bool codeAfter = (after >= '0' && after <= '9') || (after >= 'A' && after <= 'Z');
    return cp == CodePage::Big5 && bytes[start] == kLatin1Lead && AsciiLetterByte(before) && !codeAfter
               ? kUtf8WordSign
               : kLatinLetterSign;
}

// Whether the UTF-8 reading of the stretch [start, end), well-formed, is two
// or more ideographs or two or more Hangul syllables, and nothing else beyond
// ASCII, each of the commonest of the locale's national set, or of another's
// and held by the locale's code page (under Big5 a common Simplified
// character, its language as the mainland writes it): "三十", "김민" under
// Windows-932, a Chinese name there of the common ideographs JIS X 0208
// holds, "贾强" under Big5. A double-byte code page's characters read as
// UTF-8 make ideographs and syllables of the whole of Unicode's blocks, of
// which the national sets' first levels hold a few in ten: two such side by
// side are seldom an export's. (Syllables beside ideographs or kana are
// none: "く둱" reads so, which nobody writes. An ideograph the code page
// lacks is left to the weight of what the data file cannot hold: "邱句普"
// of Windows-932 reads "緋啁".)
bool CommonIdeographsOrSyllables(const unsigned char* bytes, size_t start, size_t end, CodePage cp) {
    constexpr int32_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FFF;
    constexpr CodePage kNationalSets[] = {CodePage::Gbk, CodePage::Big5, CodePage::Windows932, CodePage::Windows949};
    int count = 0;
    bool syllables = false;
    for (size_t k = start; k < end;) {
        if (bytes[k] < 0x80) {
            ++k;
            continue;
        }
        size_t len = 0;
        const int32_t c = Utf8Character(bytes + k, len);
        const bool syllable = c >= kFirstHangulSyllable && c <= kLastHangulSyllable;
        if (!syllable && (c < kFirstIdeograph || c > kLastIdeograph)) return false;
        if (count > 0 && syllable != syllables) return false;
        const auto common = [c](CodePage set) { return Utf8CjkLevel(c, set) <= kCommonHan; };
        const bool locales = CodePageHolds(c, cp) || CommonSimplifiedUnderBig5(c, cp);
        if (!common(cp) && !(locales && std::any_of(std::begin(kNationalSets), std::end(kNationalSets), common)))
            return false;
        syllables = syllable;
        ++count;
        k += len;
    }
    return count >= 2;
}

// The forms of a stretch under a double-byte code page, of which
// `lighterUtf8` is the UTF-8 reading's lead: the code page's seldom ones and
// a UTF-8 reading of common ideographs or syllables alone, looked for only
// where it may tell (lighter, yet by less than a few cells need to be offered
// before the program's own export). Out of line: the walk under a single-byte
// code page, the commoner, is the leaner for it.
[[gnu::noinline]] uint8_t DoubleByteForms(const unsigned char* bytes, size_t n, size_t start, size_t end, CodePage cp,
                                          int32_t lighterUtf8) {
    uint8_t signs = SeldomCodePageForm(bytes, n, start, end, cp);
    if (lighterUtf8 > 0 && lighterUtf8 < ClearlyLighterThanExport(cp) &&
        CommonIdeographsOrSyllables(bytes, start, end, cp))
        signs |= kUtf8WordSign;
    if (lighterUtf8 > 0) signs |= LatinWordForm(bytes, n, start, end, cp);
    return signs;
}

// What a stretch adds to its cell's count of stretches whose UTF-8 reading
// weighs kNotHeld more (the low 12 bits: no cell holds 4,096 of them) and of
// the characters the data file cannot hold in them (above,
// StretchWeights::utf8Unheld): summed with no test in the cell.
constexpr int kUnheldCharactersShift = 12;
inline uint16_t UnheldStep(uint8_t characters) {
    return characters ? static_cast<uint16_t>(1 + (characters << kUnheldCharactersShift)) : 0;
}

struct WeighedStretch {
    StretchKey key;  // length 0: none kept
    int32_t lighterUtf8;
    uint8_t signs;    // StretchSigns
    uint16_t unheld;  // UnheldStep
};
static_assert(sizeof(WeighedStretch) == 32, "two stretches to a cache line");
// The weighing keeps a stretch it finds as likely either way within an odd
// sign: a close call here.
static_assert(kClearlyLighter == kOdd, "an odd sign is as far as a close call leans");

// The first `length` bytes of a word of eight from `p` (the rest zero).
uint64_t FirstBytes(const unsigned char* p, size_t length) {
    if (length >= 8) return BytesWord(p);
    uint64_t w = 0;
    std::memcpy(&w, p, length);
    return w;
}

// The key of `length` bytes from `key` (at most kKeptStretch, at least 2),
// the first and the last in place of `first` and `last`; `room`: the bytes
// from `key` to the end of the text.
StretchKey KeyOf(const unsigned char* key, size_t length, size_t room, uint8_t first, uint8_t last) {
    StretchKey k{};
    k.length = static_cast<uint32_t>(length);
    if (room >= kKeptStretch && std::endian::native == std::endian::little) {
        // Whole words, masked: no byte beyond the key is read into it, and
        // the places of the first and the last are cleared for them. The
        // masks of each length are made once: a key is made for every
        // stretch of a file.
        struct Masks {
            uint64_t head, tail;
        };
        static constexpr auto kMasks = [] {
            std::array<Masks, kKeptStretch + 1> m{};
            const auto low = [](size_t n) { return n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1; };
            for (size_t n = 1; n <= kKeptStretch; ++n) {
                m[n].head = low(n) & ~uint64_t{0xFF};
                m[n].tail = n > 8 ? low(n - 8) : 0;
                const uint64_t lastByte = uint64_t{0xFF} << (8 * ((n - 1) % 8));
                (n > 8 ? m[n].tail : m[n].head) &= ~lastByte;
            }
            return m;
        }();
        const Masks& m = kMasks[length];
        const uint64_t lastByte = uint64_t{last} << (8 * ((length - 1) % 8));
        k.head = (BytesWord(key) & m.head) | first | (length > 8 ? 0 : lastByte);
        k.tail = length > 8 ? (BytesWord(key + 8) & m.tail) | lastByte : 0;
        return k;
    }
    k.head = FirstBytes(key, std::min<size_t>(length, 8));
    k.tail = length > 8 ? FirstBytes(key + 8, length - 8) : 0;
    k.Set(0, first);
    k.Set(length - 1, last);
    return k;
}

uint64_t Mix(uint64_t h) {
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93u;
    h ^= h >> 32;
    return h;
}

uint64_t HashOf(const StretchKey& k) {
    return Mix(k.head * 0x9E3779B97F4A7C15u + (k.tail ^ k.length) * 0xC2B2AE3D27D4EB4Fu);
}

// The cells seen, by what tells them apart: the stretches they hold, with
// their neighbours. Open addressing; 0 marks an empty slot.
class SeenCells {
public:
    // Room for about `expected` cells before the first growth.
    explicit SeenCells(size_t expected) {
        size_t size = 64;
        while (size < 2 * expected) size *= 2;
        slots_.assign(size, 0);
    }
    // False where a cell of the same stretches was seen before.
    bool Insert(uint64_t h) {
        if (h == 0) h = 1;
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const size_t mask = slots_.size() - 1;
        for (size_t k = h & mask;; k = (k + 1) & mask) {
            if (slots_[k] == h) return false;
            if (slots_[k] == 0) {
                slots_[k] = h;
                ++count_;
                return true;
            }
        }
    }

private:
    // Out of line, as it is seldom needed.
    [[gnu::noinline]] void Grow() {
        std::vector<uint64_t> old(std::max<size_t>(64, 2 * slots_.size()), 0);
        old.swap(slots_);
        count_ = 0;
        for (const uint64_t h : old)
            if (h) Insert(h);
    }
    std::vector<uint64_t> slots_;
    size_t count_ = 0;
};

// What a cell whose UTF-8 reading is `m` lighter favours, and how surely.
struct CellJudgement {
    CellJudgement(int64_t m, bool utf8Sure, bool codePageSure)
        : sureUtf8(codePageSure && !utf8Sure && m > 0),
          sureCodePage(utf8Sure && !codePageSure && m < 0),
          // A reading that holds a sure sign the other does not is no typed
          // name's: however light, the cell does not clearly favour it.
          clearlyUtf8(sureUtf8 || (m >= kClearlyLighter && !(utf8Sure && !codePageSure))),
          clearlyCodePage(sureCodePage || (m <= -kClearlyLighter && !(codePageSure && !utf8Sure))),
          leansUtf8(clearlyUtf8 || (!clearlyCodePage && m > 0)),
          leansCodePage(clearlyCodePage || (!clearlyUtf8 && m < 0)) {}
    // A sure sign in one reading alone favours the other surely.
    bool sureUtf8;
    bool sureCodePage;
    bool clearlyUtf8;
    bool clearlyCodePage;
    // It leans to the reading, clearly or in a close call.
    bool leansUtf8;
    bool leansCodePage;
    bool Close() const { return !clearlyUtf8 && !clearlyCodePage; }
};

// The cells of a file, judged one by one as their stretches are weighed.
// A cell counts once, however often it repeats: a repeated name gives no
// more evidence than one.
class CellTally {
public:
    // `expected`: about how many cells the text holds.
    CellTally(ReadingWeights& w, size_t expected, bool doubleByte, int beyondExports)
        : w_(w), seen_(expected), doubleByte_(doubleByte), beyondExports_(beyondExports) {}
    // A stretch of the cell, its key's hash, and the byte it begins at.
    // `signs`: StretchSigns; `unheld`: UnheldStep.
    void Add(int32_t lighterUtf8, uint8_t signs, uint16_t unheld, uint64_t hash, size_t at) {
        if (!open_) {
            open_ = true;
            at_ = at;
            signature_ = 0x8F1BBCDCCA62C1D6u;
            signs_ = 0;
            lighterUtf8_ = 0;
            unheld_ = 0;
        }
        lighterUtf8_ += lighterUtf8;
        unheld_ += unheld;
        signs_ |= signs;
        signature_ = std::rotl(signature_, 23) ^ hash;
    }
    // The separator after a cell's last stretch closes it; one after a
    // repeated cell passed over closes none: told in line.
    void End() {
        if (open_) Close();
    }
    // Once every cell is told: the cells as they favour UTF-8 with the
    // weight of the characters the data file cannot hold set aside.
    void Finish() {
        w_.utf8Held.clear = w_.utf8.clear + heldApart_.clear;
        w_.utf8Held.sure = w_.utf8.sure + heldApart_.sure;
        w_.utf8Held.closeLean = w_.utf8.closeLean + heldApart_.closeLean;
        w_.utf8Held.leaning = w_.utf8.leaning + heldApart_.leaning;
        w_.codePageLeaningHeld = w_.codePage.leaning + heldApart_.codePageLeaning;
    }

private:
    void Close() {
        open_ = false;
        const bool utf8Sure = signs_ & kUtf8SureSign, codePageSure = signs_ & kCodePageSureSign;
        const bool codePageUtf8Form = signs_ & kCodePageUtf8FormSign, exportForm = signs_ & kExportFormSign;
        if (!seen_.Insert(Mix(signature_))) return;
        const int64_t m = lighterUtf8_;
        const CellJudgement cell(m, utf8Sure, codePageSure);
        const bool clearlyUtf8 = cell.clearlyUtf8, clearlyCodePage = cell.clearlyCodePage;
        Favour(w_.utf8, clearlyUtf8, cell.sureUtf8);
        // A cell whose code-page reading takes the form UTF-8 takes there is
        // no export's, however little lighter. Nor is one whose code-page
        // reading takes a form its own text seldom takes, where UTF-8's
        // reading, of characters the code page lacks ("нд" reads "郇迡" in
        // Big5, "47ꟴ" "47堯ｴ" in Windows-932), is lighter by
        // kClearlyLighterThanExport with the weight of what the data file
        // cannot hold set aside, or by kClearlyLighter where the form is one
        // of the seldomest ("平壤" reads "亮녑＄" in Windows-949); nor one
        // whose UTF-8 reading is of the commonest ideographs or syllables
        // alone, lighter at all ("三十" reads "荳牙香" in Windows-932,
        // CommonIdeographsOrSyllables): of a few such cells, what was
        // written is offered first.
        const bool inSeldomForm = signs_ & (kSeldomFormSign | kSeldomestFormSign);
        // (A UTF-8 reading that alone holds a sure sign is no typed name's,
        // however light: "WkЬRS" of "WkﾐｬRS" in Windows-932.)
        const bool utf8AloneSure = utf8Sure && !codePageSure;
        if (cell.sureUtf8 || (!utf8AloneSure && (m >= beyondExports_ || (clearlyUtf8 && codePageUtf8Form) ||
                                                 ((signs_ & kFormSigns) && InFormBeyondExports(m)))))
            ++w_.utf8BeyondExports;
        if (exportForm) ++w_.codePageExportForm;
        Favour(w_.codePage, clearlyCodePage, cell.sureCodePage);
        if (cell.Close()) {
            (m > 0 ? w_.utf8 : w_.codePage).closeLean += m > 0 ? m : -m;
            if (m > 0 && inSeldomForm) w_.utf8SeldomFormCloseLean += m;
            w_.closeSureAgainstCodePage += int64_t{codePageSure && !utf8Sure} - int64_t{utf8Sure && !codePageSure};
        }
        w_.utf8.leaning += cell.leansUtf8;
        w_.codePage.leaning += cell.leansCodePage;
        // The cell with the weight of the characters the data file cannot
        // hold set aside, where its UTF-8 reading holds a word of them:
        // under a single-byte code page two or more characters (one letter
        // of two bytes reads as a letter and a sign, as the program's export
        // of a name decorated with a sign does: "Nias ־¶" reads "Nias ζ").
        // Only how it differs is kept (Finish): most cells hold none, and
        // one that clearly favours UTF-8 with it does so without it.
        if (unheld_ && !clearlyUtf8 && (doubleByte_ || (unheld_ >> kUnheldCharactersShift) >= 2)) {
            const int64_t held = m + UnheldWeight();
            heldApart_.Add(CellJudgement(held, utf8Sure, codePageSure), held, 1);
            heldApart_.Add(cell, m, -1);
        }
        w_.lean += std::clamp<int64_t>(m, -kClearlyLighter, kClearlyLighter);
        if (w_.cells++ == 0 || m < lowest_) {
            lowest_ = m;
            w_.furthestToCodePage = at_;
        }
        if (w_.cells == 1 || m > highest_) {
            highest_ = m;
            w_.furthestToUtf8 = at_;
        }
    }

    // Whether the closing cell, lighter by `m` in UTF-8 and in one of the
    // forms above, is no export's.
    bool InFormBeyondExports(int64_t m) const {
        // One accented letter may be an export's; one beside another stretch
        // the data file cannot hold, most often another such letter, is a
        // word's (LatinWordForm).
        const bool latinLetters = (signs_ & kLatinLetterSign) && UnheldStretches() >= 2;
        if (((signs_ & kUtf8WordSign) || latinLetters) && m > 0) return true;
        const int lighter = signs_ & kSeldomestFormSign ? kClearlyLighter : kClearlyLighterThanExport;
        return (signs_ & (kSeldomFormSign | kSeldomestFormSign)) && m + UnheldWeight() >= lighter;
    }
    // What the characters the data file cannot hold weigh in the closing
    // cell's UTF-8 reading.
    int64_t UnheldWeight() const { return kNotHeld * UnheldStretches(); }
    // How many stretches of the closing cell hold characters the data file
    // cannot hold.
    int64_t UnheldStretches() const { return static_cast<int64_t>(unheld_ & ((1u << kUnheldCharactersShift) - 1)); }

    // What cells add to the tally, as far as the view with the weight of
    // unheld characters set aside needs it.
    struct Counted {
        int64_t clear = 0, sure = 0, closeLean = 0, leaning = 0, codePageLeaning = 0;
        void Add(const CellJudgement& c, int64_t m, int64_t times) {
            clear += times * c.clearlyUtf8;
            sure += times * c.sureUtf8;
            if (c.Close() && m > 0) closeLean += times * m;
            leaning += times * c.leansUtf8;
            codePageLeaning += times * c.leansCodePage;
        }
    };

    void Favour(CellsFavouring& f, bool clear, bool sure) {
        if (!clear) return;
        if (f.clear++ < static_cast<int64_t>(kKeptCellPlaces)) KeepPlace(f.firstPlaces, at_);
        if (sure) ++f.sure;
    }
    // Out of line, as only the first few cells keep their place: closing a
    // cell is made in line with the walk of the stretches.
    [[gnu::noinline]] static void KeepPlace(std::vector<size_t>& places, size_t at) { places.push_back(at); }

    ReadingWeights& w_;
    SeenCells seen_;
    bool doubleByte_;
    int beyondExports_;
    bool open_ = false;
    size_t at_ = 0;
    uint64_t signature_ = 0;
    int64_t lighterUtf8_ = 0;
    uint64_t unheld_ = 0;
    Counted heldApart_;
    uint8_t signs_ = 0;
    int64_t lowest_ = 0;
    int64_t highest_ = 0;
};

// Cells repeat down a list's columns (a state, a country, a group). A cell
// is read from the bytes between the separator before it and the one after
// it, both with it: the stretches, their neighbours and the words beside
// them go no further, as neither separator is a letter. A cell of the same
// bytes as one read before gives the same stretches, the same signature, and
// counts no more (CellTally): it is passed over whole. Cells are kept by
// their first eight bytes, the separator before them with them (and what
// follows a shorter cell); one is kept whole when its first bytes are seen a
// second time, so that cells met once cost no more than a look.
class RepeatedCells {
public:
    // The longest cell kept, its two separators with it.
    static constexpr size_t kLongest = 32;
    explicit RepeatedCells(const Scanning& scan) : scan_(scan) {}
    // Where the cell that begins after the separator at `from` ends (the
    // separator after it) when it was kept with the same bytes; else 0, and
    // the cell is kept or noted.
    size_t Repeated(const unsigned char* bytes, size_t n, size_t from) {
        if (n - from < kLongest) return 0;
        if (slots_.empty()) Make(n);
        const uint64_t head = BytesWord(bytes + from);
        Slot& slot = slots_[(head * 0x9E3779B97F4A7C15u) >> (64 - bits_)];
        if (slot.head != head) {
            slot.head = head;
            slot.length = 0;
            return 0;
        }
        if (slot.length == 0) {
            Keep(bytes, from, slot);
            return 0;
        }
        return slot.length != kNotKept && Same(bytes + from, slot) ? from + slot.length - 1 : 0;
    }

private:
    // A slot for every 64 bytes of the text, up to 1 << kSlotBits: a small
    // file, as most are, makes no large table to clear.
    [[gnu::noinline]] void Make(size_t n) {
        while (bits_ < kSlotBits && (size_t{64} << bits_) < n) ++bits_;
        slots_.resize(size_t{1} << bits_);
    }
    static constexpr int kSlotBits = 13;
    static constexpr size_t kNotKept = ~size_t{0};
    struct Slot {
        uint64_t head = 0;
        // 0: its first bytes seen once; kNotKept: seen again, and the cell
        // was too long or ended inside a character. A cell of the same first
        // bytes as the one kept, but another, is not kept in its place: the
        // names of a column that share their first bytes would each be
        // looked over again.
        size_t length = 0;
        uint64_t words[kLongest / 8] = {};
    };
    // Whether the bytes from `at` (kLongest of them may be read) are the
    // slot's cell.
    static bool Same(const unsigned char* at, const Slot& slot) {
        for (size_t k = 0; k < slot.length; k += 8) {
            const size_t left = slot.length - k;
            const uint64_t mask = left >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * left)) - 1;
            if ((BytesWord(at + k) ^ slot.words[k / 8]) & mask) return false;
        }
        return true;
    }
    // Keeps the cell after the separator at `from`, where it is short enough
    // and ends at a separator outside every character of the code page.
    [[gnu::noinline]] void Keep(const unsigned char* bytes, size_t from, Slot& slot) const {
        slot.length = kNotKept;
        size_t to = from + 1;
        while (to < from + kLongest && !scan_.parts[bytes[to]]) ++to;
        if (to == from + kLongest) return;
        // Under a double-byte code page a trail byte may be a separator:
        // the characters are stepped over as the weighing steps over them.
        if (scan_.doubleByte) {
            size_t k = from + 1;
            while (k < to) k += bytes[k] < 0x80 ? 1 : scan_.charBytes[bytes[k]];
            if (k != to) return;
        }
        slot.length = to - from + 1;
        std::memset(slot.words, 0, sizeof slot.words);
        std::memcpy(slot.words, bytes + from, slot.length);
    }

    const Scanning& scan_;
    std::vector<Slot> slots_;
    int bits_ = 4;
};

// The steps of weighing a stretch new to a file's table of weighed
// stretches: a file of varied names holds some 45,000 new stretches, but
// their letters beside each other are far fewer, and they are the same in
// every file read under a code page. So each code page has one memo of
// steps (about 4 MB), kept from file to file by each thread that reads files.
StepMemo& StepsOf(CodePage cp, uint32_t foreign) {
    thread_local std::array<std::unique_ptr<StepMemo>, kCodePageCount> memos;
    std::unique_ptr<StepMemo>& memo = memos[static_cast<size_t>(cp) % kCodePageCount];
    if (!memo) memo = std::make_unique<StepMemo>(size_t{1} << 16, foreign);
    return *memo;
}

}  // namespace

ReadingWeights WeighReadings(std::string_view text, size_t firstHigh, CodePage cp, StretchTable table) {
    ReadingWeights w;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const Scanning scan(cp);
    // A table to suit the text: an entry for every 32 bytes, from 64 for a
    // few hundred bytes to 131,072 (4 MB) for a file of 40,000 contacts with
    // varied names, whose stretches beside their kinds of neighbour are some
    // 48,000: two places for each key keep nearly all of them at that size.
    int bits = 6;
    while (bits < 17 && (size_t{32} << bits) < n - firstHigh) ++bits;
    std::vector<WeighedStretch> weighed(table == StretchTable::Kept ? size_t{1} << bits : 0);
    // The steps of weighing a stretch new to the table (StepsOf). Made once
    // some stretches were weighed without it: a file whose first stretches
    // tell all needs none.
    StepMemo noSteps(0, scan.foreign);
    StepMemo& steps = table == StretchTable::Kept ? StepsOf(cp, scan.foreign) : noSteps;
    const StretchReading reading{scan.cp, scan.foreign, scan.found, scan.charBytes.data(), &steps, scan.doubleByte};
    constexpr int kWeighedBeforeSteps = 32;
    int weighings = 0;
    const int shift = 64 - bits;
    // A cell of a list file beyond ASCII takes some 32 bytes of its line.
    CellTally cells(w, (n - firstHigh) / 32, scan.doubleByte, ClearlyLighterThanExport(cp));
    size_t i = firstHigh;
    // The separator before the stretch at `i` where a cell begins with it
    // (0 where none or the first).
    size_t cellFrom = 0;
    // From the end of a stretch to the first byte of the next: a separator
    // between them ends the cell. The nearest to the next is looked for, so a
    // gap costs no more than the text between it and the next stretch.
    const auto SkipToNextStretch = [&] {
        const size_t next = NextHighByte(bytes, n, i);
        cellFrom = 0;
        for (size_t k = next; k > i; --k)
            if (scan.parts[bytes[k - 1]]) {
                cells.End();
                cellFrom = k - 1;
                break;
            }
        i = next;
    };
    // Passing over repeated cells is one more memo: only with the table.
    std::optional<RepeatedCells> repeated;
    if (table == StretchTable::Kept) repeated.emplace(scan);
    while (i < n) {
        if (cellFrom > 0 && repeated) {
            if (const size_t past = repeated->Repeated(bytes, n, cellFrom)) {
                i = past;
                SkipToNextStretch();
                continue;
            }
        }
        // A stretch from a byte beyond ASCII to the next ASCII byte that
        // begins a character of the code page; both readings have a
        // character boundary at either end (a trail byte of the code page
        // may be ASCII).
        const size_t start = i;
        if (scan.doubleByte) {
            while (i < n && bytes[i] >= 0x80) i += scan.charBytes[bytes[i]];
        } else {
            i = NextAsciiByte(bytes, n, i);
        }
        if (i > n) {
            w.codePageWhole = false;
            w.utf8Whole = IsWellFormedUtf8(text, start);
            return w;
        }
        // The stretch with its neighbours, as far as the text has them; the
        // table keeps those that have both.
        const size_t from = start > 0 ? start - 1 : 0;
        const size_t length = std::min(i + 1, n) - from;
        WeighedStretch* kept = nullptr;
        StretchKey key{};
        uint64_t hash = 0;
        if (start > 0 && i < n && length <= kKeptStretch) {
            // The neighbours weigh only by their kind: the table keeps a
            // stretch beside each kind once ("ü" in "Müller" and "Süd"). The
            // cell is told apart by the neighbours themselves.
            // A word of ASCII letters beside the stretch tells its cell apart
            // wherever it stands, and its key only where the weighing reads it.
            // (Where the first byte may begin a mark, the letter before it
            // stands for itself in the key and no word is told.) The top bit
            // of the last marks what the weighing reads beyond the
            // neighbours: a sign beside a word (Latin1SignBesideWord), a
            // capitalised word after (CapitalisedWordAt), a word of one
            // capital it ends before another (EndsWordOfLoneCapital; after a
            // space, where another word after letters is told after a
            // letter), the edge of the cell after a "|" the stretch ends in
            // (ReadingWeigher::End).
            const bool wordBefore = AsciiWordBefore(bytes, start) && !scan.markFirst[bytes[start]];
            const bool wordAfter = AsciiWordAfter(bytes, n, i);
            // The words are weighed only where a word stands beside.
            const bool words = (wordBefore || wordAfter) && scan.WordsWeigh(bytes, start, i);
            // What the weighing reads beyond the neighbours: of a stretch
            // of one character of two bytes, the words beside it; of one
            // that ends in a "|", whether the cell ends there.
            // (A stretch of two bytes that ends in a "|" is no UTF-8.)
            const bool beyond =
                i - start == 2
                    ? Latin1SignBesideWord(bytes, n, start, i, scan.cp == CodePage::Windows949) ||
                          (!scan.doubleByte &&
                           (CapitalisedWordAt(bytes, n, i) ||
                            (scan.symbolAt[bytes[start + 1]] && EndsWordOfLoneCapital(bytes, n, start, i)))) ||
                          (scan.doubleByte &&
                           (AnotherWordFollows(bytes, n, i) || EndsWordOfLoneCapital(bytes, n, start, i)))
                    : bytes[i - 1] == '|' && scan.doubleByte && CellEdgeByte(bytes[i]);
            key =
                KeyOf(bytes + from, length, n - from,
                      static_cast<uint8_t>(scan.Neighbour(bytes[start - 1], bytes[start]) + (words && wordBefore)),
                      static_cast<uint8_t>((scan.alike[bytes[i] & 0x7F] + (words && wordAfter)) | (beyond ? 0x80 : 0)));
            const uint64_t kindHash = HashOf(key);
            const uint64_t besides =
                uint64_t{bytes[start - 1]} << 8 | bytes[i] | uint64_t{wordBefore} << 16 | uint64_t{wordAfter} << 17;
            hash = kindHash + besides * 0x9E3779B97F4A7C15u;
            if (!weighed.empty()) {
                // Two places for each key: the second keeps what the first
                // would push out.
                WeighedStretch* pair = &weighed[(kindHash >> shift) & ~size_t{1}];
                kept = pair[0].key == key ? &pair[0] : pair[1].key == key ? &pair[1] : nullptr;
                if (kept) {
                    cells.Add(kept->lighterUtf8, kept->signs, kept->unheld, hash, start);
                    SkipToNextStretch();
                    continue;
                }
                // The newer of the two goes first; the older moves aside.
                pair[1] = pair[0];
                kept = &pair[0];
            }
        } else {
            hash = XXH3_64bits(bytes + from, length);
        }
        if (++weighings == kWeighedBeforeSteps) steps.Make();
        const StretchWeights s = WeighStretch(bytes, n, start, i, reading);
        if (!s.utf8Whole) {
            w.utf8Whole = false;
            return w;
        }
        if (!s.whole) {
            w.codePageWhole = false;
            w.utf8Whole = IsWellFormedUtf8(text, i);
            return w;
        }
        const int32_t lighterUtf8 = s.codePage - s.utf8;
        const auto signs = static_cast<uint8_t>(
            (s.utf8Sure ? kUtf8SureSign : 0) | (s.codePageSure ? kCodePageSureSign : 0) |
            (s.codePageUtf8Form ? kCodePageUtf8FormSign : 0) | (s.codePageExportForm ? kExportFormSign : 0) |
            (scan.doubleByte ? DoubleByteForms(bytes, n, start, i, scan.cp, lighterUtf8) : 0));
        const uint16_t unheld = UnheldStep(s.utf8Unheld);
        if (kept) *kept = {key, lighterUtf8, signs, unheld};
        cells.Add(lighterUtf8, signs, unheld, hash, start);
        SkipToNextStretch();
    }
    cells.End();
    cells.Finish();
    return w;
}

namespace {

// The reading the cells decide (ChooseReading), with the cells that favour
// each reading given.
ReadingChoice Choose(const ReadingWeights& w, CodePage cp, const CellsFavouring& forUtf8Cells,
                     const CellsFavouring& forCodePageCells) {
    ReadingChoice choice;
    const bool fewUnderDoubleByte = w.cells <= kFewCells && IsDoubleByte(cp);
    // The program writes its list files in the code page: under a
    // double-byte one, where a few cells are a close call, its own export is
    // the likelier unless UTF-8 is lighter than its characters read as
    // UTF-8 make letters people write.
    const int64_t forUtf8 = fewUnderDoubleByte ? w.utf8BeyondExports + (kSureCellEvidence - 1) * forUtf8Cells.sure
                                               : forUtf8Cells.Evidence();
    const int64_t forCodePage = forCodePageCells.Evidence();
    // The likelier reading: the one more evidence favours; where both have
    // as much, a double-byte code page's (its own characters read as UTF-8
    // make letters people write too), or under a single-byte one the one
    // fewer close calls hold a sure sign against (a sign nobody types weighs
    // more than a character the data file cannot hold: "Avestan㎎" reads
    // "Avestanمژژ" in Windows-1256), else the one the cells lean towards,
    // UTF-8 where they lean neither way, but the code page's where a cell
    // takes the form of its export of a decorated name.
    const bool utf8Leans = w.closeSureAgainstCodePage != 0 ? w.closeSureAgainstCodePage > 0 : w.lean >= 0;
    choice.utf8 =
        forUtf8 != forCodePage ? forUtf8 > forCodePage : !IsDoubleByte(cp) && utf8Leans && w.codePageExportForm == 0;
    const CellsFavouring& taken = choice.utf8 ? forUtf8Cells : forCodePageCells;
    const CellsFavouring& other = choice.utf8 ? forCodePageCells : forUtf8Cells;
    // Under a double-byte code page both readings of most cells are CJK text
    // somebody could write: where close calls lean both ways, they lean by
    // chance, and only cells that clearly favour a reading take it with no
    // question. Where they all lean one way, they may lean so by chance as
    // well (the code page's ideograph before a sign whose second byte is an
    // ASCII letter reads in UTF-8 as one character and the letter): they
    // only add to clear cells that make more than half the evidence needed.
    // Not so a close call for UTF-8 whose code page's reading takes a form
    // its own text seldom takes (Simplified Chinese names in UTF-8 read as
    // Big5's second-level ideographs: "贾强" as "韐曉撩"): those add always.
    const bool closeCallsByChance =
        IsDoubleByte(cp) && (other.closeLean > 0 || 2 * taken.ClearEvidence() <= kEnoughEvidence);
    const int64_t seldomFormLean = choice.utf8 ? w.utf8SeldomFormCloseLean : 0;
    const int64_t evidence =
        closeCallsByChance ? taken.ClearEvidence() + seldomFormLean / kClearlyLighter : taken.Evidence();
    const int64_t otherEvidence = other.Evidence();
    // Contrary cells count one each, sure or not: a file of many names
    // with a few of another encoding among them is still the many's.
    if (w.cells <= kFewCells)
        choice.close = !(taken.sure > 0 && other.clear == 0);
    else if (otherEvidence == 0)
        // Where no cell leans the other way at all, clear cells one short of
        // the evidence needed take the file beside close calls leaning their
        // way ("runové€€" of the program's export of names decorated with a
        // sign twice). Those of the code page take it beside cells both
        // readings weigh alike as well (Big5's "籟竄" reads "ţ«"): the
        // program writes its list files in the code page, while of a UTF-8
        // reading so taken its exports of names decorated with two signs
        // make a letter glued to a name ("Michigan ׃²" reads "Michigan Ӳ").
        choice.close = !(taken.sure > 0 || evidence >= kEnoughEvidence ||
                         (other.leaning == 0 && taken.clear + 1 >= kEnoughEvidence &&
                          (!choice.utf8 || taken.leaning >= kEnoughEvidence)));
    else
        choice.close = evidence < kFarOutweighs * other.clear + kEnoughEvidence;
    // Where cells lean both ways and the file is still a close call, the
    // clear cells decide, each contrary one that holds no sure sign counting
    // one (a sure one is no chance: a cell of another encoding among the
    // names). The code page's own text read as UTF-8 makes a letter now and
    // then where the code page reads a letter glued to a sign ("آ¼" reads
    // "¼", "CAFÉ™" "CAFə"), and under a double-byte code page hardly ever a
    // cell that clearly favours UTF-8; UTF-8's text read in a single-byte
    // code page holds the form UTF-8 takes there, a sure sign, in nearly
    // every cell. So the code page's clear cells take the file where they
    // outnumber UTF-8's by kCodePageOutnumbers, the evidence a file needs
    // (under a double-byte code page by kCodePageOutnumbersDoubleByte).
    // Under a double-byte code page, UTF-8's letters and signs of two and
    // three bytes read as ideographs and syllables of the code page, common
    // ones among them, and a UTF-8 cell clearly favours the code page now
    // and then by chance ("¤ת" reads "짚瘻" in Windows-949): UTF-8's clear
    // cells take the file where they outnumber the code page's by
    // kUtf8Outnumbers, under Windows-932 by kUtf8OutnumbersWindows932: its
    // Greek and Cyrillic letters have ASCII second bytes, so a kanji before
    // one reads in UTF-8 as one character and an ASCII letter ("霍е" as
    // "跄u"), and that cell of its own text clearly favours UTF-8, as the
    // kanji glued to a small Cyrillic letter is odd.
    if (choice.close && w.cells > kFewCells && forUtf8Cells.leaning > 0 && forCodePageCells.leaning > 0) {
        const int64_t utf8Margin = cp == CodePage::Windows932 ? kUtf8OutnumbersWindows932 : kUtf8Outnumbers;
        const int64_t codePageMargin = IsDoubleByte(cp) ? kCodePageOutnumbersDoubleByte : kCodePageOutnumbers;
        const bool utf8Outnumbers = IsDoubleByte(cp) && forCodePageCells.sure == 0 &&
                                    forUtf8Cells.ClearEvidence() >= forCodePageCells.clear + utf8Margin;
        const bool codePageOutnumbers =
            forUtf8Cells.sure == 0 &&
            (forCodePageCells.ClearEvidence() >= forUtf8Cells.clear + codePageMargin ||
             (forCodePageCells.sure > 0 &&
              (forCodePageCells.leaning > forUtf8Cells.leaning ||
               (IsDoubleByte(cp) && forCodePageCells.clear > forUtf8Cells.clear)) &&
              forCodePageCells.ClearEvidence() >= forUtf8Cells.clear + kCodePageSureOutnumbers));
        if (utf8Outnumbers || codePageOutnumbers) {
            choice.utf8 = utf8Outnumbers;
            choice.close = false;
        }
    }
    // Where a person is asked about more than a few cells, the reading more
    // of them lean to comes first: a few sure cells of the other outweigh
    // many close ones in evidence, not in what the file is likelier to be.
    if (choice.close && w.cells > kFewCells && forUtf8Cells.leaning != forCodePageCells.leaning)
        choice.utf8 = forUtf8Cells.leaning > forCodePageCells.leaning;
    const CellsFavouring& against = choice.utf8 ? forCodePageCells : forUtf8Cells;
    choice.doubtful = choice.utf8 ? w.furthestToCodePage : w.furthestToUtf8;
    choice.contrary = against.clear;
    choice.contraryPlaces = against.firstPlaces;
    return choice;
}

}  // namespace

ReadingChoice ChooseReading(const ReadingWeights& w, CodePage cp) {
    // A character the data file cannot hold weighs against the UTF-8 reading
    // of every cell it is in: a file the program wrote holds none. That is one
    // fact of the file, told again in each cell, and evidence only where a
    // cell leans to the code page by more than it. Where no cell of a file of
    // more than a few does once it is set aside, the cells may take the file
    // without it: the code page's reading has nothing else for it, and each
    // cell of UTF-8 text in a script the code page lacks (Greek read as Thai,
    // a Japanese name's kanji Big5 lacks) would count as a close call. Under a
    // double-byte code page close calls lean to UTF-8 by chance as well
    // (Choose), and the program's own text read as UTF-8 holds characters it
    // cannot hold in many cells (its GBK export of ideographs before signs
    // reads as Hangul and accented letters, "氘€" as "뮀"; a Windows-932 cell
    // leans to the code page by that weight alone now and then): only where
    // no cell leans to the code page with it either (but under Big5, which
    // reads UTF-8's Cyrillic as second-level ideographs, and a lone letter of
    // an abbreviation, "п.н.е.", leans to them by that weight alone), and the
    // clear cells make more than half the evidence needed or, set aside, most
    // cells clearly favour UTF-8. Where the file is still a close call, what
    // is asked is as before.
    const bool codePageCellsBar = w.codePage.leaning > 0 && cp != CodePage::Big5;
    if (w.cells > kFewCells && w.codePageLeaningHeld == 0 &&
        (!IsDoubleByte(cp) ||
         (!codePageCellsBar && (2 * w.utf8.ClearEvidence() > kEnoughEvidence || 2 * w.utf8Held.clear > w.cells)))) {
        static const CellsFavouring kNone;
        ReadingChoice held = Choose(w, cp, w.utf8Held, kNone);
        if (!held.close) return held;
    }
    return Choose(w, cp, w.utf8, w.codePage);
}

}  // namespace vq
