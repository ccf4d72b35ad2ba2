// What a list import takes and what it refuses, through the whole run of the
// import window (conflict check, commit): cells their fields cannot hold,
// headers of another list, texts cut to their field, columns the list does
// not know, empty cells of rows in use, choice texts their column does not
// know, and rows that repeat an earlier row's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/conversions.h"
#include "datamodel/field_rules.h"
#include "listio/columns/list_columns.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "listio/reading/list_file_text.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ImportChecks : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        TakeDataSnapshot();
        savedBand_ = BandText;
    }
    void TearDown() override {
        BandText = savedBand_;
        ParseBandString();
        test::ListIoTest::TearDown();
    }
    // The saved form of WorkingData; "" when the data file refuses it.
    static std::string Serialized() {
        std::string body, error;
        return SerializeData(WorkingData(), body, error) ? body : std::string();
    }
    // One run of the import window with `file` in the box of `kind`.
    ImportRunResult Run(int kind, const std::string& file, const std::string& name = "list.csv") {
        ListFileBoxes boxes;
        boxes[static_cast<size_t>(kind)] = Write(name, file);
        messages.Clear();
        return RunBoxImport(boxes);
    }
    static void UseBand(int variant) {
        BandText = GetBandRangeText(variant);
        ASSERT_TRUE(ParseBandString());
    }
    std::string Place(int32_t line) const {
        return folder.File("list.csv") + ", " + T(98224) + " " + std::to_string(line);
    }

    std::string savedBand_;
};

// A numeric column of a kind: the header and cells of a row that makes an
// entry, the column's caption, and a value just inside and just outside what
// its field takes.
struct NumberColumn {
    int kind;
    Cells captions;  // the row's other columns, the tested one last
    Cells others;    // their cells
    int32_t key;     // the tested column's caption (0: `caption`)
    std::string caption;
    std::string inside, outside;
    // An empty cell leaves the entry in use without a value it needs.
    bool emptyRefused = false;
};

std::string CaptionText(const NumberColumn& c) { return c.key ? GetLangText(c.key) : c.caption; }

