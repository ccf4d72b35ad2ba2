// A transfer plan made of explicit block lists, one per pass, for tests and
// benchmarks of the link: each pass's list is marked when the pass begins (a
// later pass's mark of a block overrides an earlier one), blocks go in
// ascending order, and the passes the transfer window counts report their
// progress.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "radiolink/transfer_plan.h"

namespace vq::test {

class BlockListPlan : public TransferPlan {
public:
    // The blocks of `pass` (HeadPass, IndexPass or RecordPass): every block
    // touching address .. address + length - 1.
    void AddBlocks(int pass, uint32_t address, uint32_t length = 16);

    void StartPlan(int kind) override;
    bool NextPass(int kind) override;
    std::optional<uint32_t> NextBlock(int kind) override;
    int64_t BlockCursor() const override { return cursor_; }
    int CurrentPass() const override { return pass_; }
    void MarkBlocks(uint32_t address, uint32_t length, int pass) override;

    // Percentages reported so far, and the plans started.
    std::vector<int> progress;
    int plansStarted = 0;

private:
    void MarkPass(int pass);
    static bool Counted(int kind, int pass);

    std::array<std::set<uint32_t>, 4> lists_;
    std::map<uint32_t, int> marks_;
    int pass_ = NoPass;
    int64_t cursor_ = -16;
    long total_ = 0;
    long done_ = 0;
    int lastPercent_ = 0;
};

}  // namespace vq::test
