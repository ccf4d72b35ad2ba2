// The numbering of lists in list files, in the import and export windows and
// in list-set files, and how many rows each list takes.
#pragma once

#include <cstdint>

namespace vq {

enum ListPortKind : int {
    kPortChannels = 0,
    kPortRadioIds = 1,
    kPortZones = 2,
    kPortScanLists = 3,
    kPortAddressBook = 4,
    kPortContacts = 5,
    kPortPresetMessages = 6,
    kPortFmChannels = 7,
    kPortGroupLists = 8,
    kPortFiveToneCodes = 9,
    kPortTwoToneCodes = 10,
    kPortDtmfCodes = 11,
    kPortQuickCalls = 12,
    kPortStatusMessages = 13,
    kPortOneKeys = 14,
    kPortDigitalContacts = 15,
    kPortRepeaterOffsets = 16,
    kPortRoamChannels = 17,
};
inline constexpr int kListPortKindCount = 18;

// The language text of kind 0's browse button in the import and export
// windows; each kind's follows at its number.
inline constexpr int32_t kFirstBrowseCaption = 29110;

inline bool IsListPortKind(int kind) { return kind >= 0 && kind < kListPortKindCount; }

// The rows a list file of the kind fills at most; -1 for a number that is no
// kind.
int32_t GetListRowLimit(int kind);

}  // namespace vq
