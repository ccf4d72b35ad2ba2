#include "mainwindow/neighbour_services.h"

namespace vq {

// The serial port layer and the link state are not in this build yet: there is
// no port to check or close.
void CheckSerialPortAtStartup() {}
void CloseSerialPort() {}
void ResetLinkStateAtStartup() {}

// The memory image and its production-file flags are not in this build yet.
void ResetImageFlagsAtStartup() {}
void PrepareImageFlagsAtLoad() {}

}  // namespace vq
