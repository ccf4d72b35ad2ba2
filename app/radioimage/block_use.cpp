#include "radioimage/block_use.h"

#include <algorithm>

#include "radioimage/block_pass_plan.h"
#include "radioimage/epm_file.h"
#include "radioimage/image_flags.h"

namespace vq {
namespace {

constexpr uint32_t kBankBlocks = 0x40000 / kImageBlockSize;
constexpr uint32_t kBankUsedBlocks = 6250;

bool g_noMarks = false;

template <typename MapBlock>
bool MarkRange(uint32_t address, uint32_t length, MapBlock map) {
    if (length == 0) return true;
    const uint64_t first = address / kImageBlockSize;
    const uint64_t last = (uint64_t{address} + length - 1) / kImageBlockSize;
    // Both maps only grow with the block, so the last block is the farthest.
    if (last >= kImageBlockCount || map(static_cast<uint32_t>(last)) >= kImageBlockCount) return false;
    if (g_noMarks) return true;
    uint8_t* target = MarkWrittenBlocks ? BlockPass.data() : EpmBlockMap.data();
    const uint8_t value = MarkWrittenBlocks ? static_cast<uint8_t>(RecordPass) : 1;
    for (uint64_t b = first; b <= last; ++b) target[map(static_cast<uint32_t>(b))] = value;
    return true;
}

}  // namespace

ScopedNoBlockMarks::ScopedNoBlockMarks() : previous_(g_noMarks) { g_noMarks = true; }
ScopedNoBlockMarks::~ScopedNoBlockMarks() { g_noMarks = previous_; }

uint32_t RemapBlockNumber(uint32_t block) {
    return block % kBankBlocks >= kBankUsedBlocks ? block + (kBankBlocks - kBankUsedBlocks) : block;
}

bool MarkBlocksUsed(uint32_t address, uint32_t length) {
    return MarkRange(address, length, [](uint32_t b) { return b; });
}

bool MarkBlocksUsedRemapped(uint32_t address, uint32_t length) { return MarkRange(address, length, RemapBlockNumber); }

void ResetListKindFlags() {
    std::fill(EpmKindFlags.begin(), EpmKindFlags.end(), int16_t{1});
    EpmKindFlags[KindAutoRepeaterOffsets] = 0;
    EpmChannelLines.clear();
    EpmChannelCount = 0;
}

void ClearEpmBlockMap() {
    EpmBlockMap.fill(0);
    EpmChannelLines.clear();
    EpmChannelCount = 0;
}

}  // namespace vq
