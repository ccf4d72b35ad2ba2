/*
 * Rounds byte ranges out to 16-byte blocks and hands them out pass by pass. StartPlan marks the
 * head list; NextBlock then walks the marks upwards from the cursor until it returns nothing, and
 * NextPass steps down to the next pass and marks its list.
 */
#include "support/block_list_plan.h"

#include <cmath>

namespace vq::test {

void BlockListPlan::AddBlocks(int pass, uint32_t address, uint32_t length) {
    // The end is the block of the last byte: address 24 with length 16 gives blocks 16 and 32. The
    // 64-bit sum keeps a range near the top from wrapping.
    for (uint64_t b = address / 16; b <= (uint64_t(address) + length - 1) / 16; ++b)
        lists_.at(pass).insert(static_cast<uint32_t>(b * 16));
}

void BlockListPlan::MarkBlocks(uint32_t address, uint32_t length, int pass) {
    for (uint64_t b = address / 16; b <= (uint64_t(address) + length - 1) / 16; ++b)
        marks_[static_cast<uint32_t>(b * 16)] = pass;
}

void BlockListPlan::MarkPass(int pass) {
    for (uint32_t a : lists_.at(pass)) marks_[a] = pass;
}

bool BlockListPlan::Counted(int kind, int pass) {
    return (pass == RecordPass && (kind == 1 || kind == 2)) || (pass == IndexPass && kind == 1);
}

void BlockListPlan::StartPlan(int kind) {
    ++plansStarted;
    marks_.clear();
    MarkPass(HeadPass);
    pass_ = HeadPass;
    // One block before zero, so that the first search starts at address 0.
    cursor_ = -16;
}

bool BlockListPlan::NextPass(int kind) {
    if (--pass_ < RecordPass) {
        pass_ = NoPass;
        return false;
    }
    MarkPass(pass_);
    cursor_ = -16;
    if (Counted(kind, pass_)) {
        total_ = 0;
        for (const auto& [a, p] : marks_) total_ += p == pass_;
        done_ = 0;
        ReportProgress(0);
        progress.push_back(0);
    }
    return true;
}

std::optional<uint32_t> BlockListPlan::NextBlock(int kind) {
    for (auto it = marks_.lower_bound(static_cast<uint32_t>(cursor_ + 16)); it != marks_.end(); ++it) {
        if (it->second != pass_) continue;
        cursor_ = it->first;
        if (Counted(kind, pass_) && total_ > 0) {
            ++done_;
            int p = static_cast<int>(std::nearbyint(done_ * 100.0 / total_));  // halves to even
            // MarkBlocks can add blocks to the running pass after its total was counted.
            if (p > 100) p = 100;
            if (p != lastPercent_) {
                lastPercent_ = p;
                ReportProgress(p);
                progress.push_back(p);
            }
        }
        return it->first;
    }
    cursor_ = -16;
    return std::nullopt;
}

}  // namespace vq::test
