// Empties every record list of a document in place (a whole document is too
// big for a temporary) and resets its settings blocks.
#pragma once

#include "datamodel/codeplug.h"

namespace vq::test {

void ClearLists(Codeplug& cp);

}  // namespace vq::test
