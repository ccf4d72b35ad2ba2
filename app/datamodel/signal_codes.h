// Text rules of the signalling codes: the DTMF digits stored as letters but
// shown as symbols, and the repeat tone "E" of five-tone codes, which stands
// for a tone equal to the one before it. Comparisons are exact. And the
// values of the codes as the write sends them, which the grids show and list
// files carry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "datamodel/settings_blocks.h"

namespace vq {

// "E" shown as "*" and "F" as "#"; every other character copied.
std::string DtmfCodeToDisplay(std::string_view code);
// "*" stored as "E" and "#" as "F".
std::string DtmfDisplayToCode(std::string_view shown);

// Whether a five-tone code ends with the own ID ("SelfID" or the 5-character
// own ID, plain or with repeat tones).
bool CodeHoldsOwnId(std::string_view code, std::string_view ownId);
// InsertRepeatTone when the code holds the own ID, else InsertRepeatToneAfterE1.
std::string EncodeRepeatTones(std::string_view code, std::string_view ownId);
// Writes the second of two equal neighbouring tones as "E", comparing with the
// result built so far; the 6th and 7th characters are always copied.
std::string InsertRepeatTone(std::string_view code);
// The same for every position, except that a code beginning with "E1" keeps
// its characters after the 8th as they are.
std::string InsertRepeatToneAfterE1(std::string_view code);
// A code ending in the own-ID token "SelfID" as it is sent: the token
// replaced by the own ID, then the repeat tones written (EncodeRepeatTones);
// what the five-tone store makes of it. Any other code comes back unchanged.
std::string ResolveOwnIdToken(std::string_view code, std::string_view ownId);
// Replaces each "E" by the last tone before it; returns the last n characters.
std::string ExpandRepeatTone(std::string_view code, int n);
// A five-tone code's text as `Code_Len` says: cut to it, or filled with "E"
// up to it, as the grid shows it and the write sends it.
std::string CodeToLength(const FiveToneCode& code);
// A five-tone code's tone period as the grid shows it and the write sends
// it: one outside the periods the editor offers (kFiveTonePeriods) goes as
// kDefaultFiveTonePeriod.
uint8_t PeriodAsSent(const FiveToneCode& code);

// A two-tone tone in tenths of a hertz, as the radio keeps it: the nearest
// tenth, halves to the even one.
double ToneTenths(double hz);
// The tone, in hertz, as the write sends it (ToneTenths), for the text the
// grid shows and the export writes: a tone held with more decimals goes as
// its tenth, and "1000.15" shows "1000.2" as it is sent, not "1000.1".
double ToneAsSent(double hz);

}  // namespace vq
