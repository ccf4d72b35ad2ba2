// Memory for the few very large objects of the program (the documents, tens of
// megabytes each): zeroed pages straight from the system, aligned so that the
// system may back them with large pages. Every byte of a document holds data,
// so all its pages become resident anyway; large pages cut the cost of the
// first touch, which was most of the time taken to start with a full file.
#pragma once

#include <cstddef>

namespace vq {

// A zero-filled block of at least `bytes` bytes; throws std::bad_alloc.
void* AllocateLargeBlock(std::size_t bytes);
// Returns a block from AllocateLargeBlock with the size it was asked for.
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

}  // namespace vq
