/*
 * Forwards to the port and image services and resets the global link and packing state.
 */
#include "mainwindow/neighbour_services.h"

#include "radioimage/block_use.h"
#include "radioimage/image_flags.h"
#include "radiolink/comm_log.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/radio_password.h"

namespace vq {

void CheckSerialPortAtStartup() { LoadPortSettings(); }

void CloseSerialPort() { ClosePort(); }

void ResetLinkStateAtStartup() {
    // Only the second entry is on, which is enough for AnyTransferTarget to hold.
    TransferTargets = {0, 1};
    TypedPassword.clear();
    LogEnabled = false;
}

void ResetImageFlagsAtStartup() { ResetListKindFlags(); }

void PrepareImageFlagsAtLoad() {
    PollArmed = false;
    AutoTestMode = false;
    MarkWrittenBlocks = true;
}

}  // namespace vq
