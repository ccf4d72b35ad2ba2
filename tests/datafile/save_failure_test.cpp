// A save that the disk or the file refuses says so with the save's own text,
// the file's path and the system's reason, and leaves the previous file byte
// for byte with no temporary file beside it. A file whose name is as long as
// the folder takes is saved over like any other.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/fixture.h"
#include "support/file_faults.h"

namespace vq {
namespace {

namespace fs = std::filesystem;
using test::FillSettings;
using test::ReadFile;
using test::WriteFile;

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class SaveFailureTest : public test::DataFileFixture {
protected:
    // Saves a document at `path`, then changes the document.
    std::string SavedFile(const std::string& path) {
        DataFilePath = path;
        FillSettings(WorkingData(), 2);
        EXPECT_TRUE(StoreDataFile());
        FillSettings(WorkingData(), 6);
        IsUntitled = true;
        captions = 0;
        messages.Clear();
        return ReadFile(path);
    }

    // The save of the changed document fails with `error`: the save's text,
    // the old file as it was, nothing else in its folder, the document's
    // state unchanged.
    void ExpectRefused(const std::string& before, int error) {
        const std::string expected = "The data file cannot be saved.\n" + DataFilePath + ": " + SystemErrorText(error);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{expected});
        EXPECT_EQ(ReadFile(DataFilePath), before);
        EXPECT_EQ(FilesIn(fs::path(DataFilePath).parent_path()),
                  std::vector<std::string>{fs::path(DataFilePath).filename().string()});
        EXPECT_TRUE(IsDataChanged());
        EXPECT_TRUE(IsUntitled);
        EXPECT_EQ(captions, 0);
    }
};

TEST_F(SaveFailureTest, AWriteProtectedFile) {
    fs::create_directories(dir.File("protected"));
    const std::string before = SavedFile(dir.File("protected/data.rdt"));
    ASSERT_EQ(chmod(DataFilePath.c_str(), 0444), 0);
    EXPECT_FALSE(StoreDataFile());
    ExpectRefused(before, EACCES);
}

// Root included: its power to write anywhere is set aside for the save.
TEST_F(SaveFailureTest, AFolderWithoutWritePermission) {
    const std::string folder = dir.File("locked");
    fs::create_directories(folder);
    const std::string before = SavedFile(folder + "/data.rdt");
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    {
        test::WithoutPermissionOverride asAnyUser;
        EXPECT_FALSE(StoreDataFile());
    }
    chmod(folder.c_str(), 0755);
    ExpectRefused(before, EACCES);
}

// A small file system that holds the old file but not a second copy beside
// it, so the write itself meets the full disk; where the test may not mount one, the write is failed as a full disk
// fails it.
TEST_F(SaveFailureTest, AFullDisk) {
    const size_t size = SavedFile(dir.File("sized.rdt")).size();
    // Room for the old file's pages and no more.
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    test::SmallFileSystem small(dir.File("small"), (size + page - 1) / page * page);
    const std::string before = SavedFile(dir.File("small/data.rdt"));
    ASSERT_FALSE(before.empty());
    if (!small.mounted()) {
        int chunks = 0;
        SetWriteFaultHook([chunks](size_t) mutable { return ++chunks < 2; });
    }
    EXPECT_FALSE(StoreDataFile());
    SetWriteFaultHook(nullptr);
    ExpectRefused(before, ENOSPC);
}

// A load keeps the load's text.
TEST_F(SaveFailureTest, ALoadFailureKeepsTheLoadText) {
    fs::create_directories(dir.File("folder.rdt"));
    EXPECT_FALSE(LoadDataFile(dir.File("folder.rdt"), false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The data file cannot be opened.\n" + dir.File("folder.rdt") +
                                                         ": " + GetLangText(97200)});
}

// Names of 250 to 255 bytes (the most a folder takes), in letters and in
// three-byte characters: each is written, saved over and read back, and
// nothing else is left in the folder.
TEST_F(SaveFailureTest, ANameAsLongAsTheFolderTakesIsSavedOver) {
    const std::string chinese = "中文名";  // 9 bytes
    std::vector<std::string> names;
    for (size_t length : {250, 254, 255}) names.push_back(std::string(length - 4, 'n') + ".rdt");
    std::string wide;
    while (wide.size() + chinese.size() + 4 <= 255) wide += chinese;
    names.push_back(wide + std::string(255 - 4 - wide.size(), 'x') + ".rdt");
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(name.size() >= 250 && name.size() <= 255, true);
        const std::string folder = dir.File("long" + std::to_string(&name - names.data()));
        fs::create_directories(folder);
        const std::string before = SavedFile(folder + "/" + name);
        ASSERT_FALSE(before.empty());
        EXPECT_TRUE(StoreDataFile());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
        const std::string after = ReadFile(DataFilePath);
        EXPECT_NE(after, before);
        EXPECT_FALSE(IsDataChanged());
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{name});
        ASSERT_TRUE(LoadDataFile(DataFilePath, true));
        EXPECT_EQ(ReadFile(DataFilePath), after);
    }
}

}  // namespace
}  // namespace vq
