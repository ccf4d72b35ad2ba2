// The five-tone tone standards: which audio frequency stands for each tone
// digit 0-F and how long one tone lasts. Stored data carry a standard's
// number (0-14 the named standards in list order, 15 the user-defined set
// whose frequencies are part of the five-tone data); the frequency table of
// the named standards exists only for the information box.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "datamodel/listed_choices.h"
#include "datamodel/settings_blocks.h"

namespace vq {

// The choice lists of a standard hold the 15 names, then the user-defined set.
inline constexpr int kToneStandardChoices = 16;

// The names, and the number of the named ones and of the user's set, are
// those the lists carry (datamodel/listed_choices.h).

// The number of the named standard (0-14); any other name, the empty one
// included, is the user-defined set (15).
int ToneStandardOfName(std::string_view name);
// The standard's default tone period in ms; 70 for any other name.
int DefaultTonePeriod(std::string_view name);
// The name shown for a standard number: the fixed names for 0-14, text 3102
// (the user-defined set, as list files name it) for 15, "" above.
std::string ToneStandardName(int standard);

// A user tone (tenths of a hertz) as the boxes show it: one decimal, no
// leading zero below 1 Hz (24000 -> "2400.0", 0 -> ".0").
std::string UserToneText(int16_t tenths);

// The text of the information box for the standard called `name`: the name,
// the heading, one line per digit 0-F, the period line, the line of A and,
// for six of the standards, the line of E; every line ends with CR LF. The
// labels are texts 60085-60088 of section OPTION, read on every call.
std::string ToneStandardInfo(std::string_view name, const int16_t (&userTones)[kUserToneCount]);

}  // namespace vq
