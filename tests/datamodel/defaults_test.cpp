/*
 * Sets up leftovers in the shared working document, runs InitAllData or NewData over them and
 * compares the outcome with literal values, so the tests fix which fields a reset writes and which
 * it leaves alone. The band globals have to be parsed before a reset, because the default channel
 * frequencies, scan limits and repeater ranges follow the current receive ranges. The fixture puts
 * the band, clipboard, hook and template globals back, but the document stays as the last reset
 * left it. The last test covers the separate global RadioInfo record, which is filled from a
 * calendar date.
 */
#include "datamodel/defaults.h"

#include <gtest/gtest.h>

#include "datamodel/band.h"
#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/document_state.h"
#include "datamodel/list_clipboard.h"
#include "datamodel/main_window_hooks.h"
#include "datamodel/radio_info.h"
#include "datamodel/radio_recordings.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class DefaultsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // These globals outlive the fixture: a variant left over from one test would shift the
        // frequencies that the next one expects. BandText comes before ParseBandString, which
        // takes no argument and works from the globals.
        BandVariant = 0;
        BandText = GetBandRangeText(0);
        ParseBandString();
        ListClipboardFlags.fill(0);
        // The hook may hold a lambda that refers to a counter local to a test, so it must not stay
        // callable once that test has ended.
        MainWindow().ShowListByData = nullptr;
        ChannelTemplate = ChannelRecord{};
    }
    static void UseVariant(int v) {
        BandVariant = static_cast<int16_t>(v);
        BandText = GetBandRangeText(v);
        // ASSERT_TRUE needs a void function and returns from this helper alone; the calling test
        // goes on with the failure recorded.
        ASSERT_TRUE(ParseBandString());
    }
    test::TempProgramFolder folder;  // no "Default.ini": the factory template
    // Collects message boxes while the fixture lives, which lets a test prove that a reset raised
    // none.
    ScopedRecordingMessages messages;
};

// Positions of the used entries of a list.
template <typename List>
std::vector<size_t> Used(const List& list) {
    std::vector<size_t> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (IsUsed(list[i].Valid)) out.push_back(i);
    return out;
}

