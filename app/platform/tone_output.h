// A tone through the sound card: a sine wave of a frequency for a duration,
// played to its end before the call returns. Without a sound device the call
// waits out the duration in silence, so a sequence keeps its timing anywhere.
#pragma once

#include <cstdint>
#include <string>

namespace vq {

inline constexpr const char* kDefaultSoundDevice = "default";

// Plays `hz` for `ms` milliseconds on the ALSA device (blocking). Returns
// true when the tone was played, false when it passed silently (no device,
// or the device failed part way: the rest of the duration is waited out).
bool PlaySineTone(int32_t hz, int32_t ms, const std::string& device = kDefaultSoundDevice);

}  // namespace vq
