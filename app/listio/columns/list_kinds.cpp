/*
 * Answers how many rows a list file of a given kind may fill, by indexing a fixed table of
 * data-model counts with the kind number, and gives -1 for a number that is no kind.
 */
#include "listio/columns/list_kinds.h"

#include <array>

#include "datamodel/records.h"
#include "datamodel/settings_blocks.h"

namespace vq {

// The position in the table is the ListPortKind number, so the entries must stay in enum order:
// kind 2 reads kZoneCount. A surplus entry fails to compile, but a forgotten last one would
// silently become a limit of 0.
int32_t GetListRowLimit(int kind) {
    // FM channels: the FM VFO behind the 100 channels is not part of list files.
    static constexpr std::array<int32_t, kListPortKindCount> kLimits = {kChannelCount,
                                                                        kRadioIdCount,
                                                                        kZoneCount,
                                                                        kScanListCount,
                                                                        kAddressBookCount,
                                                                        kContactCount,
                                                                        kMessageCount,
                                                                        kFmChannelCount - 1,
                                                                        kGroupListCount,
                                                                        kFiveToneCodeCount,
                                                                        kTwoToneCodeCount,
                                                                        kDtmfCodeCount,
                                                                        kQuickCallCount,
                                                                        kStatusMessageCount,
                                                                        kOneKeyCount,
                                                                        kDigitalContactCount,
                                                                        kAutoRepeaterOffsetCount,
                                                                        kRoamChannelCount};
    // The check must come before the cast: -1 turned into size_t would index far past the array.
    return IsListPortKind(kind) ? kLimits[static_cast<size_t>(kind)] : -1;
}

}  // namespace vq