TEST_F(DefaultsTest, AFreshDocumentHoldsExactlyTheDefaultEntries) {
    Codeplug& cp = WorkingData();
    // Leftovers of an earlier document.
    cp.Channels[10].Valid = 1;
    cp.Channels[10].RX_Fre = 145.5;
    // High indexes such as 159999 and 49999 show that the reset reaches far into the long lists
    // and not just their first entries.
    cp.DigitalContactList[159999].Valid = 1;
    cp.Zones[3].Valid = 1;
    cp.GroupLists[249].Valid = 1;
    cp.RoamChannels[5].Valid = 1;
    cp.RoamChannels[5].RX_Fre = 430.5;
    RadioRecordings()[49999] = {.ID = 0, .Valid = 1, .Data_Len = 20};
    ListClipboardFlags[5] = -1;
    // A file name and a cleared flag imitate an opened document; the reset has to turn both back
    // into those of a new one.
    IsUntitled = false;
    DataFilePath = "old.rdt";

    InitAllData();
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Used(cp.Channels), (std::vector<size_t>{0, 1, 4000, 4001}));
    const char* names[] = {"Channel 1", "Channel 2", "Channel VFO A", "Channel VFO B"};
    // The bands alternate: Channel 1 and VFO A take the middle of the first range, Channel 2 and
    // VFO B that of the second.
    const double freqs[] = {440.0, 155.0, 440.0, 155.0};
    const size_t slots[] = {0, 1, 4000, 4001};
    for (int k = 0; k < 4; ++k) {
        const ChannelRecord& c = cp.Channels[slots[k]];
        EXPECT_EQ(c.Name.Str(), names[k]);
        EXPECT_EQ(c.RX_Fre, freqs[k]);
        // IDs are one-based positions, so slot 4001 carries ID 4002.
        EXPECT_EQ(c.ID, static_cast<int16_t>(slots[k] + 1));
        EXPECT_EQ(c.Offset_Dir, 0);
        EXPECT_EQ(c.CH_Type, 1);
        EXPECT_EQ(c.Contact_Ref, 0);  // taken from the template like every other setting
    }
    EXPECT_EQ(cp.Channels[10].RX_Fre, 145.5);  // a freed channel keeps its fields
    // Two fields of a freed channel are rewritten after all: the contact reference becomes -1,
    // where a default channel has 0, and the ID is the position plus one.
    EXPECT_EQ(cp.Channels[10].Contact_Ref, -1);
    EXPECT_EQ(cp.Channels[10].ID, 11);

    EXPECT_EQ(Used(cp.Contacts), std::vector<size_t>{0});
    EXPECT_EQ(cp.Contacts[0].Name.Str(), "Contact 1");
    EXPECT_EQ(cp.Contacts[0].City.Str(), "Unknown");
    EXPECT_EQ(cp.Contacts[0].Call_Type, 1);
    EXPECT_EQ(cp.Contacts[0].Radio_ID, 1);
    EXPECT_EQ(cp.Contacts[9999].Radio_ID, 10000);
    EXPECT_TRUE(Used(cp.DigitalContactList).empty());
    EXPECT_EQ(cp.DigitalContactList[159999].ID, 160000);
    EXPECT_EQ(Used(cp.FmChannels), (std::vector<size_t>{0, 100}));
    EXPECT_EQ(cp.FmChannels[0].Fre, 88.0);
    EXPECT_EQ(cp.FmChannels[0].Scan, 1);
    EXPECT_EQ(cp.FmChannels[100].Scan, 0);
    EXPECT_TRUE(Used(cp.RadioIds).empty());
    EXPECT_TRUE(Used(cp.Zones).empty());
    EXPECT_TRUE(Used(cp.ScanLists).empty());
    EXPECT_TRUE(Used(cp.AddressBook).empty());
    EXPECT_TRUE(Used(cp.CallLog2).empty());
    EXPECT_TRUE(Used(cp.Messages1).empty());
    EXPECT_TRUE(Used(cp.PresetMessages).empty());
    EXPECT_TRUE(Used(cp.Recordings).empty());
    // The radio's recording list, kept apart from the document, is emptied too.
    EXPECT_TRUE(Used(RadioRecordings()).empty());
    EXPECT_EQ(RadioRecordings()[49999].ID, 50000);
    EXPECT_TRUE(Used(cp.GroupLists).empty());
    EXPECT_TRUE(Used(cp.RoamChannels).empty());
    EXPECT_EQ(cp.RoamChannels[5].RX_Fre, 430.5);  // only the used flag is reset
    EXPECT_TRUE(Used(cp.TwoToneDecodes).empty());

    EXPECT_TRUE(IsUntitled);
    EXPECT_EQ(DataFilePath, "new.rdt");
    EXPECT_EQ(ListClipboardFlags[5], 0);
    EXPECT_EQ(cp.RadioSettings.Identity.Model.Str(), "VQ-RK8");
    EXPECT_EQ(cp.RadioSettings.Identity.DataVersion.Str(), "V100");
    // Both copies have to agree after a reset, otherwise comparing them would report edits in a
    // new document.
    EXPECT_TRUE(SavedData() == WorkingData());
}

TEST_F(DefaultsTest, ChannelsSitAtTheMiddlesOfTheReceiveRanges) {
    UseVariant(10);
    InitAllData();
    // A reference to the live document, so the second reset below shows through it without another
    // fetch.
    const Codeplug& cp = WorkingData();
    EXPECT_EQ(cp.Channels[0].RX_Fre, 440.0);
    EXPECT_EQ(cp.Channels[1].RX_Fre, 155.0);
    EXPECT_EQ(cp.Channels[4000].RX_Fre, 440.0);
    EXPECT_EQ(cp.Channels[4001].RX_Fre, 155.0);
    EXPECT_EQ(cp.RadioSettings.Identity.BandVariant, 10);
    EXPECT_EQ(SavedData().RadioSettings.Identity.BandVariant, 10);

    // The middle is (446 + 447) / 2 = 446.5. Resetting twice in one test also shows that the
    // ranges are read afresh and not kept from the first run.
    UseVariant(6);  // 446-447 / 136-174
    InitAllData();
    EXPECT_EQ(cp.Channels[0].RX_Fre, 446.5);
    EXPECT_EQ(cp.RadioSettings.Options.VFO_Scan_UHF_Start, 446.0f);
    EXPECT_EQ(cp.RadioSettings.Options.VFO_Scan_UHF_End, 447.0f);
    EXPECT_EQ(cp.RadioSettings.Options.VFO_Scan_VHF_End, 174.0f);
    EXPECT_EQ(cp.AutoRepeaterRanges.UHF_Min, 446.0);
    EXPECT_EQ(cp.AutoRepeaterRanges.VHF_Max, 174.0);
}

