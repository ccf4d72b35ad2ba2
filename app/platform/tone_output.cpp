/*
 * Computes a whole tone as 16-bit mono samples, then feeds them to ALSA with blocking writes. The
 * end time is fixed before the device is opened, so set-up counts towards the duration, and both
 * success and failure wait until that moment at the least.
 */
#include "platform/tone_output.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace vq {
namespace {

constexpr unsigned kRate = 48000;
constexpr unsigned kLatencyMicroseconds = 100000;
// Loud enough to hear, soft enough not to startle; ramps keep the ends from
// clicking.
constexpr double kAmplitude = 0.3 * 32767;
constexpr int kRampFrames = kRate / 200;  // 5 ms

// ALSA reports every failed open on stderr; a missing device is expected.
void QuietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

std::vector<int16_t> SineFrames(int32_t hz, int32_t ms) {
    // 250 ms gives 48000 x 250 / 1000 = 12000 frames. The caller has already turned away durations
    // of zero or less, which would wrap in the unsigned cast.
    const size_t count = static_cast<size_t>(kRate) * static_cast<size_t>(ms) / 1000;
    std::vector<int16_t> frames(count);
    const double step = 2 * std::numbers::pi * hz / kRate;
    for (size_t i = 0; i < count; ++i) {
        // The distance to the nearer end sets the level: frame 0 is silent, frame 120 is at half
        // and frame 240 at full. A tone shorter than 10 ms never reaches full level.
        const size_t edge = std::min(i, count - 1 - i);
        const double ramp = edge < static_cast<size_t>(kRampFrames) ? static_cast<double>(edge) / kRampFrames : 1.0;
        frames[i] = static_cast<int16_t>(std::lround(kAmplitude * ramp * std::sin(step * static_cast<double>(i))));
    }
    return frames;
}

}  // namespace

bool PlaySineTone(int32_t hz, int32_t ms, const std::string& device) {
    if (ms <= 0) return true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    static std::once_flag quiet;
    std::call_once(quiet, [] { snd_lib_error_set_handler(QuietAlsaErrors); });

    bool played = false;
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) >= 0) {
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                               kLatencyMicroseconds) >= 0) {
            const std::vector<int16_t> frames = SineFrames(hz, ms);
            size_t done = 0;
            played = true;
            while (done < frames.size()) {
                snd_pcm_sframes_t n = snd_pcm_writei(pcm, frames.data() + done, frames.size() - done);
                // Recovery from an underrun or a suspend returns 0, so nothing is added to the
                // count and the same frames are written again.
                if (n < 0) n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
                if (n < 0) {
                    played = false;
                    break;
                }
                done += static_cast<size_t>(n);
            }
            // Closing at once would drop the frames still queued in the device.
            if (played) snd_pcm_drain(pcm);
        }
        snd_pcm_close(pcm);
    }
    // Whatever the device did, the tone takes its full duration.
    std::this_thread::sleep_until(end);
    return played;
}

}  // namespace vq
