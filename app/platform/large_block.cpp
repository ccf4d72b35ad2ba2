#include "platform/large_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace vq {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
    const std::size_t size = RoundUp(bytes == 0 ? 1 : bytes, kPage);
    // Over-ask by one large page, then give back the ends so the block starts
    // on a large-page boundary.
    const std::size_t asked = size + kLargePage;
    void* raw = mmap(nullptr, asked, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = RoundUp(start, kLargePage);
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = start + asked;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* block = reinterpret_cast<void*>(aligned);
    // Only a hint: where large pages are off, the block stays in small pages.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
    if (block) munmap(block, RoundUp(bytes == 0 ? 1 : bytes, kPage));
}

}  // namespace vq
