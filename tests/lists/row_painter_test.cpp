/*
 * Checks how single records of the shared radio data turn into rows of display text. Each test
 * fills records in WorkingData(), paints one row through the fixture's Paint() and compares the
 * cells with literal strings; the list type number picks the record array and the column layout.
 * Grid row N shows array entry N - 1, since row 0 holds the captions. The data and the digital
 * contact page number are global, so the fixture clears them around each test. The last tests
 * cover captions, row numbers and values that have no text of their own.
 */
#include "lists/row_painter.h"

#include <gtest/gtest.h>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"
#include "support/clear_lists.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

// The folder and grid are members, so they exist before SetUp() runs and outlive TearDown(). Both
// hooks clear the lists because WorkingData() is shared by the whole test program.
class RowPainterTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    ListGrid grid;

    void SetUp() override { Clear(); }
    void TearDown() override {
        Clear();
        // The page is a global that shifts the rows of list type 17. Left at 7, it would make a
        // later test read entry 140,000 onwards instead of entry 0.
        ContactListPage = 0;
    }
    static void Clear() { test::ClearLists(WorkingData()); }
    // A grid of `rows` x `cols` with every cell marked, so a blanked cell shows.
    void Paint(int listType, int32_t row, int32_t rows, int32_t cols) {
        // Every call refills the grid, so no cell text carries over from an earlier paint. The
        // records do persist, which lets a test change one field and paint again.
        grid.Resize(rows, cols);
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < cols; ++c) grid.SetText(r, c, "#");
        ShowListRow(listType, row, grid);
    }
    std::vector<std::string> Row(int32_t r) const {
        std::vector<std::string> out;
        for (int32_t c = 0; c < grid.Cols(); ++c) out.push_back(grid.Text(r, c));
        return out;
    }
};

TEST_F(RowPainterTest, Channels) {
    Codeplug& cp = WorkingData();
    // Channel 0 is still free here. Its row is blanked from column 1 on, while the mark in column
    // 0 survives because the painter leaves the number column alone.
    Paint(0, 1, 3, 13);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "", "", "", "", "", "", "", "", "", "", "", ""}));

    ChannelRecord& c = cp.Channels[0];
    c.Valid = 1;
    c.RX_Fre = 145.5;
    // The offset alone does not move the transmit frequency: with Offset_Dir still unset, column 2
    // repeats 145.50000.
    c.Offset_Fre = 0.6;
    c.CH_Type = 1;
    c.Power = 2;
    c.Band_Width = 1;
    c.Dec_Type = 1;
    // Index 51 selects the channel's own tone in Define_CTCSS, stored in tenths, so 2511 shows as
    // 251.1. Index 50, used further down, is still a fixed tone, 254.1.
    c.Dec_CTCSS = 51;
    c.Define_CTCSS = 2511;
    c.Enc_Type = 2;
    // Codes from 512 up are the inverted ones: 531 - 512 = 19, which is 023 in octal, hence D023I.
    c.Enc_DCS = 531;
    c.Name.Set("Repeater");
    c.Call_ID_Index = 3;
    c.Own_ID = 1;
    c.RPGA = 1;
    // DTMFCode counts from 0 but shows from 1, so 0 gives "DTMF 1". The number appears only with
    // the DTMF signal type; RPGA 0 below shows plain "Off".
    c.DTMFCode = 0;
    cp.Contacts[3].Valid = 1;
    cp.Contacts[3].Name.Set("Team");
    cp.RadioIds[1].Valid = 1;
    cp.RadioIds[1].Name.Set("Me");
    Paint(0, 1, 3, 13);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "145.50000", "145.50000", "Digital", "Low", "Narrow", "251.1",
                                                "D023I", "Repeater", "Team", "Me", "DTMF 1", ""}));
    // Direction 1 adds the offset: 145.5 + 0.6 = 146.1.
    c.Offset_Dir = 1;
    c.Dec_CTCSS = 50;
    c.RPGA = 0;
    cp.Contacts[3].Valid = 0;  // a contact no longer in use shows no name
    // No radio ID is in use at index 400, so the name cell stays empty.
    c.Own_ID = 400;
    Paint(0, 1, 3, 13);
    EXPECT_EQ(grid.Text(1, 2), "146.10000");
    EXPECT_EQ(grid.Text(1, 6), "254.1");
    EXPECT_EQ(grid.Text(1, 9), "");
    EXPECT_EQ(grid.Text(1, 10), "");
    EXPECT_EQ(grid.Text(1, 11), "Off");

    // Rows outside the grid are ignored; row 0 (captions) is not a record.
    Paint(0, 3, 3, 13);
    Paint(0, -1, 3, 13);
    EXPECT_EQ(grid.Text(2, 1), "#");
}

