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
};

inline int16_t BandVariant = 0;
inline std::string BandText = "UHF{400 - 480 MHz} VHF{136 - 174 MHz}";
inline BandLimits BandRanges;

// The band string of a variant 0-12; any other value gives "".
std::string GetBandRangeText(int variant);

// Parses BandText into BandRanges. A malformed string leaves the previous
// limits and returns false.
bool ParseBandString();

}  // namespace vq
