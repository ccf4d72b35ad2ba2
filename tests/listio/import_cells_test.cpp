// What a list import does with cells that do not say what the list needs:
// empty cells of rows that put an entry in use, choice texts their column
// does not know, and rows that repeat an earlier row's number. Each run goes
// through the import window's whole run (conflict check, commit).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/conversions.h"
#include "datamodel/field_rules.h"
#include "listio/import_conflicts.h"
#include "listio/list_columns.h"
#include "listio/list_export.h"
#include "listio/list_file_text.h"
#include "listio/list_transfer.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

// Case-sensitive substring test. An empty `part` is found in every text, so a call proves
// something only when `part` has text of its own.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test writes a list file, runs it through Run and reads the outcome, the messages and
// WorkingData. The band text is global and UseBand overwrites it, so the fixture keeps the text
// found at set-up and puts it back at the end.
class ImportCells : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        savedBand_ = BandText;
    }
    void TearDown() override {
        // Putting the text back is half of it: the ranges come from parsing it. Without the parse,
        // the next test could run with the ranges UseBand set.
        BandText = savedBand_;
        ParseBandString();
        test::ListIoTest::TearDown();
    }
    // Fills the box of `kind` alone. Clearing the messages first lets a test expect exactly one
    // message after a run, also inside a loop. `kind` is used as an index and must be a valid list
    // kind.
    ImportRunResult Run(int kind, const std::string& file, const std::string& name = "list.csv") {
        ListFileBoxes boxes;
        boxes[static_cast<size_t>(kind)] = Write(name, file);
        messages.Clear();
        return RunBoxImport(boxes);
    }
    // A failed ASSERT leaves UseBand but not the test that called it; the test goes on with the
    // failure recorded.
    static void UseBand(int variant) {
        BandText = GetBandRangeText(variant);
        ASSERT_TRUE(ParseBandString());
    }
    std::string Place(int32_t line) const {
        return folder.File("list.csv") + ", " + T(98224) + " " + std::to_string(line);
    }

    std::string savedBand_;
};

// The offset is a distance and the direction gives its sign: receive 430 with offset 5 transmits
// on 435 for direction 1 and on 425 for direction 2. Other directions transmit on the receive
// frequency.
double ChannelTx(const ChannelRecord& c) {
    if (c.Offset_Dir == 1) return c.RX_Fre + c.Offset_Fre;
    if (c.Offset_Dir == 2) return c.RX_Fre - c.Offset_Fre;
    return c.RX_Fre;
}

// What the editors demand of an entry in use that a list file can leave out:
// frequencies within the band (or the FM range), a channel's name.
std::string EditorRefusal(int kind, const Codeplug& d, size_t i) {
    // The first objection found is returned; "" means none. An entry not in use and a kind without
    // a case here also give "".
    switch (kind) {
        case kPortChannels: {
            const ChannelRecord& c = d.Channels[i];
            if (!IsUsed(c.Valid)) return {};
            if (c.Name.Trimmed().empty()) return "no name";
            if (!IsInBand(c.RX_Fre, true)) return "receive " + FormatFreqMHz(c.RX_Fre);
            // The flag picks the ranges: true for receive, false for transmit. The two can differ,
            // as with band variant 10.
            if (!IsInBand(ChannelTx(c), false)) return "transmit " + FormatFreqMHz(ChannelTx(c));
            return {};
        }
        case kPortFmChannels: {
            const FmChannel& f = d.FmChannels[i];
            // Written as a negated range test so that a NaN frequency is refused too; both
            // comparisons are false for it.
            return IsUsed(f.Valid) && !(f.Fre >= FmLowLimit && f.Fre <= FmHighLimit) ? "FM " + FormatFixed(f.Fre, 3)
                                                                                     : std::string();
        }
        case kPortRoamChannels: {
            const RoamChannel& r = d.RoamChannels[i];
            if (!IsUsed(r.Valid)) return {};
            if (!IsInBand(r.RX_Fre, true)) return "receive " + FormatFreqMHz(r.RX_Fre);
            // A roaming channel's transmit frequency is held against the receive ranges, unlike a
            // channel's.
            if (!IsInBand(r.TX_Fre, true)) return "transmit " + FormatFreqMHz(r.TX_Fre);
            return {};
        }
        default: return {};
    }
}

