/*
 * Checks how the serial port kept in the setup file is settled at start-up, with empty files in a
 * temporary folder standing for the devices. A test writes the setup text, calls LoadPortSettings,
 * then compares the globals and the values the file now holds. The device root and comPort outlive
 * a test, so the fixture puts the root back and empties comPort.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/profile_file.h"
#include "platform/serial_port_list.h"
#include "radiolink/comm_port.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

class PortSettings : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SerialDeviceRoot();
        SetSerialDeviceRoot(devices.path());
        unsetenv(kExtraPortsVariable);
        test::WriteFile(devices.File("ttyUSB0"), "");
        test::WriteFile(devices.File("ttyACM3"), "");
    }
    void TearDown() override {
        SetSerialDeviceRoot(previous_);
        comPort.clear();
    }
    void Setup(const std::string& text) {
        test::WriteFile(SetupFilePath(), text);
        // The file was written directly, not through the profile functions, so text cached from an
        // earlier Setup has to be dropped.
        ClearProfileCache();
    }
    // The default "?" tells a key that is missing from one stored empty.
    std::string Key(const char* key) { return GetProfileString("language", key, "?", SetupFilePath()); }

    test::TempProgramFolder folder;
    test::TempDir devices;

private:
    std::string previous_;
};

}  // namespace

TEST_F(PortSettings, StartUpKeepsAListedPortAndReplacesAVanishedOne) {
    struct Case {
        const char* what;
        std::string stored;
        std::string chosen;
    };
    // The listed case uses ttyACM3 because ttyUSB0 is the fallback: a port that was merely
    // replaced would show.
    for (const Case& c : {Case{"listed", devices.File("ttyACM3"), devices.File("ttyACM3")},
                          Case{"vanished", devices.File("ttyUSB5"), devices.File("ttyUSB0")},
                          Case{"never set", "", devices.File("ttyUSB0")}}) {
        Setup("[language]\r\nIsFirstRun=0\r\ncomPort=" + c.stored + "\r\nCommHandle=0\r\n");
        LoadPortSettings();
        EXPECT_EQ(comPort, c.chosen) << c.what;
        EXPECT_EQ(Key("comPort"), c.chosen) << c.what;
        EXPECT_EQ(Key("IsFirstRun"), "0") << c.what;
    }
    std::filesystem::remove(devices.File("ttyUSB0"));
    std::filesystem::remove(devices.File("ttyACM3"));
    Setup("[language]\r\ncomPort=/dev/ttyUSB0\r\n");
    LoadPortSettings();
    EXPECT_EQ(comPort, "");
    EXPECT_EQ(Key("comPort"), "");
    EXPECT_TRUE(PortExists(devices.File("ttyUSB0")) == false && FirstPort().empty());
}

TEST_F(PortSettings, AHandleLeftByAnEarlierRunIsOnlyReset) {
    // Descriptor 1 of this process must survive: a stale number names
    // nothing of the earlier run here.
    Setup("[language]\r\ncomPort=" + devices.File("ttyUSB0") + "\r\nCommHandle=1\r\n");
    LoadPortSettings();
    EXPECT_EQ(Key("CommHandle"), "0");
    EXPECT_EQ(PortHandle, 0);
    // F_GETFD gives -1 once a descriptor is closed.
    EXPECT_NE(fcntl(1, F_GETFD), -1);
}