TEST_F(ImportChecks, EveryNumericColumnRefusesWhatItsFieldCannotHold) {
    const auto T = [](int32_t key) { return GetLangText(key); };
    const auto O = [](int32_t key) { return GetLangText(key, "OPTION"); };
    const Cells channel = {T(20001), T(20010)};
    const Cells channelCells = {"A", "430"};
    const NumberColumn columns[] = {
        {kPortChannels, {T(20001)}, {"A"}, 20010, "", "480", "480.00001"},
        {kPortChannels, {T(20001)}, {"A"}, 20010, "", "136", "300"},
        {kPortChannels, channel, channelCells, 10002, "", "400", "399.99999"},
        {kPortChannels, channel, channelCells, 20034, "", "15", "16"},
        {kPortChannels, channel, channelCells, 20034, "", "0", "-1"},
        {kPortChannels, channel, channelCells, 20099, "", "16", "17"},
        {kPortChannels, channel, channelCells, 20099, "", "0", "-1"},
        {kPortChannels, channel, channelCells, 20002, "", "260", "260.1"},
        {kPortChannels, channel, channelCells, 20002, "", "50", "-1"},
        // 0 is what a channel without a user tone exports.
        {kPortChannels, channel, channelCells, 20002, "", "0", "49.9"},
        {kPortChannels, channel, channelCells, 20023, "", "50", "49.9"},
        {kPortChannels, channel, channelCells, 20030, "", "16", "17"},
        {kPortChannels, channel, channelCells, 20031, "", "24", "0"},
        {kPortChannels, channel, channelCells, 20032, "", "100", "101"},
        {kPortChannels, channel, channelCells, 20045, "", "32", "33"},
        {kPortChannels, channel, channelCells, 20035, "", "2", "3"},
        {kPortChannels, channel, channelCells, 20035, "", "1", "0"},
        {kPortChannels, channel, channelCells, 0, T(20025) + " " + T(20510), "16777215", "16777216"},
        {kPortRadioIds, {T(10103)}, {"Base"}, 10101, "", "16776415", "16776416"},
        {kPortRadioIds, {T(10103)}, {"Base"}, 10101, "", "1", "0"},
        {kPortContacts, {T(10503)}, {"Ann"}, 0, "Radio ID", "0", "-1"},
        {kPortContacts, {T(10503)}, {"Ann"}, 0, "Radio ID", "16777215", "16777214"},
        {kPortDigitalContacts, {T(10503)}, {"Ann"}, 0, "Radio ID", "16776415", "16776416"},
        {kPortFmChannels, {}, {}, 11301, "", "108", "108.01"},
        {kPortRepeaterOffsets, {}, {}, 11801, "", "90", "90.1"},
        {kPortRoamChannels, {T(11902)}, {"430"}, 11901, "", "174", "174.1"},
        {kPortRoamChannels, {T(11901)}, {"430"}, 11902, "", "400", "399.9", true},
        {kPortRoamChannels, {T(11901), T(11902)}, {"430", "440"}, 11903, "", "16", "17"},
        {kPortScanLists, {T(20301), T(20303)}, {"Scan", ""}, 2407, "", "25.5", "25.6"},
        {kPortQuickCalls, {T(30311)}, {T(30351)}, 30312, "", "100", "101"},
        {kPortOneKeys, {T(30332)}, {T(30370)}, 30336, "", "100", "-1"},
        {kPortFiveToneCodes, {O(60079)}, {"123"}, 0, O(60080), "30", "29"},
        {kPortFiveToneCodes, {O(60079)}, {"123"}, 0, O(60080), "100", "101"},
        {kPortTwoToneCodes, {}, {}, 0, O(60054), "288", "287.9"},
        {kPortTwoToneCodes, {}, {}, 0, O(60054), "3106", "3106.1"},
        {kPortTwoToneCodes, {O(60054)}, {"1000"}, 0, O(60055), "0", "287.9"},
        {kPortTwoToneCodes, {O(60054)}, {"1000"}, 0, O(60055), "3106", "3106.1"},
    };
    // The factory document, saved; a refused file leaves it so, a taken one
    // is undone before the next cell.
    ASSERT_TRUE(TakeDataSnapshot());
    const std::string before = Serialized();
    ASSERT_FALSE(before.empty());
    for (const NumberColumn& c : columns) {
        const std::string caption = CaptionText(c);
        Cells header = c.captions;
        header.push_back(caption);
        for (const std::string& cell : {c.inside, std::string(), c.outside, std::string("abc"), std::string("1e999")}) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + caption + " \"" + cell + "\"");
            if (IsDataChanged()) {
                InitAllData();
                ASSERT_TRUE(TakeDataSnapshot());
            }
            Cells row = c.others;
            row.push_back(cell);
            const ImportRunResult r = Run(c.kind, Line(header) + Line(row));
            if (cell == c.inside || (cell.empty() && !c.emptyRefused)) {
                EXPECT_EQ(r.outcome, ImportOutcome::Completed) << (Messages().empty() ? "" : Messages()[0]);
                EXPECT_FALSE(Serialized().empty());
                continue;
            }
            EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
            ASSERT_EQ(Messages().size(), 1u);
            const std::string shown = Messages()[0];
            EXPECT_TRUE(Holds(shown, T(98280))) << shown;
            EXPECT_TRUE(Holds(shown, T(98224) + " 2, \"" + caption + "\": \"" + cell + "\"; " + T(98281))) << shown;
            EXPECT_EQ(Serialized(), before);
            EXPECT_FALSE(IsDataChanged());
        }
    }
}

TEST_F(ImportChecks, ChannelFrequenciesFollowTheBandVariantAndTheRefusalNamesItsRanges) {
    const auto T = [](int32_t key) { return GetLangText(key); };
    struct Case {
        int variant;
        const char* rx;
        const char* tx;
        bool taken;
        const char* ranges;  // named by the refusal
    } cases[] = {
        {0, "400", "480", true, ""},
        {0, "174", "136", true, ""},
        {0, "399.99999", "430", false, "400 - 480 MHz, 136 - 174 MHz"},
        {0, "430", "174.00001", false, "400 - 480 MHz, 136 - 174 MHz"},
        {0, "300", "430", false, "400 - 480 MHz, 136 - 174 MHz"},
        // Receive 400-480 and 136-174, transmit 430-450 and 144-148.
        {10, "400", "430", true, ""},
        {10, "136", "148", true, ""},
        {10, "430", "429.99999", false, "430 - 450 MHz, 144 - 148 MHz"},
        {10, "430", "450.00001", false, "430 - 450 MHz, 144 - 148 MHz"},
        {10, "135.99999", "144", false, "400 - 480 MHz, 136 - 174 MHz"},
        {10, "440", "143.99999", false, "430 - 450 MHz, 144 - 148 MHz"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.variant) + ": " + k.rx + " / " + k.tx);
        UseBand(k.variant);
        InitAllData();
        const ImportRunResult r = Run(kPortChannels, Line({T(20001), T(20010), T(10002)}) + Line({"Edge", k.rx, k.tx}));
        if (k.taken) {
            EXPECT_EQ(r.outcome, ImportOutcome::Completed);
            EXPECT_EQ(WorkingData().Channels[0].Name.Str(), "Edge");
            EXPECT_FALSE(Serialized().empty());
        } else {
            EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_TRUE(Holds(Messages()[0], T(98281) + " " + k.ranges)) << Messages()[0];
            EXPECT_NE(WorkingData().Channels[0].Name.Str(), "Edge");
        }
    }
}

