// The README's list of what the end of an import says, checked against the
// sorts of note the program has: every sort the report tells is named by one
// bullet of the list, and every bullet names one sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "listio/columns/cell_notes.h"
#include "listio/import/import_report.h"
#include "listio_fixture.h"

namespace vq {
namespace {

// How many members an aggregate has: the most initializers it takes, each
// of which converts to any member's type.
struct AnyMember {
    template <typename T>
    operator T&() const;
};
template <typename T, typename... Members>
constexpr size_t MemberCount() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; })
        return MemberCount<T, Members..., AnyMember>();
    else
        return sizeof...(Members);
}

// One sort of note: how to give a run one note of it, the text that begins
// its part of the report, and the words its README bullet holds (no other
// bullet holds them).
struct NoteSort {
    const char* name;
    std::function<void(ImportNotes&)> add;
    int32_t key;
    const char* phrase;
};

// A sort counted in NotedCells.
std::function<void(ImportNotes&)> Counted(NotedCells ImportNotes::*sort) {
    return [sort](ImportNotes& n) { n.*sort = NotedCells{1, "list.csv", 2, "Name", "a", "b"}; };
}

const std::vector<NoteSort>& Sorts() {
    static const std::vector<NoteSort> sorts = {
        {"replacedCharacters", Counted(&ImportNotes::replacedCharacters), 98222,
         "characters the data file cannot hold"},
        {"asciiLetters", Counted(&ImportNotes::asciiLetters), 97420, "nearest ASCII form"},
        {"replacedBytes", Counted(&ImportNotes::replacedBytes), 97315, "bytes that read as no character"},
        {"lineBreaks", Counted(&ImportNotes::lineBreaks), 98226, "line breaks inside cells"},
        {"readings",
         [](ImportNotes& n) {
             n.readings.push_back({"list.csv", "UTF-8", "Windows-1252", false, {2, "Name", "a", "b"}});
         },
         97300, "read both ways"},
        {"cutCells", Counted(&ImportNotes::cutCells), 98291, "texts longer than their field"},
        {"nulCuts", Counted(&ImportNotes::nulCuts), 97110, "cut at a NUL character"},
        {"unknownChoices", Counted(&ImportNotes::unknownChoices), 97102, "choice texts a column does not know"},
        {"otherTypeWords", Counted(&ImportNotes::otherTypeWords), 97117, "texts of the other channel type"},
        {"roundedNumbers", Counted(&ImportNotes::roundedNumbers), 97115, "numbers with a fraction"},
        {"untakenCells", Counted(&ImportNotes::untakenCells), 97112, "another column of their row decides"},
        {"filledCells", Counted(&ImportNotes::filledCells), 97100, "given the value a new entry gets"},
        {"keptCells", Counted(&ImportNotes::keptCells), 97108, "keep the value that row gave"},
        {"uncaptionedCells", Counted(&ImportNotes::uncaptionedCells), 97175, "under no caption of the header"},
        {"leftOutRows", Counted(&ImportNotes::leftOutRows), 97170, "rows left out"},
        {"repeatedRows", Counted(&ImportNotes::repeatedRows), 97173, "replace an earlier row"},
        {"droppedLists", Counted(&ImportNotes::droppedLists), 97130, "lists the import takes out of use"},
        {"lostReferences", Counted(&ImportNotes::lostReferences), 97132, "references the import cannot find"},
        {"headerlessFiles", [](ImportNotes& n) { n.headerlessFiles.push_back("list.csv"); }, 98297,
         "header line is longer than"},
        {"ignoredColumns",
         [](ImportNotes& n) {
             n.ignoredColumns.push_back({"list.csv", {"Colour"}});
         },
         98290, "columns the import did not read"},
    };
    return sorts;
}

// Bullets of the list that are not a sort of note (none: each bullet is one).
const std::vector<std::string> kOtherBullets = {};

// The bullets under "What the end of an import says." in the README, each
// with its lines joined.
std::vector<std::string> ReadmeBullets() {
    std::ifstream in(VQ_README_FILE);
    std::vector<std::string> bullets;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!inSection) {
            inSection = line.starts_with("**What the end of an import says.**");
            continue;
        }
        if (line.starts_with("- "))
            bullets.push_back(line.substr(2));
        else if (!bullets.empty() && line.starts_with("  "))
            bullets.back() += " " + line.substr(line.find_first_not_of(' '));
        else if (!bullets.empty())
            break;
    }
    return bullets;
}

size_t Parts(const std::string& report) {
    if (report.empty()) return 0;
    size_t parts = 1;
    for (size_t at = report.find("\n\n"); at != std::string::npos; at = report.find("\n\n", at + 2)) ++parts;
    return parts;
}

class ReadmeNotes : public test::ListIoTest {};

TEST_F(ReadmeNotes, EverySortOfNoteIsOneOfTheSortsTheReportTells) {
    // A sort added to ImportNotes must be added here, and so to the README.
    EXPECT_EQ(MemberCount<ImportNotes>(), Sorts().size()) << "a sort of note the table below does not name";
    for (const NoteSort& sort : Sorts()) {
        SCOPED_TRACE(sort.name);
        sort.add(run.notes.told);
        const std::string report = TakeImportReport(run);
        EXPECT_EQ(Parts(report), 1u) << report;
        EXPECT_TRUE(report.starts_with(T(sort.key))) << report;
    }
    // Each adds a sort of its own.
    for (const NoteSort& sort : Sorts()) sort.add(run.notes.told);
    EXPECT_EQ(Parts(TakeImportReport(run)), Sorts().size());
}

TEST_F(ReadmeNotes, TheReadmeNamesEverySortOfNoteInOneBulletEach) {
    const std::vector<std::string> bullets = ReadmeBullets();
    ASSERT_FALSE(bullets.empty()) << "no list under \"What the end of an import says.\" in " << VQ_README_FILE;
    EXPECT_EQ(bullets.size(), Sorts().size() + kOtherBullets.size());
    const auto holds = [](const std::string& bullet, const std::string& phrase) {
        return bullet.find(phrase) != std::string::npos;
    };
    for (const NoteSort& sort : Sorts())
        EXPECT_EQ(
            std::count_if(bullets.begin(), bullets.end(), [&](const std::string& b) { return holds(b, sort.phrase); }),
            1)
            << "the bullets naming " << sort.name << " (\"" << sort.phrase << "\")";
    for (const std::string& bullet : bullets) {
        const auto sorts =
            std::count_if(Sorts().begin(), Sorts().end(), [&](const NoteSort& s) { return holds(bullet, s.phrase); });
        const auto others = std::count_if(kOtherBullets.begin(), kOtherBullets.end(),
                                          [&](const std::string& o) { return holds(bullet, o); });
        EXPECT_EQ(sorts + others, 1) << "the bullet \"" << bullet << "\" names no sort of note, or more than one";
    }
    // One sentence: each bullet but the last ends with ";", the last with ".".
    for (size_t i = 0; i < bullets.size(); ++i)
        EXPECT_TRUE(bullets[i].ends_with(i + 1 < bullets.size() ? ";" : ".")) << bullets[i];
}

}  // namespace
}  // namespace vq
