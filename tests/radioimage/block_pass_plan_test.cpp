/*
 * Checks which 16-byte image blocks a read or a write moves, in which pass and with what progress.
 * BlockPass holds a pass number for each block; the marking functions fill it from index data in
 * CommData, and the plan then hands out the blocks of one pass after another. Some tests call the
 * marking functions directly and clear BlockPass first, so that earlier marks do not count; others
 * use Walk to run a whole plan.
 */
#include "radioimage/block_pass_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "image_state.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"

namespace vq {
namespace {

// The first flag selects the digital contact list, the second the other data.
constexpr TransferTargetFlags kOther{0, 1};
constexpr TransferTargetFlags kDigital{1, 0};
constexpr TransferTargetFlags kBoth{1, 1};

uint32_t Block(uint32_t address) { return address / 16; }

class BlockPassPlanTest : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        plan_.SetProgressHandler([this](int p) { shown_.push_back(p); });
    }
    // Walks the plan as the link engine does, packing a write when its record
    // pass begins: the blocks moved, per pass.
    std::vector<std::vector<uint32_t>> Walk(int kind, Codeplug* doc = nullptr) {
        std::vector<std::vector<uint32_t>> passes(4);
        plan_.StartPlan(kind);
        for (;;) {
            if (auto b = plan_.NextBlock(kind)) {
                passes[plan_.CurrentPass()].push_back(*b);
                continue;
            }
            // Packing has to happen after the index pass has run out and before NextPass, because
            // it sets the marks that the record pass then follows.
            if (kind == kPlanWrite && plan_.CurrentPass() == IndexPass && doc) {
                ImageJob job{*doc, CommData().Bytes(), TransferTargets, {}};
                PackImage(job);
            }
            if (!plan_.NextPass(kind)) break;
        }
        return passes;
    }
    size_t Count(uint8_t pass) { return std::count(BlockPass.begin(), BlockPass.end(), pass); }
    BlockPassPlan plan_;
    std::vector<int> shown_;
};

TEST_F(BlockPassPlanTest, DigitalContactListBanks) {
    // end is the address of the last byte, inclusive: 99999 past the start gives 100000 / 16 =
    // 6250 blocks, and one byte more adds a block. An end below the list's start, or with its top
    // bit set, marks nothing.
    struct Case {
        uint32_t end;
        size_t blocks;
    } cases[] = {
        {0x4500000 + 99999, 6250}, {0x4500000 + 100000, 6251}, {0x4540005, 6251}, {0x4500000, 1}, {0x44FFFFF, 0},
        {0x84500000, 0},
    };
    for (const Case& c : cases) {
        StoreLe32(CommData().Bytes(), 0x44C0004, c.end);
        BlockPass.fill(0);
        MarkRecords(kDigital);
        EXPECT_EQ(Count(RecordPass), c.blocks) << std::hex << c.end;
    }
    // Past the used part of the first bank the walk continues in the next one.
    StoreLe32(CommData().Bytes(), 0x44C0004, 0x4540005);
    // Expected here are 6250 blocks of the first bank and the one block of the next bank in which
    // 0x4540005 lies.
    BlockPass.fill(0);
    MarkRecords(kDigital);
    EXPECT_EQ(BlockPass[Block(0x4500000 + 99999)], RecordPass);
    EXPECT_EQ(BlockPass[Block(0x4500000 + 100000) + 1], 0);
    EXPECT_EQ(BlockPass[Block(0x4540000)], RecordPass);
}

TEST_F(BlockPassPlanTest, ProgressRoundsHalvesToEvenAndStartsAgainEachPass) {
    // With 8 blocks, 1 of 8 is 12.5 and shows 12, while 3 of 8 is 37.5 and shows 38.
    struct Case {
        int32_t total;
        std::vector<int> shown;
    } cases[] = {
        {3, {33, 67, 100}},
        {8, {12, 25, 38, 50, 62, 75, 88, 100}},
        {1, {100}},  // a pass after one that reached 100 still shows its step
    };
    for (const Case& c : cases) {
        BlockPass.fill(0);
        MarkBlocks(0x100, 16 * c.total, RecordPass);
        CurrentPass = RecordPass;
        CountPassBlocks();
        std::vector<int> shown;
        for (int i = 0; i < c.total; ++i)
            if (auto p = StepProgress()) shown.push_back(*p);
        EXPECT_EQ(shown, c.shown) << c.total;
    }
}

