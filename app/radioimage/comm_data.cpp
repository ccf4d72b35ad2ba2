#include "radioimage/comm_data.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "radioimage/block_use.h"
#include "radioimage/image_flags.h"

namespace vq {
namespace {

bool g_pageMapOff = false;

bool AllZero(const uint8_t* p, size_t n) {
    uint64_t any = 0;
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        any |= word;
        if ((i & 511) == 504 && any) return false;
    }
    return any == 0;
}

// Zeroes every page of [base, base + size) that holds a byte other than 0.
// Only pages the process has in memory or in swap can: the others were never
// written and read as zero. Which those are comes from the process's page map
// (/proc/self/pagemap: bit 63 present, bit 62 swapped). False, when the page
// map cannot be read, before or after zeroing some pages.
bool ZeroWrittenPages(uint8_t* base, size_t size) {
    if (g_pageMapOff) return false;
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || reinterpret_cast<uintptr_t>(base) % static_cast<uintptr_t>(pageSize) != 0) return false;
    const size_t page = static_cast<size_t>(pageSize);
    const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const uint64_t firstEntry = reinterpret_cast<uintptr_t>(base) / page;
    const size_t pages = size / page;
    std::vector<uint64_t> entries(4096);
    bool read = true;
    for (size_t done = 0; read && done < pages;) {
        const size_t n = std::min(entries.size(), pages - done);
        const ssize_t got =
            pread(fd, entries.data(), n * sizeof(uint64_t), static_cast<off_t>((firstEntry + done) * sizeof(uint64_t)));
        if (got != static_cast<ssize_t>(n * sizeof(uint64_t))) {
            read = false;
            break;
        }
        for (size_t i = 0; i < n; ++i) {
            if ((entries[i] >> 62) == 0) continue;  // neither present nor swapped
            uint8_t* p = base + (done + i) * page;
            if (!AllZero(p, page)) std::memset(p, 0, page);
        }
        done += n;
    }
    close(fd);
    return read;
}

}  // namespace

void SetImagePageMapOffForTest(bool off) { g_pageMapOff = off; }

CommImage::CommImage() {
    void* p = mmap(nullptr, kImageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    bytes_ = static_cast<uint8_t*>(p);
}

CommImage::~CommImage() { munmap(bytes_, kImageSize); }

void CommImage::Clear() {
    // The pages written keep their place and are zeroed: given back to the
    // system, every one of them would fault in again at the next packing or
    // read. Without the page map they are given back (private anonymous pages
    // read as zero again); the cost follows the pages written, not the 128 MB.
    if (ZeroWrittenPages(bytes_, kImageSize)) return;
    if (madvise(bytes_, kImageSize, MADV_DONTNEED) != 0) std::memset(bytes_, 0, kImageSize);
}

void CommImage::Release() {
    if (madvise(bytes_, kImageSize, MADV_DONTNEED) != 0) Clear();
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
