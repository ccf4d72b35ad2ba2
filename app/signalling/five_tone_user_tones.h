// The user-defined tone set: sixteen digit frequencies in tenths of a hertz,
// edited as decimal texts in hertz between 288.5 and 3106.0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "datamodel/settings_blocks.h"

namespace vq {

// What a box holds after it loses the focus: a text that is not a number or
// lies below 288.5 becomes "288.5", one above 3106 "3106.0"; a number in
// range stays as typed.
std::string ClampUserToneBox(std::string_view text);
// OK: every box that holds a number stores it times ten, rounded half to
// even; a box that does not leaves its entry.
void StoreUserToneBoxes(const std::array<std::string, kUserToneCount>& boxes, int16_t (&tones)[kUserToneCount]);

}  // namespace vq
