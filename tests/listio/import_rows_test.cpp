// Rows a list import takes otherwise than they stand, named at the end of the
// run while what is taken stays as it was: cells that no caption of the
// header names, rows left out because the cell that puts an entry in use is
// empty, and rows that fill an entry an earlier row of their file filled.
// Rows are blamed on ";" or tabs only where they split into the header's
// cells there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/list_transfer.h"
#include "listio_fixture.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ImportRows : public test::ListIoTest {
protected:
    std::string MessageFile(const std::string& rows) const { return Line({T(11200), T(11204)}) + rows; }
    std::string MessageText(size_t i) { return run.Staging().PresetMessages[i].Text.Str(); }
    // One run of the import window with `file` in the box of `kind`.
    ImportRunResult Run(int kind, const std::string& file, const std::string& name = "list.csv") {
        ListFileBoxes boxes;
        boxes[static_cast<size_t>(kind)] = Write(name, file);
        messages.Clear();
        return RunBoxImport(boxes);
    }
    static std::string At(const std::string& file, int32_t line) {
        return file + ", " + T(98224) + " " + std::to_string(line);
    }
    // The parts of the end-of-run report.
    static std::string Uncaptioned(int count, const std::string& file, int32_t line, int cell,
                                   const std::string& text) {
        return T(97175) + " " + std::to_string(count) + "\n" + T(97176) + " " + At(file, line) + ", " + T(97177) + " " +
               std::to_string(cell) + ": \"" + text + "\"";
    }
    static std::string LeftOut(int count, const std::string& file, int32_t line, const std::string& caption,
                               const std::string& cells) {
        return T(97170) + " " + std::to_string(count) + "\n" + T(97171) + " " + At(file, line) + ", \"" + caption +
               "\" " + T(97172) + " " + cells;
    }
    static std::string Repeated(int count, const std::string& file, int32_t line, int32_t earlier,
                                const std::string& number) {
        return T(97173) + " " + std::to_string(count) + "\n" + T(97174) + " " + At(file, line) + " " + T(97105) + " " +
               T(98224) + " " + std::to_string(earlier) + ": " + number;
    }
    std::string SeparatorRefusal(int kind, const std::string& path, int32_t line, const std::string& separator) const {
        return T(98228) + " " + separator + " (ImportFromFileError---" + std::to_string(kind) + "--" + path + ")\n" +
               At(path, line) + "\n" + T(98229);
    }
};

// The cells of a row as the report lists them: those that hold anything,
// trimmed and quoted.
std::string QuotedCells(const Cells& cells) {
    std::string out;
    for (const std::string& c : cells) {
        const std::string t = TrimAndCutNul(c);
        if (!t.empty()) out += (out.empty() ? "\"" : ", \"") + t + "\"";
    }
    return out;
}

