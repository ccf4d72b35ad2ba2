/*
 * Checks how the answers of a version probe become a version code, and how that code decides the
 * first message box and the driver archive unpacked at start-up. The code is tested alone through
 * DetectWindowsVersion, then through DriverSetup, whose OnInitDialog asks the probe, shows the box
 * and unpacks or cleans up. Fakes stand in for the driver library and the message boxes.
 * DriverSetup gets them by address, so each test declares them before it, and CloseInstaller ends
 * each successful start-up.
 */
#include "windows_version.h"

#include <gtest/gtest.h>

#include "driver_setup.h"
#include "folder_tree.h"
#include "support/setup_fakes.h"
#include "support/temp_tree.h"

using namespace ypsetup;
using namespace ypsetup::test;

TEST(WindowsVersion, CodesFromBothVersionSources) {
    struct Case {
        bool hasNt;
        NtVersionNumbers nt;
        bool exWorks;
        OsVersionInfoEx ex;
        int code;
    };
    // The last number of ex is the product type: 1 workstation, 2 domain controller, 3 server. It
    // matters for 6.1 and 6.2, where a type other than 1 gives VersionOther, but not for 6.3 and
    // 10.0 in these rows.
    const Case cases[] = {
        {true, {6, 3}, true, {6, 3, 3}, VersionWin8},     // 6.3 servers too
        {true, {10, 0}, true, {10, 0, 3}, VersionWin10},  // every 10.0
        {true, {6, 1}, true, {6, 1, 1}, VersionWin7},
        {true, {6, 2}, true, {6, 2, 1}, VersionWin8},
        {true, {6, 1}, true, {6, 1, 3}, VersionOther},  // a 6.1 server
        {true, {6, 2}, true, {6, 2, 2}, VersionOther},  // a 6.2 domain controller
        {true, {5, 1}, true, {5, 1, 1}, VersionXp},
        {true, {6, 0}, true, {6, 0, 1}, VersionOther},
        {true, {10, 1}, true, {10, 1, 1}, VersionOther},
        {false, {}, true, {6, 1, 1}, VersionWin7},  // no RtlGetNtVersionNumbers
        {false, {}, false, {}, VersionOther},
    };
    for (const Case& c : cases) {
        FakeProbe probe;
        probe.hasNt = c.hasNt;
        probe.nt = c.nt;
        probe.versionExWorks = c.exWorks;
        probe.ex = c.ex;
        EXPECT_EQ(DetectWindowsVersion(probe), c.code) << c.nt.major << "." << c.nt.minor << " / " << c.ex.major << "."
                                                       << c.ex.minor << " type " << int(c.ex.productType);
    }
}

