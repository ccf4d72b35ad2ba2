/*
 * Measures resident memory with mincore and /proc/self/status, so it depends on Linux.
 */
#include "support/resident_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace vq::test {

size_t ResidentPages(const void* begin, size_t bytes) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Widens the area to whole pages: with 4096-byte pages, address 5000 and 4000 bytes give 4096
    // to 12288, two pages.
    const uintptr_t from = reinterpret_cast<uintptr_t>(begin) / page * page;
    const uintptr_t to = (reinterpret_cast<uintptr_t>(begin) + bytes + page - 1) / page * page;
    std::vector<unsigned char> in((to - from) / page);
    // SIZE_MAX marks a failed query, not a count.
    if (mincore(reinterpret_cast<void*>(from), to - from, in.data()) != 0) return SIZE_MAX;
    size_t resident = 0;
    // Only the lowest bit tells residency; the others are reserved.
    for (unsigned char p : in) resident += p & 1;
    return resident;
}

double AnonymousResidentMb() {
    std::ifstream status("/proc/self/status");
    const std::string key = "RssAnon:";
    // The kernel gives this figure in kB; -1 below means no such line was found.
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
    return -1;
}

}  // namespace vq::test
