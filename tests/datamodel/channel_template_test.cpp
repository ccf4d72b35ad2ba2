/*
 * Checks the template for new channels: how it is loaded from and saved to Default.ini in a
 * temporary program folder, and how channels are made from it. Load and save both work on the
 * global ChannelTemplate, so a test changes that record, calls one of them, and compares the
 * record or the file's bytes. A load that finds no usable file falls back to factory values
 * without a message, while a failed save returns false, shows a message and leaves the file as it
 * was.
 */
#include "datamodel/channel_template.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "datamodel/band.h"
#include "datamodel/codeplug.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class ChannelTemplateTest : public ::testing::Test {
protected:
    // The template and the channel list are globals, so both start from zeroed records whatever
    // ran before.
    void SetUp() override {
        WorkingData().Channels.fill({});
        ChannelTemplate = ChannelRecord{};
    }
    // The write hook and the code page are also process-wide. Left in place, they would make later
    // tests fail to save or encode names differently.
    void TearDown() override {
        SetWriteFaultHook(nullptr);
        ResetSystemCodePage();
        BandText = GetBandRangeText(0);
        ParseBandString();
        ChannelTemplate = ChannelRecord{};
        WorkingData().Channels.fill({});
    }
    std::string Path() const { return folder.File("Default.ini"); }
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
};

TEST_F(ChannelTemplateTest, AMissingFileGivesTheFactoryTemplate) {
    // Values that differ from the factory ones, to show which fields a reset replaces: Power goes
    // from 3 to 2, while ID and Contact_Ref stay.
    ChannelTemplate.ID = 77;
    ChannelTemplate.Contact_Ref = 5;
    ChannelTemplate.Power = 3;
    LoadChannelTemplate();
    const ChannelRecord& t = ChannelTemplate;
    EXPECT_EQ(t.RX_Fre, 440);
    EXPECT_EQ(t.CH_Type, 1);
    EXPECT_EQ(t.Power, 2);
    EXPECT_EQ(t.Dec_DCS, 17);
    EXPECT_EQ(t.Enc_DCS, 17);
    EXPECT_EQ(t.Dec_Type, 0);
    EXPECT_EQ(t.Enc_Type, 0);
    EXPECT_EQ(t.Define_CTCSS, 2511);
    EXPECT_EQ(t.ScanList, 255);
    EXPECT_EQ(t.CC, 1);
    EXPECT_EQ(t.Valid, 1);
    EXPECT_EQ(t.Name.Str(), "Channel 1");
    EXPECT_EQ(t.ID, 77);  // kept by a reset
    EXPECT_EQ(t.Contact_Ref, 5);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ChannelTemplateTest, SaveAndLoadGiveBackTheSameTemplate) {
    LoadChannelTemplate();
    ChannelRecord t = ChannelTemplate;
    // The values cover fractions, negative numbers, a number using all four bytes and a full byte,
    // so a field stored too narrow or without its sign would not come back equal.
    t.RX_Fre = 433.0125;
    t.Offset_Dir = 2;
    t.Offset_Fre = 7.6;
    t.Call_ID_Index = -123456;
    t.Contact_Ref = 0x12345678;
    t.R2ToneDecGroup = -2;
    t.Ranging = 1;
    t.Direct_Mode = 255;
    t.Name.Set("My default");
    ChannelTemplate = t;
    ASSERT_TRUE(SaveChannelTemplate());
    std::string bytes = test::ReadFile(Path());
    ASSERT_EQ(bytes.size(), kChannelTemplateRecordSize);
    // The name takes bytes 90 to 105 and is filled up with blanks to 16.
    EXPECT_EQ(bytes.substr(90, 16), "My default      ");  // the name, one byte a character

    // Clearing the global first means that a load which did nothing would fail the comparison.
    ChannelTemplate = ChannelRecord{};
    LoadChannelTemplate();
    EXPECT_TRUE(ChannelTemplate == t);

    // A longer file keeps its tail; a load ignores it.
    test::WriteFile(Path(), bytes + "TAIL");
    // Power changes so that the second save has new bytes to write over the front of the longer
    // file.
    t.Power = 0;
    ChannelTemplate = t;
    ASSERT_TRUE(SaveChannelTemplate());
    EXPECT_EQ(test::ReadFile(Path()).substr(kChannelTemplateRecordSize), "TAIL");
    ChannelTemplate = ChannelRecord{};
    LoadChannelTemplate();
    EXPECT_TRUE(ChannelTemplate == t);
}

