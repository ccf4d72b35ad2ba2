// The Linux stand-in for the driver-package functions, on a temporary rules
// folder with a recording reload runner: the real system is never touched.
#include "udev_driver_package.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "carried_package.h"
#include "driver_setup.h"
#include "inf_hardware_ids.h"
#include "support/setup_fakes.h"
#include "support/temp_tree.h"
#include "zip_archive.h"

using namespace ypsetup;
using namespace ypsetup::test;

namespace {

const std::vector<std::string> kReload = {"udevadm control --reload-rules",
                                          "udevadm trigger --subsystem-match=tty --action=change"};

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

class UdevStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        MakeFolder(tree / "rules");
        MakeFolder(tree / "package");
        // The carried INF itself, unpacked from the embedded common archive.
        const CarriedArchive& common = EmbeddedPackage().common;
        ZipHandle* zip = OpenZipSource(common.bytes, common.length, SourceMemory, nullptr, tree / "package");
        ASSERT_NE(zip, nullptr);
        ZipEntry entry;
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(GetZipEntry(zip, i, entry), ZipOk);
            ASSERT_EQ(UnzipEntryToFile(zip, i, entry.name.c_str()), ZipOk);
        }
        CloseZipArchive(zip);
        inf = tree / "package/YPUSB2Ser.inf";
    }

    UdevSettings Settings() {
        UdevSettings settings;
        settings.rulesFolder = tree / "rules";
        settings.isRoot = [this] { return root; };
        settings.run = [this](const std::vector<std::string>& command) {
            std::string line;
            for (const std::string& arg : command) line += (line.empty() ? "" : " ") + arg;
            commands.push_back(line);
            return reloadStatus;
        };
        return settings;
    }

    TempTree tree;
    std::string inf;
    bool root = true;
    int reloadStatus = 0;
    std::vector<std::string> commands;
};

}  // namespace

TEST_F(UdevStandIn, InstallWritesOneRulesFileAndReloadsUninstallRemovesIt) {
    UdevDriverPackage driver(Settings());
    EXPECT_TRUE(driver.LoadLibrary());
    EXPECT_TRUE(driver.HasFunction("DriverPackageInstallA") && driver.HasFunction("DriverPackageUninstallA") &&
                driver.HasFunction("DriverPackageGetPathA"));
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

    commands.clear();
    EXPECT_EQ(driver.Uninstall(inf, DRIVER_PACKAGE_FORCE).result, 0u);
    EXPECT_TRUE(ListTree(tree / "rules").empty());
    EXPECT_EQ(commands, kReload);
    EXPECT_EQ(driver.GetPath(inf).count, 0u);
    EXPECT_EQ(driver.Uninstall(inf, DRIVER_PACKAGE_FORCE).result, 0u);  // nothing left to remove
}

TEST_F(UdevStandIn, FailuresGiveTheirCodes) {
    UdevDriverPackage driver(Settings());
    root = false;
    EXPECT_EQ(driver.Install(inf, 0x14).result, 5u);
    EXPECT_TRUE(ListTree(tree / "rules").empty());
    root = true;
    ASSERT_EQ(driver.Install(inf, 0x14).result, 0u);
    root = false;
    EXPECT_EQ(driver.Uninstall(inf, 0x4).result, 5u);
    EXPECT_EQ(ListTree(tree / "rules"), std::set<std::string>{"70-yp32-virtual-com-port.rules"});
    root = true;

    const DriverCallResult noInf = driver.Install(tree / "package/missing.inf", 0x14);
    EXPECT_EQ(noInf.result, 2u);
    EXPECT_EQ(noInf.lastError, uint32_t(ENOENT));
    EXPECT_EQ(driver.Uninstall(tree / "package/missing.inf", 0x4).result, 2u);

    WriteFile(tree / "package/other.inf", "[Manufacturer]\nX=Models\n[Models]\nDev=Install, PCI\\VEN_1234\n");
    EXPECT_EQ(driver.Install(tree / "package/other.inf", 0x14).result, 1603u);  // no USB device named
    EXPECT_EQ(driver.GetPath(tree / "package/other.inf").count, 0u);            // our file, other content

    UdevSettings elsewhere = Settings();
    elsewhere.rulesFolder = tree / "no-such-folder";
    const DriverCallResult unwritable = UdevDriverPackage(elsewhere).Install(inf, 0x14);
    EXPECT_EQ(unwritable.result, 1603u);
    EXPECT_EQ(unwritable.lastError, uint32_t(ENOENT));
}

TEST_F(UdevStandIn, AReloadThatFailsDoesNotFailTheInstall) {
    for (const int status : {1, -1}) {  // udevadm failing, or missing
        reloadStatus = status;
        commands.clear();
        UdevDriverPackage driver(Settings());
        EXPECT_EQ(driver.Install(inf, 0x14).result, 0u);
        EXPECT_EQ(ReadFile(driver.RulesPath()), kExpectedRules);
        EXPECT_EQ(commands, kReload);
        EXPECT_EQ(driver.Uninstall(inf, 0x4).result, 0u);
    }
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
        if (id && c.usb) {
            EXPECT_EQ(*id, c.parsed) << c.id;
        }
    }

    // Models named under [Manufacturer] only, each ID once, comments ignored.
    const std::string inf =
        "[Manufacturer]\r\n%M%=Models,NTamd64 ; platforms\r\n[Models]\r\nA=I, USB\\VID_0001&PID_0002\r\n"
        "[Models.NTamd64]\r\nA=I, USB\\VID_0001&PID_0002, USB\\VID_0001&PID_0003&MI_02\r\n"
        ";B=I, USB\\VID_0009&PID_0009\r\n[Other]\r\nC=I, USB\\VID_0005&PID_0005\r\n";
    EXPECT_EQ(InfUsbHardwareIds(inf), (std::vector<UsbHardwareId>{{1, 2, -1}, {1, 3, 2}}));
}
