// What the core asks of the main window (refilling grids, the caption). The
// window installs the hooks at start; without a window they do nothing, so the
// core runs the same in tests and tools.
#pragma once

#include <functional>

namespace vq {

struct MainWindowHooks {
    // Refills every list grid from WorkingData.
    std::function<void()> ShowListByData;
    // Rewrites the window caption from the document's name and band.
    std::function<void()> UpdateCaption;
    // Refills every row of the grid of one list type from WorkingData.
    std::function<void(int listType)> ReShow_GridData;
};

MainWindowHooks& MainWindow();

void ShowListByData();
void UpdateMainCaption();
void RefillMainGrid(int listType);

}  // namespace vq
