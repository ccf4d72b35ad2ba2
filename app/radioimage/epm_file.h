// The factory production file ("*.EPM"): the texts of the channels packed for
// it, the block map of what was packed, and the whole image, one number a
// line. Written only; production equipment reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/records.h"

namespace vq {

// Channels collected since the map was last cleared, and their texts, ten a
// channel (label, "|", value), in channel order.
inline int16_t EpmChannelCount = 0;
inline std::vector<std::string> EpmChannelLines;
inline constexpr int kEpmTextsPerChannel = 10;

// Collects the channel's ten texts while packing for the production file;
// does nothing while MarkWrittenBlocks (a write to the radio).
void AppendChannelTestLine(const ChannelRecord& channel, int16_t displayOffset, int16_t commOffset);

// The file's bytes in order, handed to `sink` in large pieces; stops with
// false as soon as the sink refuses one.
bool WriteEpmContent(const std::function<bool(std::string_view)>& sink);
// Writes the production file at the path (replaced whole, or left as it was
// on failure); a failure shows "错误！文件无法操作！" and returns false.
bool WriteTestFile(const std::string& path);

// The production window's export: the targets become "Other Data" only,
// the image is cleared (its block map and channel texts with it), the
// document is packed as for a write, marking only the kinds whose
// EpmKindFlags are above 0, and the file is written. Packing failures are
// reported as in a write and the file is written all the same. Call while
// AutoTestMode is set and MarkWrittenBlocks clear.
bool ExportTestFile(const std::string& path);

}  // namespace vq
