/*
 * Fills the lists and blocks of a document with values computed from each entry's index, so that a
 * field lost, swapped or shifted on a round trip shows up as a difference. Text() and Small()
 * supply the names and the small numbers; the other numbers are formulas written in place. Nothing
 * is random, so two fills give the same values. The settings record, call logs, Messages1 to
 * Messages3 and recordings are not written and keep what the caller had. NormaliseContactTexts is
 * separate, for use on both sides before contacts are compared.
 */
#include "support/full_document.h"

#include <cstdio>
#include <span>
#include <string>

namespace vq::test {
namespace {

// A text of exactly `width` characters that tells its entry apart.
std::string Text(const char* prefix, size_t i, size_t width) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%zu", i);
    // The number comes right after the prefix so that entries differ early; letters then pad to
    // the width. Text("Zone ", 3, 16) starts as "Zone 3", and size 6 plus 3 picks 'j', giving
    // "Zone 3jklmnopqrs".
    std::string t = std::string(prefix) + digits;
    while (t.size() < width) t += static_cast<char>('a' + (t.size() + i) % 26);
    // Cuts a prefix and number that are already longer than `width`. The width must leave room for
    // all digits, or entries could end up with the same text.
    return t.substr(0, width);
}

// A small value 1-200 for byte fields, different from field to field.
template <class T>
T Small(size_t i, int k) {
    // The result fits a uint8_t and is never 0. Fields with neighbouring `k` differ by 7 until the
    // value wraps: Small(0, 1) is 8, Small(0, 2) is 15 and Small(199, 1) is 7.
    return static_cast<T>((i + static_cast<size_t>(k) * 7) % 200 + 1);
}

}  // namespace

