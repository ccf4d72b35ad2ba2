// Keeping references between lists consistent after entries move. The
// routines rewrite references silently and report nothing; they take the
// document they work on, so a read can run them on its scratch copy.
#pragma once

#include <cstdint>

#include "datamodel/codeplug.h"

namespace vq {

// The one-touch key choice (Key_Choice) that calls the contact Contact_No.
inline constexpr int16_t kContactCallKey = 2;

// While contacts are unpacked from the radio image: re-points the references
// to the radio's contact record `oldIndex` at contact `newIndex` (0-based).
// Channels still waiting for that record (Contact_Ref) take it as their
// contact and stop waiting, so each channel follows at most one remapping;
// contact-call one-touch keys aimed at number oldIndex + 1 aim at
// newIndex + 1; members of used group lists equal to oldIndex become newIndex.
void RemapContactIndex(int32_t oldIndex, int32_t newIndex, Codeplug& cp = WorkingData());

}  // namespace vq