TEST_F(RowPainterTest, ZonesShowTheirCurrentChannelSlots) {
    Codeplug& cp = WorkingData();
    ZoneRecord& z = cp.Zones[1];
    z.Valid = 1;
    z.Name.Set("Z");
    cp.Channels[7].Name.Set("Stored");  // the slot's name shows although it is free
    cp.Channels[4001].Valid = 1;
    cp.Channels[4001].Name.Set("VFO B");
    // Cur_CH and Cur_Sub_CH are 0-based indexes into Channels, not positions in the zone's member
    // list. Slot 4001 is the second VFO.
    z.Cur_CH = 7;
    z.Cur_Sub_CH = 4001;
    Paint(2, 2, 5, 8);
    // With Member_Count 0 both current channel cells stay empty, although the two indexes already
    // point at named slots.
    EXPECT_EQ(Row(2), std::vector<std::string>({"#", "", "", "Z", "0", "", "", ""}));
    z.Member_Count = 2;
    Paint(2, 2, 5, 8);
    EXPECT_EQ(Row(2), std::vector<std::string>({"#", "", "", "Z", "2", "Stored", "VFO B", ""}));
    // 4002 is one past the last channel slot and -1 is below the first; both must give an empty
    // cell rather than a read outside the array.
    z.Cur_CH = 4002;
    z.Cur_Sub_CH = -1;
    Paint(2, 2, 5, 8);
    EXPECT_EQ(grid.Text(2, 5), "");
    EXPECT_EQ(grid.Text(2, 6), "");
}

TEST_F(RowPainterTest, ScanListsRadioIdsAndAddressBook) {
    Codeplug& cp = WorkingData();
    ScanListRecord& s = cp.ScanLists[0];
    s.Valid = 1;
    s.Name.Set("Scan");
    s.Member_Count = 3;
    s.Scan_Mode = 1;
    // Priority values are shifted by two against the channel array: 1 means the selected channel,
    // and 2 means Channels[0], so the second priority cell reads "First".
    s.Priority_CH1 = 1;
    s.Priority_CH2 = 2;
    // The four times are stored in tenths and shown with one decimal: 25 gives 2.5, and 255 gives
    // 25.5.
    s.Back_Scan_A = 25;
    s.Back_Scan_B = 0;
    s.RX_Resume = 3;
    s.TX_Resume = 255;
    cp.Channels[0].Valid = 1;
    cp.Channels[0].Name.Set("First");
    Paint(3, 1, 2, 11);
    EXPECT_EQ(Row(1), std::vector<std::string>(
                          {"#", "Scan", "3", "On", "Selected Channel", "First", "2.5", "0.0", "0.3", "25.5", ""}));

    cp.RadioIds[0].Valid = 1;
    cp.RadioIds[0].Radio_ID = 16776415;
    cp.RadioIds[0].Name.Set("Radio 1");
    Paint(1, 1, 2, 5);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "16776415", "", "Radio 1", ""}));

    cp.AddressBook[0].Valid = 1;
    cp.AddressBook[0].Number.Set("12345");
    // The stored length decides how much of the number shows, so "12345" with length 3 is painted
    // as "123".
    cp.AddressBook[0].Number_Len = 3;
    cp.AddressBook[0].Name.Set("Desk");
    Paint(4, 1, 2, 4);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "123", "Desk", ""}));
}

