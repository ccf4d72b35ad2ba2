/*
 * Fills channels, radio IDs, zones and scan lists by formulas on the entry's position and `seed`,
 * largely remainders that sweep a field's range as entries advance, so equal seeds give equal
 * values. Fields not assigned here keep what the caller's document held. The name pass rewrites
 * each name from its own UTF-16 reading, so both documents of a comparison need it.
 */
#include "support/full_codeplug.h"

#include <string>

#include "datamodel/field_rules.h"

namespace vq::test {

void FillFourKinds(Codeplug& cp, int seed) {
    for (int n = 0; n < kChannelCount; ++n) {
        ChannelRecord& c = cp.Channels[n];
        const int k = n + seed;
        c.ID = static_cast<int16_t>(n + 1);
        c.Valid = 1;
        // The sum counts 10 Hz steps as an integer and is divided once, so no rounding error
        // builds up: k = 0 gives 136.0 and k = 1 gives 136.00625.
        c.RX_Fre = (13600000 + 625 * k) / 100000.0;
        c.Offset_Fre = (k % 1000) * 1000 / 100000.0;
        c.Offset_Dir = static_cast<int16_t>(k % 3);
        c.CH_Type = static_cast<int16_t>(k % 4);
        // Dividing by 4 first moves the power on only after all four types have passed, so sixteen
        // successive k cover every pair: k = 5 gives type 1 with power 1, k = 9 type 1 with power
        // 2.
        c.Power = static_cast<int16_t>((k / 4) % 4);
        c.Band_Width = static_cast<int16_t>(k % 2);
        c.Reverse = static_cast<int16_t>(k % 2);
        c.TX_Forbid = static_cast<int16_t>((k / 2) % 2);
        c.Call_Confirm = static_cast<int16_t>((k / 3) % 2);
        c.Talk_Around = static_cast<int16_t>((k / 5) % 2);
        c.Dec_Type = static_cast<int16_t>(k % 3);
        c.Dec_CTCSS = static_cast<int16_t>(k % 52);
        c.Dec_DCS = static_cast<int16_t>(k % 1024);
        c.Enc_Type = static_cast<int16_t>((k + 1) % 3);
        c.Enc_CTCSS = static_cast<int16_t>((k + 7) % 52);
        c.Enc_DCS = static_cast<int16_t>((k * 3) % 1024);
        c.Define_CTCSS = static_cast<int16_t>(500 + k % 2100);
        c.Call_ID_Index = (k * 7) % 10000;
        c.Contact_Ref = c.Call_ID_Index;  // pending after a read until the contacts resolve it
        c.Own_ID = static_cast<int16_t>(k % 250);
        c.Ptt_ID = static_cast<int16_t>(k % 4);
        c.RepLock = static_cast<int16_t>(k % 3);
        c.SQLCON = static_cast<int16_t>(k % 5);
        // Remainders 0-249 are kept as they are; 250 would be one too many for 250 lists counted
        // from 0, so k = 250 or 501 gives 255.
        c.ScanList = static_cast<int16_t>(k % 251 == 250 ? 255 : k % 251);
        c.GroupID = static_cast<int16_t>(k % 251);
        c.RPGA = static_cast<int16_t>(k % 4);
        c.RPGRCODE_2T = static_cast<int16_t>(k % 24);
        c.RPGRCODE_5T = static_cast<int16_t>(k % 100);
        c.DTMFCode = static_cast<int16_t>(k % 16);
        c.CC = static_cast<int16_t>(k % 16);
        c.Slot = static_cast<int16_t>(k % 2);
        c.TDMA = static_cast<int16_t>(k % 2);
        c.TDMA_Adaptive = static_cast<int16_t>((k / 2) % 2);
        c.Relay = static_cast<int16_t>((k / 3) % 2);
        c.EMG_Key = static_cast<int16_t>(k % 33);
        c.Lone_Work = static_cast<int16_t>((k / 7) % 2);
        c.Encrypt_Type = static_cast<int16_t>((k / 11) % 2);
        // Chosen by n, not k, so the same channels get the Chinese names under any seed.
        c.Name.Set(n % 5 == 0 ? "信道" + std::to_string(k) : "Channel " + std::to_string(k));
        c.R2ToneDecGroup = static_cast<int16_t>(1 + k % 16);
        c.Ranging = static_cast<uint8_t>(k % 2);
        c.Direct_Mode = static_cast<uint8_t>((k / 2) % 2);
    }
    for (int i = 0; i < kRadioIdCount; ++i) {
        RadioIdRecord& r = cp.RadioIds[i];
        r.ID = static_cast<int16_t>(i + 1);
        r.Valid = 1;
        // The product is taken first, then the remainder, then 1 is added, so IDs lie in 1 to
        // kHighestRadioId. The product must fit an int, which holds for i + seed from 0 to 5368.
        r.Radio_ID = 1 + (i + seed) * 399999 % kHighestRadioId;
        r.Radio_ID_Flag = static_cast<int16_t>((i + seed) % 256);
        r.Name.Set("ID " + std::to_string(i + seed));
    }
    for (int i = 0; i < kZoneCount; ++i) {
        ZoneRecord& z = cp.Zones[i];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        z.Member_Count = kZoneMemberCount;
        // Neighbouring members are 13 apart, and the last lies 249 * 13 = 3237 past the first,
        // less than 4000, so wrapping cannot repeat a member.
        for (int j = 0; j < kZoneMemberCount; ++j) z.Members[j] = static_cast<int16_t>((i * 7 + j * 13 + seed) % 4000);
        // Both current channels come from the zone's own members; the last zone, i = 249, takes
        // members 249 and 0.
        z.Cur_CH = z.Members[i % kZoneMemberCount];
        z.Cur_Sub_CH = z.Members[(i + 1) % kZoneMemberCount];
        z.Name.Set(i % 3 == 0 ? "区域" + std::to_string(i) : "Zone " + std::to_string(i + seed));
    }
    for (int i = 0; i < kScanListCount; ++i) {
        ScanListRecord& s = cp.ScanLists[i];
        const int k = i + seed;
        s.ID = static_cast<int16_t>(i + 1);
        s.Valid = 1;
        s.Name.Set("Scan " + std::to_string(k));
        s.Scan_Mode = static_cast<uint8_t>(k % 3);
        s.Priority_Mode = static_cast<uint8_t>(k % 4);
        s.Priority_CH1 = static_cast<int16_t>(k * 17 % 4002);
        s.Priority_CH2 = static_cast<int16_t>((4001 - k) % 4002);
        s.Return_CH = static_cast<uint8_t>(k % 6);
        s.Back_Scan_A = static_cast<uint8_t>(k % 256);
        s.Back_Scan_B = static_cast<uint8_t>((k * 3) % 256);
        s.RX_Resume = static_cast<uint8_t>((k * 5) % 256);
        s.TX_Resume = static_cast<uint8_t>((k * 11) % 256);
        s.Member_Count = kScanMemberCount;
        // The same rule as for zones: 49 * 79 = 3871 stays below 4000, so a larger step or count
        // could bring repeats.
        for (int j = 0; j < kScanMemberCount; ++j) s.Members[j] = static_cast<int16_t>((i * 11 + j * 79 + seed) % 4000);
    }
}

void NormaliseFourKindNames(Codeplug& cp) {
    for (auto& r : cp.Channels) r.Name.SetU16(r.Name.U16());
    for (auto& r : cp.RadioIds) r.Name.SetU16(r.Name.U16());
    for (auto& r : cp.Zones) r.Name.SetU16(r.Name.U16());
    for (auto& r : cp.ScanLists) r.Name.SetU16(r.Name.U16());
}

}  // namespace vq::test
