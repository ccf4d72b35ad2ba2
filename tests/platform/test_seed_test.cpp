// The seed of the tests drawn at random: VQ_TEST_SEED as given, or each
// test's own; a value that is no seed stops the program rather than running
// at one nobody asked for.
#include "support/test_seed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace vq {
namespace {

TEST(TestSeed, OnlyDecimalNumbersThatFitThirtyTwoBitsAreSeeds) {
    const struct {
        std::string_view text;
        std::optional<uint32_t> seed;
    } cases[] = {
        {"0", 0u},
        {"7", 7u},
        {"0083", 83u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"00000000001", std::nullopt},  // more digits than any seed needs
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12x", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(test::ParseTestSeed(c.text), c.seed) << '"' << c.text << '"';
}

// The seed is read once per program, so each case runs in a program of its
// own (a death test's child, started afresh).
TEST(TestSeedDeathTest, TheEnvironmentsSeedOrTheTestsOwnAndABadOneStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("VQ_TEST_SEED", "17", 1);
            std::exit(test::TestSeed(5) == 17 && test::TestSeed(6) == 17 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            unsetenv("VQ_TEST_SEED");
            std::exit(test::TestSeed(5) == 5 && test::TestSeed(6) == 6 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            setenv("VQ_TEST_SEED", "12x", 1);
            test::TestSeed(5);
            std::exit(0);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "VQ_TEST_SEED=\"12x\" is no seed");
}

}  // namespace
}  // namespace vq
