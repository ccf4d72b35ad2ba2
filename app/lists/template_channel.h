// A channel made from the channel template for a free slot, without storing
// it (the channel editor fills a free slot it opens with one). Its name must be
// free in the channel list, so it is made here, above the template itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/records.h"

namespace vq {

// A free template channel for `number` (1-4002), not stored: the template's
// name made unique among the other used channels within 16 bytes.
std::optional<ChannelRecord> MakeTemplateChannel(int number);
// The same with its name already chosen (NextFreeNames for a whole list).
std::optional<ChannelRecord> MakeTemplateChannel(int number, std::string_view name);
// The template's name as every channel slot would get it, in one pass.
std::vector<std::string> TemplateChannelNames();

}  // namespace vq
