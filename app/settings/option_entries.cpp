/*
 * Turns what is typed into the options boxes into values the fields can hold, by clamping,
 * rounding or dropping input instead of reporting errors.
 */
#include "settings/option_entries.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "datamodel/band.h"
#include "datamodel/conversions.h"
#include "datamodel/text_filter.h"

namespace vq {
namespace {

constexpr int32_t kToneLowHz = 300;
constexpr int32_t kToneHighHz = 3000;
constexpr int32_t kDurationHighMs = 200;
constexpr int32_t kDurationStepMs = 10;

// The whole number a tone box holds, 0 when it holds none; kept within
// `limit` either way so nothing overflows.
int32_t WholeNumberOrZero(std::string_view text, int32_t limit) {
    double v = 0;
    if (!ReadNumber(text, v)) return 0;
    // The extra 1 keeps too large input recognisable: 99999 becomes 3001 for a limit of 3000, and
    // the caller cuts it to 3000.
    v = std::clamp(RoundHalfEven(v), -static_cast<double>(limit) - 1, static_cast<double>(limit) + 1);
    return static_cast<int32_t>(v);
}

}  // namespace

std::string FormatSingleFreq(float mhz) {
    char buf[64];
    // Going through seven digits hides the single-precision error: 446.0125 is held as about
    // 446.012512 and comes out as 446.01250, not 446.01251.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(mhz), std::chars_format::general, 7);
    double seven = mhz;
    if (ec == std::errc()) std::from_chars(buf, end, seven);
    return FormatFixed(seven, 5);
}

std::string CheckUFreData2(std::string_view text, int band, float fallback) {
    double typed = 0;
    if (!ReadNumber(text, typed) || band < 0 || band > 1) return FormatSingleFreq(fallback);
    float v = static_cast<float>(typed);
    const float low = static_cast<float>(BandRanges.BandRxLow[band]);
    const float high = static_cast<float>(BandRanges.BandRxHigh[band]);
    // The negated upper test also catches a NaN, which fails every ordered comparison.
    if (v < low)
        v = low;
    else if (!(v <= high))
        v = high;
    v = static_cast<float>(SnapFreqStep(v));
    return FormatSingleFreq(v);
}

int32_t NormaliseToneFrequency(std::string_view text) {
    const int32_t hz = WholeNumberOrZero(text, kToneHighHz);
    if (hz < kToneLowHz) return 0;
    return std::min(hz, kToneHighHz);
}

int32_t NormaliseToneDuration(std::string_view text) {
    const int32_t ms = std::clamp(WholeNumberOrZero(text, kDurationHighMs), 0, kDurationHighMs);
    // Cuts down, never up: 187 - 7 gives 180.
    return ms - ms % kDurationStepMs;
}

PowerOnKey FilterPowerOnKey(char32_t key) {
    using A = PowerOnKeyAction;
    // These control codes must be refused before the test for codes below 32, which would pass
    // them on to the box.
    if (key == kKeyCtrlC || key == kKeyCtrlV || key == kKeyCtrlX || key > 127) return {A::Drop};
    if (key == kKeyEnter || key == U' ') return {A::MoveOn};
    if (key < 32 || key == 127) return {A::Pass, key};
    if (key >= U'a' && key <= U'z') return {A::Write, key - U'a' + U'A'};
    if ((key >= U'A' && key <= U'Z') || (key >= U'0' && key <= U'9')) return {A::Write, key};
    return {A::Drop};
}

}  // namespace vq
