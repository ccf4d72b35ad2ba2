// What the radio's format cannot carry: each case packs one entry and reads
// it back into the document it came from.
#include <gtest/gtest.h>

#include "lossy_cases.h"

namespace vq {
namespace {

using test::LossyCase;

// The channel rows and Fill both reach the test channel through this pair, so the entry that is
// set up, changed and checked is the same one. Moving the cases to another index means changing
// both overloads together.
ChannelRecord& Ch(Codeplug& cp) { return cp.Channels[20]; }
// The checks get the document as const, so they need this overload; the edits and Fill take the
// one above.
const ChannelRecord& Ch(const Codeplug& cp) { return cp.Channels[20]; }

// Each row holds a title, an edit and a check of the document after the read. The edits build on
// the values Fill sets, so a check may name a value its row never wrote: Contact_Ref comes back as
// 77 because Call_ID_Index is 77. Numbers are compared exactly. Masked fields lose their high
// bits: Power 6 is binary 110, its low two bits give 2, and Band_Width must still be 1 beside it.
// Receive frequencies go to the nearest step: 438.123456 MHz is 43812345.6 steps of 10 Hz, which
// gives 43812346.
const LossyCase kLossy[] = {
    // Channels.
    {"R2ToneDecGroup 0 (none) is written as group 1", [](Codeplug& cp) { Ch(cp).R2ToneDecGroup = 0; },
     [](const Codeplug& cp) { return Ch(cp).R2ToneDecGroup == 1; }},
    {"R2ToneDecGroup above 16 reads back as none", [](Codeplug& cp) { Ch(cp).R2ToneDecGroup = 17; },
     [](const Codeplug& cp) { return Ch(cp).R2ToneDecGroup == 0; }},
    {"Slot 2 and 3: the radio keeps only bit 0", [](Codeplug& cp) { Ch(cp).Slot = 3; },
     [](const Codeplug& cp) { return Ch(cp).Slot == 1; }},
    {"GroupID above 250 reads back as none", [](Codeplug& cp) { Ch(cp).GroupID = 251; },
     [](const Codeplug& cp) { return Ch(cp).GroupID == 0; }},
    {"a negative Call_ID_Index is no contact", [](Codeplug& cp) { Ch(cp).Call_ID_Index = -5; },
     [](const Codeplug& cp) { return Ch(cp).Call_ID_Index == 0 && Ch(cp).Contact_Ref == -1; }},
    {"Contact_Ref holds the contact slot until the contacts are read", [](Codeplug& cp) { Ch(cp).Contact_Ref = -1; },
     [](const Codeplug& cp) { return Ch(cp).Contact_Ref == 77; }},
    {"bit fields keep only their bits", [](Codeplug& cp) { Ch(cp).Power = 6; },
     [](const Codeplug& cp) { return Ch(cp).Power == 2 && Ch(cp).Band_Width == 1; }},
    {"frequencies are kept to 10 Hz", [](Codeplug& cp) { Ch(cp).RX_Fre = 438.123456; },
     [](const Codeplug& cp) { return Ch(cp).RX_Fre == 438.12346; }},
    {"a name beyond 16 bytes of the image code page is cut at a character",
     [](Codeplug& cp) { Ch(cp).Name.Set("信道信道信道信道1"); },
     [](const Codeplug& cp) { return Ch(cp).Name.Str() == "信道信道信道信道"; }},
    {"a character the image code page lacks becomes ?", [](Codeplug& cp) { Ch(cp).Name.Set("Ch ğ"); },
     [](const Codeplug& cp) { return Ch(cp).Name.Str() == "Ch ?"; }},
    {"a memory channel without a name gets a default name", [](Codeplug& cp) { Ch(cp).Name.Set(""); },
     [](const Codeplug& cp) { return Ch(cp).Name.Str() == "Channel 1"; }},
    {"VFO names never travel", [](Codeplug& cp) { cp.Channels[4000].Name.Set("Mine"); },
     [](const Codeplug& cp) { return cp.Channels[4000].Name.Str() == "Before"; }},
    {"the VFOs are always used", [](Codeplug& cp) { cp.Channels[4001].Valid = 0; },
     [](const Codeplug& cp) { return cp.Channels[4001].Valid == 1; }},
    // Zones.
    {"a current channel that is no member becomes the first member", [](Codeplug& cp) { cp.Zones[4].Cur_CH = 3999; },
     [](const Codeplug& cp) { return cp.Zones[4].Cur_CH == 100; }},
    {"a free zone's current channel reads back as the position of the used zone before it",
     [](Codeplug& cp) {
         // Zone 4 holds channels 100 and 101, so 101 is at position 1. With the 100 that Fill
         // sets, the position would be 0, and the check could not tell it from a cleared field.
         cp.Zones[4].Cur_CH = 101;
         // Zone 5 stays free. The 9 differs from the expected 1, so a value that simply travelled
         // would fail the check.
         cp.Zones[5].Cur_CH = 9;
     },
     [](const Codeplug& cp) { return cp.Zones[5].Cur_CH == 1; }},
    {"a used zone without members is free",
     [](Codeplug& cp) {
         // Copying the used zone gives zone 6 a used flag, a name and a current channel, so the
         // count on the next line is the one thing that can make it free.
         cp.Zones[6] = cp.Zones[4];
         // The copied channel numbers stay in Members; the count alone says that there are none.
         cp.Zones[6].Member_Count = 0;
     },
     [](const Codeplug& cp) { return cp.Zones[6].Valid == 0; }},
    {"a member that names no memory channel ends the list", [](Codeplug& cp) { cp.Zones[4].Members[1] = 4000; },
     [](const Codeplug& cp) { return cp.Zones[4].Member_Count == 1; }},
    {"empty places in a member list are closed up", [](Codeplug& cp) { cp.Zones[4].Members[0] = -1; },
     [](const Codeplug& cp) { return cp.Zones[4].Member_Count == 1 && cp.Zones[4].Members[0] == 101; }},
    {"repeated members are removed", [](Codeplug& cp) { cp.Zones[4].Members[1] = 100; },
     [](const Codeplug& cp) { return cp.Zones[4].Member_Count == 1; }},
    {"a zone without a name gets a default name", [](Codeplug& cp) { cp.Zones[4].Name.Set(""); },
     [](const Codeplug& cp) { return cp.Zones[4].Name.Str() == "Zone 1"; }},
    // Scan lists.
    {"Member_Flags do not travel", [](Codeplug& cp) { cp.ScanLists[2].Member_Flags[0] = 1; },
     [](const Codeplug& cp) { return cp.ScanLists[2].Member_Flags[0] == 7; }},
    {"a priority beyond channel 4000 reads back as none", [](Codeplug& cp) { cp.ScanLists[2].Priority_CH1 = 4002; },
     [](const Codeplug& cp) { return cp.ScanLists[2].Priority_CH1 == 0; }},
    {"a scan list without a name gets a default name", [](Codeplug& cp) { cp.ScanLists[2].Name.Set(""); },
     [](const Codeplug& cp) { return cp.ScanLists[2].Name.Str() == "Scan List 1"; }},
    // Preset messages and FM channels.
    {"preset messages come back packed from entry 0, each with its radio slot",
     [](Codeplug& cp) { cp.PresetMessages[6].Valid = 1; },
     [](const Codeplug& cp) {
         // Entry 6 was the one message in use, so it moves to entry 0 and Text_Slot keeps the 6 it
         // came from. Entry 6 must then be free, or the message would show up twice.
         return cp.PresetMessages[0].Valid == 1 && cp.PresetMessages[0].Text_Slot == 6 &&
                cp.PresetMessages[6].Valid == 0;
     }},
    {"FM frequencies are kept to 10 kHz",
     [](Codeplug& cp) {
         // The frequency is the last value: 88.123 MHz is 8812.3 steps of 10 kHz, and 8812 steps
         // come back as 88.12. The first value is the index plus one, as in the other FM rows.
         cp.FmChannels[3] = {4, 1, 0, 88.123};
     },
     [](const Codeplug& cp) { return cp.FmChannels[3].Fre == 88.12; }},
    {"an FM scan flag above 1 reads back as 1",
     [](Codeplug& cp) {
         // The 5 is the scan flag. Coming back as 1 shows that it is not masked to its low bit
         // pattern by a wider field nor dropped, but brought down to plain on.
         cp.FmChannels[3] = {4, 1, 5, 88.0};
     },
     [](const Codeplug& cp) { return cp.FmChannels[3].Scan == 1; }},
    {"the FM VFO is always used and never scans",
     [](Codeplug& cp) {
         // Both flags are set to the opposite of what must come back: used is 0 and scan is 1.
         cp.FmChannels[100] = {101, 0, 1, 99.0};
     },
     [](const Codeplug& cp) { return cp.FmChannels[100].Valid == 1 && cp.FmChannels[100].Scan == 0; }},
    // Encryption codes and repeater offsets.
    {"a key above 0xFFFF keeps its low 16 bits", [](Codeplug& cp) { cp.EncryptionCodes[2].Enhanced_Key = 0x12345; },
     [](const Codeplug& cp) { return cp.EncryptionCodes[2].Enhanced_Key == 0x2345; }},
    {"repeater offsets are kept to 10 Hz", [](Codeplug& cp) { cp.AutoRepeaterOffsets[1].Offset_Fre = 0.600004; },
     [](const Codeplug& cp) { return cp.AutoRepeaterOffsets[1].Offset_Fre == 0.6; }},
    {"a repeater offset beyond 260 MHz reads back as 0",
     [](Codeplug& cp) { cp.AutoRepeaterOffsets[1].Offset_Fre = 300; },
     [](const Codeplug& cp) { return cp.AutoRepeaterOffsets[1].Offset_Fre == 0; }},
    {"a repeater offset below 0.001 MHz reads back as 0",
     [](Codeplug& cp) { cp.AutoRepeaterOffsets[1].Offset_Fre = 0.0005; },
     [](const Codeplug& cp) { return cp.AutoRepeaterOffsets[1].Offset_Fre == 0; }},
    // Alarm.
    {"the alarm ring flag keeps its low 4 bits", [](Codeplug& cp) { cp.RadioSettings.Alarm.Ring_Flag = 0x12; },
     [](const Codeplug& cp) { return cp.RadioSettings.Alarm.Ring_Flag == 2; }},
    // General options and their blocks.
    {"the FM switch is always sent off", [](Codeplug& cp) { cp.RadioSettings.Options.FM_Radio = 1; },
     [](const Codeplug& cp) { return cp.RadioSettings.Options.FM_Radio == 0; }},
    {"Misc_Bits bits 2 and 3 are not sent", [](Codeplug& cp) { cp.RadioSettings.Options.Misc_Bits = 0x0C; },
     [](const Codeplug& cp) { return cp.RadioSettings.Options.Misc_Bits == 0; }},
    {"SMS_Alert and Call_Alert send only bit 0", [](Codeplug& cp) { cp.RadioSettings.Options.Call_Alert = 2; },
     [](const Codeplug& cp) { return cp.RadioSettings.Options.Call_Alert == 0; }},
    {"options the radio keeps to their low bits read back masked",
     [](Codeplug& cp) { cp.RadioSettings.Options.Max_Volume = 0x1F; },
     [](const Codeplug& cp) { return cp.RadioSettings.Options.Max_Volume == 0x0F; }},
    {"a priority zone or repeater offset choice above 250 reads back as none",
     [](Codeplug& cp) { cp.RadioSettings.Options.Priority_Zone_A = 251; },
     [](const Codeplug& cp) { return cp.RadioSettings.Options.Priority_Zone_A == 0; }},
    {"a VFO scan limit beyond 671 MHz reads back as 0",
     [](Codeplug& cp) { cp.RadioSettings.Options.VFO_Scan_UHF_End = 700.0f; },
     [](const Codeplug& cp) { return cp.RadioSettings.Options.VFO_Scan_UHF_End == 0.0f; }},
    {"a repeater range beyond 671 MHz reads back as 0", [](Codeplug& cp) { cp.AutoRepeaterRanges.UHF_Max = 700; },
     [](const Codeplug& cp) { return cp.AutoRepeaterRanges.UHF_Max == 0; }},
    {"alert tone durations are kept to 10 ms",
     [](Codeplug& cp) {
         // 125 ms is 12.5 steps of 10 ms and comes back as 12 steps, 120 ms, not 130.
         cp.AlertTones.Idle_Tone[1] = {500, 125};
     },
     [](const Codeplug& cp) {
         // Comparing the whole tone also checks that the 500 beside the duration comes back
         // unchanged.
         return cp.AlertTones.Idle_Tone[1] == AlertTone{500, 120};
     }},
    {"the APRS fixed beacon is on while the GPS switch is off", [](Codeplug& cp) { cp.Aprs.Fixed_Beacon = 0; },
     [](const Codeplug& cp) { return cp.Aprs.Fixed_Beacon == 1; }},
    {"the APRS power keeps its low 2 bits", [](Codeplug& cp) { cp.Aprs.TX_Power = 6; },
     [](const Codeplug& cp) { return cp.Aprs.TX_Power == 2; }},
    // Five-tone.
    {"a five-tone code's text keeps its first 7 characters",
     [](Codeplug& cp) {
         // Fill leaves the five-tone codes cleared, so the row puts this one in use before giving
         // it a text.
         cp.RadioSettings.FiveTone.Tone_Codes[1].Valid = 1;
         // Eight characters are just one too many, so only the H is lost.
         cp.RadioSettings.FiveTone.Tone_Codes[1].Text.Set("ABCDEFGH");
     },
     [](const Codeplug& cp) { return cp.RadioSettings.FiveTone.Tone_Codes[1].Text.Str() == "ABCDEFG"; }},
    {"an information code's name keeps its first 7 characters",
     [](Codeplug& cp) { cp.RadioSettings.FiveTone.Info_Codes[0].Name.Set("ABCDEFGH"); },
     [](const Codeplug& cp) { return cp.RadioSettings.FiveTone.Info_Codes[0].Name.Str() == "ABCDEFG"; }},
    {"a five-tone code comes back as long as its length says, padded with repeat tones",
     [](Codeplug& cp) {
         FiveToneCode& c = cp.RadioSettings.FiveTone.Tone_Codes[1];
         c.Valid = 1;
         c.Code.Set("12");
         // The length decides, not the text: 4 places less the 2 digits given leaves two, and each
         // is filled with an E.
         c.Code_Len = 4;
     },
     [](const Codeplug& cp) { return cp.RadioSettings.FiveTone.Tone_Codes[1].Code.Str() == "12EE"; }},
    {"five-tone digits come back upper case",
     [](Codeplug& cp) {
         // This replaces the whole record, its code text included, so the text has to be set after
         // it. The 2 fits the two digits of that text.
         cp.RadioSettings.FiveTone.PTT_ID_Begin = {0, 0, 0, 0, 2, 70, {}, {}};
         cp.RadioSettings.FiveTone.PTT_ID_Begin.Code.Set("ab");
     },
     [](const Codeplug& cp) { return cp.RadioSettings.FiveTone.PTT_ID_Begin.Code.Str() == "AB"; }},
    {"a five-tone period outside 30-100 reads back as 70",
     [](Codeplug& cp) { cp.RadioSettings.FiveTone.PTT_ID_End.Period = 20; },
     [](const Codeplug& cp) { return cp.RadioSettings.FiveTone.PTT_ID_End.Period == 70; }},
    {"a code with the own-ID token comes back with the own ID in its place",
     [](Codeplug& cp) {
         FiveToneData& f = cp.RadioSettings.FiveTone;
         // The own ID takes the token's place in the code below, so its digits and length must
         // both be there before the packing.
         f.Own_ID.Set("12345");
         f.Own_ID_Len = 5;
         f.Tone_Codes[1].Valid = 1;
         // Five equal digits in a row also bring in the repeat tone, so the row covers both
         // changes a code goes through.
         f.Tone_Codes[1].Code.Set("99999SelfID");
         // The length counts the token's letters: 5 digits and the 6 characters of "SelfID" make
         // 11.
         f.Tone_Codes[1].Code_Len = 11;
     },
     [](const Codeplug& cp) {
         const FiveToneCode& c = cp.RadioSettings.FiveTone.Tone_Codes[1];
         // Of the five nines, the second and fourth become E, as each repeats the digit before it:
         // 9E9E9. The own ID 12345 follows, so 5 and 5 digits make the length 10. Once sent, these
         // digits look like any others, so the read cannot bring the token back.
         return c.Code.Str() == "9E9E912345" && c.Code_Len == 10;
     }},
    {"own-ID digits beyond Own_ID_Len are not sent",
     [](Codeplug& cp) {
         cp.RadioSettings.FiveTone.Own_ID.Set("12345");
         // The text still holds five digits, so the 4 and 5 lie beyond the length and are what
         // gets lost.
         cp.RadioSettings.FiveTone.Own_ID_Len = 3;
     },
     [](const Codeplug& cp) { return cp.RadioSettings.FiveTone.Own_ID.Str() == "123"; }},
    // Two-tone and DTMF.
    {"two-tone frequencies are kept to 0.1 Hz",
     [](Codeplug& cp) {
         // The third value is Tone_A: 1000.04 Hz is 10000.4 steps of 0.1 Hz, and 10000 steps come
         // back as 1000.0.
         cp.RadioSettings.TwoTone.Tone_Codes[2] = {3, 1, 1000.04, 0, {}};
     },
     [](const Codeplug& cp) { return cp.RadioSettings.TwoTone.Tone_Codes[2].Tone_A == 1000.0; }},
    {"a DTMF separator that is no key reads back as *", [](Codeplug& cp) { cp.RadioSettings.Dtmf.Separator = 9; },
     [](const Codeplug& cp) { return cp.RadioSettings.Dtmf.Separator == 14; }},
    {"a DTMF group code that is no key reads back as none", [](Codeplug& cp) { cp.RadioSettings.Dtmf.Group_Code = 0; },
     [](const Codeplug& cp) { return cp.RadioSettings.Dtmf.Group_Code == 255; }},
    {"a DTMF decode response above 2 reads back as 0", [](Codeplug& cp) { cp.RadioSettings.Dtmf.Dec_Response = 3; },
     [](const Codeplug& cp) { return cp.RadioSettings.Dtmf.Dec_Response == 0; }},
    {"a DTMF first delay above 250 reads back as 0", [](Codeplug& cp) { cp.RadioSettings.Dtmf.First_Delay = 251; },
     [](const Codeplug& cp) { return cp.RadioSettings.Dtmf.First_Delay == 0; }},
    {"a DTMF own ID shorter than 3 digits gains zeros", [](Codeplug& cp) { cp.RadioSettings.Dtmf.Own_ID.Set("7"); },
     [](const Codeplug& cp) { return cp.RadioSettings.Dtmf.Own_ID.Str() == "700"; }},
    // Free entries keep everything but their used flag.
    {"a free radio ID keeps its fields from before the read", [](Codeplug& cp) { cp.RadioIds[9].Radio_ID = 5; },
     [](const Codeplug& cp) { return cp.RadioIds[9].Radio_ID == 123; }},
};

// The entries the cases start from, in a document read into one whose free
// entries and VFO names differ.
void Fill(Codeplug& cp, bool before) {
    // Everything the cases use is cleared first and the entries are set afterwards; the other way
    // round, the clearing would wipe them. Members of the document not named here keep what they
    // held, so a row that uses a new one needs it cleared here too.
    cp.PresetMessages.fill({});
    cp.FmChannels.fill({});
    cp.EncryptionCodes.fill({});
    cp.AutoRepeaterOffsets.fill({});
    cp.TwoToneDecodes.fill({});
    cp.RoamChannels.fill({});
    // This one assignment resets the alarm, general options, five-tone, two-tone and DTMF settings
    // together, so those rows start from the defaults.
    cp.RadioSettings = {};
    cp.AlertTones = {};
    cp.Aprs = {};
    cp.AutoRepeaterRanges = {};
    cp.Channels.fill({});
    cp.RadioIds.fill({});
    cp.Zones.fill({});
    cp.ScanLists.fill({});
    ChannelRecord& c = Ch(cp);
    c.Valid = 1;
    c.RX_Fre = 438.5;
    // A bandwidth other than 0 lets the Power row show that the bit cut from Power does not
    // disturb the field beside it.
    c.Band_Width = 1;
    // The group is neither 0 nor 1, the two results the group rows expect, so neither can pass on
    // the starting value.
    c.R2ToneDecGroup = 2;
    // The contact is held twice, here and in Contact_Ref. The row that clears Contact_Ref still
    // gets 77 back through this index, and a negative index ends as 0 here and -1 there.
    c.Call_ID_Index = 77;
    c.Contact_Ref = 77;
    // Where a row empties this name, the default expected is "Channel 1" although the entry is 20,
    // so the default's number does not follow the index. The zone and scan list rows show the
    // same.
    c.Name.Set("Ch");
    cp.Channels[4000].Valid = 1;
    cp.Channels[4001].Valid = 1;
    // A read should leave this name alone. The row packs "Mine", so getting "Before" back shows
    // that the name came neither from the image nor from a default.
    cp.Channels[4000].Name.Set(before ? "Before" : "VFO A");
    ZoneRecord& z = cp.Zones[4];
    z.Valid = 1;
    z.Name.Set("Z");
    // The count has to match the members set below. Rows that spoil one of the two expect a count
    // of 1 afterwards.
    z.Member_Count = 2;
    // Channels 100 and 101 are not put in use here, yet the rows expect them back: a member has to
    // name a memory channel, not a used one. 3999 is such a channel, while 4000 is the first VFO.
    z.Members[0] = 100;
    z.Members[1] = 101;
    // The current channel has to be one of the members. When a row names channel 3999 instead, the
    // read falls back to this first member.
    z.Cur_CH = 100;
    z.Cur_Sub_CH = 101;
    ScanListRecord& s = cp.ScanLists[2];
    s.Valid = 1;
    s.Name.Set("S");
    s.Member_Count = 1;
    s.Members[0] = 3;
    // Three values tell the outcomes apart: the row packs 1, a cleared flag would be 0, and 7 can
    // only be what the document held before the read.
    s.Member_Flags[0] = before ? 7 : 0;
    // The used flag stays clear, so this entry is free. The row packs 5 and expects 123, the
    // number from the document that is read into.
    cp.RadioIds[9].Radio_ID = before ? 123 : 0;
}

// The fixture adds nothing to its base; it gives the test its suite name.
class LossyRoundTrip : public test::ImageStateTest {};

// One test runs the whole table, so a new row needs no test of its own. An entry it relies on
// belongs in Fill, which builds both the packed document and the one read into.
TEST_F(LossyRoundTrip, FieldsTheRadioCannotCarry) { test::ExpectLossyCases(kLossy, Fill); }

}  // namespace
}  // namespace vq
