/*
 * Checks where the program looks for its shipped files and for the user's settings, and which path
 * a relative name then resolves to. FindProgramFolders gets its inputs as arguments, so the first
 * test leaves the environment alone. The path functions use folders set beforehand, so the other
 * tests save the current ones, put temporary ones in place and set the old ones back at the end.
 */
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(ProgramFolders, FoundFromTheExecutableAndTheEnvironment) {
    TempDir root;
    const std::string prefix = root.File("prefix");
    // The installed layout is recognised by ../share/vq-rk8 next to bin. It is created for prefix
    // and left out for build, whose case must then fall back to the executable's own folder.
    fs::create_directories(prefix + "/bin");
    fs::create_directories(prefix + "/share/vq-rk8");
    fs::create_directories(root.File("build/bin"));
    const std::string installed = prefix + "/share/vq-rk8";

    struct Case {
        const char* what;
        std::string exe, vqHome, xdg, home;
        ProgramFolders expected;
    };
    // A trailing slash on an input is dropped from the result, a relative or empty XDG_CONFIG_HOME
    // gives way to .config below the home folder, and VQ_RK8_HOME, when set, serves as both
    // folders.
    const Case cases[] = {
        {"build tree", root.File("build/bin"), "", "/x", "/h", {root.File("build/bin"), root.File("build/bin")}},
        {"installed", prefix + "/bin", "", "/x/config/", "/h", {installed, "/x/config/VQ_RK8"}},
        {"installed, no XDG_CONFIG_HOME", prefix + "/bin", "", "", "/h", {installed, "/h/.config/VQ_RK8"}},
        {"installed, relative XDG_CONFIG_HOME", prefix + "/bin", "", "cfg", "/h", {installed, "/h/.config/VQ_RK8"}},
        {"VQ_RK8_HOME beats the installed layout", prefix + "/bin", "/run/vq/", "/x", "/h", {"/run/vq", "/run/vq"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindProgramFolders(c.exe, "../share/vq-rk8", c.vqHome, c.xdg, c.home), c.expected) << c.what;
}

class InstalledFolders : public ::testing::Test {
protected:
    // config comes before settings because the initializer of settings uses it. config.File only
    // names a path, so the settings folder does not exist until a write asks for it.
    TempDir data, config;
    std::string settings = config.File("VQ_RK8");
    ProgramFolders previous = CurrentProgramFolders();
    void SetUp() override {
        SetProgramFolders({data.path(), settings});
        ClearProfileCache();
    }
    void TearDown() override {
        SetProgramFolders(previous);
        ClearProfileCache();
    }
};

TEST_F(InstalledFolders, ShippedFilesAreReadAndTheUsersCopyIsWritten) {
    WriteFile(data.File("language/mysetup.ini"), "[language]\r\nIsFirstRun=1\r\ncomPort=\r\n");
    EXPECT_EQ(DataPath("language/english.ini"), data.File("language/english.ini"));
    EXPECT_EQ(ProgramPath("CountryData.ini"), data.File("CountryData.ini"));

    // Until the user has a copy, settings are read from the shipped one.
    EXPECT_EQ(SettingsReadPath("language/mysetup.ini"), data.File("language/mysetup.ini"));
    EXPECT_FALSE(fs::exists(settings));

    // The first write starts from the shipped copy, which stays as it was.
    const std::string own = SettingsWritePath("language/mysetup.ini");
    EXPECT_EQ(own, settings + "/language/mysetup.ini");
    ASSERT_TRUE(WriteProfileString("language", "comPort", "/dev/ttyUSB0", own));
    // This key was not written here, so finding it in the user's copy shows that the shipped
    // content was carried over.
    EXPECT_EQ(GetProfileString("language", "IsFirstRun", "", own), "1");
    EXPECT_EQ(GetProfileString("language", "comPort", "", own), "/dev/ttyUSB0");
    EXPECT_EQ(ReadFile(data.File("language/mysetup.ini")), "[language]\r\nIsFirstRun=1\r\ncomPort=\r\n");
    EXPECT_EQ(SettingsReadPath("language/mysetup.ini"), own);

    // A settings file nothing ships: its folder is made, the file is not.
    EXPECT_EQ(SettingsReadPath("Init.EXT"), data.File("Init.EXT"));
    EXPECT_EQ(SettingsWritePath("Init.EXT"), settings + "/Init.EXT");
    EXPECT_TRUE(fs::is_directory(settings));
    EXPECT_FALSE(FileExists(settings + "/Init.EXT"));
}

TEST(ProgramFolder, OneFolderServesForShippedAndSettingsFiles) {
    TempDir dir;
    const ProgramFolders previous = CurrentProgramFolders();
    SetProgramFolder(dir.path() + "/");
    EXPECT_EQ(ProgramFolder(), dir.path());
    EXPECT_EQ(DataPath("CountryData.ini"), dir.File("CountryData.ini"));
    // Backslashes become slashes, and the leading one does not make the path absolute.
    EXPECT_EQ(SettingsReadPath("\\language\\mysetup.ini"), dir.File("language/mysetup.ini"));
    EXPECT_EQ(SettingsWritePath("Setting.ini"), dir.File("Setting.ini"));
    EXPECT_FALSE(FileExists(dir.File("Setting.ini")));
    SetProgramFolders(previous);
}

}  // namespace
}  // namespace vq