void FillEveryList(Codeplug& cp) {
    for (size_t i = 0; i < cp.Channels.size(); ++i) {
        ChannelRecord& c = cp.Channels[i];
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        // Counts in units of 1/100000 and divides once, so entry 0 gets 400.0 and entry 1 gets
        // 400.00625.
        c.RX_Fre = static_cast<double>(40000000 + 625 * static_cast<int64_t>(i)) / 100000;
        c.Offset_Dir = static_cast<int16_t>(i % 3);
        // Moves by a single unit per entry, 5.0, 5.00001 and so on, so a loss of the last digit
        // shows.
        c.Offset_Fre = static_cast<double>(500000 + i) / 100000;
        int k = 0;
        // A field's place in this list sets its value, so inserting one shifts those after it. The
        // values tell fields apart and ignore their meaning: channel 0 gets CH_Type 8, where
        // FillFourKinds stays within 0-3.
        for (int16_t* f :
             {&c.CH_Type,       &c.Power,       &c.Band_Width, &c.Reverse,   &c.TX_Forbid,    &c.Call_Confirm,
              &c.Talk_Around,   &c.Dec_Type,    &c.Dec_CTCSS,  &c.Enc_Type,  &c.Enc_CTCSS,    &c.Own_ID,
              &c.Ptt_ID,        &c.RepLock,     &c.SQLCON,     &c.ScanList,  &c.GroupID,      &c.RPGA,
              &c.RPGRCODE_2T,   &c.RPGRCODE_5T, &c.DTMFCode,   &c.CC,        &c.Slot,         &c.TDMA,
              &c.TDMA_Adaptive, &c.Relay,       &c.EMG_Key,    &c.Lone_Work, &c.Encrypt_Type, &c.R2ToneDecGroup})
            *f = Small<int16_t>(i, ++k);
        c.Dec_DCS = static_cast<int16_t>(i % 1024 + 1);
        c.Enc_DCS = static_cast<int16_t>((i + 3) % 1024 + 1);
        c.Define_CTCSS = static_cast<int16_t>(500 + i % 2100);
        c.Call_ID_Index = static_cast<int32_t>(i % 10000 + 1);
        c.Name.Set(Text("Channel ", i, 16));
        c.Ranging = 1;
        c.Direct_Mode = 1;
    }
    for (size_t i = 0; i < cp.RadioIds.size(); ++i) {
        RadioIdRecord& r = cp.RadioIds[i];
        r.ID = static_cast<int16_t>(i + 1);
        r.Valid = 1;
        r.Radio_ID = static_cast<int32_t>(16776415 - i);
        r.Name.Set(Text("Radio ", i, 16));
    }
    for (size_t i = 0; i < cp.Zones.size(); ++i) {
        ZoneRecord& z = cp.Zones[i];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        z.Member_Count = kZoneMemberCount;
        // Members are consecutive numbers modulo 4000, so a zone repeats none: zone index 3 holds
        // 21 to 270.
        for (int j = 0; j < kZoneMemberCount; ++j)
            z.Members[j] = static_cast<int16_t>((i * 7 + static_cast<size_t>(j)) % 4000);
        z.Cur_CH = static_cast<int16_t>(i + 2);
        z.Cur_Sub_CH = static_cast<int16_t>(i + 3);
        z.Name.Set(Text("Zone ", i, 16));
    }
    for (size_t i = 0; i < cp.ScanLists.size(); ++i) {
        ScanListRecord& s = cp.ScanLists[i];
        s.ID = static_cast<int16_t>(i + 1);
        s.Valid = 1;
        s.Name.Set(Text("Scan ", i, 16));
        s.Scan_Mode = Small<uint8_t>(i, 1);
        s.Priority_Mode = Small<uint8_t>(i, 2);
        s.Priority_CH1 = static_cast<int16_t>(i + 2);
        s.Priority_CH2 = static_cast<int16_t>(4001 - i);
        s.Return_CH = Small<uint8_t>(i, 3);
        s.Back_Scan_A = Small<uint8_t>(i, 4);
        s.Back_Scan_B = Small<uint8_t>(i, 5);
        s.RX_Resume = Small<uint8_t>(i, 6);
        s.TX_Resume = Small<uint8_t>(i, 7);
        s.Member_Count = kScanMemberCount;
        for (int j = 0; j < kScanMemberCount; ++j) {
            // `j` stands in for the field number here, so the flags of one list differ from member
            // to member.
            s.Member_Flags[j] = Small<int16_t>(i, j);
            s.Members[j] = static_cast<int16_t>((i * 11 + static_cast<size_t>(j)) % 4000);
        }
    }
    for (size_t i = 0; i < cp.AddressBook.size(); ++i) {
        AddressBookRecord& a = cp.AddressBook[i];
        a.ID = static_cast<int16_t>(i + 1);
        a.Valid = 1;
        // Starting from 10^13 gives every number 14 digits: entry 1 is 10000000007919. The length
        // stored below is taken from this string, so the two agree.
        std::string number = std::to_string(10000000000000 + i * 7919);
        a.Number.Set(number);
        a.Number_Len = static_cast<int16_t>(number.size());
        a.Name.Set(Text("Address ", i, 15));
    }
    // Both contact lists share one record type, so spans let a single loop fill them whatever
    // their sizes.
    for (std::span<ContactRecord> list :
         {std::span<ContactRecord>(cp.Contacts), std::span<ContactRecord>(cp.DigitalContactList)}) {
        // The spans carry no label, so the start address tells which list this is.
        const bool digital = list.data() == cp.DigitalContactList.data();
        for (size_t i = 0; i < list.size(); ++i) {
            ContactRecord& c = list[i];
            c.ID = static_cast<int32_t>(i + 1);
            c.Valid = 1;
            c.Call_Type = static_cast<int16_t>(i % 3);
            c.Name.Set(Text("Contact ", i, 16));
            c.City.Set(Text("City ", i, 15));
            c.Radio_ID = static_cast<int32_t>(16776415 - i);
            // One step ahead of Call_Type, so the two never match in a record and a swap of them
            // shows: types 0, 1, 2 go with flags 1, 2, 0.
            c.Ring_Flag = static_cast<int16_t>((i + 1) % 3);
            c.Call_Sign.Set(Text("C", i, 8));
            c.State.Set(Text("State ", i, 16));
            c.Country.Set(Text("Country ", i, 16));
            c.Remarks.Set(Text("Remarks ", i, 16));
            // Only the digital list keeps friends, and only private ones.
            c.Friend = digital && c.Call_Type == 0 ? 1 : 0;
        }
    }
    for (size_t i = 0; i < cp.PresetMessages.size(); ++i) {
        MessageRecord& m = cp.PresetMessages[i];
        m.ID = static_cast<int16_t>(i + 1);
        m.Valid = 1;
        // Counts from 0 while the ID counts from 1, so each message has a slot of its own.
        m.Text_Slot = static_cast<int16_t>(i);
        m.Text.Set(Text("Message ", i, kMessageTextLength));
    }
    for (size_t i = 0; i < cp.FmChannels.size(); ++i) {
        FmChannel& f = cp.FmChannels[i];
        f.ID = static_cast<int16_t>(i + 1);
        f.Valid = 1;
        f.Scan = 1;
        // Hundredths divided once: 76.0, then 76.31, then 76.62.
        f.Fre = static_cast<double>(7600 + 31 * i) / 100;
    }
    for (size_t i = 0; i < cp.GroupLists.size(); ++i) {
        GroupListRecord& g = cp.GroupLists[i];
        g.ID = static_cast<int16_t>(i + 1);
        g.Valid = 1;
        g.Name.Set(Text("Group list ", i, 35));
        g.Member_Count = kGroupMemberCount;
        for (int j = 0; j < kGroupMemberCount; ++j)
            g.Members[j] = static_cast<int32_t>((i * 13 + static_cast<size_t>(j)) % 10000);
    }
    for (size_t i = 0; i < cp.EncryptionCodes.size(); ++i) {
        // The two keys run in opposite directions, 1 and 65534, then 2 and 65533, so they are
        // never equal within an entry.
        cp.EncryptionCodes[i].Key = static_cast<int32_t>(i + 1);
        cp.EncryptionCodes[i].Enhanced_Key = static_cast<int32_t>(65534 - i);
    }
    for (size_t i = 0; i < cp.AutoRepeaterOffsets.size(); ++i)
        cp.AutoRepeaterOffsets[i].Offset_Fre = static_cast<double>(100 + 37 * i) / 100000;
    for (size_t i = 0; i < cp.TwoToneDecodes.size(); ++i) {
        TwoToneDecodeEntry& t = cp.TwoToneDecodes[i];
        // Unlike the other lists here, these IDs start at 0.
        t.ID = static_cast<int16_t>(i);
        t.Valid = 1;
        t.Tone_A = static_cast<double>(3000 + i) / 10;
        t.Tone_B = static_cast<double>(25000 - i) / 10;
        t.Response = Small<uint8_t>(i, 1);
        t.Name.Set(Text("Decode ", i, 16));
    }
    // Not reset between the three sequences, so no two steps anywhere share a frequency or a time.
    int step = 0;
    for (AlertTone* seq : {cp.AlertTones.Talk_Tone, cp.AlertTones.Idle_Tone, cp.AlertTones.Reset_Tone})
        for (int i = 0; i < kAlertToneSteps; ++i, ++step) {
            seq[i].Fre = 1000 + 97 * step;
            seq[i].Time = 50 + step;
        }
    cp.GpsTemplateText.Set(Text("GPS ", 1, 32));
    AprsSettings& a = cp.Aprs;
    a.TX_Fre = 14439000 / 100000.0;
    int k = 0;
    // Small() with index 0 gives these 18 fields 8, 15, 22 up to 127 in list order. They are
    // distinct rather than plausible: Lat_Min becomes 71.
    for (int16_t* f : {&a.Work_Mode, &a.TX_Delay, &a.TX_Tone_Type, &a.CTCSS, &a.TX_Interval, &a.Timed_TX, &a.Side_Tone,
                       &a.Fixed_Beacon, &a.Lat_Deg, &a.Lat_Min, &a.Lat_Min_Frac, &a.Lat_NS, &a.Long_Deg, &a.Long_Min,
                       &a.Long_Min_Frac, &a.Long_EW, &a.Dest_SSID, &a.Own_SSID})
        *f = Small<int16_t>(0, ++k);
    a.DCS = 511;
    a.Dest_Call.Set("APX123");
    a.Own_Call.Set("AB1CDE");
    a.Path.Set(Text("WIDE", 2, 20));
    a.Symbol_Table.Set("\\");
    a.Symbol.Set(">");
    a.TX_Text.Set(Text("Beacon ", 3, 60));
    a.TX_Power = 2;
    a.APRS_Pre_Carrier = 3;
    for (size_t i = 0; i < cp.RoamChannels.size(); ++i) {
        RoamChannel& r = cp.RoamChannels[i];
        r.Valid = 1;
        r.RX_Fre = static_cast<double>(43000000 + 1250 * i) / 100000;
        // Lies 5.0 above the receive frequency of the same entry, so the two cannot be mistaken
        // for each other.
        r.TX_Fre = static_cast<double>(43500000 + 1250 * i) / 100000;
        // The periods 17 and 3 share no factor, so 51 successive entries cover every pair of CC
        // and Slot.
        r.CC = static_cast<uint8_t>(i % 17);
        r.Slot = static_cast<uint8_t>(i % 3);
        r.Name.Set(Text("Roam ", i, 16));
    }
    AutoRepeaterRangeBlock& ranges = cp.AutoRepeaterRanges;
    ranges.VHF_Min = 14412500 / 100000.0;
    ranges.VHF_Max = 14787500 / 100000.0;
    ranges.UHF_Min = 43012500 / 100000.0;
    ranges.UHF_Max = 44987500 / 100000.0;
    ranges.Reset = 1;
}

void NormaliseContactTexts(std::span<ContactRecord> list) {
    for (ContactRecord& c : list) {
        // The braced list needs pointers of one type, which these four texts share; City and
        // Call_Sign have other widths and so are rewritten separately.
        for (auto* t : {&c.Name, &c.State, &c.Country, &c.Remarks}) t->SetU16(t->U16());
        c.City.SetU16(c.City.U16());
        c.Call_Sign.SetU16(c.Call_Sign.U16());
    }
}

}  // namespace vq::test
