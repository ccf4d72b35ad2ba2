// How much memory the system holds for the process, or for one area of it:
// for tests that what a command took is given back.
#pragma once

#include <cstddef>

namespace vq::test {

// The pages of [begin, begin + bytes) that are in memory.
size_t ResidentPages(const void* begin, size_t bytes);

// The process's resident anonymous memory (heap, documents, images; not the
// program's own code), in megabytes.
double AnonymousResidentMb();

}  // namespace vq::test
