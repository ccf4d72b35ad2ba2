// The reading comparison's counting: two builds' results of the same files,
// made by hand, and the moves the comparison must find in them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "readingcompare/compare.h"
#include "readingcompare/corpus.h"
#include "readingcompare/worse_rows.h"
#include "support/temp_folder.h"

namespace vq::readingcompare {
namespace {

// A line of results: both ways, UTF-8 taken, asked, first reading right.
std::string Line(const std::string& locale, const std::string& set, int length, int index, bool asked, bool firstRight,
                 const std::string& shown = "x") {
    return locale + "\t" + set + "\tUTF-8\t" + std::to_string(length) + "\t70\t" + std::to_string(index) + "\t1\t1\t" +
           (asked ? "1" : "0") + "\t" + (firstRight ? "1" : "0") + "\t" + shown + "\tcell\n";
}

constexpr const char* kHeader =
    "locale\tset\tform\tlength\tseed\tindex\tboth\ttookUtf8\tasked\tfirstRight\tshown\tcell\n";

TEST(ReadingCompare, CountsEachMoveInItsRowAndKeepsTheFirstFilesOfEach) {
    // Row zh_TW names/latin 10: every kind of move once, a file that stays
    // right and one that stays wrong. Row zh_TW names/latin 1: nothing
    // moves. A file of the new results only, and one of the old only, are
    // counted apart.
    struct File {
        int length, index;
        bool oldAsked, oldFirstRight, newAsked, newFirstRight;
    } files[] = {
        {10, 0, false, true, true, true},     // right -> asked
        {10, 1, true, true, false, true},     // asked -> right
        {10, 2, false, true, false, false},   // right -> wrong, first offer right -> wrong
        {10, 3, true, true, false, false},    // asked -> wrong, first offer right -> wrong
        {10, 4, false, false, false, true},   // wrong -> right, first offer wrong -> right
        {10, 5, false, false, true, false},   // wrong -> asked
        {10, 6, true, true, true, false},     // asked both times, the first offer turned wrong
        {10, 7, false, true, false, true},    // stays right
        {10, 8, false, false, false, false},  // read wrongly by both: no move, but listed
        {1, 0, true, false, true, false},     // stays asked
    };
    std::string before = kHeader, after = kHeader;
    for (const File& f : files) {
        const std::string shown = "file " + std::to_string(f.length) + "/" + std::to_string(f.index);
        before += Line("zh_TW.UTF-8", "names/latin", f.length, f.index, f.oldAsked, f.oldFirstRight, shown);
        after += Line("zh_TW.UTF-8", "names/latin", f.length, f.index, f.newAsked, f.newFirstRight, shown);
    }
    before += Line("zh_TW.UTF-8", "names/latin", 10, 99, false, true);
    after += Line("ko_KR.UTF-8", "names/latin", 10, 0, false, true);
    std::istringstream oldIn(before), newIn(after);
    const Comparison c = Compare(oldIn, newIn, 1);

    EXPECT_EQ(c.onlyBefore, 1);
    EXPECT_EQ(c.onlyAfter, 1);
    EXPECT_EQ(c.badLines, 0);
    ASSERT_EQ(c.rows.size(), 2u);
    const RowCounts& ten = c.rows.at({"zh_TW.UTF-8", "names/latin", "UTF-8", 10});
    EXPECT_EQ(ten.files, 9);
    // right/asked/wrong before: 0,2,7 right; 1,3,6 asked; 4,5,8 wrong.
    EXPECT_EQ(ten.before, (std::array<int64_t, kOutcomes>{3, 3, 3}));
    // after: 1,4,7 right; 0,5,6 asked; 2,3,8 wrong.
    EXPECT_EQ(ten.after, (std::array<int64_t, kOutcomes>{3, 3, 3}));
    EXPECT_EQ(ten.moves, (std::array<int64_t, kMoves>{1, 1, 1, 1, 1, 1, 1, 3, 1}));
    EXPECT_TRUE(ten.Moved());
    const RowCounts& one = c.rows.at({"zh_TW.UTF-8", "names/latin", "UTF-8", 1});
    EXPECT_EQ(one.files, 1);
    EXPECT_FALSE(one.Moved());
    EXPECT_EQ(c.total.files, 10);
    EXPECT_EQ(c.total.moves, ten.moves);

    // One file kept of each kind: the first met.
    const auto& firstWrong = c.examples[static_cast<size_t>(Move::FirstRightToWrong)];
    ASSERT_EQ(firstWrong.size(), 1u);
    EXPECT_EQ(firstWrong[0].index, 2);
    EXPECT_EQ(firstWrong[0].shown, "file 10/2");
    const auto& rightToAsked = c.examples[static_cast<size_t>(Move::RightToAsked)];
    ASSERT_EQ(rightToAsked.size(), 1u);
    EXPECT_EQ(rightToAsked[0].index, 0);
}

TEST(ReadingCompare, ALineNotUnderstoodIsCountedAndSkipped) {
    std::istringstream oldIn(std::string(kHeader) + "cut\tshort\n" +
                             Line("de_DE.UTF-8", "letter-sign", 3, 0, false, true));
    std::istringstream newIn(std::string(kHeader) + Line("de_DE.UTF-8", "letter-sign", 3, 0, true, true));
    const Comparison c = Compare(oldIn, newIn, 8);
    EXPECT_EQ(c.badLines, 1);
    EXPECT_EQ(c.total.files, 1);
    EXPECT_EQ(c.total.moves[static_cast<size_t>(Move::RightToAsked)], 1);
}

TEST(ReadingCompare, KeepsTheFirstMovedFilesOfEveryLocale) {
    // Two de_DE files and one pl_PL file turn asked; one example of each
    // locale is kept, so a locale met late is shown too.
    std::string before = kHeader, after = kHeader;
    for (const auto& [locale, index] : {std::pair{"de_DE.UTF-8", 0}, {"de_DE.UTF-8", 1}, {"pl_PL.UTF-8", 0}}) {
        before += Line(locale, "letter-sign", 10, index, false, true);
        after += Line(locale, "letter-sign", 10, index, true, true);
    }
    std::istringstream oldIn(before), newIn(after);
    const Comparison c = Compare(oldIn, newIn, 1);
    const auto& kept = c.examples[static_cast<size_t>(Move::RightToAsked)];
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].row.locale, "de_DE.UTF-8");
    EXPECT_EQ(kept[0].index, 0);
    EXPECT_EQ(kept[1].row.locale, "pl_PL.UTF-8");
    EXPECT_EQ(c.total.moves[static_cast<size_t>(Move::RightToAsked)], 3);
}

