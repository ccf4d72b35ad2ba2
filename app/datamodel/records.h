// Record types of the codeplug's lists. Field names, order and widths are the
// ones the rest of the program (converters, data files, editors) relies on.
#pragma once

#include <cstdint>
#include <vector>

#include "datamodel/fixed_text.h"

namespace vq {

// Capacities of the lists.
inline constexpr int kChannelCount = 4002;  // 1-4000 memory channels, 4001 VFO A, 4002 VFO B
inline constexpr int kMemoryChannelCount = 4000;
inline constexpr int kRadioIdCount = 250;
inline constexpr int kZoneCount = 250;
inline constexpr int kZoneMemberCount = 250;
inline constexpr int kScanListCount = 250;
inline constexpr int kScanMemberCount = 50;
inline constexpr int kAddressBookCount = 128;
inline constexpr int kContactCount = 10000;
inline constexpr int kDigitalContactCount = 160000;
inline constexpr int kCallLogCount = 256;
inline constexpr int kMessageCount = 100;
inline constexpr int kMessageTextLength = 200;
inline constexpr int kFmChannelCount = 101;  // 1-100 broadcast channels, 101 the FM VFO
inline constexpr int kRecordingCount = 50000;
inline constexpr int kGroupListCount = 250;
inline constexpr int kGroupMemberCount = 64;
inline constexpr int kEncryptionCodeCount = 32;
inline constexpr int kAutoRepeaterOffsetCount = 250;
inline constexpr int kTwoToneDecodeCount = 16;
inline constexpr int kRoamChannelCount = 250;

// An entry is used when its used flag is greater than 0.
inline bool IsUsed(int valid) { return valid > 0; }

struct ChannelRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    double RX_Fre = 0;
    int16_t Offset_Dir = 0;  // 0 simplex, 1 plus, 2 minus
    double Offset_Fre = 0;
    int16_t CH_Type = 0;  // 0 analog, 1 digital, 2 mixed (analog family), 3 mixed (digital family)
    int16_t Power = 0;
    int16_t Band_Width = 0;
    int16_t Reverse = 0;
    int16_t TX_Forbid = 0;
    int16_t Call_Confirm = 0;
    int16_t Talk_Around = 0;
    int16_t Dec_Type = 0;   // 0 none, 1 CTCSS, 2 DCS
    int16_t Dec_CTCSS = 0;  // 0-50 table position, 51 the user tone
    int16_t Dec_DCS = 0;    // 0-511 normal, 512-1023 inverted
    int16_t Enc_Type = 0;
    int16_t Enc_CTCSS = 0;
    int16_t Enc_DCS = 0;
    int16_t Define_CTCSS = 0;   // tenths of a hertz
    int32_t Call_ID_Index = 0;  // 0-based position in Contacts
    int16_t Own_ID = 0;         // 0-based position in RadioIds
    int16_t Ptt_ID = 0;
    int16_t RepLock = 0;
    int16_t SQLCON = 0;
    int16_t ScanList = 0;     // 0-based position in ScanLists, 255 none
    int16_t GroupID = 0;      // number 1-250 in GroupLists, 0 none
    int16_t RPGA = 0;         // 0 off, 1 DTMF, 2 two-tone, 3 five-tone
    int16_t RPGRCODE_2T = 0;  // 0-based two-tone code index (code number - 1)
    int16_t RPGRCODE_5T = 0;  // 0-based five-tone code index (code number - 1)
    int16_t DTMFCode = 0;     // 0-15
    int16_t CC = 0;
    int16_t Slot = 0;
    int16_t TDMA = 0;
    int16_t TDMA_Adaptive = 0;
    int16_t Relay = 0;
    int16_t EMG_Key = 0;  // number 1-32 in EncryptionCodes, 0 none
    int16_t Lone_Work = 0;
    int16_t Encrypt_Type = 0;
    FixedText<16> Name;
    int32_t Contact_Ref = 0;     // contact number pending while unpacking, -1 none
    int16_t R2ToneDecGroup = 0;  // TwoToneDecodes entry + 1, 0 none
    uint8_t Ranging = 0;
    uint8_t Direct_Mode = 0;
    bool operator==(const ChannelRecord&) const = default;
};

struct RadioIdRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    int32_t Radio_ID = 0;
    int16_t Radio_ID_Flag = 0;  // exchanged with the radio, not stored in data files
    FixedText<16> Name;
    bool operator==(const RadioIdRecord&) const = default;
};

