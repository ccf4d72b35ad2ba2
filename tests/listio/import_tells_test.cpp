// What the end of a list import tells about cells it did not take as they
// stand: the missing last cells of a short row, the empty cells of a row
// that repeats an earlier row's number (the cell that puts an entry in use
// among them), a contact file read without its header, texts and member
// cells cut at a NUL character, cells that another column of their row
// decides (an empty call type among them), fractions that whole-number cells
// round away, and a busy lock in the words of the other channel type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datamodel/conversions.h"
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

// Whether entry `index` of the kind's staging, with the references it names
// (not the member cells as the file wrote them), is the same in both runs.
bool SameStagedEntry(const ImportStaging& a, const ImportStaging& b, int kind, int32_t index) {
    const auto i = static_cast<size_t>(index);
    switch (kind) {
        case kPortChannels: return a.Channels[i] == b.Channels[i] && a.ChannelRefs[i] == b.ChannelRefs[i];
        case kPortRadioIds: return a.RadioIds[i] == b.RadioIds[i];
        case kPortZones: return a.Zones[i] == b.Zones[i] && a.ZoneChannelRefs[i] == b.ZoneChannelRefs[i];
        case kPortScanLists: return a.ScanLists[i] == b.ScanLists[i] && a.ScanChannelRefs[i] == b.ScanChannelRefs[i];
        case kPortAddressBook: return a.AddressBook[i] == b.AddressBook[i];
        case kPortContacts: return a.Contacts[i] == b.Contacts[i];
        case kPortPresetMessages: return a.PresetMessages[i] == b.PresetMessages[i];
        case kPortFmChannels: return a.FmChannels[i] == b.FmChannels[i];
        case kPortGroupLists: return a.GroupLists[i] == b.GroupLists[i] && a.GroupMembers[i] == b.GroupMembers[i];
        case kPortFiveToneCodes: return a.FiveToneCodes[i] == b.FiveToneCodes[i];
        case kPortTwoToneCodes: return a.TwoToneCodes[i] == b.TwoToneCodes[i];
        case kPortDtmfCodes: return a.DtmfCodes[i] == b.DtmfCodes[i];
        case kPortQuickCalls: return a.QuickCalls[i] == b.QuickCalls[i];
        case kPortStatusMessages: return a.StatusMessages[i] == b.StatusMessages[i];
        case kPortOneKeys: return a.OneKeys[i] == b.OneKeys[i] && a.OneKeyRefs[i] == b.OneKeyRefs[i];
        case kPortDigitalContacts: return a.DigitalContacts[i] == b.DigitalContacts[i];
        case kPortRepeaterOffsets: return a.AutoRepeaterOffsets[i] == b.AutoRepeaterOffsets[i];
        case kPortRoamChannels: return a.RoamChannels[i] == b.RoamChannels[i];
        default: return false;
    }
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

TEST_F(ImportTellsEveryKind, ARepeatedRowWithoutTheCellThatPutsItsEntryInUseIsToldAsWhatItsEntryBecame) {
    // Every kind, and every cell that puts an entry in use: a row, then a row
    // of the same number with that cell empty. Where the entry stays in use
    // as the earlier row staged it, the end says that the empty cell kept
    // that row's value; where it goes out of use, it names the row as left
    // out.
    int kept = 0, leftOut = 0;
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        Cells header, row;
        Exported(kind, header, row);
        const int32_t entry = kind == kPortOneKeys ? 1 : RowNumberFromText(kind, row[0]);
        for (const int16_t id : IdentifyingColumns(kind)) {
            size_t p = 0;
            while (p < header.size() && MapImportHeader(kind, header[p]) != id) ++p;
            ASSERT_LT(p, header.size());
            SCOPED_TRACE("kind " + std::to_string(kind) + ", \"" + header[p] + "\" empty");
            Cells emptied = row;
            emptied[p].clear();
            Told(kind, Encoded(Line(header) + Line(row)));
            const ImportRun once = std::move(run);
            const std::string report = Told(kind, Encoded(Line(header) + Line(row) + Line(emptied)));
            EXPECT_TRUE(Holds(report, T(97173) + " 1\n")) << report;
            const std::string cell = ", \"" + header[p] + "\"";
            if (!IsStagedEntryUsed(run.Staging(), kind, entry - 1)) {
                ++leftOut;
                EXPECT_TRUE(Holds(report, T(97170) + " 1\n" + T(97171) + " " + Place(3) + cell + " " + T(97172)))
                    << report;
            } else if (SameStagedEntry(once.Staging(), run.Staging(), kind, entry - 1)) {
                ++kept;
                EXPECT_TRUE(Holds(report, T(97108) + " 1\n" + T(97109) + " " + Place(3) + cell + ": \"" +
                                              TrimAndCutNul(row[p]) + "\""))
                    << report;
            }
        }
    }
    // Channels, one-touch keys, repeater offsets and roaming channels keep
    // their entries; most other lists leave the row out.
    EXPECT_GE(kept, 5);
    EXPECT_GE(leftOut, 10);
}

