// A crafted archive must write nothing outside the folder it is unpacked
// into: not through its names, not through links in it or already there.
#include <gtest/gtest.h>
#include <unistd.h>

#include "driver_setup.h"
#include "folder_tree.h"
#include "support/setup_fakes.h"
#include "support/temp_tree.h"
#include "support/test_zip.h"
#include "zip_archive.h"

using namespace ypsetup;
using namespace ypsetup::test;

namespace {

// Each name has a ".." part, split off by a slash or a backslash. Names that would not climb out,
// such as "sub/..", which is the folder itself, are to be refused as well.
const std::vector<std::string> kEscapingNames = {"../evil", "x/../../y", "..\\evil", "a/../../b",
                                                 "..",      "sub/..",    "./..",     "..//x"};

// Twelve entries: eight refused names, two absolute names that lose their root, and two links. The
// data tells them apart, "evil" for what must not be written and "inside" for what may be.
std::vector<TestEntry> CraftedEntries() {
    std::vector<TestEntry> entries;
    for (const std::string& name : kEscapingNames) entries.push_back({.name = name, .data = "evil"});
    entries.push_back({.name = "/abs/evil", .data = "inside"});  // the name rule makes these relative
    entries.push_back({.name = "C:\\evil", .data = "inside"});
    // Seen from the work folder this target is the file that SetUp fills with "keep", so writing
    // through the link would change it.
    entries.push_back(LinkEntry("link", "../outside/target.txt"));
    entries.push_back(LinkEntry("abslink", "/etc/passwd"));
    return entries;
}

// Gives each test its own tree with two sibling folders: "work" takes the unpacked files, and
// "outside" holds a file whose text must survive.
class PathSafety : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFolder(tree / "outside");
        WriteFile(tree / "outside/target.txt", "keep");
        MakeFolder(tree / "work");
    }
    TempTree tree;
};

}  // namespace

TEST_F(PathSafety, EscapingNamesAndLinkEntriesAreRefused) {
    const std::string zip = MakeZip(CraftedEntries());
    const std::set<std::string> before = ListTree(tree.path());
    ZipHandle* handle = OpenZipSource(zip.data(), uint32_t(zip.size()), SourceMemory, nullptr, tree / "work");
    ASSERT_NE(handle, nullptr);
    ZipEntry entry;
    // Index -1 asks about the archive as a whole, and entry.index then holds the number of
    // entries.
    ASSERT_EQ(GetZipEntry(handle, -1, entry), ZipOk);
    const int count = entry.index;
    std::vector<std::string> extracted;
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(GetZipEntry(handle, i, entry), ZipOk);
        // Uses the name as GetZipEntry reports it, after the name rule: "/abs/evil" arrives as
        // "abs/evil" and "C:\evil" as "evil". A refused entry does not end the loop, so later
        // entries are tried too.
        const ZipResult result = UnzipEntryToFile(handle, i, entry.name.c_str());
        if (result == ZipOk)
            extracted.push_back(entry.name);
        else
            EXPECT_EQ(result, ZipOpenFailed) << entry.name;
    }
    CloseZipArchive(handle);

    EXPECT_EQ(extracted, (std::vector<std::string>{"abs/evil", "evil"}));
    // Starting from the earlier listing of the whole tree makes a new path outside "work" fail the
    // comparison as well.
    std::set<std::string> expected = before;
    expected.insert({"work/abs/", "work/abs/evil", "work/evil"});
    EXPECT_EQ(ListTree(tree.path()), expected);
    EXPECT_EQ(ReadFile(tree / "outside/target.txt"), "keep");
}

TEST_F(PathSafety, LinksAlreadyInTheFolderAreNeverFollowed) {
    // A relative link target counts from the link's own folder, so from "work" this reaches the
    // "outside" folder beside it.
    ASSERT_EQ(::symlink("../outside", (tree / "work/sub").c_str()), 0);
    ASSERT_EQ(::symlink("../outside/target.txt", (tree / "work/f.txt").c_str()), 0);
    const std::string zip = MakeZip({{.name = "sub/target.txt", .data = "evil"}, {.name = "f.txt", .data = "new"}});
    ZipHandle* handle = OpenZipSource(zip.data(), uint32_t(zip.size()), SourceMemory, nullptr, tree / "work");
    ASSERT_NE(handle, nullptr);
    // Here a parent folder is the link. Passing through it would overwrite outside/target.txt, so
    // the entry is refused.
    EXPECT_EQ(UnzipEntryToFile(handle, 0, "sub/target.txt"), ZipOpenFailed);
    EXPECT_EQ(UnzipEntryToFile(handle, 1, "f.txt"), ZipOk);  // replaces the link, not its target
    CloseZipArchive(handle);
    EXPECT_EQ(ReadFile(tree / "outside/target.txt"), "keep");
    EXPECT_EQ(ReadFile(tree / "work/f.txt"), "new");
    // "f.txt" without an arrow shows that it is now a regular file, while the "sub" link is left
    // as it was.
    EXPECT_EQ(ListTree(tree / "work"), (std::set<std::string>{"f.txt", "sub -> ../outside"}));
}

TEST_F(PathSafety, StartUpWithACraftedArchiveFailsAndLeavesNothing) {
    const std::string crafted = MakeZip(CraftedEntries());
    const std::string good =
        MakeZip({{.name = "YPUSB2Ser.inf", .data = "inf"}, {.name = "deep/nested/ypcatalogfile.cat", .data = "cat"}});
    // Both cases use this valid system archive, so only the common archive can make start-up fail.
    const std::string system = MakeZip({{.name = "usbser.sys", .data = "sys"}});
    struct Case {
        const char* what;
        const std::string& common;
        bool prepared;
    };
    const Case cases[] = {{"crafted", crafted, false}, {"good", good, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CarriedArchive systemArchive{"win10_64.zip", reinterpret_cast<const unsigned char*>(system.data()),
                                           uint32_t(system.size())};
        // One system archive fills the three remaining slots, so it does not matter which of them
        // the probe's answer selects.
        const CarriedPackage package{
            {"YP_Virtual_Com_Driver.zip", reinterpret_cast<const unsigned char*>(c.common.data()),
             uint32_t(c.common.size())},
            systemArchive,
            systemArchive,
            systemArchive};
        RecordedMessages messages;
        ScriptedDriver driver;
        FakeProbe probe;
        DriverSetup setup({tree / "work", &driver, &probe, &messages, &package});
        // Taken for each case after the setup object is built; start-up and closing together must
        // bring the tree back to this state.
        const std::set<std::string> before = ListTree(tree.path());

        EXPECT_EQ(setup.OnInitDialog(), c.prepared);
        if (c.prepared) {
            EXPECT_EQ(messages.texts, std::vector<std::string>{" win10 64-bit "});
            // Files from both archives land in the same folder, and the nested path is kept.
            EXPECT_EQ(ListTree(setup.TempFolder()),
                      (std::set<std::string>{"YPUSB2Ser.inf", "deep/", "deep/nested/", "deep/nested/ypcatalogfile.cat",
                                             "usbser.sys"}));
            // After a successful start-up the folder stays until this call; a failed start-up has
            // to remove it by itself.
            setup.CloseInstaller();
        } else {
            EXPECT_EQ(messages.texts, std::vector<std::string>{"Failed to extract the driver file"});
            EXPECT_FALSE(IsFolder(setup.TempFolder()));
        }
        EXPECT_EQ(ListTree(tree.path()), before);
        EXPECT_EQ(ReadFile(tree / "outside/target.txt"), "keep");
    }
}
