// The seed a test that draws its cases at random starts its generator with.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vq::test {

// VQ_TEST_SEED where it is set, `fixed` otherwise. A rule that holds only at
// the seed it was tuned at shows at other seeds, so every generator-based
// test takes its seed here: `VQ_TEST_SEED=17 build/tests/vq_listio_tests`
// runs them all at 17. The first call prints the seed in use, so that a
// failure can be run again; a value that is no seed stops the program with
// a message rather than running at a seed nobody asked for.
uint32_t TestSeed(uint32_t fixed);

// A seed as VQ_TEST_SEED gives it: decimal digits alone, no sign or blank,
// from 0 to 4294967295.
std::optional<uint32_t> ParseTestSeed(std::string_view text);

}  // namespace vq::test