TEST_F(ImportRows, CellsThatNoCaptionNamesAreNamedAndTheRowKeepsTheOthers) {
    // A contact file of LF-only lines is one line too long for a row: it is
    // read in seven-field records.
    std::string records;
    for (int i = 0; i < 400; ++i) records += std::to_string(1001 + i) + ",CALL" + std::to_string(i) + ",Ann,Oslo,,,\n";
    records += "2001,LATE,Bob,Rome,,Italy,,spare\n";
    struct Case {
        const char* what;
        int kind;
        std::string file;
        const char* name;
        int count;  // rows named; 0: nothing is said
        int32_t line;
        int cell;
        std::string text;
        std::function<std::string()> taken;  // a text the row stored
        std::string expected;
    } cases[] = {
        {"an unquoted comma in a message", kPortPresetMessages, MessageFile("\"1\",Hello, world bye\r\n"), "list.csv",
         1, 2, 3, "world bye", [this] { return MessageText(0); }, "Hello"},
        {"a third quoted cell in two rows", kPortPresetMessages,
         MessageFile("\"1\",\"Hi\",\"extra\"\r\n\"2\",\"Bye\",\"more\"\r\n"), "list.csv", 2, 2, 3, "extra",
         [this] { return MessageText(1); }, "Bye"},
        {"empty cells beyond the header", kPortPresetMessages, MessageFile("\"1\",\"Hi\",, \"\" ,\r\n"), "list.csv", 0,
         0, 0, "", [this] { return MessageText(0); }, "Hi"},
        {"a cell under an empty caption", kPortPresetMessages,
         Line({T(11200), "", T(11204)}) + Line({"1", "note", "Hi"}), "list.csv", 1, 2, 2, "note",
         [this] { return MessageText(0); }, "Hi"},
        {"a contact page", kPortContacts, T(10500) + ",Radio ID,Name<br/>1,1001,Ann,Oslo<br/>", "list.cgi", 1, 1, 4,
         "Oslo", [this] { return run.Staging().Contacts[0].Name.Str(); }, "Ann"},
        {"a headerless contact file", kPortDigitalContacts,
         "1001,AB1CD,Ann,Oslo,,Norway,\r\n1002,CD2EF,Bob,Rome,,Italy,,late\r\n", "list.csv", 1, 2, 8, "late",
         [this] { return run.Staging().DigitalContacts[1].Name.Str(); }, "Bob"},
        {"seven-field records", kPortDigitalContacts, records, "list.csv", 1, 401, 8, "spare",
         [this] { return run.Staging().DigitalContacts[400].Name.Str(); }, "Bob"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run = BeginImportRun();
        messages.Clear();
        const std::string path = Write(k.name, k.file);
        ASSERT_TRUE(ImportFromFile(run, k.kind, path));
        ASSERT_TRUE(Taken(k.kind)) << (Messages().empty() ? "" : Messages()[0]);
        EXPECT_EQ(k.taken(), k.expected);
        EXPECT_TRUE(Messages().empty()) << Messages()[0];
        const std::string report = TakeImportReport(run);
        EXPECT_EQ(report, k.count == 0 ? std::string() : Uncaptioned(k.count, path, k.line, k.cell, k.text));
    }
}

TEST_F(ImportRows, RowsAreBlamedOnSemicolonsOrTabsOnlyWhereTheySplitIntoTheHeadersCellsThere) {
    struct Case {
        const char* what;
        std::string rows;
        std::string separator;  // as the refusal names it; "": the row is read at commas
        std::string text;       // message 1 as read, and the cell that no caption names
        std::string beyond;
    } cases[] = {
        {"a quoted number, then commas and a semicolon", "\"1\",Hello, world; bye\r\n", "", "Hello", "world; bye"},
        {"a bare number, then commas and a semicolon", "1,Hello, world; bye\r\n", "", "Hello", "world; bye"},
        {"a semicolon inside a quoted cell", "\"1\",\"Hi; there\",\"x\"\r\n", "", "Hi; there", "x"},
        {"a semicolon row whose cell holds a comma", "\"1\";\"Hello, world\"\r\n", "\";\"", "", ""},
        {"blanks around a quoted cell", "1; \"Hello, world, again\" \r\n", "\";\"", "", ""},
        {"a tab row whose cell holds a comma", "1\tHello, world\r\n", T(98234), "", ""},
        // Commas too split them into the header's two cells, the first no
        // row number.
        {"a semicolon row, two cells at commas too", "1;\"Hi, there\"\r\n", "\";\"", "", ""},
        {"a comma row, two cells at semicolons too", "\"1\",\"a\";b\r\n", "", "a;b", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run = BeginImportRun();
        messages.Clear();
        const std::string path = Write("list.csv", MessageFile(k.rows));
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        if (!k.separator.empty()) {
            EXPECT_FALSE(Taken(kPortPresetMessages));
            EXPECT_EQ(Messages(), Cells{SeparatorRefusal(kPortPresetMessages, path, 2, k.separator)});
            continue;
        }
        EXPECT_TRUE(Taken(kPortPresetMessages));
        EXPECT_TRUE(Messages().empty()) << Messages()[0];
        EXPECT_EQ(MessageText(0), k.text);
        EXPECT_EQ(TakeImportReport(run), k.beyond.empty() ? std::string() : Uncaptioned(1, path, 2, 3, k.beyond));
    }
}

// The first eight entries of every list in use, exported a row at a time.
class EveryKindsRows : public ImportRows {
protected:
    void SetUp() override {
        ImportRows::SetUp();
        test::FillEveryKindForExport(8);
        filled_ = std::make_unique<Codeplug>(WorkingData());
    }
    // The document as filled again, and the numbers of its first `count`
    // entries that the export writes.
    std::vector<int32_t> Exported(int kind, size_t count) {
        WorkingData() = *filled_;
        std::vector<int32_t> rows;
        for (int32_t n = 1; n <= GetListRowLimit(kind) && rows.size() < count; ++n)
            if (!BuildExportRow(kind, n).empty()) rows.push_back(n);
        EXPECT_EQ(rows.size(), count);
        return rows;
    }
    static Cells Split(const std::string& line) {
        CsvCells cells;
        SplitCsvLine(line, cells);
        return cells.cells;
    }
    // Imports `text` as the export writes it: in the system code page.
    ImportRunResult RunExport(int kind, const std::string& text) {
        return Run(kind, EncodeText(text, SystemCodePage()));
    }

    std::unique_ptr<Codeplug> filled_;
};

// What a row whose cell that puts an entry in use is empty becomes, per kind.
enum class Emptied {
    LeftOut,     // the row is left out, and named so
    Filled,      // the entry takes what a new entry gets, and the report says so
    Dropped,     // a list without members: the commit names it among the lists it drops
    KeyDefault,  // a one-touch key keeps its default function, and the report says so
};

TEST_F(EveryKindsRows, NamesARowLeftOutForAnEmptyCell) {
    struct Case {
        int kind;
        int16_t column;  // the column whose cell is emptied
        Emptied becomes;
    } cases[] = {
        {kPortChannels, 1, Emptied::Filled},         {kPortRadioIds, 1, Emptied::LeftOut},
        {kPortZones, 1, Emptied::LeftOut},           {kPortScanLists, 1, Emptied::LeftOut},
        {kPortAddressBook, 1, Emptied::LeftOut},     {kPortContacts, 1, Emptied::LeftOut},
        {kPortPresetMessages, 1, Emptied::LeftOut},  {kPortFmChannels, 1, Emptied::LeftOut},
        {kPortGroupLists, 2, Emptied::Dropped},      {kPortFiveToneCodes, 1, Emptied::LeftOut},
        {kPortTwoToneCodes, 1, Emptied::LeftOut},    {kPortDtmfCodes, 1, Emptied::LeftOut},
        {kPortQuickCalls, 1, Emptied::LeftOut},      {kPortStatusMessages, 1, Emptied::LeftOut},
        {kPortOneKeys, 2, Emptied::KeyDefault},      {kPortDigitalContacts, 1, Emptied::LeftOut},
        {kPortRepeaterOffsets, 1, Emptied::LeftOut}, {kPortRoamChannels, 1, Emptied::LeftOut},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        const std::vector<int32_t> rows = Exported(k.kind, 3);
        ASSERT_EQ(rows.size(), 3u);
        const Cells header = Split(BuildExportHeader(k.kind));
        size_t p = 0;
        while (p < header.size() && MapImportHeader(k.kind, header[p]) != k.column) ++p;
        ASSERT_LT(p, header.size());
        std::string file = Line(header);
        Cells emptied;
        for (int32_t n : rows) {
            Cells row = Split(BuildExportRow(k.kind, n));
            ASSERT_FALSE(row[p].empty());
            if (n == rows[1]) {
                row[p].clear();
                emptied = row;
            }
            file += Line(row);
        }
        const ImportRunResult r = RunExport(k.kind, file);
        // The run ends as before: the report on its own, then the commit.
        ASSERT_EQ(r.outcome, ImportOutcome::Completed);
        EXPECT_EQ(ImportResultText(r), "Import Complete!");
        ASSERT_LE(Messages().size(), 1u);
        const std::string report = Messages().empty() ? std::string() : Messages()[0];
        const std::string leftOut = LeftOut(1, folder.File("list.csv"), 3, header[p], QuotedCells(emptied));
        EXPECT_EQ(Holds(report, leftOut), k.becomes == Emptied::LeftOut) << report;
        EXPECT_EQ(Holds(report, T(97170)), k.becomes == Emptied::LeftOut) << report;
        EXPECT_EQ(Holds(report, T(97100) + " 1\n"), k.becomes == Emptied::Filled || k.becomes == Emptied::KeyDefault)
            << report;
        if (k.becomes == Emptied::Dropped) {
            EXPECT_TRUE(
                Holds(report, T(97131) + " \"" + TrimAndCutNul(emptied[1]) + "\", " + At(folder.File("list.csv"), 3)))
                << report;
        }
        // The rows around it are taken; it is left out, or taken as said.
        EXPECT_NE(BuildExportRow(k.kind, rows[0]), "");
        EXPECT_NE(BuildExportRow(k.kind, rows[2]), "");
        const bool inUse =
            k.kind == kPortQuickCalls
                ? WorkingData().RadioSettings.OneKey.Quick_Calls[static_cast<size_t>(rows[1] - 1)].QC_Type > 0
                : !BuildExportRow(k.kind, rows[1]).empty();
        EXPECT_EQ(inUse, k.becomes == Emptied::Filled || k.becomes == Emptied::KeyDefault);
    }
}

TEST_F(EveryKindsRows, NamesARowThatFillsTheEntryOfAnEarlierRow) {
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const std::vector<int32_t> rows = Exported(kind, 2);
        ASSERT_EQ(rows.size(), 2u);
        const std::string exported = BuildExportRow(kind, rows[0]);
        const Cells header = Split(BuildExportHeader(kind));
        Cells first = Split(exported), second = Split(BuildExportRow(kind, rows[1]));
        ASSERT_EQ(MapImportHeader(kind, header[0]), 0);
        // The second row names the first one's entry (a one-touch key by its
        // name), and the first row follows it again.
        const std::string number = kind == kPortOneKeys ? GetKeyName(rows[0], CellText) : first[0];
        first[0] = second[0] = number;
        const ImportRunResult r = RunExport(kind, Line(header) + Line(first) + Line(second) + Line(first));
        ASSERT_EQ(r.outcome, ImportOutcome::Completed) << (Messages().empty() ? "" : Messages()[0]);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Holds(Messages()[0], Repeated(2, folder.File("list.csv"), 3, 2, number))) << Messages()[0];
        // The last row is what the entry holds.
        EXPECT_EQ(BuildExportRow(kind, rows[0]), exported);
    }
}

