/*
 * Checks the export of single lists to CSV files and of the list-set file that names them. The
 * tests put entries into WorkingData(), run ExportToFile, ExportToFileList or RunListExport, and
 * compare the bytes on disk and the texts from Messages() with what is expected. Failed writes are
 * forced through SetWriteFaultHook, which the tests set back to nullptr before they go on. The
 * last test needs no files: it checks the default names and how a member's path is built.
 */
#include "listio/list_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listio/columns/list_set_file.h"
#include "listio/list_transfer.h"
#include "listio_fixture.h"

namespace vq {
namespace {

class ListExport : public test::ListIoTest {};

TEST_F(ListExport, WritesTheHeaderAndTheUsedEntries) {
    const std::string path = folder.File("messages.csv");
    ASSERT_TRUE(ExportToFile(kPortPresetMessages, path));
    const std::string header = "\"" + T(11200) + "\",\"" + T(11204) + "\"\r\n";
    // With no entry valid the export still succeeds and writes the header row alone.
    EXPECT_EQ(test::ReadFile(path), header);

    SetSystemCodePage(CodePage::Gbk);
    WorkingData().PresetMessages[2].Valid = 1;
    WorkingData().PresetMessages[2].Text.Set("说 \"hi\", ok|");
    ASSERT_TRUE(ExportToFile(kPortPresetMessages, path));
    // Index 2 is written as number 3, quotes inside the cell are doubled, and the comma and "|"
    // stay as they are.
    EXPECT_EQ(test::ReadFile(path), header + EncodeText("\"3\",\"说 \"\"hi\"\", ok|\"\r\n", CodePage::Gbk));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListExport, AFailedWriteLeavesTheOldFile) {
    const std::string path = Write("messages.csv", "old contents\r\n");
    WorkingData().PresetMessages[0].Valid = 1;
    WorkingData().PresetMessages[0].Text.Set("new");
    // With 0 the hook refuses at the first call; with 8 it lets writing begin and refuses once the
    // count reaches 8, so a partly written export is covered too.
    for (size_t failAt : {size_t{0}, size_t{8}}) {
        SetWriteFaultHook([failAt](size_t written) { return written < failAt; });
        EXPECT_FALSE(ExportToFile(kPortPresetMessages, path));
        EXPECT_EQ(test::ReadFile(path), "old contents\r\n");
    }
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"ExportToFileError---6--" + path, "ExportToFileError---6--" + path}));

    // A text the system code page cannot hold is not written as "?".
    messages.Clear();
    WorkingData().PresetMessages[5].Valid = 1;
    WorkingData().PresetMessages[5].Text.Set("中");
    EXPECT_FALSE(ExportToFile(kPortPresetMessages, path));
    EXPECT_EQ(test::ReadFile(path), "old contents\r\n");
    // The 3 fits the row's line in the file: header, entry 0, then entry 5, whose own number would
    // be 6.
    EXPECT_EQ(Messages(), std::vector<std::string>{"ExportToFileError---6--" + path + "\n" + T(98225) + " 3"});

    messages.Clear();
    // Kinds run from 0 to 17, so 18 is the first number that names no list.
    EXPECT_FALSE(ExportToFile(18, path));
    EXPECT_EQ(Messages(), std::vector<std::string>{"ExportToFileError---18--" + path});
}

TEST_F(ListExport, AListSetFileThatCannotBeWrittenStopsTheExport) {
    const std::vector<ListFileEntry> entries = BuildDefaultListEntries();
    SetWriteFaultHook([](size_t) { return false; });
    EXPECT_FALSE(ExportToFileList(folder.File("all.LST"), entries));
    SetWriteFaultHook(nullptr);
    // A list that failed would add its own "ExportToFileError" text, so this single message shows
    // that no list was tried.
    EXPECT_EQ(Messages(), std::vector<std::string>{"ExportToFileListError"});
    EXPECT_FALSE(FileExists(folder.File("all.LST")));
    EXPECT_FALSE(FileExists(folder.File(entries[0].fileName)));
}

// The run of the export window's list-set button on its own, with nothing
// prepared before it: the list-set file names every list's file, and every
// file is written.
TEST_F(ListExport, AListSetExportNamesAndWritesEveryList) {
    WorkingData().PresetMessages[0].Valid = 1;
    WorkingData().PresetMessages[0].Text.Set("one");
    const std::string list = folder.File("all.LST");
    EXPECT_EQ(RunListExport(list), std::vector<std::string>());
    const std::vector<ListFileEntry> entries = BuildDefaultListEntries();
    // The first line holds the number of lists; then comes one line per list with its kind and
    // quoted file name.
    std::string expected = "18\r\n";
    for (const ListFileEntry& e : entries) {
        expected += std::to_string(e.kind) + ",\"" + e.fileName + "\"\r\n";
        EXPECT_TRUE(FileExists(folder.File(e.fileName))) << e.fileName;
    }
    EXPECT_EQ(test::ReadFile(list), expected);
    EXPECT_NE(test::ReadFile(folder.File(entries[kPortPresetMessages].fileName)).find("\"one\""), std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListExport, DefaultNamesFollowTheLanguageAndSuitFileNames) {
    const std::vector<ListFileEntry> entries = BuildDefaultListEntries();
    ASSERT_EQ(entries.size(), 18u);
    for (int kind = 0; kind < 18; ++kind) {
        const ListFileEntry& e = entries[static_cast<size_t>(kind)];
        EXPECT_EQ(e.kind, kind);
        EXPECT_EQ(e.fileName.find_first_of("& /\\:*?\"<>|"), std::string::npos) << e.fileName;
        EXPECT_EQ(e.fileName.substr(e.fileName.size() - 4), ".CSV");
    }
    EXPECT_EQ(entries[1].fileName, "RadioID.CSV");
    EXPECT_EQ(FolderOfPath("/a/b/all.LST"), "/a/b");
    EXPECT_EQ(FolderOfPath("all.LST"), "");
    // A bare name is placed beside the list-set file, while an absolute path is kept.
    EXPECT_EQ(ListSetMemberPath("/a/b/all.LST", "x.CSV"), "/a/b/x.CSV");
    EXPECT_EQ(ListSetMemberPath("/a/b/all.LST", "/c/x.CSV"), "/c/x.CSV");
}

}  // namespace
}  // namespace vq
