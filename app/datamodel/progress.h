// The general progress of long operations outside the radio link (big grid
// refills, legacy data files, list import): the caller announces stages and
// their item counts, then reports items; the progress works out the two
// percentages and tells its window only when a bar's value changes, letting
// the window message loop run whenever the item bar moves. The window is a
// view the windows library installs; without one the counters still run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vq {

inline constexpr int kMaxProgressStages = 101;

// The stage, counted from 0; the stages announced; the items done in the
// stage; the item count of each stage.
inline int32_t ProgressStage = 0;
inline int32_t ProgressStageCount = 0;
inline int32_t ProgressItem = 0;
inline std::array<int32_t, kMaxProgressStages> ProgressItems{};
// True while the progress window is shown by ShowProgress.
inline bool ProgressShown = false;

class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void Open(const std::string& text) = 0;
    // Bar 0 counts stages, bar 1 the items of the stage; 0 to 100.
    virtual void SetBar(int bar, int percent) = 0;
    // Lets the window message loop process pending events once.
    virtual void ProcessEvents() = 0;
    virtual void Close() = 0;
};
// Installs the window (not owned); nullptr removes it. Returns the previous.
ProgressView* SetProgressView(ProgressView* view);

void ResetProgress();
// Appends a stage of n items; n of 0 or less, or a stage beyond the 101st, is
// ignored.
void AddProgressStage(int32_t n);
// Shows the window with the operation's text; both bars start at 0.
void ShowProgress(const std::string& text);
// One more item of the current stage; after its last item the next stage
// begins, after the last stage the window closes.
void StepProgressItem();
void NextProgressStage();
// Closes the window when it is shown; otherwise nothing.
void EndShow_Progress();

// The values the bars show (0-100), -1 before they were first drawn.
int ProgressBarValue(int bar);

}  // namespace vq
