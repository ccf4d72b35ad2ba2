#include "radiolink/transfer_plan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../radioimage/image_state.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"
#include "support/full_codeplug.h"

namespace vq {
namespace {

constexpr TransferTargetFlags kOther{0, 1};
constexpr TransferTargetFlags kDigital{1, 0};
constexpr TransferTargetFlags kBoth{1, 1};

uint32_t Block(uint32_t address) { return address / 16; }

class TransferPlan : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        PlanProgressHandler = [this](int p) { shown_.push_back(p); };
    }
    // Every step of a read walk until it ends: the blocks requested per pass.
    std::vector<std::vector<uint32_t>> WalkRead(int kind, const TransferTargetFlags& targets) {
        std::vector<std::vector<uint32_t>> passes(4);
        for (PlanAction a = ReadNextBlock(kind, targets); a.step == PlanStep::Read; a = ReadNextBlock(kind, targets))
            passes[CurrentPass].push_back(a.address);
        return passes;
    }
    size_t Count(uint8_t pass) { return std::count(BlockPass.begin(), BlockPass.end(), pass); }
    std::vector<int> shown_;
};

TEST_F(TransferPlan, DigitalContactListBanks) {
    struct Case {
        uint32_t end;
        size_t blocks;
    } cases[] = {
        {0x4500000 + 99999, 6250}, {0x4500000 + 100000, 6251}, {0x4540005, 6251},
        {0x4500000, 1},            {0x44FFFFF, 0},             {0x84500000, 0},
    };
    for (const Case& c : cases) {
        StoreLe32(CommData().Bytes(), 0x44C0004, c.end);
        BlockPass.fill(0);
        MarkRecords(kDigital);
        EXPECT_EQ(Count(RecordPass), c.blocks) << std::hex << c.end;
    }
    // Past the used part of the first bank the walk continues in the next one.
    StoreLe32(CommData().Bytes(), 0x44C0004, 0x4540005);
    BlockPass.fill(0);
    MarkRecords(kDigital);
    EXPECT_EQ(BlockPass[Block(0x4500000 + 99999)], RecordPass);
    EXPECT_EQ(BlockPass[Block(0x4500000 + 100000) + 1], 0);
    EXPECT_EQ(BlockPass[Block(0x4540000)], RecordPass);
}

TEST_F(TransferPlan, ProgressRoundsHalvesToEvenAndStartsAgainEachPass) {
    struct Case {
        int32_t total;
        std::vector<int> shown;
    } cases[] = {
        {3, {0, 33, 67, 100}},
        {8, {0, 12, 25, 38, 50, 62, 75, 88, 100}},
        {1, {0, 100}},
    };
    for (const Case& c : cases) {
        shown_.clear();
        BlockPass.fill(0);
        MarkBlocks(0x100, 16 * c.total, RecordPass);
        CurrentPass = RecordPass;
        CountPassBlocks();
        for (int i = 0; i < c.total; ++i) StepProgress();
        EXPECT_EQ(shown_, c.shown) << c.total;
        EXPECT_EQ(LastPercent, 100);
    }
}

TEST_F(TransferPlan, ReadWithOnlyTheDigitalContactList) {
    StoreLe32(CommData().Bytes(), 0x44C0004, 0x4500000 + 40);
    StartPlan(PlanRead, kDigital);
    const auto passes = WalkRead(PlanRead, kDigital);
    EXPECT_EQ(passes[HeadPass], (std::vector<uint32_t>{kPasswordBlock, 0x44C0000}));
    EXPECT_TRUE(passes[IndexPass].empty());
    EXPECT_EQ(passes[RecordPass], (std::vector<uint32_t>{0x4500000, 0x4500010, 0x4500020}));
    EXPECT_EQ(CurrentPass, 0);
    EXPECT_EQ(shown_, (std::vector<int>{0, 0, 33, 67, 100}));  // the empty index pass shows 0 too
}

TEST_F(TransferPlan, ContactBitmapDecidesTableEntriesAndRecords) {
    struct Case {
        std::vector<uint8_t> bitmap;
        size_t tableBlocks, recordBlocks;
    } cases[] = {
        {{0xFE, 0xFF}, 1, 7},  // contact 0 only: its entry and its 100-byte record
        {{0xFE, 0x00}, 3, 7},  // entries of 0 and 8-15; records stop at contact 1, whose bit is set
        {{0x00, 0x00, 0x00}, 6, 150},  // contacts 0-23: 96 table bytes, 2400 record bytes
    };
    for (const Case& c : cases) {
        CommData().Clear();
        std::fill_n(CommData().data() + 0x2640000, 1250, 0xFF);
        std::copy(c.bitmap.begin(), c.bitmap.end(), CommData().data() + 0x2640000);
        BlockPass.fill(0);
        MarkIndexAreas(PlanRead, kOther);
        const size_t table = std::count(BlockPass.begin() + Block(0x2600000), BlockPass.begin() + Block(0x2610000), uint8_t{IndexPass});
        EXPECT_EQ(table, c.tableBlocks);
        BlockPass.fill(0);
        MarkRecords(kOther);
        const size_t records = std::count(BlockPass.begin() + Block(0x2680000), BlockPass.begin() + Block(0x26C0000), uint8_t{RecordPass});
        EXPECT_EQ(records, c.recordBlocks);
    }
    // A table entry whose top byte is 0x80 or more is not read.
    CommData()[0x2600003] = 0xFF;
    BlockPass.fill(0);
    MarkRecords(kOther);
    EXPECT_EQ(BlockPass[Block(0x2680000)], 0);
    EXPECT_EQ(BlockPass[Block(0x2680064)], RecordPass);
}

