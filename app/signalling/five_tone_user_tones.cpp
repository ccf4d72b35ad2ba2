#include "signalling/five_tone_user_tones.h"

#include <algorithm>

#include "datamodel/conversions.h"

namespace vq {

std::string ClampUserToneBox(std::string_view text) {
    double v = 0;
    if (!ReadNumber(text, v) || v < 288.5) return "288.5";
    if (v > 3106) return "3106.0";
    return std::string(text);
}

void StoreUserToneBoxes(const std::array<std::string, kUserToneCount>& boxes, int16_t (&tones)[kUserToneCount]) {
    for (int i = 0; i < kUserToneCount; ++i) {
        double v = 0;
        if (!ReadNumber(boxes[static_cast<size_t>(i)], v)) continue;
        // Every box the user edited was clamped; the bound keeps any other
        // text from wrapping the 16-bit entry.
        tones[i] = static_cast<int16_t>(std::clamp(RoundHalfEven(v * 10), -32768.0, 32767.0));
    }
}

}  // namespace vq
