/*
 * Converts channels between ChannelRecord and their 64-byte records in the radio image.
 * SetCommDataByChannel packs the whole table: it fills the use bitmap, has ChannelToImage build
 * each used record and marks the blocks written. GetFreFromCommData goes the other way, clearing
 * the table and then decoding through ChannelFromImage the channels whose bit is set, and both
 * VFOs regardless of theirs. Both directions share the tables of field positions, so a field moved
 * there moves for reading and writing alike. Both record functions work on a copy first, so a
 * refused or unreadable channel leaves its target as it was.
 */
#include "radioimage/channel_image.h"

#include <array>
#include <string>

#include "datamodel/conversions.h"
#include "lists/default_names.h"
#include "radioimage/epm_file.h"
#include "radioimage/image_converter.h"
#include "radioimage/text_rooms.h"
#include "radiolink/comm_log.h"

namespace vq {
namespace {

// A field of one byte or of a few bits in a byte of the record. Slot writes
// two bits but the radio reads back only one.
struct BitField {
    const char* name;
    uint8_t offset;
    uint8_t shift;
    // Width used for writing; readBits is the width used for reading, and the two differ only for
    // Slot.
    uint8_t bits;
    uint8_t readBits;
    int (*get)(const ChannelRecord&);
    void (*set)(ChannelRecord&, int);
};

// clang-format off
#define BITS(name, offset, shift, bits, readBits)                                            \
    BitField {                                                                             \
        #name, offset, shift, bits, readBits, [](const ChannelRecord& c) { return int{c.name}; }, \
            [](ChannelRecord& c, int v) { c.name = static_cast<decltype(c.name)>(v); }     \
    }
#define FIELD(name, offset, shift, bits) BITS(name, offset, shift, bits, bits)
#define BYTE(name, offset) FIELD(name, offset, 0, 8)

// Entries sharing a byte must not overlap, because PutBits ORs them together. The order also
// decides which field is named when several values of one channel can't be stored.
const std::array<BitField, 30> kBitFields = {
    FIELD(CH_Type, 8, 0, 2),     FIELD(Power, 8, 2, 2),        FIELD(Band_Width, 8, 4, 2),
    FIELD(Offset_Dir, 8, 6, 2),  FIELD(Dec_Type, 9, 0, 2),     FIELD(Enc_Type, 9, 2, 2),
    FIELD(Reverse, 9, 4, 1),     FIELD(TX_Forbid, 9, 5, 1),    FIELD(Call_Confirm, 9, 6, 1),
    FIELD(Talk_Around, 9, 7, 1), BYTE(Enc_CTCSS, 10),          BYTE(Dec_CTCSS, 11),
    BYTE(Own_ID, 24),            FIELD(Ptt_ID, 25, 0, 4),      FIELD(SQLCON, 25, 4, 4),
    FIELD(RepLock, 26, 0, 4),    FIELD(RPGA, 26, 4, 4),        BYTE(ScanList, 27),
    BYTE(RPGRCODE_2T, 29),       BYTE(RPGRCODE_5T, 30),        BYTE(DTMFCode, 31),
    BYTE(CC, 32),                BITS(Slot, 33, 0, 2, 1),      FIELD(TDMA, 33, 2, 2),
    FIELD(TDMA_Adaptive, 33, 4, 1), FIELD(Relay, 33, 5, 1),    FIELD(Encrypt_Type, 33, 6, 1),
    FIELD(Lone_Work, 33, 7, 1),  BYTE(EMG_Key, 34),            FIELD(Ranging, 52, 0, 1),
};
// Direct_Mode shares byte 52 with Ranging.
const BitField kDirectMode = FIELD(Direct_Mode, 52, 1, 1);

#undef BYTE
#undef FIELD
#undef BITS
// clang-format on

// 16-bit little-endian fields.
struct WordField {
    uint8_t offset;
    int16_t ChannelRecord::*field;
    const char* name;
};
constexpr WordField kWordFields[] = {
    {12, &ChannelRecord::Enc_DCS, "Enc_DCS"},
    {14, &ChannelRecord::Dec_DCS, "Dec_DCS"},
    {16, &ChannelRecord::Define_CTCSS, "Define_CTCSS"},
};

constexpr uint8_t kNameOffset = 35;
constexpr int kNameWidth = kChannelNameRoom;
constexpr uint32_t kMaxGroupId = 255;
// Limits handed to ByteToIndex when reading; the one for GroupID is lower than the 255 used when
// writing.
constexpr int kMaxGroupIdRead = 249;
constexpr int kMaxTwoToneGroupRead = 15;

// Bytes 19 and 53-63 are the radio's own: never written.
constexpr bool IsWrittenByte(int i) { return i != 19 && i < 53; }

bool PutBits(std::array<uint8_t, kChannelRecordSize>& rec, const BitField& f, int value) {
    // Only negative values and whole bytes above 255 are refused. A narrower field keeps its low
    // bits, so 5 in a two-bit field is stored as 1.
    if (value < 0 || (f.bits == 8 && value > 255)) return false;
    rec[f.offset] |= static_cast<uint8_t>((value & ((1 << f.bits) - 1)) << f.shift);
    return true;
}

// The decode log, step by step while the communication log is on, so a
// radio whose channels cannot be read shows where reading stopped.
void Log(std::string_view text) {
    if (LogEnabled) LogText(text);
}
void Log(std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) Log(t);
}

// "Channel 12", "VFO A", "VFO B".
std::string ChannelPlace(uint32_t n) {
    if (n >= kMemoryChannelCount) return n == kMemoryChannelCount ? "VFO A" : "VFO B";
    return "Channel " + std::to_string(n + 1);
}

std::string FailureDetail(uint32_t n, uint32_t address, ConstImageBytes image) {
    // The channel number counts from 0 here, unlike the names ChannelPlace gives.
    return std::to_string(n) + "---" + HexAddress(address) + "\r\n" + HexDump(image, address, kChannelRecordSize);
}

}  // namespace

