// The first values of a message named, the rest counted: one helper for
// every message that lists values, so that each says "and N more" alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vq {

enum class NameJoin {
    Lines,   // each name after a line break, then "and N more" on a line
    Commas,  // "A, B and N more"
};

// The first `shown` of `names`, joined as `join` says, and "and N more" for
// the rest of `count` (the names counted, of which `names` holds the
// first).
std::string NamedAndCounted(std::span<const std::string> names, int64_t count, size_t shown, NameJoin join);

}  // namespace vq
