/*
 * Walks a list of tone steps through injected callbacks, with WaitSeconds filling the silences. A
 * false from the event pump ends the wait or the sequence at once and is passed up to the caller.
 */
#include "datamodel/alert_tone_player.h"

#include <chrono>

namespace vq {
namespace {

constexpr double kSecondsPerDay = 86400;

}  // namespace

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool PlayTones(std::span<const ToneStep> steps, const TonePlayerParts& parts) {
    for (const ToneStep& step : steps) {
        if (step.frequency >= kLowestToneHz) {
            if (step.duration > 0) parts.sound(step.frequency, step.duration);
        } else if (!WaitSeconds(static_cast<float>(step.duration) / 1000, parts)) {
            return false;
        }
        if (!parts.pumpEvents(0)) return false;
    }
    return true;
}

bool WaitSeconds(float seconds, const TonePlayerParts& parts) {
    const double start = parts.now();
    for (;;) {
        double elapsed = parts.now() - start;
        // A start of 86399 and a reading of 1 give -86398, which becomes 2 seconds.
        if (elapsed < 0) elapsed += kSecondsPerDay;  // the clock passed midnight
        if (elapsed >= seconds) return true;
        if (!parts.pumpEvents(seconds - elapsed)) return false;
    }
}

}  // namespace vq