TEST(ReadingCompare, ListsTheRowsWorseThanTheBetterOfTwoAndWhatAFewCellsExplain) {
    // Row 1 of zh_TW: the new build asks about both files, the first older
    // one about one, the second about none: worse than the better, but each
    // file holds one differing cell. Row 5: the new build asks about a file
    // of five distinct Cyrillic names that both older ones read right.
    // Row 10: the new build asks about no more files than the second.
    const std::string one = "No.,Name\r\n1,\"нд\"\r\n";
    const std::string five = "No.,Name\r\n1,\"нд\"\r\n2,\"пн\"\r\n3,\"до\"\r\n4,\"вн\"\r\n5,\"бе\"\r\n";
    struct File {
        int length, index;
        const std::string* bytes;
        bool firstAsked, secondAsked, newAsked;
    } files[] = {
        {1, 0, &one, true, false, true},  {1, 1, &one, false, false, true},   {5, 0, &five, false, false, true},
        {10, 0, &five, true, true, true}, {10, 1, &five, false, true, false},
    };
    test::TempDir folder;
    std::FILE* corpus = std::fopen(folder.File("zh_TW.UTF-8.corpus").c_str(), "wb");
    ASSERT_NE(corpus, nullptr);
    std::string first = kHeader, second = kHeader, newer = kHeader;
    for (const File& f : files) {
        CorpusCase c;
        c.set = "names/cyrillic";
        c.form = "UTF-8";
        c.length = f.length;
        c.seed = 70;
        c.index = f.index;
        c.bytes = c.text = *f.bytes;
        WriteCase(corpus, c);
        first += Line("zh_TW.UTF-8", c.set, f.length, f.index, f.firstAsked, true);
        second += Line("zh_TW.UTF-8", c.set, f.length, f.index, f.secondAsked, true);
        newer += Line("zh_TW.UTF-8", c.set, f.length, f.index, f.newAsked, true);
    }
    std::fclose(corpus);

    std::istringstream a(first), b(second), n(newer);
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(PrintWorseRows(a, b, n, folder.path(), out));
    std::rewind(out);
    std::string printed;
    for (int ch; (ch = std::fgetc(out)) != EOF;) printed += static_cast<char>(ch);
    std::fclose(out);

    // locale, set, form, length, files, first, second, new, few, more, beyond.
    EXPECT_NE(
        printed.find("zh_TW.UTF-8  names/cyrillic                     UTF-8     1      2       1+0       0+0       "
                     "2+0     2     0       0\n"),
        std::string::npos)
        << printed;
    EXPECT_NE(
        printed.find("zh_TW.UTF-8  names/cyrillic                     UTF-8     5      1       0+0       0+0       "
                     "1+0     0     1       1\n"),
        std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("UTF-8    10"), std::string::npos) << printed;
    EXPECT_NE(printed.find("2 rows worse than the better of the two; 1 of them beyond"), std::string::npos) << printed;
}

}  // namespace
}  // namespace vq::readingcompare
