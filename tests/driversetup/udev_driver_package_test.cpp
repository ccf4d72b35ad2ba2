// The Linux stand-in for the driver-package functions, on a temporary rules
// folder with a recording reload runner: the real system is never touched.
#include "udev_driver_package.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "carried_package.h"
#include "driver_setup.h"
#include "inf_hardware_ids.h"
#include "support/setup_fakes.h"
#include "support/temp_tree.h"
#include "zip_archive.h"

using namespace ypsetup;
using namespace ypsetup::test;

namespace {

// Both command lines are kept exactly as Settings() records them, arguments joined by one space,
// and in the order the driver must run them. The order also gives failingCommand its meaning: 1
// picks kReload[0], the reload, and 2 picks kReload[1], the trigger.
const std::vector<std::string> kReload = {"udevadm control --reload-rules",
                                          "udevadm trigger --subsystem-match=tty --action=change"};

// The file is compared byte for byte, so a change of wording, spacing or order in the driver's
// output has to be repeated here. IDs are lower-case hex, and an interface number is written with
// two digits: vendor 0x28E9, product 0x028B, interface 1 gives "28e9", "028b" and "01". The 018a
// line has no interface match.
const char kExpectedRules[] =
    "# YP32 Virtual Com Port, written by YP_ComDriverSetup: the logged-in user may open the\n"
    "# programming cable's serial port, and the modem manager leaves it alone.\n"
    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"28e9\", ATTRS{idProduct}==\"018a\", TAG+=\"uaccess\", "
    "ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n"
    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"28e9\", ATTRS{idProduct}==\"028b\", ENV{ID_USB_INTERFACE_NUM}==\"01\", "
    "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n"
    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"28e9\", ATTRS{idProduct}==\"028c\", ENV{ID_USB_INTERFACE_NUM}==\"01\", "
    "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n"
    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"28e9\", ATTRS{idProduct}==\"028d\", ENV{ID_USB_INTERFACE_NUM}==\"01\", "
    "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n";

// Each test gets its own tree, with the driver's two outside effects, root rights and commands,
// replaced by the members below. The callbacks hold a pointer to this fixture, so a driver built
// from Settings() must not be used after the test ends.
class UdevStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFolder(tree / "rules");
        MakeFolder(tree / "package");
        // The carried INF itself, unpacked from the embedded common archive.
        const CarriedArchive& common = EmbeddedPackage().common;
        // The archive is read straight from the embedded bytes, and the last argument is the
        // folder the entries land in, which is why the loop can pass the bare entry name as the
        // target.
        ZipHandle* zip = OpenZipSource(common.bytes, common.length, SourceMemory, nullptr, tree / "package");
        ASSERT_NE(zip, nullptr);
        ZipEntry entry;
        // Entries 0 and 1 must both exist and unpack. A fatal failure in SetUp keeps the test body
        // from running, so no test goes on with a missing INF.
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(GetZipEntry(zip, i, entry), ZipOk);
            ASSERT_EQ(UnzipEntryToFile(zip, i, entry.name.c_str()), ZipOk);
        }
        CloseZipArchive(zip);
        inf = tree / "package/YPUSB2Ser.inf";
    }

    // The callbacks read root, failingCommand and failure when they are called, not when the
    // settings are made. A test can therefore flip root between two calls on the same driver, and
    // copies of the settings still report to this fixture.
    UdevSettings Settings() {
        UdevSettings settings;
        settings.rulesFolder = tree / "rules";
        settings.isRoot = [this] { return root; };
        settings.run = [this](const std::vector<std::string>& command) {
            std::string line;
            // The separator is left out before the first argument: {"udevadm", "control",
            // "--reload-rules"} becomes "udevadm control --reload-rules", the form that kReload
            // uses.
            for (const std::string& arg : command) line += (line.empty() ? "" : " ") + arg;
            // Recorded before the outcome is chosen, so a command that is made to fail still shows
            // up in the list.
            commands.push_back(line);
            // The test for > 0 must come first: failingCommand is unsigned, and 0 - 1 would index
            // far outside kReload. A command that does not match gets a default CommandResult,
            // which the driver takes as success.
            return failingCommand > 0 && line == kReload[failingCommand - 1] ? failure : CommandResult{};
        };
        return settings;
    }

    TempTree tree;
    std::string inf;
    bool root = true;
    size_t failingCommand = 0;  // 1 the reload, 2 the trigger, 0 none
    CommandResult failure;
    // Grows over all calls of a test, so a test clears it before the step whose commands it wants
    // to compare.
    std::vector<std::string> commands;
};

}  // namespace

