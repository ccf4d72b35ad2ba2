// Which 16-byte blocks of the image hold packed data. In a write the packers'
// marks go into the transfer plan, so exactly those blocks are sent; in the
// factory production window they go into the production file's own map.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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
// The same with each block passed through RemapBlockNumber first (areas
// written through banked addresses).
bool MarkBlocksUsedRemapped(uint32_t address, uint32_t length);

// The blocks a packing marked, kept apart from the transfer plan until the
// write that sends them begins its record pass: runs of block numbers, a run
// grown while the marks come in order.
class KeptBlockMarks {
public:
    void Add(uint32_t firstBlock, uint32_t lastBlock) {
        // Most marks start inside the last run or right after it.
        if (!runs_.empty() && firstBlock >= runs_.back().first && firstBlock <= uint64_t{runs_.back().last} + 1) {
            runs_.back().last = std::max(runs_.back().last, lastBlock);
            return;
        }
        AddRun(firstBlock, lastBlock);
    }
    // Marks every kept block in the transfer plan for the record pass.
    void MarkRecordPass() const;
    // Forgets the blocks and gives back the memory.
    void Clear();

private:
    void AddRun(uint32_t firstBlock, uint32_t lastBlock);

    struct Run {
        uint32_t first;
        uint32_t last;
    };
    std::vector<Run> runs_;
};
// While one lives, marking checks that the area lies inside the image (a
// packer's failure as ever) but keeps the marks in `into`: the packing
// before the port opens leaves the transfer plan and the production map as
// they were.
class ScopedKeptBlockMarks {
public:
    explicit ScopedKeptBlockMarks(KeptBlockMarks& into);
    ~ScopedKeptBlockMarks();
    ScopedKeptBlockMarks(const ScopedKeptBlockMarks&) = delete;
    ScopedKeptBlockMarks& operator=(const ScopedKeptBlockMarks&) = delete;

private:
    KeptBlockMarks* previous_;
};

// Only the first 100000 bytes (6250 blocks) of each 0x40000-byte bank hold
// data: a block past them moves to the same place in the next bank.
uint32_t RemapBlockNumber(uint32_t block);

// Start-up state of the factory production file: every kind with a check box
// included, the repeater offsets not; no channel collected.
void ResetListKindFlags();
// Empties the production file's block map and its channel texts.
void ClearEpmBlockMap();

}  // namespace vq
