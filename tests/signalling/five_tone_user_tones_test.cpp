// The user tone set boxes: the clamp on leaving a box and the store of OK.
#include "signalling/five_tone_user_tones.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(UserTones, LeavingABoxClampsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "288.5"},      {"1..2", "288.5"},  {"288.4", "288.5"},   {"288.5", "288.5"}, {"3106", "3106"},
        {"3200", "3106.0"}, {"5000", "3106.0"}, {"300.25", "300.25"}, {".", "288.5"},     {"1000", "1000"},
    };
    for (auto [typed, shown] : cases) EXPECT_EQ(ClampUserToneBox(typed), shown) << typed;
}

TEST(UserTones, OkStoresTenthsRoundedHalfToEven) {
    std::array<std::string, kUserToneCount> boxes;
    boxes.fill("x");  // not a number: the entry stays
    boxes[0] = "288.5";
    boxes[1] = "3106.0";
    boxes[2] = "300.25";
    boxes[3] = "300.26";
    boxes[4] = ".0";
    boxes[5] = "300.35";
    int16_t tones[kUserToneCount];
    for (int i = 0; i < kUserToneCount; ++i) tones[i] = static_cast<int16_t>(100 + i);
    StoreUserToneBoxes(boxes, tones);
    EXPECT_EQ(tones[0], 2885);
    EXPECT_EQ(tones[1], 31060);
    EXPECT_EQ(tones[2], 3002);
    EXPECT_EQ(tones[3], 3003);
    EXPECT_EQ(tones[4], 0);
    EXPECT_EQ(tones[5], 3004);
    EXPECT_EQ(tones[6], 106);
}

}  // namespace
}  // namespace vq
