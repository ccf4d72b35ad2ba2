// The program's title and version.
#pragma once

#include <string>

namespace vq {

inline constexpr const char* kProgramTitle = "VQ_RK8";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 1;

// Language text 2200, a blank, then major "." minor revision (the last two
// without a point between them): "Version 1.01".
std::string AboutVersionText();

}  // namespace vq