TEST_F(ImportChecks, ARefusalNamesFiveCellsAndCountsTheRest) {
    const auto T = [](int32_t key) { return GetLangText(key); };
    std::string file = Line({T(20001), T(20010), T(20034)});
    for (int i = 1; i <= 4; ++i) file += Line({"C" + std::to_string(i), "abc", std::to_string(15 + i)});
    const std::string path = folder.File("list.csv");
    const ImportRunResult result = Run(kPortChannels, file);
    ASSERT_EQ(result.outcome, ImportOutcome::Stopped);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string where = path + ", " + T(98224) + " ";
    const std::string rx = "\"" + T(20010) + "\": \"abc\"; " + T(98281) + " 400 - 480 MHz, 136 - 174 MHz";
    const std::string cc = "\"" + T(20034) + "\": \"";
    EXPECT_EQ(Messages()[0], T(98280) + " (ImportFromFileErrorr---0--" + path + ")\n" + where + "2, " + rx + "\n" +
                                 where + "2, " + cc + "16\"; " + T(98281) + " 0 - 15\n" + where + "3, " + rx + "\n" +
                                 where + "3, " + cc + "17\"; " + T(98281) + " 0 - 15\n" + where + "4, " + rx + "\n" +
                                 T(98282) + " 3");
    EXPECT_EQ(result.failedFiles, std::vector<std::string>{path});
}

