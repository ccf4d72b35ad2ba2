// The words of a list import: characters made "?" named with their cell,
// list names without the menu's mark, the conflict list in the report's word
// for a line, and the repeated-name question naming the file, both lines and
// the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/columns/list_columns.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_transfer.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

class ImportWords : public test::ListIoTest {
protected:
    std::string Place(const std::string& path, int32_t line, const std::string& caption) const {
        return path + ", " + T(98224) + " " + std::to_string(line) + ", \"" + caption + "\"";
    }
};

TEST_F(ImportWords, CharactersMadeQuestionMarksAreNamedWithTheirColumnAndText) {
    // Windows-1252 lacks Cyrillic; a contact text takes the ASCII form of
    // what has one and "?" for the rest.
    struct Case {
        int kind;
        Cells header;
        std::vector<Cells> rows;
        int64_t count;
        std::string caption, text, held;
    } cases[] = {
        {kPortChannels,
         {T(20001), T(20010)},
         {{"Plain", "430"}, {"Жук 1", "431"}, {"Лук", "432"}},
         6,
         T(20001),
         "Жук 1",
         "??? 1"},
        {kPortContacts,
         {"Radio ID", "Name", "City"},
         {{"1001", "Ann", "Köln"}, {"1002", "Bob", "Жук"}},
         3,
         "City",
         "Жук",
         "???"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        run = BeginImportRun();
        std::string file = Line(k.header);
        for (const Cells& row : k.rows) file += Line(row);
        const std::string path = Write("list.csv", file);
        ASSERT_TRUE(ImportFromFile(run, k.kind, path));
        const std::string report = TakeImportReport(run);
        const std::string named = T(98222) + " " + std::to_string(k.count) + "\n" + T(98223) + " " +
                                  Place(path, 3, k.caption) + ": \"" + k.text + "\" " + T(97421) + " \"" + k.held +
                                  "\"";
        EXPECT_EQ(report.substr(0, named.size()), named) << report;
    }
}

TEST_F(ImportWords, NoListOfTheImportCarriesTheMenuMark) {
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SelectLanguage(language);
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            const std::string name = KindName(kind);
            EXPECT_EQ(name.find('&'), std::string::npos) << name;
            // "信道(&C)" names the list "信道", not "信道(C)".
            EXPECT_FALSE(name.ends_with(")")) << name;
            EXPECT_EQ(FormatConflictLine(kSameName, kind, 3, 2, "A").find('&'), std::string::npos);
        }
    }
}

TEST_F(ImportWords, TheConflictListNamesTheLinesOfBothRows) {
    run = BeginCheckedImportRun();
    messages.QueueAnswer(MsgResult::Yes);
    messages.QueueAnswer(MsgResult::No);
    // Rows placed by number: the lines are the file's, not the entries'.
    const std::string file = Line({T(10000), T(20001), T(20010)}) + Line({"5", "A", "430"}) + Line({"2", "B", "431"}) +
                             Line({"8", "A", "432"});
    ASSERT_TRUE(Import(kPortChannels, file));
    const std::string line = T(98224) + " ";
    EXPECT_EQ(run.conflicts.lines, Cells{T(99008) + "," + KindName(kPortChannels) + ":A(" + line + "4," + line + "2)"});
}

TEST_F(ImportWords, TheRepeatedNameQuestionNamesTheFileBothLinesAndTheName) {
    struct Case {
        const char* what;
        Cells names;
        // The name as the list stores it, and the cells where they differ.
        std::string stored, cells;
    } cases[] = {
        {"the same cells", {"Home", "Home"}, "Home", ""},
        {"equal once cut to the field",
         {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPXYZW"},
         "ABCDEFGHIJKLMNOP",
         " (" + T(98224) + " 3: \"ABCDEFGHIJKLMNOPXYZW\", " + T(98224) + " 2: \"ABCDEFGHIJKLMNOPQRST\")"},
        {"equal once made \"?\"", {"Жук", "Лук"}, "???", " (" + T(98224) + " 3: \"Лук\", " + T(98224) + " 2: \"Жук\")"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run = BeginCheckedImportRun();
        messages.Clear();
        messages.QueueAnswer(MsgResult::No);
        std::string file = Line({T(20001), T(20010)});
        for (size_t i = 0; i < k.names.size(); ++i) file += Line({k.names[i], std::to_string(430 + i)});
        const std::string path = Write("channels.csv", file);
        EXPECT_FALSE(ImportFromFile(run, kPortChannels, path));
        const std::string place =
            path + ", " + T(98224) + " 3 " + T(97105) + " " + T(98224) + " 2: \"" + k.stored + "\"" + k.cells;
        EXPECT_EQ(Messages(), Cells{T(99008) + "\n" + place + "\n" + T(99010)});
    }
}

}  // namespace
}  // namespace vq
