// Puts the image, the block maps and the converter flags back as the program
// starts with them, before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "radioimage/block_use.h"
#include "radioimage/comm_data.h"
#include "radioimage/image_flags.h"
#include "radiolink/link_state.h"
#include "radiolink/transfer_plan.h"

namespace vq::test {

inline void ResetImageState() {
    CommData().Clear();
    BlockPass.fill(0);
    ResetListKindFlags();
    ClearEpmBlockMap();
    MarkWrittenBlocks = true;
    AutoTestMode = false;
    PackOK = true;
    ModelReadOK = false;
    CurrentPass = 0;
    BlockCursor = -16;
    LastPercent = 0;
    TransferTargets = {0, 1};
}

// `n` bytes of CommData from the address.
inline std::vector<uint8_t> ImageAt(uint32_t address, size_t n) {
    return std::vector<uint8_t>(CommData().data() + address, CommData().data() + address + n);
}

class ImageStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetImageState(); }
    void TearDown() override { ResetImageState(); }
};

// The factory production window's marking: only ticked kinds, into EpmBlockMap.
struct ScopedProductionMarking {
    ScopedProductionMarking() {
        AutoTestMode = true;
        MarkWrittenBlocks = false;
    }
    ~ScopedProductionMarking() {
        AutoTestMode = false;
        MarkWrittenBlocks = true;
    }
};

}  // namespace vq::test
