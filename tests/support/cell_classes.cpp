#include "support/cell_classes.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/unistr.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace vq::test {

bool Exportable(const std::string& text, CodePage cp) { return CanEncode(text, cp); }

namespace {

std::string Utf8(UChar32 c) {
    std::string out;
    icu::UnicodeString(c).toUTF8String(out);
    return out;
}

std::string Repeat(const std::string& s, size_t n) {
    std::string out;
    for (size_t k = 0; k < n; ++k) out += s;
    return out;
}

template <typename T>
const T& Pick(const std::vector<T>& from, std::mt19937& random) {
    return from[random() % from.size()];
}

bool Normal(UChar32 c) {
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
    const icu::UnicodeString s(c);
    error = U_ZERO_ERROR;
    return unorm2_isNormalized(nfc, s.getBuffer(), s.length(), &error) && U_SUCCESS(error);
}

UScriptCode ScriptOf(UChar32 c) {
    UErrorCode error = U_ZERO_ERROR;
    return uscript_getScript(c, &error);
}

bool IsCjk(UChar32 c) {
    const UScriptCode script = ScriptOf(c);
    return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
           script == USCRIPT_HANGUL;
}

// Whether a single-byte code page of the program holds the character: its
// symbols are what UTF-8 read in one makes beside letters ("MÃ¼ller",
// "CafÃ©"), so a name glued to one is that misreading's very look.
bool HeldBySingleByteCodePage(const std::string& c) {
    static std::map<std::string, bool> held;
    auto [at, added] = held.try_emplace(c, false);
    if (added)
        for (int k = 0; k < kCodePageCount && !at->second; ++k)
            at->second = !IsDoubleByte(static_cast<CodePage>(k)) && CanEncode(c, static_cast<CodePage>(k));
    return at->second;
}

// The scripts whose words stand beside the classes' characters, and the
// languages whose names of countries and languages give them.
enum Script { kAscii, kLatin, kCyrillic, kGreek, kHebrew, kArabic, kThai, kChinese, kJapanese, kKorean, kScripts };
constexpr const char* kLanguagesOf[kScripts][4] = {
    {"en"},
    {"de", "fr", "pl", "tr"},
    {"ru", "uk", "bg"},
    {"el"},
    {"he"},
    {"ar", "fa"},
    {"th"},
    {"zh", "zh_Hant"},
    {"ja"},
    {"ko"},
};

// Whether every character of a word is a letter or a mark, its first a
// letter (a Thai word does not begin with a vowel sign), of `script`'s
// writing.
bool WordOf(const icu::UnicodeString& w, Script script) {
    if (w.length() < 2 && script != kChinese && script != kJapanese) return false;
    bool high = false;
    for (int32_t i = 0; i < w.length(); i = w.moveIndex32(i, 1)) {
        const UChar32 c = w.char32At(i);
        const uint32_t mask = U_GET_GC_MASK(c);
        if (!(mask & (U_GC_L_MASK | U_GC_M_MASK))) return false;
        if (i == 0 && !(mask & U_GC_L_MASK)) return false;
        if (c >= 0x80) high = true;
    }
    return script == kAscii ? !high : high;
}

// The words of the names of countries and languages in a script's
// languages, each once.
std::vector<std::string> WordsOf(Script script) {
    std::set<std::string> words;
    const auto add = [&](const UChar* text, int32_t n) {
        const icu::UnicodeString name(text, n);
        for (int32_t from = 0; from < name.length();) {
            int32_t to = name.indexOf(u' ', from);
            if (to < 0) to = name.length();
            const icu::UnicodeString w = name.tempSubStringBetween(from, to);
            std::string out;
            if (WordOf(w, script)) words.insert(w.toUTF8String(out));
            from = to + 1;
        }
    };
    for (const char* language : kLanguagesOf[script]) {
        if (!language) continue;
        UChar buffer[256];
        for (const char* const* c = uloc_getISOCountries(); *c; ++c) {
            const std::string id = std::string("und_") + *c;
            UErrorCode error = U_ZERO_ERROR;
            const int32_t n = uloc_getDisplayCountry(id.c_str(), language, buffer, 256, &error);
            if (U_SUCCESS(error) && error != U_USING_DEFAULT_WARNING && n > 0 && n < 256) add(buffer, n);
        }
        for (const char* const* l = uloc_getISOLanguages(); *l; ++l) {
            UErrorCode error = U_ZERO_ERROR;
            const int32_t n = uloc_getDisplayLanguage(*l, language, buffer, 256, &error);
            if (U_SUCCESS(error) && error != U_USING_DEFAULT_WARNING && n > 0 && n < 256) add(buffer, n);
        }
    }
    return {words.begin(), words.end()};
}

const std::vector<std::string>& Words(Script script) {
    static const std::vector<std::vector<std::string>> all = [] {
        std::vector<std::vector<std::string>> w;
        for (int s = 0; s < kScripts; ++s) w.push_back(WordsOf(static_cast<Script>(s)));
        return w;
    }();
    return all[static_cast<size_t>(script)];
}

// Of `set`, what an export may hold, where the cell is for one.
const std::vector<std::string>& Held(const std::vector<std::string>& set, const CellFor& cell) {
    if (!cell.exported) return set;
    static std::map<std::pair<const void*, CodePage>, std::vector<std::string>> held;
    auto [at, added] = held.try_emplace({&set, cell.cp});
    if (added)
        for (const std::string& s : set)
            if (Exportable(s, cell.cp)) at->second.push_back(s);
    return at->second;
}

// A word: in ASCII half the time, else of any script.
std::string AnyWord(std::mt19937& random) {
    const auto script = random() % 2 ? kAscii : static_cast<Script>(1 + random() % (kScripts - 1));
    return Pick(Words(script), random);
}

std::string Digits(std::mt19937& random) {
    static const char* const kNumbers[] = {"1", "5", "10", "47", "100", "2.2", "4.7", "220", "1000"};
    return kNumbers[random() % std::size(kNumbers)];
}

// The scripts of the program's code pages, and the blocks of phonetic
// signs, which no name holds.
bool TypedScript(UChar32 c) {
    static const UScriptCode kScriptsHeld[] = {USCRIPT_COMMON,   USCRIPT_LATIN,    USCRIPT_GREEK, USCRIPT_CYRILLIC,
                                               USCRIPT_HEBREW,   USCRIPT_ARABIC,   USCRIPT_THAI,  USCRIPT_HAN,
                                               USCRIPT_HIRAGANA, USCRIPT_KATAKANA, USCRIPT_HANGUL};
    static const UBlockCode kPhonetic[] = {UBLOCK_SPACING_MODIFIER_LETTERS, UBLOCK_MODIFIER_TONE_LETTERS,
                                           UBLOCK_PHONETIC_EXTENSIONS, UBLOCK_IPA_EXTENSIONS};
    return std::find(std::begin(kScriptsHeld), std::end(kScriptsHeld), ScriptOf(c)) != std::end(kScriptsHeld) &&
           std::find(std::begin(kPhonetic), std::end(kPhonetic), ublock_getCode(c)) == std::end(kPhonetic);
}

// Whether a code page of the program holds the character.
bool HeldBySomeCodePage(UChar32 c) {
    const std::string s = Utf8(c);
    for (int k = 0; k < kCodePageCount; ++k)
        if (CanEncode(s, static_cast<CodePage>(k))) return true;
    return false;
}

// The symbols of the Basic Multilingual Plane in `blocks` (or out of them),
// normalised, of the scripts of names; with `typedOnly`, only those a code
// page of the program holds or phones type (emoji).
std::vector<std::string> Symbols(const std::vector<UBlockCode>& blocks, bool inBlocks, bool typedOnly) {
    std::vector<std::string> out;
    for (UChar32 c = 0xA0; c <= 0xFFFF; ++c) {
        if (!(U_GET_GC_MASK(c) & U_GC_S_MASK) || !Normal(c) || !TypedScript(c)) continue;
        const bool in = std::find(blocks.begin(), blocks.end(), ublock_getCode(c)) != blocks.end();
        if (in != inBlocks) continue;
        if (typedOnly && !u_hasBinaryProperty(c, UCHAR_EMOJI) && !HeldBySomeCodePage(c)) continue;
        out.push_back(Utf8(c));
    }
    return out;
}

const std::vector<UBlockCode> kDingbats = {UBLOCK_DINGBATS};
const std::vector<UBlockCode> kBoxes = {UBLOCK_BOX_DRAWING, UBLOCK_BLOCK_ELEMENTS};
const std::vector<UBlockCode> kArrows = {UBLOCK_ARROWS, UBLOCK_SUPPLEMENTAL_ARROWS_A, UBLOCK_SUPPLEMENTAL_ARROWS_B,
                                         UBLOCK_MISCELLANEOUS_SYMBOLS_AND_ARROWS};

// `word` and `symbol` glued, as decorations stand after a name ("Mom♥",
// "小明★"), but apart after a letter beyond ASCII of an alphabet where the
// symbol is one of a single-byte code page's.
std::string Glued(const std::string& word, const std::string& symbol) {
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(word);
    const UChar32 last = u.char32At(u.length() - 1);
    return word + (last >= 0x80 && !IsCjk(last) && HeldBySingleByteCodePage(symbol) ? " " : "") + symbol;
}

// The languages whose letters a code page is written in.
std::vector<const char*> LanguagesOf(CodePage cp) {
    switch (cp) {
        case CodePage::Windows1250: return {"pl", "cs", "hu"};
        case CodePage::Windows1251: return {"ru", "uk", "bg"};
        case CodePage::Windows1253: return {"el"};
        case CodePage::Windows1254: return {"tr"};
        case CodePage::Windows1255: return {"he"};
        case CodePage::Windows1256: return {"ar", "fa"};
        case CodePage::Windows1257: return {"lt", "lv"};
        case CodePage::Windows1258: return {"vi"};
        case CodePage::Windows874: return {"th"};
        case CodePage::Windows932: return {"ja"};
        case CodePage::Windows949: return {"ko"};
        case CodePage::Big5: return {"zh_Hant"};
        case CodePage::Gbk: return {"zh"};
        default: return {"de", "fr", "es"};
    }
}

// Whether the bytes of a CJK character are of the first level of a
// double-byte code page's national set, the characters names are commonly
// written with (kana and Hangul whole).
bool FirstLevel(const std::string& bytes, CodePage cp) {
    if (bytes.size() != 2) return true;
    const int code = static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]);
    switch (cp) {
        case CodePage::Gbk: return code >= 0xB0A1 && code <= 0xD7F9;
        case CodePage::Big5: return code >= 0xA440 && code <= 0xC67E;
        case CodePage::Windows932: return (code >= 0x8240 && code <= 0x8396) || (code >= 0x889F && code <= 0x9872);
        case CodePage::Windows949: return code >= 0xB0A1 && code <= 0xC8FE;
        default: return true;
    }
}