TEST_F(DefaultsTest, ASavedTemplateShapesTheNextNewDocument) {
    InitAllData();
    ChannelTemplate.Power = 0;
    // Valid and Name are decoys: the reset takes Power from the template but sets the used flag
    // and builds the numbered name itself.
    ChannelTemplate.Valid = 0;
    ChannelTemplate.Name.Set("Ignored stem");
    ASSERT_TRUE(SaveChannelTemplate());
    EXPECT_EQ(WorkingData().Channels[0].Power, 2);  // existing channels stay
    InitAllData();
    const ChannelRecord& c = WorkingData().Channels[1];
    EXPECT_EQ(c.Power, 0);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Name.Str(), "Channel 2");
}

TEST_F(DefaultsTest, SettingsGetTheirResetValuesAndKeepTheRest) {
    Codeplug& cp = WorkingData();
    // Refers to the record inside the working document, so the values written here are the ones
    // the reset meets, and the checks below read its result.
    RadioSettingsRecord& rs = cp.RadioSettings;
    rs.Options.Remote_Disable = 7;
    rs.Options.TOT = 9;
    rs.FiveTone.PTT_ID_Begin.Code.Set("123");
    rs.FiveTone.PTT_ID_Begin.Valid = 1;
    rs.FiveTone.Tone_Codes[4].Text.Set("keep");
    rs.FiveTone.Tone_Codes[4].Valid = 1;
    rs.Alarm.LW_Response_Time = 6;
    rs.Alarm.Alarm_CH = 12;
    cp.Zones[7].Valid = 1;
    cp.Zones[7].Cur_CH = 50;
    cp.ScanLists[2].Member_Flags[3] = 4;
    cp.EncryptionCodes[31].Key = 5;
    cp.AutoRepeaterOffsets[0].Offset_Fre = 5;

    InitAllData();
    EXPECT_EQ(rs.Options.Remote_Disable, 7);
    EXPECT_EQ(rs.Options.TOT, 0);
    EXPECT_EQ(rs.Options.Key_Func[9], 9);
    EXPECT_EQ(rs.Options.APRS_Fre, 445.0);
    EXPECT_EQ(rs.Options.Call_Contact_Select, 1);
    // Raw is compared because the reset fills this text with fourteen blanks and does not leave it
    // empty.
    EXPECT_EQ(rs.Options.Power_On_Text1.Raw(), std::u16string(14, u' '));
    // Disabling an entry clears its flag but not its text, so the code "123" survives.
    EXPECT_EQ(rs.FiveTone.PTT_ID_Begin.Valid, 0);
    EXPECT_EQ(rs.FiveTone.PTT_ID_Begin.Code.Str(), "123");
    EXPECT_EQ(rs.FiveTone.Tone_Codes[4].Valid, 0);
    EXPECT_EQ(rs.FiveTone.Tone_Codes[4].ID, 5);
    EXPECT_EQ(rs.FiveTone.Tone_Codes[4].Period, 70);
    EXPECT_EQ(rs.FiveTone.Tone_Codes[4].Text.Str(), "keep");
    EXPECT_EQ(rs.FiveTone.User_Tones[15], 9300);
    EXPECT_EQ(rs.FiveTone.Option26, 13);
    EXPECT_EQ(rs.Dtmf.Separator, 14);
    EXPECT_EQ(rs.Dtmf.Own_ID.Str(), "000");
    EXPECT_EQ(rs.TwoTone.Tone_1, 321.7);
    EXPECT_EQ(rs.TwoTone.Long_Tone_Time, 10);
    EXPECT_EQ(rs.TwoTone.Tone_Codes[23].ID, 24);
    // Unlike the tone codes above, whose entry 23 has ID 24, this list numbers from zero: entry 15
    // has ID 15.
    EXPECT_EQ(cp.TwoToneDecodes[15].ID, 15);
    EXPECT_EQ(rs.Alarm.LW_Response_Time, 6);
    EXPECT_EQ(rs.Alarm.Alarm_CH, 0);
    EXPECT_EQ(rs.Alarm.D_Alarm_CH, 1);
    EXPECT_EQ(rs.Alarm.Alarm_TX_Time, 31);
    // Entry 12 holds 13, its position plus one, but entry 13 holds 1, so that rule does not run on
    // past entry 12.
    EXPECT_EQ(rs.OneKey.One_Keys[13].Key_Setting2, 1);
    EXPECT_EQ(rs.OneKey.One_Keys[12].Key_Setting2, 13);
    EXPECT_EQ(rs.OneKey.One_Keys[0].Option18, -1);
    EXPECT_EQ(rs.OneKey.Status_Messages[31].ID, 32);
    EXPECT_EQ(cp.AlertTones.Idle_Tone[2].Fre, 2000);
    EXPECT_EQ(cp.AlertTones.Idle_Tone[3].Fre, 0);
    EXPECT_EQ(cp.AlertTones.Reset_Tone[4].Time, 100);
    EXPECT_EQ(cp.Aprs.Path.Str(), "WIDE1-1,WIDE2-1");
    EXPECT_EQ(cp.Aprs.Long_Deg, 113);
    EXPECT_EQ(cp.Aprs.DCS, 17);
    EXPECT_EQ(cp.Zones[7].Cur_CH, 0);
    EXPECT_EQ(cp.Zones[7].Cur_Sub_CH, 1);
    // An empty member slot is -1, since 0 would be a usable index.
    EXPECT_EQ(cp.Zones[7].Members[249], -1);
    EXPECT_EQ(cp.ScanLists[2].Member_Flags[3], 4);  // not named by the reset
    EXPECT_EQ(cp.ScanLists[2].Back_Scan_B, 30);
    EXPECT_EQ(cp.ScanLists[2].TX_Resume, 31);
    EXPECT_EQ(cp.PresetMessages[99].Text_Slot, 99);
    EXPECT_EQ(cp.EncryptionCodes[31].Key, 0xFFFF);
    EXPECT_EQ(cp.AutoRepeaterOffsets[0].Offset_Fre, 0);
    EXPECT_EQ(cp.GroupLists[0].Members[63], -1);
}

