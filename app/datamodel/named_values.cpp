/*
 * Joins the leading names of a list into message text and appends a translated tail for the values
 * counted but not named.
 */
#include "datamodel/named_values.h"

#include <algorithm>

#include "datamodel/lang_text.h"

namespace vq {
namespace {

constexpr int32_t kMoreValues = 98261;  // "and %1 more"

}  // namespace

std::string NamedAndCounted(std::span<const std::string> names, int64_t count, size_t shown, NameJoin join) {
    const size_t n = std::min(shown, names.size());
    std::string text;
    for (size_t k = 0; k < n; ++k) {
        if (join == NameJoin::Lines)
            text += "\n";
        else if (k > 0)
            text += ", ";
        text += names[k];
    }
    // The rest is measured against the names written, not `shown`: 3 names, `shown` 5 and `count`
    // 10 give 7 more.
    if (count > static_cast<int64_t>(n)) {
        std::string more = GetLangText(kMoreValues, "OTHER");
        if (const size_t at = more.find("%1"); at != std::string::npos)
            more.replace(at, 2, std::to_string(count - static_cast<int64_t>(n)));
        text += (join == NameJoin::Lines ? "\n" : " ") + more;
    }
    return text;
}

}  // namespace vq
