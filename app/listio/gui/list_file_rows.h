// The rows the import and export windows share: per list kind a browse button
// whose caption names the list, and the box of its file name; below them the
// transfer, list-set and close buttons.
#pragma once

#include <array>

#include "listio/list_transfer.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace vq {

struct ListFileRows {
    std::array<QLineEdit*, kListPortKindCount> Text_File{};
    std::array<QPushButton*, kListPortKindCount> CommandIn{};
    QPushButton* transfer = nullptr;  // Command_Import or Command_Export
    QPushButton* Command_List = nullptr;
    QPushButton* Command_Close = nullptr;

    // Creates the controls in `window` and lays them out.
    void Build(QWidget* window, const char* transferName);
    // Captions: the browse buttons 29110 + kind, the three buttons the keys given.
    void SetCaptions(int listKey, int transferKey, int closeKey);
    // The boxes' names.
    ListFileBoxes Boxes() const;
};

}  // namespace vq
