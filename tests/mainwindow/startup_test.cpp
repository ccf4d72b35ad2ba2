/*
 * Runs the program's start-up in a temporary program folder, first step by step (edition word,
 * locale, language, setting files) and then whole through RunStartup. The steps pass their results
 * on in globals such as CountryVariant, LanguageFileName, BandVariant and DataFilePath, and the
 * tests check these afterwards. Files on disk are the other input and output: a test writes them
 * first, then reads back what start-up stored. Message boxes are recorded, so a test can tell a
 * silent outcome from a reported one.
 */
#include "mainwindow/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "platform/serial_port_list.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class StartupTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
    // These globals outlive the fixture, so each goes back to its default. The band text is set
    // before ParseBandString, which takes no argument, and the factory data are rebuilt last, with
    // the defaults in place.
    void TearDown() override {
        unsetenv(kLocaleVariable);
        CountryVariant = true;
        CountryDataText.clear();
        SelectLanguage(1);
        LanguageFileName = "english.ini";
        SameName = 0;
        LastFile.clear();
        ExtendedSwitches.fill(0);
        BandVariant = 0;
        BandText = GetBandRangeText(0);
        ParseBandString();
        InitAllData();
    }
    // Goes through the real file, so CountryVariant and the edition text are set as at start-up.
    // An empty word leaves a file with just a line break.
    void Edition(const char* word) {
        test::WriteFile(folder.File("CountryData.ini"), std::string(word) + "\r\n");
        ReadCountryVariant();
    }
};

// Only locale 0x0804 lets the edition word decide: Soft_TChina gives 3, Soft_English 1, anything
// else 2. 0x0404 gives 3 even for Soft_English, and the remaining locales give English even for
// Soft_TChina.
TEST_F(StartupTest, LanguageFollowsTheLocaleAndTheEditionWord) {
    struct Case {
        uint32_t locale;
        const char* edition;
        int index;
        const char* file;
    } cases[] = {
        {0x0804, "Soft_TChina", 3, "Tchinese.ini"},  {0x0804, "Soft_English", 1, "english.ini"},
        {0x0804, "Other", 2, "chinese.ini"},         {0x0804, "", 2, "chinese.ini"},
        {0x0404, "Soft_English", 3, "Tchinese.ini"}, {0x0404, "Other", 3, "Tchinese.ini"},
        {0x0409, "Soft_TChina", 1, "english.ini"},   {0x0C04, "Soft_TChina", 1, "english.ini"},
        {0x0407, "Other", 1, "english.ini"},
    };
    for (const Case& c : cases) {
        Edition(c.edition);
        ChooseLanguage(c.locale);
        EXPECT_EQ(LanguageIndex, c.index) << std::hex << c.locale << " " << c.edition;
        EXPECT_EQ(LanguageFileName, c.file) << std::hex << c.locale << " " << c.edition;
        EXPECT_EQ(LanguageFile, std::string("\\language\\") + c.file);
    }
    // The locale is kept as hex text without leading zeros.
    ChooseLanguage(0x0804);
    EXPECT_EQ(SystemLocaleText, "804");
}

// An encoding after the dot or a modifier after the @ does not count, and "-" works like "_". A
// bare "zh" gives 0x0804; "C", "POSIX" and an empty name fall back to 0x0409.
TEST_F(StartupTest, LocaleNamesAndTheOverride) {
    struct Case {
        const char* name;
        uint32_t id;
    } cases[] = {{"zh_CN.UTF-8", 0x0804},
                 {"zh_CN", 0x0804},
                 {"zh-TW", 0x0404},
                 {"zh_TW.Big5", 0x0404},
                 {"zh_HK.UTF-8", 0x0C04},
                 {"zh", 0x0804},
                 {"en_US.UTF-8", 0x0409},
                 {"C", 0x0409},
                 {"POSIX", 0x0409},
                 {"de_DE@euro", 0x0407},
                 {"", 0x0409}};
    for (const Case& c : cases) EXPECT_EQ(LocaleIdFromName(c.name), c.id) << c.name;

    // The variable takes either hex digits or a locale name: "0404" is read as 0x0404, not as
    // decimal 404.
    setenv(kLocaleVariable, "0404", 1);
    EXPECT_EQ(SystemLocaleId(), 0x0404u);
    setenv(kLocaleVariable, "zh_CN.UTF-8", 1);
    EXPECT_EQ(SystemLocaleId(), 0x0804u);
}

