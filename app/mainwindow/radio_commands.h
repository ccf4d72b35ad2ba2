// The checks the main window makes before it starts a read or a write.
#pragma once

#include <string>

#include "datamodel/codeplug.h"

namespace vq {

// Whether TransferTargets chooses anything to move.
bool AnyTransferTarget();

// Before writing "Other Data" the radio-ID, contact and zone lists must hold
// an entry: the message for the first of them that is empty (the list's name,
// a blank and text 99125), or "" when the write may go on. Without "Other
// Data" nothing is checked.
std::string WriteRefusal(const Codeplug& cp = WorkingData());

}  // namespace vq
