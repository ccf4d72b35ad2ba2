// Which record was last opened in each list: the main window writes the row
// before it opens an editor, and the editors read it as their record and move
// it with Previous and Next.
#pragma once

#include <array>
#include <cstdint>

#include "lists/list_state.h"

namespace vq {

// Per list type: the 1-based grid row (within the page for list type 17) of
// the record last opened.
inline std::array<int32_t, kListTypeCount> CurrentRowByList{};
// Per list type: the grid column last double-clicked.
inline std::array<int32_t, kListTypeCount> CurrentColByList{};

// The shown list, the contact page and both arrays back to 0.
inline void ResetListSelection() {
    CurrentListType = 0;
    ContactListPage = 0;
    CurrentRowByList.fill(0);
    CurrentColByList.fill(0);
}

}  // namespace vq
