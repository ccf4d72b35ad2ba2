/*
 * Checks the columns of the list files in both directions: headers and rows built from the working
 * document are split back into cells, and single cells or small whole files are imported into
 * staging records. Rows are numbered from 1 and the arrays behind them from 0, so row 5 is entry
 * 4. Several tests write the same staged row again and again, so a case may start from what the
 * case before it left, and the order of the case tables matters. Captions are looked up by text
 * key, so expectations follow the selected language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamodel/conversions.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/reading/list_file_text.h"
#include "listio_fixture.h"
#include "lists/record_lookups.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

using Cells = std::vector<std::string>;

// S() asks the run for its staging at each call, so it still reads the right records after a test
// has replaced run with a new one.
class Columns : public test::ListIoTest {
protected:
    // Lines are taken apart by the reader's own splitter, so tests compare cell contents and do
    // not depend on how the export quotes them.
    static Cells Split(const std::string& line) {
        CsvCells c;
        SplitCsvLine(line, c);
        return c.cells;
    }
    static Cells Texts(std::initializer_list<int32_t> keys) {
        Cells out;
        for (int32_t k : keys) out.push_back(T(k));
        return out;
    }
    ImportStaging& S() { return run.Staging(); }
    Codeplug& W() { return WorkingData(); }
};

// A cell is worked out once, as TrimAndCutNul makes it (blanks around it
// dropped, then cut at a NUL, so blanks before the NUL stay), in place or as
// a view.
TEST(WorkedCells, AreWhatTrimAndCutNulMakes) {
    using namespace std::string_literals;
    // The s suffix keeps the text behind an embedded NUL; a plain literal turned into a string
    // would end there. For " a \0b " the outer blanks go first and the cut at the NUL follows,
    // which leaves "a " with its blank.
    for (const std::string& cell :
         {""s, " "s, "   "s, "a"s, " a "s, "  a b  "s, "a\0b"s, " a \0b "s, "\0a"s, " \0 "s, "a\0"s, "a \0\0 b"s}) {
        const std::string expected = TrimAndCutNul(cell);
        EXPECT_EQ(WorkedCell(cell), expected) << testing::PrintToString(cell);
        // WorkOutCell changes its argument, so it gets a copy and the list entry stays as it was
        // for the messages.
        std::string inPlace = cell;
        WorkOutCell(inPlace);
        EXPECT_EQ(inPlace, expected) << testing::PrintToString(cell);
    }
}

TEST_F(Columns, ChannelHeaderFollowsTheFileOrder) {
    // Built by hand and not from the column table, so a column moved by mistake shows up here as a
    // difference.
    Cells expected = Texts({10000, 20001, 20010, 10002, 20020, 20021, 20022, 20023, 20024, 20025});
    expected.push_back(T(20025) + " " + T(20521));
    // Eleven captions stand at this point, so the place is 11, right behind the caption made of
    // two texts. The column that only SameName brings in belongs there.
    const size_t numberPlace = expected.size();
    for (int32_t k : {20026}) expected.push_back(T(k));
    expected.push_back(T(20027) + "/" + T(20081));
    for (int32_t k = 20028; k <= 20037; ++k) expected.push_back(T(k));
    for (int32_t k : {20040, 20041, 20042, 20043, 20039, 20045, 20046, 20047, 20048, 20002, 20099, 20049, 19900})
        expected.push_back(T(k));
    // The relay switch follows the classic 36 columns.
    expected.push_back(T(20044));
    EXPECT_EQ(Split(BuildExportHeader(kPortChannels)), expected);
    ASSERT_EQ(expected.size(), 37u);

    SameName = 1;
    // Inserting at place 11 moves the later captions back by one; the header grows from 37 to 38
    // columns and nothing else changes.
    expected.insert(expected.begin() + static_cast<long>(numberPlace), T(20025) + " " + T(20510));
    EXPECT_EQ(Split(BuildExportHeader(kPortChannels)), expected);
    // Every caption maps back to a column, the number caption whatever SameName says.
    SameName = 0;
    for (const std::string& caption : expected) EXPECT_GE(MapImportHeader(kPortChannels, caption), 0) << caption;
    // The caption stands at place 11 of the header but maps to column 32: a column id is not the
    // place in the file. The blanks around the caption must not hinder the match.
    EXPECT_EQ(MapImportHeader(kPortChannels, " " + T(20025) + " " + T(20510) + " "), 32);
    EXPECT_EQ(MapImportHeader(kPortChannels, "no such column"), -1);
}

// One cell carries the tone's type and its value, while the record keeps a type and a separate
// field for each sort of tone.
TEST_F(Columns, ChannelTones) {
    ChannelRecord& c = W().Channels[0];
    c.Dec_Type = 2;
    c.Dec_DCS = 19;
    c.Enc_Type = 2;
    c.Enc_DCS = 531;
    Cells row = Split(BuildExportRow(kPortChannels, 1));
    // DCS codes are written in octal: 19 is octal 023. The inverted codes lie 512 higher, so 531
    // is 512 + 19 and gives the same digits with an I.
    EXPECT_EQ(row[7], "D023N");
    EXPECT_EQ(row[8], "D023I");

    struct Case {
        const char* cell;
        int16_t type, ctcss, dcs, user;
    } cases[] = {
        {"D023N", 2, 0, 19, 700}, {"D023I", 2, 0, 531, 700}, {"", 0, 0, 0, 700},    {"100", 1, 13, 0, 700},
        {" 62.5 ", 1, 0, 0, 700}, {"123.4", 1, 51, 0, 1234}, {"Off", 0, 0, 0, 700},
    };
    // The cases share one staged channel. "Off" comes after "123.4", so it has to clear the tone
    // index 51 which that case left.
    for (const Case& k : cases) {
        ChannelRecord& s = S().Channels[4];
        // The 700 shows whether a cell touches the user tone: only "123.4", which matches no
        // listed tone, may replace it, with 1234 in tenths of a hertz. The 77 shows that a cell
        // without a DCS code resets the code to 0.
        s.Define_CTCSS = 700;
        s.Dec_DCS = 77;
        ImportCell(run.Staging(), run.notes, kPortChannels, 5, 7, k.cell);
        EXPECT_EQ(s.Dec_Type, k.type) << k.cell;
        EXPECT_EQ(s.Dec_CTCSS, k.ctcss) << k.cell;
        EXPECT_EQ(s.Dec_DCS, k.dcs) << k.cell;
        EXPECT_EQ(s.Define_CTCSS, k.user) << k.cell;
    }
    // A tone beyond what the editor takes as a user tone, or a DCS code
    // without its three octal digits, fails.
    for (const char* bad : {"5000", "49.9", "260.1", "D9", "D089N", "d023N", "1e999", "Of"})
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortChannels, 5, 8, bad), ListCellError) << bad;
}

TEST_F(Columns, ChannelPowerIsWrittenAsTheEditorNamesIt) {
    for (int16_t power = 0; power < 4; ++power) {
        W().Channels[0].Power = power;
        const std::string cell = Split(BuildExportRow(kPortChannels, 1))[5];
        // The captions of the four powers have consecutive keys, so power 2 must be written as
        // T(20158).
        EXPECT_EQ(cell, T(20156 + power));
        ImportCell(run.Staging(), run.notes, kPortChannels, 1, 5, cell);
        EXPECT_EQ(S().Channels[0].Power, power);
    }
}

// The file holds a transmit frequency, the record a direction and an offset from the receive
// frequency. With 430 received, 435 gives direction 1 and offset 5, 425 gives direction 2 and
// offset 5, and 430 itself gives 0 and 0.
TEST_F(Columns, ChannelTransmitFrequencyWhateverTheColumnOrder) {
    struct Case {
        const char* tx;
        int16_t dir;
        double offset;
    } cases[] = {{"435", 1, 5}, {"425", 2, 5}, {"430", 0, 0}, {"430.00625", 1, 0.00625}};
    for (const Case& k : cases) {
        // The offset needs both frequencies, and a file may name the transmit column first. The
        // import must then reach the same result although the receive frequency is not yet known
        // when the transmit cell is read.
        for (bool txFirst : {false, true}) {
            // A new run for each file keeps the offset of the previous case out of this one's
            // record.
            run = BeginImportRun();
            const std::string header = txFirst ? "\"" + T(10002) + "\",\"" + T(20010) + "\",\"" + T(20001) + "\""
                                               : "\"" + T(20001) + "\",\"" + T(20010) + "\",\"" + T(10002) + "\"";
            const std::string row = txFirst ? std::string(k.tx) + ",430,A" : std::string("A,430,") + k.tx;
            ASSERT_TRUE(Import(kPortChannels, header + "\r\n" + row + "\r\n"));
            const ChannelRecord& c = S().Channels[0];
            EXPECT_EQ(c.Valid, 1);
            EXPECT_EQ(c.RX_Fre, 430);
            EXPECT_EQ(c.Offset_Dir, k.dir) << k.tx;
            // The comparison is exact. In doubles 430.00625 - 430 is not quite 0.00625, so the
            // bare difference would fail here; the stored offset has to be rounded.
            EXPECT_EQ(c.Offset_Fre, k.offset) << k.tx;
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Columns, ContactHeaderFollowsTheSwitches) {
    EXPECT_EQ(Split(BuildExportHeader(kPortContacts)), (Cells{T(10500), "Radio ID", "Name", T(10505), T(10502)}));
    // This switch brings in the call sign column, which goes before the name and not at the end.
    ExtendedSwitches[1] = 1;
    EXPECT_EQ(Split(BuildExportHeader(kPortContacts)),
              (Cells{T(10500), "Radio ID", "Callsign", "Name", T(10505), T(10502)}));
    // The digital list writes every column; the language captions read too.
    EXPECT_EQ(Split(BuildExportHeader(kPortDigitalContacts)).size(), 10u);
    // Two captions lead to the same column, the one in the program's language and the fixed
    // English one.
    EXPECT_EQ(MapImportHeader(kPortDigitalContacts, T(10508)), 6);
    EXPECT_EQ(MapImportHeader(kPortDigitalContacts, "Country"), 6);
}

// The last cell of a digital contact tells two fields at once: T(20558) means notice 2 together
// with the friend mark, T(20557) notice 2 without it.
TEST_F(Columns, ContactNoticeKeepsFriends) {
    ContactRecord& c = W().DigitalContactList[2];
    c.Valid = 1;
    c.Ring_Flag = 2;
    c.Friend = 1;
    const Cells row = Split(BuildExportRow(kPortDigitalContacts, 3));
    EXPECT_EQ(row.back(), T(20558));

    struct Case {
        std::string cell;
        int16_t notice;
        uint8_t friendMark;
    } cases[] = {{T(20558), 2, 1}, {T(20557), 2, 0}, {"Online Tips", 2, 0}, {T(20554), 1, 0}, {"unknown", 0, 0}};
    // The friend case runs first on the same staged row, so the cases after it also prove that the
    // mark is cleared. A text that names no notice gives 0 and is not an error.
    for (const Case& k : cases) {
        ImportCell(run.Staging(), run.notes, kPortDigitalContacts, 1, 9, k.cell);
        EXPECT_EQ(S().DigitalContacts[0].Ring_Flag, k.notice) << k.cell;
        EXPECT_EQ(S().DigitalContacts[0].Friend, k.friendMark) << k.cell;
        // The contact list keeps no friends.
        ImportCell(run.Staging(), run.notes, kPortContacts, 1, 9, k.cell);
        EXPECT_EQ(S().Contacts[0].Ring_Flag, k.notice) << k.cell;
        EXPECT_EQ(S().Contacts[0].Friend, 0) << k.cell;
    }
}

TEST_F(Columns, ContactTextsBeyondAsciiTakeTheirAsciiFormElseQuestionMarks) {
    const std::string file =
        "\"" + T(10500) + "\",\"Radio ID\",\"Name\",\"City\"\r\n1,100,Al,Rome\r\n2,101,Zoë,Pa¶ris\r\n";
    ASSERT_TRUE(Import(kPortContacts, EncodeText(file, CodePage::Windows1252), "contacts.csv"));
    EXPECT_EQ(S().Contacts[0].Name.Str(), "Al");
    EXPECT_EQ(S().Contacts[1].Name.Str(), "Zoe");
    EXPECT_EQ(S().Contacts[1].City.Str(), "Pa?ris");
    EXPECT_EQ(run.Notes().replacedCharacters.count, 1);
    EXPECT_EQ(run.Notes().replacedCharacters.line, 3);
    EXPECT_TRUE(Messages().empty());
    ReportImportNotes(run);
    // The character made "?" is named with its cell and what the field
    // holds, and so is the letter made ASCII.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{T(98222) + " 1\n" + T(98223) + " " + folder.File("contacts.csv") + ", " +
                                       T(98224) + " 3, \"City\": \"Pa¶ris\" " + T(97421) + " \"Pa?ris\"\n\n" +
                                       T(97420) + " 1\n" + T(98223) + " " + folder.File("contacts.csv") + ", " +
                                       T(98224) + " 3, \"Name\": \"Zoë\" " + T(97421) + " \"Zoe\""});
    // Reported once: the next report has nothing to tell.
    ReportImportNotes(run);
    EXPECT_EQ(Messages().size(), 1u);
    // A file that fails does not count its cells.
    ASSERT_FALSE(Import(kPortContacts, EncodeText(file + "3,7,Zoë,Paris\r\n4,-5,Bad,Id\r\n", CodePage::Windows1252)));
    EXPECT_EQ(run.Notes().replacedCharacters.count, 0);
}

TEST_F(Columns, AnEmptyCellStoredOnItsOwnIsToldForNoRowOfALaterFile) {
    // The power column of a channel, stored on its own and empty.
    ImportCell(run.Staging(), run.notes, kPortChannels, 1, 5, "");
    // This file has no power column and no empty cell, so a filled cell counted after it could
    // only come from the one stored above.
    ASSERT_TRUE(Import(kPortChannels, test::Line({T(20001), T(20010)}) + test::Line({"Home", "430"})));
    EXPECT_EQ(run.Notes().filledCells.count, 0);
}

TEST_F(Columns, OtherTextsKeepWhatTheCodePageHolds) {
    ImportCell(run.Staging(), run.notes, kPortRadioIds, 1, 2, "Zoë 中");
    // Unlike a contact's name, this one keeps the ë, which Windows-1252 holds; only the Chinese
    // character has no place in that code page.
    EXPECT_EQ(S().RadioIds[0].Name.Str(), "Zoë ?");
    EXPECT_EQ(run.Notes().replacedCharacters.count, 1);
    SetSystemCodePage(CodePage::Gbk);
    // Cut to the field's 16 bytes, never inside a double-byte character.
    ImportCell(run.Staging(), run.notes, kPortRadioIds, 2, 2, "一二三四五六七八九");
    // Eight characters of two bytes fill the 16 bytes exactly, and the ninth is dropped.
    EXPECT_EQ(S().RadioIds[1].Name.Str(), "一二三四五六七八");
    ImportCell(run.Staging(), run.notes, kPortRadioIds, 2, 2, "a一二三四五六七八");
    // One byte and seven double-byte characters make 15. The next character would need bytes 16
    // and 17, so it is left out whole and one byte stays unused.
    EXPECT_EQ(S().RadioIds[1].Name.Str(), "a一二三四五六七");
}

TEST_F(Columns, RadioIdsAndNumbers) {
    struct Case {
        const char* cell;
        int16_t valid;
        int32_t id;
    } cases[] = {{"12.5", 1, 12}, {"13.5", 1, 14}, {"", 0, 0}, {"16776415", 1, 16776415}};
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. An empty cell takes the
    // entry out of use.
    for (const Case& k : cases) {
        ImportCell(run.Staging(), run.notes, kPortRadioIds, 1, 1, k.cell);
        EXPECT_EQ(S().RadioIds[0].Valid, k.valid) << k.cell;
        EXPECT_EQ(S().RadioIds[0].Radio_ID, k.id) << k.cell;
        ImportCell(run.Staging(), run.notes, kPortDigitalContacts, 7, 1, k.cell);
        EXPECT_EQ(S().DigitalContacts[6].Radio_ID, k.id) << k.cell;
    }
    // The editors' rules: own IDs from 1, contacts from 0 and the all-call ID.
    ImportCell(run.Staging(), run.notes, kPortContacts, 1, 1, "0");
    EXPECT_EQ(S().Contacts[0].Valid, 1);
    ImportCell(run.Staging(), run.notes, kPortContacts, 1, 1, "16777215");
    EXPECT_EQ(S().Contacts[0].Radio_ID, 16777215);
    // The two contact IDs accepted just above are refused for the radio's own ID: neither 0 nor
    // the all-call ID can be one.
    EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortRadioIds, 1, 1, "0"), ListCellError);
    EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortRadioIds, 1, 1, "16777215"), ListCellError);
    // 16776416 is one above the highest ordinary ID, and 16777214 and 16777216 lie on either side
    // of the all-call ID. 1e12 does not fit 32 bits and 1e999 does not even fit a double, so the
    // range must be checked before the value is converted.
    for (const char* bad : {"16776416", "16777214", "16777216", "-1", "1e12", "x", "1e999"}) {
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortRadioIds, 1, 1, bad), ListCellError) << bad;
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortContacts, 1, 1, bad), ListCellError) << bad;
    }

    ImportCell(run.Staging(), run.notes, kPortAddressBook, 1, 1, " 123 ");
    const AddressBookRecord& a = S().AddressBook[0];
    EXPECT_EQ(a.Number.Str(), "123");
    EXPECT_EQ(a.Number_Len, 3);
    EXPECT_EQ(a.Valid, 1);
    // An empty number resets the length and takes the entry out of use, so no old digits count for
    // the row.
    ImportCell(run.Staging(), run.notes, kPortAddressBook, 1, 1, "");
    EXPECT_EQ(a.Number_Len, 0);
    EXPECT_EQ(a.Valid, 0);
    for (const char* bad : {"12a", "+123", "123456789012345"})
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortAddressBook, 1, 1, bad), ListCellError) << bad;
    // Fourteen digits are the longest number taken; the fifteen in the list above are refused and
    // not cut.
    ImportCell(run.Staging(), run.notes, kPortAddressBook, 1, 1, "12345678901234");
    EXPECT_EQ(a.Number.Str(), "12345678901234");
}

TEST_F(Columns, FmOffsetsAndRoamingChannels) {
    FmChannel& fm = W().FmChannels[3];
    fm.Valid = 1;
    fm.Fre = 87.5;
    fm.Scan = 0;
    EXPECT_EQ(Split(BuildExportRow(kPortFmChannels, 4)), (Cells{"4", "87.500", T(21350)}));
    // An empty scan cell means that the channel is scanned; only the caption for off clears the
    // flag.
    ImportCell(run.Staging(), run.notes, kPortFmChannels, 1, 2, "");
    EXPECT_EQ(S().FmChannels[0].Scan, 1);
    ImportCell(run.Staging(), run.notes, kPortFmChannels, 1, 2, T(21350));
    EXPECT_EQ(S().FmChannels[0].Scan, 0);

    struct Offset {
        double mhz;
        const char* text;
    } offsets[] = {{0.6, "600.00 KHz"}, {5, "5.00000 MHz"}, {0.00137, "1.37 KHz"}, {45.123456, "45.12346 MHz"}};
    // Offsets below 1 MHz are written in KHz with two decimals, the others in MHz with five.
    for (const Offset& k : offsets) {
        W().AutoRepeaterOffsets[9].Offset_Fre = k.mhz;
        const Cells row = Split(BuildExportRow(kPortRepeaterOffsets, 10));
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(row[1], k.text);
        ImportCell(run.Staging(), run.notes, kPortRepeaterOffsets, 1, 1, row[1]);
        // Compared as text, since the file rounds: 45.123456 is written as 45.12346 and cannot
        // come back as the same number.
        EXPECT_EQ(FormatFreqUnit(S().AutoRepeaterOffsets[0].Offset_Fre), k.text);
    }
    // A number without a unit is read as MHz.
    ImportCell(run.Staging(), run.notes, kPortRepeaterOffsets, 1, 1, "0.6");
    EXPECT_EQ(S().AutoRepeaterOffsets[0].Offset_Fre, 0.6);
    for (const char* bad : {"0.6 GHz", "90.1", "0.0005", "-5"})
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortRepeaterOffsets, 1, 1, bad), ListCellError) << bad;
    // A refused cell leaves the field alone, so the 0.6 stored before the bad cells is still
    // there.
    EXPECT_EQ(S().AutoRepeaterOffsets[0].Offset_Fre, 0.6);
    W().AutoRepeaterOffsets[9].Offset_Fre = 0.0005;
    // The import refuses an offset of 0.0005, so the export gives an empty row for it and writes
    // no line that could not be read back.
    EXPECT_EQ(BuildExportRow(kPortRepeaterOffsets, 10), "");

    RoamChannel& r = W().RoamChannels[0];
    r.Valid = 1;
    r.CC = 16;
    r.Slot = 1;
    const Cells row = Split(BuildExportRow(kPortRoamChannels, 1));
    EXPECT_EQ(row[3], T(11912));
    EXPECT_EQ(row[4], T(11911));
    struct Code {
        std::string cell;
        uint8_t cc;
    } codes[] = {{T(11912), 16}, {"7.5", 8}, {"6.5", 6}, {"", 6}};
    // Halves go to the even neighbour again, 7.5 to 8 and 6.5 to 6, while the caption of code 16
    // stands for a number.
    for (const Code& k : codes) {
        ImportCell(run.Staging(), run.notes, kPortRoamChannels, 1, 3, k.cell);
        EXPECT_EQ(S().RoamChannels[0].CC, k.cc) << k.cell;
    }
    for (const char* bad : {"17", "-1", "x"})
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortRoamChannels, 1, 3, bad), ListCellError) << bad;
    ImportCell(run.Staging(), run.notes, kPortRoamChannels, 1, 4, T(11911));
    EXPECT_EQ(S().RoamChannels[0].Slot, 1);
    ImportCell(run.Staging(), run.notes, kPortRoamChannels, 1, 5, "  Lead");
    // Leading blanks belong to the name and stay, whereas a number cell such as " 123 " is
    // trimmed.
    EXPECT_EQ(S().RoamChannels[0].Name.Str(), "  Lead");
    // Only a receive frequency puts a roaming channel in use.
    EXPECT_EQ(S().RoamChannels[0].Valid, 0);
    ImportCell(run.Staging(), run.notes, kPortRoamChannels, 1, 1, "430.5");
    EXPECT_EQ(S().RoamChannels[0].Valid, 1);
}

TEST_F(Columns, FiveToneCodes) {
    struct Period {
        const char* cell;
        uint8_t period;
    } periods[] = {{"30", 30}, {"100", 100}, {"55.5", 56}, {"56.5", 56}, {"", 70}};
    // 55.5 and 56.5 both give 56, the even neighbour. The empty cell comes last, after a 56, so
    // its 70 is a default that is set and not a value left over.
    for (const Period& k : periods) {
        ImportCell(run.Staging(), run.notes, kPortFiveToneCodes, 1, 3, k.cell);
        EXPECT_EQ(S().FiveToneCodes[0].Period, k.period) << k.cell;
    }
    // A period the editor does not offer is refused, not moved to its edge.
    for (const char* bad : {"25", "150", "ab", "1e999"})
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortFiveToneCodes, 1, 3, bad), ListCellError) << bad;
    struct Standard {
        std::string cell;
        uint8_t standard;
    } standards[] = {{"ccir1", 0}, {"CCIR1", 6}, {"EURO SIGNAL", 10}, {"EIA", 14}, {T(3102), 15}, {"", 0}};
    // Names are matched with their case: "ccir1" is standard 0 and "CCIR1" standard 6. The empty
    // cell must bring the field back from 15 to 0.
    for (const Standard& k : standards) {
        ImportCell(run.Staging(), run.notes, kPortFiveToneCodes, 1, 2, k.cell);
        EXPECT_EQ(S().FiveToneCodes[0].Standard, k.standard) << k.cell;
    }
    EXPECT_EQ(FiveToneStandardName(15), T(3102));
    // A number past the last standard gives an empty name and does not read beyond the table.
    EXPECT_EQ(FiveToneStandardName(16), "");

    ImportCell(run.Staging(), run.notes, kPortFiveToneCodes, 1, 1, "12E4A");
    EXPECT_EQ(S().FiveToneCodes[0].Code.Str(), "12E4A");
    EXPECT_EQ(S().FiveToneCodes[0].Code_Len, 5);
    EXPECT_EQ(S().FiveToneCodes[0].Valid, 1);
    // The own-ID token the write sends as the radio's ID ends a code.
    ImportCell(run.Staging(), run.notes, kPortFiveToneCodes, 1, 1, "SelfID");
    EXPECT_EQ(S().FiveToneCodes[0].Code.Str(), "SelfID");
    // The length counts the six letters of the token as they are stored, not the digits of the ID
    // it stands for.
    EXPECT_EQ(S().FiveToneCodes[0].Code_Len, 6);
    ImportCell(run.Staging(), run.notes, kPortFiveToneCodes, 1, 1, "");
    EXPECT_EQ(S().FiveToneCodes[0].Code_Len, 0);
    EXPECT_EQ(S().FiveToneCodes[0].Valid, 0);
    // The token may only end a code, so "SelfID12" is refused. The 41 digits are valid one by one
    // and fail by their number alone.
    for (const std::string& bad :
         {std::string("12g"), std::string("SelfID12"), std::string("12 3"), std::string(41, '1')})
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortFiveToneCodes, 1, 1, bad), ListCellError) << bad;
    for (const char* bad : {"12*", "1234567890ABCDEF0"})
        EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortDtmfCodes, 1, 1, bad), ListCellError) << bad;
    ImportCell(run.Staging(), run.notes, kPortDtmfCodes, 16, 1, "0123456789ABCDEF");
    // Sixteen digits fill a DTMF code; the seventeen tried above are refused. Row 16 is the last
    // entry used here, at index 15.
    EXPECT_EQ(S().DtmfCodes[15].Code_Len, 16);
}

TEST_F(Columns, TwoToneTones) {
    struct Case {
        const char* first;
        const char* second;
        int16_t valid;
        double a, b;
    } cases[] = {{"288", "", 1, 288.0, 0}, {"3106", "1000.5", 1, 3106.0, 1000.5}, {"", "0", 0, 3106.0, 0}};
    // The cases build on each other. In the last one the empty first tone takes the code out of
    // use but leaves Tone_A at 3106.0, while the "0" resets the 1000.5 of the second tone. 288 and
    // 3106 are the ends of the accepted range, as 287.9 and 3106.1 are refused below.
    for (const Case& k : cases) {
        ImportCell(run.Staging(), run.notes, kPortTwoToneCodes, 3, 1, k.first);
        ImportCell(run.Staging(), run.notes, kPortTwoToneCodes, 3, 2, k.second);
        const TwoToneCode& c = S().TwoToneCodes[2];
        EXPECT_EQ(c.Valid, k.valid) << k.first;
        EXPECT_EQ(c.Tone_A, k.a) << k.first;
        EXPECT_EQ(c.Tone_B, k.b) << k.second;
    }
    // A tone the editor does not take is refused: neither moved to an edge
    // nor, for the first tone, a code silently out of use.
    for (int id : {1, 2})
        for (const char* bad : {"100", "287.9", "3106.1", "x", "1e999"})
            EXPECT_THROW(ImportCell(run.Staging(), run.notes, kPortTwoToneCodes, 3, id, bad), ListCellError)
                << id << " " << bad;
}

TEST_F(Columns, QuickCallsAndOneTouchKeys) {
    W().RadioSettings.OneKey.Quick_Calls[1] = QuickCall{2, 0};
    EXPECT_EQ(Split(BuildExportRow(kPortQuickCalls, 2)), (Cells{"2", T(30352), T(30350)}));
    ImportCell(run.Staging(), run.notes, kPortQuickCalls, 2, 2, T(30350));
    EXPECT_EQ(S().QuickCalls[1].QC_Code, 0);

    std::string file = BuildExportHeader(kPortOneKeys) + "\r\n";
    int rows = 0;
    // The loop asks for more numbers than there are keys to write: two of the twenty give an empty
    // row and are passed over.
    for (int n = 1; n <= 20; ++n) {
        std::string row = BuildExportRow(kPortOneKeys, n);
        if (row.empty()) continue;
        EXPECT_EQ(Split(row)[0], std::to_string(n));
        ++rows;
    }
    EXPECT_EQ(rows, 18);
    EXPECT_EQ(RowNumberFromText(kPortOneKeys, GetKeyName(17)), 17);
    EXPECT_EQ(RowNumberFromText(kPortOneKeys, "17"), -1);

    // Key 17: a function text that names no function keeps the key's default,
    // an empty state cell gives state 1.
    file += "\"" + GetKeyName(17) + "\",\"\",\"no such function\",\"" + T(30357) + "\",\"Ann\",\"" + T(20551) +
            "\",\"" + T(30359) + "\",\"3\"\r\n";
    ASSERT_TRUE(Import(kPortOneKeys, file, "keys.csv"));
    const OneKeyEntry& k = S().OneKeys[16];
    EXPECT_EQ(k.Key_Setting1, 1);
    // For key 17 the index is 16, and 16 % 13 + 1 is 4, the default that the unknown function text
    // must leave in place.
    EXPECT_EQ(k.Key_Setting2, 16 % 13 + 1);
    EXPECT_EQ(k.Key_Choice, 2);
    EXPECT_EQ(k.Call_Kind, 2);
    EXPECT_EQ(k.Msg_Ref, 3);
    // The contact stays beside the entry as the text and call type that the row gave; -1 marks the
    // ID, which the row did not give.
    EXPECT_EQ(S().OneKeyRefs[16].text, "Ann");
    EXPECT_EQ(S().OneKeyRefs[16].callType, 1);
    EXPECT_EQ(S().OneKeyRefs[16].radioId, -1);
    EXPECT_EQ(S().OneKeys[16].Option16, -1);
}

}  // namespace
}  // namespace vq
