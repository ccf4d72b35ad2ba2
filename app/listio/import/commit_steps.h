// What runs after each step of an import's commit: nothing in the program.
// The commit works on a scratch copy, so a step that throws (as an exhausted
// memory would) fails it and leaves the document as it was; the definition
// stands alone in commit_steps.cpp so that a build, such as the tests', may
// link one of its own that throws after a given step.
#pragma once

namespace vq {

// `steps` the number of steps the commit has done.
void AfterCommitStep(int steps);

}  // namespace vq
