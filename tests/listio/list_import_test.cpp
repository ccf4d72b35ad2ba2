/*
 * Turns small list files into staged entries and checks the outcome. The tests write a file,
 * import it into `run`, then compare the entries in the run's staging, the taken flag of the kind
 * and the exact messages shown. WorkingData is touched just to fill the export in the list set
 * test. Messages pile up across the imports of one test, so they are cleared before a later step
 * compares them again. Beginning a new run gives the next case its own staging.
 */
#include "listio/import/list_import.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "datamodel/progress.h"
#include "listio/columns/list_columns.h"
#include "listio/columns/list_set_file.h"
#include "listio/list_export.h"
#include "listio_fixture.h"

namespace vq {
namespace {

class ListImport : public test::ListIoTest {
protected:
    // A message list header and rows.
    std::string MessageFile(const std::vector<std::string>& rows, const std::string& end = "\r\n") {
        // The captions come from the language table, so the header follows the language the
        // fixture selects. Rows are joined as given: a caller quotes its own cells.
        std::string f = "\"" + T(11200) + "\",\"" + T(11204) + "\"" + end;
        for (const std::string& r : rows) f += r + end;
        return f;
    }
    // `i` counts from 0 while row numbers in a file count from 1, so the row "7,seven" is read
    // back with MessageText(6).
    std::string MessageText(int i) { return run.Staging().PresetMessages[static_cast<size_t>(i)].Text.Str(); }
    ImportStaging& S() { return run.Staging(); }
    Codeplug& W() { return WorkingData(); }
};

TEST_F(ListImport, LinesEndInCrLfCrOrLfAndAFileMayBeUtf8) {
    struct Case {
        const char* end;
        bool utf8;
    } cases[] = {{"\r\n", false}, {"\n", false}, {"\r", false}, {"\r\n", true}};
    for (const Case& k : cases) {
        run = BeginImportRun();
        // Doubled quotes in a quoted cell stand for one quote. The empty second row leaves entry 1
        // unused, and "3,last" lands at index 2.
        std::string file = MessageFile({"1,\"Zoë says \"\"hi\"\"\"", "", "3,last"}, k.end);
        // The unmarked cases use the code page the fixture sets, where ë is the single byte 0xEB;
        // with a space after it, that cannot be read as UTF-8.
        file = k.utf8 ? "\xEF\xBB\xBF" + file : EncodeText(file, CodePage::Windows1252);
        ASSERT_TRUE(Import(kPortPresetMessages, file));
        EXPECT_TRUE(Taken(kPortPresetMessages));
        EXPECT_EQ(MessageText(0), "Zoë says \"hi\"");
        EXPECT_EQ(S().PresetMessages[1].Valid, 0);
        EXPECT_EQ(MessageText(2), "last");
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListImport, AnOverlongLineKeepsItsFirstHundredCellsAndTheFileGoesOn) {
    // Both lines begin with two cells. The first loop adds 98 for exactly 100, the second adds 99
    // for 101, so just the second line crosses the limit.
    std::string hundred = "1,\"first\"", more = "2,\"second\"";
    for (int i = 2; i < 100; ++i) hundred += ",x";
    for (int i = 2; i < 101; ++i) more += ",x";
    ASSERT_TRUE(Import(kPortPresetMessages, MessageFile({hundred, more, "3,third"})));
    EXPECT_EQ(MessageText(0), "first");
    EXPECT_EQ(MessageText(1), "second");
    EXPECT_EQ(MessageText(2), "third");
    // The message quotes the line as it stood in the file, the 101st cell included.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data Error," + more});
}

TEST_F(ListImport, RowNumberCellsPlaceRowsInsideTheList) {
    // "abc" is no number and 5000, 0 and -1 lie outside the list, so rows two to five are placed
    // by position. 99.6 rounds to 100 and lands at index 99.
    ASSERT_TRUE(Import(kPortPresetMessages, MessageFile({"7,seven", "abc,two", "5000,three", "0,four", "-1,five",
                                                         "99.6,six", "\"\",\"\""})));
    EXPECT_EQ(MessageText(6), "seven");
    // The others go by the line counter; the empty line counts.
    EXPECT_EQ(MessageText(1), "two");
    EXPECT_EQ(MessageText(2), "three");
    EXPECT_EQ(MessageText(3), "four");
    EXPECT_EQ(MessageText(4), "five");
    EXPECT_EQ(MessageText(99), "six");
    // Rounding comes before the range check: 100.6 becomes 101 and is refused with -1, where
    // cutting off the fraction would have let it in as 100.
    EXPECT_EQ(RowNumberFromText(kPortPresetMessages, " 100.6 "), -1);
    EXPECT_EQ(RowNumberFromText(kPortPresetMessages, "99.5"), 100);
}

TEST_F(ListImport, RowsBeyondTheListAreLeftOutAndTheUserIsTold) {
    std::string file = "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\"\r\n";
    for (int i = 1; i <= 5000; ++i) file += std::to_string(i) + ",C" + std::to_string(i) + "\r\n";
    const std::string path = Write("channels.csv", file);
    ASSERT_TRUE(ImportFromFile(run, kPortChannels, path));
    EXPECT_TRUE(Taken(kPortChannels));
    EXPECT_EQ(S().Channels[4001].Name.Str(), "C4002");
    EXPECT_EQ(S().Channels[4001].Valid, 1);
    // One message covers all the surplus rows, and the file still counts as taken.
    EXPECT_EQ(Messages(), std::vector<std::string>{T(98220) + "\n" + path});
}

TEST_F(ListImport, AFailingFileIsNotTakenAtAll) {
    const std::string header = "\"" + T(10100) + "\",\"" + T(10101) + "\",\"" + T(10103) + "\"\r\n";
    const std::string path = Write("ids.csv", header + "1,100,Base\r\n\r\n2,16777216,Far\r\n");
    // A cell its field cannot hold ends the run.
    EXPECT_FALSE(ImportFromFile(run, kPortRadioIds, path));
    EXPECT_FALSE(Taken(kPortRadioIds));
    // The first row was good by itself, yet it must leave no trace in staging once a later row
    // fails.
    EXPECT_EQ(S().RadioIds[0].Valid, 0);
    EXPECT_EQ(S().RadioIds[0].Name.Str(), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{T(98280) + " (ImportFromFileErrorr---1--" + path + ")\n" + path +
                                                   ", " + T(98224) + " 4, \"" + T(10101) + "\": \"16777216\"; " +
                                                   T(98281) + " 1 - 16776415"});

    // An earlier file of the kind in the same run is not kept either.
    messages.Clear();
    ASSERT_TRUE(Import(kPortRadioIds, header + "1,100,Base\r\n", "good.csv"));
    ASSERT_TRUE(Taken(kPortRadioIds));
    // A file that is not there returns true, unlike the bad cell above: the run may go on, but the
    // kind loses its taken flag.
    ASSERT_TRUE(ImportFromFile(run, kPortRadioIds, folder.File("missing.csv")));
    EXPECT_FALSE(Taken(kPortRadioIds));
    EXPECT_EQ(S().RadioIds[0].Valid, 0);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{T(98293) + " (ImportFromFileErrorr---1--" + folder.File("missing.csv") + ")\n" +
                                       folder.File("missing.csv") + ": " + T(97210)});

    messages.Clear();
    const std::string unknown = Write("unknown.csv", "\"what\",\"ever\"\r\n1,2\r\n");
    ASSERT_TRUE(ImportFromFile(run, kPortChannels, unknown));
    // The same file fails twice for different reasons: its header has no known caption for
    // channels, and 18 is refused as a kind. Both calls return true.
    ASSERT_TRUE(ImportFromFile(run, 18, unknown));
    EXPECT_FALSE(Taken(kPortChannels));
    ASSERT_EQ(Messages().size(), 2u);
    // rfind with position 0 matches at the start of the text alone, so this is a "begins with"
    // check.
    EXPECT_EQ(Messages()[0].rfind(T(98285), 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find("ImportFromFileError---0--" + unknown), std::string::npos);
    EXPECT_EQ(Messages()[1], T(98295) + " (ImportFromFileError---18--" + unknown + ")");
    // Each file not taken is named once.
    EXPECT_EQ(run.failedFiles, (std::vector<std::string>{path, folder.File("missing.csv"), unknown}));
}

TEST_F(ListImport, HeaderColumnsAreFoundByCaptionWhereverTheyStand) {
    // Unknown columns first, and the one-touch radio ID column of a file
    // written with SameName read with it off.
    std::string file = "\"a\",\"b\",\"" + T(10101) + "\",\"c\",\"" + T(10103) + "\"\r\nx,y,77,z,Late\r\n";
    // The header has no row-number caption, so the row is placed by its position and goes to entry
    // 0; x, y and z are ignored.
    ASSERT_TRUE(Import(kPortRadioIds, file));
    EXPECT_EQ(S().RadioIds[0].Radio_ID, 77);
    EXPECT_EQ(S().RadioIds[0].Name.Str(), "Late");
}

TEST_F(ListImport, ContactFilesWithoutHeaderReadSevenColumns) {
    ASSERT_TRUE(Import(kPortDigitalContacts, "1001,AB1CD,Alice,Paris,IDF,France,x\r\n1002,,Bob,,,,\r\n"));
    EXPECT_TRUE(Taken(kPortDigitalContacts));
    const ContactRecord& c = S().DigitalContacts[0];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Radio_ID, 1001);
    EXPECT_EQ(c.Call_Sign.Str(), "AB1CD");
    EXPECT_EQ(c.Name.Str(), "Alice");
    EXPECT_EQ(c.City.Str(), "Paris");
    EXPECT_EQ(c.State.Str(), "IDF");
    EXPECT_EQ(c.Country.Str(), "France");
    EXPECT_EQ(c.Remarks.Str(), "x");
    EXPECT_EQ(S().DigitalContacts[1].Name.Str(), "Bob");

    // A line over 10,000 characters: the whole file in seven-field records.
    run = BeginImportRun();
    // This remark alone pushes the line past 10,000 characters, which switches the run to
    // SevenColumnMode. The eighth field, "extra", belongs to no record and is dropped.
    const std::string longRemark(10001, 'r');
    ASSERT_TRUE(Import(kPortDigitalContacts, "2001,C1,Ann,A,B,C," + longRemark + ",extra\n\n2002,C2,Ben,,,,\n"));
    EXPECT_TRUE(run.SevenColumnMode);
    EXPECT_EQ(S().DigitalContacts[0].Radio_ID, 2001);
    // The 10,001 characters are cut to the 16 the field keeps, without a message.
    EXPECT_EQ(S().DigitalContacts[0].Remarks.Str(), std::string(16, 'r'));
    // The empty line takes no entry in this mode, so Ben follows directly at index 1; in the
    // message lists above an empty line does use up a row.
    EXPECT_EQ(S().DigitalContacts[1].Name.Str(), "Ben");
    EXPECT_EQ(S().DigitalContacts[2].Valid, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListImport, ContactPagesReadRecordsBetweenBreaks) {
    const std::string page = "\"" + T(10500) +
                             "\",Radio ID,Name<br/>1,100,tail<br/>Head<br/>junk,101,Second<br/>"
                             "3,102,Lost";
    ASSERT_TRUE(Import(kPortContacts, page, "page.cgi"));
    EXPECT_TRUE(Taken(kPortContacts));
    EXPECT_EQ(S().Contacts[0].Radio_ID, 100);
    EXPECT_EQ(S().Contacts[0].Name.Str(), "tail");
    // "Head" opens the next record as its row-number cell; "junk" is dropped.
    EXPECT_EQ(S().Contacts[1].Radio_ID, 101);
    EXPECT_EQ(S().Contacts[1].Name.Str(), "Second");
    // "3,102,Lost" has no break after it, and a record is stored only once its break is read.
    EXPECT_EQ(S().Contacts[2].Valid, 0);

    run = BeginImportRun();
    std::string wide = "\"" + T(10500) + "\",Radio ID,Name<br/>1";
    // The number cell and 100 more make 101 cells. A page is not cut to its first hundred cells as
    // a CSV line is: the whole file is left out.
    for (int i = 0; i < 100; ++i) wide += ",x";
    const std::string path = Write("wide.cgi", wide + "<br/>");
    ASSERT_TRUE(ImportFromFile(run, kPortContacts, path));
    EXPECT_FALSE(Taken(kPortContacts));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{T(98294) + " (ImportFromFileError---5--" + path + ")\n" + T(98221) + " 1"});
}

TEST_F(ListImport, ARowCheckCanStopTheRun) {
    std::vector<int32_t> rows;
    // The check sees the cells before they are stored and may change them, so "rename" is staged
    // as "renamed"; returning false ends the import. The lambda refers to the local `rows`, which
    // is why TearDown clears rowCheck.
    run.rowCheck = [&](ImportRun&, int kind, int32_t row, std::span<const int16_t> ids, std::span<std::string> cells) {
        rows.push_back(row);
        EXPECT_EQ(ids.size(), cells.size());
        if (cells[1] == "rename") cells[1] = "renamed";
        return cells[1] != "stop";
    };
    EXPECT_TRUE(Import(kPortPresetMessages, MessageFile({"1,rename", "2,keep"})));
    EXPECT_EQ(MessageText(0), "renamed");
    EXPECT_FALSE(Import(kPortPresetMessages, MessageFile({"1,a", "2,stop", "3,b"})));
    // Two calls for each import: the header is not passed to the check, and the row after "stop"
    // is never reached.
    EXPECT_EQ(rows, (std::vector<int32_t>{1, 2, 1, 2}));
}

TEST_F(ListImport, ListSetFilesRoundTripFromAnotherFolder) {
    W().PresetMessages[4].Valid = 1;
    W().PresetMessages[4].Text.Set("five");
    const std::vector<ListFileEntry> entries = BuildDefaultListEntries();
    ASSERT_EQ(entries.size(), 18u);
    EXPECT_EQ(entries[1].fileName, "RadioID.CSV");
    const std::string listPath = folder.File("set/all.LST");
    test::WriteFile(folder.File("set/placeholder"), "");
    ASSERT_TRUE(ExportToFileList(listPath, entries));
    // The list file holds a count, then one kind and bare file name per line. With no folder in
    // the names, the import has to look beside the list file itself.
    std::string expected = "18\r\n";
    for (const ListFileEntry& e : entries) {
        expected += std::to_string(e.kind) + ",\"" + e.fileName + "\"\r\n";
        EXPECT_TRUE(FileExists(folder.File("set/" + e.fileName))) << e.fileName;
    }
    EXPECT_EQ(test::ReadFile(listPath), expected);

    ASSERT_TRUE(ImportFromFileList(run, listPath));
    EXPECT_EQ(MessageText(4), "five");
    // Kinds 2, 3 and 8 are not in this check, so it says nothing about them.
    for (int kind : {0, 1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17}) EXPECT_TRUE(Taken(kind)) << kind;
    EXPECT_FALSE(ProgressShown);

    messages.Clear();
    // A count of 0 returns false without a message, even with an entry line after it.
    EXPECT_FALSE(ImportFromFileList(run, Write("empty.LST", "0\r\n1,\"x.csv\"\r\n")));
    EXPECT_TRUE(Messages().empty());
    // One entry is missing here, and the next list has a kind that is no number. x.csv does not
    // exist, yet no message mentions it: the list is judged before its files are opened.
    EXPECT_FALSE(ImportFromFileList(run, Write("short.LST", "2\r\n1,\"x.csv\"\r\n")));
    EXPECT_FALSE(ImportFromFileList(run, Write("bad.LST", "1\r\nx,\"x.csv\"\r\n")));
    const std::string damaged = T(98296) + " (ImportFromFileListError)\n";
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{damaged + folder.File("short.LST"), damaged + folder.File("bad.LST")}));
}

}  // namespace
}  // namespace vq
