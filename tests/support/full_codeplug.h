// A document with every channel, radio ID, zone and scan list in use and
// fields spread over their ranges, for round trips and benchmarks.
#pragma once

#include "datamodel/codeplug.h"

namespace vq::test {

// Fills channels 1-4000 and both VFOs, 250 radio IDs, 250 zones of 250
// members and 250 scan lists of 50 members, every value one the radio image
// carries unchanged and the data file holds (names within 16 bytes,
// frequencies in 10 Hz steps, radio IDs the editors take, no repeated
// members). `seed` varies the values.
void FillFourKinds(Codeplug& cp, int seed = 0);

// Names as the change test sees them (trimmed, cut at a NUL), so records
// compare equal whatever padding their names were stored with.
void NormaliseFourKindNames(Codeplug& cp);

}  // namespace vq::test