TEST_F(UdevStandIn, InstallWritesOneRulesFileAndReloadsUninstallRemovesIt) {
    UdevDriverPackage driver(Settings());
    EXPECT_TRUE(driver.LoadLibrary());
    EXPECT_TRUE(driver.HasFunction("DriverPackageInstallA") && driver.HasFunction("DriverPackageUninstallA") &&
                driver.HasFunction("DriverPackageGetPathA"));
    // Before any install the count is 0 and ENOENT tells that the rules file is absent. After the
    // install the same call gives a count above 0, which is how the installed state is recognised.
    EXPECT_EQ(driver.GetPath(inf).count, 0u);
    EXPECT_EQ(driver.GetPath(inf).lastError, uint32_t(ENOENT));

    const DriverCallResult installed = driver.Install(inf, DRIVER_PACKAGE_FORCE | DRIVER_PACKAGE_LEGACY_MODE);
    EXPECT_EQ(installed.result, 0u);
    EXPECT_EQ(installed.lastError, 0u);
    EXPECT_EQ(ListTree(tree / "rules"), std::set<std::string>{"70-yp32-virtual-com-port.rules"});
    EXPECT_EQ(ReadFile(driver.RulesPath()), kExpectedRules);
    EXPECT_EQ(commands, kReload);
    EXPECT_GT(driver.GetPath(inf).count, 0u);

    EXPECT_EQ(driver.Install(inf, 0x14).result, 0u);  // again: the same single file
    EXPECT_EQ(ListTree(tree / "rules"), std::set<std::string>{"70-yp32-virtual-com-port.rules"});
    EXPECT_EQ(ReadFile(driver.RulesPath()), kExpectedRules);

    // The two installs above have added their commands to the list. Clearing it lets the
    // comparison below show that the uninstall alone runs the reload and the trigger once more, in
    // the same order.
    commands.clear();
    EXPECT_EQ(driver.Uninstall(inf, DRIVER_PACKAGE_FORCE).result, 0u);
    EXPECT_TRUE(ListTree(tree / "rules").empty());
    EXPECT_EQ(commands, kReload);
    EXPECT_EQ(driver.GetPath(inf).count, 0u);
    EXPECT_EQ(driver.Uninstall(inf, DRIVER_PACKAGE_FORCE).result, 0u);  // nothing left to remove
}

