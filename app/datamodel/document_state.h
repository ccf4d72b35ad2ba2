// Program-wide state of the open document and its identity.
#pragma once

#include <cstdint>
#include <string>

namespace vq {

inline constexpr const char* kProductName = "VQ-RK8";
inline constexpr const char* kDataVersion = "V100";

// The model text of the document, trimmed.
inline std::string ProductName = kProductName;
// The model name shown at the root of the navigation tree.
inline std::string ModelName = kProductName;
inline std::string VersionText = kDataVersion;
// The current data file and whether Save must ask for a name.
inline std::string DataFilePath = "new.rdt";
inline bool IsUntitled = true;

}  // namespace vq
