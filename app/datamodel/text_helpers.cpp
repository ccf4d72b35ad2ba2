/*
 * Cuts the file name off a path and turns typed text into a rounded 32-bit number or a default.
 */
#include "datamodel/text_helpers.h"

#include <limits>

#include "datamodel/conversions.h"

namespace vq {

std::string FileNameOfPath(std::string_view path) {
    const size_t sep = path.find_last_of("/\\");
    if (sep == std::string_view::npos) return std::string(path);
    return std::string(path.substr(sep + 1));
}

int32_t NumberOrDefault(std::string_view text, int32_t fallback) {
    double v = 0;
    if (text.empty() || !ReadNumber(text, v)) return fallback;
    v = RoundHalfEven(v);
    // Negated so that a NaN, which fails both comparisons, also gives the fallback.
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return fallback;
    return static_cast<int32_t>(v);
}

}  // namespace vq
