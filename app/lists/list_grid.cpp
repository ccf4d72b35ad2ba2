#include "lists/list_grid.h"

#include <array>

#include "datamodel/edition.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"

namespace vq {

void ListGrid::Resize(int32_t rows, int32_t cols) {
    rows_ = rows < 0 ? 0 : rows;
    cols_ = cols < 0 ? 0 : cols;
    cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), std::string());
    widths_.assign(static_cast<size_t>(cols_), 0);
    Reset();
}

void ListGrid::Clear() {
    for (std::string& s : cells_) s.clear();
    Reset();
}

void ListGrid::SetRedraw(bool on) {
    if (redraw_ == on) return;
    redraw_ = on;
    if (on) Reset();
}

void ListGrid::RowsChanged(int32_t first, int32_t last) {
    if (redraw_ && observer_) observer_->GridRowsChanged(first, last);
}

void ListGrid::Reset() {
    if (redraw_ && observer_) observer_->GridReset();
}

ListGrid& MainGrid(int listType) {
    static std::array<ListGrid, kListTypeCount> grids;
    return grids.at(static_cast<size_t>(listType));
}

void SetGridColumnCaptions(int listType, ListGrid& grid) {
    if (grid.Rows() < 1) return;
    const int t = listType == 17 ? 5 : listType;
    for (int32_t i = 0; i + 1 < grid.Cols(); ++i) grid.SetText(0, i, ListLangText(10000 + 100 * t + i));
    if (grid.Cols() > 0) grid.SetText(0, grid.Cols() - 1, std::string());
    grid.Reset();
}

void FillGridNumberColumn(int listType, ListGrid& grid, int page) {
    if (grid.Cols() < 1) return;
    const int p = listType == 17 ? page : 0;
    for (int32_t r = 1; r < grid.Rows(); ++r) grid.SetText(r, 0, GetChannelNumberText(listType, r, p));
    grid.Reset();
}

}  // namespace vq