TEST_F(ImportChecks, AFileOfAnotherListIsRefusedInWordsAndChangesNothing) {
    const auto T = [](int32_t key) { return GetLangText(key); };
    const std::string contacts = Line({T(10500), "Radio ID", "Name", T(10505)}) + Line({"1", "1001", "Ann", ""});
    const std::string channels = Line({T(10000), T(20001), T(20010), T(20026)}) + Line({"1", "A", "430", ""});
    struct Case {
        int kind;
        std::string file;
        std::string expected;   // the identifying captions, as the message lists them
        std::string looksLike;  // the list the file belongs to, or ""
        std::string unknown;    // captions the list does not know
    } cases[] = {
        {kPortChannels, contacts, "\"" + T(20001) + "\", \"" + T(20010) + "\"", T(29115), "\"Name\""},
        {kPortContacts, channels, "\"Radio ID\"", T(29110), "\"" + T(20001) + "\", \"" + T(20010) + "\""},
        // Its code column is a five-tone file's too; its number column tells it
        // apart.
        {kPortFiveToneCodes, Line({T(20030), T(1602)}) + Line({"1", "123"}), "\"" + GetLangText(60079, "OPTION") + "\"",
         T(29121), "\"" + T(20030) + "\""},
        {kPortDigitalContacts,
         Line({"RADIO_ID", "CALLSIGN", "FIRST_NAME", "LAST_NAME", "CITY", "STATE", "COUNTRY", "REMARKS"}) +
             Line({"1001", "AB1CD", "Ann", "Lee", "Oslo", "", "Norway", ""}),
         "\"Radio ID\"", "", "\"RADIO_ID\", \"CALLSIGN\""},
        // Seven captions: no headerless record, since its radio ID is no number.
        {kPortDigitalContacts,
         Line({"RADIO_ID", "CALLSIGN", "FIRST_NAME", "CITY", "STATE", "COUNTRY", "REMARKS"}) +
             Line({"1001", "AB1CD", "Ann", "Oslo", "", "Norway", ""}),
         "\"Radio ID\"", "", "\"RADIO_ID\", \"CALLSIGN\""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        InitAllData();
        ASSERT_TRUE(TakeDataSnapshot());
        const std::string before = Serialized();
        const std::string path = folder.File("other.csv");
        const ImportRunResult r = Run(k.kind, k.file, "other.csv");
        EXPECT_EQ(Serialized(), before);
        EXPECT_FALSE(IsDataChanged());
        EXPECT_EQ(r.failedFiles, std::vector<std::string>{path});
        ASSERT_FALSE(Messages().empty());
        const std::string shown = Messages()[0];
        EXPECT_EQ(
            shown.rfind(T(98285) + " \"" + KindName(k.kind) + "\" (ImportFromFileError---" + std::to_string(k.kind) +
                            "--" + path + ")\n" + path + "\n" + T(98286) + " " + k.expected,
                        0),
            0u)
            << shown;
        EXPECT_EQ(Holds(shown, T(98287)), !k.looksLike.empty()) << shown;
        if (!k.looksLike.empty()) {
            std::string name = k.looksLike;
            std::erase(name, '&');
            EXPECT_TRUE(Holds(shown, T(98287) + " \"" + name + "\"")) << shown;
        }
        EXPECT_TRUE(Holds(shown, T(98288) + " " + k.unknown)) << shown;
        EXPECT_TRUE(shown.ends_with(T(98289))) << shown;
        // The run goes on without the file.
        EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    }
}

TEST_F(ImportChecks, AnUnknownExtraColumnIsNamedAtTheEndOfTheRun) {
    const auto T = [](int32_t key) { return GetLangText(key); };
    const std::string file =
        Line({T(10000), T(20001), "Comment", T(20010), ""}) + Line({"1", "Home", "my note", "438.5", ""});
    const ImportRunResult r = Run(kPortChannels, file);
    EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    EXPECT_EQ(WorkingData().Channels[0].Name.Str(), "Home");
    EXPECT_EQ(WorkingData().Channels[0].RX_Fre, 438.5);
    EXPECT_EQ(Messages(), Cells{T(98290) + "\n" + folder.File("list.csv") + ": \"Comment\""});
}

TEST_F(ImportChecks, CutAndReplacedTextsAreToldOnceInOneMessage) {
    const auto T = [](int32_t key) { return GetLangText(key); };
    const std::string path = folder.File("list.csv");
    const std::string header = Line({T(20001), T(20010)});
    // Cut alone: the count and the first place with its column.
    ASSERT_EQ(Run(kPortChannels, header + Line({"Short", "430"}) + Line({std::string(34, 'a'), "431"}) +
                                     Line({std::string(17, 'b'), "432"}))
                  .outcome,
              ImportOutcome::Completed);
    EXPECT_EQ(WorkingData().Channels[1].Name.Str(), std::string(16, 'a'));
    EXPECT_EQ(Messages(),
              Cells{T(98291) + " 2\n" + T(98292) + " " + path + ", " + T(98224) + " 3, \"" + T(20001) + "\""});

    // Cut contact remarks (7-bit texts) beside a replaced character.
    const std::string contacts = Line({"Radio ID", "Name", "Remarks"}) +
                                 Line({"1001", "Zo¶", "a remark longer than sixteen"}) + Line({"1002", "Bob", "short"});
    ASSERT_EQ(Run(kPortContacts, EncodeText(contacts, CodePage::Windows1252)).outcome, ImportOutcome::Completed);
    ASSERT_EQ(Messages().size(), 1u);
    // The factory channels name contacts the file does not hold: they fall
    // back and are told in the same message.
    EXPECT_EQ(Messages()[0], T(98222) + " 1\n" + T(98223) + " " + path + ", " + T(98224) + " 2, \"Name\": \"Zo¶\" " +
                                 T(97421) + " \"Zo?\"\n\n" + T(98291) + " 1\n" + T(98292) + " " + path + ", " +
                                 T(98224) + " 2, \"Remarks\"\n\n" + T(97132) + " 5\n" + T(97133) + " " +
                                 KindName(kPortChannels) + " 1, \"" + T(20025) + "\": \"Contact 1\"");
    EXPECT_EQ(WorkingData().Contacts[0].Remarks.Str(), "a remark longer");
}

TEST_F(ImportChecks, EveryExportedHeaderIsItsOwnKindsInEveryLanguage) {
    for (int language : {1, 2, 3})
        for (int16_t same : {0, 1})
            for (uint8_t switches : {0, 1}) {
                SelectLanguage(language);
                SameName = same;
                ExtendedSwitches.fill(switches);
                for (int kind = 0; kind < kListPortKindCount; ++kind) {
                    SCOPED_TRACE("language " + std::to_string(language) + ", SameName " + std::to_string(same) +
                                 ", kind " + std::to_string(kind));
                    const std::string header = BuildExportHeader(kind);
                    CsvCells cells;
                    SplitCsvLine(header, cells);
                    const HeaderMatch m = MatchHeader(kind, header, cells.cells);
                    EXPECT_TRUE(m.identified) << header;
                    EXPECT_EQ(m.betterKind, -1) << header;
                    EXPECT_EQ(m.known + 1, static_cast<int>(cells.cells.size())) << header;
                }
            }
    SelectLanguage(1);
}

TEST_F(ImportChecks, AContactPageRefusedForAWideRecordIsNamedOnce) {
    std::string wide = "\"" + GetLangText(10500) + "\",Radio ID,Name<br/>1";
    for (int i = 0; i < 100; ++i) wide += ",x";
    const ImportRunResult r = Run(kPortContacts, wide + "<br/>", "wide.cgi");
    EXPECT_EQ(r.failedFiles, std::vector<std::string>{folder.File("wide.cgi")});
}

double ChannelTx(const ChannelRecord& c) {
    if (c.Offset_Dir == 1) return c.RX_Fre + c.Offset_Fre;
    if (c.Offset_Dir == 2) return c.RX_Fre - c.Offset_Fre;
    return c.RX_Fre;
}

// What the editors demand of an entry in use that a list file can leave out:
// frequencies within the band (or the FM range), a channel's name.
std::string EditorRefusal(int kind, const Codeplug& d, size_t i) {
    switch (kind) {
        case kPortChannels: {
            const ChannelRecord& c = d.Channels[i];
            if (!IsUsed(c.Valid)) return {};
            if (c.Name.Trimmed().empty()) return "no name";
            if (!IsInBand(c.RX_Fre, true)) return "receive " + FormatFreqMHz(c.RX_Fre);
            if (!IsInBand(ChannelTx(c), false)) return "transmit " + FormatFreqMHz(ChannelTx(c));
            return {};
        }
        case kPortFmChannels: {
            const FmChannel& f = d.FmChannels[i];
            return IsUsed(f.Valid) && !(f.Fre >= FmLowLimit && f.Fre <= FmHighLimit) ? "FM " + FormatFixed(f.Fre, 3)
                                                                                     : std::string();
        }
        case kPortRoamChannels: {
            const RoamChannel& r = d.RoamChannels[i];
            if (!IsUsed(r.Valid)) return {};
            if (!IsInBand(r.RX_Fre, true)) return "receive " + FormatFreqMHz(r.RX_Fre);
            if (!IsInBand(r.TX_Fre, true)) return "transmit " + FormatFreqMHz(r.TX_Fre);
            return {};
        }
        default: return {};
    }
}

// Every list filled for export; for each kind, its first exported row with
// each captioned cell that holds something emptied in turn. `check` is given
// the kind, the row's number, the header's cells, the emptied place and the
// file, with the filled document back in place and saved.
template <typename Check>
void ForEachEmptiedCell(const Check& check) {
    test::FillEveryKindForExport(8);
    const auto filled = std::make_unique<Codeplug>(WorkingData());
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        int32_t n = 1;
        while (n <= GetListRowLimit(kind) && BuildExportRow(kind, n).empty()) ++n;
        ASSERT_LE(n, GetListRowLimit(kind)) << kind;
        CsvCells header, row;
        SplitCsvLine(BuildExportHeader(kind), header);
        SplitCsvLine(BuildExportRow(kind, n), row);
        ASSERT_EQ(header.cells.size(), row.cells.size()) << kind;
        for (size_t p = 0; p < row.cells.size(); ++p) {
            const std::string& caption = header.cells[p];
            if (MapImportHeader(kind, caption) <= 0 || row.cells[p].empty()) continue;
            SCOPED_TRACE("kind " + std::to_string(kind) + ", \"" + caption + "\" empty");
            WorkingData() = *filled;
            ASSERT_TRUE(TakeDataSnapshot());
            Cells cells = row.cells;
            cells[p].clear();
            check(kind, n, header.cells, p, Line(header.cells) + Line(cells));
        }
    }
}

