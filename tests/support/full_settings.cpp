/*
 * Fills a Codeplug with values worked out from a seed, so the same seed gives the same document
 * and a difference after a round trip can be traced to its field. FillEverySetting passes the
 * document to one filler per area; the fillers write separate fields and share small generators
 * for texts, hex digits and numbers, with no state kept between calls. The other two functions
 * prepare a comparison: one copies into the expected document what the image leaves out, the other
 * brings texts to one stored form. The arithmetic needs small seeds from 0 up, since some values
 * count down and byte casts wrap.
 */
#include "support/full_settings.h"

#include <string>

namespace vq::test {
namespace {

// A text of exactly `width` characters starting with `head`.
std::string Padded(std::string head, size_t width, int k) {
    while (head.size() < width) head += static_cast<char>('a' + (head.size() + static_cast<size_t>(k)) % 26);
    // Cuts a head that was already longer than `width`. The size counts bytes, so a Chinese
    // character in UTF-8 takes three of them.
    return head.substr(0, width);
}
// `k` is both the number after the prefix and the shift of the padding letters, so neighbouring
// entries differ along their whole tail: Sized("T", 3, 7) starts as "T3", the next letter is 'a' +
// (2 + 3), and the result is "T3fghij".
std::string Sized(const char* prefix, int k, size_t width) { return Padded(prefix + std::to_string(k), width, k); }

// Hexadecimal digits, upper case, `n` of them.
std::string HexDigits(int n, int k) {
    std::string s;
    // Steps of 7 visit all 16 digits before one repeats, as 7 and 16 share no factor. HexDigits(4,
    // 0) picks 0, 7, 14 and 5, giving "07E5". A negative `k` could index before the string.
    for (int i = 0; i < n; ++i) s += "0123456789ABCDEF"[(i * 7 + k) % 16];
    return s;
}

// A byte value 1-250 that differs from field to field and with the seed.
template <class T>
T Small(int k, int seed) {
    // The result is never 0, so a filled field can be told from a cleared one, and it fits a
    // uint8_t. For k = 7 and seed 0 it is 259 % 250 + 1 = 10. As 37 and 250 share no factor, 250
    // successive values of `k` give different results.
    return static_cast<T>((k * 37 + seed * 11) % 250 + 1);
}

void FillLists(Codeplug& cp, int seed) {
    for (int i = 0; i < kMessageCount; ++i) {
        MessageRecord& m = cp.PresetMessages[i];
        m.ID = static_cast<int16_t>(i + 1);
        m.Valid = 1;
        // Cycles through 1 to 3. Status and Head are document-only, so
        // KeepWhatTheImageDoesNotCarry puts the earlier values back before a comparison.
        m.Status = static_cast<int16_t>(1 + (i + seed) % 3);
        m.Head = static_cast<int16_t>(seed + 7);
        m.Text_Slot = static_cast<int16_t>(i);  // a read gives each entry its radio slot
        m.Send_Type = static_cast<int16_t>(1 + (i + seed) % 2);
        // Keeps eight digits while counting down: message 3 with seed 1 gets 99996998.
        m.Number = 99999999 - i * 1000 - seed;
        // Every tenth message is a short Chinese text, the others fill the whole length, so both
        // multi-byte characters and a text without spare room are covered.
        m.Text.Set(i % 10 == 0 ? "预制短信 " + std::to_string(i + seed)
                               : Sized("Message ", i + seed, kMessageTextLength));
    }
    for (int i = 0; i < kFmChannelCount; ++i) {
        FmChannel& f = cp.FmChannels[i];
        f.ID = static_cast<int16_t>(i + 1);
        f.Valid = 1;
        // The last channel follows the parity of the seed alone, so its flag does not depend on
        // how many channels there are.
        f.Scan = static_cast<int16_t>(i == kFmChannelCount - 1 ? seed % 2 : (i + seed) % 2);
        // Dividing a whole number of hundredths gives the double nearest to the decimal value,
        // with no error adding up over the list: channel 1 with seed 0 is 7631 / 100.0 = 76.31.
        f.Fre = (7600 + 31 * i + seed) / 100.0;
    }
    for (int i = 0; i < kEncryptionCodeCount; ++i) {
        // The remainder plus 1 stays within 1 to 0xFFFF, so no key is 0 even after wrapping: i =
        // 14 with seed 0 gives 69900 % 65535 + 1 = 4366.
        cp.EncryptionCodes[i].Key = (0x1234 * (i + 1) + seed) % 0xFFFF + 1;
        cp.EncryptionCodes[i].Enhanced_Key = 0xFFFF - 0x0101 * i - seed;
    }
    // Counted in units of 10 Hz: entry 1 with seed 0 is 36100 / 100000.0 = 0.361 MHz. With seed 0,
    // indexes up to 249 stay below 90 MHz.
    for (int i = 0; i < kAutoRepeaterOffsetCount; ++i)
        cp.AutoRepeaterOffsets[i].Offset_Fre = (100 + 36000 * i + seed) / 100000.0;  // within 90 MHz
    for (int i = 0; i < kRoamChannelCount; ++i) {
        RoamChannel& r = cp.RoamChannels[i];
        r.Valid = 1;
        // Whole 10 Hz units again, so the image can hold the value exactly: channel 1 with seed 0
        // receives on 430.0125 and sends on 144.00625.
        r.RX_Fre = (43000000 + 1250 * i + seed) / 100000.0;
        r.TX_Fre = (14400000 + 625 * i + seed) / 100000.0;
        // Runs through 0 to 16, both ends included.
        r.CC = static_cast<uint8_t>((i + seed) % 17);
        r.Slot = static_cast<uint8_t>((i + seed) % 3);
        r.Name.Set(i % 7 == 0 ? "漫游" + std::to_string(i + seed) : Sized("Roam ", i + seed, 16));
    }
}

void FillOptions(Codeplug& cp, int seed) {
    OptionRecord& o = cp.RadioSettings.Options;
    int k = 0;
    // The place in the list decides the value, because `k` goes up by one per field: with seed 0
    // Key_Beep gets 38 and Display_Mode 75. Inserting a field shifts the values of those after it,
    // and a field left out keeps what it held before the call.
    for (int16_t* f : {&o.Key_Beep,
                       &o.Display_Mode,
                       &o.Key_Lock,
                       &o.Auto_Power_Off,
                       &o.TOT,
                       &o.Language,
                       &o.Power_On_Screen,
                       &o.Power_On_Password_On,
                       &o.Step,
                       &o.SQL_Level_A,
                       &o.SQL_Level_B,
                       &o.Power_Save,
                       &o.VOX_Level,
                       &o.VOX_Delay,
                       &o.Scan_Mode,
                       &o.Mic_Gain,
                       &o.Work_Mode_A,
                       &o.Work_Mode_B,
                       &o.Tail_Elim_Mode,
                       &o.Tail_Elim_Fre,
                       &o.Group_Call_Hold,
                       &o.Private_Call_Hold,
                       &o.Pre_Carrier,
                       &o.Wake_Head_Len,
                       &o.FM_Channel,
                       &o.FM_Work_Mode,
                       &o.Zone_A,
                       &o.Zone_B,
                       &o.Record_Func,
                       &o.Man_Down,
                       &o.Mon_Key_Func,
                       &o.Backlight_Level,
                       &o.Backlight_Time,
                       &o.GPS,
                       &o.Fre_Display,
                       &o.FM_Mon_Key_Func,
                       &o.Main_CH_Set,
                       &o.Sub_CH_Mode,
                       &o.TBST,
                       &o.Time_Zone,
                       &o.Talk_Permit_Tone,
                       &o.Digital_Reset_Tone,
                       &o.VOX_Headset,
                       &o.Voice_Prompt,
                       &o.Idle_CH_Tone,
                       &o.Standby_Time,
                       &o.Missed_Call_Filter})
        *f = Small<int16_t>(++k, seed);
    // `k` runs on from the list above and into the byte options below, so these fields continue
    // one series instead of repeating its start.
    for (int i = 0; i < kKeyFuncCount; ++i) o.Key_Func[i] = Small<int16_t>(++k, seed);
    for (uint8_t* f : {&o.Long_Press_Time, &o.Volume_Prompt, &o.Auto_Repeater_A, &o.Digital_Monitor, &o.Man_Down_Delay,
                       &o.Analog_Call_Hold, &o.Time_Display, &o.Record_Delay, &o.Call_Screen_Mode, &o.Bluetooth,
                       &o.BT_Local_Mic, &o.BT_Local_Speaker, &o.Ext_Record_Tone, &o.Ranging_Interval, &o.BT_Mic_Gain,
                       &o.BT_Volume_Gain, &o.CH_Number_Display, &o.Show_Contact, &o.Roam_Timer})
        *f = Small<uint8_t>(++k, seed);
    // Options the radio keeps to their low bits.
    o.SMS_Alert = o.Call_Alert = o.Power_On_Tone = o.Call_End_Prompt = 1;
    o.Max_Volume = static_cast<int16_t>(9 + seed % 6);
    // These flags are all 1 for an even seed and all 0 for an odd one, so it takes two seeds of
    // different parity to see both states.
    for (uint8_t* f :
         {&o.Remote_Stun_Kill, &o.Remote_Monitor, &o.GPS_Fix, &o.Call_Contact_Select, &o.Monitor_CC, &o.Monitor_ID,
          &o.Monitor_Slot_Hold, &o.GPS_Template, &o.Audio_Enhance, &o.Talk_CH_Hold, &o.SMS_Confirm})
        *f = static_cast<uint8_t>(seed % 2 == 0 ? 1 : 0);
    o.Last_Caller = static_cast<uint8_t>(2 + seed % 2);
    o.Earphone_Max_Volume = static_cast<uint8_t>(12 - seed % 5);
    o.FM_Radio = 0;  // always sent as 0
    o.Remote_Disable = static_cast<uint8_t>(3 + seed);
    o.APRS_Report = static_cast<uint8_t>(1 + seed);
    o.APRS_Fre = 144.39 + seed;
    // The four scan limits have fractions of eighths, quarters or halves, which a float holds
    // exactly, so narrowing from double does not round them.
    o.VFO_Scan_UHF_Start = static_cast<float>(400.125 + seed);
    o.VFO_Scan_UHF_End = static_cast<float>(479.875 - seed);
    // The VHF limits move towards each other by 1 MHz each per seed. They stay in order up to seed
    // 18, where they are 154.5 and 155.25.
    o.VFO_Scan_VHF_Start = static_cast<float>(136.5 + seed);
    o.VFO_Scan_VHF_End = static_cast<float>(173.25 - seed);
    o.Auto_Rep_Offset_UHF = static_cast<uint8_t>(250 - seed);
    o.Auto_Rep_Offset_VHF = static_cast<uint8_t>(1 + seed);
    o.Priority_Zone_A = static_cast<uint8_t>(250 - seed);
    o.Priority_Zone_B = static_cast<uint8_t>(17 + seed);
    o.Lock_Bits = static_cast<uint8_t>(0xFF - seed);
    // An odd seed takes 0x11 away and gives 0xE2; bits 2 and 3 are clear in both values.
    o.Misc_Bits = static_cast<uint8_t>(0xF3 - (seed % 2) * 0x11);  // bits 2-3 are not sent
    o.Power_On_Text1.Set(Sized("Hello ", seed, 14));
    o.Power_On_Text2.Set("Ça va " + std::to_string(seed));
    o.Power_On_Password.Set(Sized("pw", seed, 8));
    // Set here because FillDtmf leaves this field alone.
    cp.RadioSettings.Dtmf.Send_Time = static_cast<int16_t>(3 + seed);

    // `step` is not reset between the three sequences, so no tone repeats the frequency of
    // another. Step 3 with seed 0 gives 65535 - 2931 = 62604 and a time of 10 * (1 + 93) = 940 ms.
    int step = 0;
    for (AlertTone* seq : {cp.AlertTones.Talk_Tone, cp.AlertTones.Idle_Tone, cp.AlertTones.Reset_Tone})
        for (int i = 0; i < kAlertToneSteps; ++i, ++step) {
            seq[i].Fre = 65535 - 977 * step - seed;
            seq[i].Time = 10 * (1 + (step * 31 + seed) % 99);  // 10 to 990 ms, as the editor takes them
        }
    AutoRepeaterRangeBlock& r = cp.AutoRepeaterRanges;
    // Only VHF_Min and UHF_Max move with the seed, by 1 MHz inwards, so the ranges shrink but keep
    // their order for small seeds. VHF_Min is 136.00625 with seed 0.
    r.VHF_Min = (13600625 + 100000 * seed) / 100000.0;
    r.VHF_Max = 17399375 / 100000.0;
    r.UHF_Min = 40001250 / 100000.0;
    r.UHF_Max = (47998750 - 100000 * seed) / 100000.0;
    r.Reset = static_cast<uint8_t>(1 + seed);
    cp.GpsTemplateText.Set(Sized("GPS ", seed, 32));

    AprsSettings& a = cp.Aprs;
    // Starts the series again, so the first APRS field equals the first option field; the values
    // differ within each block, not across blocks.
    k = 0;
    for (int16_t* f : {&a.Work_Mode, &a.TX_Delay, &a.TX_Tone_Type, &a.CTCSS, &a.TX_Interval, &a.Timed_TX, &a.Side_Tone,
                       &a.Lat_Deg, &a.Lat_Min, &a.Lat_Min_Frac, &a.Lat_NS, &a.Long_Deg, &a.Long_Min, &a.Long_Min_Frac,
                       &a.Long_EW, &a.Dest_SSID, &a.Own_SSID})
        *f = Small<int16_t>(++k, seed);
    a.TX_Fre = (14550000 + seed) / 100000.0;
    a.DCS = static_cast<int16_t>(32767 - seed);
    a.Fixed_Beacon = 1;  // what the radio always gets while the GPS switch is off
    // Six characters in full: seed 0 gives "AP0def".
    a.Dest_Call.Set(Sized("AP", seed, 6));
    a.Own_Call.Set(Sized("BG", seed, 6));
    a.Path.Set(Sized("WIDE1-1,WIDE2-", seed, 20));
    // Table and symbol change together with the parity of the seed, which gives two pairs: a
    // backslash with ">" and a slash with "[".
    a.Symbol_Table.Set(seed % 2 == 0 ? "\\" : "/");
    a.Symbol.Set(seed % 2 == 0 ? ">" : "[");
    a.TX_Text.Set(Sized("Beacon ", seed, 60));
    a.TX_Power = static_cast<uint8_t>(3 - seed % 4);
    a.APRS_Pre_Carrier = static_cast<uint8_t>(200 + seed);
}

void FillAlarm(AlarmSettings& a, int seed) {
    int k = 0;
    for (int16_t* f :
         {&a.Alarm_Type, &a.ID_Code_Type, &a.ID_Code_No, &a.Alarm_Time, &a.Alarm_TX_Time, &a.Alarm_RX_Time,
          &a.CH_Select, &a.Cycles, &a.D_Alarm_Type, &a.D_Alarm_Time, &a.D_TX_Time, &a.D_RX_Time, &a.D_CH_Select,
          &a.D_Cycles, &a.LW_Response_Time, &a.LW_Pre_Alert, &a.LW_Response, &a.RX_Alarm, &a.Call_Type})
        *f = Small<int16_t>(++k, seed);
    a.Alarm_CH = static_cast<int16_t>(32767 - seed);
    a.D_Alarm_CH = static_cast<int16_t>(300 + seed);
    a.Name.Set(Sized("报警 ", seed, 16));
    a.City.Set(Sized("City ", seed, 15));
    a.Number = 12345678 + seed;
    // Counts down from 15 to 0 and so stays within four bits.
    a.Ring_Flag = static_cast<int16_t>(15 - seed % 16);
    // The four long texts differ in their prefix, so one stored in the place of another shows up.
    // The image has no room for them, and a comparison takes them from the earlier document.
    a.Alarm_SMS.Set(Sized("Alarm ", seed, 250));
    a.Stun_SMS.Set(Sized("Stun ", seed, 250));
    a.Kill_SMS.Set(Sized("Kill ", seed, 250));
    a.Wake_SMS.Set(Sized("Wake ", seed, 250));
}

void FillFiveToneCode(FiveToneCode& c, int k, int seed, int length) {
    c.ID = static_cast<int16_t>(k + 1);
    c.Valid = 1;
    c.Carried = static_cast<uint8_t>(k + seed + 1);
    c.Standard = Small<uint8_t>(k, seed);
    // Code_Len and the digits below both come from `length` and must agree.
    c.Code_Len = static_cast<uint8_t>(length);
    // Stays within 30 to 100.
    c.Period = static_cast<uint8_t>(30 + (k + seed) % 71);
    c.Code.Set(HexDigits(length, k + seed));
    c.Text.Set(Sized("T", k + seed, 7));
}

void FillFiveTone(FiveToneData& f, int seed) {
    int k = 0;
    for (uint8_t* b : {&f.Option0, &f.Dec_Response, &f.Standard, &f.Dec_Tone_Len, &f.Pre_Carrier_Time,
                       &f.Post_Send_Delay, &f.PTT_ID_Pause, &f.Auto_Reset_Time})
        *b = Small<uint8_t>(++k, seed);
    for (int16_t* i : {&f.First_Digit_Delay, &f.Side_Tone, &f.Option26, &f.Pause_Code_Range, &f.Pause_Time, &f.Dec_Time,
                       &f.Pause_First_Delay})
        *i = Small<int16_t>(++k, seed);
    // Must match the digits of the ID on the next line, which is five long for seeds up to 44321.
    f.Own_ID_Len = 5;
    f.Own_ID.Set(std::to_string(54321 - seed));
    for (int j = 0; j < kInfoCodeCount; ++j) {
        InfoCode& c = f.Info_Codes[j];
        c.Function = Small<uint8_t>(j, seed);
        // Uses the next index, so Answer differs from Function in the same entry and equals
        // Function of the entry after it.
        c.Answer = Small<uint8_t>(j + 1, seed);
        c.Code_Len = static_cast<uint8_t>(1 + (j + seed) % 13);
        // Reads the length back from the record, so Code_Len has to be set first. It runs from 1
        // to 13.
        c.Code.Set(HexDigits(c.Code_Len, j + seed));
        c.Name.Set(Sized("I", j + seed, 7));
    }
    // The indexes 200 and 201 only feed the generators and the ID; they give the two PTT codes
    // values of their own. `Carried` is a byte and would wrap at index 200 from seed 55 on.
    FillFiveToneCode(f.PTT_ID_Begin, 200, seed, 8);
    FillFiveToneCode(f.PTT_ID_End, 201, seed, 7);
    // Lengths cycle through 1 to 40, so short and long codes both occur, odd and even ones alike.
    for (int n = 0; n < kFiveToneCodeCount; ++n) FillFiveToneCode(f.Tone_Codes[n], n, seed, 1 + (n + seed) % 40);
    for (int n = 0; n < kUserToneCount; ++n) f.User_Tones[n] = static_cast<int16_t>(32767 - 1999 * n - seed);
}

void FillTwoTone(Codeplug& cp, int seed) {
    TwoToneRecord& t = cp.RadioSettings.TwoTone;
    // Tone_1, Tone_2 and Dec_Response are not in the image; they are filled so that a read that
    // overwrites them is noticed.
    t.Tone_1 = 1234.5 + seed;
    t.Tone_2 = 2345.6 + seed;
    t.Dec_Response = static_cast<uint8_t>(2 + seed);
    int k = 0;
    for (uint8_t* b : {&t.First_Tone_Time, &t.Second_Tone_Time, &t.Long_Tone_Time, &t.Tone_Interval, &t.Auto_Reset_Time,
                       &t.Option22, &t.Option23})
        *b = Small<uint8_t>(++k, seed);
    for (int e = 0; e < kTwoToneCodeCount; ++e) {
        TwoToneCode& c = t.Tone_Codes[e];
        c.ID = static_cast<int16_t>(e + 1);
        c.Valid = 1;
        // Tones are whole tenths: entry 1 with seed 0 gets 571.3 and 6451.4. Tone_B starts at
        // 65535 tenths, the most an unsigned 16-bit number holds, and counts down.
        c.Tone_A = (3000 + 2713 * e + seed) / 10.0;
        c.Tone_B = (65535 - 1021 * e - seed) / 10.0;
        c.Name.Set(Sized("2T", e + seed, 8));
    }
    for (int h = 0; h < kTwoToneDecodeCount; ++h) {
        TwoToneDecodeEntry& d = cp.TwoToneDecodes[h];
        // Counts from 0, unlike the IDs of the other lists here, which start at 1.
        d.ID = static_cast<int16_t>(h);
        d.Valid = 1;
        d.Tone_A = (2887 + 100 * h + seed) / 10.0;
        d.Tone_B = (30000 - 99 * h - seed) / 10.0;
        d.Response = Small<uint8_t>(h, seed);
        d.Name.Set(Sized("Decode ", h + seed, 16));
    }
}

void FillDtmf(DtmfRecord& d, int seed) {
    for (int j = 0; j < kDtmfCodeCount; ++j) {
        // Lengths cycle through 1 to 16 and are set before the code, which reads them.
        d.Dtmf_Codes[j].Code_Len = static_cast<int16_t>(1 + (j + seed) % 16);
        d.Dtmf_Codes[j].Code.Set(HexDigits(d.Dtmf_Codes[j].Code_Len, j + seed));
    }
    int k = 0;
    for (DtmfCode* c : {&d.PTT_ID_Begin, &d.PTT_ID_End, &d.Kill_Code, &d.Stun_Code}) {
        // `k` must still be the old value here; it goes up inside the next statement. Lengths fall
        // from 16 to 13 with seed 0, and the third code with seed 1 has 16 - 2 - 1 = 13 digits.
        c->Code_Len = static_cast<int16_t>(16 - k - seed % 4);
        c->Code.Set(HexDigits(c->Code_Len, 50 + k++ + seed));
    }
    // Separator and Group_Code both stay within 10 to 15 and can never be equal, since they always
    // add up to 25.
    d.Separator = static_cast<int16_t>(10 + seed % 6);
    d.Group_Code = static_cast<int16_t>(15 - seed % 6);
    d.Dec_Response = static_cast<int16_t>(2 - seed % 3);
    d.First_Delay = static_cast<int16_t>(250 - seed);
    k = 0;
    for (int16_t* f :
         {&d.Pre_Delay, &d.Reset_Time, &d.Side_Tone, &d.Post_Delay, &d.Pause_Time, &d.PTT_ID_On, &d.D_Pause})
        *f = Small<int16_t>(++k, seed);
    d.Own_ID.Set(std::to_string(987 - seed));
}

// Reads the text out and stores it back, so whatever the reading drops is gone from the stored
// form too. A template because the width is part of the text's type.
template <size_t N>
void Norm(FixedText<N>& t) {
    t.SetU16(t.U16());
}

}  // namespace

// The order of the calls does not matter, as no filler reads or overwrites what another one wrote.
void FillEverySetting(Codeplug& cp, int seed) {
    FillLists(cp, seed);
    FillOptions(cp, seed);
    FillAlarm(cp.RadioSettings.Alarm, seed);
    FillFiveTone(cp.RadioSettings.FiveTone, seed);
    FillTwoTone(cp, seed);
    FillDtmf(cp.RadioSettings.Dtmf, seed);
}

// Changes the document in place, so a test has to apply it to both sides of a comparison.
void NormaliseSettingTexts(Codeplug& cp) {
    for (MessageRecord& m : cp.PresetMessages) Norm(m.Text);
    for (RoamChannel& r : cp.RoamChannels) Norm(r.Name);
    RadioSettingsRecord& rs = cp.RadioSettings;
    // A braced list needs one pointer type, so only texts of the same width can share a loop; the
    // others get a call of their own.
    for (auto* t : {&rs.Options.Power_On_Text1, &rs.Options.Power_On_Text2}) Norm(*t);
    Norm(rs.Options.Power_On_Password);
    Norm(rs.Alarm.Name);
    Norm(rs.Alarm.City);
    for (auto* t : {&rs.Alarm.Alarm_SMS, &rs.Alarm.Stun_SMS, &rs.Alarm.Kill_SMS, &rs.Alarm.Wake_SMS}) Norm(*t);
    Norm(cp.GpsTemplateText);
    for (auto* t : {&cp.Aprs.Dest_Call, &cp.Aprs.Own_Call}) Norm(*t);
    Norm(cp.Aprs.Path);
    Norm(cp.Aprs.TX_Text);
    FiveToneData& f = rs.FiveTone;
    Norm(f.Own_ID);
    for (InfoCode& c : f.Info_Codes) {
        Norm(c.Code);
        Norm(c.Name);
    }
    for (FiveToneCode* c : {&f.PTT_ID_Begin, &f.PTT_ID_End}) {
        Norm(c->Code);
        Norm(c->Text);
    }
    for (FiveToneCode& c : f.Tone_Codes) {
        Norm(c.Code);
        Norm(c.Text);
    }
    for (TwoToneCode& c : rs.TwoTone.Tone_Codes) Norm(c.Name);
    for (TwoToneDecodeEntry& d : cp.TwoToneDecodes) Norm(d.Name);
    DtmfRecord& d = rs.Dtmf;
    Norm(d.Own_ID);
    for (DtmfCode& c : d.Dtmf_Codes) Norm(c.Code);
    for (DtmfCode* c : {&d.PTT_ID_Begin, &d.PTT_ID_End, &d.Kill_Code, &d.Stun_Code}) Norm(c->Code);
}

// `expected` comes in as the document the image was made from and `before` as the one it is read
// into; afterwards `expected` is what the read should leave. With seeds 1 and 0, each message's
// Head goes from 8 back to 7 while its text stays that of seed 1.
void KeepWhatTheImageDoesNotCarry(Codeplug& expected, const Codeplug& before) {
    // Preset messages: the received-message status and the chain's next slot
    // are the document's own.
    for (int i = 0; i < kMessageCount; ++i) {
        expected.PresetMessages[i].Status = before.PresetMessages[i].Status;
        expected.PresetMessages[i].Head = before.PresetMessages[i].Head;
    }
    RadioSettingsRecord& rs = expected.RadioSettings;
    const RadioSettingsRecord& was = before.RadioSettings;
    // The alarm's four message texts have no place in the image.
    rs.Alarm.Alarm_SMS = was.Alarm.Alarm_SMS;
    rs.Alarm.Stun_SMS = was.Alarm.Stun_SMS;
    rs.Alarm.Kill_SMS = was.Alarm.Kill_SMS;
    rs.Alarm.Wake_SMS = was.Alarm.Wake_SMS;
    // Options the image has no byte for (remote disable is never sent).
    rs.Options.APRS_Report = was.Options.APRS_Report;
    rs.Options.APRS_Fre = was.Options.APRS_Fre;
    // Taken from `before` like the two above, so a read that cleared it would fail the comparison.
    rs.Options.Remote_Disable = was.Options.Remote_Disable;
    // The two-tone reference tones and decode response.
    rs.TwoTone.Tone_1 = was.TwoTone.Tone_1;
    rs.TwoTone.Tone_2 = was.TwoTone.Tone_2;
    rs.TwoTone.Dec_Response = was.TwoTone.Dec_Response;
    // Five-tone: the byte each code carries for the document only, and the
    // PTT-ID codes' number, used flag and text (their records have no text).
    for (int k = 0; k < kFiveToneCodeCount; ++k) rs.FiveTone.Tone_Codes[k].Carried = was.FiveTone.Tone_Codes[k].Carried;
    for (auto [code, old] : {std::pair{&rs.FiveTone.PTT_ID_Begin, &was.FiveTone.PTT_ID_Begin},
                             std::pair{&rs.FiveTone.PTT_ID_End, &was.FiveTone.PTT_ID_End}}) {
        // The pair holds pointers, so these assignments reach the records inside `expected`. The
        // code, its length, standard and period are not copied, because the image does carry them.
        code->ID = old->ID;
        code->Valid = old->Valid;
        code->Carried = old->Carried;
        code->Text = old->Text;
    }
}

}  // namespace vq::test
