// The rule by which every sort of note an import makes is counted: the first
// of a sort names its place and texts, the others only add to its count, so a
// file of many such cells makes the texts of one.
#pragma once

#include <cstddef>

namespace vq {

// Adds `count` notes to `noted` (notes of one sort, with their `count`); for
// the first of them, `name` fills in its place and texts (it is not called
// for the others).
template <typename Noted, typename Name>
void CountNote(Noted& noted, std::size_t count, Name&& name) {
    if (count == 0) return;
    if (noted.count == 0) name(noted);
    noted.count += static_cast<decltype(noted.count)>(count);
}

}  // namespace vq