TEST_F(ImportRows, ARepeatedNumberIsNamedWhereNoConflictStopsTheRun) {
    const std::string path = folder.File("list.csv");
    // Messages: the second row replaces the first; a row without a number
    // that the line counter places on an entry filled before replaces it too.
    ASSERT_EQ(Run(kPortPresetMessages, MessageFile(Line({"1", "First"}) + Line({"1", "Second"}))).outcome,
              ImportOutcome::Completed);
    EXPECT_EQ(Messages(), Cells{Repeated(1, path, 3, 2, "1")});
    EXPECT_EQ(WorkingData().PresetMessages[0].Text.Str(), "Second");
    ASSERT_EQ(Run(kPortPresetMessages, MessageFile(Line({"3", "a"}) + Line({"", "b"}) + Line({"", "c"}))).outcome,
              ImportOutcome::Completed);
    EXPECT_EQ(Messages(), Cells{Repeated(1, path, 4, 2, "3")});
    EXPECT_EQ(WorkingData().PresetMessages[2].Text.Str(), "c");
    EXPECT_EQ(WorkingData().PresetMessages[1].Text.Str(), "b");

    // Radio IDs: another radio ID replaces the row; the same radio ID is a
    // conflict that stops the run, and nothing more is said.
    const std::string ids = Line({T(10100), T(10101), T(10103)});
    ASSERT_EQ(Run(kPortRadioIds, ids + Line({"1", "1001", "First"}) + Line({"1", "1002", "Second"})).outcome,
              ImportOutcome::Completed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with(Repeated(1, path, 3, 2, "1"))) << Messages()[0];
    EXPECT_EQ(WorkingData().RadioIds[0].Name.Str(), "Second");
    EXPECT_EQ(Run(kPortRadioIds, ids + Line({"1", "1001", "First"}) + Line({"1", "1001", "Second"})).outcome,
              ImportOutcome::Stopped);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with(T(99007))) << Messages()[0];
    EXPECT_FALSE(Holds(Messages()[0], T(97173)));
}

}  // namespace
}  // namespace vq
