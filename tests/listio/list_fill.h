// WorkingData with every list that list files carry at capacity, each
// exported field away from its default and texts holding what list files
// must carry (commas, quotes, "|", double-byte characters of GBK; contact
// texts ASCII), for round trips, robustness runs and benchmarks.
#pragma once

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "lists/value_formatters.h"
#include "platform/codepage.h"

namespace vq::test {

// The characters beyond ASCII that the texts hold: double-byte ones that
// GBK and Big5 both have, unless a test of Windows-1252 swaps in its own.
struct WideLetters {
    const char* one = "中";
    const char* eight = "一二三四五六七八";
    const char* message = "短信";
};
// One object shared by the whole program: a test that swaps letters must do so before it calls
// Text or FillLists, and must put the old ones back, or later fills in the same run use them too.
inline WideLetters& Wide() {
    static WideLetters letters;
    return letters;
}

// A text of the entry that fills at most `bytes` bytes of GBK and holds the
// characters list files must carry; contact texts stay ASCII.
inline std::string Text(const char* stem, size_t i, size_t bytes, bool ascii = false) {
    static const char* const kMarks[] = {",", "\"", "|", "\"q\"", ", ", "\"\""};
    // The mark follows from the index: Text("Scan", 1, 16) is Scan"1. The wide character goes to
    // multiples of 3, so it meets the marks "," and "\"q\"".
    std::string t = std::string(stem) + kMarks[i % 6] + std::to_string(i);
    if (!ascii && i % 3 == 0) t = Wide().one + t;
    // One whole character at a time from the front.
    while (EncodedLength(t, CodePage::Gbk) > bytes) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so n ends at the start of the
        // next one and no character is split. Cutting from the front keeps the number at the end,
        // which tells entries apart: "C", 100005 and 8 bytes give C"q"100005, ten bytes, cut to
        // q"100005.
        size_t n = 1;
        while (n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) ++n;
        t.erase(0, n);
    }
    return t;
}

// A user tone that is none of the listed tones, in tenths of a hertz.
inline int16_t UserTone(size_t i) {
    // Starts between 50.0 and 259.9 Hz and steps up by 0.1 Hz past listed tones. Index 170 starts
    // at 67.0; if that is listed, 67.1 is tried next. Two indexes can therefore end on the same
    // tone. The comparison is made on text with one decimal, as the table holds it.
    int16_t t = static_cast<int16_t>(500 + i % 2100);
    while (true) {
        bool listed = false;
        for (const char* tone : kCtcssToneTexts)
            if (FormatFixed(t / 10.0, 1) == tone) listed = true;
        if (!listed) return t;
        ++t;
    }
}

