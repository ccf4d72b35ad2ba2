// The serial ports the machine offers, as device paths: USB serial adapters
// (ttyUSB) and modem-class devices (ttyACM), each followed by its stable
// /dev/serial/by-id names, then the extra paths named in the environment
// variable VQ_RK8_EXTRA_PORTS (colon-separated; how a simulated radio's
// pseudo-terminal is offered). Only paths that exist are listed.
#pragma once

#include <string>
#include <vector>

namespace vq {

inline constexpr const char* kExtraPortsVariable = "VQ_RK8_EXTRA_PORTS";

std::vector<std::string> ListSerialPorts();

// The folder the devices are looked for in: "/dev" unless a test set another.
const std::string& SerialDeviceRoot();
void SetSerialDeviceRoot(std::string root);

}  // namespace vq
