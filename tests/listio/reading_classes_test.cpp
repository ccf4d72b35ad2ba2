// How list files of cells made of classes of Unicode characters (symbols,
// dingbats, box drawing, arrows, units with Greek letters, Hebrew with geresh
// and gershayim, modifier letters, words of two scripts:
// support/cell_classes.h) are read when their bytes read both as UTF-8 and in
// the system code page: in UTF-8 and as the program exports them, in files
// of one, two, three and ten distinct cells, under a locale of every row of
// the code-page table. The goal: no file read the wrong way without a
// question. A table is printed, per locale, class and form: how many cells
// of the class read both ways, and per length the files, those read as
// written with no question, those asked about and those read the wrong way
// with none.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "listio/reading/list_file_text.h"
#include "platform/codepage.h"
#include "support/cell_classes.h"
#include "support/scoped_locale.h"

namespace vq {
namespace {

std::string ListFile(const std::vector<std::string>& cells) {
    std::string f = "No.,Name\r\n";
    for (size_t i = 0; i < cells.size(); ++i) {
        AppendCsvCell(f, std::to_string(i + 1));
        f += ',';
        AppendCsvCell(f, cells[i]);
        f += "\r\n";
    }
    return f;
}

bool IsUtf8(const std::string& bytes) { return Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes; }

bool HasHighByte(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

struct Tally {
    int files = 0;
    int right = 0;  // read as written with no question
    int asked = 0;
    int wrong = 0;  // read the other way with no question
    std::string firstWrong;
};

// One locale of each row of the code-page table.
constexpr const char* kLocales[] = {"pl_PL.UTF-8", "ru_RU.UTF-8", "el_GR.UTF-8", "tr_TR.UTF-8", "he_IL.UTF-8",
                                    "ar_SA.UTF-8", "lt_LT.UTF-8", "vi_VN.UTF-8", "th_TH.UTF-8", "ja_JP.UTF-8",
                                    "ko_KR.UTF-8", "zh_TW.UTF-8", "zh_CN.UTF-8", "de_DE.UTF-8"};
constexpr size_t kLengths[] = {1, 2, 3, 10};
constexpr int kFiles = 120;               // of each length
constexpr int kCandidates = 3000;         // cells made to find those that read both ways
constexpr int kExportCandidates = 20000;  // few exports read as UTF-8

TEST(ReadingClasses, NoFileOfTheClassesIsReadWronglyWithoutAQuestion) {
    std::printf("%-12s %-11s %-6s | %5s | files / right / asked / wrong by cells:", "locale", "class", "file", "pool");
    for (const size_t n : kLengths) std::printf(" %17zu", n);
    std::printf("\n");
    Tally totals[std::size(kLengths)][2];
    std::string table;
    for (const char* name : kLocales) {
        test::ScopedLocale locale(name);
        const CodePage cp = SystemCodePage();
        for (const test::CellClass& cls : test::CellClasses()) {
            for (const bool exports : {false, true}) {
                std::mt19937 random(80);
                // The cells that read both ways in this form.
                std::set<std::string> both;
                std::string text;
                for (int k = 0; k < (exports ? kExportCandidates : kCandidates); ++k) {
                    const std::string cell = cls.make(random, {cp, exports});
                    if (!HasHighByte(cell)) continue;
                    if (!exports) {
                        if (DecodeWholeBytes(cell, cp, text) && text != cell) both.insert(cell);
                    } else if (test::Exportable(cell, cp)) {
                        const std::string bytes = EncodeText(cell, cp);
                        if (HasHighByte(bytes) && IsUtf8(bytes) && bytes != cell) both.insert(cell);
                    }
                }
                const std::vector<std::string> pool(both.begin(), both.end());
                if (pool.empty()) continue;
                SCOPED_TRACE(std::string(name) + " " + cls.name + (exports ? " export" : " UTF-8"));
                char row[200];
                std::snprintf(row, sizeof row, "%-12s %-11s %-6s | %5zu |", name, cls.name.c_str(),
                              exports ? "export" : "UTF-8", pool.size());
                table += row;
                for (size_t l = 0; l < std::size(kLengths); ++l) {
                    Tally t;
                    if (pool.size() >= kLengths[l]) {
                        for (int f = 0; f < kFiles; ++f) {
                            std::set<std::string> cells;
                            while (cells.size() < kLengths[l]) cells.insert(pool[random() % pool.size()]);
                            const std::string file = ListFile({cells.begin(), cells.end()});
                            ListFileReadings r;
                            const std::string read = DecodeListFileBytes(exports ? EncodeText(file, cp) : file, r);
                            ++t.files;
                            if (r.bothLikely)
                                ++t.asked;
                            else if (read == file)
                                ++t.right;
                            else if (t.wrong++ == 0)
                                t.firstWrong = file;
                        }
                    }
                    std::snprintf(row, sizeof row, " %4d/%4d/%3d/%3d", t.files, t.right, t.asked, t.wrong);
                    table += row;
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

}  // namespace
}  // namespace vq
