// Shared state of the record lists: which list the main window shows, the
// list-edit clipboard flags and the duplicate-name switch.
#pragma once

#include <array>
#include <cstdint>

#include "datamodel/list_clipboard.h"

namespace vq {

inline constexpr int kContactPageRows = 20000;

// The ListType whose grid the main window shows.
inline int16_t CurrentListType = 0;
// The page 0-7 of the digital contact list shown in its grid.
inline int16_t ContactListPage = 0;
// Above 0: the editors and list import let entries share names.
inline int16_t SameName = 0;

}  // namespace vq