// Three result codes are told apart: 5 without root, 2 when the INF cannot be read, and 1603 for a
// failure after that. The steps build on each other, because the rules file from the one
// successful install is still needed further down.
TEST_F(UdevStandIn, FailuresGiveTheirCodes) {
    UdevDriverPackage driver(Settings());
    root = false;
    EXPECT_EQ(driver.Install(inf, 0x14).result, 5u);
    // The empty folder shows that the root check comes before anything is written.
    EXPECT_TRUE(ListTree(tree / "rules").empty());
    root = true;
    // Fatal on failure, since the refused uninstall that follows proves nothing unless there is a
    // rules file for it to leave behind.
    ASSERT_EQ(driver.Install(inf, 0x14).result, 0u);
    root = false;
    EXPECT_EQ(driver.Uninstall(inf, 0x4).result, 5u);
    EXPECT_EQ(ListTree(tree / "rules"), std::set<std::string>{"70-yp32-virtual-com-port.rules"});
    root = true;

    const DriverCallResult noInf = driver.Install(tree / "package/missing.inf", 0x14);
    EXPECT_EQ(noInf.result, 2u);
    EXPECT_EQ(noInf.lastError, uint32_t(ENOENT));
    // Uninstalling reads the INF as well, so a missing one gives 2 even though the rules file is
    // there to be removed.
    EXPECT_EQ(driver.Uninstall(tree / "package/missing.inf", 0x4).result, 2u);

    WriteFile(tree / "package/other.inf", "[Manufacturer]\nX=Models\n[Models]\nDev=Install, PCI\\VEN_1234\n");
    EXPECT_EQ(driver.Install(tree / "package/other.inf", 0x14).result, 1603u);  // no USB device named
    // The rules file of the earlier install is still on disk, so a check for mere existence would
    // give a count above 0. The 0 shows that the content must fit the INF that is asked about.
    EXPECT_EQ(driver.GetPath(tree / "package/other.inf").count, 0u);            // our file, other content

    UdevSettings elsewhere = Settings();
    elsewhere.rulesFolder = tree / "no-such-folder";
    const DriverCallResult unwritable = UdevDriverPackage(elsewhere).Install(inf, 0x14);
    EXPECT_EQ(unwritable.result, 1603u);
    EXPECT_EQ(unwritable.lastError, uint32_t(ENOENT));
}

// The rules folder and the rules file are named with the system's reason
// beside the codes of the failure.
TEST_F(UdevStandIn, AFileFailureIsNamedBesideTheCodes) {
    UdevSettings elsewhere = Settings();
    elsewhere.rulesFolder = tree / "no-such-folder";
    const DriverCallResult noFolder = UdevDriverPackage(elsewhere).Install(inf, 0x14);
    EXPECT_EQ(noFolder.result, 1603u);
    EXPECT_EQ(noFolder.lastError, uint32_t(ENOENT));
    EXPECT_EQ(noFolder.failure, "The rules folder " + (tree / "no-such-folder") + " does not exist.");
    // A missing rules folder is reported, not created, and the failure comes before the commands,
    // so udev is not told to reload.
    EXPECT_FALSE(std::filesystem::exists(tree / "no-such-folder"));
    EXPECT_TRUE(commands.empty());

    // A plain file in the folder's place gets past the check for existence and fails only when the
    // rules file below it is opened. That is why this message names the rules file and carries
    // ENOTDIR.
    WriteFile(tree / "plain", "x");
    elsewhere.rulesFolder = tree / "plain";
    const DriverCallResult notAFolder = UdevDriverPackage(elsewhere).Install(inf, 0x14);
    EXPECT_EQ(notAFolder.lastError, uint32_t(ENOTDIR));
    EXPECT_EQ(notAFolder.failure, "The rules file " + (tree / "plain/70-yp32-virtual-com-port.rules") +
                                      " cannot be written: " + std::strerror(ENOTDIR) + ".");

    const DriverCallResult noInf = UdevDriverPackage(Settings()).Install(tree / "package/missing.inf", 0x14);
    EXPECT_EQ(noInf.failure, "The driver information file " + (tree / "package/missing.inf") +
                                 " cannot be read: " + std::strerror(ENOENT) + ".");

    // Through the dialog: two message boxes, the first saying the installation
    // failed, the second giving the error codes with the plain words below them.
    elsewhere.rulesFolder = tree / "no-such-folder";
    // DriverSetup receives the addresses of the driver, probe and messages, so they are named
    // objects declared before it and outlive it. The temporaries used above would not do here.
    UdevDriverPackage missing(elsewhere);
    RecordedMessages messages;
    FakeProbe probe;
    MakeFolder(tree / "tmp");
    DriverSetup setup({tree / "tmp", &missing, &probe, &messages, &EmbeddedPackage()});
    ASSERT_TRUE(setup.OnInitDialog());
    // Start-up has already shown the box with the system version. It is dropped so that only the
    // boxes of the install are compared.
    messages.texts.clear();
    setup.InstallDriverPackage();
    // Both numbers come from lastError, here ENOENT, which is 2 on Linux. The result 1603 shows
    // only as the name ERROR_INSTALL_FAILURE.
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"The installation of this driver failed.",
                                                        "Error Code:2 and 2;ERROR_INSTALL_FAILURE\nThe rules folder " +
                                                            (tree / "no-such-folder") + " does not exist."}));
    EXPECT_EQ(setup.StatusText(), "The installation of YP32 virtual com driver failed.");
    setup.CloseInstaller();
}

