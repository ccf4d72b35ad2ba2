/*
 * Keeps the two lists in function-local statics, created on the first call with kRecordingCount
 * default entries each.
 */
#include "datamodel/radio_recordings.h"

namespace vq {

std::vector<RecordingEntry>& RadioRecordings() {
    static std::vector<RecordingEntry> entries(kRecordingCount);
    return entries;
}

std::vector<RecordingContent>& RadioRecordingContents() {
    static std::vector<RecordingContent> contents(kRecordingCount);
    return contents;
}

}  // namespace vq