TEST_F(ImportChecks, AnEmptyCellOfARowInUseStoresWhatTheEditorTakesOrIsRefusedByName) {
    ForEachEmptiedCell([&](int kind, int32_t n, const Cells& header, size_t p, const std::string& file) {
        const ImportRunResult r = Run(kind, file);
        if (r.outcome == ImportOutcome::Completed) {
            EXPECT_EQ(EditorRefusal(kind, WorkingData(), static_cast<size_t>(n - 1)), "");
            return;
        }
        EXPECT_EQ(r.outcome, ImportOutcome::Stopped);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Holds(Messages()[0], Place(2) + ", \"" + header[p] + "\": \"\"; " + T(98281) + " "))
            << Messages()[0];
        EXPECT_FALSE(IsDataChanged());
    });
}

TEST_F(ImportChecks, EveryEmptyCellThatTakesAValueTheFileDoesNotHoldIsCountedAndTheFirstNamed) {
    // What a cell takes is what the list's file gives back for it: an empty
    // text stays empty, anything else is a value the user did not write.
    // A call type beside a contact's name only narrows which contact the
    // name finds: empty, the contact found tells its own.
    const std::vector<std::pair<int, std::string>> narrowing = {{kPortChannels, T(20025) + " " + T(20521)},
                                                                {kPortOneKeys, T(30334) + " " + T(20521)}};
    ForEachEmptiedCell([&](int kind, int32_t n, const Cells& header, size_t p, const std::string& file) {
        const std::string& caption = header[p];
        if (std::find(narrowing.begin(), narrowing.end(), std::pair(kind, caption)) != narrowing.end()) return;
        if (Run(kind, file).outcome != ImportOutcome::Completed) return;
        // A row the empty cell left out is named as such.
        const std::string report = Messages().empty() ? std::string() : Messages()[0];
        const std::string exported = BuildExportRow(kind, n);
        if (exported.empty() || Holds(report, T(97170))) return;
        CsvCells now;
        SplitCsvLine(exported, now);
        ASSERT_EQ(now.cells.size(), header.size());
        const std::string named = T(97100) + " 1\n" + T(97101) + " " + Place(2) + ", \"" + caption + "\"";
        if (now.cells[p].empty()) {
            EXPECT_FALSE(Holds(report, T(97100))) << report;
        } else {
            EXPECT_TRUE(Holds(report, named + ": \"" + now.cells[p] + "\"")) << report;
        }
    });
}

