// The choice lists and check boxes of the signalling editors as their form
// models hold them, with the mark of a stored value that has no entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vq {

// A drop-down list of a signalling editor. `kept` marks a stored value that
// has no entry of its own: the list shows a fallback entry, and the store
// keeps the stored value until the user picks an entry.
struct SignalChoice {
    std::vector<std::string> items;
    int index = 0;
    bool kept = false;

    std::string Text() const;
    // Selects the entry with the text; entry 0 when none has it.
    void SelectText(std::string_view text);
};

// A check box of a signalling editor; `kept` marks a stored value other than
// 0 and 1 (shown unticked), which the store keeps until the user ticks.
struct SignalTick {
    bool on = false;
    bool kept = false;
};

}  // namespace vq
