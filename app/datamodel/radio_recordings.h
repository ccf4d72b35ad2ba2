// The recording list as last read from the radio, which the recording windows
// show. It is not part of the document: never saved, never compared, apart
// from the document's own Recordings list.
#pragma once

#include <vector>

#include "datamodel/records.h"

namespace vq {

// kRecordingCount entries each, paired position by position.
std::vector<RecordingEntry>& RadioRecordings();
std::vector<RecordingContent>& RadioRecordingContents();

}  // namespace vq
