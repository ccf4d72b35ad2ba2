// Band variants: which frequencies the radio may receive and transmit on.
#pragma once

#include <cstdint>
#include <string>

namespace vq {

inline constexpr int kBandVariantCount = 13;

struct BandLimits {
    // Index 0 band 0 (UHF), index 1 band 1 (VHF); MHz.
    double BandRxLow[2] = {400, 136};
    double BandRxHigh[2] = {480, 174};
    double BandTxLow[2] = {400, 136};
    double BandTxHigh[2] = {480, 174};
    // The range texts the limits were read from, e.g. "400 - 480 MHz"; the
    // transmit text equals the receive text when a band gives one range.
    std::string BandRxText[2] = {"400 - 480 MHz", "136 - 174 MHz"};
    std::string BandTxText[2] = {"400 - 480 MHz", "136 - 174 MHz"};
};

inline int16_t BandVariant = 0;
inline std::string BandText = "UHF{400 - 480 MHz} VHF{136 - 174 MHz}";
inline BandLimits BandRanges;

// The middle of a band's receive range (band 0 UHF, 1 VHF), where the factory
// channels sit.
inline double ReceiveRangeMiddle(int band) { return (BandRanges.BandRxLow[band] + BandRanges.BandRxHigh[band]) / 2; }

// The band string of a variant 0-12; any other value gives "".
std::string GetBandRangeText(int variant);
// The variant's ranges on several lines separated by CR LF, as the model and
// information dialogs show them; "" outside 0-12.
std::string BandVariantText(int variant);
// The model dialog's entry of a variant: "Band 1" to "Band 13".
std::string BandVariantEntryText(int variant);

// Parses BandText into BandRanges: a UHF and a VHF part, each in braces after
// its band word, holding either "low - high MHz" or an Rx(...) and a Tx(...)
// range. A malformed string leaves the previous limits and returns false; a
// part with an Rx range but no Tx range transmits on its receive range.
bool ParseBandString();

}  // namespace vq
