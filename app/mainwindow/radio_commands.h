// The checks the main window makes before it starts a read or a write.
#pragma once

#include <string>

#include "datamodel/codeplug.h"

namespace vq {

// Whether TransferTargets chooses anything to move.
bool AnyTransferTarget();

// Before writing "Other Data" the radio-ID, contact and zone lists must hold
// an entry, and every settings text must go one byte per character in the
// system code page: the message for the first of the lists that is empty
// (the list's name, a blank and text 99125), else the packer's refusal of
// the first settings text that cannot go (as a write's packing would show
// it), or "" when the write may go on. Without "Other Data" nothing is
// checked.
std::string WriteRefusal(const Codeplug& cp = WorkingData());

// Before the port opens: when record texts that TransferTargets send would
// reach the radio in another form (characters its code page lacks, more
// bytes than the field holds), asks once whether to write them so, naming
// how many and the first few with what the radio will hold; No, which sends
// nothing, is the answer Enter gives. True: go on (nothing to ask, or Yes);
// false: send nothing.
bool ConfirmWriteTexts(const Codeplug& cp = WorkingData());

}  // namespace vq
