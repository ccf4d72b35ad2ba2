/*
 * Answers for the two bands of BandRanges, whose receive and transmit limits lie in separate
 * arrays; the flag picks the side, and the table is read at each call, so nothing is cached here.
 */
#include "datamodel/field_rules.h"

#include "datamodel/band.h"
#include "datamodel/conversions.h"

namespace vq {

bool IsInBand(double mhz, bool receive) {
    const BandLimits& b = BandRanges;
    const double* low = receive ? b.BandRxLow : b.BandTxLow;
    const double* high = receive ? b.BandRxHigh : b.BandTxHigh;
    for (int band = 0; band < 2; ++band)
        if (IsBetween(low[band], high[band], mhz)) return true;
    return false;
}

std::string BandRangesText(bool receive) {
    const std::string* texts = receive ? BandRanges.BandRxText : BandRanges.BandTxText;
    return texts[0] + ", " + texts[1];
}

}  // namespace vq
