// List files as spreadsheets save them: quoted cells that hold line breaks,
// numbers written with a decimal comma or thousands separators, and cells
// separated by ";" or tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/list_transfer.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SpreadsheetFiles : public test::ListIoTest {
protected:
    // A preset message file: its header, then the rows as they stand.
    std::string MessageFile(const std::string& rows) { return "\"" + T(11200) + "\",\"" + T(11204) + "\"\r\n" + rows; }
    std::string MessageText(size_t i) { return run.Staging().PresetMessages[i].Text.Str(); }
    int Used(size_t i) { return run.Staging().PresetMessages[i].Valid; }
    std::string Place(const std::string& path, int32_t line, const std::string& caption) const {
        return path + ", " + T(98224) + " " + std::to_string(line) + ", \"" + caption + "\"";
    }
};

TEST_F(SpreadsheetFiles, AQuotedCellHoldsItsLineBreaksAndEachBecomesOneBlank) {
    struct Case {
        const char* what;
        std::string rows;
        Cells texts;                 // the messages, one per spreadsheet row
        int32_t breaks;              // line breaks made blanks
        int32_t firstLine;           // the line of the first one's row
        int32_t column;              // and its column: 0 the number, 1 the text
        std::vector<int32_t> lines;  // the line each row began on
    } cases[] = {
        {"a break typed with Ctrl+Enter",
         "\"1\",\"Line1\nLine2, tail\"\r\n\"2\",\"two\"\r\n",
         {"Line1 Line2, tail", "two"},
         1,
         2,
         1,
         {2, 4}},
        {"a doubled quote on either side of the break",
         "\"1\",\"Say \"\"hi\"\"\r\n\"\"there\"\"\"\r\n\"2\",\"a\"\"\n\"\"b\"\r\n",
         {"Say \"hi\" \"there\"", "a\" \"b"},
         2,
         2,
         1,
         {2, 4}},
        {"a break in the last cell of the file, without a line end",
         "\"1\",\"one\"\r\n\"2\",\"Line1\r\nLine2\"",
         {"one", "Line1 Line2"},
         1,
         3,
         1,
         {2, 3}},
        {"CR LF, CR and LF are one break each, blank lines included",
         "\"1\",\"a\r\nb\rc\n\nd\"\n2,\"e\"\n",
         {"a b c  d", "e"},
         4,
         2,
         1,
         {2, 7}},
        {"a break in the row-number cell", "\"1\n\",\"x\"\r\n\"2\",\"y\"\r\n", {"x", "y"}, 1, 2, 0, {2, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run = BeginImportRun();
        messages.Clear();
        const std::string path = Write("messages.csv", MessageFile(k.rows));
        ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        ASSERT_TRUE(Taken(kPortPresetMessages));
        for (size_t i = 0; i < k.texts.size(); ++i) {
            EXPECT_EQ(MessageText(i), k.texts[i]) << i;
            EXPECT_EQ(ImportLineOfRow(run, kPortPresetMessages, static_cast<int32_t>(i + 1)), k.lines[i]) << i;
        }
        // No row beyond the spreadsheet's.
        EXPECT_EQ(Used(k.texts.size()), 0);
        EXPECT_TRUE(Messages().empty());
        // The end of the run names them with the other changed texts.
        ReportImportNotes(run);
        EXPECT_EQ(Messages(), Cells{T(98226) + " " + std::to_string(k.breaks) + "\n" + T(98223) + " " +
                                    Place(path, k.firstLine, T(k.column ? 11204 : 11200))});
    }
}

TEST_F(SpreadsheetFiles, ARunOfTheImportWindowCommitsOneMessagePerRowAndSaysWhatBecameBlank) {
    ListFileBoxes boxes;
    boxes[kPortPresetMessages] = Write("messages.csv", MessageFile("\"1\",\"Line1\r\nLine2, tail\"\r\n"));
    const ImportRunResult r = RunBoxImport(boxes);
    EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    EXPECT_EQ(WorkingData().PresetMessages[0].Text.Str(), "Line1 Line2, tail");
    EXPECT_EQ(WorkingData().PresetMessages[1].Valid, 0);
    EXPECT_EQ(Messages(), Cells{T(98226) + " 1\n" + T(98223) + " " + Place(boxes[kPortPresetMessages], 2, T(11204))});
}

TEST_F(SpreadsheetFiles, LineBreaksAreToldBesideReplacedCharactersAndAFileNotTakenTellsNone) {
    // The code page (Windows-1252) lacks the Chinese characters.
    const std::string path = Write("messages.csv", MessageFile("\"1\",\"Zo\xC3\xAB \xE4\xB8\xAD\"\r\n"
                                                               "\"2\",\"one\ntwo\"\r\n"));
    ASSERT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
    // A refused file's breaks are not counted.
    ASSERT_FALSE(Import(kPortFmChannels,
                        "\"" + T(11300) + "\",\"" + T(11301) + "\"\r\n\"1\",\"8\n7\"\r\n\"2\",\"x\"\r\n", "fm.csv"));
    messages.Clear();
    ReportImportNotes(run);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Holds(Messages()[0], T(98222) + " ")) << Messages()[0];
    EXPECT_TRUE(Holds(Messages()[0], "\n\n" + T(98226) + " 1\n" + T(98223) + " " + Place(path, 3, T(11204))))
        << Messages()[0];
}

TEST_F(SpreadsheetFiles, AQuoteLeftOpenRefusesTheFileNamingWhereTheCellBegan) {
    struct Case {
        const char* what;
        std::string rows;
        int32_t line;
        std::string caption;
    } cases[] = {
        {"a text cell", "\"1\",\"one\"\r\n\"2\",\"Line1\r\nLine2\r\n3,three\r\n", 3, T(11204)},
        {"a doubled quote just before the end", "\"1\",\"one\"\r\n\"2\",\"two\"\"", 3, T(11204)},
        {"the row-number cell", "\"1\",\"one\"\r\n\"2,two\r\n", 3, T(11200)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run = BeginImportRun();
        messages.Clear();
        const std::string path = Write("messages.csv", MessageFile(k.rows));
        EXPECT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
        EXPECT_FALSE(Taken(kPortPresetMessages));
        EXPECT_EQ(Used(0), 0);
        EXPECT_EQ(run.failedFiles, Cells{path});
        EXPECT_EQ(Messages(), Cells{T(98227) + " (ImportFromFileError---6--" + path + ")\n" + T(98235) + " " +
                                    Place(path, k.line, k.caption)});
    }
    // An open quote in the header line: no column is known yet.
    run = BeginImportRun();
    messages.Clear();
    const std::string path = Write("header.csv", "\"" + T(11200) + "\",\"" + T(11204) + "\r\n1,one\r\n");
    EXPECT_TRUE(ImportFromFile(run, kPortPresetMessages, path));
    EXPECT_FALSE(Taken(kPortPresetMessages));
    EXPECT_EQ(Messages(), Cells{T(98227) + " (ImportFromFileError---6--" + path + ")\n" + T(98235) + " " + path + ", " +
                                T(98224) + " 1"});
}

TEST_F(SpreadsheetFiles, QuotesNoSpreadsheetWritesReadAsBefore) {
    // Only a cell that opens with a quote runs on to its closing quote; a
    // stray quote inside a cell keeps to its line, as files were read so far.
    // So does a quoted cell whose closing quote has text behind it on a later
    // line: an older list file's undoubled quote at the end of a text, or a
    // closing quote left out.
    ASSERT_TRUE(Import(kPortPresetMessages, MessageFile("1,He said \"hi\r\n2,\"a\"b\"c\r\n3,5\" tape, 3\"\r\n"
                                                        "\"4\",\"Ant 5\"\"\r\n\"5\",\"open\r\n\"6\",\"six\"\r\n")));
    EXPECT_EQ(MessageText(0), "He said hi");
    EXPECT_EQ(MessageText(1), "ab\"c");
    EXPECT_EQ(MessageText(2), "5 tape, 3");
    EXPECT_EQ(MessageText(3), "Ant 5\"");
    EXPECT_EQ(MessageText(4), "open");
    EXPECT_EQ(MessageText(5), "six");
    EXPECT_EQ(Used(6), 0);
    EXPECT_TRUE(Messages().empty());
    ReportImportNotes(run);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SpreadsheetFiles, NumbersWithADecimalCommaOrThousandsSeparatorsAreRefusedForThat) {
    const std::string comma = CellText(97106), thousands = CellText(97107);
    struct Case {
        int kind;
        Cells captions;  // the tested column last
        Cells cells;
        std::string reason;  // "" when the refusal names only what the field takes
        std::string plain;   // the number as list files write it
        std::string takes;
    } cases[] = {
        {kPortFmChannels, {T(11301)}, {"87,5"}, comma, "87.5", "76 - 108"},
        {kPortFmChannels, {T(11301)}, {"1.087,5"}, comma, "1087.5", "76 - 108"},
        {kPortChannels, {T(20001), T(20010)}, {"A", "435,00000"}, comma, "435.00000", "400 - 480 MHz, 136 - 174 MHz"},
        {kPortRadioIds, {T(10101)}, {"7,690,297"}, thousands, "7690297", "1 - 16776415"},
        {kPortRadioIds, {T(10101)}, {"7.690.297"}, thousands, "7690297", "1 - 16776415"},
        {kPortRadioIds, {T(10101)}, {"7,690"}, thousands, "7690", "1 - 16776415"},
        {kPortRadioIds, {T(10101)}, {"-7,690.5"}, thousands, "-7690.5", "1 - 16776415"},
        {kPortContacts, {"Radio ID"}, {"7,690,297"}, thousands, "7690297", "0 - 16776415, 16777215"},
        {kPortRepeaterOffsets, {T(11801)}, {"0,6"}, comma, "0.6", "0.001 - 90"},
        // Numbers in no notation of either kind keep the reason they had.
        {kPortRadioIds, {T(10101)}, {"7,69,297"}, "", "", "1 - 16776415"},
        {kPortRadioIds, {T(10101)}, {"abc"}, "", "", "1 - 16776415"},
        {kPortFmChannels, {T(11301)}, {"87,"}, "", "", "76 - 108"},
        {kPortFmChannels, {T(11301)}, {"87.5.1"}, "", "", "76 - 108"},
    };
    for (const Case& k : cases) {
        const std::string& cell = k.cells.back();
        SCOPED_TRACE("kind " + std::to_string(k.kind) + " \"" + cell + "\"");
        run = BeginImportRun();
        messages.Clear();
        const std::string path = Write("list.csv", Line(k.captions) + Line(k.cells));
        EXPECT_FALSE(ImportFromFile(run, k.kind, path));
        EXPECT_FALSE(Taken(k.kind));
        ASSERT_EQ(Messages().size(), 1u);
        const std::string why = k.reason.empty() ? std::string() : k.reason + " \"" + k.plain + "\"; ";
        EXPECT_TRUE(Messages()[0].ends_with("\n" + path + ", " + T(98224) + " 2, \"" + k.captions.back() + "\": \"" +
                                            cell + "\"; " + why + T(98281) + " " + k.takes))
            << Messages()[0];
        if (k.reason.empty()) {
            EXPECT_FALSE(Holds(Messages()[0], comma) || Holds(Messages()[0], thousands));
        }
    }
    // Numbers as list files write them still read, "1.000" as one.
    run = BeginImportRun();
    ASSERT_TRUE(Import(kPortRadioIds, Line({T(10101), T(10103)}) + Line({"1.000", "One"}) + Line({"7690297", "Big"})));
    EXPECT_EQ(run.Staging().RadioIds[0].Radio_ID, 1);
    EXPECT_EQ(run.Staging().RadioIds[1].Radio_ID, 7690297);
}

TEST_F(SpreadsheetFiles, CellsSeparatedBySemicolonsOrTabsAreRefusedNamingTheSeparatorAndTheHeadersLine) {
    struct Case {
        const char* what;
        int kind;
        std::string file;
        std::string separator;  // as the refusal names it
        int32_t line = 1;       // the header's
    } cases[] = {
        {"semicolons", kPortChannels, T(10000) + ";" + T(20001) + ";" + T(20010) + "\r\n1;Home;438,5\r\n", "\";\""},
        {"quoted cells and semicolons", kPortChannels,
         "\"" + T(10000) + "\";\"" + T(20001) + "\";\"" + T(20010) + "\"\r\n\"1\";\"Home\";\"438,5\"\r\n", "\";\""},
        {"tabs", kPortChannels, T(10000) + "\t" + T(20001) + "\t" + T(20010) + "\r\n1\tHome\t438.5\r\n", T(98234)},
        {"a header after empty lines", kPortChannels,
         "\r\n\r\n" + T(10000) + ";" + T(20001) + ";" + T(20010) + "\r\n1;Home;438,5\r\n", "\";\"", 3},
        // The contact list's file given for the channels: the separator comes
        // first.
        {"another list's file", kPortChannels, "No.;Radio ID;Name\r\n1;1001;Ann\r\n", "\";\""},
        {"a contact file without header", kPortDigitalContacts, "1001;AB1CD;Ann;Oslo;;Norway;\r\n", "\";\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        run = BeginImportRun();
        messages.Clear();
        const std::string path = Write("sep.csv", k.file);
        EXPECT_TRUE(ImportFromFile(run, k.kind, path));
        EXPECT_FALSE(Taken(k.kind));
        EXPECT_EQ(run.failedFiles, Cells{path});
        EXPECT_EQ(Messages(),
                  Cells{T(98228) + " " + k.separator + " (ImportFromFileError---" + std::to_string(k.kind) + "--" +
                        path + ")\n" + path + ", " + T(98224) + " " + std::to_string(k.line) + "\n" + T(98229)});
    }
}

TEST_F(SpreadsheetFiles, RowsSeparatedBySemicolonsOrTabsUnderAHeaderOfCommasRefuseTheFileNamingTheLine) {
    struct Case {
        const char* what;
        int kind;
        std::string file;
        std::string separator;  // as the refusal names it
        int32_t line;
    } cases[] = {
        {"contacts with semicolons", kPortContacts, Line({"No.", "Radio ID", "Name"}) + "1;1001;Ann\r\n2;1002;Bob\r\n",
         "\";\"", 2},
        {"messages with tabs", kPortPresetMessages, MessageFile("1\tHello\r\n2\tBye\r\n"), T(98234), 2},
        // Rows before it were read: none of them is kept.
        {"a row so separated after good rows", kPortPresetMessages,
         MessageFile("\"1\",\"a\"\r\n\"2\",\"b\"\r\n3;c\r\n"), "\";\"", 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto before = std::make_unique<Codeplug>(WorkingData());
        run = BeginImportRun();
        messages.Clear();
        ListFileBoxes boxes;
        const std::string path = Write("sep.csv", k.file);
        boxes[static_cast<size_t>(k.kind)] = path;
        const ImportRunResult r = RunBoxImport(boxes);
        EXPECT_EQ(r.outcome, ImportOutcome::Completed);
        EXPECT_EQ(r.failedFiles, Cells{path});
        EXPECT_FALSE(Taken(k.kind));
        EXPECT_EQ(run.Staging().PresetMessages[0].Valid, 0);
        EXPECT_EQ(Messages(),
                  Cells{T(98228) + " " + k.separator + " (ImportFromFileError---" + std::to_string(k.kind) + "--" +
                        path + ")\n" + path + ", " + T(98224) + " " + std::to_string(k.line) + "\n" + T(98229)});
        // The list stays as it was.
        EXPECT_TRUE(WorkingData() == *before);
    }
}

// A row as a spreadsheet of a German locale saves it: cells separated by
// ";", numbers with a decimal comma, no quotes but around a cell holding ";".
std::string SemicolonRow(const std::string& line) {
    CsvCells split;
    SplitCsvLine(line, split);
    std::string row;
    for (std::string cell : split.cells) {
        double v = 0;
        if (CellNumber(cell, v)) std::replace(cell.begin(), cell.end(), '.', ',');
        if (!row.empty()) row += ";";
        row += cell.find(';') == std::string::npos ? cell : "\"" + cell + "\"";
    }
    return row + "\r\n";
}

TEST_F(SpreadsheetFiles, RowsSeparatedBySemicolonsWhoseCellsHoldCommasAreRefusedBeforeAnyQuestion) {
    // The commas of the cells split such a row into cells of the wrong
    // columns, which asked about repeated names and refused a frequency
    // before: the separator is named first, and nothing else.
    Codeplug& d = WorkingData();
    d.Channels[1] = d.Channels[0];
    d.Channels[1].ID = 2;
    d.Channels[1].Name.Set("Müller neu");
    d.Channels[1].RX_Fre = 440;
    d.Contacts[1] = d.Contacts[0];
    d.Contacts[1].Radio_ID += 1;
    d.Contacts[1].Name.Set("Mueller, Hans");
    struct Case {
        int kind;
        std::vector<int32_t> rows;  // exported, then saved with ";"
    } cases[] = {{kPortChannels, {1, 2}}, {kPortContacts, {2, 1}}};
    for (const Case& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        std::string file = BuildExportHeader(k.kind) + "\r\n";
        for (int32_t n : k.rows) {
            ASSERT_NE(BuildExportRow(k.kind, n), "");
            file += SemicolonRow(BuildExportRow(k.kind, n));
        }
        ASSERT_NE(file.find("ller"), std::string::npos);
        const auto before = std::make_unique<Codeplug>(WorkingData());
        messages.Clear();
        ListFileBoxes boxes;
        const std::string path = Write("german.csv", file);
        boxes[static_cast<size_t>(k.kind)] = path;
        const ImportRunResult r = RunBoxImport(boxes);
        EXPECT_EQ(r.outcome, ImportOutcome::Completed);
        EXPECT_EQ(r.failedFiles, Cells{path});
        EXPECT_EQ(Messages(), Cells{T(98228) + " \";\" (ImportFromFileError---" + std::to_string(k.kind) + "--" + path +
                                    ")\n" + path + ", " + T(98224) + " 2\n" + T(98229)});
        EXPECT_TRUE(WorkingData() == *before);
    }
}

TEST_F(SpreadsheetFiles, QuotedCellsHoldingSemicolonsOrDecimalCommasStillRead) {
    const std::string contacts = Line({"No.", "Radio ID", "Name"});
    ASSERT_TRUE(Import(kPortContacts, contacts + "\"1\",\"1001\",\"Ann;Bob\"\r\n2,1002,\"Pi 3,14\"\r\n"
                                                 "3,\"1003\",\"a;b, 2,5;c\"\r\n"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(run.Staging().Contacts[0].Name.Str(), "Ann;Bob");
    EXPECT_EQ(run.Staging().Contacts[1].Name.Str(), "Pi 3,14");
    EXPECT_EQ(run.Staging().Contacts[2].Name.Str(), "a;b, 2,5;c");
    ASSERT_TRUE(Import(kPortPresetMessages, MessageFile("\"1\",\"x;y;z\"\r\n2,\"Pay 2,50; keep 1,20\"\r\n")));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(MessageText(0), "x;y;z");
    EXPECT_EQ(MessageText(1), "Pay 2,50; keep 1,20");
}

TEST_F(SpreadsheetFiles, OneCellRowsThatNoOtherSeparatorSplitsIntoTheHeadersCellsReadAsBefore) {
    // A quoted ";", and ";" that give more cells than the header: the rows
    // are read at commas as they always were.
    ASSERT_TRUE(Import(kPortPresetMessages, MessageFile("\"1\",\"x\"\r\n\"2;y\"\r\n3;a;b\r\n\"4\",\"w\"\r\n")));
    EXPECT_TRUE(Taken(kPortPresetMessages));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(MessageText(0), "x");
    EXPECT_EQ(MessageText(3), "w");
}

}  // namespace
}  // namespace vq