TEST_F(TransferPlan, EmbeddedInformationReadsThePasswordBlockTwice) {
    StartPlan(PlanEmbeddedInfo, kBoth);
    const auto passes = WalkRead(PlanEmbeddedInfo, kBoth);
    EXPECT_EQ(passes[HeadPass], std::vector<uint32_t>{kPasswordBlock});
    ASSERT_EQ(passes[RecordPass].size(), 16u);
    EXPECT_EQ(passes[RecordPass].front(), 0x2FA0000u);
    EXPECT_EQ(passes[RecordPass][2], kPasswordBlock);
    EXPECT_TRUE(shown_.empty());  // no counted pass
}

TEST_F(TransferPlan, WriteSendsExactlyWhatWasPacked) {
    auto cp = NewCodeplug();
    PlanPacker = [&](const TransferTargetFlags& t) {
        ImageJob job{*cp, CommData().Bytes(), t};
        PackImage(job);
    };
    // Nothing packed: from the head pass straight to the end.
    StartPlan(PlanWrite, kDigital);
    EXPECT_EQ(ReadNextBlock(PlanWrite, kDigital).address, kPasswordBlock);
    EXPECT_EQ(ReadNextBlock(PlanWrite, kDigital).step, PlanStep::StartWrites);
    EXPECT_EQ(WriteNextBlock(PlanWrite, kDigital).step, PlanStep::Finished);

    // Two channels and one radio ID: bitmaps and records, by address.
    cp->Channels[0].Valid = 1;
    cp->Channels[129].Valid = 1;
    cp->RadioIds[1].Valid = 1;
    StartPlan(PlanWrite, kOther);
    EXPECT_EQ(ReadNextBlock(PlanWrite, kOther).step, PlanStep::Read);
    EXPECT_EQ(ReadNextBlock(PlanWrite, kOther).step, PlanStep::StartWrites);
    std::vector<uint32_t> sent;
    for (PlanAction a = WriteNextBlock(PlanWrite, kOther); a.step == PlanStep::Write; a = WriteNextBlock(PlanWrite, kOther))
        sent.push_back(a.address);
    // Each marked block once, by address: the records written and the
    // bitmaps and position tables the packers always send.
    EXPECT_EQ(sent.size(), Count(RecordPass));
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
    EXPECT_EQ(std::adjacent_find(sent.begin(), sent.end()), sent.end());
    for (uint32_t a : {0x800000u, 0x800030u, 0x840040u, 0x840070u, 0x24C1500u, 0x24C16F0u, 0x24C1320u, 0x2580020u,
                       0x2580030u, 0x24C1300u, 0x2500100u, 0x24C1340u})
        EXPECT_NE(std::find(sent.begin(), sent.end(), a), sent.end()) << std::hex << a;
    EXPECT_EQ(std::find(sent.begin(), sent.end(), 0x800040u), sent.end());
    EXPECT_EQ(shown_.back(), 100);

    // A failed packing ends the write before any block.
    cp->Channels[0].CC = 300;
    ScopedRecordingMessages messages;
    StartPlan(PlanWrite, kOther);
    ReadNextBlock(PlanWrite, kOther);
    EXPECT_EQ(ReadNextBlock(PlanWrite, kOther).step, PlanStep::Failed);
}

TEST_F(TransferPlan, ReadOfFourKindsFetchesWhatTheWriteSent) {
    auto cp = NewCodeplug();
    test::FillFourKinds(*cp);
    for (int i = 100; i < kZoneCount; ++i) cp->Zones[i].Valid = 0;
    ImageJob job{*cp, CommData().Bytes(), kOther};
    ASSERT_TRUE(PackImage(job));
    std::vector<uint8_t> written(BlockPass.begin(), BlockPass.end());

    // The radio's memory as the write left it; the read starts from nothing.
    auto radio = std::make_unique<CommImage>();
    std::copy(CommData().data(), CommData().data() + kImageSize, radio->data());
    CommData().Clear();
    std::fill_n(CommData().data() + 0x2640000, 1250, 0xFF);  // no contacts
    std::fill_n(radio->data() + 0x2640000, 1250, 0xFF);
    StartPlan(PlanRead, kOther);
    size_t reads = 0;
    int pass = HeadPass;
    uint32_t last = 0;
    for (PlanAction a = ReadNextBlock(PlanRead, kOther); a.step == PlanStep::Read; a = ReadNextBlock(PlanRead, kOther)) {
        if (CurrentPass == pass) EXPECT_GT(a.address, last);  // ascending within a pass
        pass = CurrentPass;
        last = a.address;
        std::copy_n(radio->data() + a.address, 16, CommData().data() + a.address);
        ++reads;
    }
    // Every block the write sent was read back (the index pass reads more).
    for (uint32_t b = 0; b < kImageBlockCount; ++b) {
        if (written[b]) ASSERT_EQ(std::memcmp(CommData().data() + 16 * b, radio->data() + 16 * b, 16), 0) << std::hex << b;
    }
    EXPECT_LT(reads, 40000u);
}

}  // namespace
}  // namespace vq
