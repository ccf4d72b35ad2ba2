// The list types (one per record list the main window's grids show) and the
// list-edit clipboard's flag for each. A new document empties the clipboard,
// so its flags sit with the data model rather than with the list commands.
#pragma once

#include <array>
#include <cstdint>

namespace vq {

inline constexpr int kListTypeCount = 20;

// Per ListType: -1 while the list-edit clipboard holds a record of that list
// type, 0 otherwise.
inline std::array<int16_t, kListTypeCount> ListClipboardFlags{};

}  // namespace vq