// The letters beyond ASCII of a code page's languages (ICU's exemplar
// characters, capitals too) that an export may hold: of the double-byte code
// pages' ideographs, those of the first level.
const std::vector<std::string>& OwnLetters(CodePage cp) {
    static std::map<CodePage, std::vector<std::string>> letters;
    auto [at, added] = letters.try_emplace(cp);
    if (!added) return at->second;
    std::set<std::string> set;
    for (const char* language : LanguagesOf(cp)) {
        UErrorCode error = U_ZERO_ERROR;
        ULocaleData* data = ulocdata_open(language, &error);
        if (U_FAILURE(error)) continue;
        USet* exemplar = ulocdata_getExemplarSet(data, nullptr, USET_ADD_CASE_MAPPINGS, ULOCDATA_ES_STANDARD, &error);
        for (int32_t k = 0; U_SUCCESS(error) && k < uset_getItemCount(exemplar); ++k) {
            UChar32 a = 0, b = 0;
            UErrorCode itemError = U_ZERO_ERROR;
            if (uset_getItem(exemplar, k, &a, &b, nullptr, 0, &itemError) != 0) continue;
            for (UChar32 c = std::max<UChar32>(a, 0x80); c <= b; ++c)
                if (Exportable(Utf8(c), cp) && (!IsCjk(c) || FirstLevel(EncodeText(Utf8(c), cp), cp)))
                    set.insert(Utf8(c));
        }
        if (exemplar) uset_close(exemplar);
        ulocdata_close(data);
    }
    at->second.assign(set.begin(), set.end());
    return at->second;
}

