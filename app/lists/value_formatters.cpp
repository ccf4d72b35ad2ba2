#include "lists/value_formatters.h"

#include <array>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"

namespace vq {
namespace {

// The fixed CTCSS tones, as the tone lists show them; position 51 is the
// user tone.
constexpr std::array<const char*, 51> kCtcssTones = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
    "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
    "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

}  // namespace

std::string FormatFreqMHz(double mhz) { return FormatFixed(mhz, 5); }

std::string FormatTxFreqVar(const ChannelRecord& channel) {
    double tx = channel.RX_Fre;
    if (channel.Offset_Dir == 1) tx += channel.Offset_Fre;
    if (channel.Offset_Dir == 2) tx -= channel.Offset_Fre;
    return FormatFreqMHz(tx);
}

std::string FormatToneText(int toneType, int ctcssIndex, int dcsCode, int userTone) {
    switch (toneType) {
        case 0:
            return GetLangText(10050);
        case 1:
            if (ctcssIndex >= 0 && ctcssIndex < static_cast<int>(kCtcssTones.size())) return kCtcssTones[ctcssIndex];
            return FormatFixed(userTone / 10.0, 1);
        case 2:
            return DcsCodeText(dcsCode);
        default:
            return {};
    }
}

std::string FormatSignalText(int signalType, int dtmfCode, int twoToneCode, int fiveToneCode) {
    std::string text = GetLangText(10063 + signalType);
    if (signalType == 1) text += " " + std::to_string(dtmfCode + 1);
    if (signalType == 2) text += " " + std::to_string(twoToneCode);
    if (signalType == 3) text += " " + std::to_string(fiveToneCode);
    return text;
}

}  // namespace vq
