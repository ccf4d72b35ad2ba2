#include "mainwindow/neighbour_services.h"

#include "mainwindow/comm_log.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/radio_password.h"

namespace vq {

void CheckSerialPortAtStartup() { LoadPortSettings(); }

void CloseSerialPort() { ClosePort(); }

void ResetLinkStateAtStartup() {
    TransferTargets = {0, 1};
    TypedPassword.clear();
    LogEnabled = false;
}

// The memory image and its production-file flags are not in this build yet.
void ResetImageFlagsAtStartup() {}

void PrepareImageFlagsAtLoad() { PollArmed = false; }

}  // namespace vq
