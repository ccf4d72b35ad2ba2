// The USB devices an INF file's models name: each vendor/product pair, with
// the interface number where the hardware ID gives one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ypsetup {

struct UsbHardwareId {
    unsigned vendor = 0;
    unsigned product = 0;
    int interface = -1;  // -1: the whole device
    bool operator==(const UsbHardwareId&) const = default;
};

// The USB hardware IDs of every model section the [Manufacturer] section
// names (undecorated and per platform), each once, in file order. UTF-8 or
// ASCII text, with or without byte-order mark.
std::vector<UsbHardwareId> InfUsbHardwareIds(const std::string& infText);

// "USB\VID_28E9&PID_028B&MI_01" and the like; nullopt for other IDs.
std::optional<UsbHardwareId> ParseUsbHardwareId(const std::string& id);

}  // namespace ypsetup
