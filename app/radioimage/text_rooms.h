// The room each text has in the radio's memory, in bytes: the packers write
// the texts to these widths, and the write's text check measures the
// document's texts against the same ones, so the two cannot drift apart.
#pragma once

#include "datamodel/records.h"

namespace vq {

// Record texts, in the image code page, cut on whole characters.
inline constexpr int kChannelNameRoom = 16;
inline constexpr int kRadioIdNameRoom = 16;
inline constexpr int kZoneNameRoom = 16;
inline constexpr int kScanListNameRoom = 16;
inline constexpr int kAddressBookNameRoom = 16;
inline constexpr int kGroupListNameRoom = 16;
inline constexpr int kRoamChannelNameRoom = 16;
inline constexpr int kAlarmNameRoom = 18;
inline constexpr int kAlarmCityRoom = 16;
inline constexpr int kStatusTextRoom = 31;
inline constexpr int kPresetTextRoom = kMessageTextLength;
inline constexpr int kContactNameRoom = 16;
inline constexpr int kContactCityRoom = 15;
inline constexpr int kContactCallSignRoom = 8;
// State, Country and Remarks.
inline constexpr int kContactTextRoom = 16;

// Settings texts, one byte a character in the system code page.
inline constexpr int kTwoToneCodeNameRoom = 8;
inline constexpr int kTwoToneDecodeNameRoom = 17;
inline constexpr int kInfoNameRoom = 7;
inline constexpr int kFiveToneTextRoom = 7;
inline constexpr int kPowerOnLineRoom = 16;
inline constexpr int kPasswordRoom = 8;
inline constexpr int kGpsTextRoom = 33;
inline constexpr int kAprsCallRoom = 6;
inline constexpr int kAprsPathRoom = 21;
inline constexpr int kAprsTxTextRoom = 61;

}  // namespace vq