TEST_F(BlockPassPlanTest, ReadWithOnlyTheDigitalContactList) {
    TransferTargets = kDigital;
    // The last byte has offset 40, in the third block, so three record blocks are read, in steps
    // of 33, 67 and 100.
    StoreLe32(CommData().Bytes(), 0x44C0004, 0x4500000 + 40);
    const auto passes = Walk(kPlanRead);
    EXPECT_EQ(passes[HeadPass], (std::vector<uint32_t>{kPasswordBlock, 0x44C0000}));
    EXPECT_TRUE(passes[IndexPass].empty());
    EXPECT_EQ(passes[RecordPass], (std::vector<uint32_t>{0x4500000, 0x4500010, 0x4500020}));
    EXPECT_EQ(CurrentPass, 0);
    EXPECT_EQ(shown_, (std::vector<int>{0, 0, 33, 67, 100}));  // the empty index pass shows 0 too
}

TEST_F(BlockPassPlanTest, ContactBitmapDecidesTableEntriesAndRecords) {
    // A clear bit means that the contact exists. Table entries take 4 bytes: in the second case
    // entry 0 is in block 0 and entries 8 to 15 fill bytes 32 to 63, blocks 2 and 3. Records take
    // 100 bytes, so a single one needs 7 blocks.
    struct Case {
        std::vector<uint8_t> bitmap;
        size_t tableBlocks, recordBlocks;
    } cases[] = {
        {{0xFE, 0xFF}, 1, 7},          // contact 0 only: its entry and its 100-byte record
        {{0xFE, 0x00}, 3, 7},          // entries of 0 and 8-15; records stop at contact 1, whose bit is set
        {{0x00, 0x00, 0x00}, 6, 150},  // contacts 0-23: 96 table bytes, 2400 record bytes
    };
    for (const Case& c : cases) {
        CommData().Clear();
        // A bitmap of zeros would mean 10000 contacts, so it starts out with all 1250 x 8 bits
        // set.
        std::fill_n(CommData().data() + 0x2640000, 1250, 0xFF);
        std::copy(c.bitmap.begin(), c.bitmap.end(), CommData().data() + 0x2640000);
        BlockPass.fill(0);
        MarkIndexAreas(kPlanRead, kOther);
        const size_t table =
            std::count(BlockPass.begin() + Block(0x2600000), BlockPass.begin() + Block(0x2610000), uint8_t{IndexPass});
        EXPECT_EQ(table, c.tableBlocks);
        BlockPass.fill(0);
        MarkRecords(kOther);
        const size_t records =
            std::count(BlockPass.begin() + Block(0x2680000), BlockPass.begin() + Block(0x26C0000), uint8_t{RecordPass});
        EXPECT_EQ(records, c.recordBlocks);
    }
    // A table entry whose top byte is 0x80 or more is not read.
    CommData()[0x2600003] = 0xFF;
    BlockPass.fill(0);
    MarkRecords(kOther);
    EXPECT_EQ(BlockPass[Block(0x2680000)], 0);
    // The record of contact 1 starts at byte 100, in block 6, which also holds the tail of record
    // 0, so this block is still marked.
    EXPECT_EQ(BlockPass[Block(0x2680064)], RecordPass);
}

