// A save replaces the file as the user has it: its mode and group stay, a
// symbolic link stays and its target gets the data, and a file the user may
// not write is refused, naming it and the system's reason, before anything is
// written.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/fixture.h"

namespace vq {
namespace {

namespace fs = std::filesystem;
using test::FillSettings;
using test::ReadFile;
using test::WriteFile;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

size_t FilesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

class FileRespectTest : public test::DataFileFixture {
protected:
    // A file saved from one document, then another document to save over it.
    std::string SavedFile(const std::string& path) {
        DataFilePath = path;
        FillSettings(WorkingData(), 2);
        EXPECT_TRUE(StoreDataFile());
        FillSettings(WorkingData(), 7);
        messages.Clear();
        return ReadFile(path);
    }
};

TEST_F(FileRespectTest, TheModeStays) {
    for (mode_t mode : {0600, 0640, 0604, 0660}) {
        SCOPED_TRACE(mode);
        const std::string path = dir.File("mode.rdt");
        const std::string before = SavedFile(path);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(StoreDataFile());
        EXPECT_EQ(ModeOf(path), mode);
        EXPECT_NE(ReadFile(path), before);
        fs::remove(path);
    }
    // A new file gets what a plain create gives.
    const mode_t mask = umask(022);
    const std::string fresh = dir.File("fresh.rdt");
    DataFilePath = fresh;
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(ModeOf(fresh), 0644);
    umask(mask);
}

// The group stays where the user may give the file that group (a group the
// user belongs to; any group for root).
TEST_F(FileRespectTest, TheGroupStays) {
    const std::string path = dir.File("group.rdt");
    SavedFile(path);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
    const int listed = getgroups(static_cast<int>(groups.size()), groups.data());
    ASSERT_GE(listed, 0) << std::strerror(errno);
    groups.resize(static_cast<size_t>(listed));
    if (geteuid() == 0) groups.push_back(getegid() == 1 ? 2 : 1);
    gid_t other = getegid();
    for (gid_t g : groups)
        if (g != getegid() && chown(path.c_str(), static_cast<uid_t>(-1), g) == 0) other = g;
    if (other == getegid()) GTEST_SKIP() << "the user may give a file no other group";
    ASSERT_TRUE(StoreDataFile());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, other);
}

// Through a link, or a chain of links, the target is written, beside itself,
// and the links stay as they were; a link to nothing yet gets its target.
TEST_F(FileRespectTest, ASaveThroughALinkWritesItsTarget) {
    fs::create_directories(dir.File("real"));
    fs::create_directories(dir.File("links"));
    const std::string target = dir.File("real/data.rdt");
    const std::string before = SavedFile(target);
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    fs::create_symlink("../real/data.rdt", dir.File("links/one.rdt"));
    fs::create_symlink("one.rdt", dir.File("links/two.rdt"));
    for (const char* link : {"links/one.rdt", "links/two.rdt"}) {
        SCOPED_TRACE(link);
        FillSettings(WorkingData(), link[6] == 'o' ? 8 : 9);
        DataFilePath = dir.File(link);
        messages.Clear();
        ASSERT_TRUE(StoreDataFile());
        EXPECT_TRUE(fs::is_symlink(dir.File("links/one.rdt")));
        EXPECT_TRUE(fs::is_symlink(dir.File("links/two.rdt")));
        EXPECT_EQ(fs::read_symlink(dir.File("links/one.rdt")), "../real/data.rdt");
        EXPECT_EQ(fs::read_symlink(dir.File("links/two.rdt")), "one.rdt");
        const std::string now = ReadFile(target);
        EXPECT_NE(now, before);
        EXPECT_EQ(ReadFile(DataFilePath), now);
        EXPECT_EQ(ModeOf(target), 0640u);
        EXPECT_EQ(FilesIn(dir.File("real")), 1u);
        EXPECT_EQ(FilesIn(dir.File("links")), 2u);
        EXPECT_EQ(DataFilePath, dir.File(link));
    }

    fs::create_symlink("../real/later.rdt", dir.File("links/later.rdt"));
    DataFilePath = dir.File("links/later.rdt");
    ASSERT_TRUE(StoreDataFile());
    EXPECT_TRUE(fs::is_symlink(DataFilePath));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.File("real/later.rdt"))));
}

// A file the user may not write (no write permission, as a read-only file),
// directly or through a link, is refused with the file's name and the reason
// before anything is written; everything stays as it was.
TEST_F(FileRespectTest, AReadOnlyFileIsRefusedBeforeAnythingIsWritten) {
    const std::string path = dir.File("readonly.rdt");
    const std::string before = SavedFile(path);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    fs::create_symlink("readonly.rdt", dir.File("link.rdt"));
    auto saved = NewCodeplug();
    CopyCodeplug(SavedData(), *saved);
    for (const std::string& name : {path, dir.File("link.rdt")}) {
        SCOPED_TRACE(name);
        DataFilePath = name;
        IsUntitled = true;
        captions = 0;
        int steps = 0;
        SetFileStepFault([&](FileStep step, size_t) {
            if (step != FileStep::Open) ++steps;  // nothing past the refusal
            return 0;
        });
        messages.Clear();
        EXPECT_FALSE(StoreDataFile());
        SetFileStepFault(nullptr);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{SaveError(name, EACCES)});
        EXPECT_EQ(steps, 0);
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(ModeOf(path), 0444u);
        EXPECT_EQ(FilesIn(dir.path()), 2u);
        EXPECT_TRUE(SavedData() == *saved);
        EXPECT_TRUE(IsDataChanged());
        EXPECT_TRUE(IsUntitled);
        EXPECT_EQ(captions, 0);
    }
    // Made writable again, it saves and keeps that mode.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    DataFilePath = path;
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(ModeOf(path), 0644u);
}

// Loads that fail at the file name it and give the system's reason (a
// folder is refused in the program's own words before it is opened for
// reading).
TEST_F(FileRespectTest, LoadFailuresNameTheFileAndTheReason) {
    fs::create_directories(dir.File("folder.rdt"));
    fs::create_symlink("loop.rdt", dir.File("loop.rdt"));
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir.File("missing.rdt"), SystemErrorText(ENOENT)},
        {dir.File("folder.rdt"), GetLangText(97200)},
        {dir.File("loop.rdt"), SystemErrorText(ELOOP)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        messages.Clear();
        EXPECT_FALSE(LoadDataFile(c.path, false));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{FileError(c.path, c.reason)});
    }
}

}  // namespace
}  // namespace vq
