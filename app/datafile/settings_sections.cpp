// Sections 8-12: the general options, the alarm settings and the one-touch
// settings (quick calls, status messages, one-touch entries).
#include "datafile/body_sections.h"
#include "datafile/saved_lists.h"
#include "datamodel/defaults.h"
#include "datamodel/field_rules.h"

namespace vq {

// The same calls serve saving and loading, so a field added here takes part in both. The reference
// o makes them work on the document itself. A field that not every file carries belongs in a block
// under io.Has, with a fixed value in the else branch, as at the end of this function.
void OptionsSection(FieldIo& io, Codeplug& doc) {
    FieldIo::Scope scope(io, "Options");
    OptionRecord& o = doc.RadioSettings.Options;
    io.B("Key_Beep", o.Key_Beep);
    io.B("Display_Mode", o.Display_Mode);
    io.B("Key_Lock", o.Key_Lock);
    io.B("Auto_Power_Off", o.Auto_Power_Off);
    io.B("TOT", o.TOT);
    io.B("Language", o.Language);
    io.B("Power_On_Screen", o.Power_On_Screen);
    io.B("Power_On_Password_On", o.Power_On_Password_On);
    io.B("Step", o.Step);
    io.B("SQL_Level_A", o.SQL_Level_A);
    io.B("SQL_Level_B", o.SQL_Level_B);
    io.B("Power_Save", o.Power_Save);
    io.B("VOX_Level", o.VOX_Level);
    io.B("VOX_Delay", o.VOX_Delay);
    io.B("Scan_Mode", o.Scan_Mode);
    io.B("Mic_Gain", o.Mic_Gain);
    // The array takes its size from kKeyFuncCount but its labels are written out. A larger count
    // would still compile and leave null labels at the end, while a smaller one would not compile,
    // so change both together.
    static constexpr const char* kKeyFunc[kKeyFuncCount] = {"Key_Func(0)", "Key_Func(1)", "Key_Func(2)", "Key_Func(3)",
                                                            "Key_Func(4)", "Key_Func(5)", "Key_Func(6)", "Key_Func(7)",
                                                            "Key_Func(8)", "Key_Func(9)"};
    for (int i = 0; i < kKeyFuncCount; ++i) io.B(kKeyFunc[i], o.Key_Func[i]);
    io.B("Work_Mode_A", o.Work_Mode_A);
    io.B("Work_Mode_B", o.Work_Mode_B);
    io.B("Tail_Elim_Mode", o.Tail_Elim_Mode);
    io.B("Tail_Elim_Fre", o.Tail_Elim_Fre);
    io.B("Group_Call_Hold", o.Group_Call_Hold);
    io.B("Private_Call_Hold", o.Private_Call_Hold);
    io.B("Pre_Carrier", o.Pre_Carrier);
    io.B("Wake_Head_Len", o.Wake_Head_Len);
    io.B("FM_Channel", o.FM_Channel);
    io.B("FM_Work_Mode", o.FM_Work_Mode);
    io.B("Zone_A", o.Zone_A);
    io.B("Zone_B", o.Zone_B);
    io.B("FM_Radio", o.FM_Radio);
    io.B("Record_Func", o.Record_Func);
    io.B("Man_Down", o.Man_Down);
    io.B("Mon_Key_Func", o.Mon_Key_Func);
    io.B("Backlight_Level", o.Backlight_Level);
    io.B("Backlight_Time", o.Backlight_Time);
    io.B("GPS", o.GPS);
    io.B("SMS_Alert", o.SMS_Alert);
    io.B("Fre_Display", o.Fre_Display);
    io.B("FM_Mon_Key_Func", o.FM_Mon_Key_Func);
    io.B("Main_CH_Set", o.Main_CH_Set);
    io.B("Sub_CH_Mode", o.Sub_CH_Mode);
    io.B("TBST", o.TBST);
    io.B("Call_Alert", o.Call_Alert);
    io.B("Time_Zone", o.Time_Zone);
    io.B("Talk_Permit_Tone", o.Talk_Permit_Tone);
    io.B("Digital_Reset_Tone", o.Digital_Reset_Tone);
    io.B("VOX_Headset", o.VOX_Headset);
    io.Z("Power_On_Text1", o.Power_On_Text1, 14);
    io.Z("Power_On_Password", o.Power_On_Password, 8);
    io.B("Voice_Prompt", o.Voice_Prompt);
    io.B("Idle_CH_Tone", o.Idle_CH_Tone);
    io.B("Standby_Time", o.Standby_Time);
    io.B("Missed_Call_Filter", o.Missed_Call_Filter);
    io.B("Power_On_Tone", o.Power_On_Tone);
    io.B("Call_End_Prompt", o.Call_End_Prompt);
    io.B("Max_Volume", o.Max_Volume);
    // Remote_Disable, between the first two, is not stored.
    io.B("Remote_Stun_Kill", o.Remote_Stun_Kill);
    io.B("Remote_Monitor", o.Remote_Monitor);
    io.B("GPS_Fix", o.GPS_Fix);
    io.B("Call_Contact_Select", o.Call_Contact_Select);
    io.Z("Power_On_Text2", o.Power_On_Text2, 14);
    io.B("Long_Press_Time", o.Long_Press_Time);
    io.B("Volume_Prompt", o.Volume_Prompt);
    io.B("Auto_Repeater_A", o.Auto_Repeater_A);
    io.B("Digital_Monitor", o.Digital_Monitor);
    // APRS_Report and APRS_Fre are not stored.
    io.B("Man_Down_Delay", o.Man_Down_Delay);
    io.B("Analog_Call_Hold", o.Analog_Call_Hold);
    io.B("Time_Display", o.Time_Display);
    io.S("VFO_Scan_UHF_Start", o.VFO_Scan_UHF_Start, 5, 4);
    io.S("VFO_Scan_UHF_End", o.VFO_Scan_UHF_End, 5, 4);
    io.S("VFO_Scan_VHF_Start", o.VFO_Scan_VHF_Start, 5, 4);
    io.S("VFO_Scan_VHF_End", o.VFO_Scan_VHF_End, 5, 4);
    io.B("Auto_Rep_Offset_UHF", o.Auto_Rep_Offset_UHF);
    io.B("Auto_Rep_Offset_VHF", o.Auto_Rep_Offset_VHF);
    io.B("Talk_CH_Hold", o.Talk_CH_Hold);
    io.B("Priority_Zone_A", o.Priority_Zone_A);
    io.B("Priority_Zone_B", o.Priority_Zone_B);
    io.B("Audio_Enhance", o.Audio_Enhance);
    io.B("SMS_Confirm", o.SMS_Confirm);
    io.B("Monitor_CC", o.Monitor_CC);
    io.B("Monitor_ID", o.Monitor_ID);
    io.B("Monitor_Slot_Hold", o.Monitor_Slot_Hold);
    io.B("Last_Caller", o.Last_Caller);
    io.B("Earphone_Max_Volume", o.Earphone_Max_Volume);
    io.B("GPS_Template", o.GPS_Template);
    io.B("Record_Delay", o.Record_Delay);
    io.B("Call_Screen_Mode", o.Call_Screen_Mode);
    // The fields from here on depend on what io.Has reports. Where it says no, they get fixed
    // values, so a load does not keep what the document held before. Each block is tested by
    // itself: with a yes for 1232 and a no for 1235, Bluetooth comes from the file and
    // Ranging_Interval becomes 5.
    if (io.Has(1232)) {
        io.B("Bluetooth", o.Bluetooth);
        io.B("BT_Local_Mic", o.BT_Local_Mic);
        io.B("BT_Local_Speaker", o.BT_Local_Speaker);
        io.B("Ext_Record_Tone", o.Ext_Record_Tone);
    } else {
        o.Bluetooth = o.BT_Local_Mic = o.BT_Local_Speaker = o.Ext_Record_Tone = 0;
    }
    if (io.Has(1235))
        io.B("Ranging_Interval", o.Ranging_Interval);
    else
        o.Ranging_Interval = 5;
    // These five fields stand or fall together: either all of them go through io or all become 0.
    // The interval above differs in that its fallback is 5.
    if (io.Has(1236)) {
        io.B("BT_Mic_Gain", o.BT_Mic_Gain);
        io.B("BT_Volume_Gain", o.BT_Volume_Gain);
        io.B("CH_Number_Display", o.CH_Number_Display);
        io.B("Show_Contact", o.Show_Contact);
        io.B("Roam_Timer", o.Roam_Timer);
    } else {
        o.BT_Mic_Gain = o.BT_Volume_Gain = o.CH_Number_Display = o.Show_Contact = o.Roam_Timer = 0;
    }
    // Both fields are 0 without this block, so no bit in them is set.
    if (io.Has(1237)) {
        io.B("Lock_Bits", o.Lock_Bits);
        io.B("Misc_Bits", o.Misc_Bits);
    } else {
        o.Lock_Bits = o.Misc_Bits = 0;
    }
}

// The analog and the digital alarm share one scope. The fields of the digital one mostly carry the
// prefix D_, but Call_Type and Number at the end belong to it too.
void AlarmSection(FieldIo& io, Codeplug& doc) {
    FieldIo::Scope scope(io, "Alarm");
    AlarmSettings& a = doc.RadioSettings.Alarm;
    io.B("Alarm_Type", a.Alarm_Type);
    io.B("ID_Code_Type", a.ID_Code_Type);
    io.B("ID_Code_No", a.ID_Code_No);
    io.B("Alarm_Time", a.Alarm_Time);
    io.B("Alarm_TX_Time", a.Alarm_TX_Time);
    io.B("Alarm_RX_Time", a.Alarm_RX_Time);
    io.I2("Alarm_CH", a.Alarm_CH);
    io.B("CH_Select", a.CH_Select);
    io.B("Cycles", a.Cycles);
    io.B("D_Alarm_Type", a.D_Alarm_Type);
    io.I2("D_Alarm_CH", a.D_Alarm_CH);
    io.B("D_Alarm_Time", a.D_Alarm_Time);
    io.B("D_TX_Time", a.D_TX_Time);
    io.B("D_RX_Time", a.D_RX_Time);
    io.B("D_CH_Select", a.D_CH_Select);
    io.B("D_Cycles", a.D_Cycles);
    io.B("LW_Response_Time", a.LW_Response_Time);
    io.B("LW_Pre_Alert", a.LW_Pre_Alert);
    io.B("LW_Response", a.LW_Response);
    io.B("RX_Alarm", a.RX_Alarm);
    // The digital alarm's call type and number; its name, city, ring style and
    // the four message texts are not stored.
    io.B("Call_Type", a.Call_Type);
    io.L("Number", a.Number, 4);
    // Comes after the call that handles Number, so that the limit is held against the value of
    // this document and not an earlier one.
    io.MendAbove("Number", a.Number, kAlarmNumbers.high);
}

// Goes through every quick call, used or not, so no count, rule or reset is needed, unlike in the
// two list sections below. The number of entries is fixed by the size of the array.
void QuickCallsSection(FieldIo& io, Codeplug& doc) {
    int n = 0;
    for (QuickCall& q : doc.RadioSettings.OneKey.Quick_Calls) {
        // The scope is made anew in each turn and ends with it, so it names just one entry.
        // Numbers start at 1: the first quick call is 1.
        FieldIo::Scope scope(io, "Quick call", ++n);
        io.B("QC_Type", q.QC_Type);
        // The type has to go first, because on a load this test looks at the value just read. With
        // a QC_Type of 0 the entry has no code in the file, and QC_Code stays as the document held
        // it.
        if (q.QC_Type > 0) io.I2("QC_Code", q.QC_Code);
    }
}

// Valid is not among the stored fields: being in the file is what puts a message in use. The mark
// function therefore sets it to 1; without that, a loaded message would not pass kUsedEntry and
// would be missing from the next save. EachEntry turns the reset of one message into one for the
// list.
void StatusMessagesSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.RadioSettings.OneKey.Status_Messages), ListForm{"Status message", 1, 1, 0},
        CountSavedStatusMessages, kUsedEntry, EachEntry(ResetStatusMessage), [](StatusMessage& m) { m.Valid = 1; },
        [&io](StatusMessage& m) { io.Z("Text", m.Text, 32); });
}