TEST_F(RowPainterTest, ContactsAndTheDigitalContactPages) {
    Codeplug& cp = WorkingData();
    ContactRecord c;
    c.Valid = 1;
    c.Radio_ID = 9;
    c.Call_Type = 1;
    c.Ring_Flag = 2;
    c.Friend = 1;
    c.Name.Set("N");
    c.City.Set("C");
    c.Call_Sign.Set("CS");
    c.State.Set("S");
    c.Country.Set("K");
    c.Remarks.Set("R");
    cp.Contacts[0] = c;
    Paint(5, 1, 2, 11);
    EXPECT_EQ(Row(1), std::vector<std::string>(
                          {"#", "9", "Online Alert (Friend)", "N", "C", "Group Call", "CS", "S", "K", "R", ""}));
    struct Ring {
        int flag, friendMark;
        const char* text;
    } rings[] = {{0, 0, "None"}, {1, 1, "Ring"}, {2, 0, "Online Alert"}, {3, 0, "None"}, {-1, 0, "None"}};
    for (const Ring& r : rings) {
        cp.Contacts[0].Ring_Flag = static_cast<int16_t>(r.flag);
        cp.Contacts[0].Friend = static_cast<uint8_t>(r.friendMark);
        Paint(5, 1, 2, 11);
        EXPECT_EQ(grid.Text(1, 2), r.text) << r.flag;
    }

    // Page 3 of the digital contact list: grid row 1 is entry 60,000 (0-based).
    cp.DigitalContactList[60000] = c;
    cp.DigitalContactList[60000].Name.Set("Page three");
    // The page counts from 0 with 20,000 entries each, so the entry is page * 20000 + row - 1.
    // Page 3, row 1 gives 60,000.
    ContactListPage = 3;
    Paint(17, 1, 20001, 11);
    EXPECT_EQ(grid.Text(1, 3), "Page three");
    ContactListPage = 2;
    // Last row of page 2 is entry 59,999, right before the filled one, so an index off by one
    // would show "Page three" here.
    Paint(17, 20000, 20001, 11);
    EXPECT_EQ(grid.Text(20000, 3), "");
    ContactListPage = 7;
    cp.DigitalContactList[159999] = c;
    // 7 * 20000 + 19999 = 159,999, the entry filled above.
    Paint(17, 20000, 20001, 11);
    EXPECT_EQ(grid.Text(20000, 3), "N");
}

TEST_F(RowPainterTest, LogsMessagesAndFm) {
    Codeplug& cp = WorkingData();
    CallLogRecord& l = cp.CallLog2[4];
    l.Valid = 1;
    l.Call_Number = 777;
    l.Year = 2019;
    l.Month = 3;
    l.Day = 7;
    l.Hour = 8;
    l.Minute = 5;
    l.Second = 9;
    Paint(7, 5, 6, 5);
    EXPECT_EQ(Row(5), std::vector<std::string>({"#", "777", "2019-03-07 08:05:09", "00:00:00", ""}));

    MessageRecord& m = cp.Messages1[0];
    m.Valid = 1;
    m.Number = 12;
    m.Status = 1;
    m.Send_Type = 2;
    // A CR LF pair becomes one bar, which keeps the message on a single line of the cell.
    m.Text.Set("A\r\nB");
    Paint(9, 1, 2, 6);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "12", "Read", "All Call", "A|B", ""}));
    cp.PresetMessages[0] = m;
    Paint(12, 1, 2, 6);
    // Preset messages leave the status column blank even though the copied record has Status 1.
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "12", "", "All Call", "A|B", ""}));

    cp.FmChannels[100].Valid = 1;
    cp.FmChannels[100].Fre = 87.5;
    cp.FmChannels[100].Scan = 1;
    Paint(13, 101, 102, 4);
    EXPECT_EQ(Row(101), std::vector<std::string>({"#", "87.50", "Add", ""}));
}

TEST_F(RowPainterTest, GroupListsJoinMemberNames) {
    Codeplug& cp = WorkingData();
    for (int i = 0; i < 3; ++i) {
        cp.Contacts[static_cast<size_t>(i)].Valid = 1;
        cp.Contacts[static_cast<size_t>(i)].Name.Set(std::string(1, static_cast<char>('A' + i)));
    }
    GroupListRecord& g = cp.GroupLists[0];
    g.Valid = 1;
    g.Name.Set("Group list name of 35 characters ok");
    g.Member_Count = 3;
    g.Members[0] = 0;
    g.Members[1] = 1;
    g.Members[2] = 2;
    Paint(15, 1, 2, 5);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "Group list name of 35 characters ok", "3", "A|B|C", ""}));
    g.Members[1] = 9999;  // not in use: an empty name between its bars
    Paint(15, 1, 2, 5);
    EXPECT_EQ(grid.Text(1, 3), "A||C");
    g.Member_Count = 0;
    Paint(15, 1, 2, 5);
    EXPECT_EQ(grid.Text(1, 3), "");
    g.Member_Count = 64;
    for (int i = 0; i < 64; ++i) g.Members[i] = 0;
    Paint(15, 1, 2, 5);
    // 64 one-letter names need 63 bars between them, 127 characters in all, so the joined text
    // must not be cut short.
    EXPECT_EQ(std::count(grid.Text(1, 3).begin(), grid.Text(1, 3).end(), '|'), 63);
    EXPECT_EQ(grid.Text(1, 3).size(), 64u + 63u);
}

