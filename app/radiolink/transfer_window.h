// What the packing of a write asks of the transfer window while it prepares
// a large digital contact list: the bar and the two preparatory phases. The
// window installs these while it is open; without it they do nothing.
#pragma once

#include <functional>

namespace vq {

struct TransferWindowHooks {
    // The bar and the percentage, 0 to 100.
    std::function<void(int)> SetProgressValue;
    // false begins the phase (its text, the bar at 0), true ends it.
    std::function<void(bool)> ReadDataToWrite;
    std::function<void(bool)> OrderDataToWrite;
};

inline TransferWindowHooks& TransferWindow() {
    static TransferWindowHooks hooks;
    return hooks;
}

}  // namespace vq
