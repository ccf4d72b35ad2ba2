#include "listio/import/commit_steps.h"

namespace vq {

void AfterCommitStep(int) {}

}  // namespace vq
