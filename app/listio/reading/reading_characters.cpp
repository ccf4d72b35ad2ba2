#include "listio/reading/reading_characters.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vq {
namespace {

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
constexpr UScriptCode kKanaScripts[] = {USCRIPT_HIRAGANA, USCRIPT_KATAKANA};
// Alphabets whose letters do not stand side by side in one word; the place
// in the table (from 1) is the alphabet's number.
constexpr UScriptCode kAlphabets[] = {USCRIPT_LATIN,  USCRIPT_GREEK,  USCRIPT_CYRILLIC,
                                      USCRIPT_HEBREW, USCRIPT_ARABIC, USCRIPT_THAI};
constexpr uint32_t kOtherScript = 7u << kAlphabetShift;
static_assert(kAlphabets[(kFirstCaselessAlphabet >> kAlphabetShift) - 1] == USCRIPT_HEBREW &&
              kAlphabets[(kLastCaselessAlphabet >> kAlphabetShift) - 1] == USCRIPT_THAI);
// Phonetic letters and tone marks: no name holds them, but the letters of
// orthographies among them. Latin Extended-E is the dialectologists' (and
// Big5's ideographs at the lead EA read as its letters in UTF-8: "磠﹩" as
// "ꭢL").
constexpr UBlockCode kPhoneticBlocks[] = {UBLOCK_IPA_EXTENSIONS,        UBLOCK_SPACING_MODIFIER_LETTERS,
                                          UBLOCK_PHONETIC_EXTENSIONS,   UBLOCK_PHONETIC_EXTENSIONS_SUPPLEMENT,
                                          UBLOCK_MODIFIER_TONE_LETTERS, UBLOCK_LATIN_EXTENDED_E};
// Kinds of characters no one types in a name: C1 controls among them.
constexpr UCharCategory kUntypedKinds[] = {U_CONTROL_CHAR, U_FORMAT_CHAR, U_PRIVATE_USE_CHAR, U_SURROGATE,
                                           U_UNASSIGNED};
// Blocks of symbols no name holds, beside mathematics (a star, a note, an
// arrow or a shape may stand beside one).
constexpr UBlockCode kUntypedSymbolBlocks[] = {
    UBLOCK_MISCELLANEOUS_TECHNICAL,
    UBLOCK_CONTROL_PICTURES,
    UBLOCK_OPTICAL_CHARACTER_RECOGNITION,
    UBLOCK_BLOCK_ELEMENTS,
    UBLOCK_SUPPLEMENTAL_ARROWS_A,
    UBLOCK_BRAILLE_PATTERNS,
    UBLOCK_SUPPLEMENTAL_ARROWS_B,
    UBLOCK_MISCELLANEOUS_SYMBOLS_AND_ARROWS,
    UBLOCK_CJK_RADICALS_SUPPLEMENT,
    UBLOCK_KANGXI_RADICALS,
    UBLOCK_IDEOGRAPHIC_DESCRIPTION_CHARACTERS,
    UBLOCK_KANBUN,
    UBLOCK_CJK_STROKES,
    UBLOCK_YIJING_HEXAGRAM_SYMBOLS,
    UBLOCK_SUPPLEMENTAL_PUNCTUATION,
};

// Blocks of decorations: lines of box drawing (dividers and frames, "═══",
// "━★━"), shapes, stars, hearts, dingbats.
constexpr UBlockCode kDecorationBlocks[] = {UBLOCK_BOX_DRAWING, UBLOCK_GEOMETRIC_SHAPES, UBLOCK_MISCELLANEOUS_SYMBOLS,
                                            UBLOCK_DINGBATS};

// Characters people type in names that their properties would count against
// them, and what they are there.
enum class Typed : uint8_t {
    // A letter of a phonetic block or no code page that languages spell
    // with: the modifier apostrophes ("Hawaiʻi", "Памʼять"), the schwa of
    // Azerbaijani, Romanian's letters with a comma below, Pinyin's tones.
    Letter,
    // A mark shared by scripts that stands on letters in texts typed with
    // letters and marks apart: the accents of European languages and
    // Vietnamese, the vowel signs of Arabic, the hamza above and below and
    // the superscript alef of Arabic's and Persian's spelling ("جزیرهٔ"), the
    // voicing marks of kana. Any other comes of misread bytes.
    Mark,
    // A format character: the joiners of Persian, the marks of direction of
    // Hebrew, a soft hyphen pasted with a name.
    Format,
    // Punctuation inside names that is no quote, bracket, dash or stop: the
    // middle dots of "Jean·Paul" and "ジョン・スミス", the ellipsis, the
    // wave between two places.
    Punct,
    // A symbol or unit written right after a word or a number.
    NameSymbol,
    // A Greek letter written for a unit or its prefix before the letters of
    // a unit: micro, ohm.
    Unit,
};
constexpr struct {
    UChar32 c;
    Typed kind;
} kTypedInNames[] = {
    {0x02BB, Typed::Letter},     {0x02BC, Typed::Letter},     {0x0259, Typed::Letter},     {0x018F, Typed::Letter},
    {0x0218, Typed::Letter},     {0x0219, Typed::Letter},     {0x021A, Typed::Letter},     {0x021B, Typed::Letter},
    {0x01CD, Typed::Letter},     {0x01CE, Typed::Letter},     {0x01CF, Typed::Letter},     {0x01D0, Typed::Letter},
    {0x01D1, Typed::Letter},     {0x01D2, Typed::Letter},     {0x01D3, Typed::Letter},     {0x01D4, Typed::Letter},
    {0x01D5, Typed::Letter},     {0x01D6, Typed::Letter},     {0x01D7, Typed::Letter},     {0x01D8, Typed::Letter},
    {0x01D9, Typed::Letter},     {0x01DA, Typed::Letter},     {0x01DB, Typed::Letter},     {0x01DC, Typed::Letter},
    {0x0300, Typed::Mark},       {0x0301, Typed::Mark},       {0x0302, Typed::Mark},       {0x0303, Typed::Mark},
    {0x0304, Typed::Mark},       {0x0306, Typed::Mark},       {0x0307, Typed::Mark},       {0x0308, Typed::Mark},
    {0x0309, Typed::Mark},       {0x030A, Typed::Mark},       {0x030B, Typed::Mark},       {0x030C, Typed::Mark},
    {0x031B, Typed::Mark},       {0x0323, Typed::Mark},       {0x0327, Typed::Mark},       {0x0328, Typed::Mark},
    {0x064B, Typed::Mark},       {0x064C, Typed::Mark},       {0x064D, Typed::Mark},       {0x064E, Typed::Mark},
    {0x064F, Typed::Mark},       {0x0650, Typed::Mark},       {0x0651, Typed::Mark},       {0x0652, Typed::Mark},
    {0x0654, Typed::Mark},       {0x0655, Typed::Mark},       {0x0670, Typed::Mark},       {0x3099, Typed::Mark},
    {0x309A, Typed::Mark},       {0x00AD, Typed::Format},     {0x200C, Typed::Format},     {0x200D, Typed::Format},
    {0x200E, Typed::Format},     {0x200F, Typed::Format},     {0x00B7, Typed::Punct},      {0x30FB, Typed::Punct},
    {0xFF65, Typed::Punct},      {0x2026, Typed::Punct},      {0xFF5E, Typed::Punct},      {0x00A9, Typed::NameSymbol},
    {0x00AE, Typed::NameSymbol}, {0x00B0, Typed::NameSymbol}, {0x2122, Typed::NameSymbol}, {0x03A9, Typed::NameSymbol},
    {0x2126, Typed::NameSymbol}, {0x03BC, Typed::Unit},
};

bool IsTyped(UChar32 c, Typed kind) {
    for (const auto& t : kTypedInNames)
        if (t.c == c) return t.kind == kind;
    return false;
}

// Greek letters that stand for units: micro, and ohm, which is also written
// right after a number or a prefix (Typed::NameSymbol).
bool IsUnitLetter(UChar32 c) { return IsTyped(c, Typed::Unit) || c == 0x03A9; }

// Mathematical symbols that do stand in names: arrows and shapes beside
// them, and the full-width forms CJK texts type for ASCII signs.
constexpr UBlockCode kMathTypedBlocks[] = {UBLOCK_ARROWS, UBLOCK_GEOMETRIC_SHAPES,
                                           UBLOCK_HALFWIDTH_AND_FULLWIDTH_FORMS};

template <typename T, size_t N>
bool In(const T (&table)[N], T v) {
    return std::find(std::begin(table), std::end(table), v) != std::end(table);
}

// The scripts a character is used with: its script, or where it is shared,
// the scripts that share it.
struct Scripts {
    UScriptCode script = USCRIPT_COMMON;
    UScriptCode extensions[8] = {};
    int count = 0;
};
Scripts ScriptsOf(UChar32 c) {
    Scripts s;
    UErrorCode error = U_ZERO_ERROR;
    s.script = uscript_getScript(c, &error);
    error = U_ZERO_ERROR;
    s.count = uscript_getScriptExtensions(c, s.extensions, static_cast<int32_t>(std::size(s.extensions)), &error);
    if (U_FAILURE(error)) s.count = 0;
    return s;
}

// Whether every script the character is used with is one of `table`'s.
template <size_t N>
bool OnlyWith(const Scripts& s, const UScriptCode (&table)[N]) {
    if (In(table, s.script)) return true;
    if (s.count == 0) return false;
    for (int k = 0; k < s.count; ++k)
        if (!In(table, s.extensions[k])) return false;
    return true;
}

bool UsedWith(const Scripts& s, UScriptCode script) {
    return s.script == script || std::find(s.extensions, s.extensions + s.count, script) != s.extensions + s.count;
}

bool IsKana(UChar32 c) { return OnlyWith(ScriptsOf(c), kKanaScripts); }

uint32_t AlphabetBits(UScriptCode script) {
    for (size_t k = 0; k < std::size(kAlphabets); ++k)
        if (kAlphabets[k] == script) return static_cast<uint32_t>(k + 1) << kAlphabetShift;
    return In(kTypedScripts, script) ? 0 : kOtherScript;
}

// Whether no single-byte code page of the program holds a character of the
// Basic Multilingual Plane: the letters people type are theirs (the
// double-byte code pages hold a few more Latin letters among their symbols);
// with `doubleByteToo`, no code page at all.
bool HeldByNoCodePage(UChar32 c, bool doubleByteToo) {
    if (c < 0x80 || c > 0xFFFF) return false;
    const std::string text = Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(c)));
    for (int k = 0; k < kCodePageCount; ++k) {
        const auto cp = static_cast<CodePage>(k);
        // Windows-1258 and Windows-1255 take more letters as a letter and a
        // mark, which no one types so: only their own count.
        const bool composing = cp == CodePage::Windows1258 || cp == CodePage::Windows1255;
        if ((doubleByteToo || !IsDoubleByte(cp)) && CanEncode(text, cp) &&
            (!composing || EncodeText(text, cp).size() == 1))
            return false;
    }
    return true;
}

