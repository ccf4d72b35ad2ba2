// The transfer plan of the radio over its whole memory image (BlockPassPlan):
// one pass number per block of the image. The head pass reads a few fixed
// blocks, the index pass the bitmaps, index and settings areas that say what
// is in use, and the record pass exactly the records in use (a read, decided
// from what the earlier passes put into CommData) or exactly the blocks the
// packers marked (a write).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "radioimage/comm_data.h"
#include "radioimage/image_converter.h"
#include "radiolink/transfer_plan.h"

namespace vq {

// The exchange kinds it serves (SessionKind values).
inline constexpr int kPlanRead = 1;
inline constexpr int kPlanWrite = 2;
inline constexpr int kPlanEmbeddedInfo = 3;

// Per block of the image, the pass that moves it (0 none).
inline std::array<uint8_t, kImageBlockCount> BlockPass{};
// The pass under way: 3, 2, 1, then 0 after the last.
inline int16_t CurrentPass = NoPass;
// Address of the block last requested or written; -16 at the start of a pass.
inline int64_t BlockCursor = -16;
// Blocks of the current counted pass, and how many of them were started.
inline int32_t PassBlockTotal = 0;
inline int32_t PassBlocksDone = 0;
// The last percentage sent to the transfer window.
inline int16_t LastPercent = 0;

// A fresh plan: every block unmarked, the head pass marked and begun.
void StartPlan(int kind, const TransferTargetFlags& targets);
// Marks every block touching address .. address + length - 1 that lies in
// the image for the pass.
void MarkBlocks(uint32_t address, uint32_t length, uint8_t pass);
void MarkFirstPass(int kind, const TransferTargetFlags& targets);
// The index pass of a read with "Other Data"; the record pass of an
// embedded-information read.
void MarkIndexAreas(int kind, const TransferTargetFlags& targets);
// The record pass of a read, from the bitmaps and index areas in CommData.
void MarkRecords(const TransferTargetFlags& targets);
// Moves to the next pass and marks it; false when no pass is left. A write's
// record pass holds what the packers marked when it began (the engine packs
// just before it).
bool NextPass(int kind, const TransferTargetFlags& targets);
// The first block at or after the address that belongs to CurrentPass, or -16.
int64_t NextBlock(int64_t address);
// Whether the current pass drives the progress bar: the index and record
// passes of a read, the record pass of a write.
bool PassCounts(int kind);
// Counts the current pass's blocks; its progress starts again from 0.
void CountPassBlocks();
// One more block started: the new percentage, or nothing when it did not change.
std::optional<int> StepProgress();

// The plan the link engine walks for reads, writes and the embedded
// information, with the targets of TransferTargets.
class BlockPassPlan : public TransferPlan {
public:
    void StartPlan(int kind) override;
    bool NextPass(int kind) override;
    std::optional<uint32_t> NextBlock(int kind) override;
    int64_t BlockCursor() const override { return vq::BlockCursor; }
    int CurrentPass() const override { return vq::CurrentPass; }
    void MarkBlocks(uint32_t address, uint32_t length, int pass) override;
};

}  // namespace vq
