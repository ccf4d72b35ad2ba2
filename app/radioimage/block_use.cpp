#include "radioimage/block_use.h"

#include <algorithm>
#include <cstring>

#include "radioimage/block_pass_plan.h"
#include "radioimage/epm_file.h"
#include "radioimage/image_flags.h"

namespace vq {
namespace {

constexpr uint32_t kBankBlocks = 0x40000 / kImageBlockSize;
constexpr uint32_t kBankUsedBlocks = 6250;

KeptBlockMarks* g_kept = nullptr;

// Calls onRun(from, to) for each run of blocks first .. last whose numbers in
// the map follow each other: all of them as they are, or remapped, the runs
// that end at a bank's used part and at the bank's end.
template <typename OnRun>
void ForEachRun(uint64_t first, uint64_t last, bool remapped, OnRun onRun) {
    if (!remapped) {
        onRun(first, last);
        return;
    }
    for (uint64_t b = first; b <= last;) {
        const uint64_t inBank = b % kBankBlocks;
        const uint64_t runEnd =
            std::min(last, b - inBank + (inBank < kBankUsedBlocks ? kBankUsedBlocks : kBankBlocks) - 1);
        onRun(RemapBlockNumber(static_cast<uint32_t>(b)), RemapBlockNumber(static_cast<uint32_t>(runEnd)));
        b = runEnd + 1;
    }
}

bool MarkRange(uint32_t address, uint32_t length, bool remapped) {
    if (length == 0) return true;
    const uint64_t first = address / kImageBlockSize;
    const uint64_t last = (uint64_t{address} + length - 1) / kImageBlockSize;
    // Both maps only grow with the block, so the last block is the farthest.
    if (last >= kImageBlockCount || (remapped && RemapBlockNumber(static_cast<uint32_t>(last)) >= kImageBlockCount))
        return false;
    if (g_kept) {
        ForEachRun(first, last, remapped, [](uint64_t from, uint64_t to) {
            g_kept->Add(static_cast<uint32_t>(from), static_cast<uint32_t>(to));
        });
        return true;
    }
    uint8_t* target = MarkWrittenBlocks ? BlockPass.data() : EpmBlockMap.data();
    const uint8_t value = MarkWrittenBlocks ? static_cast<uint8_t>(RecordPass) : 1;
    ForEachRun(first, last, remapped,
               [&](uint64_t from, uint64_t to) { std::memset(target + from, value, to - from + 1); });
    return true;
}

}  // namespace

void KeptBlockMarks::AddRun(uint32_t firstBlock, uint32_t lastBlock) {
    // Packers mark a few areas in turn (a contact's slot, its bitmap byte and
    // its record): a new area most often grows one of the last few runs.
    const size_t from = runs_.size() > 4 ? runs_.size() - 4 : 0;
    for (size_t i = runs_.size(); i-- > from;) {
        Run& r = runs_[i];
        if (firstBlock <= uint64_t{r.last} + 1 && uint64_t{lastBlock} + 1 >= r.first) {
            r.first = std::min(r.first, firstBlock);
            r.last = std::max(r.last, lastBlock);
            return;
        }
    }
    runs_.push_back({firstBlock, lastBlock});
}

void KeptBlockMarks::MarkRecordPass() const {
    for (const Run& r : runs_) std::memset(BlockPass.data() + r.first, RecordPass, r.last - r.first + 1);
}

void KeptBlockMarks::Clear() { std::vector<Run>().swap(runs_); }

ScopedKeptBlockMarks::ScopedKeptBlockMarks(KeptBlockMarks& into) : previous_(g_kept) { g_kept = &into; }
ScopedKeptBlockMarks::~ScopedKeptBlockMarks() { g_kept = previous_; }

uint32_t RemapBlockNumber(uint32_t block) {
    return block % kBankBlocks >= kBankUsedBlocks ? block + (kBankBlocks - kBankUsedBlocks) : block;
}

bool MarkBlocksUsed(uint32_t address, uint32_t length) { return MarkRange(address, length, false); }

bool MarkBlocksUsedRemapped(uint32_t address, uint32_t length) { return MarkRange(address, length, true); }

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
