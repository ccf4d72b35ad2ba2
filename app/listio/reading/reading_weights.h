// The rules of weighing one reading of a stretch of text: what it holds that
// no one types in a name, each sign by how sure it is, and what its
// characters weigh by how common they are. A reading that weighs clearly
// more than the other is the misreading.
//
// The signs, from the surest:
// - a character no one types (kNoOne): a control or format character but
//   the few typed ones, a letter of a script none of the program's code
//   pages holds, a phonetic letter or accent (but the letters of
//   orthographies among them, the raised ordinal letters "ª", "ᵉ" and the
//   spacing accents of single-byte code pages "˛", "ˇ"), a Hebrew point, a
//   mark on nothing it could stand on (but a sign it makes one character
//   with: "¨" and the grave), a Latin accent on a letter of an alphabet
//   without capitals or a CJK character, an Arabic vowel sign on a letter of
//   another alphabet or a CJK character, a raised letter no code page holds
//   after a letter of another alphabet or at the start of a word that goes
//   on after it ("ʳG"); in the UTF-8 reading, a character that canonical
//   normalisation replaces and the locale's code page does not hold (U+037E
//   for ";");
// - a pair no typed name holds (kSure): letters of two alphabets side by
//   side (but an ASCII capital before a letter of another alphabet with
//   capitals, or after a word of one: "HЕё", "КиевTG", and an ASCII small
//   letter typed for its Cyrillic look-alike: "адзiн", and Windows-932's
//   Greek beside its Cyrillic: "ηП"); a CJK character right before "@" and
//   the like; a lone half-width katakana between full-width characters
//   ("繧ｸ繝ｧ");
// - the form UTF-8 takes in a single-byte code page (WeighUtf8Pattern, in
//   the code page's reading of a stretch): a sign on a continuation byte
//   between others ("Ð“Ð¾Ñ€", "â‚¬"), two or more UTF-8 characters the data
//   file holds ("РњРѕСЃРєРІР°"; two of two bytes only in a word of ASCII
//   letters or with a sign before the end), or one inside a word of ASCII
//   letters ("MÃ¼ller") or whose lead is a capital right after a small
//   letter ("CafÃ©"); odd where one raised letter the data file cannot hold
//   after a number reads as a letter glued to it and two more ("100áµ“").
// These are sure signs (ReadingWeigher::Sure, StretchWeights), and only
// these: lesser signs that add up as much are none. A file of a few names is
// taken without a question only on one of them. A letter beside a sign (a
// symbol, a currency sign, a superscript or other number, punctuation) is
// never one by itself: "CAFÉ™" and "Д№" are exports whose bytes read "CAFə"
// and "Ĺ" as UTF-8, "м²" and "Zone ²" are typed.
// - a word of two or more Latin letters beyond ASCII and none in ASCII
//   ("õü", kAccentsOnly);
// - kRare: a letter of an alphabet that no single-byte code page of the
//   program holds; a symbol no code page of the program holds; a
//   mathematical symbol that no single-byte code page holds (Unicode's Math
//   property), but arrows, shapes and full-width forms; a symbol of a block
//   no name holds (technical, Braille, CJK radicals); a typed format
//   character; but never a decoration (a line of box drawing, a shape, a
//   star, a heart, a dingbat, an emoji), nor in the UTF-8 reading a symbol
//   the locale's code page holds ("═≈" under GBK);
// - odd (kOdd): an ASCII capital right before a letter of another alphabet
//   with capitals (typed on the wrong keyboard layout, or for its look-alike:
//   "HЕё"), or ASCII capitals right after one ("КиевTG"); a sign of an
//   alphabet's own beside a letter of another (Hebrew's geresh, an ordinal
//   indicator); a quote inside a word; a small Latin letter right before a
//   capital, one of them beyond ASCII ("urÄŤenie"); a symbol beside a CJK
//   character (but one East Asian texts write wide: "寸法㎜", "￥") or a
//   letter (not "®", a unit or a raised digit after one; not the signs of a
//   word framed by one sign repeated on both sides in the UTF-8 reading,
//   "﹩Ϋ﹩", "★Анна★"); two signs beyond ASCII side by side ("©®", but not
//   one symbol repeated, "★★", "━━━━", nor a decoration beside another sign,
//   "═≈", "━★━"); in Windows-932's reading, a character of the bytes
//   E2 80-BF, where UTF-8's punctuation and symbols begin ("═≈" reads
//   "笊絶沿"), which that code page holds only a few rare kanji at;
//   half-width katakana beside a full-width CJK character or glued
//   to a Latin letter ("ﾎｼs"); a Hangul syllable beyond KS X 1001's 2,350,
//   which nobody writes, glued to an ASCII letter after it: the form a
//   double-byte code page's character whose trail byte is an ASCII letter
//   takes in UTF-8 ("諢描" of a Big5 export reads "롴y"); any Hangul
//   syllable glued after an ideograph where the code page holds no Hangul
//   ("魏肥￠" of a Windows-932 export reads "鰔쁑"); a small ASCII letter
//   alone after a CJK character, no letter after it ("鰉f"); a small letter
//   beyond ASCII beside a CJK character ("β版" is written, though); a mark
//   shared by scripts that does not compose with the letter before it; a
//   raised letter no code page holds right after a sign, or glued to an
//   ASCII letter or digit after it, inside a word ("HʰPh"); in the UTF-8
//   reading of a stretch of one character of two bytes, where the
//   single-byte code page's reading is a letter glued to a sign ("CAFÉ™",
//   which reads "CAFə"), but a unit's letter; in the code page's reading,
//   each continuation byte past the first of the form UTF-8 takes, where it
//   is surely that form or holds a character the data file holds; in the
//   UTF-8 reading under a double-byte code page, a "|" that ends the cell,
//   whose last member it leaves empty (ReadingWeigher::End);
// - unusual (kUnusual): a mark on a letter; a CJK character right before an
//   ASCII letter, or a small ASCII letter right before a CJK character
//   ("Caf茅"; people write "iPhone手机" too);
// - seldom (kSeldom): a symbol beyond ASCII; a letter beyond ASCII standing
//   alone as a word ("é", "Ý Lan"), but as an initial ("É. Zola"); a raised
//   digit at a word's start or after a sign ("Зал ²");
// - a UTF-8 reading of a stretch that holds a character the data file's
//   texts cannot hold (kNotHeld): they are in the system code page, and the
//   import makes such a character "?"; the program's own list files hold only
//   what the data file holds, and every character of the code page's reading
//   is one it holds. Under a double-byte code page a letter of an alphabet
//   seldom seen under the locale counts as that only (below); under Big5 a
//   common Simplified Chinese character (GB2312's first level) counts only
//   where it stands alone or beside an ASCII character in the stretch, the
//   form a Big5 character whose trail byte is ASCII takes in UTF-8: in a
//   word of CJK characters it is the locale's language as the mainland
//   writes it;
// - the first letter of a word of an alphabet other than Latin beyond
//   ASCII (kWordStart; three times that under a locale whose code page lacks
//   Hebrew, Arabic or Thai), but a unit's Greek letter ("μs"); any
//   punctuation right after a capital beyond ASCII; a small letter beyond
//   ASCII right before a CJK character;
// - any character beyond ASCII (kLetterWeight): a reading that makes more
//   characters of the same bytes weighs more. Also a capital inside a word
//   of another alphabet ("кГц"), a dash between letters. A CJK character
//   weighs by how common it is in the national sets (reading_characters.h):
//   kana as common under Windows-932 only, among the rarer symbols under the
//   other double-byte code pages ("鈾モ櫏"), the rest of GBK beyond GB2312
//   as Big5's second level, and a character of a double-byte code page's
//   user-defined area, which its users fill with their own, a Hangul
//   syllable Windows-949 adds to KS X 1001 ("힀", UTF-8's "Ř" read so) and
//   KS X 1001's archaic letters ("ㅿ"), as an ideograph of no national set;
//   so too, in the UTF-8 reading, Hangul no code page holds (old jamo,
//   half-width letters: "ힳ", "ￚ").
// Characters people type in names weigh nothing more: CJK punctuation and
// brackets, guillemets, dashes, modifier apostrophes, the schwa, a unit after
// a number ("50Ω", "1 kΩ"), a unit's Greek letter before the letters of the
// unit ("μs", "Ωm"), Hebrew's geresh and gershayim in its words ("ג׳ורג׳",
// "צה״ל"), a raised digit after a letter ("м²").
// Every sum stops at a bound rather than overflow: a stretch of any length
// weighs the more the more it holds.
#pragma once

