// The radio's embedded identity information of this run (shown only).
#pragma once

#include "datamodel/settings_blocks.h"

namespace vq {

inline EmbeddedInfo RadioInfo;

}  // namespace vq
