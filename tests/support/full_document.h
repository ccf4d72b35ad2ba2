// A document with every stored list at capacity, each stored field of each
// entry holding a value of its own away from its default, for round trips
// and benchmarks.
#pragma once

#include <span>

#include "datamodel/codeplug.h"

namespace vq::test {

// Fills every list and block the data file carries from channels on (the
// settings record is left to the caller). Texts take their fields' full
// widths; numbers that the file scales are exact multiples of their scale.
void FillEveryList(Codeplug& cp);

// Contact texts as the change test compares them (trimmed, cut at a NUL).
void NormaliseContactTexts(std::span<ContactRecord> list);

}  // namespace vq::test
