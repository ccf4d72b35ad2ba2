// Channel member lists of zones and scan lists in the image: 16-bit
// little-endian channel positions, 0xFFFF after the last member.
#pragma once

#include <algorithm>
#include <cstdint>

#include "datamodel/records.h"
#include "radioimage/image_encodings.h"

namespace vq {

// Writes the first `count` members (at most `capacity`) as words from
// `address`, then FF FF up to `words` words. An empty (negative) place is
// left out, so the radio never reads it as a channel and the members after it
// are not cut off; onPlace(place, member) learns where each member went.
template <typename OnPlace>
void StoreMemberWords(ImageBytes image, uint32_t address, int16_t count, const int16_t* members, int capacity,
                      int words, OnPlace onPlace) {
    const int n = std::clamp<int>(count, 0, capacity);
    int place = 0;
    for (int j = 0; j < n; ++j) {
        if (members[j] < 0) continue;
        StoreLe16(image, address + 2 * place, static_cast<uint16_t>(members[j]));
        onPlace(static_cast<uint16_t>(place), members[j]);
        ++place;
    }
    for (; place < words; ++place) StoreLe16(image, address + 2 * place, 0xFFFF);
}

// Reads members until a word that names no memory channel (4000 or more,
// 0xFFFF among them) or `capacity` words; places after the last keep their
// values.
inline void ReadMemberWords(ConstImageBytes image, uint32_t address, int16_t& count, int16_t* members, int capacity) {
    count = 0;
    for (int j = 0; j < capacity; ++j) {
        const uint16_t w = ReadLe16(image, address + 2 * j);
        if (w >= kMemoryChannelCount) break;
        members[j] = static_cast<int16_t>(w);
        count = static_cast<int16_t>(j + 1);
    }
}

}  // namespace vq
