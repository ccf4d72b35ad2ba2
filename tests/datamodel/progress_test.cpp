/*
 * Drives the progress counters against a recorded view and checks which window calls come out and
 * in what order. A test registers stages with AddProgressStage, opens the window with ShowProgress
 * and steps items, the last of which closes it. Counters and current view are shared global state,
 * so the fixture installs its own view, resets around each test and puts the former view back.
 */
#include "datamodel/progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/message_box.h"

namespace vq {
namespace {

// Records what the window is told.
struct RecordingView : ProgressView {
    std::vector<std::string> calls;
    void Open(const std::string& text) override { calls.push_back("open " + text); }
    void SetBar(int bar, int percent) override {
        calls.push_back("bar" + std::to_string(bar) + "=" + std::to_string(percent));
    }
    void ProcessEvents() override { calls.push_back("events"); }
    void Close() override { calls.push_back("close"); }
};

class ProgressTest : public ::testing::Test {
protected:
    RecordingView view;
    ProgressView* previous = nullptr;
    ScopedRecordingMessages messages;
    void SetUp() override {
        previous = SetProgressView(&view);
        ResetProgress();
        ProgressShown = false;
    }
    void TearDown() override {
        // Runs while the recording view is still installed, so a window left open by a test, such
        // as the one stopped at 999 of 1000 items, is not closed on the former view.
        EndShow_Progress();
        SetProgressView(previous);
        ResetProgress();
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(view.calls.begin(), view.calls.end(), call));
    }
};

TEST_F(ProgressTest, EmptyStagesAreIgnoredAndTheWindowClosesAfterTheLastItem) {
    AddProgressStage(4);
    AddProgressStage(0);
    AddProgressStage(-3);
    EXPECT_EQ(ProgressStageCount, 1);
    ShowProgress("Refill");
    EXPECT_TRUE(ProgressShown);
    for (int i = 0; i < 3; ++i) StepProgressItem();
    EXPECT_TRUE(ProgressShown);
    StepProgressItem();
    EXPECT_FALSE(ProgressShown);
    EXPECT_EQ(view.calls.front(), "open Refill");
    EXPECT_EQ(view.calls.back(), "close");
    // The stages of 0 and -3 items add nothing, so each of the 4 items is worth 25 percent.
    EXPECT_EQ(Count("bar1=25"), 1);
    EXPECT_EQ(Count("bar1=75"), 1);
    // Closing again, or before showing, does nothing.
    EndShow_Progress();
    EXPECT_EQ(Count("close"), 1);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ProgressTest, BarsMoveOnlyWhenTheirPercentageChanges) {
    AddProgressStage(1000);
    ShowProgress("x");
    for (int i = 0; i < 999; ++i) StepProgressItem();
    // 999 items move a bar of 1000 items about 100 times, each with one yield.
    EXPECT_GE(Count("events"), 99);
    EXPECT_LE(Count("events"), 101);
    // Integer division absorbs one unpaired entry such as the open: 100 bar moves with their 100
    // yields plus the open make 201 entries, and 201 / 2 is 100.
    EXPECT_EQ(Count("events"), static_cast<int>(view.calls.size()) / 2);
    EXPECT_EQ(ProgressBarValue(0), 0);
    EXPECT_EQ(ProgressBarValue(1), 100);  // 999 / 1000 rounds to 100
}

TEST_F(ProgressTest, StageBarCountsStages) {
    for (int i = 0; i < 3; ++i) AddProgressStage(2);
    ShowProgress("x");
    std::vector<int> stageBar;
    for (int i = 0; i < 6; ++i) {
        // Read before the step, so the bar shows finished stages only: 1 of 3 rounds to 33, 2 of 3
        // to 67.
        stageBar.push_back(ProgressBarValue(0));
        StepProgressItem();
    }
    EXPECT_EQ(stageBar, (std::vector<int>{0, 0, 33, 33, 67, 67}));
    EXPECT_FALSE(ProgressShown);
}

TEST_F(ProgressTest, AtMost101Stages) {
    for (int i = 0; i < 120; ++i) AddProgressStage(1);
    // Stages past the limit are dropped without a message, so stepping as many single items as the
    // limit closes the window.
    EXPECT_EQ(ProgressStageCount, kMaxProgressStages);
    ShowProgress("x");
    for (int i = 0; i < kMaxProgressStages; ++i) StepProgressItem();
    EXPECT_FALSE(ProgressShown);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ProgressTest, WithoutAWindowTheCountersStillRun) {
    SetProgressView(nullptr);
    AddProgressStage(2);
    ShowProgress("x");
    StepProgressItem();
    StepProgressItem();
    EXPECT_FALSE(ProgressShown);
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace vq
