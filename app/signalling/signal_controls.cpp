/*
 * Turns an entry position into its text, empty when out of range, and a text into its position,
 * leaving `kept` alone.
 */
#include "signalling/signal_controls.h"

#include <algorithm>

namespace vq {

std::string SignalChoice::Text() const {
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : std::string();
}

void SignalChoice::SelectText(std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    index = it == items.end() ? 0 : static_cast<int>(it - items.begin());
}

}  // namespace vq
