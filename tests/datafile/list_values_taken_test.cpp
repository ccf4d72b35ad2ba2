// Values a data file holds that its lists can neither show nor carry in their
// list files: an open takes each as a new entry holds it (a reference to no
// entry in use as the list import takes one that names none) and names it as
// it was and as it is now, as the editors name it. Values the radio gives a meaning (a tone or a
// frequency beyond what the editors offer) and those a record keeps beside
// what its list shows stay as they are, unnamed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>

#include "datafile/data_file.h"
#include "datafile/field_io.h"
#include "datafile/fixture.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"

namespace vq {
namespace {

using ListValuesTakenIn = test::DataFileFixture;
using test::WriteFile;

// A new document with one entry in use in each list, every reference naming
// an entry in use: it opens without a word.
std::unique_ptr<Codeplug> Base() {
    auto d = NewDocument();
    d->RadioIds[0] = RadioIdRecord{1, 1, 1234, 0, {}};
    d->RadioIds[0].Name.Set("Radio 1");
    ZoneRecord& z = d->Zones[0];
    z.Valid = 1;
    z.Name.Set("Zone 1");
    z.Member_Count = 2;
    z.Members[0] = 0;
    z.Members[1] = 1;
    z.Cur_CH = 0;
    z.Cur_Sub_CH = 1;
    ScanListRecord& s = d->ScanLists[0];
    s.Valid = 1;
    s.Name.Set("Scan List 1");
    s.Member_Count = 1;
    s.Members[0] = 0;
    for (ChannelRecord& c : d->Channels) c.ScanList = 255;
    GroupListRecord& g = d->GroupLists[0];
    g.Valid = 1;
    g.Name.Set("Group List 1");
    g.Member_Count = 1;
    g.Members[0] = 0;  // contact 1, a group call
    d->PresetMessages[0].Valid = 1;
    d->PresetMessages[0].Text.Set("Hello");
    RadioSettingsRecord& rs = d->RadioSettings;
    FiveToneCode& five = rs.FiveTone.Tone_Codes[0];
    five.Valid = 1;
    five.Code.Set("123");
    five.Code_Len = 3;
    TwoToneCode& two = rs.TwoTone.Tone_Codes[0];
    two.Valid = 1;
    two.Tone_A = 1000;
    rs.Dtmf.Dtmf_Codes[0].Code.Set("12");
    rs.Dtmf.Dtmf_Codes[0].Code_Len = 2;
    rs.OneKey.Status_Messages[0].Valid = 1;
    rs.OneKey.Status_Messages[0].Text.Set("Busy");
    RoamChannel& r = d->RoamChannels[0];
    r = RoamChannel{1, 430, 435, 1, 0, {}};
    r.Name.Set("Roam");
    return d;
}

struct Case {
    // What the open names (up to the arrow where a new channel, a copy of
    // the channel template, gives the value); "" for nothing.
    const char* named;
    void (*set)(Codeplug&);
};

ChannelRecord& Ch(Codeplug& d) { return d.Channels[0]; }
OneKeyEntry& Key(Codeplug& d) { return d.RadioSettings.OneKey.One_Keys[0]; }

const Case kCases[] = {
    // Choices beyond those of their fields.
    {"Channel 1: Power = 7 \u2192", [](Codeplug& d) { Ch(d).Power = 7; }},
    {"Channel 1: Tx Freq[MHz] = 440.00000 MHz (offset direction 3) \u2192 440.00000 MHz",
     [](Codeplug& d) { Ch(d).Offset_Dir = 3; }},
    {"Channel 1: Reverse = 2 \u2192 Off", [](Codeplug& d) { Ch(d).Reverse = 2; }},
    {"Channel 1: Time Slot = 3 \u2192 1", [](Codeplug& d) { Ch(d).Slot = 2; }},
    {"Channel 1: Color Code = 16 \u2192", [](Codeplug& d) { Ch(d).CC = 16; }},
    {"Channel 1: Reserve = 33 \u2192 0", [](Codeplug& d) { Ch(d).EMG_Key = 33; }},
    {"Channel 1: 2Tone Decode = 17 \u2192 0", [](Codeplug& d) { Ch(d).R2ToneDecGroup = 17; }},
    {"Channel 1: 5Tone ID = 101 \u2192 1", [](Codeplug& d) { Ch(d).RPGRCODE_5T = 100; }},
    {"Channel 1: DTMF ID = 17 \u2192 1", [](Codeplug& d) { Ch(d).DTMFCode = 16; }},
    // A busy lock by the channel's type: analog channels have three.
    {"Channel 1: Busy Lock = 3 \u2192 Off",
     [](Codeplug& d) {
         Ch(d).CH_Type = 0;
         Ch(d).RepLock = 3;
     }},
    {"",
     [](Codeplug& d) {
         Ch(d).CH_Type = 1;
         Ch(d).RepLock = 3;
     }},
    // The tone a channel uses; the one of the other type it keeps beside.
    {"Channel 1: Rx Tone = 52 \u2192 62.5 Hz",
     [](Codeplug& d) {
         Ch(d).Dec_Type = 1;
         Ch(d).Dec_CTCSS = 52;
     }},
    {"Channel 1: Tx Tone = 1024 \u2192",
     [](Codeplug& d) {
         Ch(d).Enc_Type = 2;
         Ch(d).Enc_DCS = 1024;
     }},
    {"",
     [](Codeplug& d) {
         Ch(d).Dec_Type = 2;
         Ch(d).Dec_CTCSS = 200;
         Ch(d).Dec_DCS = 23;
     }},
    // References to no entry in use take what the import gives them.
    {"Channel 1: Contact = 6 \u2192 1", [](Codeplug& d) { Ch(d).Call_ID_Index = 5; }},
    {"Channel 1: Radio ID = 4 \u2192 1", [](Codeplug& d) { Ch(d).Own_ID = 3; }},
    {"Channel 1: Scan List = 8 \u2192 None", [](Codeplug& d) { Ch(d).ScanList = 7; }},
    {"Channel 1: Receive Group List = 9 \u2192 None", [](Codeplug& d) { Ch(d).GroupID = 9; }},
    // Names that other lists find their entries by.
    {"Channel 1: Channel Name \"\" \u2192 \"Channel 1\"", [](Codeplug& d) { Ch(d).Name.Set("  "); }},
    {"Radio ID 1: Name \"\" \u2192 \"Radio 1\"", [](Codeplug& d) { d.RadioIds[0].Name.Set(""); }},
    {"Zone 1: Zone Name \"\" \u2192 \"Zone 1\"", [](Codeplug& d) { d.Zones[0].Name.Set(""); }},
    {"Contact 1: Name \"\" \u2192 \"Contact 1\"", [](Codeplug& d) { d.Contacts[0].Name.Set(""); }},
    {"Group list 1: Group List Name \"\" \u2192 \"Group List 1\"", [](Codeplug& d) { d.GroupLists[0].Name.Set(""); }},
    // Both frequencies: 0 MHz is none in a file.
    {"Channel 1: Rx Freq[MHz] = 0.00000 MHz \u2192 440.00000 MHz", [](Codeplug& d) { Ch(d).RX_Fre = 0; }},
    {"Channel 1: Tx Freq[MHz] = -1.00000 MHz \u2192 440.00000 MHz",
     [](Codeplug& d) {
         Ch(d).Offset_Dir = 2;
         Ch(d).Offset_Fre = Ch(d).RX_Fre + 1;
     }},
    // A frequency, a user tone and a two-tone tone beyond the editors' mean
    // something to the radio; an offset of a simplex channel is kept beside.
    {"", [](Codeplug& d) { Ch(d).RX_Fre = 300; }},
    {"", [](Codeplug& d) { Ch(d).Define_CTCSS = 1; }},
    {"", [](Codeplug& d) { Ch(d).Offset_Fre = 7; }},
    {"", [](Codeplug& d) { d.RadioSettings.TwoTone.Tone_Codes[0].Tone_A = 5000; }},
    {"", [](Codeplug& d) { d.RadioIds[0].Radio_ID = 16777215; }},
    // Members: channels in use, group calls, the current channels among them.
    {"Zone 1: Member Channels = 1, 2, 4 \u2192 1, 2",
     [](Codeplug& d) {
         d.Zones[0].Member_Count = 3;
         d.Zones[0].Members[2] = 3;
     }},
    {"Zone 1: Current Channel = 4001 \u2192 1", [](Codeplug& d) { d.Zones[0].Cur_CH = 4000; }},
    {"Zone 1: Current Sub Channel = 3 \u2192 1", [](Codeplug& d) { d.Zones[0].Cur_Sub_CH = 2; }},
    {"Zone 1: In use = Yes \u2192 No", [](Codeplug& d) { d.Zones[0].Member_Count = 0; }},
    {"Scan list 1: Priority Channel 1 = 8 \u2192 Off", [](Codeplug& d) { d.ScanLists[0].Priority_CH1 = 9; }},
    {"Scan list 1: Priority Channel 2 = 4 \u2192 Off", [](Codeplug& d) { d.ScanLists[0].Priority_CH2 = 5; }},
    {"Scan list 1: Priority = 4 \u2192 Off", [](Codeplug& d) { d.ScanLists[0].Priority_Mode = 4; }},
    {"Scan list 1: Scan List Name \"\" \u2192 \"Scan List 1\"", [](Codeplug& d) { d.ScanLists[0].Name.Set(""); }},
    {"Scan list 1: Member Channels = 1, 4 \u2192 1",
     [](Codeplug& d) {
         d.ScanLists[0].Member_Count = 2;
         d.ScanLists[0].Members[1] = 3;
     }},
    {"Scan list 1: Scan Mode = 2 \u2192 Off", [](Codeplug& d) { d.ScanLists[0].Scan_Mode = 2; }},
    {"Scan list 1: Revert Channel = 8 \u2192 Selected", [](Codeplug& d) { d.ScanLists[0].Return_CH = 8; }},
    {"Group list 1: Contacts = 1 \u2192 ", [](Codeplug& d) { d.Contacts[0].Call_Type = 0; }},
    // Contacts.
    {"Contact 1: Call Type = 3 \u2192 Private Call", [](Codeplug& d) { d.Contacts[0].Call_Type = 3; }},
    {"Contact 1: Call Alert = 3 \u2192 None", [](Codeplug& d) { d.Contacts[0].Ring_Flag = 3; }},
    // Entries in use without what puts them in use.
    {"Preset message 1: In use = Yes \u2192 No", [](Codeplug& d) { d.PresetMessages[0].Text.Set(" "); }},
    {"Status message 1: In use = Yes \u2192 No",
     [](Codeplug& d) { d.RadioSettings.OneKey.Status_Messages[0].Text.Set(""); }},
    {"Five-tone code 1: In use = Yes \u2192 No",
     [](Codeplug& d) { d.RadioSettings.FiveTone.Tone_Codes[0].Code_Len = 0; }},
    {"Five-tone code 1: Standard = 20 \u2192 ZVEI1",
     [](Codeplug& d) { d.RadioSettings.FiveTone.Tone_Codes[0].Standard = 20; }},
    {"Five-tone code 1: Period[ms] = 20 \u2192 70",
     [](Codeplug& d) { d.RadioSettings.FiveTone.Tone_Codes[0].Period = 20; }},
    {"", [](Codeplug& d) { d.RadioSettings.FiveTone.Tone_Codes[0].Code_Len = 5; }},
    {"FM channel 1: Scan = 2 \u2192 Del", [](Codeplug& d) { d.FmChannels[0].Scan = 2; }},
    {"", [](Codeplug& d) { d.FmChannels[0].Fre = 50; }},
    {"Roaming channel 1: Colour Code = 17 \u2192 0", [](Codeplug& d) { d.RoamChannels[0].CC = 17; }},
    {"", [](Codeplug& d) { d.RoamChannels[0].CC = 16; }},
    {"Roaming channel 1: Time Slot = 3 \u2192 Slot 1", [](Codeplug& d) { d.RoamChannels[0].Slot = 3; }},
    // Quick calls and one-touch keys.
    {"Quick call 1: Type = 5 \u2192 None",
     [](Codeplug& d) {
         d.RadioSettings.OneKey.Quick_Calls[0] = {5, 1};
     }},
    {"Quick call 1: Code = 2 \u2192 0",
     [](Codeplug& d) {
         d.RadioSettings.OneKey.Quick_Calls[0] = {1, 2};
     }},
    {"",
     [](Codeplug& d) {
         d.RadioSettings.OneKey.Quick_Calls[0] = {1, 1};
     }},
    {"One-touch key 1: Kind = 2 \u2192 Function", [](Codeplug& d) { Key(d).Key_Setting1 = 2; }},
    {"One-touch key 1: Function = 14 \u2192 Monitor", [](Codeplug& d) { Key(d).Key_Setting2 = 14; }},
    {"", [](Codeplug& d) { Key(d).Key_Setting2 = 0; }},
    {"One-touch key 1: Action = 7 \u2192 None", [](Codeplug& d) { Key(d).Call_Kind = 7; }},
    {"One-touch key 1: Message = 101 \u2192 0", [](Codeplug& d) { Key(d).Msg_Ref = 101; }},
    {"One-touch key 1: Target = 7 \u2192 0",
     [](Codeplug& d) {
         Key(d).Key_Choice = 2;
         Key(d).Contact_No = 7;
     }},
    {"One-touch key 1: Target = 2 \u2192 0",
     [](Codeplug& d) {
         Key(d).Key_Choice = 1;
         Key(d).Contact_No = 2;  // a quick call that is not set up
     }},
};

TEST_F(ListValuesTakenIn, AnOpenTakesWhatTheListsCannotCarryAsANewEntryHoldsIt) {
    {
        auto base = Base();
        WriteFile(DataFilePath, MakeDataFileImage(kFileVersionText, test::Body(*base)));
        ASSERT_TRUE(LoadDataFile(DataFilePath, true));
        ASSERT_EQ(messages.Texts(), std::vector<std::string>{});
    }
    for (const Case& c : kCases) {
        SCOPED_TRACE(*c.named ? c.named : "named nothing");
        auto doc = Base();
        c.set(*doc);
        WriteFile(DataFilePath, MakeDataFileImage(kFileVersionText, test::Body(*doc)));
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(DataFilePath, true));
        if (!*c.named) {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(messages.Texts().size(), 1u);
        const std::string said = messages.Texts()[0];
        EXPECT_NE(said.find("\n" + std::string(c.named)), std::string::npos) << said;
        // Every value as the editors name it: no data field's name
        // ("Cur_CH", "Priority_Mode") anywhere in the text.
        static const std::regex kDataName("[A-Za-z0-9]_[A-Za-z0-9]");
        EXPECT_FALSE(std::regex_search(said, kDataName)) << said;
        // The next write sends the value as it is now.
        EXPECT_NE(said.find(GetLangText(97004, "OTHER")), std::string::npos) << said;
        // Saved again, it opens without a word.
        ASSERT_TRUE(StoreDataFile());
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(DataFilePath, true));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }
}

// A file of many taken values: one value wrong in 146 channels, beside a
// five-tone standard and a contact's call type. The text names each change
// once, in the editors' words, with none pushed out by the many channels,
// and only the kind of change that happened; the details hold every value.
TEST_F(ListValuesTakenIn, AFileOfManyTakenValuesIsToldInTheEditorsWordsWithEveryValueInItsDetails) {
    constexpr int kChannels = 146;
    auto doc = Base();
    for (int i = 0; i < kChannels; ++i) {
        ChannelRecord& c = doc->Channels[static_cast<size_t>(i)];
        c = doc->Channels[0];
        c.Valid = 1;
        c.Name.Set("Ch " + std::to_string(i + 1));
        c.RPGRCODE_2T = 24;  // code 25 of 24
    }
    doc->RadioSettings.FiveTone.Tone_Codes[0].Standard = 20;
    // Contact 1, no group call now, leaves group list 1 without members.
    doc->Contacts[0].Call_Type = 3;
    constexpr int kTaken = kChannels + 4;
    WriteFile(DataFilePath, MakeDataFileImage(kFileVersionText, test::Body(*doc)));
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string text = messages.Messages()[0].text, details = messages.Messages()[0].details;
    const std::string now(kNowArrow);

    EXPECT_EQ(text.rfind(std::to_string(kTaken) + " values of the file were changed", 0), 0u) << text;
    EXPECT_NE(text.find("\nChannel 1, Channel 2, Channel 3 and 143 more: 2Tone ID = 25" + now + "1\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nFive-tone code 1: Standard = 20" + now + "ZVEI1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nContact 1: Call Type = 3" + now + "Private Call"), std::string::npos) << text;
    for (const char* field : {"RPGRCODE", "Call_Type", "_2T"}) EXPECT_EQ(text.find(field), std::string::npos) << field;
    // Only the kind of change that happened, and where every value is.
    EXPECT_NE(text.find(GetLangText(97015, "OTHER")), std::string::npos);
    for (int32_t other : {97010, 97011, 97012, 97013, 97014})
        EXPECT_EQ(text.find(GetLangText(other, "OTHER")), std::string::npos) << other;
    EXPECT_NE(text.find(GetLangText(97018, "OTHER")), std::string::npos);
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 15);