// Whether `bytes` are UTF-8 but for a character they may end inside, and
// whether they end whole.
bool Utf8Prefix(std::string_view bytes, bool& whole) {
    size_t i = 0;
    whole = true;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
        if (length == 0) return false;
        for (size_t k = 1; k < length; ++k) {
            if (i + k >= bytes.size()) {
                whole = false;
                return true;
            }
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            const bool second = k == 1;
            const unsigned char low = second && lead == 0xE0 ? 0xA0 : second && lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = second && lead == 0xED ? 0x9F : second && lead == 0xF4 ? 0x8F : 0xBF;
            if (b < low || b > high) return false;
        }
        i += length;
    }
    return true;
}

// A cell of an export being made: its text and its bytes in the code page,
// which stay UTF-8 but for a character they may end inside.
class ExportCell {
public:
    explicit ExportCell(CodePage cp) : cp_(cp) {}
    // Appends `piece` where the bytes stay so; false (nothing appended) where
    // they would not.
    bool Append(const std::string& piece) {
        const std::string more = bytes_ + Encoded(piece);
        bool whole = true;
        if (!Utf8Prefix(more, whole)) return false;
        text_ += piece;
        bytes_ = more;
        return true;
    }
    bool Whole() const {
        bool whole = true;
        return Utf8Prefix(bytes_, whole) && whole;
    }
    const std::string& Text() const { return text_; }

private:
    const std::string& Encoded(const std::string& piece) {
        static std::map<std::pair<CodePage, std::string>, std::string> encoded;
        auto [at, added] = encoded.try_emplace({cp_, piece});
        if (added) at->second = EncodeText(piece, cp_);
        return at->second;
    }
    CodePage cp_;
    std::string text_, bytes_;
};

// The code page's letters of one writing, for the words of a cell: those of
// an alphabet with capitals apart from the small ones, CJK characters, and
// the marks of each (which stand after a letter only).
struct Writing {
    std::vector<std::string> capitals, letters, marks;
};
const std::vector<Writing>& Writings(CodePage cp) {
    static std::map<CodePage, std::vector<Writing>> all;
    auto [at, added] = all.try_emplace(cp);
    if (!added) return at->second;
    std::map<UScriptCode, Writing> by;
    for (const std::string& l : OwnLetters(cp)) {
        const UChar32 c = icu::UnicodeString::fromUTF8(l).char32At(0);
        if (c < 0x80) continue;
        UScriptCode script = ScriptOf(c);
        if (IsCjk(c)) script = USCRIPT_HAN;
        Writing& w = by[script];
        if (U_GET_GC_MASK(c) & U_GC_M_MASK)
            w.marks.push_back(l);
        else if (u_isupper(c))
            w.capitals.push_back(l);
        else if (u_isalpha(c))
            w.letters.push_back(l);
    }
    for (auto& [script, w] : by)
        if (!w.letters.empty()) at->second.push_back(std::move(w));
    return at->second;
}

// Appends a word of one writing of the code page, one to five letters (the
// first a capital now and then, a mark only after a letter), as far as the
// bytes stay UTF-8; false where not even its first letter fits.
bool AppendWord(ExportCell& cell, CodePage cp, std::mt19937& random) {
    const std::vector<Writing>& writings = Writings(cp);
    if (writings.empty()) return false;
    const Writing& w = Pick(writings, random);
    const size_t length = 1 + random() % 5;
    bool afterLetter = false;
    size_t n = 0;
    for (int tries = 0; n < length && tries < 60; ++tries) {
        const std::vector<std::string>* from = &w.letters;
        if (n == 0 && !w.capitals.empty() && random() % 3 == 0) from = &w.capitals;
        if (afterLetter && !w.marks.empty() && random() % 4 == 0) from = &w.marks;
        const bool mark = from == &w.marks;
        if (cell.Append(Pick(*from, random))) {
            ++n;
            afterLetter = !mark;
        }
    }
    return n > 0;
}