TEST_F(BlockPassPlanTest, RecordsOfAReadFollowTheBitmaps) {
    // Contacts, preset messages and address-book entries count as present when their bits or bytes
    // are clear, unlike channels, zones and scan lists, whose bits are set when used. The first
    // group therefore has to be filled with 0xFF.
    std::fill_n(CommData().data() + 0x2640000, 1250, 0xFF);  // no contacts
    std::fill_n(CommData().data() + 0x1640800, 100, 0xFF);   // no preset messages
    CommData()[0x24C1500] = 0x81;                            // channels 0 and 7
    CommData()[0x24C1300] = 0x02;                            // zone 1: members and name
    CommData()[0x24C1359] = 0x80;                            // scan list 207
    CommData()[0x2900105] = 0x00;                            // address-book entry 5, in slot 9
    std::fill_n(CommData().data() + 0x2900100, 5, 0xFF);
    std::fill_n(CommData().data() + 0x2900106, 122, 0xFF);
    CommData()[0x2900005] = 9;
    BlockPass.fill(0);
    MarkRecords(kOther);
    // Channel 7 is at 7 x 64 = 0x1C0. Scan list 207 is 12 x 16 + 15, so bank 12, place 15; 132
    // bytes of it are read.
    const std::pair<uint32_t, uint32_t> areas[] = {
        {0x800000, 64},
        {0x8001C0, 64},
        {0x1000200, 512},
        {0x2540020, 32},
        {0x1080000 + 12 * 0x40000 + 15 * 512, 132},
        {0x2940000 + 24 * 9, 24},
    };
    size_t blocks = 0;
    for (auto [a, n] : areas) {
        for (uint32_t b = Block(a); b <= Block(a + n - 1); ++b) EXPECT_EQ(BlockPass[b], RecordPass) << std::hex << a;
        blocks += Block(a + n - 1) - Block(a) + 1;
    }
    // The areas share no block, so equal totals mean that nothing outside them was marked.
    EXPECT_EQ(Count(RecordPass), blocks);
}

TEST_F(BlockPassPlanTest, EmbeddedInformationReadsThePasswordBlockTwice) {
    TransferTargets = kBoth;
    const auto passes = Walk(kPlanEmbeddedInfo);
    EXPECT_EQ(passes[HeadPass], std::vector<uint32_t>{kPasswordBlock});
    ASSERT_EQ(passes[RecordPass].size(), 16u);
    EXPECT_EQ(passes[RecordPass].front(), 0x2FA0000u);
    EXPECT_EQ(passes[RecordPass][2], kPasswordBlock);
    EXPECT_TRUE(shown_.empty());  // no counted pass
}

TEST_F(BlockPassPlanTest, WriteSendsExactlyWhatWasPacked) {
    auto cp = NewCodeplug();
    // An empty digital contact list: its head alone.
    TransferTargets = kDigital;
    auto passes = Walk(kPlanWrite, cp.get());
    EXPECT_EQ(passes[HeadPass], std::vector<uint32_t>{kPasswordBlock});
    EXPECT_EQ(passes[RecordPass], std::vector<uint32_t>{0x44C0000});

    // Two channels and one radio ID: each marked block once, by address.
    TransferTargets = kOther;
    cp->Channels[0].Valid = 1;
    cp->Channels[129].Valid = 1;
    cp->RadioIds[1].Valid = 1;
    shown_.clear();
    passes = Walk(kPlanWrite, cp.get());
    const auto& sent = passes[RecordPass];
    EXPECT_EQ(sent.size(), Count(RecordPass));
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
    EXPECT_EQ(std::adjacent_find(sent.begin(), sent.end()), sent.end());
    // Channel 129 is number 1 of the second bank, at 0x840000 + 0x40.
    for (uint32_t a : {0x800000u, 0x800030u, 0x840040u, 0x840070u, 0x24C1500u, 0x24C16F0u, 0x24C1320u, 0x2580020u,
                       0x2580030u, 0x24C1300u, 0x2500100u, 0x24C1340u})
        EXPECT_NE(std::find(sent.begin(), sent.end(), a), sent.end()) << std::hex << a;
    EXPECT_EQ(std::find(sent.begin(), sent.end(), 0x800040u), sent.end());
    EXPECT_EQ(shown_.front(), 0);
    EXPECT_EQ(shown_.back(), 100);
}

}  // namespace
}  // namespace vq
