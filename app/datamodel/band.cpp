/*
 * Turns band strings into numeric receive and transmit limits, and serves the fixed texts of the
 * band variants. A caller first puts a string into BandText, for instance from GetBandRangeText,
 * then calls ParseBandString. That cuts out the UHF and VHF parts, splits each into receive and
 * transmit ranges and reads the numbers into a copy of the limits, which replaces BandRanges only
 * when both bands parsed.
 */
#include "datamodel/band.h"

#include <array>
#include <string_view>

#include "datamodel/conversions.h"

namespace vq {
namespace {

struct BandVariantTexts {
    const char* bandString;
    const char* lines;  // BandVariantText, lines separated by CR LF
};

// Indexed by variant number, so the order of the entries is part of the meaning; both texts of an
// entry must give the same ranges.
constexpr std::array<BandVariantTexts, kBandVariantCount> kVariants = {{
    {"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", "UHF{400 - 480 MHz}\r\nVHF{136 - 174 MHz}"},
    {"UHF{400 - 480 MHz} VHF{144 - 146 MHz}", "UHF{400 - 480 MHz}\r\nVHF{144 - 146 MHz}"},
    {"UHF{430 - 440 MHz} VHF{136 - 174 MHz}", "UHF{430 - 440 MHz}\r\nVHF{136 - 174 MHz}"},
    {"UHF{430 - 440 MHz} VHF{144 - 146 MHz}", "UHF{430 - 440 MHz}\r\nVHF{144 - 146 MHz}"},
    {"UHF{440 - 480 MHz} VHF{136 - 174 MHz}", "UHF{440 - 480 MHz}\r\nVHF{136 - 174 MHz}"},
    {"UHF{440 - 480 MHz} VHF{144 - 146 MHz}", "UHF{440 - 480 MHz}\r\nVHF{144 - 146 MHz}"},
    {"UHF{446 - 447 MHz} VHF{136 - 174 MHz}", "UHF{446 - 447 MHz}\r\nVHF{136 - 174 MHz}"},
    {"UHF{446 - 447 MHz} VHF{144 - 146 MHz}", "UHF{446 - 447 MHz}\r\nVHF{144 - 146 MHz}"},
    {"UHF{400 - 470 MHz} VHF{136 - 174 MHz}", "UHF{400 - 470 MHz}\r\nVHF{136 - 174 MHz}"},
    {"UHF{430 - 432 MHz} VHF{144 - 146 MHz}", "UHF{430 - 432 MHz}\r\nVHF{144 - 146 MHz}"},
    {"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
     "UHF Rx(400 - 480 MHz)\r\nUHF Tx(430 - 450 MHz)\r\nVHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)"},
    {"UHF{400 - 520 MHz} VHF{136 - 174 MHz}", "UHF{400 - 520 MHz}\r\nVHF{136 - 174 MHz}"},
    {"UHF{400 - 490 MHz} VHF{136 - 174 MHz}", "UHF{400 - 490 MHz}\r\nVHF{136 - 174 MHz}"},
}};

// Must come before the cast to size_t, which would turn a negative variant into a huge index.
bool InRange(int variant) { return variant >= 0 && variant < kBandVariantCount; }

}  // namespace

std::string GetBandRangeText(int variant) {
    if (!InRange(variant)) return {};
    return kVariants[static_cast<size_t>(variant)].bandString;
}

std::string BandVariantText(int variant) {
    if (!InRange(variant)) return {};
    return kVariants[static_cast<size_t>(variant)].lines;
}

std::string BandVariantEntryText(int variant) { return "Band " + std::to_string(variant + 1); }

namespace {

// "low - high MHz" into low and high.
bool ParseRange(std::string_view r, double& low, double& high) {
    // For "400 - 480 MHz" the dash and the unit split off "400 " and " 480 "; ReadNumber drops the
    // blanks.
    size_t d = r.find('-');
    if (d == std::string_view::npos) return false;
    size_t m = r.find("MHz", d + 1);
    if (m == std::string_view::npos) return false;
    return ReadNumber(r.substr(0, d), low) && ReadNumber(r.substr(d + 1, m - d - 1), high);
}

// The text after the first `open` up to the first ")" after it.
bool Between(std::string_view part, std::string_view open, std::string_view& out) {
    size_t a = part.find(open);
    if (a == std::string_view::npos) return false;
    size_t b = part.find(')', a + open.size());
    if (b == std::string_view::npos) return false;
    out = part.substr(a + open.size(), b - a - open.size());
    return true;
}

// Band b is 0 or 1. A failure can leave limits half filled, so the caller passes a copy.
bool ParseBandRange(std::string_view part, int b, BandLimits& limits) {
    std::string_view rx = part, tx = part;
    if (part.find("Rx(") != std::string_view::npos) {
        // A part with a receive range but no transmit range transmits on the same range.
        if (!Between(part, "Rx(", rx)) return false;
        if (!Between(part, "Tx(", tx)) tx = rx;
    }
    // The views point into BandText; storing them as strings keeps the range texts valid after
    // BandText changes.
    limits.BandRxText[b] = rx;
    limits.BandTxText[b] = tx;
    return ParseRange(rx, limits.BandRxLow[b], limits.BandRxHigh[b]) &&
           ParseRange(tx, limits.BandTxLow[b], limits.BandTxHigh[b]);
}

// For "UHF{400 - 480 MHz} VHF{136 - 174 MHz}" and the word "UHF{" this yields "400 - 480 MHz"; the
// two parts may stand in either order.
bool PartContent(std::string_view text, std::string_view word, std::string_view& out) {
    size_t u = text.find(word);
    if (u == std::string_view::npos) return false;
    size_t e = text.find('}', u + word.size());
    if (e == std::string_view::npos) return false;
    out = text.substr(u + word.size(), e - u - word.size());
    return true;
}

}  // namespace

bool ParseBandString() {
    BandLimits limits = BandRanges;
    std::string_view uhf, vhf;
    if (!PartContent(BandText, "UHF{", uhf) || !PartContent(BandText, "VHF{", vhf)) return false;
    if (!ParseBandRange(uhf, 0, limits) || !ParseBandRange(vhf, 1, limits)) return false;
    BandRanges = limits;
    return true;
}

}  // namespace vq
