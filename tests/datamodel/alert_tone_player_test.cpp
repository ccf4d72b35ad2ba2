#include "datamodel/alert_tone_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vq {
namespace {

// A player whose tones and clock are fakes: a tone moves the clock on by its
// duration, each event pump by a slice of 1 to 10 ms (a real pump takes time
// too, however short the wait asked).
// The clock is a time of day: it runs back to 0 at midnight.
struct FakePlayer {
    struct Heard {
        int32_t hz, ms;
        double at;
        bool operator==(const Heard&) const = default;
    };
    double time = 0;
    int pumps = 0;
    std::vector<Heard> heard;
    TonePlayerParts parts{
        .sound =
            [this](int32_t hz, int32_t ms) {
                heard.push_back({hz, ms, time});
                time += ms / 1000.0;
            },
        .pumpEvents =
            [this](double maxWait) {
                ++pumps;
                time += std::clamp(maxWait, 0.001, 0.01);
                return true;
            },
        .now = [this] { return std::fmod(time, 86400.0); },
    };
};

TEST(AlertTonePlayer, ToneSilenceToneKeepsTheSilenceBetween) {
    FakePlayer p;
    const ToneStep steps[] = {{1000, 200}, {0, 300}, {1000, 200}};
    EXPECT_TRUE(PlayTones(steps, p.parts));
    ASSERT_EQ(p.heard.size(), 2u);
    EXPECT_EQ(p.heard[0].hz, 1000);
    EXPECT_EQ(p.heard[0].ms, 200);
    EXPECT_DOUBLE_EQ(p.heard[0].at, 0);
    EXPECT_NEAR(p.heard[1].at, 0.5, 0.011);  // 0.2 s tone, then 0.3 s of silence
    EXPECT_GE(p.heard[1].at, 0.5 - 1e-9);
}

TEST(AlertTonePlayer, FiftyHertzIsTheLowestToneAndZeroDurationsPassAtOnce) {
    struct Case {
        ToneStep step;
        size_t tones;
        double seconds;
    } cases[] = {
        {{49, 100}, 0, 0.1},  // a silence
        {{50, 100}, 1, 0.1},  // a tone
        {{0, 0}, 0, 0},       // a silence of 0 s
        {{1000, 0}, 0, 0},    // a tone of 0 ms
        {{-5, 20}, 0, 0.02},  // below 50 whatever the sign
    };
    for (const Case& c : cases) {
        FakePlayer p;
        PlayTones(std::span(&c.step, 1), p.parts);
        EXPECT_EQ(p.heard.size(), c.tones) << c.step.frequency << " Hz";
        EXPECT_NEAR(p.time, c.seconds, 0.011) << c.step.frequency << " Hz, " << c.step.duration << " ms";
        EXPECT_GE(p.pumps, 1) << "the events are handled after every step";
    }
}

TEST(AlertTonePlayer, ASilenceAcrossMidnightEndsAfterItsDuration) {
    FakePlayer p;
    p.time = 86400 - 0.1;
    const ToneStep step{0, 300};
    PlayTones(std::span(&step, 1), p.parts);
    EXPECT_NEAR(p.time - (86400 - 0.1), 0.3, 0.011);
}

TEST(AlertTonePlayer, AnEmptyListPlaysNothingAndAStopDropsTheRest) {
    FakePlayer p;
    EXPECT_TRUE(PlayTones({}, p.parts));
    EXPECT_TRUE(p.heard.empty());
    EXPECT_EQ(p.pumps, 0);

    // The pump asks to stop during the silence: the last tone never sounds.
    FakePlayer q;
    q.parts.pumpEvents = [&q](double maxWait) {
        q.time += std::clamp(maxWait, 0.001, 0.01);
        return q.time < 0.25;
    };
    const ToneStep steps[] = {{1000, 200}, {0, 300}, {1000, 200}};
    EXPECT_FALSE(PlayTones(steps, q.parts));
    EXPECT_EQ(q.heard.size(), 1u);
}

}  // namespace
}  // namespace vq