TEST_F(ImportChecks, ATextCutAtANulOrBeyondItsFieldIsCountedAsCutAlsoWhenHuge) {
    const std::string header = Line({T(20001), T(20010), T(20020)});
    // A cell of a million characters the code page lacks: only what its
    // field could take is worked on, so no more than sixteen are made "?".
    std::string huge;
    for (int i = 0; i < 1000000; ++i) huge += "Ж";
    struct Case {
        const char* what;
        std::string name;
        std::string type;
        std::string stored;
        int64_t replaced;
        int32_t firstCutLine;
        std::string cutCaption;
        // A cut at a NUL is told apart, with the cell's text.
        int32_t cutKey, firstCutKey;
        std::string cell;
    } cases[] = {
        {"a NUL in a name", std::string("Hello\0World", 11), T(20054), "Hello", 0, 2, T(20001), 97110, 97111,
         ": \"Hello<U+0000>World\""},
        {"a NUL in a choice", "Home", T(20053) + std::string("\0x", 2), "Home", 0, 2, T(20020), 97110, 97111,
         ": \"" + T(20053) + "<U+0000>x\""},
        {"a huge name", huge, T(20054), std::string(16, '?'), 16, 2, T(20001), 98291, 98292, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        InitAllData();
        ASSERT_TRUE(TakeDataSnapshot());
        const std::string path = folder.File("list.csv");
        const ImportRunResult r = Run(kPortChannels, header + Line({k.name, "430", k.type}));
        EXPECT_EQ(r.outcome, ImportOutcome::Completed);
        EXPECT_EQ(WorkingData().Channels[0].Name.Str(), k.stored);
        ASSERT_EQ(Messages().size(), 1u);
        const std::string cut = T(k.cutKey) + " 1\n" + T(k.firstCutKey) + " " + Place(k.firstCutLine) + ", \"" +
                                k.cutCaption + "\"" + k.cell;
        EXPECT_TRUE(Holds(Messages()[0], cut)) << Messages()[0].substr(0, 500);
        if (k.replaced > 0) {
            EXPECT_TRUE(Holds(Messages()[0], T(98222) + " " + std::to_string(k.replaced) + "\n"))
                << Messages()[0].substr(0, 500);
        }
        // The report names what the field could take, not the whole cell.
        EXPECT_LT(Messages()[0].size(), 2000u);
    }
}

TEST_F(ImportChecks, AMissingTransmitFrequencyIsRefusedOrTakenAsTheReceiveFrequencyAndTold) {
    const std::string roamHeader = Line({T(11900), T(11901), T(11902), T(11903), T(11904), T(11905)});
    // The roaming editor gives a new entry no transmit frequency: refused.
    for (const std::string& file : {roamHeader + Line({"1", "145.00000", "", "1", T(11910), "A"}),
                                    Line({T(11900), T(11901), T(11905)}) + Line({"1", "145.00000", "A"})}) {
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
    struct Case {
        const char* rx;
        bool taken;
    } cases[] = {{"440", true}, {"400", false}, {"146", true}, {"136", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rx);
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

TEST_F(ImportChecks, ChoiceTextsTheColumnDoesNotKnowAreCountedAndTheFirstNamed) {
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
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        InitAllData();
        std::string file = Line(k.header);
        for (const Cells& row : k.rows) file += Line(row);
        const ImportRunResult r = Run(k.kind, file);
        EXPECT_EQ(r.outcome, ImportOutcome::Completed);
        // A contact file leaves the factory channels' contacts behind: told
        // in the same message.
        const std::string lost = k.kind != kPortContacts
                                     ? std::string()
                                     : "\n\n" + T(97132) + " 4\n" + T(97133) + " " + KindName(kPortChannels) +
                                           " 1, \"" + T(20025) + "\": \"Contact 1\"";
        // An empty choice cell is no unknown text: it takes what a new entry
        // gets, told as such.
        const std::string filled = k.kind != kPortChannels ? std::string()
                                                           : "\n\n" + T(97100) + " 1\n" + T(97101) + " " + Place(4) +
                                                                 ", \"" + T(20021) + "\": \"" + T(20156) + "\"";
        EXPECT_EQ(Messages(), Cells{T(97102) + " " + std::to_string(k.count) + "\n" + T(97103) + " " +
                                    Place(k.firstLine) + ", \"" + k.firstCaption + "\": \"" + k.firstText + "\" " +
                                    T(97104) + " \"" + k.taken + "\"" + filled + lost});
    }
    // What the column takes for an unknown text is what it took before.
    EXPECT_EQ(WorkingData().FmChannels[0].Scan, 1);
}

TEST_F(ImportChecks, ARepeatedContactIsRefusedWithTheFileBothLinesAndItsCallTypeAndId) {
    // A radio read can hold two contacts of the same call type and ID.
    Codeplug& d = WorkingData();
    d.Contacts[1] = d.Contacts[0];
    d.Contacts[1].Name.Set("Twin");
    d.Contacts[3] = d.Contacts[0];
    d.Contacts[3].Name.Set("Third");
    ASSERT_TRUE(TakeDataSnapshot());
    const std::string path = folder.File("contacts.csv");
    ASSERT_TRUE(ExportToFile(kPortContacts, path));
    ListFileBoxes boxes;
    boxes[kPortContacts] = path;
    messages.Clear();
    const ImportRunResult result = RunBoxImport(boxes);
    EXPECT_EQ(result.outcome, ImportOutcome::Stopped);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string value = "\"" + CodedValueText(kPortContacts, 8, d.Contacts[0].Call_Type, 0) + "\" " +
                              std::to_string(d.Contacts[0].Radio_ID);
    EXPECT_EQ(Messages()[0], ConflictMessage(kSameNumber) + "\n" + path + ", " + T(98224) + " 3 " + T(97105) + " " +
                                 T(98224) + " 2: " + value);
    EXPECT_FALSE(IsDataChanged());
    ASSERT_EQ(result.conflictLines.size(), 1u);
}

}  // namespace
}  // namespace vq
