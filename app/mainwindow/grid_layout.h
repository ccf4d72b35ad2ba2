// The shape of the main window's 20 list grids: rows (the caption row plus one
// per entry), columns (the label column, the list's columns and a trailing
// column the layout stretches) and column widths in twips (0 hides one).
#pragma once

#include <cstdint>
#include <vector>

#include "lists/list_grid.h"

namespace vq {

inline constexpr int kLabelColumnWidth = 800;
inline constexpr int kCaptionRowHeight = 500;

struct GridShape {
    int32_t rows;
    int32_t cols;
    // Widths of columns 1 to cols - 2.
    std::vector<int> widths;
};

// The shape of the grid of a list type 0-19; the optional contact columns of
// list type 5 as the extended switches say.
GridShape MainGridShape(int listType);

// Sets the widths of the contact grid's optional columns 4, 6, 7, 8 and 9
// from extended switches 0-4: 3500, 2000, 3500, 3500, 3500 twips when on.
void ApplyContactColumnWidths(ListGrid& contactGrid);

}  // namespace vq