// udev must take the rule for the install to succeed: a reload or trigger
// that cannot start or fails is a failed install that names the command and
// its error and says the rules file stayed; the same after an uninstall says
// the file went.
TEST_F(UdevStandIn, AFailedReloadFailsTheInstallAndSaysTheFileStayed) {
    const std::string reload = "The command \"udevadm control --reload-rules\" ";
    const std::string trigger = "The command \"udevadm trigger --subsystem-match=tty --action=change\" ";
    // The field command counts from 1 like failingCommand, ran is what the runner hands back for
    // it, and words is the expected failure text up to the sentence about the rules file.
    struct Case {
        const char* what;
        size_t command;
        CommandResult ran;
        uint32_t lastError;
        std::string words;
    };
    // The rows fill CommandResult as exit status, start error, signal and error output. A start
    // error wins the wording "could not be started", a signal gives "was ended by", and otherwise
    // the exit status is named. Output follows after a colon with no full stop added, while a
    // silent failure ends in one.
    const Case cases[] = {
        {"udevadm missing",
         1,
         {-1, ENOENT, 0, ""},
         ENOENT,
         reload + "could not be started: " + std::strerror(ENOENT) + "."},
        {"reload refused",
         1,
         {1, 0, 0, "Failed to send reload request: Connection refused"},
         0,
         reload + "ended with exit status 1: Failed to send reload request: Connection refused"},
        {"reload silent", 1, {2, 0, 0, ""}, 0, reload + "ended with exit status 2."},
        {"trigger failed",
         2,
         {1, 0, 0, "Failed to scan devices"},
         0,
         trigger + "ended with exit status 1: Failed to scan devices"},
        {"reload killed", 1, {-1, 0, 9, ""}, 0, reload + "was ended by signal 9."},
    };
    // The uninstall at the end of each pass removes the rules file even though it fails too, so
    // the next pass starts with an empty rules folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        failingCommand = c.command;
        failure = c.ran;
        commands.clear();
        UdevDriverPackage driver(Settings());
        const DriverCallResult installed = driver.Install(inf, 0x14);
        EXPECT_EQ(installed.result, 1603u);
        // Only a command that could not be started has a system error to pass on. One that ran and
        // failed, or was killed, leaves lastError at 0.
        EXPECT_EQ(installed.lastError, c.lastError);
        EXPECT_EQ(installed.failure, c.words + " The rules file " + driver.RulesPath() + " was left in place.");
        EXPECT_EQ(ReadFile(driver.RulesPath()), kExpectedRules);
        // A failed reload is not followed by a trigger.
        EXPECT_EQ(commands, std::vector<std::string>(kReload.begin(), kReload.begin() + long(c.command)));
        commands.clear();

        // The same command is still set to fail. The file is removed before udev is told, so the
        // text ends in "was removed" where the install said "was left in place".
        const DriverCallResult removed = driver.Uninstall(inf, 0x4);
        EXPECT_EQ(removed.result, 1603u);
        EXPECT_EQ(removed.failure, c.words + " The rules file " + driver.RulesPath() + " was removed.");
        EXPECT_TRUE(ListTree(tree / "rules").empty());
    }

    // Through the dialog: a failure, not "This driver has been installed.",
    // though the rules file is in place.
    failingCommand = 1;
    failure = {1, 0, 0, "Failed to send reload request: Connection refused"};
    UdevDriverPackage driver(Settings());
    RecordedMessages messages;
    FakeProbe probe;
    MakeFolder(tree / "tmp");
    DriverSetup setup({tree / "tmp", &driver, &probe, &messages, &EmbeddedPackage()});
    ASSERT_TRUE(setup.OnInitDialog());
    messages.texts.clear();
    setup.InstallDriverPackage();
    const std::string words = reload + "ended with exit status 1: Failed to send reload request: Connection " +
                              "refused The rules file " + driver.RulesPath() + " was left in place.";
    // The command did start, so lastError is 0 and the box reads "0 and 0". The words below the
    // codes are then the sole hint at the cause.
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"The installation of this driver failed.",
                                                        "Error Code:0 and 0;ERROR_INSTALL_FAILURE\n" + words}));
    EXPECT_EQ(setup.StatusText(), "The installation of YP32 virtual com driver failed.");
    // The path is found through the INF in the dialog's own working folder. A failed reload does
    // not hide the rules file from GetPath.
    EXPECT_GT(driver.GetPath(setup.InfPath()).count, 0u);
    messages.texts.clear();
    setup.UninstallDriverPackage();
    // A failed uninstall shows one box with the reason on its second line, unlike the install with
    // its separate box for the codes.
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"The uninstallation of this driver failed\n" + reload +
                                       "ended with exit status 1: Failed to send reload request: Connection refused "
                                       "The rules file " +
                                       driver.RulesPath() + " was removed."});
    EXPECT_EQ(setup.StatusText(), "The uninstallation of YP32 virtual com driver fail.");
    setup.CloseInstaller();
}