#include <unicode/uchar.h>

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "listio/reading/reading_characters.h"
#include "platform/codepage.h"

namespace vq {

// How much a sign weighs against a reading, in steps of about two bits of how
// seldom people type what it shows.
enum ReadingWeight : int {
    kNoOne = 32,
    kSure = 12,
    kAccentsOnly = 10,
    kRare = 8,
    kOdd = 6,
    kUnusual = 5,
    kSeldom = 4,
    kNotHeld = 4,
    kWordStart = 3,
    kLetterWeight = 2,
};

// The steps of weighing a reading kept once weighed: what a character adds
// after a state of the weighing, by the whole state a step reads (the last
// character and its kinds, whether the one before is a letter and whether a
// full-width CJK character, the word so far) and the character's bytes in
// the reading. Names share their letters and the letters beside them, so a
// step is weighed once and looked up after; what is looked up is what the
// step would weigh, so the weighing is the same with the memo and without.
class StepMemo {
public:
    // Room for `entries` steps (a power of two; 0: none kept) of weighing
    // under a code page whose seldom seen alphabets are `foreign`
    // (ForeignAlphabets), made at the first Make(): a text whose first
    // stretches tell all costs nothing for it.
    StepMemo(size_t entries, uint32_t foreign);
    void Make();
    struct Step {
        uint64_t next = 0;  // the state after it (ReadingWeigher::State)
        int32_t signs = 0;
        uint8_t level = 0;
        uint16_t flags = 0;  // kStepSure, kStepUnheld and what the walk keeps of the step
    };
    static constexpr uint8_t kStepSure = 1, kStepUnheld = 2;
    bool Kept() const { return !slots_.empty(); }
    // The state a reading begins in after the ASCII character `before`.
    uint64_t BeginState(uint8_t before) const { return begin_[before & 0x7F]; }
    // The step of `input` (StepInput) after `state`, if kept.
    const Step* Find(uint64_t state, uint64_t input) const {
        for (size_t k = Home(state, input), n = 0; n < kProbes; ++n, k = (k + 1) & mask_) {
            const Slot& slot = slots_[k];
            if (slot.input == input && slot.state == state) return &slot.step;
            if (slot.input == 0) return nullptr;
        }
        return nullptr;
    }
    // Keeps the step (where its slots are taken, in place of another) and
    // gives it back.
    const Step& Keep(uint64_t state, uint64_t input, const Step& step);
    // The steps of both readings over the same bytes, where both read a
    // character there (a UTF-8 character and the code page's reading of its
    // bytes, or the ASCII character after a stretch): kept together as well,
    // so that most characters cost one look for both. Each is the step its
    // reading would take alone.
    struct Steps {
        Step utf8;
        Step codePage;
    };
    const Steps* FindBoth(uint64_t utf8State, uint64_t codePageState, uint64_t input) const {
        for (size_t k = Home(utf8State ^ std::rotl(codePageState, 29), input) & bothMask_, n = 0; n < kProbes;
             ++n, k = (k + 1) & bothMask_) {
            const BothSlot& slot = both_[k];
            if (slot.input == input && slot.utf8State == utf8State && slot.codePageState == codePageState)
                return &slot.steps;
            if (slot.input == 0) return nullptr;
        }
        return nullptr;
    }
    void KeepBoth(uint64_t utf8State, uint64_t codePageState, uint64_t input, const Steps& steps);

private:
    // A step is looked for in its home slot and the three after it.
    static constexpr size_t kProbes = 4;
    struct Slot {
        uint64_t state = 0;
        uint64_t input = 0;  // 0: empty
        Step step;
    };
    size_t Home(uint64_t state, uint64_t input) const {
        return static_cast<size_t>(((state ^ (input * 0x9E3779B97F4A7C15u)) * 0xD6E8FEB86659FD93u) >> shift_);
    }
    std::vector<Slot> slots_;
    struct BothSlot {
        uint64_t utf8State = 0;
        uint64_t codePageState = 0;
        uint64_t input = 0;  // 0: empty
        Steps steps;
    };
    // Half as many as of single steps: the states of the two readings go
    // together, as both follow the same characters. (With a quarter as
    // many, a file of 40,000 varied names pushes out some 12,000 of its
    // pairs of steps and weighs them again at every read; with half, fewer
    // than a thousand.)
    std::vector<BothSlot> both_;
    size_t bothMask_ = 0;
    size_t mask_ = 0;
    int shift_ = 64;
    uint32_t foreign_ = 0;
    uint64_t begin_[128] = {};
};

// What a step's input is: the character's bytes (up to four, the first
// lowest), how many, and whether they are a character of the UTF-8 reading,
// one of the code page's, the ASCII character after a stretch, or the
// characters a single-byte code page reads the bytes of one UTF-8 character
// as. The top bit marks a slot taken.
enum class StepOf : uint64_t { Utf8 = 0, CodePage = 1, End = 2, CodePageRun = 3 };
inline uint64_t StepInput(StepOf of, uint32_t bytes, size_t length) {
    return uint64_t{bytes} | (uint64_t{length} << 32) | (static_cast<uint64_t>(of) << 40) | (uint64_t{1} << 63);
}

// What one reading of a stretch weighs, character by character.
class ReadingWeigher {
public:
    // `foreign`: the alphabets the locale's code page does not hold whose
    // words are seldom seen under it (ForeignAlphabets).
    explicit ReadingWeigher(uint32_t foreign) : foreign_(foreign) {}
    // What the characters weigh by how common they are, and the signs of
    // what no one types, which count for no more than two characters no one
    // types in one stretch.
    int Weight() const;
    // Whether the reading holds a sure sign: a character no one types, or a
    // pair no typed name holds.
    bool Sure() const { return sure_; }
    // Whether it holds a character the data file's texts cannot hold.
    bool Unheld() const { return unheld_; }
    // A stretch begins after this ASCII character (0: the start of a cell).
    void Begin(uint8_t before);
    // The next character, its kinds (ClassOf) and what it weighs by how
    // common it is (0 for none but a letter's).
    void Next(int32_t c, uint32_t bits, int level);
    // The ASCII character after the stretch (0: the end of a cell), which
    // only stands beside it.
    void End(uint8_t after);
    // The state a step reads, packed: the last character and its kinds,
    // whether the one before is a letter and whether a full-width CJK
    // character, and the word so far.
    uint64_t State() const;
    // A weigher in `state` with nothing weighed yet.
    static ReadingWeigher InState(uint32_t foreign, uint64_t state);
    // What it weighed so far as a step to `State()`.
    StepMemo::Step Taken() const;

private:
    struct PairSign {
        int weight = 0;
        bool sure = false;
    };
    PairSign Pair(uint32_t a, uint32_t b, int32_t c) const;
    int CaseAndStart(uint32_t a, uint32_t b) const;
    // A sign of `w`; `sure`: one no typed name holds.
    void Sign(int w, bool sure);
    // `bits` of `c`, the character after the last (0: none).
    void Word(uint32_t bits, int32_t c);
    // The next character's `next` kinds (0: none), after a letter written
    // inside words only (WordLetter).
    void AfterWordLetter(uint32_t next);

