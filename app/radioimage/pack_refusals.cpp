/*
 * Builds the text a user sees for refused values, and formats the numbers in it.
 */
#include "radioimage/pack_refusals.h"

#include <cmath>
#include <cstdio>

#include "datamodel/lang_text.h"

namespace vq {
namespace {

// "and %1 more", as the messages that name values taken in end.
constexpr int32_t kMoreTexts = 98261;

}  // namespace

std::string PackRefusals::Message(std::string_view packerName) const {
    std::string text = heading_.empty() ? std::string(packerName) + "Error" : heading_;
    for (const Named& n : named_) text += "\n" + n.text;
    if (more_ > 0) {
        std::string more = GetLangText(kMoreTexts);
        // A text without "%1" is used as it stands, since replace would throw on npos.
        if (const size_t at = more.find("%1"); at != std::string::npos) more.replace(at, 2, std::to_string(more_));
        text += "\n" + more;
    }
    if (!advice_.empty()) text += "\n" + advice_;
    return text;
}

std::string RefusedNumber(double value) {
    // The bound keeps the cast within int64_t: 5.0 shows as "5", 446.5 as "446.50000".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<int64_t>(value));
    char text[64];
    std::snprintf(text, sizeof text, "%.5f", value);
    return text;
}

}  // namespace vq
