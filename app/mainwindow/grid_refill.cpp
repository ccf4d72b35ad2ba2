/*
 * Lays out the list grids and refills their rows from the working data. A refill hands each grid a
 * row source and marks its rows; the texts are looked up through one cache that the row source
 * shares and so keeps alive after the call. SetupGrids has to come first, because a refill marks
 * as many rows as the grid has. Progress appears only when the current contact page holds enough
 * used entries.
 */
#include "mainwindow/grid_refill.h"

#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/progress.h"
#include "lists/list_grid.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"
#include "lists/row_painter.h"
#include "mainwindow/grid_layout.h"

namespace vq {
namespace {

// The count must exceed this: 10000 used entries show no progress window, 10001 do.
constexpr int32_t kProgressThreshold = 10000;
constexpr int32_t kRefillCaption = 30602;

// Every row is repainted when it is next shown or read (ListGrid's pending
// rows), so a refill is as quick for 20,000 rows as for 16; the rows keep the
// language texts of their refill.
void PaintRows(int listType, const std::shared_ptr<ListTextCache>& texts, bool stepProgress) {
    ListGrid& grid = MainGrid(listType);
    // The captures are by value because the grid calls this after PaintRows has returned; a
    // reference to a local would then dangle.
    grid.SetRowSource([listType, texts](int32_t row, ListGrid& g) {
        ScopedListTextCache use(*texts);
        ShowListRow(listType, row, g);
    });
    grid.MarkRowsPending(1, grid.Rows() - 1);
    // Takes as many steps as the callers announced with AddProgressStage, Rows() - 1, since the
    // caption row is not counted.
    if (stepProgress)
        for (int32_t row = 1; row < grid.Rows(); ++row) StepProgressItem();
}

}  // namespace

void SetupGrids() {
    ScopedListTextCache texts;
    for (int t = 0; t < kListTypeCount; ++t) {
        ListGrid& grid = MainGrid(t);
        grid.SetRedraw(false);
        const GridShape shape = MainGridShape(t);
        grid.Resize(shape.rows, shape.cols);
        grid.SetColWidth(0, kLabelColumnWidth);
        for (size_t i = 0; i < shape.widths.size(); ++i) grid.SetColWidth(static_cast<int32_t>(i + 1), shape.widths[i]);
        SetGridColumnCaptions(t, grid);
        // Only list type 17 is shown in pages, so the labels of the others start from page 0.
        FillGridNumberColumn(t, grid, t == 17 ? ContactListPage : 0);
    }
    for (int t = 0; t < kListTypeCount; ++t) MainGrid(t).SetRedraw(true);
}

bool GetShowPro_Main(int rGrid, int32_t threshold) {
    if (rGrid != 17 && rGrid != -1) return false;
    const auto& list = WorkingData().DigitalContactList;
    // Page 0 starts at entry 0, page 1 at kContactPageRows. The loop also stops at the end of the
    // list, so a short last page is counted as far as it goes.
    const size_t first = static_cast<size_t>(ContactListPage) * kContactPageRows;
    int32_t used = 0;
    for (size_t i = first; i < first + kContactPageRows && i < list.size(); ++i)
        if (IsUsed(list[i].Valid)) ++used;
    return used > threshold;
}

void ReShow_GridData(int rGrid) {
    if (rGrid < 0 || rGrid >= kListTypeCount) return;
    const auto texts = std::make_shared<ListTextCache>();
    ScopedListTextCache scope(*texts);
    ListGrid& grid = MainGrid(rGrid);
    const bool progress = GetShowPro_Main(rGrid, kProgressThreshold);
    if (progress) {
        ResetProgress();
        AddProgressStage(grid.Rows() - 1);
        ShowProgress(ListLangText(kRefillCaption));
    }
    grid.SetRedraw(false);
    PaintRows(rGrid, texts, progress);
    grid.SetRedraw(true);
}

void RefillAllGrids() {
    const auto texts = std::make_shared<ListTextCache>();
    ScopedListTextCache scope(*texts);
    const bool progress = GetShowPro_Main(-1, kProgressThreshold);
    if (progress) {
        ResetProgress();
        // All stages are added before the window is shown, one for each grid, whichever grid made
        // the progress necessary.
        for (int t = 0; t < kListTypeCount; ++t) AddProgressStage(MainGrid(t).Rows() - 1);
        ShowProgress(ListLangText(kRefillCaption));
    }
    for (int t = 0; t < kListTypeCount; ++t) {
        MainGrid(t).SetRedraw(false);
        PaintRows(t, texts, progress);
    }
    if (CurrentListType >= 0 && CurrentListType < kListTypeCount) MainGrid(CurrentListType).SetRedraw(true);
}

void ShowContactPage(int page) {
    // The page is set first because the refill counts used entries on ContactListPage.
    ContactListPage = static_cast<int16_t>(page);
    FillGridNumberColumn(17, MainGrid(17), page);
    ReShow_GridData(17);
}

}  // namespace vq
