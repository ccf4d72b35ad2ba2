// A drop-down list as the editors' form models see it: its entries, the
// selection, and whether it is enabled and shown. The window copies this into
// its combo box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vq {

// An entry of a choice that carries a number as item data: its text and
// number; {"", -1} names no entry.
struct ChoiceEntry {
    std::string text;
    int32_t data = -1;
    bool operator==(const ChoiceEntry&) const = default;
};

struct ChoiceBox {
    std::vector<std::string> items;
    int index = -1;  // the selected entry, -1 none
    bool enabled = true;
    bool visible = true;
    // Counts the refills, so a window refills its widget only when needed.
    int revision = 0;

    std::string Text() const;
    void SetItems(std::vector<std::string> texts);
    // Selects `entry`, or the first entry when it lies outside the list (none
    // when the list is empty). Returns the index selected.
    int Select(int entry);
};

}  // namespace vq