// Punctuation people type beside letters: quotes, brackets, dashes, stops
// and commas of every script, what stands between the letters of a word
// (Hebrew's gershayim before an acronym's last letter, by its word-break
// property), and the few others of the typed table.
// The supplemental punctuation is an editor's (half brackets, transposition
// marks, a reversed question mark): no one's beside a name, a symbol of
// kUntypedSymbolBlocks. So are mathematics' brackets (floors, ceilings,
// angles, fences: "⌋", "⟨", "⧙"), symbols of mathematics.
uint32_t PunctBits(UChar32 c, UCharCategory kind) {
    const UBlockCode block = ublock_getCode(c);
    if (block == UBLOCK_SUPPLEMENTAL_PUNCTUATION) return 0;
    if ((block == UBLOCK_MISCELLANEOUS_TECHNICAL || block == UBLOCK_MISCELLANEOUS_MATHEMATICAL_SYMBOLS_A ||
         block == UBLOCK_MISCELLANEOUS_MATHEMATICAL_SYMBOLS_B) &&
        u_hasBinaryProperty(c, UCHAR_MATH))
        return 0;
    if (u_hasBinaryProperty(c, UCHAR_QUOTATION_MARK)) return kPunct | kQuote;
    if (kind == U_DASH_PUNCTUATION) return kPunct | kDash;
    if (kind == U_START_PUNCTUATION || kind == U_END_PUNCTUATION ||
        u_hasBinaryProperty(c, UCHAR_TERMINAL_PUNCTUATION) || IsTyped(c, Typed::Punct) ||
        u_getIntPropertyValue(c, UCHAR_WORD_BREAK) == U_WB_MIDLETTER)
        return kPunct;
    return 0;
}

