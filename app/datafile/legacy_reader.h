// Data files of the older record format: every file whose first five bytes
// are not "V" followed by four digits.
#pragma once

#include <string_view>

#include "datamodel/codeplug.h"

namespace vq {

// Reads the whole `file` into `doc`, a scratch copy of the saved data, and
// checks its identity. Shows its own message and returns false when the file
// cannot be read; the caller commits `doc` on success.
bool LoadLegacyDataFile(std::string_view file, Codeplug& doc);

}  // namespace vq