// The real runner, with the commands found through a PATH of the test's own:
// no udevadm there, then one that fails with a message, then one that works.
TEST_F(UdevStandIn, TheSystemRunnerTellsHowTheCommandEnded) {
    MakeFolder(tree / "bin");
    const char* const oldPath = std::getenv("PATH");
    // Copied before PATH is changed, because setenv may invalidate the pointer from getenv. An
    // unset PATH comes back as an empty one.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (tree / "bin").c_str(), 1);
    // Only the runner of the real settings is kept. The rules folder and the root check must be
    // replaced before the driver is built, or the test would write to the system's folder and need
    // root.
    UdevSettings settings = SystemUdevSettings();
    settings.rulesFolder = tree / "rules";
    settings.isRoot = [] { return true; };
    UdevDriverPackage driver(settings);

    const DriverCallResult missing = driver.Install(inf, 0x14);
    EXPECT_EQ(missing.result, 1603u);
    EXPECT_EQ(missing.lastError, uint32_t(ENOENT));
    EXPECT_EQ(missing.failure, "The command \"udevadm control --reload-rules\" could not be started: " +
                                   std::string(std::strerror(ENOENT)) + ". The rules file " + driver.RulesPath() +
                                   " was left in place.");

    const std::string udevadm = tree / "bin/udevadm";
    // The script logs its arguments beside itself, then writes an empty line and an indented
    // message to the error output. The expected text below has neither the empty line nor the
    // indent, so the runner must trim both. With exit status 1 the trigger is not reached.
    WriteFile(udevadm,
              "#!/bin/sh\necho \"$*\" >> \"$0.log\"\necho >&2\necho '  Failed to send reload request: "
              "Connection refused' >&2\nexit 1\n");
    ::chmod(udevadm.c_str(), 0755);
    const DriverCallResult refused = driver.Install(inf, 0x14);
    EXPECT_EQ(refused.lastError, 0u);
    EXPECT_EQ(refused.failure,
              "The command \"udevadm control --reload-rules\" ended with exit status 1: Failed to send reload "
              "request: Connection refused The rules file " +
                  driver.RulesPath() + " was left in place.");

    // The mode is not set again, so the rewrite must keep the file executable.
    WriteFile(udevadm, "#!/bin/sh\necho \"$*\" >> \"$0.log\"\n");
    // PATH is put back right after this call and before the checks. No ASSERT stands between the
    // change and the restore, since an early return would leave later tests with the changed PATH.
    const DriverCallResult installed = driver.Install(inf, 0x14);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(installed.result, 0u);
    EXPECT_EQ(installed.failure, "");
    // The log covers both scripts: one line from the refused reload, then the reload and the
    // trigger of the run that worked.
    EXPECT_EQ(ReadFile(udevadm + ".log"),
              "control --reload-rules\ncontrol --reload-rules\ntrigger --subsystem-match=tty --action=change\n");
    EXPECT_EQ(ReadFile(driver.RulesPath()), kExpectedRules);
}