// A raised letter or digit: one Unicode decomposes to its superscript form.
bool Raised(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) &&
           u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE) == U_DT_SUPER;
}

// A Latin letter written raised after a number or a word: the ordinal
// indicators ("1ª", "2º") and the ordinals of French ("XIXᵉ", "1ʳᵉ",
// "IVᵉˢ"), which Unicode gives a superscript decomposition.
bool OrdinalLetter(UChar32 c) {
    UErrorCode error = U_ZERO_ERROR;
    return uscript_getScript(c, &error) == USCRIPT_LATIN && (U_GET_GC_MASK(c) & (U_GC_LM_MASK | U_GC_LO_MASK)) &&
           u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE) == U_DT_SUPER;
}

// Whether canonical normalisation (NFC) replaces the character.
bool NfcChanges(UChar32 c) {
    UErrorCode error = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
    if (U_FAILURE(error)) return false;
    UChar units[2];
    int32_t length = 0;
    U16_APPEND_UNSAFE(units, length, c);
    error = U_ZERO_ERROR;
    const UBool normal = unorm2_isNormalized(nfc, units, length, &error);
    return U_SUCCESS(error) && !normal;
}

// One character as UTF-8.
std::string Utf8Of(UChar32 c) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    return std::string(bytes, static_cast<size_t>(length));
}