    uint32_t foreign_;
    int levels_ = 0;
    int signs_ = 0;
    bool sure_ = false;
    bool unheld_ = false;
    uint32_t previous_ = 0;
    uint32_t beforePrevious_ = 0;
    int32_t previousChar_ = 0;
    // The word the last character belongs to: its letters beyond ASCII (no
    // more than two are told apart), whether it has ASCII letters, whether all are Latin.
    int letters_ = 0;
    bool asciiLetters_ = false;
    bool latinOnly_ = true;
    // The last character is a raised letter at a word's start.
    bool raisedStart_ = false;
};

// One compare: the capitals and small letters differ in bit 5 alone.
inline bool AsciiLetterByte(uint8_t b) { return static_cast<uint8_t>((b | 0x20) - 'a') < 26; }

// What an ASCII byte beside a stretch is as far as the weighing goes, all the
// table of weighed stretches keeps of it: a small letter typed for the
// Cyrillic one it looks like ('i') or another ('a'), a capital letter ('A'),
// a digit ('0'), a stop ('.'), a sign no name puts after a CJK character
// ('@'), a NUL, which the weighing takes for a cell's edge (0), or another
// (' '); one byte of each stands for the rest.
inline uint8_t NeighbourKind(uint8_t b) {
    if (b == 0) return 0;
    if (b >= 'a' && b <= 'z') return CyrillicLookAlike(b) ? 'i' : 'a';
    if (b >= 'A' && b <= 'Z') return 'A';
    if (b >= '0' && b <= '9') return '0';
    if (b == '.') return '.';
    if (ClassOf(b) & kNoCjkBefore) return '@';
    return ' ';
}
// Whether a word of ASCII letters, three or more, ends right before `start`
// or begins at `end` (of `n` bytes): a word of an alphabet, where a few
// letters beside an ideograph are as often an abbreviation or a code.
inline bool AsciiWordBefore(const unsigned char* bytes, size_t start) {
    return start >= 3 && AsciiLetterByte(bytes[start - 1]) && AsciiLetterByte(bytes[start - 2]) &&
           AsciiLetterByte(bytes[start - 3]);
}
inline bool AsciiWordAfter(const unsigned char* bytes, size_t n, size_t end) {
    return end + 2 < n && AsciiLetterByte(bytes[end]) && AsciiLetterByte(bytes[end + 1]) &&
           AsciiLetterByte(bytes[end + 2]);
}

// Whether `b` is the letter of a unit's prefix before its unit ("kMGTmnp":
// "MΩ", "kΩ").
inline bool UnitPrefixByte(uint8_t b) {
    return b == 'k' || b == 'M' || b == 'G' || b == 'T' || b == 'm' || b == 'n' || b == 'p';
}
// Whether `lead` begins a UTF-8 Latin sign or Greek letter of two bytes, a
// unit's letter among them ("µ", "Ω"): the stretches whose weighing reads
// whether a prefix's letter stands before them, as the table of weighed
// stretches keeps it.
inline bool UnitLetterLead(uint8_t lead) { return lead == 0xC2 || lead == 0xCE || lead == 0xCF; }

// Whether a capitalised word of ASCII letters begins at `at` of `bytes` (of
// `n`): a capital and a small letter.
inline bool CapitalisedWordAt(const unsigned char* bytes, size_t n, size_t at) {
    return at + 1 < n && bytes[at] >= 'A' && bytes[at] <= 'Z' && bytes[at + 1] >= 'a' && bytes[at + 1] <= 'z';
}

// Whether the ASCII letters from `at` of `bytes` (of `n`) end a word that
// another follows, a space or a hyphen apart ("d-Ndebele", "o Branco").
inline bool AnotherWordFollows(const unsigned char* bytes, size_t n, size_t at) {
    size_t k = at;
    while (k < n && AsciiLetterByte(bytes[k])) ++k;
    return k > at && k + 1 < n && (bytes[k] == ' ' || bytes[k] == '-') && AsciiLetterByte(bytes[k + 1]);
}

// Whether the stretch [start, end) of `bytes` (of `n`), two bytes whose first
// begins a letter beyond Latin-1's signs, ends a word of one ASCII capital
// before it that another word follows: "Dé" of an Irish date ("Dé Luain").
inline bool EndsWordOfLoneCapital(const unsigned char* bytes, size_t n, size_t start, size_t end) {
    return end + 1 < n && bytes[end] == ' ' && start >= 1 && bytes[start - 1] >= 'A' && bytes[start - 1] <= 'Z' &&
           end - start == 2 && bytes[start] >= 0xC3 && (start < 2 || !AsciiLetterByte(bytes[start - 2])) &&
           AsciiLetterByte(bytes[end + 1]);
}

// Whether `b`, the byte after a cell's text, ends the cell: a separator of
// cells or of a cell's members, a line end, a quote, or the end of the text
// (0).
inline bool CellEdgeByte(uint8_t b) {
    return b == 0 || b == ',' || b == ';' || b == '|' || b == '\t' || b == '\r' || b == '\n' || b == '"';
}

// Latin1SignBesideWord of a symbol or number of the Latin-1 block: told
// apart from most stretches in line.
[[gnu::noinline]] inline bool Latin1SignBesideWordAt(const unsigned char* bytes, size_t n, size_t start, size_t end,
                                                     bool syllable) {
    const auto edge = [](uint8_t b) { return b != 0 && CellEdgeByte(b); };
    // A word of a name: a capital, a small letter and one or more letters
    // ("Zone", "SignWriting"). (Abbreviations in capitals, "CH", stand as
    // often beside an ideograph or a syllable of the code page's own.)
    const auto word = [&](size_t from, size_t to) {
        if (to - from < 3 || !(bytes[from] >= 'A' && bytes[from] <= 'Z') ||
            !(bytes[from + 1] >= 'a' && bytes[from + 1] <= 'z'))
            return false;
        for (size_t k = from + 2; k < to; ++k)
            if (!AsciiLetterByte(bytes[k])) return false;
        return true;
    };
    // A raised digit after a word is its power or a note to it, whatever
    // the word's case ("CH ³"), likelier than one Hangul syllable after an
    // abbreviation, as Korean words are seldom one syllable. A Chinese word
    // is often one ideograph ("TG 鲁" in GBK), and an abbreviation's other
    // signs, and what stands before one, are as often a syllable of the code
    // page's own ("TG 짤", "糧 HQ" in Big5).
    const uint8_t sign = bytes[start + 1];
    const bool raised = syllable && (sign == 0xB2 || sign == 0xB3 || sign == 0xB9);
    const auto capitals = [&](size_t from, size_t to) {
        if (to - from < 2) return false;
        for (size_t k = from; k < to; ++k)
            if (!(bytes[k] >= 'A' && bytes[k] <= 'Z')) return false;
        return true;
    };
    if ((end == n || edge(bytes[end])) && start >= 3 && bytes[start - 1] == ' ') {
        size_t k = start - 1;
        while (k > 0 && AsciiLetterByte(bytes[k - 1])) --k;
        return (k == 0 || edge(bytes[k - 1]) || bytes[k - 1] == ' ') &&
               (word(k, start - 1) || (raised && capitals(k, start - 1)));
    }
    if ((start == 0 || edge(bytes[start - 1])) && end + 2 < n && bytes[end] == ' ') {
        size_t k = end + 1;
        while (k < n && AsciiLetterByte(bytes[k])) ++k;
        return (k == n || edge(bytes[k]) || bytes[k] == ' ') && word(end + 1, k);
    }
    return false;
}

// Whether the stretch [start, end) of `bytes` (of `n`) is one UTF-8 sign of
// the Latin-1 block ("½", "²", "©": the lead C2) at an edge of its cell,
// beside a capitalised word of ASCII letters a space apart, alone or the
// first or last of a name's words ("Zone ²", "½ Club", "² Grzegorz
// Kowalczyk"), or under Windows-949 a raised digit after a word in capitals
// ("CH ³", `syllable`). A code page reads the sign as a lone ideograph,
// syllable or pair of letters beside the word ("Zone 簡", "Alpha ВЅ"), as
// likely in a name typed in it, but such a sign beside a word is commoner:
// the likelier reading, where a person is asked.
inline bool Latin1SignBesideWord(const unsigned char* bytes, size_t n, size_t start, size_t end,
                                 bool syllable = false) {
    // A symbol or a number ("©", "½"); punctuation ("¡", "«") and letters
    // ("µ") stand glued to the words they belong to.
    if (end - start != 2 || bytes[start] != 0xC2 || !(U_GET_GC_MASK(bytes[start + 1]) & (U_GC_S_MASK | U_GC_NO_MASK)))
        return false;
    return Latin1SignBesideWordAt(bytes, n, start, end, syllable);
}

// The weights one stretch gives either reading, and whether each holds a
// sure sign.
struct StretchWeights {
    int utf8 = 0;
    int codePage = 0;
    bool utf8Sure = false;
    bool codePageSure = false;
    bool whole = true;      // in the code page
    bool utf8Whole = true;  // well-formed UTF-8
    // The code page's reading is the form a letter or sign of UTF-8 takes
    // in a double-byte code page (a lone ideograph among a cell's text),
    // which its own exports seldom take.
    bool codePageUtf8Form = false;
    // The code page's reading is the form of the program's export of a name
    // decorated with a sign, a capital glued to the sign, where UTF-8 reads
    // one letter the data file's texts cannot hold ("Д№" and "Ĺ").
    bool codePageExportForm = false;
    // The UTF-8 reading weighs kNotHeld more for a character the data file
    // cannot hold: under a single-byte code page how many characters beyond
    // ASCII it holds (no more than two are told apart; one of three bytes or
    // more that the code page reads as letters alone counts two), under a
    // double-byte one 1; 0 where it weighs none more.
    uint8_t utf8Unheld = 0;
    bool operator==(const StretchWeights&) const = default;
};

// The code page a stretch is read in: its characters found so far
// (CodePageCharacters), the alphabets seldom seen under it
// (ForeignAlphabets), how many bytes each first byte takes, and the steps of
// weighing kept for it (null: none).
struct StretchReading {
    CodePage cp;
    uint32_t foreign;
    std::atomic<uint32_t>* found;
    const uint8_t* charBytes;
    StepMemo* steps = nullptr;
    bool doubleByte = false;
};

// Weighs the stretch [start, end) of `bytes` (of `n`), bytes beyond ASCII and
// the ASCII trail bytes of the code page's characters, beside its ASCII
// neighbours, in both readings.
StretchWeights WeighStretch(const unsigned char* bytes, size_t n, size_t start, size_t end, const StretchReading& scan);

}  // namespace vq