bool ChannelToImage(const ChannelRecord& c, ImageBytes image, uint32_t address, std::string* refused) {
    // The record starts zeroed, as PutBits needs, and reaches the image only after every field has
    // been accepted.
    std::array<uint8_t, kChannelRecordSize> rec{};
    auto rest = ImageBytes(rec);
    auto refuse = [&](const char* field, const std::string& value) {
        if (refused) *refused = std::string(field) + " " + value;
        return false;
    };
    if (!StoreFrequencyDigits(rest, 0, c.RX_Fre)) return refuse("RX_Fre", RefusedNumber(c.RX_Fre));
    if (!StoreFrequencyDigits(rest, 4, c.Offset_Fre)) return refuse("Offset_Fre", RefusedNumber(c.Offset_Fre));
    for (const BitField& f : kBitFields)
        if (!PutBits(rec, f, f.get(c))) return refuse(f.name, std::to_string(f.get(c)));
    if (!PutBits(rec, kDirectMode, kDirectMode.get(c))) return refuse(kDirectMode.name, std::to_string(c.Direct_Mode));
    for (const WordField& w : kWordFields) {
        // Stored values thus stay at or below 0x7FFF, the highest that ChannelFromImage accepts
        // before it reports the record as damaged.
        if (c.*w.field < 0) return refuse(w.name, std::to_string(c.*w.field));
        StoreLe16(rest, w.offset, static_cast<uint32_t>(c.*w.field));
    }
    if (c.R2ToneDecGroup < 0 || c.R2ToneDecGroup > 256)
        return refuse("R2ToneDecGroup", std::to_string(c.R2ToneDecGroup));
    // Stored one lower, so 5 becomes 4 and 256 just fits as 255; 0 is kept from wrapping round to
    // 255.
    rec[18] = static_cast<uint8_t>(c.R2ToneDecGroup > 0 ? c.R2ToneDecGroup - 1 : 0);
    // No contact (a negative index) reads back as none.
    StoreLe32(rest, 20, c.Call_ID_Index >= 0 ? static_cast<uint32_t>(c.Call_ID_Index) : 0xFFFFFFFFu);
    rec[28] = IndexToByte(c.GroupID, kMaxGroupId);
    WriteImageTextPadded(rest, kNameOffset, c.Name.Str(), kNameWidth);
    // Copied byte by byte so that the bytes IsWrittenByte excludes keep what the image already
    // holds.
    for (uint32_t i = 0; i < kChannelRecordSize; ++i)
        if (IsWrittenByte(static_cast<int>(i))) image[address + i] = rec[i];
    return true;
}

