#include "radioimage/comm_data.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "radioimage/block_use.h"
#include "radioimage/image_flags.h"

namespace vq {

CommImage::CommImage() {
    void* p = mmap(nullptr, kImageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    bytes_ = static_cast<uint8_t*>(p);
}

CommImage::~CommImage() { munmap(bytes_, kImageSize); }

void CommImage::Clear() {
    // Private anonymous pages read as zero again once given back; the cost
    // follows the pages written, not the 128 MB.
    if (madvise(bytes_, kImageSize, MADV_DONTNEED) != 0) std::memset(bytes_, 0, kImageSize);
}

void CommImage::Store(uint32_t address, std::span<const uint8_t> bytes) {
    if (address >= kImageSize) return;
    const size_t n = std::min<size_t>(bytes.size(), kImageSize - address);
    std::memcpy(bytes_ + address, bytes.data(), n);
}

void CommImage::Load(uint32_t address, std::span<uint8_t> out) const {
    const size_t n = address < kImageSize ? std::min<size_t>(out.size(), kImageSize - address) : 0;
    if (n > 0) std::memcpy(out.data(), bytes_ + address, n);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), uint8_t{0});
}

CommImage& CommData() {
    static CommImage image;
    return image;
}

void ClearImage() {
    CommData().Clear();
    if (AutoTestMode) ClearEpmBlockMap();
}

}  // namespace vq
