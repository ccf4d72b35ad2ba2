// The table of weighed stretches makes the weighing of a list file's two
// readings faster, never different: the judgement with it equals the
// judgement without it, in every field the choice reads and in the choice
// itself, on random files and on files made to share a stretch's first and
// last bytes, runs of one character, stretches beside neighbours of every
// kind (a NUL among them) and beside words the weighing reads beyond them,
// and malformed bytes; and a stretch of any length
// weighs the more the more it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "listio/reading/list_file_text.h"
#include "listio/reading/reading_characters.h"
#include "listio/reading/reading_judgement.h"
#include "listio/reading/reading_weights.h"
#include "platform/codepage.h"
#include "support/scoped_locale.h"
#include "support/test_seed.h"

namespace vq {
namespace {

// Every field of a file's weighing and of the choice made of it, as a
// failure shows them.
std::string Described(const CellsFavouring& f) {
    std::string places;
    for (const size_t p : f.firstPlaces) places += " " + std::to_string(p);
    return "clear " + std::to_string(f.clear) + " sure " + std::to_string(f.sure) + " closeLean " +
           std::to_string(f.closeLean) + " leaning " + std::to_string(f.leaning) + " places" + places;
}
std::string Described(const ReadingWeights& w) {
    return "cells " + std::to_string(w.cells) + "; UTF-8: " + Described(w.utf8) +
           "; code page: " + Described(w.codePage) + "; beyond exports " + std::to_string(w.utf8BeyondExports) +
           " lean " + std::to_string(w.lean) + " furthest " + std::to_string(w.furthestToCodePage) + "/" +
           std::to_string(w.furthestToUtf8) + " whole " + std::to_string(w.codePageWhole) + "/" +
           std::to_string(w.utf8Whole);
}
std::string Described(const ReadingChoice& c) {
    std::string places;
    for (const size_t p : c.contraryPlaces) places += " " + std::to_string(p);
    return "utf8 " + std::to_string(c.utf8) + " close " + std::to_string(c.close) + " doubtful " +
           std::to_string(c.doubtful) + " contrary " + std::to_string(c.contrary) + " at" + places;
}

// The judgement of `bytes` with the table (and the steps kept with it) and
// without either: every field of the weighing and of the choice.
void ExpectSameJudgement(const std::string& bytes, CodePage cp) {
    size_t firstHigh = 0;
    while (firstHigh < bytes.size() && static_cast<unsigned char>(bytes[firstHigh]) < 0x80) ++firstHigh;
    if (firstHigh == bytes.size()) return;
    const ReadingWeights a = WeighReadings(bytes, firstHigh, cp, StretchTable::Kept);
    const ReadingWeights b = WeighReadings(bytes, firstHigh, cp, StretchTable::None);
    const auto shown = [&] { return CodePageName(cp) + std::string(": ") + bytes.substr(0, 300); };
    EXPECT_TRUE(a == b) << shown() << "\nkept: " << Described(a) << "\nnone: " << Described(b);
    const ReadingChoice x = ChooseReading(a, cp), y = ChooseReading(b, cp);
    EXPECT_TRUE(x == y) << shown() << "\nkept: " << Described(x) << "\nnone: " << Described(y);
}

// A file of one cell a line, after a number.
std::string Lines(const std::vector<std::string>& cells) {
    std::string f = "No.,Name\r\n";
    for (size_t i = 0; i < cells.size(); ++i) f += std::to_string(i + 1) + "," + cells[i] + "\r\n";
    return f;
}

std::string Repeat(std::string_view s, size_t n) {
    std::string out;
    for (size_t k = 0; k < n; ++k) out += s;
    return out;
}

// Two stretches that share their first and last eight bytes: the second,
// which is no UTF-8 (a continuation byte doubled), is read in the code page
// however the rows stand.
TEST(StretchTable, AStretchSharingAnothersHeadAndTailIsWeighedOnItsOwn) {
    test::ScopedLocale locale("C");
    ASSERT_EQ(SystemCodePage(), CodePage::Windows1252);
    const std::string good = "中ééééé";
    for (size_t at = good.size() - 1; at > 3; --at) {
        if (static_cast<unsigned char>(good[at]) != 0xA9) continue;
        SCOPED_TRACE(at);
        std::string bad = good;
        bad.insert(at, 1, '\xA9');
        for (const std::string& file : {Lines({good, bad}), Lines({bad, good}), Lines({bad})}) {
            ListFileReadings r;
            const std::string text = DecodeListFileBytes(file, r);
            EXPECT_FALSE(r.both);
            EXPECT_EQ(text, DecodeBytes(file, CodePage::Windows1252));
            ExpectSameJudgement(file, CodePage::Windows1252);
        }
    }
}

TEST(StretchTable, TheJudgementIsTheSameWithTheTableAndWithout) {
    const CodePage pages[] = {CodePage::Windows1252, CodePage::Gbk,         CodePage::Big5,       CodePage::Windows932,
                              CodePage::Windows949,  CodePage::Windows1251, CodePage::Windows1250};
    // Runs of one character, of every length about the table's sixteen
    // bytes, and names that share their first and last bytes.
    std::vector<std::string> runs;
    for (const char* c : {"é", "哈", "ж", "ĩ", "Ω"})
        for (size_t n = 1; n <= 12; ++n) runs.push_back(Repeat(c, n));
    std::vector<std::string> shared;
    for (const char* middle : {"", "é", "éé", "ü", "中", "x", "\xA9"})
        shared.push_back(std::string("中éééé") + middle + "ééééé");
    // One stretch beside neighbours of every kind, a mark's letter and a NUL
    // among them.
    using namespace std::string_literals;
    for (const std::string& before : {"a"s, "e"s, "q"s, "Z"s, "5"s, "."s, "@"s, " "s, "-"s, "\0"s})
        for (const char* stretch : {"ü", "\u0301", "\u0308x", "½", "Ω", "中", "Ж", "ʳ", "²", "μ"})
            for (const std::string& after : {"y"s, before}) shared.push_back(before + stretch + after);
    // A unit's letter after its prefix and after letters of the prefix's
    // kind that are none ("MΩ", "ZΩ"), at the end of a cell: one file the
    // code page reads whole.
    std::vector<std::string> units;
    for (const char* before : {"Z", "M", "q", "k", "100M", "100Z"})
        for (const char* unit : {"Ω", "μ", "µ"}) units.push_back(std::string(before) + unit);
    // A letter or sign beside a word of ASCII letters and beside a letter or
    // two, which a double-byte code page reads as a lone ideograph among text
    // in the one and not the other ("MONDOVì", "OVì").
    std::vector<std::string> besideWords;
    for (const char* stretch : {"ì", "µ", "é"})
        for (const char* before : {"MONDOV", "OV", "Mondov", "ov", "700", "x"})
            for (const char* after : {"", "s", "abc"}) besideWords.push_back(std::string(before) + stretch + after);
    // Stretches whose weighing reads the text beyond their neighbours: a
    // sign of Latin-1 that makes a cell with one capitalised word ("Zone ²")
    // and the same sign beside more, or another word; a capital glued to a
    // sign before a capitalised word ("MAMÆAna" in Windows-1250) or a word
    // in capitals; a letter ending a word of one capital before another
    // ("Dé Luain") and one ending a longer word.
    std::vector<std::string> beyondNeighbours;
    for (const char* cell :
         {"Zone ²", "A Zone ²", "ZONE ²",  "Zo ²", "½ Club", "½ Club A", "½ CLUB",   "½ Clubs 2", "MAMÆAna", "MAMÆANA",
          "MAMÆA",  "CAFəBar",  "CAFəBAR", "CASÅ", "Ĺ5",     "xĹ5",      "Dé Luain", "ADé Luain", "Dé 2",    "Ré ab"})
        beyondNeighbours.push_back(cell);
    for (const CodePage cp : pages) {
        SCOPED_TRACE(CodePageName(cp));
        ExpectSameJudgement(Lines(runs), cp);
        ExpectSameJudgement(Lines(shared), cp);
        ExpectSameJudgement(Lines(units), cp);
        ExpectSameJudgement(Lines(besideWords), cp);
        ExpectSameJudgement(Lines(beyondNeighbours), cp);
        std::vector<std::string> reversedBeyond(beyondNeighbours.rbegin(), beyondNeighbours.rend());
        ExpectSameJudgement(Lines(reversedBeyond), cp);
        std::vector<std::string> reversed(runs.rbegin(), runs.rend());
        ExpectSameJudgement(Lines(reversed), cp);
        // Random files: bytes beyond ASCII drawn from a few, among
        // separators and letters, so that stretches repeat with other
        // neighbours; some are no UTF-8.
        std::mt19937 random(test::TestSeed(74));
        const std::string high = "\xC3\xA9\xA9\xC4\xE4\xB8\xAD\xCE\xB1\x80\xD0\xB6";
        const std::string low = std::string("ab,;|\r\n \"") + '\0';
        for (int f = 0; f < 400; ++f) {
            std::string file;
            const size_t n = 10 + random() % 300;
            for (size_t k = 0; k < n; ++k) {
                if (random() % 3 == 0)
                    file += low[random() % low.size()];
                else
                    file += high[random() % high.size()];
            }
            ExpectSameJudgement(file, cp);
            // The same well-formed: whole characters only.
            std::string whole;
            for (size_t k = 0; k < n; ++k) {
                // Marks that compose with some letters and not others, and
                // neighbours of every kind.
                static const std::string kPieces[] = {
                    "é", "ĩ", "中", "α", "ж", "a", ",", "\r\n", "|",      "Ω",      "ß", "e",
                    "q", "5", ".",  "@", "Z", " ", "ʳ", "²",    "\u0301", "\u0308", "ẹ̀", std::string(1, '\0')};
                whole += kPieces[random() % std::size(kPieces)];
            }
            ExpectSameJudgement(whole, cp);
        }
    }
}

// Cells repeated down a column are passed over once read: the judgement is
// the same as when every one is weighed. Cells of a few values, parted by
// every separator, so that the same bytes stand after and before another
// separator; values that share their first bytes, as long as the longest
// cell passed over and longer; and under a double-byte code page a trail
// byte that is a separator ("中|x" reads "中" and a character ending in "|"
// under GBK: that "|" parts nothing, and "中|y" is another cell).
TEST(StretchTable, RepeatedCellsAreJudgedAsWhenEachIsWeighed) {
    const CodePage pages[] = {CodePage::Windows1252, CodePage::Gbk,        CodePage::Big5,
                              CodePage::Windows932,  CodePage::Windows949, CodePage::Windows1251};
    const std::vector<std::string> values = {"Kärnten",
                                             "Île-de-France",
                                             "Plzeňský kraj",
                                             "中|x",
                                             "中|y",
                                             "中|xé",
                                             "é",
                                             "éé",
                                             "éa",
                                             "aé",
                                             "Zürich Zürich Zürich Zürich",
                                             "Zürich Zürich Zürich Zürich Zü",
                                             "Zürich Zürich Zürich Zürich Zürich",
                                             "Zürich Zürich Zürich Zürich Züx",
                                             "Жук",
                                             "Жук Жук",
                                             "½ Club",
                                             "★Анна★",
                                             "ｱｼ",
                                             "鈾モ櫏"};
    static const char* const kParts[] = {",", ";", "|", "\t", "\r\n", ", ", ",,"};
    std::mt19937 random(test::TestSeed(89));
    for (const CodePage cp : pages) {
        SCOPED_TRACE(CodePageName(cp));
        for (int f = 0; f < 60; ++f) {
            std::string file = "No.,City,State\r\n";
            const size_t rows = 20 + random() % 200;
            // Some files draw from a few values only, so that the first
            // eight bytes of a cell mostly repeat with it.
            const size_t drawn = f % 2 ? values.size() : 3;
            const size_t first = random() % (values.size() - drawn + 1);
            for (size_t r = 0; r < rows; ++r) {
                file += std::to_string(r) + kParts[random() % std::size(kParts)];
                file += values[first + random() % drawn] + kParts[random() % std::size(kParts)];
                file += values[first + random() % drawn] + "\r\n";
            }
            ExpectSameJudgement(file, cp);
            ExpectSameJudgement(EncodeText(file, cp), cp);
        }
    }
}

// A NUL before a stretch is weighed as a cell's edge, a blank as a word's
// start: the table keeps the two apart ("x Жy" beside "x\0Жy").
TEST(StretchTable, ANulBesideAStretchIsWeighedAsANulWithTheTable) {
    for (const CodePage cp : {CodePage::Windows1252, CodePage::Windows1251, CodePage::Gbk}) {
        SCOPED_TRACE(CodePageName(cp));
        for (const std::string& first : {std::string("x Жy"), std::string("x\0Жy", 5)}) {
            const std::string second = first[1] == ' ' ? std::string("x\0Жy", 5) : std::string("x Жy");
            ExpectSameJudgement(Lines({first, second}), cp);
            ExpectSameJudgement(Lines({first, "z", second}), cp);
        }
    }
}

// A cell of one letter repeated, whose code-page reading holds many signs
// for each character: its weight stops at a bound rather than turning
// negative, and the file is UTF-8 at any length.
TEST(StretchTable, AStretchOfAnyLengthWeighsNoLessThanAShorterOne) {
    test::ScopedLocale locale("he_IL.UTF-8");
    ASSERT_EQ(SystemCodePage(), CodePage::Windows1255);
    for (const size_t letters : {size_t{1000}, size_t{40'000'000}}) {
        SCOPED_TRACE(letters);
        const std::string file = "No.,Name\r\n1," + Repeat("ĩ", letters) + "\r\n";
        ListFileReadings r;
        const std::string text = DecodeListFileBytes(file, r);
        EXPECT_TRUE(r.both);
        EXPECT_TRUE(r.tookUtf8);
        EXPECT_FALSE(r.bothLikely);
        EXPECT_TRUE(text == file);
    }
}

// Pieces of the generated texts the steps are weighed on: characters of
// every kind a rule reads of the character before (ASCII of each kind beside
// a stretch, a NUL among them; letters of every alphabet, capitals and small;
// CJK characters full-width and half-width, kana among them; marks on
// letters and on nothing; raised letters and digits; units; quotes and dashes
// between letters; symbols alone and repeated; characters beyond the first
// plane, a mark among them), and their neighbours.
const std::vector<std::string>& Pieces() {
    static const std::vector<std::string> pieces = [] {
        // Each a group of pieces parted by blanks.
        const char* const groups[] = {
            "a q e Z T 5 0 . @ ~ - ' \"",                                         // ASCII beside a stretch
            "é Ü ĩ ß ə Ĺ ł Ș õ",                                                  // Latin
            "α Ω μ Ά ί ж Ж і Ё г",                                                // Greek, Cyrillic
            "ש ם ׳ ״ ع ب ก ั ﻻ",                                                   // Hebrew, Arabic, Thai
            "中 国 鈾 の ア モ ー 々 한 〒 Ａ ａ",                                // CJK, full-width
            "ｱ ｼ ﾞ ﾎ ｰ",                                                          // half-width kana
            "\u0301 \u0308 \u0323 \u05B8 \u3099 \u0E49",                          // marks
            "² ³ ¹ ʳ ᵉ ª º",                                                      // raised
            "© ® ™ ° ± × ½ № § € £ ¤ µ ¶",                                        // signs of code pages
            "♥ ★ ━ ═ ≈ ∑ → « » – … · • ‰ „ ’ ‘",                                  // other signs
            "\u0085 \u200E \u00AD \u037E \u2126 \uF900 \u0531",                   // controls, singletons, others
            "\U0001F600 \U0001D165 \U00020000 \U000E0100 \U000E0041 \U00100000",  // beyond the first plane
        };
        std::vector<std::string> out = {" ", std::string(1, '\0')};
        for (const std::string_view group : groups)
            for (size_t from = 0; from < group.size();) {
                const size_t to = std::min(group.find(' ', from), group.size());
                out.emplace_back(group.substr(from, to - from));
                from = to + 1;
            }
        return out;
    }();
    return pieces;
}

// A text of `cells` cells of one to eight pieces, some repeated ("★★",
// "ｱｱ"), parted by the separators of cells and names.
std::string GeneratedText(std::mt19937& random, size_t cells) {
    static const char* const kParts[] = {",", ";", "|", "\r\n", "\t", ",", "\r\n"};
    const std::vector<std::string>& pieces = Pieces();
    std::string text;
    for (size_t c = 0; c < cells; ++c) {
        for (size_t k = 1 + random() % 8; k > 0; --k) {
            const std::string& p = pieces[random() % pieces.size()];
            text += p;
            if (random() % 6 == 0) text += p;
        }
        text += kParts[random() % std::size(kParts)];
    }
    return text;
}

// What a walk over the text needs of a code page, as the file's weighing
// has it.
struct CodePageScan {
    explicit CodePageScan(CodePage page) : cp(page) {
        for (size_t b = 0; b < charBytes.size(); ++b)
            charBytes[b] = static_cast<uint8_t>(CharByteCount(static_cast<uint8_t>(b), cp));
    }
    StretchReading Reading(StepMemo* steps) const {
        return {cp, ForeignAlphabets(cp), CodePageCharacters(cp), charBytes.data(), steps, IsDoubleByte(cp)};
    }
    CodePage cp;
    std::array<uint8_t, 256> charBytes{};
};

// Every stretch of `bytes`, cut as a file's weighing cuts them, weighed
// without a memo of steps and through `memo`; how many stretches were
// weighed.
size_t ExpectSameStretchWeights(const std::string& text, const CodePageScan& scan, StepMemo& memo) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    const StretchReading plain = scan.Reading(nullptr), kept = scan.Reading(&memo);
    size_t weighed = 0;
    for (size_t i = 0; i < n;) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < n && bytes[i] >= 0x80) i += IsDoubleByte(scan.cp) ? scan.charBytes[bytes[i]] : 1;
        if (i > n) break;
        const StretchWeights a = WeighStretch(bytes, n, start, i, plain);
        const StretchWeights b = WeighStretch(bytes, n, start, i, kept);
        ++weighed;
        EXPECT_TRUE(a == b) << CodePageName(scan.cp) << ": the stretch of "
                            << text.substr(start > 0 ? start - 1 : 0, i - start + 2) << " weighs " << a.utf8 << "/"
                            << a.codePage << (a.utf8Sure ? " sure" : "") << (a.codePageSure ? "/sure" : "")
                            << " without the memo, " << b.utf8 << "/" << b.codePage << (b.utf8Sure ? " sure" : "")
                            << (b.codePageSure ? "/sure" : "") << " through it";
        if (!(a == b)) return weighed;
    }
    return weighed;
}

