// The one place that knows what each grid column of each list shows: paints
// grid row r from the record it shows (index r - 1; for the digital contact
// list ContactListPage x 20000 + r - 1). Reads WorkingData only.
#pragma once

#include <cstdint>

#include "lists/list_grid.h"

namespace vq {

// Repaints columns 1 to the last of one row; column 0 (the label) is left as
// it is. A row outside the grid is ignored. A free record leaves the row
// blank (encryption codes and repeater offsets are always painted).
void ShowListRow(int listType, int32_t row, ListGrid& grid);
// ShowListRow on the main window's grid of the list type.
void RepaintListRow(int listType, int32_t row);

}  // namespace vq
