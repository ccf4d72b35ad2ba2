// The checks the main window makes before it starts a read or a write.
#pragma once

#include <string>

#include "datamodel/codeplug.h"
#include "radioimage/write_packing.h"

namespace vq {

// Whether TransferTargets chooses anything to move.
bool AnyTransferTarget();

// Before the port opens: with "Other Data" the radio-ID, contact and zone
// lists must hold an entry, and every value the write's packers would refuse
// is found by the write's own packing of the document for TransferTargets,
// which `packing` keeps for the write to send when nothing is refused. One
// message names every list that is empty (the list's name, a blank and text
// 99125) and every packer's refusal, each list just before its kind's
// refusals (radio IDs, zones, ..., contacts last, as the kinds are packed),
// a blank line between two; "" when the write may go on.
std::string WriteRefusal(const Codeplug& cp, WritePacking& packing);
// The same check, keeping nothing.
std::string WriteRefusal(const Codeplug& cp = WorkingData());

// Before the port opens: when record texts that TransferTargets send would
// reach the radio in another form (characters its code page lacks, more
// bytes than the field holds), asks once whether to write them so, naming
// how many and the first few with what the radio will hold; No, which sends
// nothing, is the answer Enter gives. True: go on (nothing to ask, or Yes);
// false: send nothing.
bool ConfirmWriteTexts(const Codeplug& cp = WorkingData());

}  // namespace vq