TEST_F(ImportCells, AnEmptyCellOfARowInUseStoresWhatTheEditorTakesOrIsRefusedByName) {
    SetSystemCodePage(CodePage::Gbk);
    ExtendedSwitches.fill(1);
    InitAllData();
    test::FillConsistentSet(WorkingData(), false, 8);
    // A completed import changes WorkingData, so each emptied cell starts again from this copy.
    const auto filled = std::make_unique<Codeplug>(WorkingData());
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        // Row numbers start at 1. If no row exports, `n` ends one past the limit and the ASSERT
        // below reports the kind.
        int32_t n = 1;
        while (n <= GetListRowLimit(kind) && BuildExportRow(kind, n).empty()) ++n;
        ASSERT_LE(n, GetListRowLimit(kind)) << kind;
        CsvCells header, row;
        SplitCsvLine(BuildExportHeader(kind), header);
        SplitCsvLine(BuildExportRow(kind, n), row);
        // `p` indexes header and row alike, so their cells must pair up.
        ASSERT_EQ(header.cells.size(), row.cells.size()) << kind;
        for (size_t p = 0; p < row.cells.size(); ++p) {
            const std::string caption = header.cells[p];
            // Skips columns the import does not map and cells already empty, where clearing would
            // change nothing.
            if (MapImportHeader(kind, caption) <= 0 || row.cells[p].empty()) continue;
            SCOPED_TRACE("kind " + std::to_string(kind) + ", \"" + caption + "\" empty");
            WorkingData() = *filled;
            // Taken after the restore, so that IsDataChanged below tells of the import alone.
            ASSERT_TRUE(TakeDataSnapshot());
            Cells cells = row.cells;
            cells[p].clear();
            const ImportRunResult r = Run(kind, Line(header.cells) + Line(cells));
            if (r.outcome == ImportOutcome::Completed) {
                // Row `n` is stored at index `n - 1`.
                EXPECT_EQ(EditorRefusal(kind, WorkingData(), static_cast<size_t>(n - 1)), "");
                continue;
            }
            EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(Holds(Messages()[0], Place(2) + ", \"" + caption + "\": \"\"; " + T(98281) + " "))
                << Messages()[0];
            EXPECT_FALSE(IsDataChanged());
        }
    }
}

TEST_F(ImportCells, AMissingTransmitFrequencyIsRefusedOrTakenAsTheReceiveFrequencyAndTold) {
    const std::string roamHeader = Line({T(11900), T(11901), T(11902), T(11903), T(11904), T(11905)});
    // The roaming editor gives a new entry no transmit frequency: refused.
    for (const std::string& file : {roamHeader + Line({"1", "145.00000", "", "1", T(11910), "A"}),
                                    Line({T(11900), T(11901), T(11905)}) + Line({"1", "145.00000", "A"})}) {
        // The first file has the transmit column with an empty cell, the second has no such
        // column. Both must give the same refusal, naming the column.
        const ImportRunResult r = Run(kPortRoamChannels, file);
        EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(
            Holds(Messages()[0], Place(2) + ", \"" + T(11902) + "\": \"\"; " + T(98281) + " " + BandRangesText(true)))
            << Messages()[0];
        EXPECT_EQ(WorkingData().RoamChannels[0].Valid, 0);
    }
    // A channel without one transmits on its receive frequency, where the
    // band lets it.
    UseBand(10);
    // Variant 10 receives on 400-480 and 136-174 MHz but transmits on 430-450 and 144-148. So 440
    // and 146 can serve both ways, while 400 and 136 can be received but not transmitted on.
    struct Case {
        const char* rx;
        bool taken;
    } cases[] = {{"440", true}, {"400", false}, {"146", true}, {"136", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rx);
        // Clears the "Edge" channel of the case before, which would otherwise fail the check that
        // a refused file stored nothing.
        InitAllData();
        const ImportRunResult r = Run(kPortChannels, Line({T(20001), T(20010), T(10002)}) + Line({"Edge", k.rx, ""}));
        ASSERT_EQ(Messages().size(), 1u);
        if (k.taken) {
            EXPECT_EQ(r.outcome, ImportOutcome::Completed);
            EXPECT_EQ(WorkingData().Channels[0].Name.Str(), "Edge");
            EXPECT_EQ(ChannelTx(WorkingData().Channels[0]), WorkingData().Channels[0].RX_Fre);
            EXPECT_EQ(Messages()[0], T(97100) + " 1\n" + T(97101) + " " + Place(2) + ", \"" + T(10002) + "\": \"" +
                                         FormatFreqMHz(std::stod(k.rx)) + "\"");
        } else {
            EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
            EXPECT_TRUE(Holds(Messages()[0],
                              Place(2) + ", \"" + T(10002) + "\": \"\"; " + T(98281) + " " + BandRangesText(false)))
                << Messages()[0];
            EXPECT_NE(WorkingData().Channels[0].Name.Str(), "Edge");
        }
    }
}

