// The order of the radio's contact search tables. The radio expects the keys
// in the order a selection sort leaves them: for each position from the
// first, the first remaining entry with the smallest key is exchanged into
// it. That sort is not stable, and the order it leaves among equal keys is
// part of the image, so the order is reproduced exactly; but as a tournament
// over the positions, in O(n log n) instead of the sort's n^2 / 2 comparisons.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vq {

// Entry p of the result is the index in `keys` of the key the selection sort
// leaves at position p. `beforePosition` (when given) is told each position
// before it is filled, for progress.
std::vector<int32_t> SelectionSortOrder(std::span<const uint64_t> keys,
                                        const std::function<void(int32_t)>& beforePosition = {});

}  // namespace vq
