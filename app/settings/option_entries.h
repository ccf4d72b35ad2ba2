// The typed entries of the options editor: frequency boxes checked against
// the receive limits of their band in single precision, alert-tone boxes
// brought within their limits, and the key rule of the power-on character
// boxes. No entry reports anything: what the field cannot hold is dropped or
// brought within limits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

// "#0.00000" of a single-precision value written from its seven significant
// digits, so from 100 MHz up the fifth decimal is always 0.
std::string FormatSingleFreq(float mhz);

// A typed frequency checked against the receive limits of `band` (0 UHF,
// 1 VHF) in single precision: pulled to the nearer limit when outside,
// snapped to 50 Hz, written by FormatSingleFreq. A text that is no number
// brings back `fallback`, unchanged.
std::string CheckUFreData2(std::string_view text, int band, float fallback);

// Alert-tone boxes: a text that is no whole number counts as 0. Frequencies
// below 300 Hz become 0 (a pause), above 3000 Hz 3000; durations are kept
// within 0-200 ms and cut down to a multiple of 10.
int32_t NormaliseToneFrequency(std::string_view text);
int32_t NormaliseToneDuration(std::string_view text);

inline constexpr int kToneFrequencyMaxLength = 4;
inline constexpr int kToneDurationMaxLength = 3;
inline constexpr int kFrequencyBoxMaxLength = 9;
inline constexpr int kPasswordMaxLength = 8;
inline constexpr int kGpsTextMaxLength = 32;

// A key typed into a power-on character box.
enum class PowerOnKeyAction {
    Pass,    // an editing key (Backspace): the box handles it
    Drop,    // refused; the focus stays
    Write,   // `ch` replaces the box's character, then the focus moves on
    MoveOn,  // the focus moves on, the box keeps what it held
};
struct PowerOnKey {
    PowerOnKeyAction action = PowerOnKeyAction::Drop;
    char32_t ch = 0;
};
// Digits and capitals are written (small letters as capitals); a blank and
// Enter move on without writing; the clipboard keys, other printable
// characters and anything above code 127 are refused.
PowerOnKey FilterPowerOnKey(char32_t key);

}  // namespace vq