TEST_F(RowPainterTest, ListsWithoutUsedFlagAndRoaming) {
    Codeplug& cp = WorkingData();
    // Encryption codes have no used flag, so a row is painted whatever it holds. Values show as
    // four upper-case hex digits, and the untouched second entry reads 0000 rather than blank.
    cp.EncryptionCodes[0] = {0xFFFF, 0x1A2B};
    Paint(16, 1, 33, 4);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "FFFF", "1A2B", ""}));
    Paint(16, 2, 33, 4);
    EXPECT_EQ(Row(2), std::vector<std::string>({"#", "0000", "0000", ""}));

    struct Offset {
        double mhz;
        // Offsets are in MHz. Half a kilohertz still counts as no offset and leaves the cell
        // blank, 0.001 is shown in KHz, and 1 is shown in MHz.
        const char* text;
    } offsets[] = {{0, ""}, {0.0005, ""}, {0.001, "1.00 KHz"}, {1, "1.00000 MHz"}};
    for (const Offset& o : offsets) {
        cp.AutoRepeaterOffsets[9].Offset_Fre = o.mhz;
        Paint(18, 10, 251, 3);
        EXPECT_EQ(Row(10), std::vector<std::string>({"#", o.text, ""})) << o.mhz;
    }

    RoamChannel& r = cp.RoamChannels[0];
    r.Valid = 1;
    r.RX_Fre = 438.5;
    r.TX_Fre = 430.9;
    // Colour code 16 is shown as "Follow Channel" instead of a number, and Slot counts from 0, so
    // 1 reads "Slot 2".
    r.CC = 16;
    r.Slot = 1;
    r.Name.Set("Roam");
    Paint(19, 1, 2, 7);
    EXPECT_EQ(Row(1),
              std::vector<std::string>({"#", "438.50000", "430.90000", "Follow Channel", "Slot 2", "Roam", ""}));

    // The recordings and unknown list types paint nothing but the blanking.
    Paint(14, 1, 2, 10);
    EXPECT_EQ(grid.Text(1, 1), "");
    Paint(42, 1, 2, 3);
    EXPECT_EQ(Row(1), std::vector<std::string>({"#", "", ""}));
}

TEST_F(RowPainterTest, CaptionsAndLabels) {
    grid.Resize(3, 13);
    SetGridColumnCaptions(0, grid);
    EXPECT_EQ(grid.Text(0, 0), "No.");
    EXPECT_EQ(grid.Text(0, 11), "Optional Signal");
    EXPECT_EQ(grid.Text(0, 12), "");

    ListGrid five, seventeen;
    five.Resize(2, 11);
    seventeen.Resize(2, 11);
    SetGridColumnCaptions(5, five);
    SetGridColumnCaptions(17, seventeen);
    for (int c = 0; c < 11; ++c) EXPECT_EQ(five.Text(0, c), seventeen.Text(0, c)) << c;
    EXPECT_EQ(seventeen.Text(0, 3), "Name");

    ListGrid channels;
    channels.Resize(4003, 13);
    // The page argument 5 has no effect on the channel list, whose rows number from 1. The two
    // rows after 4000 carry the VFO names instead of numbers.
    FillGridNumberColumn(0, channels, 5);
    EXPECT_EQ(channels.Text(1, 0), "1");
    EXPECT_EQ(channels.Text(4000, 0), "4000");
    EXPECT_EQ(channels.Text(4001, 0), "VFO A");
    EXPECT_EQ(channels.Text(4002, 0), "VFO B");
    seventeen.Resize(20001, 11);
    // For list type 17 the page comes from the argument: 3 * 20000 + 1 = 60001 in the first row.
    FillGridNumberColumn(17, seventeen, 3);
    EXPECT_EQ(seventeen.Text(1, 0), "60001");
    EXPECT_EQ(seventeen.Text(20000, 0), "80000");
}

