/*
 * Builds the frames for listing, downloading and playing recordings, and turns the replies into
 * entries and content. For the list, an accepted count clears the transfer lists, each information
 * reply fills the entry at RecordIndex, and CopyRecordListToView publishes the result. For a
 * download, PrepareRecordDownload sets the cursor and buffer, ParseRecordBlockReply places each
 * piece at DataOffset, and AssembleRecordData copies the content for the recording window. The
 * parsers do not move RecordIndex on or advance DataOffset; their caller has to do that between
 * frames. The last functions turn an entry into grid text or export bytes.
 */
#include "radiolink/recording_service.h"

#include <algorithm>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "lists/value_formatters.h"
#include "platform/file_io.h"
#include "radiolink/link_state.h"

namespace vq {
namespace {

constexpr uint8_t kCountByte = 'X';
constexpr uint8_t kInfoByte = 'V';
constexpr uint8_t kDataByte = 'M';
constexpr uint8_t kPlayByte = 'Z';
constexpr int32_t kMaxRecordCount = kRecordingCount;
constexpr const char kPlayModeText[] = "recording";

void PutBigEndian(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// None of these number readers checks its bounds, so a caller must have tested the reply's size
// first.
uint32_t BigEndian(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

uint32_t LittleEndian32(std::span<const uint8_t> b, size_t at) {
    return b[at] | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

uint16_t LittleEndian16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// A 32-bit little-endian number whose top bit means "none": 0.
int32_t PositiveOrZero(std::span<const uint8_t> b, size_t at) {
    // The number's highest byte is its last, so the top bit is tested at at + 3. Bytes 10 27 00 00
    // (hex) give 10000.
    return (b[at + 3] & 0x80) ? 0 : static_cast<int32_t>(LittleEndian32(b, at));
}

// The text of a choice from a run of language keys, blank outside it.
std::string ChoiceText(int firstKey, int value, int count) {
    // The range test keeps an unexpected value from the radio from picking an unrelated text.
    return value >= 0 && value < count ? GetLangText(firstKey + value) : std::string();
}

// Writes a number lowest byte first, in as many bytes as its type has. The type of the argument
// therefore decides the layout of the export file: an int16_t of 1 becomes 01 00, an int32_t of 1
// becomes 01 00 00 00.
template <typename T>
void Put(std::string& out, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>(static_cast<uint64_t>(v) >> (8 * i)));
}

}  // namespace

Bytes RecordCountRequest() { return {kCountByte, 0, 0, 0, 0, kAckByte}; }

Bytes RecordInfoRequest(int32_t index) {
    Bytes f{kInfoByte};
    PutBigEndian(f, static_cast<uint32_t>(index));
    f.push_back(kAckByte);
    return f;
}

// Ten bytes in all; unlike the other numbered requests this one ends with the piece length, with
// no end byte.
Bytes RecordDataRequest(int32_t index, int32_t offset) {
    Bytes f{kDataByte};
    PutBigEndian(f, static_cast<uint32_t>(index));
    PutBigEndian(f, static_cast<uint32_t>(offset));
    f.push_back(kBlockLength);
    return f;
}

// The subtraction drops the terminating zero, leaving 9 bytes.
Bytes PlayModeFrame() { return Bytes(kPlayModeText, kPlayModeText + sizeof kPlayModeText - 1); }

Bytes PlayCommand(int32_t index, uint8_t flag) {
    Bytes f{kPlayByte};
    PutBigEndian(f, static_cast<uint32_t>(index));
    f.push_back(flag);
    // This sum includes the command byte, unlike the one in BlockFrame. Index 2 with flag 1 gives
    // 0x5A + 2 + 1 = 0x5D.
    f.push_back(SumBytes(f, 0, 5));
    f.push_back(kAckByte);
    return f;
}

// `count` is written only when the reply is accepted. The upper limit matches the size of the
// transfer lists, which are indexed by recording.
bool DecodeRecordCount(std::span<const uint8_t> reply, int32_t& count) {
    if (reply.size() < kRecordCountReplyLength || reply[0] != kCountByte || reply[5] != kAckByte) return false;
    const auto n = static_cast<int32_t>(BigEndian(reply, 1));
    if (n > kMaxRecordCount) return false;
    count = n;
    return true;
}

bool DecodeRecordInfo(std::span<const uint8_t> reply, RecordingEntry& e) {
    // The size test comes first because the fields below are read at fixed positions up to byte
    // 33. A refused reply leaves the entry as it was.
    if (reply.size() < kRecordInfoReplyLength || reply[0] != kInfoByte || reply[33] != kAckByte) return false;
    e.Valid = 1;
    // The numbers are little-endian up to the call ID, which is big-endian. Bytes 5 to 8 and 29 to
    // 32 are not read.
    e.Record_No = PositiveOrZero(reply, 1);
    e.Data_Len = PositiveOrZero(reply, 9);
    e.Duration = LittleEndian16(reply, 13);
    // A year with bit 15 set does not fit the signed field: none.
    e.Year = (reply[16] & 0x80) ? 0 : static_cast<int16_t>(LittleEndian16(reply, 15));
    e.Month = reply[17];
    e.Day = reply[18];
    e.Hour = reply[19];
    e.Minute = reply[20];
    e.Direction = reply[21];
    e.Call_Type = reply[22];
    e.Aux_Value = LittleEndian16(reply, 23);
    e.Call_ID = static_cast<int32_t>(BigEndian(reply, 25));
    return true;
}

bool IsRecordDataReply(std::span<const uint8_t> reply) {
    // The data bytes are 10 to 25, and the sum at byte 26 covers them together with the nine bytes
    // before them.
    return reply.size() >= kRecordDataReplyLength && reply[0] == kDataByte && reply[27] == kAckByte &&
           SumBytes(reply, 1, 25) == reply[26];
}

// Both transfer lists are created at full size on first use and keep that size, so an index from 0
// to kRecordingCount - 1 is valid before a list has been read.
std::vector<RecordingEntry>& TransferEntries() {
    static std::vector<RecordingEntry> entries(kRecordingCount);
    return entries;
}

std::vector<RecordingContent>& TransferContents() {
    static std::vector<RecordingContent> contents(kRecordingCount);
    return contents;
}

bool ParseRecordCountReply(std::span<const uint8_t> reply) {
    int32_t count = 0;
    // Decoding into a local first means that a refused reply leaves the earlier list and cursor
    // intact.
    if (!DecodeRecordCount(reply, count)) return false;
    RecordIndex = -1;
    RecordCount = count;
    // Clearing Valid is enough to blank an entry, as the cell text and the download test both look
    // at it; the other fields keep their old values.
    for (RecordingEntry& e : TransferEntries()) e.Valid = 0;
    // Data of an earlier read is never shown again: let it go.
    for (RecordingContent& c : TransferContents()) c = RecordingContent{};
    return true;
}

bool ParseRecordInfoReply(std::span<const uint8_t> reply) {
    // The cursor, not the number inside the reply, chooses the entry. The range test also refuses
    // a reply that comes while RecordIndex is still -1.
    if (RecordIndex < 0 || RecordIndex >= kRecordingCount) return false;
    return DecodeRecordInfo(reply, TransferEntries()[static_cast<size_t>(RecordIndex)]);
}

bool ParseRecordBlockReply(std::span<const uint8_t> reply) {
    if (!IsRecordDataReply(reply) || RecordIndex < 0 || RecordIndex >= kRecordingCount) return false;
    std::vector<uint8_t>& data = TransferContents()[static_cast<size_t>(RecordIndex)].Data;
    for (int32_t i = 0; i < kRecordPieceLength; ++i) {
        const int64_t at = int64_t{DataOffset} + i;
        // Only bytes inside the recording are kept. With a length of 40 and an offset of 32, the
        // first 8 of the 16 bytes are stored. The buffer's own size is tested as well, because
        // DataLength is a separate variable.
        if (at >= 0 && at < DataLength && static_cast<size_t>(at) < data.size())
            data[static_cast<size_t>(at)] = reply[10 + static_cast<size_t>(i)];
    }
    return true;
}

// These are full copies, so a later list read can clear the transfer lists without changing what
// the windows show.
void CopyRecordListToView() {
    RadioRecordings() = TransferEntries();
    RadioRecordingContents() = TransferContents();
}

bool RecordingHasData(const RecordingEntry& entry) { return entry.Valid > 0 && entry.Data_Len > 0; }

bool PrepareRecordDownload() {
    // A length above 0 is also what makes the cast to size_t below valid.
    if (!RecordingHasData(RecordView) || SelectedRow < 1 || SelectedRow > kRecordingCount) return false;
    // Row 1 of the window is entry 0.
    RecordIndex = SelectedRow - 1;
    TransferEntries()[static_cast<size_t>(RecordIndex)] = RecordView;
    // One piece before the start, so that adding a piece length before each request makes the
    // first offset 0.
    DataOffset = -kRecordPieceLength;
    DataLength = RecordView.Data_Len;
    RecordingContent& c = TransferContents()[static_cast<size_t>(RecordIndex)];
    // Loaded is 1 from here on, before the first piece has come; bytes not yet received read as
    // zero.
    c.Loaded = 1;
    c.Data.assign(static_cast<size_t>(DataLength), 0);
    return true;
}

// RecordIndex must still be the one PrepareRecordDownload set, since it is not checked here.
void AssembleRecordData() {
    const RecordingContent& c = TransferContents()[static_cast<size_t>(RecordIndex)];
    RecordViewContent.Data.assign(c.Data.begin(), c.Data.begin() + std::min<size_t>(c.Data.size(), DataLength));
    RecordViewContent.Loaded = c.Loaded;
}

bool LastFrameWasRecording() {
    // The length is compared as well as the bytes, as the two are kept in separate variables.
    return LastFrameLength == static_cast<int16_t>(sizeof kPlayModeText - 1) && LastFrame == PlayModeFrame();
}

std::string RecordingTimeText(const RecordingEntry& e) {
    // Year 0 is also what DecodeRecordInfo stores for a year it cannot hold, so such a recording
    // shows no time.
    if (e.Year <= 0) return {};
    return FormatDateTime(e.Year, e.Month, e.Day, e.Hour, e.Minute, 0);
}

std::string RecordingCellText(const RecordingEntry& e, const RecordingContent& c, int column) {
    if (e.Valid < 1) return {};
    switch (column) {
        case 1: return std::to_string(e.Record_No);
        case 2: return std::to_string(e.Data_Len);
        case 3: return RecordingTimeText(e);
        case 4: return std::to_string(e.Duration);
        // The value is added to the first key: direction 1 takes text 11451, and 3 or more is
        // blank.
        case 5: return ChoiceText(11450, e.Direction, 3);
        case 6: return ChoiceText(91000, c.Loaded, 2);
        case 7: return ChoiceText(11460, e.Call_Type, 3);
        case 8: return NumberOrBlank(e.Call_ID);
        default: return {};
    }
}

// The order of these calls is the file format, and each field's width follows from its type, so
// reordering them or changing a type in RecordingEntry changes the file.
std::string RecordingExportBytes(const RecordingEntry& e, const RecordingContent& c) {
    std::string out;
    Put(out, e.ID);
    Put(out, e.Valid);
    Put(out, e.Record_No);
    Put(out, e.Data_Len);
    Put(out, e.Duration);
    // These seven fields take two bytes each, 14 in all.
    for (int16_t v : {e.Year, e.Month, e.Day, e.Hour, e.Minute, e.Direction, e.Call_Type}) Put(out, v);
    Put(out, e.Aux_Value);
    Put(out, e.Call_ID);
    Put(out, e.Reserved_1);
    Put(out, e.Reserved_2);
    Put(out, c.Loaded);
    if (c.Loaded < 1) {
        Put(out, int16_t{0});  // no data array
        return out;
    }
    // For 16 data bytes this writes 01 00, then 10 00 00 00, then four zero bytes, then the data.
    Put(out, int16_t{1});
    Put(out, static_cast<int32_t>(c.Data.size()));
    Put(out, int32_t{0});
    out.append(c.Data.begin(), c.Data.end());
    return out;
}

bool ExportRecording(const std::string& path, const RecordingEntry& entry, const RecordingContent& content,
                     std::string* error) {
    // The whole file is built in memory first. `error` may be null by default and is passed on as
    // it is.
    return WriteWholeFileAtomic(path, RecordingExportBytes(entry, content), error);
}

}  // namespace vq
