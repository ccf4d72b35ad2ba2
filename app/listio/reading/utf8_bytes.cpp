/*
 * Walks the bytes from an offset, jumping over ASCII runs and stepping by each longer character's
 * checked length.
 */
#include "listio/reading/utf8_bytes.h"

namespace vq {
bool IsWellFormedUtf8(std::string_view s, size_t from) {
    size_t i = from;
    const size_t n = s.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    while (i < n) {
        if (bytes[i] < 0x80) {
            i = NextHighByte(bytes, n, i);
            continue;
        }
        const size_t len = Utf8SequenceLength(bytes + i, n - i);
        // Zero also covers a character cut off by the end.
        if (len == 0) return false;
        i += len;
    }
    return true;
}

}  // namespace vq