// For an export: a cell of the class's signs and the code page's words,
// made so that its bytes in the code page stay UTF-8 (a file of such cells
// reads both ways): one to three parts, words of one writing, ASCII words and
// numbers, and at least one sign, parted by blanks or a sign glued to what
// stands before it; a symbol of a single-byte code page never right beside a
// letter beyond ASCII (Glued).
std::string ExportWalk(const std::vector<std::string>& signs, std::mt19937& random, const CellFor& cell) {
    static const char* const kAscii[] = {"TG", "FM", "Club", "Team", "Radio", "Mom", "A", "B", "5", "10", "2.2"};
    if (signs.empty()) return {};
    ExportCell out(cell.cp);
    const size_t parts = 1 + random() % 3;
    const size_t signAt = random() % parts;
    enum { kNone, kLetterBeyondAscii, kOther } last = kNone;
    for (size_t k = 0; k < parts; ++k) {
        const bool sign = k == signAt || random() % 4 == 0;
        if (sign) {
            // Glued where a decoration or a unit is, but a symbol of a
            // single-byte code page or a letter of an alphabet never right
            // after a letter beyond ASCII.
            const bool wantGlue = last != kNone && random() % 2;
            bool taken = false;
            for (int tries = 0; tries < 20 && !taken; ++tries) {
                const std::string& s = Pick(signs, random);
                const UChar32 c = icu::UnicodeString::fromUTF8(s).char32At(0);
                const bool apart = (c >= 0x80 && u_isalpha(c) && !IsCjk(c)) || HeldBySingleByteCodePage(s);
                const bool glue = wantGlue && !(apart && last == kLetterBeyondAscii);
                ExportCell tried = out;
                if ((k == 0 || glue || tried.Append(" ")) && tried.Append(s)) {
                    out = tried;
                    taken = true;
                }
            }
            if (!taken) return {};
            last = kOther;
            continue;
        }
        if (k > 0 && !out.Append(" ")) return {};
        if (random() % 3 == 0) {
            if (!out.Append(kAscii[random() % std::size(kAscii)])) return {};
            last = kOther;
            continue;
        }
        if (!AppendWord(out, cell.cp, random)) return {};
        const icu::UnicodeString u = icu::UnicodeString::fromUTF8(out.Text());
        const UChar32 end = u.char32At(u.length() - 1);
        last = end >= 0x80 && !IsCjk(end) ? kLetterBeyondAscii : kOther;
    }
    return out.Whole() ? out.Text() : std::string();
}

// A symbol beside a name, doubled, alone, before or after it, glued or apart.
std::string SymbolCell(const std::vector<std::string>& all, std::mt19937& random, const CellFor& cell) {
    const std::vector<std::string>& set = Held(all, cell);
    if (set.empty()) return {};
    if (cell.exported) return ExportWalk(set, random, cell);
    const std::string& s = Pick(set, random);
    const std::string& t = Pick(set, random);
    switch (random() % 9) {
        case 0: return s;
        case 1: return s + s;
        case 2: return s + t;
        case 3: return AnyWord(random) + " " + s + s;
        case 4: return s + s + " " + AnyWord(random);
        case 5: return Glued(AnyWord(random), s);
        case 6: return Glued(AnyWord(random), s + s);
        case 7: return s + " " + AnyWord(random) + " " + s;
        default: return random() % 2 ? Digits(random) + s : s + Digits(random);
    }
}

// Symbols of every kind (So, Sm, Sc, Sk) but those of the classes below.
std::string SymbolCells(std::mt19937& random, const CellFor& cell) {
    static const std::vector<std::string> set = [] {
        std::vector<UBlockCode> apart = kDingbats;
        apart.insert(apart.end(), kBoxes.begin(), kBoxes.end());
        apart.insert(apart.end(), kArrows.begin(), kArrows.end());
        return Symbols(apart, false, true);
    }();
    return SymbolCell(set, random, cell);
}

std::string Dingbats(std::mt19937& random, const CellFor& cell) {
    static const std::vector<std::string> set = Symbols(kDingbats, true, false);
    return SymbolCell(set, random, cell);
}

// Dividers of one character or two, and frames about a name.
std::string Boxes(std::mt19937& random, const CellFor& cell) {
    static const std::vector<std::string> all = Symbols(kBoxes, true, false);
    const std::vector<std::string>& set = Held(all, cell);
    if (set.empty()) return {};
    if (cell.exported) return ExportWalk(set, random, cell);
    const std::string& s = Pick(set, random);
    const std::string& t = Pick(set, random);
    const size_t n = 2 + random() % 11;
    switch (random() % 5) {
        case 0: return Repeat(s, n);
        case 1: return s + t;
        case 2: return Repeat(s, n) + " " + AnyWord(random) + " " + Repeat(s, n);
        case 3: return AnyWord(random) + " " + Repeat(s, n);
        default: return s + AnyWord(random) + t;
    }
}

