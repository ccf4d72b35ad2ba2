// What the end of a list import tells about cells it did not take as they
// stand: the missing last cells of a short row, the empty cells of a row
// that repeats an earlier row's number, a contact file read without its
// header, and texts cut at a NUL character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/import/import_report.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "listio_fixture.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether `note` is one whole note of the report (notes stand apart by an
// empty line).
bool IsWholeNote(const std::string& report, const std::string& note) {
    return Holds("\n\n" + report + "\n\n", "\n\n" + note + "\n\n");
}

class ImportTells : public test::ListIoTest {
protected:
    std::string Place(int32_t line) const {
        return folder.File("list.csv") + ", " + T(98224) + " " + std::to_string(line);
    }
    // Imports `file` for `kind` on its own and gives what the end of the run
    // would tell ("" when the file was refused).
    std::string Told(int kind, const std::string& file) {
        run = BeginImportRun();
        messages.Clear();
        if (!ImportFromFile(run, kind, Write("list.csv", file)) || !Taken(kind)) return {};
        return TakeImportReport(run);
    }
};

// The first entries of every list in use, exported a row at a time.
class ImportTellsEveryKind : public ImportTells {
protected:
    void SetUp() override {
        ImportTells::SetUp();
        test::FillEveryKindForExport(4);
        filled_ = std::make_unique<Codeplug>(WorkingData());
    }
    // The header and the first row the export writes for the kind, split;
    // a one-touch key's row names its key, as a row must that repeats it.
    void Exported(int kind, Cells& header, Cells& row) {
        WorkingData() = *filled_;
        header = Split(BuildExportHeader(kind));
        for (int32_t n = 1; n <= GetListRowLimit(kind) && row.empty(); ++n)
            if (const std::string line = BuildExportRow(kind, n); !line.empty()) {
                row = Split(line);
                if (kind == kPortOneKeys) row[0] = GetKeyName(n, CellText);
            }
        ASSERT_EQ(row.size(), header.size());
    }
    static Cells Split(const std::string& line) {
        CsvCells cells;
        SplitCsvLine(line, cells);
        return cells.cells;
    }
    // The file as the export writes it: in the system code page.
    static std::string Encoded(const std::string& text) { return EncodeText(text, SystemCodePage()); }

    std::unique_ptr<Codeplug> filled_;
};

TEST_F(ImportTellsEveryKind, AShortRowTellsItsMissingCellsAsTheSameCellsLeftEmpty) {
    // Every kind, and every column a row can stop before: the row without
    // its last cells against the row with them present and empty, each
    // through a whole run of the import window.
    int cases = 0, told = 0;
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        Cells header, row;
        Exported(kind, header, row);
        for (size_t first = 1; first < row.size(); ++first) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", missing from \"" + header[first] + "\"");
            const Cells shortRow(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(first));
            Cells emptied = shortRow;
            emptied.resize(row.size());
            struct Run {
                ImportOutcome outcome;
                std::vector<std::string> messages;
                std::unique_ptr<Codeplug> document;
            };
            const auto run = [&](const Cells& cells) {
                WorkingData() = *filled_;
                ListFileBoxes boxes;
                boxes[static_cast<size_t>(kind)] = Write("list.csv", Encoded(Line(header) + Line(cells)));
                messages.Clear();
                const ImportOutcome outcome = RunBoxImport(boxes).outcome;
                return Run{outcome, Messages(), std::make_unique<Codeplug>(WorkingData())};
            };
            const Run missing = run(shortRow), empty = run(emptied);
            ++cases;
            if (!empty.messages.empty() && Holds(empty.messages[0], T(97100))) ++told;
            EXPECT_EQ(missing.outcome, empty.outcome);
            EXPECT_EQ(missing.messages, empty.messages);
            EXPECT_EQ(test::CarriedDifference(*empty.document, *missing.document), "");
        }
    }
    // Every list's columns were tried, and most rows tell empty cells.
    EXPECT_GE(cases, 90);
    EXPECT_GT(told, cases / 2);
}

TEST_F(ImportTellsEveryKind, AnEmptyCellOfARepeatedRowIsToldAsKeepingTheEarlierRowsValueOrAsANewEntrys) {
    // Every column of every kind: a row whose cell is empty, on its own and
    // after a row of the same number that gives the cell. What the empty
    // cell became is told as the value a new entry gets only where it took
    // that value again; where the earlier row's value stayed, as kept.
    int kept = 0;
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        Cells header, row;
        Exported(kind, header, row);
        for (size_t p = 1; p < row.size(); ++p) {
            if (row[p].empty()) continue;
            SCOPED_TRACE("kind " + std::to_string(kind) + ", \"" + header[p] + "\" empty");
            Cells emptied = row;
            emptied[p].clear();
            const std::string alone = Told(kind, Encoded(Line(header) + Line(emptied)));
            const std::string repeated = Told(kind, Encoded(Line(header) + Line(row) + Line(emptied)));
            const std::string cell = ", \"" + header[p] + "\": \"";
            const std::string filledAlone = T(97101) + " " + Place(2) + cell;
            if (!Holds(alone, filledAlone)) {
                EXPECT_FALSE(Holds(repeated, T(97101) + " " + Place(3) + cell)) << repeated;
                continue;
            }
            const size_t from = alone.find(filledAlone) + filledAlone.size();
            const std::string newValue = alone.substr(from, alone.find('"', from) - from);
            const std::string filled = T(97101) + " " + Place(3) + cell + newValue + "\"";
            const std::string keptNote =
                T(97108) + " 1\n" + T(97109) + " " + Place(3) + cell + TrimAndCutNul(row[p]) + "\"";
            if (Holds(repeated, keptNote)) {
                ++kept;
                EXPECT_FALSE(Holds(repeated, T(97101) + " " + Place(3) + cell)) << repeated;
            } else {
                EXPECT_TRUE(Holds(repeated, filled)) << repeated << "\n---\n" << alone;
            }
        }
    }
    // Timings, the two-tone decode group, a roaming channel's colour code
    // and slot, a key's function among them.
    EXPECT_GE(kept, 8);
}

