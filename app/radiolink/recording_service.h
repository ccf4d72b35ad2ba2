// The radio's voice recordings over the link: the frames and replies of the
// list read (a count, then one information frame per recording), of the
// download of one recording in 16-byte pieces, and of the play mode; the
// transfer lists the replies fill and the play state. The link engine sends
// the frames and offers it the replies; the recording windows start the
// exchanges and show the results.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "datamodel/records.h"
#include "radiolink/radio_frames.h"

namespace vq {

inline constexpr size_t kRecordCountReplyLength = 6;
inline constexpr size_t kRecordInfoReplyLength = 34;
inline constexpr size_t kRecordDataReplyLength = 28;
inline constexpr size_t kPlayModeReplyLength = 3;
inline constexpr int32_t kRecordPieceLength = 16;

// ---- Frames ----
Bytes RecordCountRequest();                              // 'X' 00 00 00 00 06
Bytes RecordInfoRequest(int32_t index);                  // 'V', index, 06
Bytes RecordDataRequest(int32_t index, int32_t offset);  // 'M', index, offset, 10
Bytes PlayModeFrame();                                   // "recording"
Bytes PlayCommand(int32_t index, uint8_t flag);          // 'Z', index, 1 play / 0 stop, sum, 06

// ---- Replies, taken apart without touching any state ----
// A count reply: 'X', a big-endian signed count of at most 50,000, 0x06.
bool DecodeRecordCount(std::span<const uint8_t> reply, int32_t& count);
// An information reply ('V', 32 information bytes, 0x06) into an entry's
// fields, Valid := 1; ID and the reserved fields are left alone. A number or
// a length with its top bit set is 0, and so is a year that the 16-bit field
// cannot hold.
bool DecodeRecordInfo(std::span<const uint8_t> reply, RecordingEntry& entry);
// A data reply: 'M', nine bytes not compared, 16 data bytes, the checksum of
// bytes 1 to 25, 0x06.
bool IsRecordDataReply(std::span<const uint8_t> reply);

// ---- Transfer state ----
// What the list read fills, and the one content the download fills.
std::vector<RecordingEntry>& TransferEntries();
std::vector<RecordingContent>& TransferContents();

// The 1-based row of the recording chosen in the list window.
inline int32_t SelectedRow = 0;
// The entry being asked for (-1 before the first) and how many the radio has.
inline int32_t RecordIndex = -1;
inline int32_t RecordCount = 0;
// The piece last asked for (-16 before the first) and the recording's length.
inline int32_t DataOffset = -16;
inline int32_t DataLength = 0;
// The recording window's copy of the chosen entry and its content.
inline RecordingEntry RecordView;
inline RecordingContent RecordViewContent;

// Play state: -1 normal mode, 0 a change under way, 1 play mode.
inline int16_t PlayModeState = -1;
// The recording last played (0-based, -1 none), its length in seconds, when
// its play was acknowledged and when it ends; the row to play once a stop is
// acknowledged.
using PlayClock = std::chrono::steady_clock;
inline int32_t PlayingIndex = -1;
inline int32_t PlayLength = 0;
inline PlayClock::time_point PlayStart{};
inline PlayClock::time_point PlayEnd{};
inline int32_t PendingRow = -1;

// ---- Steps of the exchanges (the engine sends the frames) ----
// An accepted count reply: RecordIndex := -1, RecordCount := the count, and
// every transfer entry and content marked empty.
bool ParseRecordCountReply(std::span<const uint8_t> reply);
// An accepted information reply fills TransferEntries[RecordIndex].
bool ParseRecordInfoReply(std::span<const uint8_t> reply);
// An accepted data reply stores its bytes that lie inside the recording at
// DataOffset of the downloaded content; the rest are dropped.
bool ParseRecordBlockReply(std::span<const uint8_t> reply);
// RadioRecordings and their contents := the transfer lists.
void CopyRecordListToView();
// Whether an entry has data to download: valid, with a length above 0.
bool RecordingHasData(const RecordingEntry& entry);
// Sets the cursor for downloading RecordView (entry SelectedRow - 1) and
// gives its transfer content a zeroed buffer of its length. False, nothing
// changed, when RecordingHasData refuses it.
bool PrepareRecordDownload();
// RecordViewContent := the downloaded content.
void AssembleRecordData();
// The last frame sent was the play-mode frame.
bool LastFrameWasRecording();

// ---- Showing and exporting ----
// The recording's time, seconds always "00"; blank without a year.
std::string RecordingTimeText(const RecordingEntry& entry);
// Column 1 to 8 of a recording's grid row (column 0 is the row number): the
// number, length, time, duration, direction, downloaded, call type and call
// ID. A choice outside its texts is blank; so is everything of an entry that
// is not valid.
std::string RecordingCellText(const RecordingEntry& entry, const RecordingContent& content, int column);
// The export file of one recording: its information (46 bytes), Loaded, and
// the data as a one-dimensional array (dimension count 1, length, lower
// bound 0, bytes), or a dimension count of 0 when nothing was downloaded.
std::string RecordingExportBytes(const RecordingEntry& entry, const RecordingContent& content);
// Writes them to `path`, replacing the file whole. False when it cannot, with
// the system's reason in `error`.
bool ExportRecording(const std::string& path, const RecordingEntry& entry, const RecordingContent& content,
                     std::string* error = nullptr);

}  // namespace vq
