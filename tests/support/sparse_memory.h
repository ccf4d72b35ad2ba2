// A 128 MB radio memory that only keeps the pages written to, each starting
// from a chosen erased value (0xFF, as flash holds it, unless told
// otherwise). It serves as a memory image in link tests and as the simulated
// radio's memory.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "radiolink/memory_image.h"

namespace vq::test {

class SparseMemory : public MemoryImage {
public:
    static constexpr uint32_t kSize = 0x8000000;
    explicit SparseMemory(uint8_t erased = 0xFF) : erased_(erased) {}

    void Store(uint32_t address, std::span<const uint8_t> bytes) override;
    void Load(uint32_t address, std::span<uint8_t> out) const override;

    std::vector<uint8_t> Read(uint32_t address, size_t length) const;
    uint8_t At(uint32_t address) const;
    void Fill(uint32_t address, size_t length, uint8_t value);
    void Clear() { pages_.clear(); }
    // Pages holding anything written.
    size_t PageCount() const { return pages_.size(); }
    // Becomes a copy of `other`, its erased value included.
    void CopyFrom(const SparseMemory& other);
    // The same 128 MB, byte for byte (a page never written reads as erased).
    bool SameAs(const SparseMemory& other) const;
    // The first address where the two differ; none when the same.
    std::optional<uint32_t> FirstDifference(const SparseMemory& other) const;

private:
    static constexpr uint32_t kPage = 4096;
    using Page = std::array<uint8_t, kPage>;
    uint8_t erased_;
    std::map<uint32_t, std::unique_ptr<Page>> pages_;
};

}  // namespace vq::test