ChannelDecode ChannelFromImage(ChannelRecord& channel, ConstImageBytes image, uint32_t address) {
    // Fields that the record doesn't hold, such as ID and Valid, keep the caller's values, and an
    // early return leaves the caller's channel untouched.
    ChannelRecord c = channel;
    Log("Init tempCHData");
    if (!ReadFrequencyDigits(image, address, c.RX_Fre)) return ChannelDecode::NoFrequency;
    Log("tempCHData.RX_Fre OK");
    if (!ReadFrequencyDigits(image, address + 4, c.Offset_Fre)) return ChannelDecode::NoFrequency;
    Log("tempCHData.Offset_Fre OK");
    // With byte 33 at 0x07, Slot reads as 1, although two bits are set in its place, and TDMA as
    // (7 >> 2) & 3 = 1.
    auto take = [&](const BitField& f) { f.set(c, (image[address + f.offset] >> f.shift) & ((1 << f.readBits) - 1)); };
    for (const BitField& f : kBitFields) take(f);
    take(kDirectMode);
    Log({"tempCHData Byte8 OK", "tempCHData Byte9 OK", "tempCHData.Enc_CTCSS OK", "tempCHData.Dec_CTCSS OK"});
    static constexpr std::string_view kWordLogs[] = {"tempCHData.Enc_DCS OK", "tempCHData.Dec_DCS OK",
                                                     "tempCHData.Define_CTCSS OK"};
    for (size_t i = 0; i < std::size(kWordFields); ++i) {
        const WordField& w = kWordFields[i];
        uint16_t v = ReadLe16(image, address + w.offset);
        if (v > 0x7FFF) return ChannelDecode::Damaged;
        c.*w.field = static_cast<int16_t>(v);
        Log(kWordLogs[i]);
    }
    c.R2ToneDecGroup = ByteToIndex(image[address + 18], kMaxTwoToneGroupRead);
    // Byte 23 is the top byte of the little-endian index. Below 0x7F the index is a valid positive
    // int32_t; the 0xFFFFFFFF written for no contact takes the other branch.
    if (image[address + 23] < 0x7F) {
        c.Call_ID_Index = static_cast<int32_t>(ReadLe32(image, address + 20));
        c.Contact_Ref = c.Call_ID_Index;
    } else {
        // Index 0 alone doesn't mean that there is no contact; Contact_Ref at -1 does.
        c.Call_ID_Index = 0;
        c.Contact_Ref = -1;
    }
    c.GroupID = ByteToIndex(image[address + 28], kMaxGroupIdRead);
    c.Name.Set(ReadImageTextField(image, address + kNameOffset, kNameWidth));
    Log({"tempCHData.R2ToneDecGroup OK", "tempCHData.Call_ID_Index OK", "tempCHData.Own_ID OK",
         "tempCHData.Ptt_ID,SQLCON OK", "tempCHData.RepLock,RPGA OK", "tempCHData.ScanList OK", "tempCHData.GroupID OK",
         "tempCHData.RPGRCODE_2T OK", "tempCHData.RPGRCODE_5T OK", "tempCHData.DTMFCode OK", "tempCHData.CC OK",
         "tempCHData Byte33 OK", "tempCHData.EMG_Key OK", "tempCHData.Name OK", "Return tempCHData"});
    channel = c;
    return ChannelDecode::Decoded;
}

