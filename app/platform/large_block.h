// Memory for the few very large objects of the program (the documents and
// the largest list an import stages, tens of megabytes each): zeroed pages
// straight from the system, aligned so that the system may back them with
// large pages. Every byte of a document holds data, so all its pages become
// resident anyway; large pages cut the cost of the first touch, which was
// most of the time taken to start with a full file.
#pragma once

#include <cstddef>

namespace vq {

// The least size worth a large block: below it an object takes ordinary
// memory, since the block's mapping (its size and a large page more) and its
// system calls cost more than large pages save on a few megabytes.
inline constexpr std::size_t kLargeBlockMinimum = std::size_t{16} << 20;

// A zero-filled block of at least `bytes` bytes; throws std::bad_alloc.
void* AllocateLargeBlock(std::size_t bytes);
// Returns a block from AllocateLargeBlock with the size it was asked for.
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

}  // namespace vq
