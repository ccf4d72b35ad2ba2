/*
 * Checks that a tone for a device that does not exist reports failure, yet returns only after its
 * 50 ms have passed.
 */
#include "platform/tone_output.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vq {
namespace {

TEST(ToneOutput, WithoutADeviceATonePassesSilentlyInItsDuration) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PlaySineTone(1000, 50, "vq_no_such_sound_device"));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(ms.count(), 50);
    EXPECT_LT(ms.count(), 500);
}

}  // namespace
}  // namespace vq
