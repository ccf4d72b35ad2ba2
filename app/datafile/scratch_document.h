// The third copy of the document that loads and saves work on, so that the
// working and saved copies change only once everything has succeeded, and
// the exchange that commits it.
#pragma once

#include "datamodel/codeplug.h"

namespace vq {

// Fills the scratch document with a copy of `from` and returns it; null when
// memory runs out. It is allocated once and kept for the run: a fresh 36 MB
// block on every load and save would cost more than the copy itself.
Codeplug* ScratchCopyOf(const Codeplug& from);

// Exchanges two whole documents without allocating: cannot fail.
void SwapCodeplug(Codeplug& a, Codeplug& b) noexcept;

}  // namespace vq