bool InNationalSet(CodePage cp, uint8_t lead, uint8_t trail);

uint32_t Classify(UChar32 c) {
    uint32_t bits = kKnown;
    if (c < 0x80) {
        bits |= kAscii;
        if (std::string_view("@[\\]^`{}~").find(static_cast<char>(c)) != std::string_view::npos) bits |= kNoCjkBefore;
        if (c >= 'a' && c <= 'z') bits |= kLetter | kSmall | kLatin;
        if (c >= 'A' && c <= 'Z') bits |= kLetter | kCapital | kLatin;
        return bits;
    }
    if (NfcChanges(c)) bits |= kNfcChanges;
    const auto kind = static_cast<UCharCategory>(u_charType(c));
    if (In(kUntypedKinds, kind)) return bits | (IsTyped(c, Typed::Format) ? kUntypedSymbol : kNobodyTypes);
    const Scripts scripts = ScriptsOf(c);
    const UScriptCode script = scripts.script;
    const bool typedLetter = IsTyped(c, Typed::Letter) || OrdinalLetter(c) || WordLetter(c);
    // A phonetic letter that has a capital is a letter of an orthography
    // too (Hausa's "ɗ", the "ɛ" and "ɔ" of West African languages), and the
    // spacing accents of the single-byte code pages are typed signs ("˛",
    // "˝", "ˇ").
    const bool phonetic = In(kPhoneticBlocks, ublock_getCode(c)) && u_toupper(c) == c && HeldByNoCodePage(c, false);
    if (!typedLetter && (!In(kTypedScripts, script) || phonetic)) bits |= kNobodyTypes;
    const uint32_t mask = U_MASK(kind);
    // A mark or a sign of an alphabet's own (a Thai tone mark, a Hebrew
    // punctuation) stands beside its letters only.
    bits |= AlphabetBits(script);
    // Punctuation that is part of its alphabet's words, as a letter is
    // (Hebrew's geresh, and the gershayim that stands between an acronym's
    // letters: "צה״ל"), by its word-break property.
    const auto wordBreak = u_getIntPropertyValue(c, UCHAR_WORD_BREAK);
    const bool wordLetter =
        (mask & U_GC_P_MASK) && AlphabetBits(script) && (wordBreak == U_WB_ALETTER || wordBreak == U_WB_MIDLETTER);
    if (mask & U_GC_M_MASK) {
        bits |= kMark;
        // Hebrew points: names are typed without them.
        if (script == USCRIPT_HEBREW || (script == USCRIPT_INHERITED && !IsTyped(c, Typed::Mark))) bits |= kNobodyTypes;
    }
    if (wordLetter) bits |= kLetterSign | (wordBreak == U_WB_MIDLETTER ? uint32_t{kBetweenLetters} : 0u);
    // The spacing circumflex and caron, which Unicode counts among modifier
    // letters, are the single-byte code pages' spacing accents, signs as
    // their others ("˘", "˜"): "月" in UTF-8 reads "æœˆ" in Windows-1254.
    const bool spacingAccent = c == 0x02C6 || c == 0x02C7;
    if (((mask & U_GC_L_MASK) && !spacingAccent) || wordLetter) {
        bits |= kLetter;
        // Vietnamese letters, which its code page spells with marks, are
        // typed whole.
        const bool vietnamese = c >= 0x1EA0 && c <= 0x1EF9;
        if (!typedLetter && !vietnamese && AlphabetBits(script) && HeldByNoCodePage(c, false)) bits |= kRareLetter;
    }
    // The letters and marks only CJK texts use count with them: the kana's
    // prolonged sound mark and voicing marks, the ideographic repeat mark.
    if (In(kCjkScripts, script) || ((mask & (U_GC_L_MASK | U_GC_M_MASK)) && OnlyWith(scripts, kCjkScripts)))
        bits |= kCjk;
    if (c >= kFirstHangulSyllable && c <= kLastHangulSyllable) {
        const std::string bytes = EncodeText(Utf8Of(c), CodePage::Windows949);
        if (bytes.size() == 2 &&
            !InNationalSet(CodePage::Windows949, static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1])))
            bits |= kRareSyllable;
    }
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    if (width == U_EA_HALFWIDTH && UsedWith(scripts, USCRIPT_KATAKANA)) bits |= kHalfKana;
    // Full-width Latin letters stand beside CJK characters in CJK texts.
    if (kind == U_LOWERCASE_LETTER && width != U_EA_FULLWIDTH &&
        (script == USCRIPT_LATIN || script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC))
        bits |= kSmall;
    if (kind == U_UPPERCASE_LETTER || kind == U_TITLECASE_LETTER) bits |= kCapital;
    if (IsTyped(c, Typed::NameSymbol)) bits |= kMarkOfName;
    if (IsUnitLetter(c)) bits |= kUnitLetter;
    // The ordinal indicators and raised letters a code page holds ("2º",
    // "1ª") are typed after numbers and words of any script: signs, and no
    // raised letters of an orthography.
    if (Raised(c) && (mask & U_GC_L_MASK) && !HeldByNoCodePage(c, true))
        bits |= kLetterSign;
    else if (Raised(c))
        bits |= kRaised;
    // The signs East Asian texts write as wide as an ideograph: the national
    // sets hold them among their own ("￥", "㎜", "★", "°", "±").
    // The early forms of the Roman numerals, which no code page holds, are
    // signs nobody types, no letters of a word (Windows-932's "竊④" reads
    // "ↇC" in UTF-8). The numerals the national sets hold stand beside their
    // ideographs and syllables as letters do.
    const bool numberForm =
        kind == U_LETTER_NUMBER && ublock_getCode(c) == UBLOCK_NUMBER_FORMS && HeldByNoCodePage(c, true);
    const bool sign =
        ((mask & (U_GC_S_MASK | U_GC_P_MASK | U_MASK(U_OTHER_NUMBER))) || numberForm || spacingAccent) && !wordLetter;
    if (sign && (width == U_EA_FULLWIDTH || width == U_EA_WIDE || width == U_EA_AMBIGUOUS)) bits |= kWideSign;
    if (sign) {
        if (const uint32_t punct = PunctBits(c, kind)) return bits | punct;
        bits |= kSymbol;
        const bool singleByte = !HeldByNoCodePage(c, false);
        // Mathematics is no name's, but for the signs of the single-byte
        // code pages ("±", "×") and those typed beside names.
        const UBlockCode block = ublock_getCode(c);
        const bool math = u_hasBinaryProperty(c, UCHAR_MATH) && !In(kMathTypedBlocks, block) && !singleByte;
        // Decorations people put beside names (stars, hearts, dingbats, the
        // pictographs phones type) are symbols, whatever the code pages hold.
        const bool decoration = In(kDecorationBlocks, block) || u_hasBinaryProperty(c, UCHAR_EMOJI);
        if (decoration)
            bits |= kDecoration;
        else if (math || In(kUntypedSymbolBlocks, block) || HeldByNoCodePage(c, true))
            bits |= kUntypedSymbol;
    }
    return bits;
}

