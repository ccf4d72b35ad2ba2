// Whether the document changed since it was last loaded, saved, read or reset:
// the working copy is compared with the saved one, field by field, texts
// after TrimFixedString, numbers exactly. The comparisons only read.
#pragma once

#include "datamodel/codeplug.h"

namespace vq {

// True when the document has changed: a difference in the record lists and
// larger settings blocks, or in the smaller settings blocks.
bool IsDataChanged(const Codeplug& working = WorkingData(), const Codeplug& saved = SavedData());

// True when the record lists, the signalling, option, alarm and one-touch
// settings and the group lists are equal.
bool CompareListsWithSaved(const Codeplug& working = WorkingData(), const Codeplug& saved = SavedData());

// True when the scan ranges, repeater offsets and ranges, two-tone decode
// table, alert tones, GPS text, the last options, APRS and roaming channels
// are equal.
bool CompareSettingsWithSaved(const Codeplug& working = WorkingData(), const Codeplug& saved = SavedData());

}  // namespace vq
