// A document with every list at capacity that the program's own editors would
// have written: every value one its box offers, every reference naming an
// entry in use. For trying the program and its start-up at capacity
// (build/tools/fullfile); full_document.h holds the fill that sets every
// stored bit, for round trips.
#pragma once

#include "datamodel/codeplug.h"

namespace vq::test {

// Starts from the factory document (InitAllData) and fills every list the
// editors edit: channels (the VFOs too), radio IDs, zones, scan lists, the
// address book, both contact lists, preset messages, FM channels, group
// lists, repeater offsets and roaming channels. Channels are copies of the
// channel template; the settings blocks keep their factory values.
void FillEveryListAsEdited();

}  // namespace vq::test