TEST_F(ChannelTemplateTest, DoubleByteNamesFitWhenTheirBytesDo) {
    // The code page decides how many bytes a name takes, so it is set before the name is saved.
    SetSystemCodePage(CodePage::Gbk);
    LoadChannelTemplate();
    ChannelTemplate.Name.Set("频道八个汉字名称");  // 8 characters, 16 bytes
    const ChannelRecord t = ChannelTemplate;
    ASSERT_TRUE(SaveChannelTemplate());
    LoadChannelTemplate();
    EXPECT_TRUE(ChannelTemplate == t);

    ChannelTemplate.Name.Set("频道八个汉字名称X");  // 17 bytes: refused, the file stays
    // The file now holds the 16-byte name. Comparing its bytes after each refusal shows that the
    // name is checked before anything in the file changes.
    const std::string before = test::ReadFile(Path());
    EXPECT_FALSE(SaveChannelTemplate());
    EXPECT_EQ(test::ReadFile(Path()), before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("SaveChannelTemplate_Error"), std::string::npos);

    SetSystemCodePage(CodePage::Windows1252);
    ChannelTemplate.Name.Set("频道");  // not in the code page: refused, not turned into "?"
    EXPECT_FALSE(SaveChannelTemplate());
    EXPECT_EQ(test::ReadFile(Path()), before);
}

TEST_F(ChannelTemplateTest, AFailedSaveIsReportedAndKeepsTheFile) {
    LoadChannelTemplate();
    ASSERT_TRUE(SaveChannelTemplate());
    const std::string before = test::ReadFile(Path());
    // Makes the record differ from the file, so that equal bytes afterwards prove the old contents
    // were kept.
    ChannelTemplate.Power = 0;
    // A hook that returns false makes the write fail. It is taken out again right after the save.
    SetWriteFaultHook([](size_t) { return false; });
    EXPECT_FALSE(SaveChannelTemplate());
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(test::ReadFile(Path()), before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the prefix.
    EXPECT_EQ(messages.Messages()[0].text.rfind("SaveChannelTemplate_Error: ", 0), 0u);
}

TEST_F(ChannelTemplateTest, AShortOrUnreadableFileGivesTheFactoryTemplate) {
    ChannelTemplate.Power = 3;
    // One byte less than a record. With Power at 3 before and 0x01 bytes in the file, a Power of 2
    // can come only from the factory values.
    test::WriteFile(Path(), std::string(kChannelTemplateRecordSize - 1, '\x01'));
    LoadChannelTemplate();
    EXPECT_EQ(ChannelTemplate.Power, 2);

    ChannelTemplate.Power = 3;
    // The file has to go first, as a folder cannot be created under a name that a file holds.
    std::filesystem::remove(Path());
    std::filesystem::create_directory(Path());  // a folder of that name cannot be read
    LoadChannelTemplate();
    EXPECT_EQ(ChannelTemplate.Power, 2);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ChannelTemplateTest, ChannelsMadeFromTheTemplate) {
    LoadChannelTemplate();
    ChannelTemplate.Valid = 0;  // creation still makes a used channel
    ChannelTemplate.Name.Set("Home");
    // The arguments are the channel number, receive frequency, offset direction and offset.
    // Numbers count from 1, so channel 4002 lands at index 4001.
    ASSERT_TRUE(CreateChannelFromTemplate(4002, 145.5, 1, 0.6));
    const ChannelRecord& vfo = WorkingData().Channels[4001];
    EXPECT_EQ(vfo.ID, 4002);
    EXPECT_EQ(vfo.Valid, 1);
    EXPECT_EQ(vfo.RX_Fre, 145.5);
    EXPECT_EQ(vfo.Offset_Dir, 1);
    EXPECT_EQ(vfo.Offset_Fre, 0.6);
    // This channel gets a name of its own and not the template's "Home", while Power below does
    // come from the template.
    EXPECT_EQ(vfo.Name.Str(), "Channel VFO B");
    EXPECT_EQ(vfo.Power, 2);
    // 0 and 4003 lie just outside the numbers that can be created, and both are refused.
    EXPECT_FALSE(CreateChannelFromTemplate(0, 1, 0, 0));
    EXPECT_FALSE(CreateChannelFromTemplate(4003, 1, 0, 0));
}

}  // namespace
}  // namespace vq