// How common a character of a double-byte code page is, by its bytes: the
// levels of the national sets, which no character property tells.
struct ByteRange {
    CodePage cp;
    uint8_t leadLow, leadHigh, trailLow, trailHigh;
    int weight;
};
constexpr ByteRange kLevels[] = {
    {CodePage::Gbk, 0xB0, 0xD7, 0xA1, 0xFE, kCommonHan},
    {CodePage::Gbk, 0xA1, 0xA9, 0xA1, 0xFE, kRarerCjk},
    {CodePage::Gbk, 0xD8, 0xF7, 0xA1, 0xFE, kRarerCjk},
    {CodePage::Gbk, 0x81, 0xA0, 0x40, 0xFE, kBig5SecondLevel},
    {CodePage::Gbk, 0xAA, 0xFE, 0x40, 0xA0, kBig5SecondLevel},
    {CodePage::Big5, 0xA4, 0xC6, 0x40, 0xFE, kCommonHan},
    {CodePage::Big5, 0xA1, 0xA3, 0x40, 0xFE, kRarerCjk},
    {CodePage::Big5, 0xC9, 0xF9, 0x40, 0xFE, kBig5SecondLevel},
    {CodePage::Windows932, 0x81, 0x84, 0x40, 0xFC, kRarerCjk},
    {CodePage::Windows932, 0x88, 0x97, 0x40, 0xFC, kCommonHan},
    {CodePage::Windows932, 0x98, 0x98, 0x40, 0x9E, kCommonHan},
    {CodePage::Windows932, 0x98, 0xEA, 0x40, 0xFC, kRarerCjk},
    {CodePage::Windows949, 0xB0, 0xC8, 0xA1, 0xFE, kHangul},
    // KS X 1001's filler and archaic letters ("ㅿ", "ㆆ"), which only
    // texts of old Korean write.
    {CodePage::Windows949, 0xA4, 0xA4, 0xD4, 0xFE, kNoNationalSet},
    {CodePage::Windows949, 0xA1, 0xAC, 0xA1, 0xFE, kRarerCjk},
    // The syllables Windows-949 adds around KS X 1001's.
    {CodePage::Windows949, 0x81, 0xC6, 0x41, 0xA0, kNoNationalSet},
    {CodePage::Windows949, 0x81, 0xA0, 0xA1, 0xFE, kNoNationalSet},
};