// Arrows between names or before one: those of the arrows' blocks that a
// code page holds or phones type.
std::string Arrows(std::mt19937& random, const CellFor& cell) {
    static const std::vector<std::string> all = Symbols(kArrows, true, true);
    const std::vector<std::string>& set = Held(all, cell);
    if (set.empty()) return {};
    if (cell.exported) return ExportWalk(set, random, cell);
    const std::string& s = Pick(set, random);
    switch (random() % 5) {
        case 0: return AnyWord(random) + " " + s + " " + AnyWord(random);
        case 1: return AnyWord(random) + s + AnyWord(random);
        case 2: return s + " " + AnyWord(random);
        case 3: return random() % 2 ? s : s + s;
        default: return AnyWord(random) + " " + s;
    }
}

// Units with a Greek letter: micro (the letter and the sign) before the
// letters of a unit, ohms after a number or a prefix and before a unit.
std::string Units(std::mt19937& random, const CellFor& cell) {
    static const char* const kUnitLetters[] = {"s", "V", "A", "F", "H", "W", "g", "m", "l", "L", "Sv", "Gy", "mol"};
    static const std::string kMicro[] = {Utf8(0x03BC), Utf8(0x00B5)};
    static const std::string kOhm = Utf8(0x03A9);
    static const char* const kPrefixes[] = {"", "k", "M", "m", "G"};
    if (cell.exported) {
        static const std::vector<std::string> signs = {kMicro[0] + "F", kMicro[0] + "s", kMicro[1] + "V", kMicro[1],
                                                       kMicro[0],       "k" + kOhm,      kOhm + "m",      kOhm};
        return ExportWalk(Held(signs, cell), random, cell);
    }
    const std::string unit = kUnitLetters[random() % std::size(kUnitLetters)];
    const std::string blank = random() % 2 ? " " : "";
    std::string value;
    switch (random() % 4) {
        case 0: value = kMicro[random() % 2] + unit; break;
        case 1: value = Digits(random) + blank + kMicro[random() % 2] + unit; break;
        case 2: value = Digits(random) + blank + kPrefixes[random() % std::size(kPrefixes)] + kOhm; break;
        default: value = Digits(random) + blank + kOhm + (random() % 2 ? "m" : "cm"); break;
    }
    return random() % 3 ? value : AnyWord(random) + " " + value;
}

// Hebrew's signs that stand inside its words (by their word-break property):
// the geresh after a letter, the gershayim before an acronym's last.
struct HebrewSigns {
    std::string geresh, gershayim;
    std::vector<std::string> letters;
};
const HebrewSigns& Hebrew() {
    static const HebrewSigns signs = [] {
        HebrewSigns h;
        for (UChar32 c = 0x0590; c <= 0x05FF; ++c) {
            if (ScriptOf(c) != USCRIPT_HEBREW) continue;
            const auto wb = u_getIntPropertyValue(c, UCHAR_WORD_BREAK);
            if (u_charType(c) == U_OTHER_PUNCTUATION && wb == U_WB_ALETTER) h.geresh = Utf8(c);
            if (u_charType(c) == U_OTHER_PUNCTUATION && wb == U_WB_MIDLETTER) h.gershayim = Utf8(c);
            // The letters, not the ligatures of Yiddish.
            if (u_charType(c) == U_OTHER_LETTER && u_getIntPropertyValue(c, UCHAR_WORD_BREAK) == U_WB_HEBREW_LETTER &&
                c < 0x05F0)
                h.letters.push_back(Utf8(c));
        }
        return h;
    }();
    return signs;
}

std::string HebrewWords(std::mt19937& random, const CellFor& cell) {
    const HebrewSigns& h = Hebrew();
    // The letters a geresh makes other sounds of, as loanwords and names
    // spell them: gimel, zayin, tsadi (and its final form), tav.
    static const std::vector<std::string> before = {Utf8(0x05D2), Utf8(0x05D6), Utf8(0x05E6), Utf8(0x05E5),
                                                    Utf8(0x05EA)};
    if (cell.exported) {
        static const std::vector<std::string> signs = [&] {
            std::vector<std::string> s = {h.gershayim};
            for (const std::string& b : before) s.push_back(b + h.geresh);
            return s;
        }();
        return ExportWalk(Held(signs, cell), random, cell);
    }
    const std::string& word = Pick(Words(kHebrew), random);
    std::string letters;
    for (size_t n = 1 + random() % 3; n > 0; --n) letters += Pick(h.letters, random);
    switch (random() % 6) {
        case 0: return word;
        case 1: return Pick(before, random) + h.geresh + word;
        case 2: return word + Pick(before, random) + h.geresh;
        case 3: return letters + h.gershayim + Pick(h.letters, random);
        case 4: return word + " " + (random() % 2 ? Pick(Words(kAscii), random) : Digits(random));
        default: return Pick(before, random) + h.geresh + " " + word;
    }
}