TEST(WindowsVersion, StartUpUnpacksTheArchiveOfTheCodeOrCleansUp) {
    // Each row runs a whole start-up in a tree of its own, so that files left by one version
    // cannot be taken for those of the next.
    struct Case {
        NtVersionNumbers nt;
        OsVersionInfoEx ex;
        std::string box;
        const char* generation;  // nullptr: nothing unpacked
    };
    // 5.1 has a code of its own but is treated here like an unknown system: the same box and no
    // archive. 6.2 and 6.3 share the win8 archive.
    const Case cases[] = {
        {{6, 1}, {6, 1, 1}, " win7 64-bit ", "win7_64"}, {{6, 2}, {6, 2, 1}, " win8 64-bit ", "win8_64"},
        {{6, 3}, {6, 3, 1}, " win8 64-bit ", "win8_64"}, {{10, 0}, {10, 0, 1}, " win10 64-bit ", "win10_64"},
        {{5, 1}, {5, 1, 1}, " 其他系统 ", nullptr},      {{6, 1}, {6, 1, 3}, " 其他系统 ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TempTree tree;
        RecordedMessages messages;
        ScriptedDriver driver;
        FakeProbe probe;
        probe.nt = c.nt;
        probe.ex = c.ex;
        DriverSetup setup({tree.path(), &driver, &probe, &messages, &EmbeddedPackage()});
        EXPECT_EQ(setup.OnInitDialog(), c.generation != nullptr);
        // Fatal, because the next line reads the first element.
        ASSERT_FALSE(messages.texts.empty());
        EXPECT_EQ(messages.texts[0], c.box);
        EXPECT_EQ(messages.texts.size(), 1u);
        if (c.generation) {
            // The generation's name occurs in the bytes of its usbser.sys, which tells the
            // archives apart although the file name is the same for all of them.
            EXPECT_NE(ReadFile(setup.TempFolder() + "/usbser.sys").find(c.generation), std::string::npos);
            setup.CloseInstaller();
            continue;
        }
        EXPECT_TRUE(ListTree(tree.path()).empty());
        EXPECT_EQ(driver.calls, std::vector<std::string>{});  // the library was never loaded

        // After a failed start-up the buttons stay enabled, and pressing one only changes the
        // status text. The box count of 1 below is still the version box.
        setup.InstallDriverPackage();
        EXPECT_EQ(setup.StatusText(), "The installation of YP32 virtual com driver failed.");
        setup.UninstallDriverPackage();
        EXPECT_EQ(setup.StatusText(), "The uninstallation of YP32 virtual com driver fail.");
        EXPECT_EQ(messages.texts.size(), 1u);  // no success box, no other box
        EXPECT_TRUE(setup.InstallEnabled() && setup.UninstallEnabled());
    }
}

TEST(LinuxVersion, NamesTheSystemAndItsWordSize) {
    TempTree tree;
    WriteFile(tree / "os-release", "NAME=\"Test OS\"\nPRETTY_NAME=\"Test OS 1\"\nID=test\n");
    // Single quotes are stripped as well, and the double quotes inside them belong to the name.
    WriteFile(tree / "single-quoted", "PRETTY_NAME='Other \"OS\" 2'\n");
    WriteFile(tree / "no-pretty-name", "NAME=Bare\n");
    struct Case {
        std::vector<std::string> files;
        const char* machine;
        const char* box;
    };
    // The files are tried in order, so a missing first one falls through to the second. With no
    // readable file or no PRETTY_NAME the label is plain "Linux". The machine name decides the
    // word size: x86_64 and aarch64 give 64-bit, i686 and armv7l 32-bit.
    const Case cases[] = {
        {{tree / "os-release"}, "x86_64", " Test OS 1 64-bit "},
        {{tree / "os-release"}, "i686", " Test OS 1 32-bit "},
        {{tree / "os-release"}, "aarch64", " Test OS 1 64-bit "},
        {{tree / "os-release"}, "armv7l", " Test OS 1 32-bit "},
        {{tree / "missing", tree / "single-quoted"}, "x86_64", " Other \"OS\" 2 64-bit "},
        {{tree / "missing"}, "x86_64", " Linux 64-bit "},
        {{tree / "no-pretty-name"}, "x86_64", " Linux 64-bit "},
    };
    for (const Case& c : cases) {
        LinuxVersionProbe probe(c.files, c.machine);
        // The Linux probe leads to the Windows 10 code whatever the machine, so start-up takes its
        // normal road. The label then replaces the Windows name in the box.
        EXPECT_EQ(DetectWindowsVersion(probe), VersionWin10);
        EXPECT_EQ(VersionBoxText(DetectWindowsVersion(probe), probe.SystemLabel()), c.box);
    }

    // At start-up the box names the system and the win10 archive is unpacked.
    RecordedMessages messages;
    ScriptedDriver driver;
    LinuxVersionProbe probe({tree / "os-release"}, "x86_64");
    MakeFolder(tree / "tmp");
    DriverSetup setup({tree / "tmp", &driver, &probe, &messages, &EmbeddedPackage()});
    ASSERT_TRUE(setup.OnInitDialog());
    EXPECT_EQ(messages.texts, std::vector<std::string>{" Test OS 1 64-bit "});
    EXPECT_NE(ReadFile(setup.TempFolder() + "/usbser.sys").find("win10_64"), std::string::npos);
    setup.CloseInstaller();
}
