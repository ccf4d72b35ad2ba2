// Where the blocks of a transfer land and come from: the radio's memory image
// (128 MB, addresses 0 to 0x7FFFFFF). The link moves 16-byte blocks through
// this interface only.
#pragma once

#include <cstdint>
#include <span>

namespace vq {

class MemoryImage {
public:
    virtual ~MemoryImage() = default;
    // Stores bytes from `address` on; bytes beyond the image are dropped.
    virtual void Store(uint32_t address, std::span<const uint8_t> bytes) = 0;
    // Fills `out` with the image's bytes from `address` on.
    virtual void Load(uint32_t address, std::span<uint8_t> out) const = 0;
};

}  // namespace vq