TEST_F(DefaultsTest, NewDataRepaintsTheMainWindow) {
    int repaints = 0;
    MainWindow().ShowListByData = [&] {
        ++repaints;
        // The comparison sits inside the hook because order matters: once NewData has returned,
        // the copies would match even if the repaint had come too early.
        EXPECT_TRUE(SavedData() == WorkingData());  // after the factory data are complete
    };
    // Makes the working copy differ from the saved one before the call, and doubles as the
    // leftover that must be gone afterwards.
    WorkingData().Channels[3].Valid = 1;
    NewData();
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(WorkingData().Channels[3].Valid, 0);
}

TEST(RadioInfoDefaults, DatedStartUpValues) {
    RadioInfo.Area_Code = "x";
    RadioInfo.Bcd_Code = 9;
    InitRadioInfo(CalendarDate{2024, 3, 5});
    // Eight date digits, 20240305, are followed by 00000001, which makes sixteen characters. The
    // batch number further down starts with the month, 03.
    EXPECT_EQ(RadioInfo.Serial_No.Str(), "2024030500000001");
    EXPECT_EQ(RadioInfo.Product_Date.Str(), "2024-03-05");
    EXPECT_EQ(RadioInfo.Sell_Date.Str(), "2024-03-05");
    EXPECT_EQ(RadioInfo.Batch_No.Str(), "03-1-E-1");
    EXPECT_EQ(RadioInfo.Radio_Model, "VQ-RK8");
    EXPECT_EQ(RadioInfo.Area_Code, "");
    EXPECT_EQ(RadioInfo.Seller.Str(), "");
    EXPECT_EQ(RadioInfo.Bcd_Code, 0);
    // Without a date argument the digits are not fixed, so just the length of 8 + 8 = 16 is
    // checked.
    InitRadioInfo();
    EXPECT_EQ(RadioInfo.Serial_No.Str().size(), 16u);
    // This test has no fixture, so it has to clear the global record itself.
    RadioInfo = EmbeddedInfo{};
}

}  // namespace
}  // namespace vq
