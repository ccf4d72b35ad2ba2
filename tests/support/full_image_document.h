// A document whose every list and settings block the radio image carries is
// at capacity, both contact lists full: what a write at capacity packs.
#pragma once

#include "datamodel/codeplug.h"

namespace vq::test {

// Fills `cp`, which holds the factory data, with every channel, radio ID,
// zone and scan list (FillFourKinds), every setting (FillEverySetting), and
// the contacts, digital contacts, group lists and address book of
// FillEveryList.
void FillEveryImageList(Codeplug& cp);

}  // namespace vq::test
