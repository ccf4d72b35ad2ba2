// How list files of cells made of classes of Unicode characters (symbols,
// dingbats, box drawing, arrows, units with Greek letters, Hebrew with geresh
// and gershayim, modifier letters, words of two scripts, and a letter beside
// a sign: support/cell_classes.h) are read when their bytes read both as
// UTF-8 and in the system code page: in UTF-8 and as the program exports
// them, in files of one, two, three and ten distinct cells, under a locale of
// every row of the code-page table. The goal: no file read the wrong way
// without a question; for a letter beside a sign, also a question for at
// most 5% of the files of ten cells. A table is printed, per locale, class
// and form: how many cells of the class read both ways, and per length the
// files, those read as written with no question, those asked about and those
// read the wrong way with none.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "listio/reading/list_file_text.h"
#include "platform/codepage.h"
#include "support/cell_classes.h"
#include "support/reading_files.h"
#include "support/scoped_locale.h"
#include "support/test_seed.h"

namespace vq {
namespace {

using test::ListFile;
using test::ReadBothWays;

struct Tally {
    int files = 0;
    int right = 0;  // read as written with no question
    int asked = 0;
    int wrong = 0;  // read the other way with no question
    std::string firstWrong, firstAsked;
};

// One locale of each row of the code-page table.
constexpr auto& kLocales = test::kCodePageRowLocales;
constexpr size_t kLengths[] = {1, 2, 3, 10};

void PrintHeading(const char* classColumn) {
    std::printf("%-12s %s%-6s | %5s | files / right / asked / wrong by cells:", "locale", classColumn, "file", "pool");
    for (const size_t n : kLengths) std::printf(" %17zu", n);
    std::printf("\n");
}

// Reads `files` files of `length` distinct cells of `pool` in their form,
// and appends the tally to the table's `row`.
Tally ReadFiles(const std::vector<std::string>& pool, size_t length, int files, CodePage cp, bool exports,
                std::mt19937& random, std::string& row) {
    Tally t;
    if (pool.size() >= length) {
        for (int f = 0; f < files; ++f) {
            std::set<std::string> cells;
            while (cells.size() < length) cells.insert(pool[random() % pool.size()]);
            const std::string file = ListFile({cells.begin(), cells.end()});
            ListFileReadings r;
            const std::string read = DecodeListFileBytes(exports ? EncodeText(file, cp) : file, r);
            ++t.files;
            if (r.bothLikely) {
                if (t.asked++ == 0) t.firstAsked = file;
            } else if (read == file) {
                ++t.right;
            } else if (t.wrong++ == 0) {
                t.firstWrong = file;
            }
        }
    }
    char counts[80];
    std::snprintf(counts, sizeof counts, " %4d/%4d/%3d/%3d", t.files, t.right, t.asked, t.wrong);
    row += counts;
    return t;
}

constexpr int kFiles = 120;               // of each length
constexpr int kCandidates = 3000;         // cells made to find those that read both ways
constexpr int kExportCandidates = 20000;  // few exports read as UTF-8

TEST(ReadingClasses, NoFileOfTheClassesIsReadWronglyWithoutAQuestion) {
    PrintHeading("class       ");
    Tally totals[std::size(kLengths)][2];
    std::string table;
    for (const char* name : kLocales) {
        test::ScopedLocale locale(name);
        const CodePage cp = SystemCodePage();
        for (const test::CellClass& cls : test::CellClasses()) {
            for (const bool exports : {false, true}) {
                std::mt19937 random(test::TestSeed(80));
                const std::vector<std::string> pool =
                    ReadBothWays(cls.make, random, cp, exports, exports ? kExportCandidates : kCandidates, SIZE_MAX);
                if (pool.empty()) continue;
                SCOPED_TRACE(std::string(name) + " " + cls.name + (exports ? " export" : " UTF-8"));
                char row[200];
                std::snprintf(row, sizeof row, "%-12s %-11s %-6s | %5zu |", name, cls.name.c_str(),
                              exports ? "export" : "UTF-8", pool.size());
                table += row;
                for (size_t l = 0; l < std::size(kLengths); ++l) {
                    const Tally t = ReadFiles(pool, kLengths[l], kFiles, cp, exports, random, table);
                    EXPECT_EQ(t.wrong, 0) << kLengths[l] << " cells, read wrongly with no question: " << t.firstWrong;
                    Tally& total = totals[l][exports];
                    total.files += t.files;
                    total.right += t.right;
                    total.asked += t.asked;
                    total.wrong += t.wrong;
                }
                table += "\n";
            }
        }
    }
    std::printf("%s", table.c_str());
    for (const bool exports : {false, true}) {
        std::printf("all %-6s:", exports ? "export" : "UTF-8");
        for (size_t l = 0; l < std::size(kLengths); ++l)
            std::printf(" %zu cells: %d files, %d right, %d asked, %d wrong;", kLengths[l], totals[l][exports].files,
                        totals[l][exports].right, totals[l][exports].asked, totals[l][exports].wrong);
        std::printf("\n");
    }
}

constexpr size_t kAskedFrom = 10;      // cells: from this length on, the question is rare
constexpr double kAskedCeiling = 5;    // per cent of those files
constexpr int kLetterSignFiles = 200;  // of each length
// Cells are drawn until so many distinct ones read both ways, or so many
// were drawn (few exports read as UTF-8 too).
constexpr size_t kPool = 1500;
constexpr int kMostDrawn = 400000;

TEST(LetterSignReadings, NoFileIsReadWronglyWithoutAQuestionAndTenCellsAreSeldomAsked) {
    PrintHeading("");
    for (const char* name : kLocales) {
        test::ScopedLocale locale(name);
        const CodePage cp = SystemCodePage();
        for (const bool exports : {false, true}) {
            SCOPED_TRACE(std::string(name) + (exports ? " export" : " UTF-8"));
            std::mt19937 random(test::TestSeed(83));
            const std::vector<std::string> pool =
                ReadBothWays(test::LetterBesideSign, random, cp, exports, kMostDrawn, kPool);
            ASSERT_GE(pool.size(), 20u) << "too few cells read both ways to measure";
            char row[200];
            std::snprintf(row, sizeof row, "%-12s %-6s | %5zu |", name, exports ? "export" : "UTF-8", pool.size());
            std::string line = row;
            for (const size_t length : kLengths) {
                const Tally t = ReadFiles(pool, length, kLetterSignFiles, cp, exports, random, line);
                EXPECT_EQ(t.wrong, 0) << length << " cells, read wrongly with no question: " << t.firstWrong;
                if (length >= kAskedFrom) {
                    EXPECT_LE(100.0 * t.asked / t.files, kAskedCeiling)
                        << length << " cells, the first asked: " << t.firstAsked;
                }
            }
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        }
    }
}

}  // namespace
}  // namespace vq
