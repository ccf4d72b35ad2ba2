#include "support/pack_refusal_cases.h"

#include "datamodel/lang_text.h"

namespace vq::test {

std::vector<PackRefusalCase> PackRefusalCases() {
    using C = Codeplug;
    auto channel = [](C& cp) -> ChannelRecord& {
        cp.Channels[2].Valid = 1;
        return cp.Channels[2];
    };
    auto addressEntry = [](C& cp, const char* number, int16_t length) {
        AddressBookRecord& r = cp.AddressBook[2];
        r.Valid = 1;
        r.Number.Set(number);
        r.Number_Len = length;
    };
    auto twoToneCode = [](C& cp) -> TwoToneCode& {
        cp.RadioSettings.TwoTone.Tone_Codes[2].Valid = 1;
        return cp.RadioSettings.TwoTone.Tone_Codes[2];
    };
    auto decode = [](C& cp) -> TwoToneDecodeEntry& {
        cp.TwoToneDecodes[1].Valid = 1;
        return cp.TwoToneDecodes[1];
    };
    auto fiveToneCode = [](C& cp) -> FiveToneCode& {
        FiveToneCode& c = cp.RadioSettings.FiveTone.Tone_Codes[5];
        c.Valid = 1;
        c.Code.Set("123");
        c.Code_Len = 3;
        return c;
    };
    auto contact = [](C& cp, bool digital) -> ContactRecord& {
        ContactRecord& c = digital ? cp.DigitalContactList[2] : cp.Contacts[2];
        c.Valid = 1;
        c.Radio_ID = 1234;
        return c;
    };
    const std::string noDigits = GetLangText(97050);
    const std::string shortOwnId = GetLangText(97051);
    return {
        // Channels: frequencies without 8 digits, fields out of their range.
        {"SetCommDataByChannelError\nChannel 3: RX_Fre 1000.50000", [=](C& cp) { channel(cp).RX_Fre = 1000.5; }},
        {"SetCommDataByChannelError\nChannel 3: Offset_Fre -5", [=](C& cp) { channel(cp).Offset_Fre = -5; }},
        {"SetCommDataByChannelError\nChannel 3: Power -1", [=](C& cp) { channel(cp).Power = -1; }},
        {"SetCommDataByChannelError\nChannel 3: Enc_CTCSS 300", [=](C& cp) { channel(cp).Enc_CTCSS = 300; }},
        {"SetCommDataByChannelError\nChannel 3: Dec_DCS -2", [=](C& cp) { channel(cp).Dec_DCS = -2; }},
        {"SetCommDataByChannelError\nChannel 3: R2ToneDecGroup 300", [=](C& cp) { channel(cp).R2ToneDecGroup = 300; }},
        {"SetCommDataByChannelError\nVFO B: RX_Fre -1",
         [](C& cp) {
             cp.Channels[4001].Valid = 1;
             cp.Channels[4001].RX_Fre = -1;
         }},
        // Radio IDs.
        {"SetCommDataByPersonError\nRadio ID 2: Radio_ID 123456789",
         [](C& cp) {
             cp.RadioIds[1].Valid = 1;
             cp.RadioIds[1].Radio_ID = 123456789;
         }},
        {"SetCommDataByPersonError\nRadio ID 2: Radio_ID_Flag 256",
         [](C& cp) {
             cp.RadioIds[1].Valid = 1;
             cp.RadioIds[1].Radio_ID_Flag = 256;
         }},
        // The address book: a number without digits, one with a character
        // that is not a digit.
        {"SetCommDataByCBError_CallID\nAddress book entry 3: Number \"\" (length 0)\n" + noDigits,
         [=](C& cp) { addressEntry(cp, "", 0); }},
        {"SetCommDataByCBError_CallID\nAddress book entry 3: Number \"555F\" (length 4)",
         [=](C& cp) { addressEntry(cp, "555F", 4); }},
        // Preset messages.
        {"SetCommDataByPreSMSError\nPreset message 4: Send_Type 256",
         [](C& cp) {
             cp.PresetMessages[3].Valid = 1;
             cp.PresetMessages[3].Send_Type = 256;
         }},
        {"SetCommDataByPreSMSError\nPreset message 4: Number -1",
         [](C& cp) {
             cp.PresetMessages[3].Valid = 1;
             cp.PresetMessages[3].Number = -1;
         }},
        // FM channels.
        {"SetCommDataByFMError\nFM channel 5: Fre 10000.50000",
         [](C& cp) {
             cp.FmChannels[4].Valid = 1;
             cp.FmChannels[4].Fre = 10000.5;
         }},
        {"SetCommDataByFMError\nFM VFO: Fre -1",
         [](C& cp) {
             cp.FmChannels[kFmChannelCount - 1].Valid = 1;
             cp.FmChannels[kFmChannelCount - 1].Fre = -1;
         }},
        // The general options and the blocks packed with them.
        {"SetCommDataByOptionError\nOptions: TOT 300", [](C& cp) { cp.RadioSettings.Options.TOT = 300; }},
        {"SetCommDataByOptionError\nOptions: Send_Time -1", [](C& cp) { cp.RadioSettings.Dtmf.Send_Time = -1; }},
        {"SetCommDataByOptionError\nOptions: VFO_Scan_UHF_Start -1",
         [](C& cp) { cp.RadioSettings.Options.VFO_Scan_UHF_Start = -1; }},
        {"SetCommDataByOptionError\nAlert tones: Idle_Tone 2 Fre 70000",
         [](C& cp) { cp.AlertTones.Idle_Tone[1].Fre = 70000; }},
        {"SetCommDataByOptionError\nAlert tones: Talk_Tone 1 Time -10",
         [](C& cp) { cp.AlertTones.Talk_Tone[0].Time = -10; }},
        {"SetCommDataByOptionError\nRepeater ranges: UHF_Max -1", [](C& cp) { cp.AutoRepeaterRanges.UHF_Max = -1; }},
        {"SetCommDataByOptionError\nOptions: Power_On_Text2 \"你好\"",
         [](C& cp) { cp.RadioSettings.Options.Power_On_Text2.Set("你好"); }},
        {"SetCommDataByOptionError\nOptions: Power_On_Password \"密码\"",
         [](C& cp) { cp.RadioSettings.Options.Power_On_Password.Set("密码"); }},
        {"SetCommDataByOptionError\nGPS template: Text \"位置\"", [](C& cp) { cp.GpsTemplateText.Set("位置"); }},
        {"SetCommDataByOptionError\nAPRS: Lat_Deg 300", [](C& cp) { cp.Aprs.Lat_Deg = 300; }},
        {"SetCommDataByOptionError\nAPRS: TX_Fre 1000.50000", [](C& cp) { cp.Aprs.TX_Fre = 1000.5; }},
        {"SetCommDataByOptionError\nAPRS: DCS -1", [](C& cp) { cp.Aprs.DCS = -1; }},
        {"SetCommDataByOptionError\nAPRS: Fixed_Beacon 300",
         [](C& cp) {
             ExtendedSwitches[5] = 1;  // the GPS options: the beacon is sent as set
             cp.Aprs.Fixed_Beacon = 300;
         }},
        {"SetCommDataByOptionError\nAPRS: Own_Call \"北京\"", [](C& cp) { cp.Aprs.Own_Call.Set("北京"); }},
        {"SetCommDataByOptionError\nAPRS: TX_Text \"Hallo Ω\"", [](C& cp) { cp.Aprs.TX_Text.Set("Hallo Ω"); }},
        {"SetCommDataByOptionError\nAPRS: Symbol_Table \"λ\"", [](C& cp) { cp.Aprs.Symbol_Table.Set("λ"); }},
        {"SetCommDataByOptionError\nAPRS: Symbol \"λ\"", [](C& cp) { cp.Aprs.Symbol.Set("λ"); }},
        {"SetCommDataByOptionError\nRoaming channel 2: RX_Fre -1",
         [](C& cp) {
             cp.RoamChannels[1].Valid = 1;
             cp.RoamChannels[1].RX_Fre = -1;
         }},
        {"SetCommDataByOptionError\nRoaming channel 2: TX_Fre -1",
         [](C& cp) {
             cp.RoamChannels[1].Valid = 1;
             cp.RoamChannels[1].TX_Fre = -1;
         }},
        // Five-tone signalling.
        {"SetCommDataBy5ToneError\nFive-tone settings: First_Digit_Delay 300",
         [](C& cp) { cp.RadioSettings.FiveTone.First_Digit_Delay = 300; }},
        {"SetCommDataBy5ToneError\nFive-tone: Own ID \"1A3\" (length 3)",
         [](C& cp) {
             cp.RadioSettings.FiveTone.Own_ID.Set("1A3");
             cp.RadioSettings.FiveTone.Own_ID_Len = 3;
         }},
        // One missing digit goes as 0; two cannot go, and the user is told
        // what to do.
        {"SetCommDataBy5ToneError\nFive-tone: Own ID \"123\" (length 5)\n" + shortOwnId,
         [](C& cp) {
             cp.RadioSettings.FiveTone.Own_ID.Set("123");
             cp.RadioSettings.FiveTone.Own_ID_Len = 5;
         }},
        {"SetCommDataBy5ToneError\nFive-tone settings: User_Tones 3 -1",
         [](C& cp) { cp.RadioSettings.FiveTone.User_Tones[2] = -1; }},
        {"SetCommDataBy5ToneError\nFive-tone settings: PTT_ID_Begin Code \"12G\"",
         [](C& cp) {
             cp.RadioSettings.FiveTone.PTT_ID_Begin.Code.Set("12G");
             cp.RadioSettings.FiveTone.PTT_ID_Begin.Code_Len = 3;
         }},
        {"SetCommDataBy5ToneError\nFive-tone settings: PTT_ID_End Code \"9Z\"",
         [](C& cp) {
             cp.RadioSettings.FiveTone.PTT_ID_End.Code.Set("9Z");
             cp.RadioSettings.FiveTone.PTT_ID_End.Code_Len = 2;
         }},
        {"SetCommDataBy5ToneError\nInformation code 4: Code \"12G\"",
         [](C& cp) {
             cp.RadioSettings.FiveTone.Info_Codes[3].Code.Set("12G");
             cp.RadioSettings.FiveTone.Info_Codes[3].Code_Len = 3;
         }},
        {"SetCommDataBy5ToneError\nInformation code 4: Name \"信息\"",
         [](C& cp) { cp.RadioSettings.FiveTone.Info_Codes[3].Name.Set("信息"); }},
        {"SetCommDataBy5ToneError\nFive-tone code 6: Code \"1X3\"", [=](C& cp) { fiveToneCode(cp).Code.Set("1X3"); }},
        {"SetCommDataBy5ToneError\nFive-tone code 6: Text \"Ab中\"", [=](C& cp) { fiveToneCode(cp).Text.Set("Ab中"); }},
        // Two-tone signalling.
        {"SetCommDataBy2ToneError\nTwo-tone code 3: Tone_A -1", [=](C& cp) { twoToneCode(cp).Tone_A = -1; }},
        {"SetCommDataBy2ToneError\nTwo-tone code 3: Name \"张三\"", [=](C& cp) { twoToneCode(cp).Name.Set("张三"); }},
        {"SetCommDataBy2ToneError\nTwo-tone decode entry 2: Tone_B 7000", [=](C& cp) { decode(cp).Tone_B = 7000; }},
        {"SetCommDataBy2ToneError\nTwo-tone decode entry 2: Name \"Decode 张\"",
         [=](C& cp) { decode(cp).Name.Set("Decode 张"); }},
        // DTMF signalling.
        {"SetCommDataByDTMFError\nDTMF settings: Dec_Response -1",
         [](C& cp) { cp.RadioSettings.Dtmf.Dec_Response = -1; }},
        {"SetCommDataByDTMFError\nDTMF settings: First_Delay -1",
         [](C& cp) { cp.RadioSettings.Dtmf.First_Delay = -1; }},
        {"SetCommDataByDTMFError\nDTMF settings: Pre_Delay 300", [](C& cp) { cp.RadioSettings.Dtmf.Pre_Delay = 300; }},
        {"SetCommDataByDTMFError\nDTMF settings: Own_ID \"1A\"", [](C& cp) { cp.RadioSettings.Dtmf.Own_ID.Set("1A"); }},
        {"SetCommDataByDTMFError\nDTMF code 2: Code \"12G\", Code_Len = 3",
         [](C& cp) {
             cp.RadioSettings.Dtmf.Dtmf_Codes[1].Code.Set("12G");
             cp.RadioSettings.Dtmf.Dtmf_Codes[1].Code_Len = 3;
         }},
        {"SetCommDataByDTMFError\nDTMF settings: Kill_Code Code \"9Z\", Code_Len = 2",
         [](C& cp) {
             cp.RadioSettings.Dtmf.Kill_Code.Code.Set("9Z");
             cp.RadioSettings.Dtmf.Kill_Code.Code_Len = 2;
         }},
        // The alarm.
        {"SetCommDataByAlarmError\nAlarm: Cycles 300", [](C& cp) { cp.RadioSettings.Alarm.Cycles = 300; }},
        {"SetCommDataByAlarmError\nAlarm: D_Alarm_CH -1", [](C& cp) { cp.RadioSettings.Alarm.D_Alarm_CH = -1; }},
        {"SetCommDataByAlarmError\nAlarm: Call_Type 300", [](C& cp) { cp.RadioSettings.Alarm.Call_Type = 300; }},
        {"SetCommDataByAlarmError\nAlarm: Number 123456789", [](C& cp) { cp.RadioSettings.Alarm.Number = 123456789; }},
        // One-touch settings.
        {"SetCommDataByOneKeyError\nQuick call 2: QC_Type 300",
         [](C& cp) { cp.RadioSettings.OneKey.Quick_Calls[1].QC_Type = 300; }},
        {"SetCommDataByOneKeyError\nOne-touch key 3: Key_Setting1 256",
         [](C& cp) { cp.RadioSettings.OneKey.One_Keys[2].Key_Setting1 = 256; }},
        {"SetCommDataByOneKeyError\nOne-touch key 3: Key_Setting2 -1",
         [](C& cp) { cp.RadioSettings.OneKey.One_Keys[2].Key_Setting2 = -1; }},
        // Group lists: every one too long.
        {"SetCommDataByGCallError\nGroup list 2: 70 members; a group list holds at most 64",
         [](C& cp) {
             cp.GroupLists[1].Valid = 1;
             cp.GroupLists[1].Member_Count = 70;
         }},
        {"SetCommDataByGCallError\nGroup list 2: 70 members; a group list holds at most 64\n"
         "Group list 6: 80 members; a group list holds at most 64",
         [](C& cp) {
             for (int i : {5, 1}) {
                 cp.GroupLists[i].Valid = 1;
                 cp.GroupLists[i].Member_Count = static_cast<int16_t>(i == 1 ? 70 : 80);
             }
         }},
        // Encryption codes and repeater offsets.
        {"SetCommDataByEMG_CodeError\nEncryption code 5: Key -1", [](C& cp) { cp.EncryptionCodes[4].Key = -1; }},
        {"SetCommDataByEMG_CodeError\nEncryption code 5: Enhanced_Key -1",
         [](C& cp) { cp.EncryptionCodes[4].Enhanced_Key = -1; }},
        {"SetCommDataByAutoRepFreqsError\nRepeater offset 7: Offset_Fre -1",
         [](C& cp) { cp.AutoRepeaterOffsets[6].Offset_Fre = -1; }},
        // Contacts and the digital contact list: a call type beyond a byte, a
        // radio ID beyond 8 digits, and one whose search key passes 4 bytes.
        {"SetCommDataByContactError\nContact 3: Call_Type 300", [=](C& cp) { contact(cp, false).Call_Type = 300; }},
        {"SetCommDataByContactError\nContact 3: Radio_ID -1", [=](C& cp) { contact(cp, false).Radio_ID = -1; }},
        {"SetCommDataByContactError\nContact 3: Radio_ID 85000000",
         [=](C& cp) { contact(cp, false).Radio_ID = 85000000; }},
        {"SetCommDataByContactError\nDigital contact 3: Call_Type 300",
         [=](C& cp) { contact(cp, true).Call_Type = 300; },
         {1, 0}},
        {"SetCommDataByContactError\nDigital contact 3: Radio_ID 100000000",
         [=](C& cp) { contact(cp, true).Radio_ID = 100000000; },
         {1, 0}},
        {"SetCommDataByContactError\nDigital contact 3: Radio_ID 99999999",
         [=](C& cp) { contact(cp, true).Radio_ID = 99999999; },
         {1, 1}},
    };
}

}  // namespace vq::test
