// Zone, scan-list and group-list files: members as "|"-joined cells whose
// places keep names and numbers together, the coded scan-list values, and the
// column-per-member layout of older group-list files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/columns/kind_tables.h"
#include "listio/columns/list_columns.h"
#include "listio/import/import_commit.h"
#include "listio/list_export.h"
#include "listio/reading/list_file_text.h"
#include "listio_fixture.h"

namespace vq {
namespace {

using test::Cells;
using test::Line;

Cells Split(const std::string& line) {
    CsvCells c;
    SplitCsvLine(line, c);
    return c.cells;
}

// Import tests check the staging, S(), because an import stays there until FinishImport commits
// it. Export tests fill the working document, W(), directly. Column captions come from T(key), so
// a test header has to be built from the same text keys as the export.
class MemberColumns : public test::ListIoTest {
protected:
    // Asks the run again on each call, because some tests assign a new run midway. A reference
    // kept from before such an assignment should not be used after it.
    ImportStaging& S() { return run.Staging(); }
    Codeplug& W() { return WorkingData(); }
    // The caption of a frequency column is the caption of its name column, a space and a fixed
    // suffix, so one key serves for all three columns of a channel reference.
    static std::string Rx(int32_t key) { return T(key) + " " + T(99014); }
    static std::string Tx(int32_t key) { return T(key) + " " + T(99015); }
    // Channel n (0-based) in use with a name and frequencies.
    void UseChannel(size_t n, const char* name, double rx) {
        ChannelRecord& c = W().Channels[n];
        c.Valid = 1;
        c.Name.Set(name);
        c.RX_Fre = rx;
        // With no offset the export writes the receive frequency as the transmit one too. That is
        // why the expected rows below hold the same figures in both cells.
        c.Offset_Dir = 0;
    }
};

TEST_F(MemberColumns, ZoneMembersKeepTheirPlacesAcrossNameAndFrequencyCells) {
    // A default reference marks a place that holds no member; the loop expects it right behind the
    // last one.
    const ChannelRef none;
    struct Case {
        int16_t sameName;
        std::string names, rx, tx;
        std::vector<ChannelRef> members;
    } cases[] = {
        {0, "a|b||c", "", "", {{"a"}, {"b"}, {"c"}}},
        // A frequency part that is missing or no number leaves only its own
        // member without it.
        {1, "a|b|c", "430.1||431", "440|x|441", {{"a", 430.1, 440}, {"b", -1, -1}, {"c", 431, 441}}},
        // A place without a name goes with its frequencies.
        {1, " a | |b|", "1|2|3", "4|5|6", {{"a", 1, 4}, {"b", 3, 6}}},
        {1, "a", "1|2|3", "", {{"a", 1, -1}}},
    };
    // Each case writes row 3, and the later lists get shorter (three members, then two, then one).
    // The check behind the last member therefore also catches a reference left over from the case
    // before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.names + " / " + k.rx);
        SameName = k.sameName;
        // The frequency columns are in the header even when SameName is 0; their cells are then
        // simply empty. Row numbers count from 1, so row "3" is looked for at index 2.
        const std::string file =
            Line({T(10200), T(20211), T(20202), Rx(20202), Tx(20202)}) + Line({"3", "Zone", k.names, k.rx, k.tx});
        ASSERT_TRUE(Import(kPortZones, file));
        ASSERT_TRUE(Taken(kPortZones));
        const ZoneRecord& z = S().Zones[2];
        EXPECT_EQ(z.Valid, 1);
        EXPECT_EQ(z.Member_Count, static_cast<int16_t>(k.members.size()));
        // The first two places hold the zone's current channel and current sub channel, so member
        // m sits at 2 + m.
        const auto& refs = S().ZoneChannelRefs[2];
        for (size_t m = 0; m < k.members.size(); ++m) EXPECT_EQ(refs[2 + m], k.members[m]) << m;
        EXPECT_EQ(refs[2 + k.members.size()], none);
    }
}

TEST_F(MemberColumns, MoreMembersThanTheListTakesFailTheFile) {
    for (int kind : {kPortZones, kPortScanLists}) {
        const int capacity = kind == kPortZones ? kZoneMemberCount : kScanMemberCount;
        std::string names;
        // The loop runs up to and including capacity, which gives one name too many: with a
        // capacity of 3 it would build "0|1|2|3". Cutting at the last bar leaves "0|1|2", exactly
        // a full list, so both sides of the limit are tested with the same text.
        for (int m = 0; m <= capacity; ++m) names += (m ? "|" : "") + std::to_string(m);
        const int32_t nameKey = kind == kPortZones ? 20211 : 20301;
        const int32_t membersKey = kind == kPortZones ? 20202 : 20303;
        const std::string head = Line({T(kind == kPortZones ? 10200 : 10300), T(nameKey), T(membersKey)});
        messages.Clear();
        ASSERT_TRUE(Import(kind, head + Line({"1", "Full", names.substr(0, names.rfind('|'))})));
        EXPECT_TRUE(Taken(kind)) << kind;
        // Empty places do not count.
        ASSERT_TRUE(Import(kind, head + Line({"1", "Full", "||" + names.substr(0, names.rfind('|')) + "||"})));
        EXPECT_TRUE(Taken(kind)) << kind;
        // The run ends on the cell.
        ASSERT_FALSE(Import(kind, head + Line({"1", "Full", names})));
        EXPECT_FALSE(Taken(kind)) << kind;
        EXPECT_EQ(run.failedFiles.back(), folder.File("list.csv"));
        // One sum serves both kinds: no row of the refused file may stay in use, although files
        // with the same row were taken just before.
        EXPECT_EQ(S().Zones[0].Valid + S().ScanLists[0].Valid, 0);
    }
}

TEST_F(MemberColumns, ScanListCodedValuesBothWays) {
    // This text is also a column caption of the scan-list file. With "1" or "2" behind it, it
    // becomes part of the coded values, and " + " joins two parts into one value.
    const std::string p = T(2403);
    struct Case {
        int id;
        std::string text;
        int value;
    } cases[] = {
        {3, T(2430), 0},
        {3, T(2431), 1},
        {4, T(2430), 0},
        {4, p + "1", 1},
        {4, p + "2", 2},
        {4, p + "1 + " + p + "2", 3},
        {7, T(2432), 0},
        {7, T(2432) + " + " + T(2433), 1},
        {7, p + "1", 2},
        {7, p + "2", 3},
        {7, T(2434), 4},
        {7, T(2435), 5},
        {7, p + "1 + " + T(2433), 6},
        {7, p + "2 + " + T(2433), 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(CodedValueText(kPortScanLists, k.id, k.value, 0), k.text);
        // Imports a single cell without a file or header: list number 4, counted from 1, is the
        // record at index 3. The spaces around the text check that the import trims it before
        // comparing.
        ImportCell(run.Staging(), run.notes, kPortScanLists, 4, k.id, " " + k.text + " ");
        const ScanListRecord& s = S().ScanLists[3];
        EXPECT_EQ(k.id == 3 ? s.Scan_Mode : k.id == 4 ? s.Priority_Mode : s.Return_CH, k.value);
    }
    // Values no text stands for are written as the first text; a text none
    // stands for reads as 0.
    EXPECT_EQ(CodedValueText(kPortScanLists, 7, 9, 0), T(2432));
    EXPECT_EQ(CodedValueText(kPortScanLists, 4, 7, 0), T(2430));
    // Id 8 has no coded texts, so the result is empty; it does not fall back to a first text as
    // ids 4 and 7 do.
    EXPECT_EQ(CodedValueText(kPortScanLists, 8, 1, 0), "");
    // The cases above leave 1, 3 and 7 in these three fields. A sum of 0 therefore shows that an
    // unknown text overwrites the old value and does not merely leave it alone.
    for (int id : {3, 4, 7}) ImportCell(run.Staging(), run.notes, kPortScanLists, 4, id, "Priority9");
    EXPECT_EQ(S().ScanLists[3].Scan_Mode + S().ScanLists[3].Priority_Mode + S().ScanLists[3].Return_CH, 0);
}

TEST_F(MemberColumns, ScanListTimingsInTenthsAndOneOutOfRangeFailsTheFile) {
    const std::string head = Line({T(10300), T(20301), T(20303), T(2407), T(2408), T(2409), T(2410)});
    // Seconds in the file become tenths in the record: "0.5" is 5 and "3" is 30. "25.5" is 255,
    // the most a byte holds, so "25.6" below is the first value too large.
    ASSERT_TRUE(Import(kPortScanLists, head + Line({"1", "Scan", "", "0.5", "25.5", "", "3"})));
    const ScanListRecord& s = S().ScanLists[0];
    EXPECT_EQ(s.Back_Scan_A, 5);
    EXPECT_EQ(s.Back_Scan_B, 255);
    EXPECT_EQ(s.RX_Resume, 31);  // empty: the cleared value stays
    EXPECT_EQ(s.TX_Resume, 30);
    // Beyond the field's byte of tenths, or no number.
    for (const char* bad : {"-0.1", "25.6", "x", "1e999"}) {
        // Each value gets a run of its own, so a failure left by the value before cannot decide
        // the result.
        run = BeginImportRun();
        EXPECT_FALSE(Import(kPortScanLists, head + Line({"1", "Scan", "", bad}))) << bad;
    }

    // Gives the working document a scan list to lose. If the commit took over the staging of the
    // failed file, "Kept" would vanish and the comparison at the end would fail.
    W().ScanLists[7].Valid = 1;
    W().ScanLists[7].Name.Set("Kept");
    const auto before = std::make_unique<Codeplug>(WorkingData());
    run = BeginImportRun();
    ASSERT_FALSE(Import(kPortScanLists, head + Line({"1", "Scan", "", "25.6"})));
    EXPECT_FALSE(Taken(kPortScanLists));
    EXPECT_EQ(S().ScanLists[0].Valid, 0);
    // Finishing the run succeeds even though its file failed. A kind that was not taken is left
    // out of the commit, so the whole document must equal the copy made before.
    EXPECT_TRUE(FinishImport(run));
    EXPECT_TRUE(WorkingData() == *before);
}

TEST_F(MemberColumns, ScanListExportWritesPriorityNoneAndEmptyFrequencies) {
    // SameName adds the receive and transmit columns behind each channel name column, in the
    // header and in the rows alike.
    SameName = 1;
    UseChannel(4, "Five", 430.125);
    UseChannel(5, "Six", 431.5);
    ScanListRecord& s = W().ScanLists[0];
    s.Valid = 1;
    s.Name.Set("Scan");
    s.Member_Count = 2;
    s.Members[0] = 4;
    s.Members[1] = 5;
    // 0 stands for no priority channel: it is written as T(2430) with both frequency cells empty.
    // A chosen channel is stored as its index plus 2, so the 7 below means index 5, "Six".
    s.Priority_CH1 = 0;
    s.Priority_CH2 = 7;  // channel 5
    // The only timing set here, 25 tenths written as "2.5". The "3.0" and the two "3.1" in the
    // expected row are the values of a cleared record.
    s.Back_Scan_A = 25;
    const Cells header = Split(BuildExportHeader(kPortScanLists));
    const Cells expected = {T(10300), T(20301), T(20303), Rx(20303), Tx(20303), T(2402), T(2403), T(2404), Rx(2404),
                            Tx(2404), T(2405),  Rx(2405), Tx(2405),  T(2406),   T(2407), T(2408), T(2409), T(2410)};
    EXPECT_EQ(header, expected);
    const Cells row = Split(BuildExportRow(kPortScanLists, 1));
    // The three T(2430) in a row belong to three columns: scan mode, priority mode and the first
    // priority channel, each at 0.
    const Cells want = {
        "1",   "Scan", "Five|Six", "430.12500|431.50000", "430.12500|431.50000", T(2430), T(2430), T(2430),
        "",    "",     "Six",      "431.50000",           "431.50000",           T(2432), "2.5",   "3.0",
        "3.1", "3.1"};
    EXPECT_EQ(row, want);
}

TEST_F(MemberColumns, AMemberNameHoldingTheSeparatorIsRefused) {
    // Read back, "A|B" would be two members: the file is not written.
    UseChannel(0, "A|B", 430);
    UseChannel(1, "C", 431);
    ZoneRecord& z = W().Zones[1];
    z.Valid = 1;
    z.Name.Set("Z");
    z.Member_Count = 1;
    // Starts with the harmless channel "C", so the first export succeeds and the later refusal can
    // only come from the name with the bar.
    z.Members[0] = 1;
    const std::string path = Write("zones.csv", "old");
    ASSERT_TRUE(ExportToFile(kPortZones, path));
    z.Members[0] = 0;
    EXPECT_FALSE(ExportToFile(kPortZones, path));
    EXPECT_EQ(Messages().back(), "ExportToFileError---2--" + path + "\n" + T(98233) + " 2");
    // A single channel reference may hold it.
    z.Members[0] = 1;
    z.Cur_CH = 0;
    EXPECT_TRUE(ExportToFile(kPortZones, path));

    // Group lists follow the same rule for the names of contacts. Members holds indexes from 0, so
    // the 3 below picks this contact.
    ContactRecord& c = W().Contacts[3];
    c.Valid = 1;
    c.Call_Type = 1;
    c.Name.Set("x|y");
    GroupListRecord& g = W().GroupLists[0];
    g.Valid = 1;
    g.Member_Count = 1;
    g.Members[0] = 3;
    EXPECT_FALSE(ExportToFile(kPortGroupLists, path));
}

TEST_F(MemberColumns, SameNameZoneFileReadWithoutSameNameKeepsItsKnownColumns) {
    SameName = 1;
    UseChannel(0, "A", 430);
    UseChannel(1, "B", 431);
    ZoneRecord& z = W().Zones[0];
    z.Valid = 1;
    z.Name.Set("Z");
    z.Member_Count = 2;
    z.Members[0] = 0;
    z.Members[1] = 1;
    // The current channels run opposite to the member order, so a mix-up between places 0 and 1
    // and the members behind them would show.
    z.Cur_CH = 1;
    z.Cur_Sub_CH = 0;
    const std::string path = folder.File("zones.csv");
    ASSERT_TRUE(ExportToFile(kPortZones, path));
    // Eleven columns: number and name, then a name, receive and transmit column each for the
    // members, the current channel and the current sub channel.
    EXPECT_EQ(Split(BuildExportHeader(kPortZones)).size(), 11u);
    // Switched between export and import on purpose: the frequencies must still be read from the
    // file's columns, as the references below show.
    SameName = 0;
    ASSERT_TRUE(ImportFromFile(run, kPortZones, path));
    const auto& refs = S().ZoneChannelRefs[0];
    EXPECT_EQ(refs[0], (ChannelRef{"B", 431, 431}));
    EXPECT_EQ(refs[1], (ChannelRef{"A", 430, 430}));
    EXPECT_EQ(refs[2], (ChannelRef{"A", 430, 430}));
    EXPECT_EQ(refs[3], (ChannelRef{"B", 431, 431}));
    EXPECT_EQ(S().Zones[0].Member_Count, 2);
}

TEST_F(MemberColumns, GroupListsColumnPerMemberLayout) {
    // Members 1, 3 and 5 filled; both forms of the caption; a column of no
    // known caption is not taken for the row number.
    const std::string member = T(11516);
    const std::string head =
        Line({T(11500), T(11501), member + "1", member + " 2", member + "3", member + "4", member + " 5", "Extra"});
    const std::string row = Line({"2", "Wide", "a", "", "c", "", "e", "9"});
    ASSERT_TRUE(Import(kPortGroupLists, head + row));
    EXPECT_EQ(run.places[kPortGroupLists].layout, kGroupMembersByColumn);
    const GroupListRecord& g = S().GroupLists[1];
    EXPECT_EQ(g.Valid, 1);
    // Only filled cells count, yet the names stay in the places of their columns, gaps included.
    // The joined layout differs: there "c||a" closes up to two neighbouring places.
    EXPECT_EQ(g.Member_Count, 3);
    EXPECT_EQ(g.Name.Str(), "Wide");
    const GroupMemberRefs& m = S().GroupMembers[1];
    EXPECT_EQ((Cells{m.names[0], m.names[1], m.names[2], m.names[3], m.names[4]}), (Cells{"a", "", "c", "", "e"}));
    // Had "Extra" been taken for the row number, its cell "9" would have put the row at index 8.
    EXPECT_EQ(S().GroupLists[8].Valid, 0);

    // Under SameName the number columns count and the member count is left
    // to the commit.
    SameName = 1;
    const std::string number = " " + T(20510);
    // Member 2 has a number column but no name column. Its cell "x" is no number and so reads as
    // -1.
    const std::string head2 = Line({T(11500), T(11501), member + "1", member + "1" + number, member + " 2" + number});
    ASSERT_TRUE(Import(kPortGroupLists, head2 + Line({"1", "N", "a", "101", "x"})));
    EXPECT_EQ(S().GroupMembers[0].numbers[0], 101);
    EXPECT_EQ(S().GroupMembers[0].numbers[1], -1);
    EXPECT_EQ(S().GroupLists[0].Member_Count, 0);

    // The next file's header decides afresh.
    ASSERT_TRUE(Import(kPortGroupLists, Line({T(11500), T(11501), T(11503)}) + Line({"1", "P", "a|b"})));
    EXPECT_EQ(run.places[kPortGroupLists].layout, 0);
}

TEST_F(MemberColumns, GroupListsPresentLayoutPairsNamesAndNumbersByPlace) {
    SameName = 1;
    for (int i = 0; i < 3; ++i) {
        ContactRecord& c = W().Contacts[static_cast<size_t>(i)];
        c.Valid = 1;
        c.Call_Type = 1;
        c.Name.Set(std::string(1, static_cast<char>('a' + i)));
        c.Radio_ID = 100 + i;
    }
    GroupListRecord& g = W().GroupLists[0];
    g.Valid = 1;
    g.Name.Set("Team");
    g.Member_Count = 3;
    g.Members[0] = 2;
    g.Members[1] = 9;  // a contact not in use: an empty name and -1
    g.Members[2] = 0;
    EXPECT_EQ(Split(BuildExportHeader(kPortGroupLists)),
              (Cells{T(11500), T(11501), T(11503), T(11503) + " " + T(20510)}));
    EXPECT_EQ(Split(BuildExportRow(kPortGroupLists, 1)), (Cells{"1", "Team", "c||a", "102|-1|100"}));

    // The header comes without a line end, which has to be added before a row can follow.
    const std::string head = BuildExportHeader(kPortGroupLists) + "\r\n";
    struct Case {
        std::string names, numbers;
        Cells wantNames;
        std::vector<int32_t> wantNumbers;
    } cases[] = {
        {"c||a", "102|-1|100", {"c", "a"}, {102, 100}},
        {"a|b|c", "1||3", {"a", "b", "c"}, {1, -1, 3}},
        {"a|b", "", {"a", "b"}, {-1, -1}},
    };
    // A place without a name is dropped together with its number: "c||a" with "102|-1|100" keeps
    // 102 and 100. A place with a name but no number stays and gets -1, as "b" does in "1||3".
    for (const Case& k : cases) {
        SCOPED_TRACE(k.names);
        ASSERT_TRUE(Import(kPortGroupLists, head + Line({"1", "Team", k.names, k.numbers})));
        const GroupMemberRefs& m = S().GroupMembers[0];
        for (size_t p = 0; p < k.wantNames.size(); ++p) {
            EXPECT_EQ(m.names[p], k.wantNames[p]);
            EXPECT_EQ(m.numbers[p], k.wantNumbers[p]);
        }
        // The last case has two names after one with three, so this also catches a "c" that was
        // left behind.
        EXPECT_EQ(m.names[k.wantNames.size()], "");
        EXPECT_EQ(S().GroupLists[0].Valid, 1);
    }

    // A row with only a name is not in use.
    ASSERT_TRUE(Import(kPortGroupLists, head + Line({"4", "Lonely"})));
    EXPECT_EQ(S().GroupLists[3].Valid, 0);
    EXPECT_EQ(S().GroupLists[3].Name.Str(), "Lonely");
}

}  // namespace
}  // namespace vq