int TwoByteLevel(CodePage cp, uint8_t lead, uint8_t trail) {
    for (const ByteRange& r : kLevels)
        if (r.cp == cp && lead >= r.leadLow && lead <= r.leadHigh && trail >= r.trailLow && trail <= r.trailHigh)
            return r.weight;
    return kRarestCjk;
}

// Whether the national set of a double-byte code page holds the character
// of these bytes: GB2312 in GBK, all of Big5, JIS X 0208 in Windows-932
// (without the vendors' rows), KS X 1001 in Windows-949.
bool InNationalSet(CodePage cp, uint8_t lead, uint8_t trail) {
    switch (cp) {
        case CodePage::Gbk: return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1;
        case CodePage::Big5: return true;
        case CodePage::Windows932:
            return (lead >= 0x81 && lead <= 0x9F && lead != 0x87) || (lead >= 0xE0 && lead <= 0xEA);
        case CodePage::Windows949: return lead >= 0xA1 && trail >= 0xA1;
        default: return false;
    }
}

// Tables of 65,536 entries per code page, made on first use.
template <typename T>
T* CodePageTable(CodePage cp) {
    static std::array<std::atomic<T*>, kCodePageCount> tables{};
    static std::array<std::unique_ptr<T[]>, kCodePageCount> owned;
    static std::mutex making;
    const auto k = static_cast<size_t>(cp) % kCodePageCount;
    T* table = tables[k].load(std::memory_order_acquire);
    if (!table) {
        std::lock_guard lock(making);
        if (!owned[k]) owned[k] = std::make_unique<T[]>(0x10000);
        table = owned[k].get();
        tables[k].store(table, std::memory_order_release);
    }
    return table;
}

