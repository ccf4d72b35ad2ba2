/*
 * Keeps one shared set of callbacks and forwards each request to its own, skipping unset ones
 * because calling an empty std::function throws.
 */
#include "datamodel/main_window_hooks.h"

namespace vq {

MainWindowHooks& MainWindow() {
    static MainWindowHooks hooks;
    return hooks;
}

void ShowListByData() {
    if (MainWindow().ShowListByData) MainWindow().ShowListByData();
}

void UpdateMainCaption() {
    if (MainWindow().UpdateCaption) MainWindow().UpdateCaption();
}

void RefillMainGrid(int listType) {
    if (MainWindow().ReShow_GridData) MainWindow().ReShow_GridData(listType);
}

}  // namespace vq