// The memo of weighing steps is a cache: every stretch of generated texts,
// in UTF-8, in each code page's bytes and in bytes of neither, weighs the
// same through it as weighed by a weigher that runs along the stretch; a
// memo of four steps, which keeps few and pushes out many, likewise.
TEST(StretchTable, TheStepMemoChangesNoStretchsWeight) {
    for (int k = 0; k < kCodePageCount; ++k) {
        const CodePageScan scan(static_cast<CodePage>(k));
        SCOPED_TRACE(CodePageName(scan.cp));
        std::mt19937 random(test::TestSeed(83));
        StepMemo large(size_t{1} << 14, ForeignAlphabets(scan.cp)), small(4, ForeignAlphabets(scan.cp));
        large.Make();
        small.Make();
        size_t weighed = 0;
        for (int f = 0; f < 40 && !HasFailure(); ++f) {
            const std::string text = GeneratedText(random, 60);
            const std::string exported = EncodeText(text, scan.cp);
            // Bytes beyond ASCII drawn from a few, some no UTF-8.
            std::string drawn;
            static const std::string kHigh = "\xC3\xA9\xA9\xC4\xE4\xB8\xAD\xCE\xB1\x80\xD0\xB6\xD7\xA9\xE3\x81\xAE";
            static const std::string kLow = std::string("ab .5@,\r\n") + '\0';
            for (size_t b = 0; b < 400; ++b)
                drawn += random() % 3 ? kHigh[random() % kHigh.size()] : kLow[random() % kLow.size()];
            for (const std::string* t : {&text, &exported, static_cast<const std::string*>(&drawn)}) {
                weighed += ExpectSameStretchWeights(*t, scan, large);
                ExpectSameStretchWeights(*t, scan, small);
            }
        }
        EXPECT_GT(weighed, 1000u);
    }
}

// The same of whole files: long enough that most of their stretches are
// weighed through the memo, every field of the weighing and of the choice
// is the same with it and without it.
TEST(StretchTable, TheStepMemoChangesNothingOfAFilesJudgement) {
    for (int k = 0; k < kCodePageCount; ++k) {
        const auto cp = static_cast<CodePage>(k);
        SCOPED_TRACE(CodePageName(cp));
        std::mt19937 random(test::TestSeed(84));
        for (int f = 0; f < 6; ++f) {
            const std::string text = "No.,Name\r\n" + GeneratedText(random, 400);
            ExpectSameJudgement(text, cp);
            ExpectSameJudgement(EncodeText(text, cp), cp);
        }
    }
}

}  // namespace
}  // namespace vq