TEST_F(StartupTest, SettingFileIsCreatedReadAndWrittenBack) {
    const std::string path = folder.File("Setting.ini");
    // A value the read cannot produce from a missing file, so the zeros below show that the
    // switches were really reset.
    MenuSwitches.fill(5);
    ReadSettingFile();
    EXPECT_EQ(MenuSwitches, (std::array<int16_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(test::ReadFile(path).empty());
    WriteSettingFile();
    // Four 16-bit switches make eight bytes.
    EXPECT_EQ(test::ReadFile(path), std::string(8, '\0'));

    // Low byte first: 01 00 is 1, ff ff is -1, 00 01 is 256 and 07 00 is 7. The length is given
    // because the text holds zero bytes. The four bytes after the switches must survive the write
    // below, which changes only the 07.
    test::WriteFile(path, std::string("\x01\x00\xff\xff\x00\x01\x07\x00tail", 12));
    ReadSettingFile();
    EXPECT_EQ(MenuSwitches, (std::array<int16_t, 4>{1, -1, 256, 7}));
    MenuSwitches[3] = 9;
    WriteSettingFile();
    EXPECT_EQ(test::ReadFile(path), std::string("\x01\x00\xff\xff\x00\x01\x09\x00tail", 12));

    // A file that ends too early counts as filled up with zeros: the single byte 02 gives 2 for
    // the first switch and 0 for the rest.
    test::WriteFile(path, std::string("\x02", 1));
    ReadSettingFile();
    EXPECT_EQ(MenuSwitches, (std::array<int16_t, 4>{2, 0, 0, 0}));
}

TEST_F(StartupTest, UnreadableSettingFileTurnsTheSwitchesOn) {
    // A folder in place of the file cannot be read.
    test::WriteFile(folder.File("Setting.ini/x"), "");
    // Unlike a missing file, which gives zeros, a failed read sets all four switches to 1.
    ReadSettingFile();
    EXPECT_EQ(MenuSwitches, (std::array<int16_t, 4>{1, 1, 1, 1}));
}

TEST_F(StartupTest, SetupFileKeys) {
    const std::string setup = folder.File("language/mysetup.ini");
    // Blanks around a value are dropped, those inside the path are kept.
    test::WriteFile(setup, "[language]\r\nSameName= 1 \r\nLastFile= /data/my file.rdt \r\n");
    ClearProfileCache();
    ReadSetupFile();
    EXPECT_EQ(SameName, 1);
    EXPECT_EQ(LastFile, "/data/my file.rdt");

    // A value that is no number gives 0, and a missing LastFile key clears the path read before
    // instead of leaving it.
    test::WriteFile(setup, "[language]\r\nSameName=yes\r\n");
    ClearProfileCache();
    ReadSetupFile();
    EXPECT_EQ(SameName, 0);
    EXPECT_EQ(LastFile, "");
}

TEST_F(StartupTest, StartUpBuildsFactoryDataAndOpensTheLastFile) {
    test::WriteFile(folder.File("CountryData.ini"), "Soft_TChina\r\n");
    test::WriteFile(folder.File("Init.EXT"), std::string(100, '\x01'));
    setenv(kLocaleVariable, "0804", 1);

    // A file saved by an earlier run.
    InitAllData();
    BandVariant = 3;
    DataFilePath = folder.File("last.rdt");
    ASSERT_TRUE(StoreDataFile());
    messages.Clear();
    // The saved file holds band 3. With the global back at 0, the 3 expected after start-up can
    // only come from loading that file.
    BandVariant = 0;
    const std::string setup = folder.File("language/mysetup.ini");
    WriteProfileString("language", "LastFile", DataFilePath, setup);
    InitAllData();
    // A leftover selection, to show that start-up resets it.
    CurrentListType = 5;
    CurrentRowByList[3] = 9;

    RunStartup();
    EXPECT_FALSE(CountryVariant);
    EXPECT_EQ(LanguageFileName, "Tchinese.ini");
    EXPECT_EQ(ExtendedSwitches[0], 1);
    // The file has a 1 at this position too, but switch 6 must still come out as 0.
    EXPECT_EQ(ExtendedSwitches[6], 0);
    EXPECT_EQ(CurrentListType, 0);
    EXPECT_EQ(CurrentRowByList[3], 0);
    EXPECT_EQ(ModelName, "VQ-RK8");
    EXPECT_EQ(DataFilePath, folder.File("last.rdt"));
    EXPECT_FALSE(IsUntitled);
    EXPECT_EQ(BandVariant, 3);
    EXPECT_EQ(BandText, GetBandRangeText(3));
    // Start-up has read the settings, which creates the missing file empty; nothing has written
    // switches to it yet.
    EXPECT_TRUE(test::ReadFile(folder.File("Setting.ini")).empty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(StartupTest, TheConfiguredPortIsCheckedAndWrittenBack) {
    test::TempDir devices;
    // The device root is a global that TearDown does not restore, so the test keeps the old one
    // and puts it back at the end.
    const std::string previousRoot = SerialDeviceRoot();
    SetSerialDeviceRoot(devices.path());
    test::WriteFile(devices.File("ttyUSB0"), "");
    const std::string setup = folder.File("language/mysetup.ini");
    // The configured port does not exist under the device root; ttyUSB0 is the only one there, so
    // start-up must take it and store it in place of the old name. The stored handle 5 must become
    // 0.
    test::WriteFile(setup, "[language]\r\ncomPort=/dev/ttyUSB9\r\nCommHandle=5\r\n");
    ClearProfileCache();
    RunStartup();
    EXPECT_EQ(comPort, devices.File("ttyUSB0"));
    EXPECT_EQ(GetProfileString("language", "comPort", "", setup), devices.File("ttyUSB0"));
    EXPECT_EQ(GetProfileString("language", "CommHandle", "", setup), "0");
    EXPECT_EQ(TransferTargets, (std::array<int16_t, 2>{0, 1}));
    SetSerialDeviceRoot(previousRoot);
    comPort.clear();
}

// A last file that cannot be loaded leaves an untitled document with factory data. The two cases
// differ in the message: a damaged file is reported, a missing one is passed over silently.
TEST_F(StartupTest, ALastFileThatFailsToLoadKeepsTheFactoryData) {
    test::WriteFile(folder.File("broken.rdt"), "V1238 not a data file");
    WriteProfileString("language", "LastFile", folder.File("broken.rdt"), folder.File("language/mysetup.ini"));
    RunStartup();
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_TRUE(IsUntitled);
    EXPECT_EQ(WorkingData().Channels[0].Name.Str(), "Channel 1");
    EXPECT_FALSE(messages.Messages().empty());  // the loader said why

    messages.Clear();
    WriteProfileString("language", "LastFile", folder.File("missing.rdt"), folder.File("language/mysetup.ini"));
    RunStartup();
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(StartupTest, AFileNamedOnTheCommandLineOpensInsteadOfTheLastFile) {
    InitAllData();
    // The two files differ in their band, 3 against 2, so BandVariant shows which one was opened.
    BandVariant = 3;
    DataFilePath = folder.File("last.rdt");
    ASSERT_TRUE(StoreDataFile());
    BandVariant = 2;
    DataFilePath = folder.File("named.rdt");
    ASSERT_TRUE(StoreDataFile());
    messages.Clear();
    const std::string setup = folder.File("language/mysetup.ini");
    WriteProfileString("language", "LastFile", folder.File("last.rdt"), setup);

    // Named by a relative path: opened, and the next start's last file.
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The relative name resolves against the current folder, which is switched just for this call.
    // The path kept afterwards must be the full one, or the next start from another folder would
    // not find the file.
    std::filesystem::current_path(folder.path());
    RunStartup("named.rdt");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(DataFilePath, folder.File("named.rdt"));
    EXPECT_EQ(BandVariant, 2);
    EXPECT_FALSE(IsUntitled);
    EXPECT_EQ(GetProfileString("language", "LastFile", "", setup), folder.File("named.rdt"));
    EXPECT_TRUE(messages.Messages().empty());

    // A named file that fails to load keeps the factory data and says why; the
    // last file is neither opened nor forgotten.
    WriteProfileString("language", "LastFile", folder.File("last.rdt"), setup);
    // A missing file is reported here, though a missing last file is not: the user asked for this
    // one by name.
    for (const char* name : {"missing.rdt", "broken.rdt"}) {
        test::WriteFile(folder.File("broken.rdt"), "V1238 not a data file");
        messages.Clear();
        RunStartup(folder.File(name));
        EXPECT_EQ(DataFilePath, "new.rdt") << name;
        EXPECT_TRUE(IsUntitled) << name;
        EXPECT_FALSE(messages.Messages().empty()) << name;
        EXPECT_EQ(GetProfileString("language", "LastFile", "", setup), folder.File("last.rdt")) << name;
    }
}

TEST_F(StartupTest, InstalledStartUpWritesOnlyToTheSettingsFolder) {
    test::TempDir config;
    const std::string settings = config.File("VQ_RK8");
    test::WriteFile(folder.File("Init.EXT"), std::string(100, '\x01'));
    const ProgramFolders previous = CurrentProgramFolders();
    // The first folder holds the shipped files, the second takes what the program writes. The
    // setting is global, so the previous pair is put back at the end.
    SetProgramFolders({folder.path(), settings});
    ClearProfileCache();
    // Lists each path with its size, so a file added, removed or resized in the program folder
    // changes the text.
    auto listing = [&] {
        std::string names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path()))
            names += e.path().string() + " " + std::to_string(e.is_regular_file() ? e.file_size() : 0) + "\n";
        return names;
    };
    // Taken once Init.EXT is in place and before anything is saved, so it is the state the program
    // folder must still have at the end.
    const std::string shipped = listing();

    InitAllData();
    DataFilePath = config.File("mine.rdt");
    ASSERT_TRUE(StoreDataFile());
    messages.Clear();
    RunStartup(config.File("mine.rdt"));
    WriteSettingFile();
    SaveExtendedSwitches();

    EXPECT_EQ(ExtendedSwitches[0], 1);  // the shipped block, read
    EXPECT_EQ(LanguageFileName, "english.ini");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(GetProfileString("language", "LastFile", "", settings + "/language/mysetup.ini"),
              config.File("mine.rdt"));
    // No settings file existed, so the switches were read as zeros and are written as eight zero
    // bytes.
    EXPECT_EQ(test::ReadFile(settings + "/Setting.ini"), std::string(8, '\0'));
    // The switches come from the shipped Init.EXT but are saved to a copy in the settings folder.
    EXPECT_EQ(test::ReadFile(settings + "/Init.EXT").substr(0, 6), std::string(6, '\x01'));
    EXPECT_EQ(listing(), shipped);
    SetProgramFolders(previous);
    // Drops what was cached while the folders were split, so later tests read their own files.
    ClearProfileCache();
}

}  // namespace
}  // namespace vq
