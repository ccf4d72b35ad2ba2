/*
 * Turns the name of a tone standard into its number, its default period and the text of the
 * information box. The lookup by name is the base of the rest: the period and the box text both
 * start from its result, so an unknown name is handled as the user-defined set throughout. Named
 * standards take their figures from the two tables here, indexed by that number, while the user's
 * set takes them from the array the caller passes in. Nothing is kept between calls.
 */
#include "signalling/five_tone_standards.h"

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"

namespace vq {
namespace {

// Indexed by standard number, in the same order as kFrequencies and kToneStandardNames; a standard
// added or moved in one has to change in all three. Number 9 gives 40 ms, number 14 gives 33 ms.
constexpr int kDefaultPeriods[kNamedToneStandards] = {70, 70, 70, 70, 70, 70, 100, 70, 100, 40, 100, 70, 40, 70, 33};

using Row = std::array<std::string_view, 16>;
// Digit frequencies as the information box shows them; "" has none.
constexpr std::array<Row, kNamedToneStandards> kFrequencies = {{
    {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885",
     "2600", "680"},
    {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970",
     "2600"},
    {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""},
    {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885",
     "2600", "680"},
    {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885",
     "2400", "680"},
    {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400",
     ""},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991",
     "2110", "1055"},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991",
     "2110", "1055"},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991",
     "2110", ""},
    {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991",
     "2110", "2247"},
    {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9",
     ""},
    {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805",
     "2694"},
    {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "",
     "487.5", ""},
    {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0",
     "2100.0", "2200.0", "2300.0", "0.0"},
    {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0",
     "2433.0", "2010.0", "2292.0", "459.0", "1091.0"},
}};

// The standards whose information ends with the line of E (the repeat digit).
bool ShowsRepeatDigit(int standard) {
    // The cases are positions in the name list, so reordering the names means renumbering them
    // here as well.
    switch (standard) {
        case 0:   // ZVEI1
        case 2:   // ZVEI3
        case 12:  // MODAT
        case 13:  // CCITT
        case 14:  // EIA
        case kUserToneStandard: return true;
        default: return false;
    }
}

std::string Label(int key) {
    // Trailing spaces go because the caller appends its own "(Hz)", " A" or " E" directly to the
    // label; a text of nothing but spaces ends up empty.
    std::string t = GetLangText(key, "OPTION");
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

}  // namespace

int ToneStandardOfName(std::string_view name) {
    // The comparison is exact, case included.
    for (int i = 0; i < kNamedToneStandards; ++i)
        if (kToneStandardNames[static_cast<size_t>(i)] == name) return i;
    return kUserToneStandard;
}

int DefaultTonePeriod(std::string_view name) {
    const int s = ToneStandardOfName(name);
    // The user's set is number 15, one past the end of the period table, so the bound is tested
    // before the index is used.
    return s < kNamedToneStandards ? kDefaultPeriods[s] : 70;
}

std::string ToneStandardName(int standard) {
    if (standard >= 0 && standard < kNamedToneStandards) return std::string(kToneStandardNames[standard]);
    if (standard == kUserToneStandard) return GetLangText(3102);
    return {};
}

std::string UserToneText(int16_t tenths) {
    std::string t = FormatFixed(tenths / 10.0, 1);
    // "#.0": no zero before the point.
    if (t.starts_with("0.")) t.erase(0, 1);
    // Position 1 is the zero behind the sign: -5 gives "-0.5" and then "-.5".
    if (t.starts_with("-0.")) t.erase(1, 1);
    return t;
}

std::string ToneStandardInfo(std::string_view name, const int16_t (&userTones)[kUserToneCount]) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const int standard = ToneStandardOfName(name);
    const std::string eol = "\r\n";
    std::string text;
    text.reserve(512);
    text.append(name).append(eol);
    text.append(Label(60085)).append("(Hz)").append(eol);
    for (int d = 0; d < 16; ++d) {
        text.push_back(kHexDigits[d]);
        text.push_back(' ');
        // The table has no row for the user's set, so this branch must come before the index. An
        // empty table entry leaves a line with just the digit and a space.
        if (standard == kUserToneStandard)
            text.append(UserToneText(userTones[d]));
        else
            text.append(kFrequencies[static_cast<size_t>(standard)][static_cast<size_t>(d)]);
        text.append(eol);
    }
    const int period = standard < kNamedToneStandards ? kDefaultPeriods[standard] : 70;
    text.append(Label(60086)).append("(ms) ").append(std::to_string(period)).append(eol);
    text.append(Label(60087)).append(" A").append(eol);
    if (ShowsRepeatDigit(standard)) text.append(Label(60088)).append(" E").append(eol);
    return text;
}

}  // namespace vq
