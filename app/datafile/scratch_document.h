// The scratch document as loads use it, and the exchange that commits it.
#pragma once

#include "datamodel/codeplug.h"

namespace vq {

// Fills the scratch document (ScratchDocument) with a copy of `from` and
// returns it; null when memory runs out.
Codeplug* ScratchCopyOf(const Codeplug& from);

// Exchanges two whole documents without allocating: cannot fail.
void SwapCodeplug(Codeplug& a, Codeplug& b) noexcept;

}  // namespace vq
