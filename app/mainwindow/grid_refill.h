// Setting up and refilling the main window's list grids from WorkingData. The
// grids are plain texts (lists/list_grid.h); the window shows them.
#pragma once

#include <cstdint>

namespace vq {

// Lays out all 20 grids: size, column widths, captions and entry labels (the
// digital contact list labelled for the page it shows).
void SetupGrids();
// Whether a refill shows the progress window: only for the digital contact
// list (rGrid 17, or -1 for a refill of every grid), when its current page
// holds more than `threshold` used entries.
bool GetShowPro_Main(int rGrid, int32_t threshold);
// Repaints every row of one grid.
void ReShow_GridData(int rGrid);
// Repaints every row of every grid; afterwards only the grid of
// CurrentListType has its redrawing on (the others are repainted when shown).
void RefillAllGrids();
// The number column of the digital contact list for page j, then its rows.
void ShowContactPage(int page);

}  // namespace vq