TEST_F(UdevStandIn, WithoutRootTheInstallerAsksForIt) {
    root = false;
    UdevDriverPackage driver(Settings());
    RecordedMessages messages;
    FakeProbe probe;
    MakeFolder(tree / "tmp");
    DriverSetup setup({tree / "tmp", &driver, &probe, &messages, &EmbeddedPackage()});
    ASSERT_TRUE(setup.OnInitDialog());
    messages.texts.clear();

    setup.InstallDriverPackage();
    // Result 5 gets this single box in place of the pair with the error codes.
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Please run the software as root!"});
    EXPECT_EQ(setup.StatusText(), "The installation of YP32 virtual com driver failed.");
    setup.UninstallDriverPackage();
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"Please run the software as root!", "Please run the software as root!"}));
    EXPECT_EQ(setup.StatusText(), "The uninstallation of YP32 virtual com driver fail.");
    EXPECT_TRUE(ListTree(tree / "rules").empty());
    EXPECT_TRUE(commands.empty());

    // As root the same dialog installs from the working folder's INF.
    root = true;
    messages.texts.clear();
    setup.InstallDriverPackage();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"The installation is successful"});
    EXPECT_EQ(ReadFile(driver.RulesPath()), kExpectedRules);
    setup.CloseInstaller();
}

TEST(InfHardwareIds, UsbIdsAndTheirInterfaces) {
    struct Case {
        const char* id;
        bool usb;
        UsbHardwareId parsed;
    };
    // Case and surrounding blanks do not matter, and a &REV_ part is accepted but not kept. An
    // interface of -1 means that the ID names none. MI_ needs two digits, so MI_1 is refused, as
    // is an extra character after the four digits of the product.
    const Case cases[] = {
        {"USB\\VID_28E9&PID_018A", true, {0x28E9, 0x018A, -1}},
        {"USB\\VID_28E9&PID_028B&MI_01", true, {0x28E9, 0x028B, 1}},
        {" usb\\vid_abcd&pid_00ff&rev_0100 ", true, {0xABCD, 0x00FF, -1}},
        {"USB\\VID_28E9&PID_028B&MI_1", false, {}},
        {"USB\\VID_28E9", false, {}},
        {"USB\\VID_28E9&PID_018AX", false, {}},
        {"PCI\\VEN_8086&DEV_1234", false, {}},
        {"USB\\Class_02", false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<UsbHardwareId> id = ParseUsbHardwareId(c.id);
        EXPECT_EQ(id.has_value(), c.usb) << c.id;
        // Both conditions are needed: an empty optional must not be read, and an ID that was
        // parsed by mistake has already been reported above.
        if (id && c.usb) {
            EXPECT_EQ(*id, c.parsed) << c.id;
        }
    }

    // Models named under [Manufacturer] only, each ID once, comments ignored.
    const std::string inf =
        "[Manufacturer]\r\n%M%=Models,NTamd64 ; platforms\r\n[Models]\r\nA=I, USB\\VID_0001&PID_0002\r\n"
        "[Models.NTamd64]\r\nA=I, USB\\VID_0001&PID_0002, USB\\VID_0001&PID_0003&MI_02\r\n"
        ";B=I, USB\\VID_0009&PID_0009\r\n[Other]\r\nC=I, USB\\VID_0005&PID_0005\r\n";
    // "Models,NTamd64" leads to [Models] and [Models.NTamd64]. The pair 1 and 2 stands in both and
    // is kept once, MI_02 gives interface 2, the line after ";" is skipped, and [Other] is not
    // reached because no manufacturer names it.
    EXPECT_EQ(InfUsbHardwareIds(inf), (std::vector<UsbHardwareId>{{1, 2, -1}, {1, 3, 2}}));
}
