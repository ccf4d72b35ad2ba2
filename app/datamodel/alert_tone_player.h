// Plays an alert-tone sequence on the PC: each step with a frequency of 50 Hz
// or more sounds for its duration, any other step is a silence of its
// duration during which the windows keep handling their events.
//
// The player gets its three outside pieces injected: what sounds a tone, what
// handles pending window events, and a clock. Tests pass recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace vq {

struct ToneStep {
    int32_t frequency = 0;  // Hz; below 50 a silence
    int32_t duration = 0;   // ms
    bool operator==(const ToneStep&) const = default;
};

inline constexpr int32_t kLowestToneHz = 50;

struct TonePlayerParts {
    // Sounds `hz` for `ms` milliseconds and returns when the tone has ended.
    std::function<void(int32_t hz, int32_t ms)> sound;
    // Handles the pending window events, waiting at most `maxWaitSeconds`
    // for one. False asks the player to stop: the rest of the sequence is
    // dropped.
    std::function<bool(double maxWaitSeconds)> pumpEvents;
    // Seconds; a time-of-day clock may run back to 0 at midnight.
    std::function<double()> now;
};

// A monotonic clock in seconds, for the real player.
double SteadySeconds();

// Plays the steps in order, handling the pending events after each one.
// Returns false when the event pump asked it to stop.
bool PlayTones(std::span<const ToneStep> steps, const TonePlayerParts& parts);

// Waits `seconds` while the events keep being handled. A clock that passes
// midnight on the way does not make the wait longer. False when the pump
// asked to stop.
bool WaitSeconds(float seconds, const TonePlayerParts& parts);

}  // namespace vq