// Modifier letters where orthographies put them: those of any locale's
// letters in ICU's data among words of their script, and the raised Latin
// letters of ordinals and abbreviations after a number or a word.
std::string ModifierLetters(std::mt19937& random, const CellFor& cell) {
    struct Placed {
        std::vector<std::string> apostrophes, arabic, thai, kanji, kana, raised;
    };
    static const Placed placed = [] {
        std::set<UChar32> exemplar;
        for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
            UErrorCode error = U_ZERO_ERROR;
            ULocaleData* data = ulocdata_open(uloc_getAvailable(i), &error);
            if (U_FAILURE(error)) continue;
            for (const auto type : {ULOCDATA_ES_STANDARD, ULOCDATA_ES_AUXILIARY}) {
                error = U_ZERO_ERROR;
                USet* set = ulocdata_getExemplarSet(data, nullptr, 0, type, &error);
                if (U_FAILURE(error) || !set) continue;
                for (int32_t k = 0; k < uset_getItemCount(set); ++k) {
                    UChar32 a = 0, b = 0;
                    error = U_ZERO_ERROR;
                    if (uset_getItem(set, k, &a, &b, nullptr, 0, &error) != 0) continue;
                    for (UChar32 c = a; c <= b; ++c)
                        if (u_charType(c) == U_MODIFIER_LETTER) exemplar.insert(c);
                }
                uset_close(set);
            }
            ulocdata_close(data);
        }
        Placed p;
        for (const UChar32 c : exemplar) {
            const UScriptCode script = ScriptOf(c);
            if (script == USCRIPT_THAI)
                p.thai.push_back(Utf8(c));
            else if (script == USCRIPT_HAN)
                p.kanji.push_back(Utf8(c));
            else if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || c == 0x30FC)
                p.kana.push_back(Utf8(c));
            else if (script == USCRIPT_COMMON && u_getIntPropertyValue(c, UCHAR_JOINING_TYPE) == U_JT_JOIN_CAUSING)
                p.arabic.push_back(Utf8(c));
            else if (script == USCRIPT_COMMON)
                p.apostrophes.push_back(Utf8(c));
        }
        for (UChar32 c = 0x80; c <= 0xFFFF; ++c)
            if (ScriptOf(c) == USCRIPT_LATIN && u_charType(c) == U_MODIFIER_LETTER &&
                u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE) == U_DT_SUPER)
                p.raised.push_back(Utf8(c));
        return p;
    }();
    if (cell.exported) {
        static const std::vector<std::string> signs = [] {
            std::vector<std::string> all = placed.apostrophes;
            for (const auto* more : {&placed.arabic, &placed.thai, &placed.kanji, &placed.kana, &placed.raised})
                all.insert(all.end(), more->begin(), more->end());
            return all;
        }();
        return ExportWalk(Held(signs, cell), random, cell);
    }
    const auto split = [](const std::string& w, int32_t characters) {
        const icu::UnicodeString u = icu::UnicodeString::fromUTF8(w);
        const int32_t at = u.moveIndex32(0, std::min(characters, u.countChar32()));
        std::pair<std::string, std::string> parts;
        u.tempSubStringBetween(0, at).toUTF8String(parts.first);
        u.tempSubStringBetween(at).toUTF8String(parts.second);
        return parts;
    };
    switch (random() % 5) {
        case 0: {
            // An apostrophe letter at a word's start or inside it.
            const std::string& w = Pick(Words(random() % 2 ? kLatin : kCyrillic), random);
            const std::string& a = Pick(placed.apostrophes, random);
            if (random() % 3 == 0) return a + w;
            const auto [head, tail] = split(w, 1 + static_cast<int32_t>(random() % 3));
            return head + a + tail;
        }
        case 1: {
            // The tatweel between two letters.
            const auto [head, tail] = split(Pick(Words(kArabic), random), 1 + static_cast<int32_t>(random() % 2));
            return head + Pick(placed.arabic, random) + tail;
        }
        case 2: return Pick(Words(kThai), random) + Pick(placed.thai, random);
        case 3: {
            // After a word of its script: the kana marks after the kana of
            // the Japanese words, the iteration mark after an ideograph.
            for (int tries = 0; tries < 100; ++tries) {
                const std::string& w = Pick(Words(kJapanese), random);
                const icu::UnicodeString u = icu::UnicodeString::fromUTF8(w);
                const UChar32 last = u.char32At(u.length() - 1);
                if (ScriptOf(last) == USCRIPT_HAN) return w + Pick(placed.kanji, random);
                const std::string& k = Pick(placed.kana, random);
                const UChar32 mark = icu::UnicodeString::fromUTF8(k).char32At(0);
                if (ScriptOf(mark) == ScriptOf(last) || (mark == 0x30FC && ScriptOf(last) == USCRIPT_KATAKANA))
                    return w + k;
            }
            return {};
        }
        default: {
            const std::string& r = Pick(placed.raised, random);
            switch (random() % 3) {
                case 0: return Digits(random) + r;
                case 1:
                    return std::string(random() % 2 ? "XIX" : "M") + r +
                           (random() % 2 ? Pick(placed.raised, random) : "");
                default: return Pick(Words(random() % 2 ? kAscii : kLatin), random) + r;
            }
        }
    }
}

