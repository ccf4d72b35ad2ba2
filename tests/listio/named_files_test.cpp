// Every file the user names (a data file, a list file, a list-set file) is
// judged before it is read: a file far beyond the largest of its kind, a
// pipe, a folder or a device is refused in words at once, and the document
// and the staging stay as they were. A read the memory cannot hold is a
// refusal too, never the end of the program. (The picture window's files
// are judged by the same step; its test shows its messages.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "datamodel/file_fault_text.h"
#include "listio/list_transfer.h"
#include "listio/listio_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define VQ_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQ_UNDER_ASAN 1
#endif
#endif

namespace vq {
namespace {

using test::ListIoTest;

// A file of `bytes` zeros that takes no room on the disk.
std::string SparseFile(const std::string& path, off_t bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(ftruncate(fd, bytes), 0);
    close(fd);
    return path;
}

bool ContactsTaken(const ImportRun& run) { return run.Imported(kPortContacts); }

struct Road {
    const char* name;
    uint64_t bound;         // the largest file of its kind that is read
    const char* boundText;  // as the refusal says it
    // Names the file to the program (a list file to the import run); true
    // when it took it.
    std::function<bool(const std::string&, ImportRun&)> nameFile;
};

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"data file", kMaxDataFileBytes, "at most 64 MB",
         [](const std::string& p, ImportRun&) { return LoadDataFile(p, true); }},
        {"contact list file", kMaxListFileBytes, "at most 128 MB",
         [](const std::string& p, ImportRun& run) {
             return ImportFromFile(run, kPortContacts, p) && ContactsTaken(run);
         }},
        {"list-set file", kMaxListSetFileBytes, "at most 1 MB",
         [](const std::string& p, ImportRun& run) { return ImportFromFileList(run, p); }},
    };
    return roads;
}

class NamedFilesTest : public ListIoTest {
protected:
    void SetUp() override {
        ListIoTest::SetUp();
        SelectLanguage(1);
        // An unsaved change in the working copy, which a load would replace.
        WorkingData().Channels[0].Valid = 1;
        WorkingData().Channels[0].RX_Fre = 145.5;
        DataFilePath = folder.File("current.rdt");
        IsUntitled = false;
        CopyCodeplugLists(WorkingData(), *working_);
        CopyCodeplugLists(SavedData(), *saved_);
    }
    void TearDown() override {
        DataFilePath = "new.rdt";
        IsUntitled = true;
        ListIoTest::TearDown();
    }

    // Nothing the user holds changed.
    void ExpectUnchanged(const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(SameListBytes(WorkingData(), *working_));
        EXPECT_TRUE(SameListBytes(SavedData(), *saved_));
        EXPECT_EQ(DataFilePath, folder.File("current.rdt"));
        EXPECT_FALSE(IsUntitled);
    }

    std::unique_ptr<CodeplugLists> working_ = std::make_unique<CodeplugLists>();
    std::unique_ptr<CodeplugLists> saved_ = std::make_unique<CodeplugLists>();
};

TEST_F(NamedFilesTest, FilesThatAreNoneOfTheirKindAreRefusedInWordsAtOnce) {
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.File("folder").c_str(), 0755), 0);
    const std::string huge = SparseFile(folder.File("huge"), off_t{5} << 30);
    const std::string notRegular = GetLangText(97200);
    const std::string tooLarge = "It holds 5368709120 bytes, more than a file of this kind ever holds (";
    struct Case {
        std::string path;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {huge, ""},  // the bound of the road
        {folder.File("pipe"), notRegular},
        {folder.File("folder"), notRegular},
        {"/dev/zero", notRegular},
    };
    for (const Road& road : Roads()) {
        for (const Case& c : cases) {
            const std::string what = std::string(road.name) + ": " + c.path;
            messages.Clear();
            run = BeginImportRun();
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(road.nameFile(c.path, run)) << what;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << what;
            // One message that names the file and says why in words.
            ASSERT_EQ(Messages().size(), 1u) << what;
            const std::string reason = c.reason.empty() ? tooLarge + road.boundText : c.reason;
            EXPECT_NE(Messages()[0].find(c.path + ": " + reason), std::string::npos) << what << "\n" << Messages()[0];
            ExpectUnchanged(what);
        }
    }
}

#ifndef VQ_UNDER_ASAN
// In a death test's child: the address space is limited to what the process
// uses now and 16 MB more; the child exits with 3 when no limit can be set.
void LimitMemoryToUsePlus16Mb() {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit limit{room + 16 * kMegabyte, room + 16 * kMegabyte};
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
}

// In a death test's child: "told" when the refusal was shown, else what was.
void SayHowItWent(bool told, const std::vector<std::string>& messages) {
    std::fprintf(stderr, "%s\n", told ? "told" : (messages.empty() ? "silent" : messages[0].c_str()));
}
#endif

// The process of a case is limited to a little more address space than it
// holds, so a file within its bound still cannot be read whole: the read is
// refused in words, the document stays, and the program goes on.
using NamedFilesDeathTest = NamedFilesTest;

TEST_F(NamedFilesDeathTest, AReadTheMemoryCannotHoldIsARefusal) {
#ifdef VQ_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
    GTEST_FLAG_SET(death_test_style, "fast");
    // Within the bound, beyond the room the limit leaves.
    constexpr uint64_t kLength = 48 * kMegabyte;
    const std::string file = SparseFile(folder.File("within-bound"), kLength);
    const std::string expected = file + ": " + GetLangText(97202);
    for (const Road& road : Roads()) {
        if (road.bound < kLength) continue;
        // The child's way out says how it went: 0 refused in words with
        // everything kept, 1 otherwise, 3 when no limit could be set.
        const auto underLimit = [&] {
            LimitMemoryToUsePlus16Mb();
            const bool taken = road.nameFile(file, run);
            const bool told = Messages().size() == 1 && Messages()[0].find(expected) != std::string::npos;
            const bool kept = SameListBytes(WorkingData(), *working_) && SameListBytes(SavedData(), *saved_) &&
                              DataFilePath == folder.File("current.rdt");
            SayHowItWent(told, Messages());
            _exit(!taken && told && kept ? 0 : 1);
        };
        EXPECT_EXIT(underLimit(), ::testing::ExitedWithCode(0), "told") << road.name;
    }
#endif
}

TEST_F(NamedFilesDeathTest, AnImportTheMemoryCannotHoldIsARefusal) {
#ifdef VQ_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
    GTEST_FLAG_SET(death_test_style, "fast");
    // A small file of the largest list: the run's staging of the list (its
    // 160,000 contacts) is what the memory cannot hold.
    const std::string path = folder.File("contacts.csv");
    test::WriteFile(path, test::Line({"Radio ID", "Name"}) + test::Line({"1001", "Ann"}));
    ListFileBoxes boxes;
    boxes[kPortDigitalContacts] = path;
    const auto underLimit = [&] {
        LimitMemoryToUsePlus16Mb();
        const ImportRunResult result = RunBoxImport(boxes);
        const bool told = Messages().size() == 1 && Messages()[0] == path + ": " + GetLangText(97202);
        const bool kept = SameListBytes(WorkingData(), *working_) && SameListBytes(SavedData(), *saved_);
        SayHowItWent(told, Messages());
        _exit(result.outcome == ImportOutcome::Stopped && told && kept ? 0 : 1);
    };
    EXPECT_EXIT(underLimit(), ::testing::ExitedWithCode(0), "told");
#endif
}

}  // namespace
}  // namespace vq
