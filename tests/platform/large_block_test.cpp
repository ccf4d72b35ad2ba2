/*
 * Allocates blocks from one byte to 36 MiB and checks their alignment, their zeroed ends and that
 * they take writes, freeing each with the size it was allocated with.
 */
#include "platform/large_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace vq {
namespace {

TEST(LargeBlockTest, BlocksAreZeroedWritableAndOnLargePageBoundaries) {
    for (std::size_t bytes : {std::size_t{1}, std::size_t{4097}, std::size_t{5} << 20, std::size_t{36} << 20}) {
        auto* block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
        ASSERT_NE(block, nullptr);
        // Even the one-byte block must start on a 2 MiB boundary.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (std::size_t{2} << 20), 0u) << bytes;
        EXPECT_EQ(block[0], 0);
        EXPECT_EQ(block[bytes - 1], 0);
        std::memset(block, 0x5A, bytes);
        FreeLargeBlock(block, bytes);
    }
}

}  // namespace
}  // namespace vq