// As the double-byte code page of the locale weighs the character (but no
// more than by its script: Chinese words under a Korean locale are no hanja
// of a Korean's), or a little more as the national set of another language
// weighs it; an ideograph no national set holds is rarer still, and so is
// Hangul no code page holds (old jamo, half-width letters): Korean texts
// write syllables. (The conjoining jamo are the letters of syllables in
// decomposed text: they weigh as Hangul.)
int CjkLevel(int32_t c, CodePage cp) {
    const Scripts scripts = ScriptsOf(c);
    const bool kana = OnlyWith(scripts, kKanaScripts);
    const bool hangul = scripts.script == USCRIPT_HANGUL;
    const bool conjoining = c >= 0x1100 && c <= 0x11FF;
    const int byScript = kana ? kKana : hangul ? kHangul : kCommonHan;
    int level = scripts.script == USCRIPT_HAN || (hangul && !conjoining) ? kNoNationalSet : byScript + 1;
    if (c > 0xFFFF) return level;
    const std::string text = Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(c)));
    for (const CodePage other : {CodePage::Gbk, CodePage::Big5, CodePage::Windows932, CodePage::Windows949}) {
        if (!CanEncode(text, other)) continue;
        const std::string bytes = EncodeText(text, other);
        // Half-width katakana take one byte of Windows-932.
        if (bytes.size() == 1 && kana && other == cp) level = kKana;
        if (bytes.size() != 2) continue;
        const auto lead = static_cast<uint8_t>(bytes[0]), trail = static_cast<uint8_t>(bytes[1]);
        const int own = kana && other == CodePage::Windows932 ? kKana : TwoByteLevel(other, lead, trail);
        if (other == cp)
            level = std::min({level, own, byScript + 1});
        else if (InNationalSet(other, lead, trail))
            level = std::min({level, own + (IsDoubleByte(cp) ? 2 : 0), hangul ? byScript + 1 : kNoNationalSet});
        else if (level == kNoNationalSet)
            level = hangul ? byScript + 1 : kRarestCjk + 1;
    }
    return level;
}

}  // namespace

uint32_t ClassifyAndKeep(int32_t c) {
    const uint32_t bits = Classify(c);
    if (c >= 0 && c <= 0xFFFF) gKnownClasses[static_cast<size_t>(c)].store(bits, std::memory_order_relaxed);
    return bits;
}

std::atomic<uint32_t>* CodePageCharacters(CodePage cp) { return CodePageTable<std::atomic<uint32_t>>(cp); }