// Every column that shows a value through a run of language texts, with values
// below, at both ends of and above that run: inside, the value's own text;
// outside, the number, never a neighbouring key's text.
TEST_F(RowPainterTest, ValuesOutsideTheirTextsShowAsNumbers) {
    using Set = void (*)(Codeplug&, int);
    // Each case names the cell to read, the text table behind it and a setter for the field. The
    // setters capture nothing, so they convert to the plain function pointer type Set.
    struct Case {
        const char* name;
        int listType, cols, col;
        TextTable table;
        bool unsignedField;
        Set set;
    } cases[] = {
        {"channel type", 0, 13, 3, kChannelTypeTexts, false,
         [](Codeplug& cp, int v) { cp.Channels[0].CH_Type = int16_t(v); }},
        {"power", 0, 13, 4, kPowerTexts, false, [](Codeplug& cp, int v) { cp.Channels[0].Power = int16_t(v); }},
        {"bandwidth", 0, 13, 5, kBandwidthTexts, false,
         [](Codeplug& cp, int v) { cp.Channels[0].Band_Width = int16_t(v); }},
        {"signalling", 0, 13, 11, kSignalTypeTexts, false,
         [](Codeplug& cp, int v) { cp.Channels[0].RPGA = int16_t(v); }},
        {"scan mode", 3, 11, 3, kScanModeTexts, true,
         [](Codeplug& cp, int v) { cp.ScanLists[0].Scan_Mode = uint8_t(v); }},
        {"contact call type", 5, 11, 5, kCallTypeTexts, false,
         [](Codeplug& cp, int v) { cp.Contacts[0].Call_Type = int16_t(v); }},
        {"digital contact call type", 17, 11, 5, kCallTypeTexts, false,
         [](Codeplug& cp, int v) { cp.DigitalContactList[0].Call_Type = int16_t(v); }},
        {"received status", 9, 6, 2, kMessageStatusTexts[0], false,
         [](Codeplug& cp, int v) { cp.Messages1[0].Status = int16_t(v); }},
        {"received send type", 9, 6, 3, kSendTypeTexts[0], false,
         [](Codeplug& cp, int v) { cp.Messages1[0].Send_Type = int16_t(v); }},
        {"sent status", 10, 6, 2, kMessageStatusTexts[1], false,
         [](Codeplug& cp, int v) { cp.Messages2[0].Status = int16_t(v); }},
        {"sent send type", 10, 6, 3, kSendTypeTexts[1], false,
         [](Codeplug& cp, int v) { cp.Messages2[0].Send_Type = int16_t(v); }},
        {"third send type", 11, 6, 3, kSendTypeTexts[2], false,
         [](Codeplug& cp, int v) { cp.Messages3[0].Send_Type = int16_t(v); }},
        {"preset send type", 12, 6, 3, kSendTypeTexts[3], false,
         [](Codeplug& cp, int v) { cp.PresetMessages[0].Send_Type = int16_t(v); }},
        {"FM scan", 13, 4, 2, kFmScanTexts, false, [](Codeplug& cp, int v) { cp.FmChannels[0].Scan = int16_t(v); }},
    };
    Codeplug& cp = WorkingData();
    // The records must be in use, otherwise their rows would be blanked and no value would reach
    // its cell.
    cp.Channels[0].Valid = cp.ScanLists[0].Valid = cp.Contacts[0].Valid = cp.DigitalContactList[0].Valid = 1;
    cp.Messages1[0].Valid = cp.Messages2[0].Valid = cp.Messages3[0].Valid = cp.PresetMessages[0].Valid = 1;
    cp.FmChannels[0].Valid = 1;
    for (const Case& c : cases) {
        std::vector<int> values = {0, c.table.count - 1, c.table.count, 200};
        // An unsigned byte cannot hold a negative number; -1 would be stored as 255 and the
        // expected text would not match.
        if (!c.unsignedField) values.insert(values.end(), {-1, -300});
        for (int v : values) {
            c.set(cp, v);
            Paint(c.listType, 1, 2, c.cols);
            const std::string cell = grid.Text(1, c.col);
            if (v >= 0 && v < c.table.count) {
                const std::string text = GetLangText(c.table.first + v);
                ASSERT_FALSE(text.empty()) << c.name << " " << v;
                // Only the start of the cell is compared, because a column may append to the text,
                // as the signalling column does with "DTMF 1".
                EXPECT_EQ(cell.substr(0, text.size()), text) << c.name << " " << v;
            } else {
                EXPECT_EQ(cell, std::to_string(v)) << c.name << " " << v;
            }
        }
        // Cases share records, so the field goes back to 0 before the next case paints the same
        // row.
        c.set(cp, 0);
    }
}

}  // namespace
}  // namespace vq