TEST_F(ImportTellsEveryKind, WhatFollowsANulIsToldOnceAsCutAtTheNulWhateverItsLength) {
    // Every column of every kind: a cell as the export writes it, then a NUL
    // and one letter or thirty. What follows the NUL is not imported, so its
    // length changes neither what is stored nor what the end tells: one cut
    // at a NUL, never a text longer than its field.
    int cases = 0;
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        Cells header, row;
        Exported(kind, header, row);
        for (size_t p = 1; p < row.size(); ++p) {
            if (row[p].empty()) continue;
            SCOPED_TRACE("kind " + std::to_string(kind) + ", \"" + header[p] + "\"");
            const auto told = [&](size_t tail) {
                Cells cells = row;
                cells[p] += std::string(1, '\0') + std::string(tail, 'X');
                std::string report = Told(kind, Encoded(Line(header) + Line(cells)));
                // The note shows the cell whole: the tail apart.
                const std::string shown = "<U+0000>" + std::string(tail, 'X') + "\"";
                if (const size_t at = report.find(shown); at != std::string::npos)
                    report.replace(at, shown.size(), "<U+0000>\"");
                return report;
            };
            const std::string one = told(1);
            const ImportRun oneRun = std::move(run);
            const std::string thirty = told(30);
            ++cases;
            EXPECT_TRUE(Holds(one, T(97110) + " 1\n")) << one;
            EXPECT_FALSE(Holds(one, T(98291))) << one;
            EXPECT_EQ(thirty, one);
            EXPECT_TRUE(SameStagedEntry(oneRun.Staging(), run.Staging(), kind, RowNumberFromText(kind, row[0]) - 1));
        }
    }
    EXPECT_GE(cases, 90);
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

// A file of the kind with the export's header and one row that holds the
// given cells (by column id), the others empty.
std::string RowFile(int kind, std::initializer_list<std::pair<int, std::string>> cells) {
    CsvCells header;
    SplitCsvLine(BuildExportHeader(kind), header);
    Cells row(header.cells.size());
    for (const auto& [id, text] : cells)
        for (size_t p = 0; p < header.cells.size(); ++p)
            if (MapImportHeader(kind, header.cells[p]) == id) row[p] = text;
    return Line(header.cells) + Line(row);
}

