/*
 * Fills the scratch document and exchanges two documents in place, so that a load can work on a
 * copy and commit it with a step that cannot fail.
 */
#include "datafile/scratch_document.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace vq {

Codeplug* ScratchCopyOf(const Codeplug& from) {
    Codeplug* scratch = ScratchDocument();
    return scratch && CopyCodeplug(from, *scratch) ? scratch : nullptr;
}

void SwapCodeplug(Codeplug& a, Codeplug& b) noexcept {
    static_assert(std::is_trivially_copyable_v<CodeplugLists>);
    // Needed because memcpy does not allow source and destination to be the same bytes.
    if (&a == &b) return;
    // The plain part in chunks through a small buffer: a temporary document
    // would need 36 MB.
    auto* pa = reinterpret_cast<unsigned char*>(static_cast<CodeplugLists*>(&a));
    auto* pb = reinterpret_cast<unsigned char*>(static_cast<CodeplugLists*>(&b));
    unsigned char buffer[1 << 14];
    for (size_t done = 0; done < sizeof(CodeplugLists);) {
        size_t n = std::min(sizeof buffer, sizeof(CodeplugLists) - done);
        std::memcpy(buffer, pa + done, n);
        std::memcpy(pa + done, pb + done, n);
        std::memcpy(pb + done, buffer, n);
        done += n;
    }
    // Exchanged through its own swap, apart from the bytes above.
    a.RecordingContents.swap(b.RecordingContents);
}

}  // namespace vq