CodePageChar CodePageCharacter(CodePage cp, uint8_t lead, uint8_t trail) {
    auto& slot = CodePageTable<std::atomic<uint32_t>>(cp)[(lead << 8) | trail];
    uint32_t v = slot.load(std::memory_order_relaxed);
    if (v == 0) {
        const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        std::string text;
        const std::u16string units =
            DecodeWholeBytes(std::string_view(bytes, trail ? 2 : 1), cp, text) ? Utf8ToUtf16(text) : u"";
        const char16_t c = units.size() == 1 ? units[0] : kNoCharacter;
        // Kana are common in Japanese texts; the other double-byte code pages
        // hold them among their rarer symbols, which their users' names
        // seldom hold ("鈾モ櫏").
        const bool kana = c != kNoCharacter && IsKana(c) && cp == CodePage::Windows932;
        const int level = kana                                          ? kKana
                          : trail && IsDoubleByte(cp) && UserDefined(c) ? kNoNationalSet
                          : trail && IsDoubleByte(cp)                   ? TwoByteLevel(cp, lead, trail)
                                                                        : 0;
        v = c | (static_cast<uint32_t>(level) << 16);
        slot.store(v, std::memory_order_relaxed);
    }
    return {static_cast<char16_t>(v & 0xFFFF), static_cast<uint8_t>(v >> 16)};
}

int Utf8CjkLevel(int32_t c, CodePage cp) {
    if (c > 0xFFFF) return CjkLevel(c, cp);
    auto& slot = CodePageTable<std::atomic<uint8_t>>(cp)[static_cast<size_t>(c)];
    uint8_t v = slot.load(std::memory_order_relaxed);
    if (v == 0) {
        v = static_cast<uint8_t>(CjkLevel(c, cp));
        slot.store(v, std::memory_order_relaxed);
    }
    return v;
}

namespace {

// Whether a code page holds a character, and of those Big5 lacks, whether
// GB2312 holds it at its first level, looked up once: 0 not known, 1 held,
// 2 not, 3 not but a common Simplified character under Big5.
enum Holding : uint8_t { kHoldingUnknown, kHeld, kNotHeldChar, kNotHeldSimplified };
uint8_t HoldingOf(int32_t c, CodePage cp) {
    struct Held {
        std::atomic<uint8_t> v;
    };
    if (c < 0x80) return kHeld;
    if (c > 0xFFFF) return kNotHeldChar;
    auto& slot = CodePageTable<Held>(cp)[static_cast<size_t>(c)].v;
    uint8_t v = slot.load(std::memory_order_relaxed);
    if (v == kHoldingUnknown) {
        const std::string text = Utf8Of(c);
        v = kHeld;
        if (!CanEncode(text, cp)) {
            v = kNotHeldChar;
            if (cp == CodePage::Big5 && CanEncode(text, CodePage::Gbk)) {
                const std::string bytes = EncodeText(text, CodePage::Gbk);
                if (bytes.size() == 2 && TwoByteLevel(CodePage::Gbk, static_cast<uint8_t>(bytes[0]),
                                                      static_cast<uint8_t>(bytes[1])) == kCommonHan)
                    v = kNotHeldSimplified;
            }
        }
        slot.store(v, std::memory_order_relaxed);
    }
    return v;
}

}  // namespace

bool CodePageHolds(int32_t c, CodePage cp) { return HoldingOf(c, cp) == kHeld; }

bool CommonSimplifiedUnderBig5(int32_t c, CodePage cp) {
    return cp == CodePage::Big5 && HoldingOf(c, cp) == kNotHeldSimplified;
}

bool UnheldCanonicalSingleton(int32_t c, CodePage cp) { return !CodePageHolds(c, cp); }

bool Composes(int32_t letter, int32_t mark) {
    UErrorCode error = U_ZERO_ERROR;
    static const UNormalizer2* nfc = unorm2_getNFCInstance(&error);
    // After a mark, the letter the marks before made is not known: take it.
    return !nfc || u_getCombiningClass(letter) != 0 || unorm2_composePair(nfc, letter, mark) >= 0;
}

uint32_t ForeignAlphabets(CodePage cp) {
    const struct {
        UScriptCode script;
        CodePage cp;
    } kOwn[] = {{USCRIPT_HEBREW, CodePage::Windows1255},
                {USCRIPT_ARABIC, CodePage::Windows1256},
                {USCRIPT_THAI, CodePage::Windows874}};
    uint32_t foreign = 0;
    for (const auto& own : kOwn)
        if (own.cp != cp) foreign |= 1u << (AlphabetBits(own.script) >> kAlphabetShift);
    return foreign;
}

}  // namespace vq
