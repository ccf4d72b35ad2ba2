// Exchanging two whole documents without allocating, so that a load or a
// save can commit a finished scratch copy in a step that cannot fail.
#pragma once

#include <memory>

#include "datamodel/codeplug.h"

namespace vq {

void SwapCodeplug(Codeplug& a, Codeplug& b) noexcept;

// A fresh copy of `from` on the heap; null when memory runs out.
std::unique_ptr<Codeplug> ScratchCopyOf(const Codeplug& from);

}  // namespace vq
