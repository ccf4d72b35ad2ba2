// Settings blocks of the codeplug: the radio-wide settings record and the four
// smaller blocks, plus the radio's embedded information (not part of the
// document). Field names, order and widths are the ones the converters and
// data files rely on.
#pragma once

#include <cstdint>
#include <string>

#include "datamodel/fixed_text.h"

namespace vq {

// These counts are the array bounds of the blocks below, so changing one alters the size of the
// record that holds the array and the data the converters and data files exchange.
inline constexpr int kInfoCodeCount = 16;
inline constexpr int kFiveToneCodeCount = 100;
inline constexpr int kUserToneCount = 16;
inline constexpr int kDtmfCodeCount = 16;
inline constexpr int kTwoToneCodeCount = 24;
inline constexpr int kKeyFuncCount = 10;
inline constexpr int kQuickCallCount = 4;
inline constexpr int kStatusMessageCount = 32;
inline constexpr int kOneKeyCount = 18;
inline constexpr int kAlertToneSteps = 5;

// Compared as a whole like the other blocks: two settings records that differ only in BandVariant
// or DataVersion are unequal.
struct IdentityHeader {
    FixedText<8> Model;        // the product name "VQ-RK8"
    int16_t BandVariant = 0;   // 0-12
    FixedText<4> DataVersion;  // "V100"
    bool operator==(const IdentityHeader&) const = default;
};

// There is no used flag here, unlike FiveToneCode. Code_Len is stored apart from the text, so code
// that changes Code has to set the length too.
struct InfoCode {
    uint8_t Function = 0;
    uint8_t Answer = 0;
    uint8_t Code_Len = 0;
    FixedText<13> Code;
    FixedText<16> Name;
    bool operator==(const InfoCode&) const = default;
};

// Code_Len, not the text, decides how many tones count: CodeToLength cuts or fills Code to that
// length. A fresh entry has Period 0, outside 30-100, and PeriodAsSent replaces it with the
// default period.
struct FiveToneCode {
    // Counts from 1, while the channel field RPGRCODE_5T counts from 0: code number 100 is index
    // 99 there.
    int16_t ID = 0;  // code number 1-100
    int16_t Valid = 0;
    uint8_t Carried = 0;  // sent and stored unchanged; no editor sets it
    uint8_t Standard = 0;
    uint8_t Code_Len = 0;
    uint8_t Period = 0;  // ms, 30-100
    FixedText<40> Code;  // hex digits, "E" repeat tone, "SelfID" own ID
    FixedText<8> Text;
    bool operator==(const FiveToneCode&) const = default;
};

// Equality covers the whole Tone_Codes table, so text left in an entry whose Valid is 0 still
// makes two blocks differ. PTT_ID_Begin and PTT_ID_End stand outside the table but share its entry
// type, and with it the length and period rules.
struct FiveToneData {
    uint8_t Option0 = 0;
    uint8_t Dec_Response = 0;
    uint8_t Standard = 0;
    uint8_t Own_ID_Len = 0;
    uint8_t Dec_Tone_Len = 0;
    // There is room for six characters, yet CodeHoldsOwnId accepts an own ID only when it has
    // five, or is the text "SelfID" itself.
    FixedText<6> Own_ID;
    uint8_t Pre_Carrier_Time = 0;
    uint8_t Post_Send_Delay = 0;
    uint8_t PTT_ID_Pause = 0;
    uint8_t Auto_Reset_Time = 0;
    int16_t First_Digit_Delay = 0;
    int16_t Side_Tone = 0;
    int16_t Option26 = 0;
    int16_t Pause_Code_Range = 0;
    int16_t Pause_Time = 0;
    int16_t Dec_Time = 0;
    int16_t Pause_First_Delay = 0;
    InfoCode Info_Codes[kInfoCodeCount];
    FiveToneCode PTT_ID_Begin;
    FiveToneCode PTT_ID_End;
    FiveToneCode Tone_Codes[kFiveToneCodeCount];
    // Indexed by the digit's value, so digit A is entry 10. Tenths keep the tone in an integer:
    // 1000 Hz is 10000, and int16_t reaches 3276.7 Hz.
    int16_t User_Tones[kUserToneCount] = {};  // tenths of a hertz, digits 0-F
    bool operator==(const FiveToneData&) const = default;
};

// The text is kept in its stored form: "12E" here is shown as "12*". Convert with
// DtmfDisplayToCode before storing typed text, or the symbols end up in a field meant for hex
// digits.
struct DtmfCode {
    FixedText<16> Code;  // hex digits, "E" = *, "F" = #
    int16_t Code_Len = 0;
    bool operator==(const DtmfCode&) const = default;
};

struct DtmfRecord {
    DtmfCode Dtmf_Codes[kDtmfCodeCount];
    DtmfCode PTT_ID_Begin;
    DtmfCode PTT_ID_End;
    DtmfCode Kill_Code;
    DtmfCode Stun_Code;
    // The numbers are the values of the stored hex digits: 14 is E, shown as *, and 15 is F, shown
    // as #. The initial 0 lies outside this range, so a real value has to be filled in.
    int16_t Separator = 0;   // 10-15 = A, B, C, D, *, #
    // Test for 255 before subtracting 9, as it would otherwise give position 246. The initial 0 is
    // not the "none" value.
    int16_t Group_Code = 0;  // list position + 9, 255 none
    int16_t Dec_Response = 0;
    int16_t Pre_Delay = 0;
    int16_t First_Delay = 0;
    int16_t Reset_Time = 0;
    FixedText<3> Own_ID;
    int16_t Side_Tone = 0;
    int16_t Post_Delay = 0;
    int16_t Pause_Time = 0;
    // A choice number, not a time, and the steps are uneven: 3 means 300 ms but 4 means 500 ms.
    int16_t Send_Time = 0;  // 0-4 = 50, 100, 200, 300, 500 ms
    int16_t PTT_ID_On = 0;
    int16_t D_Pause = 0;
    bool operator==(const DtmfRecord&) const = default;
};

// The tones are doubles in hertz and equality is exact, so 1000.15 and 1000.2 count as different
// codes although ToneAsSent gives 1000.2 for both. Code number 24 is index 23 in the channel field
// RPGRCODE_2T.
struct TwoToneCode {
    int16_t ID = 0;  // 1-24
    int16_t Valid = 0;
    double Tone_A = 0;
    double Tone_B = 0;
    FixedText<8> Name;
    bool operator==(const TwoToneCode&) const = default;
};

// Holds the numbered two-tone codes and the timing values; the entries of type TwoToneDecodeEntry
// are a separate list and no part of this block's equality.
struct TwoToneRecord {
    double Tone_1 = 0;
    double Tone_2 = 0;
    uint8_t Dec_Response = 0;
    uint8_t First_Tone_Time = 0;
    uint8_t Second_Tone_Time = 0;
    uint8_t Long_Tone_Time = 0;
    uint8_t Tone_Interval = 0;
    uint8_t Auto_Reset_Time = 0;
    uint8_t Option22 = 0;
    uint8_t Option23 = 0;
    TwoToneCode Tone_Codes[kTwoToneCodeCount];
    bool operator==(const TwoToneRecord&) const = default;
};

// Plain values without range checks: whoever fills the record must keep each one within what its
// field accepts. Integer widths differ from field to field, so a value above 255 is cut when it is
// assigned to one of the uint8_t fields.
struct OptionRecord {
    int16_t Key_Beep = 0;
    int16_t Display_Mode = 0;
    int16_t Key_Lock = 0;
    int16_t Auto_Power_Off = 0;
    int16_t TOT = 0;
    int16_t Language = 0;
    int16_t Power_On_Screen = 0;
    int16_t Power_On_Password_On = 0;
    int16_t Step = 0;
    int16_t SQL_Level_A = 0;
    int16_t SQL_Level_B = 0;
    int16_t Power_Save = 0;
    int16_t VOX_Level = 0;
    int16_t VOX_Delay = 0;
    int16_t Scan_Mode = 0;
    int16_t Mic_Gain = 0;
    int16_t Key_Func[kKeyFuncCount] = {};
    int16_t Work_Mode_A = 0;
    int16_t Work_Mode_B = 0;
    int16_t Tail_Elim_Mode = 0;
    int16_t Tail_Elim_Fre = 0;
    int16_t Group_Call_Hold = 0;
    int16_t Private_Call_Hold = 0;
    int16_t Pre_Carrier = 0;
    int16_t Wake_Head_Len = 0;
    int16_t FM_Channel = 0;
    int16_t FM_Work_Mode = 0;
    int16_t Zone_A = 0;
    int16_t Zone_B = 0;
    int16_t FM_Radio = 0;
    int16_t Record_Func = 0;
    int16_t Man_Down = 0;
    int16_t Mon_Key_Func = 0;
    int16_t Backlight_Level = 0;
    int16_t Backlight_Time = 0;
    int16_t GPS = 0;
    int16_t SMS_Alert = 0;
    int16_t Fre_Display = 0;
    int16_t FM_Mon_Key_Func = 0;
    int16_t Main_CH_Set = 0;
    int16_t Sub_CH_Mode = 0;
    int16_t TBST = 0;
    int16_t Call_Alert = 0;
    int16_t Time_Zone = 0;
    int16_t Talk_Permit_Tone = 0;
    int16_t Digital_Reset_Tone = 0;
    int16_t VOX_Headset = 0;
    FixedText<14> Power_On_Text1;
    FixedText<8> Power_On_Password;
    int16_t Voice_Prompt = 0;
    int16_t Idle_CH_Tone = 0;
    int16_t Standby_Time = 0;
    int16_t Missed_Call_Filter = 0;
    int16_t Power_On_Tone = 0;
    int16_t Call_End_Prompt = 0;
    int16_t Max_Volume = 0;
    uint8_t Remote_Stun_Kill = 0;
    uint8_t Remote_Disable = 0;
    uint8_t Remote_Monitor = 0;
    uint8_t GPS_Fix = 0;
    uint8_t Call_Contact_Select = 0;
    FixedText<14> Power_On_Text2;
    uint8_t Long_Press_Time = 0;
    uint8_t Volume_Prompt = 0;
    uint8_t Auto_Repeater_A = 0;
    uint8_t Digital_Monitor = 0;
    uint8_t APRS_Report = 0;
    double APRS_Fre = 0;
    uint8_t Man_Down_Delay = 0;
    uint8_t Analog_Call_Hold = 0;
    uint8_t Time_Display = 0;
    // A float keeps about seven significant digits: 400.0125 is held only to within about 0.00002.
    // Narrow a double to float before comparing it with one of these limits, or equal entries can
    // look different.
    float VFO_Scan_UHF_Start = 0;
    float VFO_Scan_UHF_End = 0;
    float VFO_Scan_VHF_Start = 0;
    float VFO_Scan_VHF_End = 0;
    uint8_t Auto_Rep_Offset_UHF = 0;
    uint8_t Auto_Rep_Offset_VHF = 0;
    uint8_t Talk_CH_Hold = 0;
    uint8_t Priority_Zone_A = 0;
    uint8_t Priority_Zone_B = 0;
    uint8_t Audio_Enhance = 0;
    uint8_t SMS_Confirm = 0;
    uint8_t Monitor_CC = 0;
    uint8_t Monitor_ID = 0;
    uint8_t Monitor_Slot_Hold = 0;
    uint8_t Last_Caller = 0;
    uint8_t Earphone_Max_Volume = 0;
    uint8_t GPS_Template = 0;
    uint8_t Record_Delay = 0;
    uint8_t Call_Screen_Mode = 0;
    uint8_t Bluetooth = 0;
    uint8_t BT_Local_Mic = 0;
    uint8_t BT_Local_Speaker = 0;
    uint8_t Ext_Record_Tone = 0;
    uint8_t Ranging_Interval = 0;
    uint8_t BT_Mic_Gain = 0;
    uint8_t BT_Volume_Gain = 0;
    uint8_t CH_Number_Display = 0;
    uint8_t Show_Contact = 0;
    uint8_t Roam_Timer = 0;
    uint8_t Lock_Bits = 0;
    uint8_t Misc_Bits = 0;
    bool operator==(const OptionRecord&) const = default;
};

// The fields from Alarm_Type to Cycles and the D_ fields are two independent sets; setting
// Alarm_CH leaves D_Alarm_CH as it was.
struct AlarmSettings {
    int16_t Alarm_Type = 0;
    int16_t ID_Code_Type = 0;
    int16_t ID_Code_No = 0;
    int16_t Alarm_Time = 0;
    int16_t Alarm_TX_Time = 0;
    int16_t Alarm_RX_Time = 0;
    int16_t Alarm_CH = 0;
    int16_t CH_Select = 0;
    int16_t Cycles = 0;
    int16_t D_Alarm_Type = 0;
    int16_t D_Alarm_CH = 0;
    int16_t D_Alarm_Time = 0;
    int16_t D_TX_Time = 0;
    int16_t D_RX_Time = 0;
    int16_t D_CH_Select = 0;
    int16_t D_Cycles = 0;
    int16_t LW_Response_Time = 0;
    int16_t LW_Pre_Alert = 0;
    int16_t LW_Response = 0;
    int16_t RX_Alarm = 0;
    // From here to Ring_Flag the call's details are held as values, with Name and City as wide as
    // in ContactRecord. There is no index into Contacts, so a change to a contact does not reach
    // them by itself.
    int16_t Call_Type = 0;
    FixedText<16> Name;
    FixedText<15> City;
    int32_t Number = 0;
    int16_t Ring_Flag = 0;
    // These four texts are wider than kMessageTextLength: one of 201 to 250 characters fits here
    // but not in a MessageRecord.
    FixedText<250> Alarm_SMS;
    FixedText<250> Stun_SMS;
    FixedText<250> Kill_SMS;
    FixedText<250> Wake_SMS;
    bool operator==(const AlarmSettings&) const = default;
};

// QC_Type picks the code table and QC_Code the entry: type 2 with code 3 is the third two-tone
// code, index 2. Check for 0 before subtracting 1. The channel's RPGRCODE fields count from 0
// instead.
struct QuickCall {
    int16_t QC_Type = 0;  // 1 DTMF, 2 two-tone, 3 five-tone
    int16_t QC_Code = 0;  // 1-based code number, 0 none
    bool operator==(const QuickCall&) const = default;
};

// Valid comes before ID here, the reverse of FiveToneCode and TwoToneCode. Both are int16_t, so a
// brace initialiser with the two swapped still compiles.
struct StatusMessage {
    int16_t Valid = 0;
    int16_t ID = 0;  // 1-32
    FixedText<32> Text;
    bool operator==(const StatusMessage&) const = default;
};

// Contact_No counts from 1, whereas Call_ID_Index of a channel counts from 0: contact number 1 is
// index 0 there.
struct OneKeyEntry {
    int16_t Key_Setting1 = 0;
    int16_t Key_Setting2 = 0;
    int16_t Key_Choice = 0;  // 2: calls the contact Contact_No
    int32_t Contact_No = 0;  // 1-based contact number, 0 none
    int16_t Call_Kind = 0;   // 4: Msg_Ref names a preset message, 6: a status message
    // Read it together with Call_Kind: 5 is the fifth preset message under kind 4 but status
    // message 5 under kind 6. A change of kind needs a new check, since 40 is a possible preset
    // number but exceeds the 32 status messages.
    int16_t Msg_Ref = 0;     // 1-based message number, 0 none
    int16_t Option16 = 0;
    int16_t Option18 = 0;
    bool operator==(const OneKeyEntry&) const = default;
};

// The status messages that One_Keys can refer to are in this block, but the preset messages and
// contacts are not, so a change to those lists can leave a key's number pointing at another entry.
struct OneKeySettings {
    QuickCall Quick_Calls[kQuickCallCount];
    StatusMessage Status_Messages[kStatusMessageCount];
    OneKeyEntry One_Keys[kOneKeyCount];
    bool operator==(const OneKeySettings&) const = default;
};

// The seven blocks are held by value, so assigning the record copies each of them, tables
// included. Equality holds only when all seven match.
struct RadioSettingsRecord {
    IdentityHeader Identity;
    FiveToneData FiveTone;
    DtmfRecord Dtmf;
    TwoToneRecord TwoTone;
    OptionRecord Options;
    AlarmSettings Alarm;
    OneKeySettings OneKey;
    bool operator==(const RadioSettingsRecord&) const = default;
};

// A pause still takes its Time: Fre 0 with Time 200 is 200 ms of silence between two tones.
struct AlertTone {
    int32_t Fre = 0;   // Hz, 0 a pause
    int32_t Time = 0;  // ms
    bool operator==(const AlertTone&) const = default;
};

// Three separate sequences of kAlertToneSteps steps each; the order in the array is part of the
// value, so the same steps in another order compare unequal.
struct AlertToneBlock {
    AlertTone Talk_Tone[kAlertToneSteps];
    AlertTone Idle_Tone[kAlertToneSteps];
    AlertTone Reset_Tone[kAlertToneSteps];
    bool operator==(const AlertToneBlock&) const = default;
};

struct AprsSettings {
    int16_t Work_Mode = 0;
    double TX_Fre = 0;
    int16_t TX_Delay = 0;
    int16_t TX_Tone_Type = 0;
    int16_t CTCSS = 0;
    int16_t DCS = 0;
    int16_t TX_Interval = 0;
    int16_t Timed_TX = 0;
    int16_t Side_Tone = 0;
    int16_t Fixed_Beacon = 0;
    // The position is split into whole numbers with the hemisphere in a field of its own, so it
    // compares exactly and no rounding creeps in.
    int16_t Lat_Deg = 0;
    int16_t Lat_Min = 0;
    int16_t Lat_Min_Frac = 0;
    int16_t Lat_NS = 0;
    int16_t Long_Deg = 0;
    int16_t Long_Min = 0;
    int16_t Long_Min_Frac = 0;
    int16_t Long_EW = 0;
    // Callsign and SSID are kept apart, as in an AX.25 address, where the callsign has at most six
    // characters; a "-9" suffix belongs in Dest_SSID, not in this text.
    FixedText<6> Dest_Call;
    int16_t Dest_SSID = 0;
    FixedText<6> Own_Call;
    int16_t Own_SSID = 0;
    FixedText<20> Path;
    FixedText<1> Symbol_Table;
    FixedText<1> Symbol;
    FixedText<60> TX_Text;
    uint8_t TX_Power = 0;
    uint8_t APRS_Pre_Carrier = 0;
    bool operator==(const AprsSettings&) const = default;
};

// The struct does not check that a Min lies below its Max; that is left to the code that fills it.
struct AutoRepeaterRangeBlock {
    double VHF_Min = 0;
    double VHF_Max = 0;
    double UHF_Min = 0;
    double UHF_Max = 0;
    uint8_t Reset = 0;
    bool operator==(const AutoRepeaterRangeBlock&) const = default;
};

// The radio's embedded identity information: read from the radio and shown,
// never part of the document.
struct EmbeddedInfo {
    int16_t Band_Index = 0;
    FixedText<16> Serial_No;
    FixedText<16> Maintain_Date;
    FixedText<16> Product_Date;
    FixedText<80> Maintain_Reason;
    // These two strings have no fixed width, unlike the FixedText fields around them, and they
    // rule out copying the struct as raw bytes.
    std::string Radio_Model;
    std::string Area_Code;
    FixedText<8> Batch_No;
    int32_t Bcd_Code = 0;
    FixedText<16> Dealer_Code;
    FixedText<16> Stock_Date;
    FixedText<16> Sell_Date;
    FixedText<16> Seller;
    bool operator==(const EmbeddedInfo&) const = default;
};

}  // namespace vq