TEST_F(ImportTells, ACellThatAnotherColumnOfItsRowDecidesIsToldWhereTheRowDoesNotTakeIt) {
    const std::string callType = T(30334) + " " + T(20521);
    const std::string contactType = T(20025) + " " + T(20521);
    struct Case {
        const char* what;
        int kind;
        std::string file;
        std::string caption;  // the cell not taken ("": every cell taken), its text and the deciding column
        std::string text;
        std::string decidedBy;
    } cases[] = {
        {"an empty call mode calls nothing: the target goes", kPortOneKeys, RowFile(kPortOneKeys, {{4, "Alice"}}),
         T(30334), "Alice", T(30333)},
        {"a call mode of none", kPortOneKeys, RowFile(kPortOneKeys, {{3, T(30350)}, {4, "Alice"}}), T(30334), "Alice",
         T(30333)},
        {"a call mode the column does not know", kPortOneKeys, RowFile(kPortOneKeys, {{3, "Radio"}, {4, "Alice"}}),
         T(30334), "Alice", T(30333)},
        {"an empty target: its call type goes", kPortOneKeys, RowFile(kPortOneKeys, {{3, T(30357)}, {8, T(20551)}}),
         callType, T(20551), T(30334)},
        {"a target of none", kPortOneKeys, RowFile(kPortOneKeys, {{3, T(30357)}, {4, T(30350)}, {8, T(20551)}}),
         callType, T(20551), T(30334)},
        {"a quick call has no call type", kPortOneKeys,
         RowFile(kPortOneKeys, {{3, T(30356)}, {4, "QuickCall 1"}, {8, T(20550)}}), callType, T(20550), T(30333)},
        {"a text that names no call type gives way to the contact's own", kPortOneKeys,
         RowFile(kPortOneKeys, {{3, T(30357)}, {4, "Alice"}, {8, "Group"}}), callType, "Group", T(30334)},
        {"a call type picks the contact", kPortOneKeys,
         RowFile(kPortOneKeys, {{3, T(30357)}, {4, "Alice"}, {8, T(20550)}}), "", "", ""},
        {"a quick call's target", kPortOneKeys, RowFile(kPortOneKeys, {{3, T(30356)}, {4, "QuickCall 1"}}), "", "", ""},
        {"none calls none", kPortOneKeys, RowFile(kPortOneKeys, {{3, T(30350)}, {4, T(30350)}}), "", "", ""},
        {"a channel's text that names no call type", kPortChannels,
         RowFile(kPortChannels, {{1, "Ch"}, {2, "430"}, {9, "Alice"}, {34, "Group"}}), contactType, "Group", T(20025)},
        {"a channel without a contact takes the first whatever its call type", kPortChannels,
         RowFile(kPortChannels, {{1, "Ch"}, {2, "430"}, {34, T(20551)}}), contactType, T(20551), T(20025)},
        {"a channel's call type picks the contact", kPortChannels,
         RowFile(kPortChannels, {{1, "Ch"}, {2, "430"}, {9, "Alice"}, {34, T(20551)}}), "", "", ""},
        // An empty call type cell names no call type either: the type of the
        // contact named stands. Where nothing is named, or the file has no
        // such column, there is nothing to tell.
        {"a channel's empty call type", kPortChannels, RowFile(kPortChannels, {{1, "Ch"}, {2, "430"}, {9, "Alice"}}),
         contactType, "", T(20025)},
        {"a key's empty call type", kPortOneKeys, RowFile(kPortOneKeys, {{3, T(30357)}, {4, "Alice"}}), callType, "",
         T(30334)},
        {"a channel's empty call type without a contact", kPortChannels,
         RowFile(kPortChannels, {{1, "Ch"}, {2, "430"}}), "", "", ""},
        {"a channel file without the call type column", kPortChannels,
         test::Line({T(20001), T(20010), T(20025)}) + test::Line({"Ch", "430", "Alice"}), "", "", ""},
        {"a key's empty call type and target", kPortOneKeys, RowFile(kPortOneKeys, {{3, T(30357)}}), "", "", ""},
        {"a key file without the call type column", kPortOneKeys,
         test::Line({T(30330), T(30332), T(30333), T(30334)}) + test::Line({"1", T(30370), T(30357), "Alice"}), "", "",
         ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string report = Told(k.kind, k.file);
        ASSERT_TRUE(Taken(k.kind)) << (Messages().empty() ? "" : Messages()[0]);
        if (k.caption.empty()) {
            EXPECT_FALSE(Holds(report, T(97112))) << report;
            continue;
        }
        EXPECT_TRUE(IsWholeNote(report, T(97112) + " 1\n" + T(97113) + " " + Place(2) + ", \"" + k.caption + "\": \"" +
                                            k.text + "\", " + T(97114) + " \"" + k.decidedBy + "\""))
            << report;
    }
}

TEST_F(ImportTells, AFractionInAWholeNumberCellIsRoundedAsBeforeAndToldSo) {
    // A quick call's code among every kind of whole-number cell: the number
    // rounded half to even, as the list files' rule has it, and named with
    // the value it became as its column writes it (a quick call's code of 0
    // is none, a roaming channel's colour code of 16 follows the channel).
    SameName = 1;
    struct Case {
        const char* what;
        int kind;
        std::string file;
        int16_t column;
        std::string text;
        int64_t whole;
        std::string told;  // "": no note
        int64_t (*stored)(const ImportStaging&);
    } cases[] = {
        {"a quick call's code of a half", kPortQuickCalls, RowFile(kPortQuickCalls, {{1, T(30351)}, {2, ".5"}}), 2,
         ".5", 0, T(30350), [](const ImportStaging& s) -> int64_t { return s.QuickCalls[0].QC_Code; }},
        {"a quick call's code and a half", kPortQuickCalls, RowFile(kPortQuickCalls, {{1, T(30351)}, {2, "1.5"}}), 2,
         "1.5", 2, "2", [](const ImportStaging& s) -> int64_t { return s.QuickCalls[0].QC_Code; }},
        {"a quick call's whole code", kPortQuickCalls, RowFile(kPortQuickCalls, {{1, T(30351)}, {2, "2.0"}}), 2, "2.0",
         2, "", [](const ImportStaging& s) -> int64_t { return s.QuickCalls[0].QC_Code; }},
        {"a key's message", kPortOneKeys, RowFile(kPortOneKeys, {{6, "2.5"}}), 6, "2.5", 2, "2",
         [](const ImportStaging& s) -> int64_t { return s.OneKeys[0].Msg_Ref; }},
        {"a key's message of a half", kPortOneKeys, RowFile(kPortOneKeys, {{6, "0.5"}}), 6, "0.5", 0, "0",
         [](const ImportStaging& s) -> int64_t { return s.OneKeys[0].Msg_Ref; }},
        {"a channel's DTMF code", kPortChannels, RowFile(kPortChannels, {{1, "Ch"}, {2, "430"}, {14, "1.5"}}), 14,
         "1.5", 2, "2", [](const ImportStaging& s) -> int64_t { return s.Channels[0].DTMFCode + 1; }},
        {"a channel's encryption key of a half", kPortChannels,
         RowFile(kPortChannels, {{1, "Ch"}, {2, "430"}, {27, "0.5"}}), 27, "0.5", 0, T(20050),
         [](const ImportStaging& s) -> int64_t { return s.Channels[0].EMG_Key; }},
        {"a roaming channel's colour code", kPortRoamChannels,
         RowFile(kPortRoamChannels, {{1, "430"}, {2, "440"}, {3, "7.5"}}), 3, "7.5", 8, "8",
         [](const ImportStaging& s) -> int64_t { return s.RoamChannels[0].CC; }},
        {"a roaming channel's colour code that rounds to following the channel", kPortRoamChannels,
         RowFile(kPortRoamChannels, {{1, "430"}, {2, "440"}, {3, "15.5"}}), 3, "15.5", 16, T(11912),
         [](const ImportStaging& s) -> int64_t { return s.RoamChannels[0].CC; }},
        {"a five-tone period", kPortFiveToneCodes, RowFile(kPortFiveToneCodes, {{1, "123"}, {3, "55.5"}}), 3, "55.5",
         56, "56", [](const ImportStaging& s) -> int64_t { return s.FiveToneCodes[0].Period; }},
        {"a radio ID", kPortRadioIds, RowFile(kPortRadioIds, {{1, "1001.5"}}), 1, "1001.5", 1002, "1002",
         [](const ImportStaging& s) -> int64_t { return s.RadioIds[0].Radio_ID; }},
        {"a contact's radio ID", kPortContacts, RowFile(kPortContacts, {{1, "1000.5"}, {3, "Ann"}}), 1, "1000.5", 1000,
         "1000", [](const ImportStaging& s) -> int64_t { return s.Contacts[0].Radio_ID; }},
        {"a group list member's radio ID", kPortGroupLists,
         RowFile(kPortGroupLists, {{1, "G"}, {2, "Ann|Bob"}, {3, "1001|1002.5"}}), 3, "1002.5", 1002, "1002",
         [](const ImportStaging& s) -> int64_t { return s.GroupMembers[0].numbers[1]; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string report = Told(k.kind, k.file);
        ASSERT_TRUE(Taken(k.kind)) << (Messages().empty() ? "" : Messages()[0]);
        EXPECT_EQ(k.stored(run.Staging()), k.whole);
        if (k.told.empty()) {
            EXPECT_FALSE(Holds(report, T(97115))) << report;
            continue;
        }
        std::string caption;
        for (const ListColumn& c : KindColumns(k.kind)->columns)
            if (c.id == k.column) caption = c.caption.Text();
        EXPECT_TRUE(IsWholeNote(report, T(97115) + " 1\n" + T(97116) + " " + Place(2) + ", \"" + caption + "\": \"" +
                                            k.text + "\" " + T(97104) + " \"" + k.told + "\""))
            << report;
    }
}

TEST_F(ImportTells, ABusyLockInTheOtherChannelTypesWordsIsToldInTheWordsOfTheRowsType) {
    // A busy lock text stands for its value whatever the row's channel type;
    // where it is a text of the other type, the row's type shows that value
    // in its own words, and the end says which. The type decides, wherever
    // its column stands in the row.
    const std::string lock = T(20027) + "/" + T(20081);
    const std::string typeWords = T(97117) + " 1\n" + T(97118) + " " + Place(2) + ", \"" + lock + "\": ";
    const std::string unknown = T(97102) + " 1\n" + T(97103) + " " + Place(2) + ", \"" + lock + "\": ";
    enum Note { Nothing, OtherType, Unknown };
    struct Case {
        const char* what;
        int16_t type;
        std::string cell;
        int16_t stored;
        Note told;
        std::string shown;  // the text the note reads the cell as
    } cases[] = {
        {"digital, Off", 1, T(20050), 0, OtherType, T(20082)},
        {"digital, Carrier", 1, T(20066), 1, OtherType, T(20083)},
        {"digital, Tone", 1, T(20067), 2, OtherType, T(20084)},
        {"mixed (D), Tone", 3, T(20067), 2, OtherType, T(20084)},
        {"analog, Always", 0, T(20082), 0, OtherType, T(20050)},
        {"analog, Channel Free", 0, T(20083), 1, OtherType, T(20066)},
        {"analog, Color Code Free", 0, T(20084), 2, OtherType, T(20067)},
        {"mixed (A), Always", 2, T(20082), 0, OtherType, T(20050)},
        // No analog text has the value: it is told as the channel list and
        // its export show it.
        {"analog, Different Color Code", 0, T(20088), 3, OtherType, CodedValueText(kPortChannels, 11, 3, 0)},
        {"digital, Always", 1, T(20082), 0, Nothing, ""},
        {"digital, Different Color Code", 1, T(20088), 3, Nothing, ""},
        {"analog, Off", 0, T(20050), 0, Nothing, ""},
        {"mixed (A), Tone", 2, T(20067), 2, Nothing, ""},
        {"digital, a text of neither type", 1, "Nonsense", 0, Unknown, T(20082)},
        {"analog, a text of neither type", 0, "Nonsense", 0, Unknown, T(20050)},
    };
    for (const bool lockFirst : {false, true})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + (lockFirst ? ", the busy lock before the type" : ""));
            const std::string type = CodedValueText(kPortChannels, 4, k.type, 0);
            const std::string file =
                lockFirst ? test::Line({T(20001), T(20010), lock, T(20020)}) + test::Line({"Ch", "430", k.cell, type})
                          : test::Line({T(20001), T(20010), T(20020), lock}) + test::Line({"Ch", "430", type, k.cell});
            const std::string report = Told(kPortChannels, file);
            ASSERT_TRUE(Taken(kPortChannels)) << (Messages().empty() ? "" : Messages()[0]);
            EXPECT_EQ(run.Staging().Channels[0].CH_Type, k.type);
            EXPECT_EQ(run.Staging().Channels[0].RepLock, k.stored);
            const std::string note = "\"" + k.cell + "\" " + T(97104) + " \"" + k.shown + "\"";
            EXPECT_EQ(IsWholeNote(report, typeWords + note), k.told == OtherType) << report;
            EXPECT_EQ(Holds(report, T(97117)), k.told == OtherType) << report;
            EXPECT_EQ(IsWholeNote(report, unknown + note), k.told == Unknown) << report;
            EXPECT_EQ(Holds(report, T(97102)), k.told == Unknown) << report;
        }
}

TEST_F(ImportTells, AMemberCellIsCutAtItsNulAsItsNoteSays) {
    // A member cell is cut at its NUL like every other cell: the member that
    // holds the NUL keeps its text before it, and no member after it is
    // imported, so that what is stored is what the note says.
    SameName = 1;
    using Names = std::vector<std::string>;
    using Staged = const ImportStaging&;
    // The first `count` members of a list, each as `text` gives it.
    const auto members = [](int count, const auto& text) {
        Names out;
        for (int k = 0; k < count; ++k) out.push_back(text(k));
        return out;
    };
    const auto zone = [&](Staged s) {
        return members(s.Zones[0].Member_Count, [&](int k) { return s.ZoneChannelRefs[0][2 + k].name; });
    };
    const auto zoneRx = [&](Staged s) {
        return members(s.Zones[0].Member_Count, [&](int k) { return FormatFixed(s.ZoneChannelRefs[0][2 + k].rx, 1); });
    };
    const auto scan = [&](Staged s) {
        return members(s.ScanLists[0].Member_Count, [&](int k) { return s.ScanChannelRefs[0][2 + k].name; });
    };
    const auto group = [&](Staged s) {
        return members(s.GroupLists[0].Member_Count, [&](int k) { return s.GroupMembers[0].names[k]; });
    };
    const auto groupNumbers = [&](Staged s) {
        return members(s.GroupLists[0].Member_Count,
                       [&](int k) { return std::to_string(s.GroupMembers[0].numbers[k]); });
    };
    const std::string nul(1, '\0');
    struct Case {
        const char* what;
        int kind;
        int16_t column;  // of the cell that holds the NUL
        std::string cell;
        std::string memberNames;  // "": the cell holds them
        std::function<Names(Staged)> staged;
        Names expected;
    } cases[] = {
        {"a zone member", kPortZones, 2, "A|B" + nul + "x|C", "", zone, {"A", "B"}},
        {"a NUL that begins a zone member", kPortZones, 2, "A|" + nul + "B|C", "", zone, {"A"}},
        {"a NUL before a bar", kPortZones, 2, "A|B" + nul + "|C", "", zone, {"A", "B"}},
        {"zone members' receive frequencies",
         kPortZones,
         5,
         "430|431" + nul + "9|432",
         "A|B|C",
         zoneRx,
         {"430.0", "431.0", "-1.0"}},
        {"a scan list member", kPortScanLists, 2, "A|B" + nul + "x|C", "", scan, {"A", "B"}},
        {"a group list member", kPortGroupLists, 2, "Ann|Bob" + nul + "by|Cy", "", group, {"Ann", "Bob"}},
        {"group list members' radio IDs",
         kPortGroupLists,
         3,
         "1|2" + nul + "5|3",
         "Ann|Bob|Cy",
         groupNumbers,
         {"1", "2", "-1"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string report =
            Told(k.kind, k.memberNames.empty() ? RowFile(k.kind, {{1, "L"}, {2, k.cell}})
                                               : RowFile(k.kind, {{1, "L"}, {2, k.memberNames}, {k.column, k.cell}}));
        ASSERT_TRUE(Taken(k.kind)) << (Messages().empty() ? "" : Messages()[0]);
        EXPECT_EQ(k.staged(run.Staging()), k.expected);
        std::string caption;
        for (const ListColumn& c : KindColumns(k.kind)->columns)
            if (c.id == k.column) caption = c.caption.Text();
        std::string shown = k.cell;
        shown.replace(shown.find(nul), 1, "<U+0000>");
        EXPECT_TRUE(IsWholeNote(
            report, T(97110) + " 1\n" + T(97111) + " " + Place(2) + ", \"" + caption + "\": \"" + shown + "\""))
            << report;
    }
}

}  // namespace
}  // namespace vq