struct ZoneRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    int16_t Member_Count = 0;
    int16_t Members[kZoneMemberCount] = {};  // 0-based channel positions, -1 empty
    int16_t Cur_CH = 0;
    int16_t Cur_Sub_CH = 0;
    FixedText<16> Name;
    bool operator==(const ZoneRecord&) const = default;
};

struct ScanListRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<16> Name;
    uint8_t Scan_Mode = 0;
    uint8_t Priority_Mode = 0;
    int16_t Priority_CH1 = 0;  // 0 none, 1 the selected channel, n >= 2 channel n - 2
    int16_t Priority_CH2 = 0;
    uint8_t Return_CH = 0;
    uint8_t Back_Scan_A = 0;
    uint8_t Back_Scan_B = 0;
    uint8_t RX_Resume = 0;
    uint8_t TX_Resume = 0;
    int16_t Member_Count = 0;
    int16_t Member_Flags[kScanMemberCount] = {};
    int16_t Members[kScanMemberCount] = {};  // 0-based channel positions, -1 empty
    bool operator==(const ScanListRecord&) const = default;
};

struct AddressBookRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<14> Number;
    int16_t Number_Len = 0;
    FixedText<15> Name;
    bool operator==(const AddressBookRecord&) const = default;
};

struct ContactRecord {
    int32_t ID = 0;
    int16_t Valid = 0;
    int16_t Call_Type = 0;  // 0 private, 1 group, 2 all call
    FixedText<16> Name;
    FixedText<15> City;
    int32_t Radio_ID = 0;
    int16_t Ring_Flag = 0;
    FixedText<8> Call_Sign;
    FixedText<16> State;
    FixedText<16> Country;
    FixedText<16> Remarks;
    uint8_t Friend = 0;
    bool operator==(const ContactRecord&) const = default;
};

struct CallLogRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    int32_t Call_Number = 0;
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t Second = 0;
    int32_t Duration = 0;
    bool operator==(const CallLogRecord&) const = default;
};

struct MessageRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    int16_t Status = 0;
    int16_t Head = 0;       // next slot, while preset messages are unpacked
    int16_t Text_Slot = 0;  // own slot, likewise
    int16_t Send_Type = 0;
    int32_t Number = 0;
    FixedText<kMessageTextLength> Text;
    bool operator==(const MessageRecord&) const = default;
};

struct FmChannel {
    int16_t ID = 0;
    int16_t Valid = 0;
    int16_t Scan = 0;
    double Fre = 0;  // MHz
    bool operator==(const FmChannel&) const = default;
};

// One recording reported by the radio.
struct RecordingEntry {
    int32_t ID = 0;
    int16_t Valid = 0;
    int32_t Record_No = 0;
    int32_t Data_Len = 0;
    int32_t Duration = 0;
    int16_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t Direction = 0;
    int16_t Call_Type = 0;
    int32_t Aux_Value = 0;
    int32_t Call_ID = 0;
    int32_t Reserved_1 = 0;
    int16_t Reserved_2 = 0;
    bool operator==(const RecordingEntry&) const = default;
};

// The downloaded data of one recording, paired with its RecordingEntry.
struct RecordingContent {
    int16_t Loaded = 0;
    std::vector<uint8_t> Data;
    bool operator==(const RecordingContent&) const = default;
};

struct GroupListRecord {
    int16_t ID = 0;
    int16_t Valid = 0;
    FixedText<35> Name;
    int16_t Member_Count = 0;
    int32_t Members[kGroupMemberCount] = {};  // 0-based positions in Contacts, -1 empty
    bool operator==(const GroupListRecord&) const = default;
};

struct EncryptionCode {
    int32_t Key = 0;
    int32_t Enhanced_Key = 0;
    bool operator==(const EncryptionCode&) const = default;
};

struct AutoRepeaterOffset {
    double Offset_Fre = 0;  // MHz, 0 marks a free entry
    bool operator==(const AutoRepeaterOffset&) const = default;
};

struct TwoToneDecodeEntry {
    int16_t ID = 0;  // the position 0-15 itself
    int16_t Valid = 0;
    double Tone_A = 0;
    double Tone_B = 0;
    uint8_t Response = 0;
    FixedText<16> Name;
    bool operator==(const TwoToneDecodeEntry&) const = default;
};

struct RoamChannel {
    int16_t Valid = 0;
    double RX_Fre = 0;
    double TX_Fre = 0;
    uint8_t CC = 0;  // 0-15, or 16
    uint8_t Slot = 0;
    FixedText<16> Name;
    bool operator==(const RoamChannel&) const = default;
};

}  // namespace vq
