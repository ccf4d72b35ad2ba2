/*
 * Keeps two progress bars in step with shared counters: bar 0 follows the stages, bar 1 the items
 * of the current stage. Stages are added after ResetProgress and before stepping begins. Each
 * StepProgressItem then counts one item, moves to the next stage when the current one is full, and
 * ends the display after the last stage. The counters run on without a view.
 */
#include "datamodel/progress.h"

#include <cmath>

#include "platform/message_box.h"

namespace vq {
namespace {

ProgressView* g_view = nullptr;
int g_bars[2] = {-1, -1};

// Callers rule out a `whole` of 0 or less before dividing.
int Percent(int64_t part, int64_t whole) {
    double p = std::nearbyint(static_cast<double>(part) * 100.0 / static_cast<double>(whole));
    if (p < 0) return 0;
    if (p > 100) return 100;
    return static_cast<int>(p);
}

void IndexError(int64_t a, int64_t b) {
    MsgBox("Next_Show_Progress_Index_Error:" + std::to_string(a) + "," + std::to_string(b));
}

bool StageInRange() { return ProgressStage >= 0 && ProgressStage < kMaxProgressStages; }

void DrawItemBar() {
    if (!StageInRange() || ProgressItems[static_cast<size_t>(ProgressStage)] <= 0) {
        IndexError(1, ProgressItem);
        return;
    }
    int p = Percent(ProgressItem, ProgressItems[static_cast<size_t>(ProgressStage)]);
    // With 1000 items the percent changes about every tenth step, so the other steps skip both
    // drawing and event processing.
    if (g_bars[1] == p) return;
    g_bars[1] = p;
    if (g_view && ProgressShown) {
        g_view->SetBar(1, p);
        g_view->ProcessEvents();
    }
}

void DrawStageBar() {
    if (ProgressStageCount <= 0) {
        IndexError(0, 0);
        return;
    }
    int p = Percent(ProgressStage, ProgressStageCount);
    if (g_bars[0] != p) {
        g_bars[0] = p;
        if (g_view && ProgressShown) g_view->SetBar(0, p);
    }
    // Cleared before drawing, or the new stage would open with the old stage's count.
    ProgressItem = 0;
    DrawItemBar();
}

}  // namespace

ProgressView* SetProgressView(ProgressView* view) {
    ProgressView* previous = g_view;
    g_view = view;
    return previous;
}

void ResetProgress() {
    ProgressStage = 0;
    ProgressStageCount = 0;
    ProgressItem = 0;
}

void AddProgressStage(int32_t n) {
    if (n <= 0 || ProgressStageCount >= kMaxProgressStages) return;
    ProgressItems[static_cast<size_t>(ProgressStageCount)] = n;
    ++ProgressStageCount;
}

void ShowProgress(const std::string& text) {
    g_bars[0] = 0;
    g_bars[1] = 0;
    ProgressShown = true;
    if (g_view) g_view->Open(text);
}

void StepProgressItem() {
    if (!StageInRange()) {
        IndexError(ProgressItem, 0);
        return;
    }
    ++ProgressItem;
    // With 3 items, steps 1 and 2 draw 33 and 67; step 3 changes stage instead of drawing 100.
    if (ProgressItem < ProgressItems[static_cast<size_t>(ProgressStage)]) {
        DrawItemBar();
    } else {
        NextProgressStage();
    }
}

void NextProgressStage() {
    ++ProgressStage;
    if (ProgressStage < ProgressStageCount) {
        DrawStageBar();
    } else {
        EndShow_Progress();
    }
}

void EndShow_Progress() {
    if (!ProgressShown) return;
    ProgressShown = false;
    if (g_view) g_view->Close();
}

int ProgressBarValue(int bar) { return bar == 0 || bar == 1 ? g_bars[bar] : -1; }

}  // namespace vq