bool SetCommDataByChannel(ImageJob& job) {
    if (!MarkWritten(KindChannels, kChannelBitmap, kChannelBitmapMarked)) return false;
    const bool collect = ShouldMarkKind(KindChannels);
    // The packing stops at the first channel that cannot go; the channels
    // after it are only tried in a record of their own, so that one packing
    // names every channel that cannot go (the first value of each).
    bool packed = true;
    std::string refused;
    std::array<uint8_t, kChannelRecordSize> tried{};
    for (uint32_t n = 0; n < kChannelCount; ++n) {
        const ChannelRecord& c = job.doc.Channels[n];
        // From here on the image and the block marks are left alone: records go to the scratch
        // buffer at address 0, and only the refusals count.
        if (!packed) {
            if (IsUsed(c.Valid) && !ChannelToImage(c, tried, 0, &refused))
                job.refusals.Name(ChannelPlace(n) + ": " + refused);
            continue;
        }
        OrUseBit(job.image, kChannelBitmap, n, IsUsed(c.Valid));
        if (!IsUsed(c.Valid)) continue;
        if (!ChannelToImage(c, job.image, ChannelAddress(n), &refused)) {
            job.refusals.Name(ChannelPlace(n) + ": " + refused);
            // The image keeps the records of the channels packed before this one, and this
            // channel's use bit has already been passed on, so a false result means a partly
            // packed image.
            packed = false;
            continue;
        }
        // Unlike a refused value, a failed mark ends the packing at once, and later channels are
        // not tried.
        if (!MarkWritten(KindChannels, ChannelAddress(n), kChannelRecordSize)) return false;
        if (collect) AppendChannelTestLine(c, 0, -1);
    }
    return packed;
}

bool GetFreFromCommData(ImageJob& job) {
    auto& channels = job.doc.Channels;
    // Runs over the whole table before any decoding, so a channel that is skipped below stays
    // unused. Its other fields keep their old contents.
    for (uint32_t n = 0; n < kChannelCount; ++n) {
        channels[n].ID = static_cast<int16_t>(n + 1);
        channels[n].Valid = 0;
        channels[n].Contact_Ref = -1;
    }
    Log("ClearCH OK");
    for (uint32_t n = 0; n < kChannelCount; ++n) {
        const bool vfo = n >= kMemoryChannelCount;
        const int16_t bit = UseBit(job.image, kChannelBitmap, n);
        if (LogEnabled) {
            const std::string i = std::to_string(n), byte = std::to_string(n / 8);
            // Logs the number, its bitmap byte twice, its bank and its place in the bank: 300
            // gives 300,37,37,2,44.
            LogText("Get ChannelDadas" + i + "," + byte + "," + byte + "," + std::to_string(n / 128) + "," +
                    std::to_string(n % 128));
            LogText("tempCHData.ID " + std::to_string(n + 1));
            LogText("tempCHData.Valid" + std::to_string(vfo ? 1 : bit));
        }
        if (!vfo && bit == 0) continue;
        ChannelRecord c = channels[n];
        const uint32_t address = ChannelAddress(n);
        Log("Start GetFreFromCommData Detail");
        const ChannelDecode decoded = ChannelFromImage(c, job.image, address);
        if (decoded != ChannelDecode::Damaged) Log("GetFreFromCommData Detail OK");
        switch (decoded) {
            // Skips just this channel, which stays at Valid 0, and goes on with the next one.
            case ChannelDecode::NoFrequency: continue;
            // One damaged record ends the whole read; channels decoded before it stay in the
            // document.
            case ChannelDecode::Damaged: job.failure = FailureDetail(n, address, job.image); return false;
            case ChannelDecode::Decoded: break;
        }
        c.Valid = 1;
        if (vfo) {
            c.Name = channels[n].Name;  // a VFO's name never comes from the radio
            Log("VFO Name");
        } else {
            c.Name.SetU16(c.Name.Trimmed());
            if (LogEnabled) LogText("Valid tempCHData.Name," + c.Name.Str());
            // A name of nothing but blanks is replaced by a generated one. The document passed in
            // already holds the channels decoded in earlier rounds.
            if (c.Name.Trimmed().empty()) c.Name.Set(MakeNewChannelName(static_cast<int32_t>(n), job.doc));
            if (LogEnabled) LogText("Valid tempCHData.Name OK," + c.Name.Str());
        }
        // Stored last, once the name is settled, so the table never holds a half-decoded channel.
        channels[n] = c;
        if (LogEnabled) LogText("ChannelDadas:" + std::to_string(n) + " OK");
    }
    return true;
}

}  // namespace vq
