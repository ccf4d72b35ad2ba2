// The table of weighed stretches makes the weighing of a list file's two
// readings faster, never different: the judgement with it equals the
// judgement without it, in every field the choice reads and in the choice
// itself, on random files and on files made to share a stretch's first and
// last bytes, runs of one character, stretches beside neighbours of every
// kind (a NUL among them), and malformed bytes; and a stretch of any length
// weighs the more the more it holds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "listio/reading/list_file_text.h"
#include "listio/reading/reading_judgement.h"
#include "platform/codepage.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

// The judgement of `bytes` with the table and without it.
void ExpectSameJudgement(const std::string& bytes, CodePage cp) {
    size_t firstHigh = 0;
    while (firstHigh < bytes.size() && static_cast<unsigned char>(bytes[firstHigh]) < 0x80) ++firstHigh;
    if (firstHigh == bytes.size()) return;
    const ReadingWeights a = WeighReadings(bytes, firstHigh, cp, StretchTable::Kept);
    const ReadingWeights b = WeighReadings(bytes, firstHigh, cp, StretchTable::None);
    const auto shown = [&] { return CodePageName(cp) + std::string(": ") + bytes.substr(0, 300); };
    ASSERT_EQ(a.utf8Whole, b.utf8Whole) << shown();
    ASSERT_EQ(a.codePageWhole, b.codePageWhole) << shown();
    EXPECT_EQ(a.cells, b.cells) << shown();
    EXPECT_EQ(a.lean, b.lean) << shown();
    EXPECT_EQ(a.utf8.clear, b.utf8.clear) << shown();
    EXPECT_EQ(a.utf8.sure, b.utf8.sure) << shown();
    EXPECT_EQ(a.codePage.clear, b.codePage.clear) << shown();
    EXPECT_EQ(a.codePage.sure, b.codePage.sure) << shown();
    EXPECT_EQ(a.utf8.firstPlaces, b.utf8.firstPlaces) << shown();
    EXPECT_EQ(a.codePage.firstPlaces, b.codePage.firstPlaces) << shown();
    EXPECT_EQ(a.furthestToUtf8, b.furthestToUtf8) << shown();
    EXPECT_EQ(a.furthestToCodePage, b.furthestToCodePage) << shown();
    EXPECT_EQ(a.utf8.closeLean, b.utf8.closeLean) << shown();
    EXPECT_EQ(a.codePage.closeLean, b.codePage.closeLean) << shown();
    EXPECT_EQ(a.utf8.leaning, b.utf8.leaning) << shown();
    EXPECT_EQ(a.codePage.leaning, b.codePage.leaning) << shown();
    EXPECT_EQ(a.utf8BeyondExports, b.utf8BeyondExports) << shown();
    const ReadingChoice x = ChooseReading(a, cp), y = ChooseReading(b, cp);
    EXPECT_EQ(x.utf8, y.utf8) << shown();
    EXPECT_EQ(x.close, y.close) << shown();
    EXPECT_EQ(x.doubtful, y.doubtful) << shown();
    EXPECT_EQ(x.contrary, y.contrary) << shown();
    EXPECT_EQ(x.contraryPlaces, y.contraryPlaces) << shown();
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
    const CodePage pages[] = {CodePage::Windows1252, CodePage::Gbk,        CodePage::Big5,
                              CodePage::Windows932,  CodePage::Windows949, CodePage::Windows1251};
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
    for (const CodePage cp : pages) {
        SCOPED_TRACE(CodePageName(cp));
        ExpectSameJudgement(Lines(runs), cp);
        ExpectSameJudgement(Lines(shared), cp);
        std::vector<std::string> reversed(runs.rbegin(), runs.rend());
        ExpectSameJudgement(Lines(reversed), cp);
        // Random files: bytes beyond ASCII drawn from a few, among
        // separators and letters, so that stretches repeat with other
        // neighbours; some are no UTF-8.
        std::mt19937 random(74);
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

}  // namespace
}  // namespace vq
