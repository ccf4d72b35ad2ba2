/*
 * Checks which ports ListSerialPorts returns, and in what order, from two sources: the device root
 * and the variable of extra ports. Both belong to the whole process, so the fixture replaces the
 * root and clears the variable before each test, then puts the root back and clears the variable
 * again.
 */
#include "platform/serial_port_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace vq {
namespace {

namespace fs = std::filesystem;

// A device folder made of plain files and links in a temporary folder.
class FakeDevices : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SerialDeviceRoot();
        SetSerialDeviceRoot(dir.path());
        unsetenv(kExtraPortsVariable);
    }
    void TearDown() override {
        SetSerialDeviceRoot(previous_);
        unsetenv(kExtraPortsVariable);
    }
    void Device(const std::string& name) { test::WriteFile(dir.File(name), ""); }
    void ById(const std::string& name, const std::string& target) {
        // The target is relative to serial/by-id, so ../../ttyUSB10 leads back to the device root.
        fs::create_directories(dir.File("serial/by-id"));
        fs::create_symlink(target, dir.File("serial/by-id/" + name));
    }
    std::string D(const std::string& name) { return (fs::path(dir.path()) / name).string(); }

    test::TempDir dir;

private:
    std::string previous_;
};

TEST_F(FakeDevices, UsbAndAcmDevicesInNumberOrderEachWithItsStableNames) {
    // ttyUSB2 must come before ttyUSB10, which sorting by text would reverse; ttyS0, tty1, null
    // and ttyUSB without a number are not listed.
    for (const char* n : {"ttyUSB10", "ttyUSB2", "ttyACM0", "ttyS0", "tty1", "ttyUSB", "null"}) Device(n);
    ById("usb-Maker_Cable_A1-if00-port0", "../../ttyUSB10");
    ById("usb-Modem_B2-if00", "../../ttyACM0");
    ById("usb-Gone-if00", "../../ttyUSB7");  // leads nowhere
    Device("other0");
    ById("usb-Other-if00", "../../other0");  // a device of another driver

    EXPECT_EQ(ListSerialPorts(), (std::vector<std::string>{
                                     D("ttyUSB2"),
                                     D("ttyUSB10"),
                                     D("serial/by-id/usb-Maker_Cable_A1-if00-port0"),
                                     D("ttyACM0"),
                                     D("serial/by-id/usb-Modem_B2-if00"),
                                     D("serial/by-id/usb-Other-if00"),
                                 }));
}

TEST_F(FakeDevices, ExtraPortsFromTheEnvironmentWhenTheyExist) {
    Device("ttyUSB0");
    test::TempDir pts;
    test::WriteFile(pts.File("7"), "");
    // Of the four entries, the empty one, the missing 8 and the already listed ttyUSB0 add
    // nothing, which leaves 7.
    std::string extra = pts.File("7") + "::" + pts.File("8") + ":" + D("ttyUSB0");
    setenv(kExtraPortsVariable, extra.c_str(), 1);
    EXPECT_EQ(ListSerialPorts(), (std::vector<std::string>{D("ttyUSB0"), pts.File("7")}));

    // With no root to scan, ttyUSB0 is no longer a duplicate and appears as an extra port, in the
    // variable's order.
    SetSerialDeviceRoot(dir.File("missing"));
    EXPECT_EQ(ListSerialPorts(), (std::vector<std::string>{pts.File("7"), D("ttyUSB0")}));
    unsetenv(kExtraPortsVariable);
    EXPECT_TRUE(ListSerialPorts().empty());
}

}  // namespace
}  // namespace vq