void OneKeySection(FieldIo& io, Codeplug& doc) {
    // Start of the array, from which the rule below works out an entry's number: the third entry
    // lies 2 past it and gets 2. This holds only for references into One_Keys itself; a copy of an
    // entry would give a meaningless number.
    OneKeyEntry* first = doc.RadioSettings.OneKey.One_Keys;
    // Only the entries that differ from their default in a stored field.
    auto stored = [first](const OneKeyEntry& e) { return IsOneKeyEntryStored(e, static_cast<int>(&e - first)); };
    // There is no used flag to set, hence kNoMark: an entry counts as stored by its values alone.
    // The reset matters for the same reason, since an entry at its default is left out of the file
    // and a load gets it back only from ResetOneKeyEntries.
    ListSection(io, std::span(doc.RadioSettings.OneKey.One_Keys), ListForm{"One-touch key", 1, 1, 0},
                CollectOneKeyEntries, stored, ResetOneKeyEntries, kNoMark, [&io](OneKeyEntry& e) {
                    // Keep these fields in step with those ResetOneKeyEntry sets, as the stored
                    // rule compares against that default. A field set there but not handled here
                    // could get an entry stored without the value that made it differ.
                    io.B("Key_Setting1", e.Key_Setting1);
                    io.B("Key_Setting2", e.Key_Setting2);
                    io.B("Key_Choice", e.Key_Choice);
                    io.L("Contact_No", e.Contact_No, 2);
                    io.B("Call_Kind", e.Call_Kind);
                    io.B("Msg_Ref", e.Msg_Ref);
                });
}

}  // namespace vq
