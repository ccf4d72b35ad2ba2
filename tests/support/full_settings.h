// A document whose preset messages, FM channels, encryption codes, repeater
// offsets, roaming channels and every settings block (options, alarm, alert
// tones, GPS text, APRS, repeater ranges, five-tone, two-tone, DTMF) are at
// capacity with values of their own away from the defaults, for round trips
// with the radio image and benchmarks.
#pragma once

#include "datamodel/codeplug.h"

namespace vq::test {

// Every field gets a value from `seed`: fields the image carries get values
// it carries unchanged (texts it can hold in the system and image code pages,
// frequencies in 10 Hz steps, times in 10 ms steps, bits within their masks);
// fields it does not carry get values too, so a read shows it keeps them.
void FillEverySetting(Codeplug& cp, int seed = 0);

// Texts of those lists and blocks as the change test sees them (trimmed, cut
// at a NUL), so equal texts compare equal whatever padding they were stored
// with.
void NormaliseSettingTexts(Codeplug& cp);

}  // namespace vq::test
