// The save writes the file straight from the working copy and changes the
// document only once the file is in place; a load reads straight into the
// saved copy when it equals the working copy. Both keep their promise when a
// step fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/fixture.h"
#include "datamodel/copy_steps.h"

namespace vq {
namespace {

// Copies of a document fail as an exhausted memory would while set.
bool g_failCopies = false;

}  // namespace

// The program's own does nothing; this one stands in for it in these tests.
void BeforeContentsCopy() {
    if (g_failCopies) throw std::bad_alloc();
}

namespace {

using test::FillSettings;
using test::ReadFile;
using test::WriteFile;

class StoreRoadTest : public test::DataFileFixture {
protected:
    void TearDown() override {
        SetFileStepFault(nullptr);
        DataFileFixture::TearDown();
    }

    // A group list with a gap, which the file stores packed: the working copy
    // is packed the same way only once the file is in place.
    static void GroupListWithAGap(Codeplug& doc) {
        GroupListRecord& g = doc.GroupLists[4];
        g.Valid = 1;
        g.Name.Set("Gap");
        g.Member_Count = 3;
        g.Members[0] = 7;
        g.Members[1] = -1;
        g.Members[2] = 9;
    }
};

// Every step of writing the file can fail: the temporary file's creation,
// the body, the trailer, the fsync, the rename. Each leaves the previous file
// byte for byte, no temporary file, and the document, the saved copy and the
// change state as they were.
TEST_F(StoreRoadTest, AFailureAtEveryStepOfTheFileChangesNothing) {
    FillSettings(WorkingData(), 2);
    ASSERT_TRUE(StoreDataFile());
    const std::string before = ReadFile(DataFilePath);
    auto saved = NewCodeplug();
    CopyCodeplug(SavedData(), *saved);

    FillSettings(WorkingData(), 5);
    GroupListWithAGap(WorkingData());
    std::string body, error;
    auto copy = NewCodeplug();
    CopyCodeplug(WorkingData(), *copy);
    ASSERT_TRUE(SerializeData(*copy, body, error)) << error;
    const size_t head = 9, trailer = head + body.size();

    struct Case {
        const char* what;
        FileStep step;
        size_t written;  // the bytes written when the step comes
        int error;
    };
    const Case cases[] = {
        {"open", FileStep::Open, 0, EACCES},
        {"body", FileStep::Write, head, ENOSPC},
        {"trailer", FileStep::Write, trailer, EIO},
        {"fsync", FileStep::Sync, trailer + 5, EIO},
        {"rename", FileStep::Rename, trailer + 5, EXDEV},
    };
    auto working = NewCodeplug();
    CopyCodeplug(WorkingData(), *working);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0;
        SetFileStepFault([&](FileStep step, size_t written) {
            if (step != c.step || written != c.written) return 0;
            ++asked;
            return c.error;
        });
        IsUntitled = true;
        captions = 0;
        messages.Clear();
        EXPECT_FALSE(StoreDataFile());
        SetFileStepFault(nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{SaveError(DataFilePath, c.error)});
        EXPECT_EQ(ReadFile(DataFilePath), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
        EXPECT_TRUE(SavedData() == *saved);
        // The identity stamp is the only thing a save gives the working copy
        // before its file is in place; the working group list keeps its gap.
        working->RadioSettings.Identity = WorkingData().RadioSettings.Identity;
        EXPECT_TRUE(WorkingData() == *working);
        EXPECT_TRUE(IsDataChanged());
        EXPECT_TRUE(IsUntitled);
        EXPECT_EQ(captions, 0);
    }

    // Without a fault the same save writes the body built from the copy, and
    // then the working copy holds the group list as the file does.
    messages.Clear();
    ASSERT_TRUE(StoreDataFile());
    const std::string file = ReadFile(DataFilePath);
    EXPECT_EQ(file, MakeDataFileImage("V1238", body));
    EXPECT_EQ(WorkingData().GroupLists[4].Member_Count, 2);
    EXPECT_EQ(WorkingData().GroupLists[4].Members[1], 9);
    EXPECT_TRUE(SameBytes(WorkingData(), SavedData()));
    EXPECT_FALSE(IsDataChanged());
}

// A save whose snapshot cannot be taken (no memory for the recording
// contents) writes nothing.
TEST_F(StoreRoadTest, ASnapshotThatCannotBeTakenWritesNothing) {
    ASSERT_TRUE(StoreDataFile());
    const std::string before = ReadFile(DataFilePath);
    FillSettings(WorkingData(), 4);
    auto saved = NewCodeplug();
    CopyCodeplug(SavedData(), *saved);
    messages.Clear();
    g_failCopies = true;
    EXPECT_FALSE(StoreDataFile());
    g_failCopies = false;
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"GetCurAllData_Error"});
    EXPECT_EQ(ReadFile(DataFilePath), before);
    EXPECT_TRUE(SavedData() == *saved);
    EXPECT_TRUE(IsDataChanged());
}

// With no unsaved change the file is read straight into the saved copy. A
// damaged file then gives the saved copy back byte for byte; a good one
// loads as through the scratch document.
TEST_F(StoreRoadTest, ALoadStraightIntoTheSavedCopy) {
    FillSettings(WorkingData(), 3);
    WorkingData().Contacts[2].ID = 3;
    WorkingData().Contacts[2].Valid = 1;
    ASSERT_TRUE(StoreDataFile());
    const std::string good = ReadFile(DataFilePath);
    const size_t contacts = 9 + test::SectionStart(WorkingData(), 19);

    FillSettings(WorkingData(), 6);
    ASSERT_TRUE(TakeDataSnapshot());
    auto before = NewCodeplug();
    CopyCodeplug(SavedData(), *before);
    ASSERT_TRUE(SameBytes(WorkingData(), SavedData()));

    // Cut inside the contact sections: the sections before it have filled the
    // saved copy by the time the body fails.
    std::string damaged = good;
    damaged[contacts + 2] = static_cast<char>(0xFF);
    const std::string path = dir.File("damaged.rdt");
    WriteFile(path, damaged);
    messages.Clear();
    EXPECT_FALSE(LoadDataFile(path, true));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{FileError(path, DataFileFault::Damaged)});
    EXPECT_TRUE(SameBytes(SavedData(), *before));
    EXPECT_TRUE(SameBytes(WorkingData(), *before));
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(refills, 0);

    WriteFile(path, good);
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_EQ(WorkingData().Contacts[2].Valid, 1);
    EXPECT_TRUE(SameBytes(WorkingData(), SavedData()));
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(DataFilePath, path);
}

}  // namespace
}  // namespace vq
