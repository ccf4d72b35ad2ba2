// The texts the list grids, editors, recording windows and list files show for
// record fields. Pure functions of their arguments (and of the language file
// for the texts they name); numbers are written in the C locale.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "datamodel/records.h"

namespace vq {

// The 51 fixed CTCSS tones (positions 0-50); position 51 of the tone lists is
// the user tone, shown as kCtcssDefineText in the choice lists.
inline constexpr std::array<const char*, 51> kCtcssToneTexts = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",  "97.4",
    "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4",
    "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8",
    "196.6", "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
inline constexpr const char* kCtcssDefineText = "Define";

// "#0.00000": 439.125 gives "439.12500".
std::string FormatFreqMHz(double mhz);
// "#0.00" (FM frequencies in the grid).
std::string FormatFixed2(double value);
// The transmit frequency, "#0.00000": rx + offset for direction 1, rx - offset
// for 2, rx for any other direction.
std::string FormatTxFreq(double rx, int offsetDir, double offset);
// FormatTxFreq of a channel's RX_Fre, Offset_Dir and Offset_Fre.
std::string FormatTxFreqVar(const ChannelRecord& channel);
// Tone type 0: language text 10050; 1: the fixed tone at ctcssIndex 0-50, the
// user tone (tenths of a hertz) "#0.0" otherwise; 2: the DCS text ("D023N",
// "D023I"); any other type "".
std::string FormatToneText(int toneType, int ctcssIndex, int dcsCode, int userTone);
// Language text 10063 + signalType, then " " and the code of that signalling:
// DTMF (stored 0-based) + 1, the two-tone or the five-tone code number.
std::string FormatSignalText(int signalType, int dtmfCode, int twoToneCode, int fiveToneCode);
// "2019-03-07 08:05:09".
std::string FormatDateTime(int year, int month, int day, int hour, int minute, int second);
// "hh:mm:ss", hours not wrapped at 24: 3725 gives "01:02:05".
std::string FormatDuration(int32_t seconds);
// The trimmed text with every CR LF written as "|".
std::string FormatOneLine(std::string_view text);
// A colour code above 15 is language text 11912, else its number.
std::string FormatColourCode(uint8_t cc);
// Language text 11910 + min(slot, 2).
std::string FormatTimeSlot(uint8_t slot);
// 0: language text 39006; 1-250: FormatFreqUnit of that automatic repeater
// offset (1-based) of WorkingData; any other number "".
std::string FormatOffsetEntry(uint8_t n);
// "" below 0.001 MHz (or not a number); kHz "#0.00" below 1 MHz ("600.00
// KHz"); else "#0.00000 MHz".
std::string FormatFreqUnit(double mhz);
// Two upper-case hexadecimal digits per byte, CR LF after every 16th, for at
// most `lines` lines.
std::string FormatHexDump(std::span<const uint8_t> bytes, int lines);

}  // namespace vq
