// Which 16-byte blocks an exchange moves, and in which order: up to three
// passes (head, index, record), each decided when it begins, blocks in
// ascending address order within a pass. The link engine asks the plan for
// the next block after every good reply and moves to the next pass when a
// pass has no further block. The link knows a plan only through this
// interface; the radio's plan, which knows the layout of the memory image,
// lives with the image (BlockPassPlan).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace vq {

enum PassNumber : int {
    NoPass = 0,
    RecordPass = 1,
    IndexPass = 2,
    HeadPass = 3,
};

class TransferPlan {
public:
    virtual ~TransferPlan() = default;

    // A fresh plan for an exchange of `kind`: the head pass marked, the
    // cursor before address 0.
    virtual void StartPlan(int kind) = 0;
    // Ends the current pass and begins the next one, marking its blocks (for
    // a write's record pass, those the packer marked); false when no pass is
    // left.
    virtual bool NextPass(int kind) = 0;
    // Moves the cursor to the next block of the current pass and returns its
    // address, counting it for the progress; nothing when the pass has no
    // further block.
    virtual std::optional<uint32_t> NextBlock(int kind) = 0;
    // The address of the block last requested or written (-16 at the start
    // of a pass).
    virtual int64_t BlockCursor() const = 0;
    virtual int CurrentPass() const = 0;
    // Marks every block touching address .. address + length - 1 for `pass`.
    virtual void MarkBlocks(uint32_t address, uint32_t length, int pass) = 0;

    // Percentages of the pass for the transfer window (0 to 100); the engine
    // connects it.
    void SetProgressHandler(std::function<void(int)> handler) { progress_ = std::move(handler); }

protected:
    void ReportProgress(int percent) {
        if (progress_) progress_(percent);
    }

private:
    std::function<void(int)> progress_;
};

}  // namespace vq
