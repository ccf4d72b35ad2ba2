// What runs before a document's recording contents are copied, the one part
// of a copy that allocates: nothing in the program. A copy that throws there
// (as an exhausted memory would) fails and leaves its target as it was; the
// definition stands alone in copy_steps.cpp so that a build, such as the
// tests', may link one of its own that throws.
#pragma once

namespace vq {

void BeforeContentsCopy();

}  // namespace vq
