// The working folder the start-up road unpacks the carried package into.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver_setup.h"
#include "folder_tree.h"
#include "support/setup_fakes.h"
#include "support/temp_tree.h"
#include "support/test_zip.h"

using namespace ypsetup;
using namespace ypsetup::test;

namespace {

// Gives -1 when the file cannot be read, which matches none of the expected times, so a missing
// file fails the comparison.
int64_t ModificationSeconds(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_mtim.tv_sec) : -1;
}

// The members are public because the lambdas in the failure table reach them through a
// WorkingFolder reference, which protected access would not allow from a derived test class.
class WorkingFolder : public ::testing::Test {
public:
    void SetUp() override { MakeFolder(tree / "tmp"); }
    // Hands out the addresses of the fixture's members. What a test changes in driver or probe is
    // therefore seen by a setup that already exists.
    SetupEnvironment Environment() { return {tree / "tmp", &driver, &probe, &messages, &EmbeddedPackage()}; }

    TempTree tree;
    RecordedMessages messages;
    ScriptedDriver driver;
    FakeProbe probe;
};

}  // namespace

TEST_F(WorkingFolder, HoldsExactlyThePackageFilesWithTheirStoredTimes) {
    DriverSetup setup(Environment());
    ASSERT_TRUE(setup.OnInitDialog());
    const std::string folder = setup.TempFolder();
    // rfind with position 0 tests for a prefix, so the folder name may go on after the fixed part.
    EXPECT_EQ(folder.rfind(tree / "tmp/.YP_Virtual_Com_Driver", 0), 0u) << folder;
    EXPECT_EQ(ListTree(folder), (std::set<std::string>{"YPUSB2Ser.inf", "ypcatalogfile.cat", "usbser.sys"}));
    EXPECT_EQ(setup.InfPath(), folder + "/YPUSB2Ser.inf");
    // The stored times carry no zone and are read as local time, so the expected values are built
    // the same way and hold in any time zone.
    EXPECT_EQ(ModificationSeconds(folder + "/YPUSB2Ser.inf"), LocalSeconds(2017, 6, 8, 12, 0, 0));
    EXPECT_EQ(ModificationSeconds(folder + "/ypcatalogfile.cat"), LocalSeconds(2017, 7, 31, 12, 0, 0));
    EXPECT_EQ(ModificationSeconds(folder + "/usbser.sys"), LocalSeconds(2015, 7, 10, 12, 0, 0));
    EXPECT_NE(ReadFile(folder + "/usbser.sys").find("win10_64"), std::string::npos);
    // The INF must keep its UTF-8 byte order mark, followed at once by the ";" of its first
    // comment.
    EXPECT_EQ(ReadFile(folder + "/YPUSB2Ser.inf").rfind("\xEF\xBB\xBF;", 0), 0u);
    EXPECT_EQ(messages.texts, std::vector<std::string>{" win10 64-bit "});
    EXPECT_EQ(driver.calls, std::vector<std::string>{"load"});

    setup.CloseInstaller();
    EXPECT_TRUE(ListTree(tree / "tmp").empty());
    EXPECT_EQ(driver.calls, (std::vector<std::string>{"load", "free"}));
    EXPECT_EQ(messages.texts.size(), 1u);  // Cancel reports nothing when all went well
}