// Values are computed from the index alone, so two fills with the same Wide() letters agree and a
// round trip can be compared with a fresh fill. The remainders keep fields within their ranges,
// and their shifts make neighbouring columns differ, so that swapped columns show up.
inline void FillLists(Codeplug& d) {
    for (size_t i = 0; i < d.RadioIds.size(); ++i) {
        RadioIdRecord& r = d.RadioIds[i];
        r.Valid = 1;
        r.Radio_ID = static_cast<int32_t>(16776415 - i * 67);
        r.Name.Set(Text("Radio", i, 16));
    }
    for (size_t i = 0; i < d.ScanLists.size(); ++i) {
        d.ScanLists[i].Valid = 1;
        d.ScanLists[i].Name.Set(Text("Scan", i, 16));
    }
    for (size_t i = 0; i < d.GroupLists.size(); ++i) {
        d.GroupLists[i].Valid = 1;
        d.GroupLists[i].Name.Set(Text("Group list", i, 35));
    }
    // Receive 410-435 MHz, so that both frequencies of every offset stay in
    // the first band, as the channel editor keeps them.
    for (size_t i = 0; i < d.Channels.size(); ++i) {
        ChannelRecord& c = d.Channels[i];
        c.Valid = 1;
        // Every seventh name is eight double-byte characters, 16 bytes of GBK and so the full
        // length used here. These channels share one name, so names in this list are not unique.
        c.Name.Set(i % 7 == 0 ? std::string(Wide().eight) : Text("Ch", i, 16));
        // Counted in whole steps of 10 Hz and divided once, so no rounding error builds up: index
        // 1 gives 41000625, or 410.00625 MHz.
        c.RX_Fre = static_cast<double>(41000000 + 625 * static_cast<int64_t>(i)) / 100000;
        c.Offset_Dir = static_cast<int16_t>(i % 3);
        c.Offset_Fre = c.Offset_Dir == 0 ? 0 : static_cast<double>(500000 + i) / 100000;
        c.CH_Type = static_cast<int16_t>(i % 4);
        c.Power = static_cast<int16_t>((i + 1) % 4);
        c.Band_Width = static_cast<int16_t>(i % 2);
        c.Dec_Type = static_cast<int16_t>(i % 3);
        // Only the tone field that the type selects is filled; the other is 0. Index 1 has
        // Dec_Type 1 with Dec_CTCSS 1, and Enc_Type 2 with Enc_DCS 301. The encode type is one
        // step ahead, so it differs from the decode type in every channel.
        c.Dec_CTCSS = c.Dec_Type == 1 ? static_cast<int16_t>(i % 52) : 0;
        c.Dec_DCS = c.Dec_Type == 2 ? static_cast<int16_t>(i % 1024) : 0;
        c.Enc_Type = static_cast<int16_t>((i + 1) % 3);
        c.Enc_CTCSS = c.Enc_Type == 1 ? static_cast<int16_t>((i + 7) % 52) : 0;
        c.Enc_DCS = c.Enc_Type == 2 ? static_cast<int16_t>((i + 300) % 1024) : 0;
        c.Define_CTCSS = UserTone(i);
        c.Call_ID_Index = static_cast<int32_t>(i * 3 % kContactCount);
        c.Own_ID = static_cast<int16_t>(i % kRadioIdCount);
        c.Ptt_ID = static_cast<int16_t>((i + 1) % 4);
        // Odd channel types take four values and even ones three, so CH_Type must be set before
        // this line.
        c.RepLock = static_cast<int16_t>(i % (c.CH_Type % 2 ? 4 : 3));
        c.SQLCON = static_cast<int16_t>((i + 1) % 5);
        c.ScanList = static_cast<int16_t>(i % 5 == 0 ? 255 : i % kScanListCount);
        c.GroupID = static_cast<int16_t>(i % (kGroupListCount + 1));
        c.RPGA = static_cast<int16_t>((i + 2) % 4);
        c.DTMFCode = static_cast<int16_t>(i % 16);
        c.RPGRCODE_2T = static_cast<int16_t>(i % 24);
        c.RPGRCODE_5T = static_cast<int16_t>(i % 100);
        c.CC = static_cast<int16_t>(i % 16);
        c.Slot = static_cast<int16_t>((i + 1) % 2);
        c.TX_Forbid = static_cast<int16_t>(i % 2);
        c.Reverse = static_cast<int16_t>((i + 1) % 2);
        // Dividing the index first makes the flags change at different paces, and TDMA_Adaptive is
        // the opposite of TDMA, so mixing up the two shows in any row.
        c.TDMA = static_cast<int16_t>(i / 2 % 2);
        c.TDMA_Adaptive = static_cast<int16_t>((i / 2 + 1) % 2);
        c.Encrypt_Type = static_cast<int16_t>(i / 3 % 2);
        c.EMG_Key = static_cast<int16_t>(i % 33);
        c.Call_Confirm = static_cast<int16_t>(i / 5 % 2);
        c.Talk_Around = static_cast<int16_t>((i / 5 + 1) % 2);
        c.Lone_Work = static_cast<int16_t>(i / 7 % 2);
        c.R2ToneDecGroup = static_cast<int16_t>(i % 17);
        c.Ranging = static_cast<uint8_t>(i / 11 % 2);
        c.Direct_Mode = static_cast<uint8_t>((i / 11 + 1) % 2);
    }
    for (size_t i = 0; i < d.AddressBook.size(); ++i) {
        AddressBookRecord& a = d.AddressBook[i];
        a.Valid = 1;
        // Up to 14 leading digits of a product, then up to four zeros: index 3 gives 23757, cut to
        // 2375, and becomes 2375000. Number_Len must be set from the same text.
        const std::string number = std::to_string(i * 7919).substr(0, 1 + i % 14) + std::string(i % 5, '0');
        a.Number.Set(number);
        a.Number_Len = static_cast<int16_t>(number.size());
        a.Name.Set(Text("Book", i, 15));
    }
    for (auto* list : {&d.Contacts[0], &d.DigitalContactList[0]}) {
        // The two lists share a record type but not a size, and the pointer carries no length, so
        // the address tells which list is being filled.
        const bool digital = list == &d.DigitalContactList[0];
        const size_t count = digital ? d.DigitalContactList.size() : d.Contacts.size();
        for (size_t i = 0; i < count; ++i) {
            ContactRecord& c = list[i];
            c.Valid = 1;
            c.Call_Type = static_cast<int16_t>(i % 3);
            // 104729 shares no factor with 16776416, so IDs do not repeat within a list. They are
            // not sorted either: index 160 gives 16756640 and index 161 wraps round to 84953.
            c.Radio_ID = static_cast<int32_t>((i * 104729) % 16776416);
            // The six texts use indexes i to i + 5, so a row draws on all six marks, one per
            // column.
            c.Name.Set(Text("Contact", i, 16, true));
            c.City.Set(Text("City", i + 1, 15, true));
            c.Call_Sign.Set(Text("C", i + 2, 8, true));
            c.State.Set(Text("State", i + 3, 16, true));
            c.Country.Set(Text("Land", i + 4, 16, true));
            c.Remarks.Set(Text("Note", i + 5, 16, true));
            c.Ring_Flag = static_cast<int16_t>((i + 1) % 3);
            // Set in the digital list alone, for odd indexes whose Ring_Flag is 2, such as 1 and
            // 7; index 4 has the flag but is even. Ring_Flag must be set first.
            c.Friend = digital && c.Ring_Flag == 2 && i % 2 ? 1 : 0;
        }
    }
    for (size_t i = 0; i < d.PresetMessages.size(); ++i) {
        d.PresetMessages[i].Valid = 1;
        // The joined stem is a temporary whose c_str() stays valid until the whole statement ends,
        // and Text copies it before then.
        d.PresetMessages[i].Text.Set(Text(
            i % 2 ? (std::string(Wide().message) + ", \"quoted\" | text ").c_str() : "Message ", i, i % 4 ? 60 : 200));
    }
    // Stops one short: the last FM entry is left as it was.
    for (size_t i = 0; i + 1 < d.FmChannels.size(); ++i) {
        d.FmChannels[i].Valid = 1;
        d.FmChannels[i].Fre = static_cast<double>(7600 + 31 * i) / 100;
        d.FmChannels[i].Scan = static_cast<int16_t>(i % 2);
    }
    for (size_t i = 0; i < d.AutoRepeaterOffsets.size(); ++i)
        d.AutoRepeaterOffsets[i].Offset_Fre = static_cast<double>(100 + 4037 * i) / 100000;
    for (size_t i = 0; i < d.RoamChannels.size(); ++i) {
        RoamChannel& r = d.RoamChannels[i];
        r.Valid = 1;
        r.RX_Fre = static_cast<double>(43000000 + 1250 * i) / 100000;
        r.TX_Fre = static_cast<double>(43500000 + 1250 * i) / 100000;
        r.CC = static_cast<uint8_t>(i % 17);
        r.Slot = static_cast<uint8_t>(i % 3);
        // The two leading blanks count towards the 16 bytes, so the text after them gets 14. They
        // check that blanks at the start of a name survive.
        r.Name.Set((i % 4 == 0 ? "  " : "") + Text("Roam", i, i % 4 == 0 ? 14 : 16));
    }
    RadioSettingsRecord& rs = d.RadioSettings;
    for (size_t i = 0; i < kFiveToneCodeCount; ++i) {
        FiveToneCode& c = rs.FiveTone.Tone_Codes[i];
        std::string code;
        // Codes are 1 to 40 digits long. Steps of 7 pass through all 16 digits before repeating:
        // index 1 gives "18".
        for (size_t k = 0; k <= i % 40; ++k) code.push_back("0123456789ABCDEF"[(i + k * 7) % 16]);
        c.Valid = 1;
        c.Code.Set(code);
        c.Code_Len = static_cast<uint8_t>(code.size());
        c.Standard = static_cast<uint8_t>(i % 16);
        c.Period = static_cast<uint8_t>(30 + i % 71);
        c.Text.Set(Text("T", i, 8));
    }
    for (size_t i = 0; i < kTwoToneCodeCount; ++i) {
        TwoToneCode& c = rs.TwoTone.Tone_Codes[i];
        c.Valid = 1;
        c.Tone_A = static_cast<double>(2880 + 1171 * i) / 10;
        // Falls from 3106.0 by 97.7 per entry. The arithmetic is unsigned, so it would wrap from
        // index 32 on, where 977 * 32 exceeds 31060.
        c.Tone_B = static_cast<double>(31060 - 977 * i) / 10;
        c.Name.Set(Text("2T", i, 8));
    }
    for (size_t i = 0; i < kDtmfCodeCount; ++i) {
        DtmfCode& c = rs.Dtmf.Dtmf_Codes[i];
        std::string code;
        for (size_t k = 0; k <= i; ++k) code.push_back("0123456789ABCDEF"[(i * 5 + k) % 16]);
        c.Code.Set(code);
        c.Code_Len = static_cast<int16_t>(code.size());
    }
    OneKeySettings& k = rs.OneKey;
    for (size_t i = 0; i < kQuickCallCount; ++i)
        k.Quick_Calls[i] = QuickCall{static_cast<int16_t>(i % 3 + 1), static_cast<int16_t>(i * 5 + 1)};
    // The loop gives types 1 to 3, so type 0 is put in by hand, after the loop that would
    // overwrite it.
    k.Quick_Calls[3].QC_Type = 0;
    for (size_t i = 0; i < kStatusMessageCount; ++i) {
        k.Status_Messages[i].Valid = 1;
        k.Status_Messages[i].Text.Set(Text("Status", i, 32));
    }
    for (size_t i = 0; i < kOneKeyCount; ++i) {
        OneKeyEntry& e = k.One_Keys[i];
        e.Key_Setting1 = static_cast<int16_t>(i % 2);
        e.Key_Setting2 = static_cast<int16_t>((i + 5) % 13 + 1);
        e.Key_Choice = static_cast<int16_t>(i % 3);
        // The range depends on Key_Choice, which must be set first: 0 to 5 for choice 1, otherwise
        // 0 to 10000. Index 1 gives 1 and index 2 gives 802.
        e.Contact_No = e.Key_Choice == 1 ? static_cast<int32_t>(i % 6) : static_cast<int32_t>(i * 401 % 10001);
        e.Call_Kind = static_cast<int16_t>(i % 7);
        e.Msg_Ref = static_cast<int16_t>(i + 1);
    }
}

}  // namespace vq::test