    std::vector<std::string> lines;
    for (size_t from = 0; from <= details.size();) {
        const size_t end = std::min(details.find('\n', from), details.size());
        lines.push_back(details.substr(from, end - from));
        from = end + 1;
    }
    ASSERT_EQ(lines.size(), static_cast<size_t>(kTaken)) << details;
    for (int i = 0; i < kChannels; ++i)
        EXPECT_EQ(lines[static_cast<size_t>(i)], "Channel " + std::to_string(i + 1) + ": 2Tone ID = 25" + now + "1");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Five-tone code 1: Standard = 20" + now + "ZVEI1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Contact 1: Call Type = 3" + now + "Private Call"), lines.end());
}

// The same file under each of the program's other languages: every entry
// by the kind the language names it with, every field by its heading there,
// a channel's offset direction within its transmit frequency; no English
// kind of entry and no data field's name anywhere, in the text or details.
TEST_F(ListValuesTakenIn, AnOpenNamesWhatItTookInTheWordsOfTheChosenLanguage) {
    struct EnglishAfter {
        ~EnglishAfter() { SelectLanguage(1); }
    } englishAfter;
    auto doc = Base();
    doc->Channels[0].Offset_Dir = 3;
    doc->Channels[0].RPGRCODE_2T = 24;
    doc->RadioSettings.FiveTone.Tone_Codes[0].Standard = 20;
    doc->Contacts[0].Call_Type = 3;
    WriteFile(DataFilePath, MakeDataFileImage(kFileVersionText, test::Body(*doc)));
    for (const int language : {2, 3}) {
        SCOPED_TRACE(language);
        SelectLanguage(language);
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(DataFilePath, true));
        ASSERT_EQ(messages.Messages().size(), 1u);
        const std::string said = messages.Messages()[0].text + "\n" + messages.Messages()[0].details;
        const std::string channel = GetLangText(97062) + " 1: ";
        ASSERT_NE(GetLangText(97062), "");
        EXPECT_NE(said.find(channel + GetLangText(20031) + " = 25"), std::string::npos) << said;
        std::string direction = GetLangText(97022);
        direction.replace(direction.find("%2"), 2, "3");
        direction.replace(direction.find("%1"), 2, "440.00000 MHz");
        EXPECT_NE(
            said.find(channel + GetLangText(10002) + " = " + direction + std::string(kNowArrow) + "440.00000 MHz"),
            std::string::npos)
            << said;
        EXPECT_NE(said.find(GetLangText(97077) + " 1: " + GetLangText(60061, "OPTION") + " = 20"), std::string::npos)
            << said;
        EXPECT_NE(said.find(GetLangText(97065) + " 1: "), std::string::npos) << said;
        for (const char* english : {"Channel", "Contact", "Five-tone", "Group list", "offset"})
            EXPECT_EQ(said.find(english), std::string::npos) << english << "\n" << said;
        static const std::regex kDataName("[A-Za-z0-9]_[A-Za-z0-9]");
        EXPECT_FALSE(std::regex_search(said, kDataName)) << said;
    }
}

}  // namespace
}  // namespace vq