TEST_F(ImportTells, ARepeatedScanListRowsEmptyTimingKeepsTheEarlierRowsValueAndSaysSo) {
    // The captions of the number, name, members and receive resume delay.
    Cells header;
    for (const int16_t id : {0, 1, 2, 10})
        for (const ListColumn& c : KindColumns(kPortScanLists)->columns)
            if (c.id == id) header.push_back(c.caption.Text());
    const std::string file = Line(header) + Line({"1", "Scan", "Ch", "14.2"}) + Line({"1", "Scan", "Ch", ""});
    const std::string report = Told(kPortScanLists, file);
    EXPECT_EQ(run.Staging().ScanLists[0].RX_Resume, 142) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_EQ(report, T(97108) + " 1\n" + T(97109) + " " + Place(3) + ", \"" + header[3] + "\": \"14.2\"\n\n" +
                          T(97173) + " 1\n" + T(97174) + " " + Place(3) + " " + T(97105) + " " + T(98224) + " 2: 1");
}

TEST_F(ImportTells, AContactFileReadWithoutItsHeaderSaysSoAndWhy) {
    const std::string path = folder.File("list.csv");
    const std::string longText(10001, 'x');
    const Cells exported = {T(10500), "Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks"};
    const Cells seven = {"Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks"};
    Cells longHeader = seven;
    longHeader.push_back(longText);
    struct Case {
        const char* what;
        std::string file;
        bool withoutHeader;  // told as read without its header, its header line too long
    } cases[] = {
        // The header tells where each column is: a long row does not move
        // its cells one column on.
        {"a long row under the export's header",
         Line(exported) + Line({"1", "8522849", "d", "Ann", "", "", "", longText}), false},
        {"a long row under a header of the seven fields",
         Line(seven) + Line({"8522849", "d", "Ann", "", "", "", longText}), false},
        // A header line beyond the limit: the file is read in seven-field
        // records, and the end says that its header was not read.
        {"a long header line", Line(longHeader) + Line({"8522849", "d", "Ann", "", "", "", "note"}), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string report = Told(kPortDigitalContacts, k.file);
        ASSERT_TRUE(Taken(kPortDigitalContacts)) << (Messages().empty() ? "" : Messages()[0]);
        // Every cell in its own column.
        EXPECT_EQ(run.Staging().DigitalContacts[0].Radio_ID, 8522849);
        EXPECT_EQ(run.Staging().DigitalContacts[0].Call_Sign.Str(), "d");
        EXPECT_EQ(run.Staging().DigitalContacts[0].Name.Str(), "Ann");
        const std::string without = T(98297) + " " + path + "\n" + T(98298);
        EXPECT_EQ(Holds(report, without), k.withoutHeader) << report;
        EXPECT_FALSE(Holds(report, T(97175))) << report;
    }
}

TEST_F(ImportTells, ATextCutAtANulIsToldWithItsCellApartFromTextsCutToTheirField) {
    const std::string header = Line({T(20001), T(20010)});
    const std::string nulCut = T(97110) + " 1\n" + T(97111) + " " + Place(2) + ", \"" + T(20001) + "\": ";
    const std::string widthCut = T(98291) + " 1\n" + T(98292) + " " + Place(2) + ", \"" + T(20001) + "\"";
    struct Case {
        const char* what;
        std::string name;
        std::string stored;
        std::string shown;  // the cell as the NUL note shows it; "": no such note
        bool cutToField;
    } cases[] = {
        {"a NUL in a short name", std::string("Abc\0def", 7), "Abc", "\"Abc<U+0000>def\"", false},
        {"a NUL behind blanks", std::string("Abc \0 d", 7), "Abc", "\"Abc <U+0000> d\"", false},
        {"a long name", std::string(20, 'n'), std::string(16, 'n'), "", true},
        {"a long name with a NUL", std::string(20, 'n') + std::string("\0x", 2), std::string(16, 'n'),
         "\"" + std::string(20, 'n') + "<U+0000>x\"", true},
        // A NUL that only blanks follow loses nothing.
        {"a NUL at the end", std::string("Abc\0 ", 5), "Abc", "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string report = Told(kPortChannels, header + Line({k.name, "430"}));
        EXPECT_EQ(run.Staging().Channels[0].Name.Str(), k.stored);
        EXPECT_EQ(IsWholeNote(report, nulCut + k.shown), !k.shown.empty()) << report;
        EXPECT_EQ(Holds(report, T(97110)), !k.shown.empty()) << report;
        EXPECT_EQ(IsWholeNote(report, widthCut), k.cutToField) << report;
        EXPECT_EQ(Holds(report, T(98291)), k.cutToField) << report;
    }
}

}  // namespace
}  // namespace vq