// Words of two scripts in one cell: apart, or an abbreviation in ASCII
// capitals glued to a word of another alphabet or to CJK characters.
std::string TwoScripts(std::mt19937& random, const CellFor& cell) {
    const auto a = static_cast<Script>(random() % kScripts);
    auto b = static_cast<Script>(random() % kScripts);
    if (b == a) b = static_cast<Script>((b + 1) % kScripts);
    static const char* const kApart[] = {" ", " ", "-", "/", " - "};
    static const char* const kCapitals[] = {"TG", "FM", "TV", "R", "HQ", "A", "G", "DMR"};
    if (cell.exported) {
        // ASCII capitals, and the letters of other scripts the code page
        // holds (Greek and Cyrillic in the double-byte ones).
        static std::map<CodePage, std::vector<std::string>> signs;
        auto [at, added] = signs.try_emplace(cell.cp);
        if (added) {
            at->second.assign(std::begin(kCapitals), std::end(kCapitals));
            const std::vector<std::string>& own = OwnLetters(cell.cp);
            for (const CodePage other : {CodePage::Windows1251, CodePage::Windows1253, CodePage::Windows1250,
                                         CodePage::Windows932, CodePage::Gbk})
                for (const std::string& l : OwnLetters(other))
                    if (static_cast<unsigned char>(l[0]) >= 0x80 && Exportable(l, cell.cp) &&
                        std::find(own.begin(), own.end(), l) == own.end())
                        at->second.push_back(l);
        }
        return ExportWalk(at->second, random, cell);
    }
    if (random() % 3) {
        const std::string& first = Pick(Words(a), random);
        return first + kApart[random() % std::size(kApart)] + Pick(Words(b), random);
    }
    static const Script kGlued[] = {kCyrillic, kGreek, kChinese, kJapanese, kKorean};
    const Script glued = kGlued[random() % std::size(kGlued)];
    return Pick(Words(glued), random) + kCapitals[random() % std::size(kCapitals)];
}

// The characters beyond ASCII a code page decodes its bytes to: every single
// byte and, for a double-byte one, every lead and trail.
const std::set<UChar32>& Decoded(CodePage cp) {
    static std::map<CodePage, std::set<UChar32>> all;
    auto [at, added] = all.try_emplace(cp);
    if (!added) return at->second;
    std::string text;
    const auto take = [&](std::string_view bytes) {
        if (!DecodeWholeBytes(bytes, cp, text)) return;
        const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
        if (u.countChar32() == 1 && u.char32At(0) >= 0x80) at->second.insert(u.char32At(0));
    };
    for (int b = 0x80; b < 0x100; ++b) {
        const char one = static_cast<char>(b);
        if (CharByteCount(static_cast<uint8_t>(b), cp) == 1) {
            take(std::string_view(&one, 1));
            continue;
        }
        for (int t = 0x40; t < 0x100; ++t) {
            const char two[2] = {one, static_cast<char>(t)};
            take(std::string_view(two, 2));
        }
    }
    return at->second;
}

// Letters by script and kind (capitals, small letters and others, each plain
// or accented), and signs by class, of the characters a code page decodes.
struct LettersAndSigns {
    std::vector<std::vector<std::vector<std::string>>> letters;  // [script][kind]
    std::vector<std::vector<std::string>> signs;                 // [class]
};

// The scripts a code page of the program holds, and which script a letter
// is of (-1: none of them).
constexpr UScriptCode kHeldScripts[] = {USCRIPT_LATIN,    USCRIPT_GREEK, USCRIPT_CYRILLIC, USCRIPT_HEBREW,
                                        USCRIPT_ARABIC,   USCRIPT_THAI,  USCRIPT_HAN,      USCRIPT_HIRAGANA,
                                        USCRIPT_KATAKANA, USCRIPT_HANGUL};
int HeldScript(UChar32 c) {
    const UScriptCode script = ScriptOf(c);
    for (size_t k = 0; k < std::size(kHeldScripts); ++k)
        if (kHeldScripts[k] == script) return static_cast<int>(k);
    return -1;
}

// The kind of a letter: capital, small, half-width or other (2 * that),
// and 1 more where it is accented (canonically a letter and marks). A word
// is written in one width.
int LetterKind(UChar32 c) {
    const int8_t type = u_charType(c);
    const bool half = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH) == U_EA_HALFWIDTH;
    const int cased = type == U_UPPERCASE_LETTER || type == U_TITLECASE_LETTER ? 0
                      : type == U_LOWERCASE_LETTER                             ? 1
                      : half                                                   ? 2
                                                                               : 3;
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&error);
    UChar decomposed[8];
    error = U_ZERO_ERROR;
    const int32_t n = unorm2_getDecomposition(nfd, c, decomposed, 8, &error);
    return 2 * cased + (U_SUCCESS(error) && n > 1 && cased < 2 ? 1 : 0);
}

// A raised character: Unicode decomposes it to its superscript form ("²",
// "º").
bool Superscript(UChar32 c) { return u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE) == U_DT_SUPER; }

// The classes of signs: symbols, currency signs, numbers and superscripts
// (the raised ordinal letters among them), and punctuation (-1: no sign).
int SignClass(UChar32 c) {
    const uint32_t mask = U_GET_GC_MASK(c);
    if (mask & U_GC_SC_MASK) return 1;
    if (mask & U_GC_S_MASK) return 0;
    if ((mask & U_GC_NO_MASK) || ((mask & U_GC_L_MASK) && Superscript(c))) return 2;
    if (mask & U_GC_P_MASK) return 3;
    return -1;
}

void AddLetter(LettersAndSigns& to, UChar32 c) {
    const int script = HeldScript(c);
    if (script < 0 || !(U_GET_GC_MASK(c) & (U_GC_LU_MASK | U_GC_LL_MASK | U_GC_LT_MASK | U_GC_LO_MASK)) ||
        Superscript(c) || !Normal(c))
        return;
    to.letters[static_cast<size_t>(script)][static_cast<size_t>(LetterKind(c))].push_back(Utf8(c));
}

