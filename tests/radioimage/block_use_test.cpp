/*
 * Checks the marking of image blocks by address and length, including areas that cross a bank or
 * the image's end, and the choice of map. A mark goes to BlockPass for a write to the radio, or to
 * EpmBlockMap while production marking is on. Marks stay until cleared, so the test that marks in
 * a loop empties the map each time.
 */
#include "radioimage/block_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "image_state.h"

namespace vq {
namespace {

using test::ImageStateTest;

// Gives ascending block numbers, the same order as Range, so the two compare directly.
std::vector<uint32_t> Marked(const uint8_t* map, uint8_t value) {
    std::vector<uint32_t> blocks;
    for (uint32_t b = 0; b < kImageBlockCount; ++b)
        if (map[b] == value) blocks.push_back(b);
    return blocks;
}

std::vector<uint32_t> Range(uint32_t first, uint32_t last) {
    std::vector<uint32_t> r;
    for (uint32_t b = first; b <= last; ++b) r.push_back(b);
    return r;
}

class BlockUse : public ImageStateTest {};

TEST_F(BlockUse, MarksEveryBlockTheAreaTouches) {
    struct Case {
        uint32_t address, length;
        std::vector<uint32_t> blocks;
    } cases[] = {
        {0x24C1500, 512, Range(0x24C150, 0x24C16F)},
        {0x800000, 64, Range(0x80000, 0x80003)},
        {0x801FC0, 64, Range(0x801FC, 0x801FF)},
        {0x24C16F4, 1, {0x24C16F}},
        {0x100F, 2, {0x100, 0x101}},  // straddles two blocks
        {0x2000, 0, {}},
    };
    for (const Case& c : cases) {
        BlockPass.fill(0);
        EXPECT_TRUE(MarkBlocksUsed(c.address, c.length));
        EXPECT_EQ(Marked(BlockPass.data(), RecordPass), c.blocks) << std::hex << c.address;
    }
    EXPECT_EQ(Marked(EpmBlockMap.data(), 1), std::vector<uint32_t>{});  // a write never touches the production map
}

TEST_F(BlockUse, AnAreaBeyondTheImageIsAFailureAndMarksNothing) {
    EXPECT_FALSE(MarkBlocksUsed(kImageSize - 8, 16));
    // Start plus length wraps to 0 in 32 bits, which must not pass as an area inside the image.
    EXPECT_FALSE(MarkBlocksUsed(0xFFFFFFF0u, 16));
    EXPECT_FALSE(MarkBlocksUsedRemapped(kImageSize - 0x40000 + 100000, 16));  // moves past the end
    EXPECT_TRUE(Marked(BlockPass.data(), RecordPass).empty());
    EXPECT_TRUE(MarkBlocksUsed(kImageSize - 16, 16));
}

TEST_F(BlockUse, RemapMovesBlocksPastTheUsedPartOfABank) {
    // A bank is 16384 blocks long and its first 6250 are used, so 6250 becomes the first block of
    // the next bank.
    EXPECT_EQ(RemapBlockNumber(6249), 6249u);
    EXPECT_EQ(RemapBlockNumber(6250), 16384u);
    EXPECT_EQ(RemapBlockNumber(16384 + 6250), 32768u);
    EXPECT_EQ(RemapBlockNumber(16384), 16384u);
    // 100 bytes from the last 6 used bytes of bank 0x4500000: its last block
    // and the first blocks of the next bank.
    EXPECT_TRUE(MarkBlocksUsedRemapped(0x4500000 + 99994, 100));
    const uint32_t bank = 0x4500000 / 16;
    std::vector<uint32_t> want = {bank + 6249};
    // Six of the 100 bytes fit in block 6249; the other 94 need six blocks of the next bank.
    for (uint32_t b : Range(bank + 16384, bank + 16384 + 5)) want.push_back(b);
    EXPECT_EQ(Marked(BlockPass.data(), RecordPass), want);
}

TEST_F(BlockUse, ProductionWindowMarksItsOwnMapForTickedKindsOnly) {
    // MarkWrittenBlocks marks even with a flag of 0; in AutoTestMode alone the flag must be
    // exactly 1, so 0 and -1 do not mark.
    struct Case {
        bool markWritten, autoTest;
        int16_t flag;
        bool marks;
    } cases[] = {
        {true, false, 0, true},  {true, true, 0, true},    {false, true, 1, true},
        {false, true, 0, false}, {false, false, 1, false}, {false, true, -1, false},
    };
    for (const Case& c : cases) {
        MarkWrittenBlocks = c.markWritten;
        AutoTestMode = c.autoTest;
        EXPECT_EQ(ShouldMark(c.flag), c.marks);
    }
    test::ScopedProductionMarking production;
    EXPECT_FALSE(ShouldMarkKind(KindAutoRepeaterOffsets));  // no check box: never in the file
    EXPECT_TRUE(ShouldMarkKind(KindChannels));
    ASSERT_TRUE(MarkBlocksUsed(0x800000, 64));
    EXPECT_EQ(Marked(EpmBlockMap.data(), 1), Range(0x80000, 0x80003));
    EXPECT_TRUE(Marked(BlockPass.data(), RecordPass).empty());
    ClearEpmBlockMap();
    EXPECT_TRUE(Marked(EpmBlockMap.data(), 1).empty());
}

}  // namespace
}  // namespace vq
