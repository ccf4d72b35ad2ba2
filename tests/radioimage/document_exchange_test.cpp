// The document's part of a write: the packing works on a copy, which becomes
// the working data only when the write went through.
#include "radioimage/document_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "datafile/data_changed.h"
#include "datamodel/defaults.h"
#include "datamodel/main_window_hooks.h"
#include "image_state.h"
#include "support/full_codeplug.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class DocumentExchange : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        before_ = NewCodeplug();
        *before_ = WorkingData();
        InitAllData();
        test::FillFourKinds(WorkingData());
        TakeDataSnapshot();
        MainWindow().ShowListByData = [this] { ++repaints_; };
    }
    void TearDown() override {
        MainWindow().ShowListByData = nullptr;
        WorkingData() = *before_;
        TakeDataSnapshot();
        ImageStateTest::TearDown();
    }
    test::TempProgramFolder folder_;
    std::unique_ptr<Codeplug> before_;
    int repaints_ = 0;
};

TEST_F(DocumentExchange, TheWriteTakesWhatThePackingTidied) {
    DocumentExchangeHooks hooks;
    ASSERT_TRUE(hooks.PackImage());
    ASSERT_NE(hooks.Packed(), nullptr);
    EXPECT_TRUE(static_cast<const CodeplugLists&>(*hooks.Packed()) == WorkingData());
    // The image holds the document and its blocks are marked for the write.
    EXPECT_GT(std::count(BlockPass.begin(), BlockPass.end(), uint8_t{RecordPass}), 4000);

    // A packer that tidies changes the copy only.
    hooks.Packed()->RadioIds[3] = {};
    EXPECT_EQ(WorkingData().RadioIds[3].Valid, 1);
    hooks.ApplyWrite();
    EXPECT_EQ(WorkingData().RadioIds[3].Valid, 0);
    EXPECT_EQ(hooks.Packed(), nullptr);
    EXPECT_EQ(repaints_, 1);
    // The saved copy stays: the document now counts as changed.
    EXPECT_EQ(SavedData().RadioIds[3].Valid, 1);
    EXPECT_TRUE(IsDataChanged());
}

TEST_F(DocumentExchange, AWriteThatFailsLeavesTheDocument) {
    auto working = NewCodeplug();
    *working = WorkingData();
    {
        DocumentExchangeHooks hooks;
        ASSERT_TRUE(hooks.PackImage());
        hooks.Packed()->Zones[0] = {};
        // No ApplyWrite: the write failed; the next packing starts afresh.
        ASSERT_TRUE(hooks.PackImage());
        EXPECT_EQ(hooks.Packed()->Zones[0].Valid, 1);
    }
    EXPECT_TRUE(WorkingData() == *working);
    EXPECT_FALSE(IsDataChanged());

    // A write whose packing changed nothing leaves the grids alone.
    DocumentExchangeHooks hooks;
    ASSERT_TRUE(hooks.PackImage());
    hooks.ApplyWrite();
    EXPECT_EQ(repaints_, 0);
    EXPECT_TRUE(WorkingData() == *working);
    // Nothing packed: nothing to take.
    hooks.ApplyWrite();
    EXPECT_TRUE(WorkingData() == *working);
}

// The packed copy lives in the scratch document that loads and reads share:
// once another use has taken it, a late ApplyWrite takes nothing from it.
TEST_F(DocumentExchange, APackedCopyLapsesWhenTheScratchDocumentIsTakenAgain) {
    auto working = NewCodeplug();
    *working = WorkingData();
    DocumentExchangeHooks hooks;
    ASSERT_TRUE(hooks.PackImage());
    ASSERT_NE(hooks.Packed(), nullptr);
    hooks.Packed()->Zones[0] = {};
    Codeplug* other = ScratchDocument();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(hooks.Packed(), nullptr);
    hooks.ApplyWrite();
    EXPECT_TRUE(WorkingData() == *working);
    EXPECT_EQ(repaints_, 0);
}

}  // namespace
}  // namespace vq
