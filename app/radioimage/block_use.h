// Which 16-byte blocks of the image hold packed data. In a write the packers'
// marks go into the transfer plan, so exactly those blocks are sent; in the
// factory production window they go into the production file's own map.
#pragma once

#include <array>
#include <cstdint>

#include "radioimage/comm_data.h"

namespace vq {

// One entry per block of CommData: 1 = the block holds packed data of a kind
// ticked in the factory production window.
inline std::array<uint8_t, kImageBlockCount> EpmBlockMap{};

// Marks every block touching address .. address + length - 1 as written: in
// BlockPass (record pass) while MarkWrittenBlocks, else in EpmBlockMap.
// False, marking nothing, when a block lies outside the image: a failure of
// the calling packer.
bool MarkBlocksUsed(uint32_t address, uint32_t length);
// While one lives, marking checks that the area lies inside the image (a
// packer's failure as ever) but marks nothing: a trial packing before the
// port opens leaves the transfer plan and the production map as they were.
class ScopedNoBlockMarks {
public:
    ScopedNoBlockMarks();
    ~ScopedNoBlockMarks();
    ScopedNoBlockMarks(const ScopedNoBlockMarks&) = delete;
    ScopedNoBlockMarks& operator=(const ScopedNoBlockMarks&) = delete;

private:
    bool previous_;
};
// The same with each block passed through RemapBlockNumber first (areas
// written through banked addresses).
bool MarkBlocksUsedRemapped(uint32_t address, uint32_t length);

// Only the first 100000 bytes (6250 blocks) of each 0x40000-byte bank hold
// data: a block past them moves to the same place in the next bank.
uint32_t RemapBlockNumber(uint32_t block);

// Start-up state of the factory production file: every kind with a check box
// included, the repeater offsets not; no channel collected.
void ResetListKindFlags();
// Empties the production file's block map and its channel texts.
void ClearEpmBlockMap();

}  // namespace vq