TEST_F(ImportCells, ChoiceTextsTheColumnDoesNotKnowAreCountedAndTheFirstNamed) {
    struct Case {
        int kind;
        Cells header;
        std::vector<Cells> rows;
        std::string firstCaption, firstText, taken;
        int32_t firstLine, count;
    } cases[] = {
        {kPortChannels,
         {T(20001), T(20010), T(20021), T(20022)},
         {{"A", "430", T(20157), "Wide"}, {"B", "431", "Hgh", T(20061)}, {"C", "432", "", "Narow"}},
         T(20021),
         "Hgh",
         T(20156),
         3,
         2},
        {kPortContacts,
         {"Radio ID", "Name", T(10505), T(10502)},
         {{"1001", "Ann", "Group", T(20554)}, {"1002", "Bob", T(20551), "Rings"}},
         T(10505),
         "Group",
         T(20550),
         2,
         2},
        {kPortFmChannels, {T(11301), T(11302)}, {{"88.0", "yes"}}, T(11302), "yes", T(21351), 2, 1},
    };
    // The FM case must stay last: the check after the loop reads what its run left in WorkingData.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        InitAllData();
        std::string file = Line(k.header);
        for (const Cells& row : k.rows) file += Line(row);
        const ImportRunResult r = Run(k.kind, file);
        EXPECT_EQ(r.outcome, ImportOutcome::Completed);
        EXPECT_EQ(Messages(),
                  Cells{T(97102) + " " + std::to_string(k.count) + "\n" + T(97103) + " " + Place(k.firstLine) + ", \"" +
                        k.firstCaption + "\": \"" + k.firstText + "\" " + T(97104) + " \"" + k.taken + "\""});
    }
    // What the column takes for an unknown text is what it took before.
    EXPECT_EQ(WorkingData().FmChannels[0].Scan, 1);
}

TEST_F(ImportCells, ARepeatedContactIsRefusedWithTheFileBothLinesAndItsCallTypeAndId) {
    // A radio read can hold two contacts of the same call type and ID.
    Codeplug& d = WorkingData();
    // The copies keep call type and ID and differ in name, so a different name does not make a
    // contact distinct.
    d.Contacts[1] = d.Contacts[0];
    d.Contacts[1].Name.Set("Twin");
    d.Contacts[3] = d.Contacts[0];
    d.Contacts[3].Name.Set("Third");
    // Taken after the twins are made, or they would count as changes themselves.
    ASSERT_TRUE(TakeDataSnapshot());
    const std::string path = folder.File("contacts.csv");
    ASSERT_TRUE(ExportToFile(kPortContacts, path));
    ListFileBoxes boxes;
    // The file already exists from the export, so the box is filled here instead of through Run,
    // which would write one.
    boxes[kPortContacts] = path;
    messages.Clear();
    EXPECT_EQ(RunBoxImport(boxes).outcome, ImportOutcome::Stopped);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string value = "\"" + CodedValueText(kPortContacts, 8, d.Contacts[0].Call_Type, 0) + "\" " +
                              std::to_string(d.Contacts[0].Radio_ID);
    EXPECT_EQ(Messages()[0], ConflictMessage(kSameNumber) + "\n" + path + ", " + T(98224) + " 3 " + T(97105) + " " +
                                 T(98224) + " 2: " + value);
    EXPECT_FALSE(IsDataChanged());
    // One line, although Contacts[3] repeats the same call type and ID as well.
    ASSERT_EQ(Conflicts().lines.size(), 1u);
}

}  // namespace
}  // namespace vq