LettersAndSigns Sorted(const std::set<UChar32>& letters, const std::set<UChar32>& signs) {
    LettersAndSigns out;
    out.letters.assign(std::size(kHeldScripts), std::vector<std::vector<std::string>>(8));
    out.signs.assign(4, {});
    for (const UChar32 c : letters) AddLetter(out, c);
    for (UChar32 c = 'A'; c <= 'z'; ++c)
        if (u_isalpha(c)) AddLetter(out, c);
    for (const UChar32 c : signs)
        if (const int k = SignClass(c); k >= 0 && Normal(c)) out.signs[static_cast<size_t>(k)].push_back(Utf8(c));
    for (auto& script : out.letters)
        script.erase(std::remove_if(script.begin(), script.end(), [](const auto& kind) { return kind.empty(); }),
                     script.end());
    out.letters.erase(
        std::remove_if(out.letters.begin(), out.letters.end(), [](const auto& script) { return script.empty(); }),
        out.letters.end());
    out.signs.erase(std::remove_if(out.signs.begin(), out.signs.end(), [](const auto& cls) { return cls.empty(); }),
                    out.signs.end());
    return out;
}

// For a cell of `cell`: the letters (of every code page for UTF-8, of its
// own for an export) and the signs its code page holds.
const LettersAndSigns& CrossProductOf(const CellFor& cell) {
    static std::map<std::pair<CodePage, bool>, LettersAndSigns> all;
    auto [at, added] = all.try_emplace({cell.cp, cell.exported});
    if (!added) return at->second;
    std::set<UChar32> letters = Decoded(cell.cp);
    if (!cell.exported)
        for (int k = 0; k < kCodePageCount; ++k) {
            const std::set<UChar32>& more = Decoded(static_cast<CodePage>(k));
            letters.insert(more.begin(), more.end());
        }
    at->second = Sorted(letters, Decoded(cell.cp));
    return at->second;
}

// A word of one to five letters of one script and kind, `letter` at its
// edge beside the sign (its end where `signAfter`): Latin letters beside
// ASCII ones of their case, others beside letters of their own script and
// kind; small letters after a capital now and then.
std::string WordWith(const std::vector<std::string>& kind, const std::string& letter, bool latin, bool signAfter,
                     std::mt19937& random) {
    const size_t more = random() % 2 ? 0 : 1 + random() % 4;
    if (more == 0) return letter;
    const bool capitals = u_isupper(icu::UnicodeString::fromUTF8(letter).char32At(0));
    std::string rest;
    for (size_t k = 0; k < more; ++k) {
        if (latin && random() % 3) {
            const char c = static_cast<char>('a' + random() % 26);
            rest += capitals || (k == 0 && signAfter && random() % 2) ? static_cast<char>(c - 'a' + 'A') : c;
        } else {
            rest += Pick(kind, random);
        }
    }
    return signAfter ? rest + letter : letter + rest;
}

}  // namespace

std::string LetterBesideSign(std::mt19937& random, const CellFor& cell) {
    const LettersAndSigns& set = CrossProductOf(cell);
    if (set.letters.empty() || set.signs.empty()) return {};
    const std::vector<std::vector<std::string>>& script = Pick(set.letters, random);
    const std::vector<std::string>& kind = Pick(script, random);
    const std::string& letter = Pick(kind, random);
    const bool latin = ScriptOf(icu::UnicodeString::fromUTF8(letter).char32At(0)) == USCRIPT_LATIN;
    const std::string& sign = Pick(Pick(set.signs, random), random);
    static const char* const kNumbers[] = {"5", "20", "2.5", "100", "1"};
    const std::string number = kNumbers[random() % std::size(kNumbers)];
    const auto word = [&](bool signAfter) { return WordWith(kind, letter, latin, signAfter, random); };
    switch (random() % 10) {
        case 0: return word(true) + sign;
        case 1: return sign + word(false);
        case 2: return sign + word(true) + sign;
        case 3: return word(true) + " " + sign;
        case 4: return sign + " " + word(false);
        case 5: return sign;
        case 6: return number + sign + word(false);
        case 7: return word(true) + sign + number;
        case 8: return word(false) + " " + number + sign;
        default:
            return Pick(Words(random() % 2 ? kAscii : static_cast<Script>(1 + random() % (kScripts - 1))), random) +
                   " " + number + " " + word(true) + sign;
    }
}

std::string NameBesideSign(const std::string& name, std::mt19937& random, const CellFor& cell) {
    const LettersAndSigns& set = CrossProductOf(cell);
    if (set.signs.empty()) return {};
    const auto sign = [&]() -> const std::string& { return Pick(Pick(set.signs, random), random); };
    const std::string& first = sign();
    switch (random() % 8) {
        case 0: return name + first;
        case 1: return first + name;
        case 2: return first + name + first;
        case 3: return name + " " + first;
        case 4: return first + " " + name;
        case 5: return name + first + first;
        case 6: return name + " " + first + sign();
        default: return name + " " + std::to_string(1 + random() % 20) + first;
    }
}

const std::vector<CellClass>& CellClasses() {
    static const std::vector<CellClass> classes = {
        {"symbols", SymbolCells},
        {"dingbats", Dingbats},
        {"box", Boxes},
        {"arrows", Arrows},
        {"units", Units},
        {"hebrew", HebrewWords},
        {"modifiers", ModifierLetters},
        {"two-scripts", TwoScripts},
    };
    return classes;
}

}  // namespace vq::test
