#include "datamodel/copy_steps.h"

namespace vq {

void BeforeContentsCopy() {}

}  // namespace vq
