/*
 * Builds a channel record for a slot by copying the channel template and giving the copy its own
 * number and name; the overload without a name picks one with NextFreeName first.
 */
#include "lists/template_channel.h"

#include "datamodel/channel_template.h"
#include "lists/default_names.h"

namespace vq {
namespace {

constexpr int kTemplateNameBytes = 16;

}  // namespace

std::optional<ChannelRecord> MakeTemplateChannel(int number) {
    if (number < 1 || number > kChannelCount) return std::nullopt;
    return MakeTemplateChannel(number, NextFreeName(0, number - 1, ChannelTemplate.Name.Str(), kTemplateNameBytes));
}

std::optional<ChannelRecord> MakeTemplateChannel(int number, std::string_view name) {
    if (number < 1 || number > kChannelCount) return std::nullopt;
    ChannelRecord c = ChannelTemplate;
    c.ID = static_cast<int16_t>(number);
    // Set whatever the template holds, so the copy goes out as a free record.
    c.Valid = 0;
    c.Name.Set(name);
    return c;
}

std::vector<std::string> TemplateChannelNames() {
    return NextFreeNames(0, ChannelTemplate.Name.Str(), kTemplateNameBytes, WorkingData());
}

}  // namespace vq