TEST_F(WorkingFolder, EveryStartUpFailureRemovesItAndLeavesTheButtonsFailing) {
    struct Case {
        const char* what;
        std::function<void(WorkingFolder&)> arrange;
        std::vector<std::string> messages;
    };
    // The messages show the order of start-up: the folder is made before the version box, so its
    // failure shows no " win10 64-bit ", while the library and its functions are tried after that
    // box.
    const Case cases[] = {
        {"library", [](WorkingFolder& f) { f.driver.loads = false; }, {" win10 64-bit ", ".dll file error!"}},
        {"function",
         [](WorkingFolder& f) { f.driver.missing.insert("DriverPackageGetPathA"); },
         {" win10 64-bit ", "Retrieve the address of an exported function error!"}},
        {"folder",
         [](WorkingFolder& f) { ASSERT_EQ(::rmdir((f.tree / "tmp").c_str()), 0); },
         {"Create a directory YP_Virtual_Com_Driver failure", "Failed to extract the driver file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder case removes tmp itself, so it is made again if an earlier pass left it
        // missing.
        if (!IsFolder(tree / "tmp")) MakeFolder(tree / "tmp");
        c.arrange(*this);
        messages.texts.clear();
        driver.calls.clear();
        DriverSetup setup(Environment());
        EXPECT_FALSE(setup.OnInitDialog());
        EXPECT_EQ(messages.texts, c.messages);
        // This holds for the function case too, where the library did load: a library without all
        // its functions is let go again.
        EXPECT_FALSE(setup.LibraryLoaded());
        EXPECT_TRUE(ListTree(tree / "tmp").empty());

        messages.texts.clear();
        setup.InstallDriverPackage();
        EXPECT_EQ(setup.StatusText(), "The installation of YP32 virtual com driver failed.");
        setup.UninstallDriverPackage();
        EXPECT_EQ(setup.StatusText(), "The uninstallation of YP32 virtual com driver fail.");
        setup.CloseInstaller();
        EXPECT_TRUE(messages.texts.empty());
        // The calls cover start-up, both buttons and the close. With no usable library, no package
        // function may be reached.
        for (const std::string& call : driver.calls) EXPECT_TRUE(call == "load" || call == "free") << call;
        // Undoes what arrange changed, so a library that does not load or lacks a function cannot
        // leak into the next row. Assigning keeps the object's address, which setup still holds.
        driver = ScriptedDriver();
    }
}

TEST_F(WorkingFolder, AFolderOfTheOldNameInTheCurrentDirectoryIsLeftAlone) {
    MakeFolder(tree / "cwd");
    MakeFolder(tree / "cwd/YP_Virtual_Com_Driver");
    WriteFile(tree / "cwd/YP_Virtual_Com_Driver/mine.txt", "mine");
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    // The current directory belongs to the whole process, so it must be restored. The checks up to
    // the second chdir are EXPECTs, which do not return early.
    ASSERT_EQ(::chdir((tree / "cwd").c_str()), 0);
    {
        DriverSetup setup(Environment());
        EXPECT_TRUE(setup.OnInitDialog());
        setup.CloseInstaller();
    }
    EXPECT_EQ(::chdir(previous), 0);
    EXPECT_EQ(ListTree(tree / "cwd"),
              (std::set<std::string>{"YP_Virtual_Com_Driver/", "YP_Virtual_Com_Driver/mine.txt"}));
}

TEST_F(WorkingFolder, RemovalTakesLinksButNotWhatTheyPointTo) {
    MakeFolder(tree / "outside");
    WriteFile(tree / "outside/target.txt", "keep");
    DriverSetup setup(Environment());
    ASSERT_TRUE(setup.OnInitDialog());
    const std::string folder = setup.TempFolder();
    // One link to a file and one to a folder: removal has to delete the links themselves, since
    // following the second would empty the folder outside.
    ASSERT_EQ(::symlink((tree / "outside/target.txt").c_str(), (folder + "/file-link").c_str()), 0);
    ASSERT_EQ(::symlink((tree / "outside").c_str(), (folder + "/folder-link").c_str()), 0);
    MakeFolder(folder + "/sub");
    WriteFile(folder + "/sub/read-only.txt", "r");
    // Deleting a file needs write permission on its folder, not on the file, so a read-only file
    // must not stop the removal.
    ASSERT_EQ(::chmod((folder + "/sub/read-only.txt").c_str(), 0444), 0);

    setup.CloseInstaller();
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_FALSE(IsFolder(folder));
    EXPECT_EQ(ListTree(tree / "outside"), std::set<std::string>{"target.txt"});
    EXPECT_EQ(ReadFile(tree / "outside/target.txt"), "keep");

    // Given a link to a folder, it removes nothing and reports failure.
    ASSERT_EQ(::symlink((tree / "outside").c_str(), (tree / "tmp/link").c_str()), 0);
    // A link at the top is treated differently from links inside the tree, which are removed: here
    // the call refuses before it touches the target.
    EXPECT_FALSE(DeleteFolderTree(tree / "tmp/link"));
    EXPECT_EQ(ReadFile(tree / "outside/target.txt"), "keep");
}
