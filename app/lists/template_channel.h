// A channel made from the channel template for a free slot, without storing
// it (the channel editor fills a free slot it opens with one). Its name must be
// free in the channel list, so it is made here, above the template itself.
#pragma once

#include <optional>

#include "datamodel/records.h"

namespace vq {

// A free template channel for `number` (1-4002), not stored: the template's
// name made unique among the other used channels within 16 bytes.
std::optional<ChannelRecord> MakeTemplateChannel(int number);

}  // namespace vq
