/*
 * Settles the random seed from the environment once per process, at the first TestSeed call, and
 * falls back to each caller's fixed seed when the variable is unset.
 */
#include "support/test_seed.h"

#include <cstdio>
#include <cstdlib>

namespace vq::test {

std::optional<uint32_t> ParseTestSeed(std::string_view text) {
    // Ten digits cannot overflow the 64-bit sum. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    // Ten digits can still be too large: 4294967296 is refused here.
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(value);
}

namespace {

// The environment's seed, read and told once per program.
const std::optional<uint32_t>& EnvironmentSeed() {
    // The static's initializer runs once, so the message is printed once however many tests ask.
    static const std::optional<uint32_t> seed = [] {
        const char* text = std::getenv("VQ_TEST_SEED");
        if (!text) {
            std::printf("Tests drawn at random use their own fixed seeds (VQ_TEST_SEED is not set)\n");
            std::fflush(stdout);
            return std::optional<uint32_t>();
        }
        const std::optional<uint32_t> parsed = ParseTestSeed(text);
        if (!parsed) {
            std::fprintf(stderr, "VQ_TEST_SEED=\"%s\" is no seed: give a decimal number from 0 to 4294967295\n", text);
            std::fflush(stderr);
            std::exit(EXIT_FAILURE);
        }
        std::printf("Tests drawn at random use VQ_TEST_SEED=%u\n", *parsed);
        std::fflush(stdout);
        return parsed;
    }();
    return seed;
}

}  // namespace

// A seed of 0 from the environment counts as set and replaces `fixed`.
uint32_t TestSeed(uint32_t fixed) { return EnvironmentSeed().value_or(fixed); }

}  // namespace vq::test
