// Which 16-byte blocks of the radio's memory an exchange moves, in up to
// three passes: the head pass reads a few fixed blocks, the index pass the
// bitmaps, index and settings areas that say what is in use, and the record
// pass exactly the records in use (a read) or exactly the blocks the packers
// filled (a write). Each pass is decided when it begins, from what the earlier
// passes put into CommData; within a pass blocks go by ascending address.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "radioimage/comm_data.h"
#include "radioimage/image_converter.h"

namespace vq {

enum PlanPass : uint8_t {
    PlanNone = 0,
    RecordPass = 1,
    IndexPass = 2,
    HeadPass = 3,
};

// The exchange kinds a plan serves.
enum PlanKind : int {
    PlanRead = 1,
    PlanWrite = 2,
    PlanEmbeddedInfo = 3,
};

inline constexpr uint32_t kPasswordBlock = 0x02FA0020;

// Per block of the image, the pass that moves it (0 none).
inline std::array<uint8_t, kImageBlockCount> BlockPass{};
// The pass under way: 3, 2, 1, then 0 after the last.
inline int16_t CurrentPass = PlanNone;
// Address of the block last requested or written; -16 at the start of a pass.
inline int64_t BlockCursor = -16;
// Blocks of the current counted pass, and how many of them were started.
inline int32_t PassBlockTotal = 0;
inline int32_t PassBlocksDone = 0;
// The last percentage sent to the transfer window.
inline int16_t LastPercent = 0;

// Receives each new percentage (0 to 100) for the transfer window.
inline std::function<void(int)> PlanProgressHandler;
// Packs the document when a write's record pass begins; PackOK tells the
// result. By default WorkingData into CommData for the plan's targets.
inline std::function<void(const TransferTargetFlags&)> PlanPacker;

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
// Moves to the next pass and marks it (a write's record pass packs the
// document); false when no pass is left.
bool NextPass(int kind, const TransferTargetFlags& targets);
// The first block at or after the address that belongs to CurrentPass, or -16.
int64_t NextBlock(int64_t address);
// Whether the current pass drives the progress bar: the index and record
// passes of a read, the record pass of a write.
bool PassCounts(int kind);
// Counts the current pass's blocks and starts its progress at 0.
void CountPassBlocks();
// One more block started: the percentage, sent when it changed.
void StepProgress();

// What the link does next in a block walk.
enum class PlanStep {
    Read,  // send the read request for `address`
    Write,  // send the write frame for `address` with its 16 image bytes
    StartWrites,  // a write's record pass is packed and marked: start writing
    Failed,  // packing failed: end the transfer as failed, nothing written
    Finished,  // every pass is done: end the transfer as complete
};
struct PlanAction {
    PlanStep step;
    uint32_t address = 0;
};

// The next step of a read walk (every kind during its reading passes);
// passes without blocks are passed through at once.
PlanAction ReadNextBlock(int kind, const TransferTargetFlags& targets);
// The next step of a write walk (kind 2 while it writes).
PlanAction WriteNextBlock(int kind, const TransferTargetFlags& targets);

}  // namespace vq
