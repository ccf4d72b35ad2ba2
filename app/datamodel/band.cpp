#include "datamodel/band.h"

#include <array>
#include <charconv>
#include <string_view>

namespace vq {
namespace {

constexpr std::array<const char*, kBandVariantCount> kBandTexts = {
    "UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
    "UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
    "UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
    "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
    "UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
    "UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
    "UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
    "UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
    "UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
    "UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
    "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
    "UHF{400 - 520 MHz} VHF{136 - 174 MHz}",
    "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
};

}  // namespace

std::string GetBandRangeText(int variant) {
    if (variant < 0 || variant >= kBandVariantCount) return {};
    return kBandTexts[static_cast<size_t>(variant)];
}

}  // namespace vq

namespace vq {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool ParseNumber(std::string_view s, double& out) {
    s = Trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// "low - high MHz" into low and high.
bool ParseRange(std::string_view r, double& low, double& high) {
    size_t d = r.find('-');
    if (d == std::string_view::npos) return false;
    size_t m = r.find("MHz", d + 1);
    if (m == std::string_view::npos) return false;
    return ParseNumber(r.substr(0, d), low) && ParseNumber(r.substr(d + 1, m - d - 1), high);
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

bool ParseBandRange(std::string_view part, int b, BandLimits& limits) {
    std::string_view rx = part, tx = part;
    if (part.find("Rx(") != std::string_view::npos) {
        // A part with a receive range but no transmit range transmits on the same range.
        if (!Between(part, "Rx(", rx)) return false;
        if (!Between(part, "Tx(", tx)) tx = rx;
    }
    return ParseRange(rx, limits.BandRxLow[b], limits.BandRxHigh[b]) &&
           ParseRange(tx, limits.BandTxLow[b], limits.BandTxHigh[b]);
}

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
