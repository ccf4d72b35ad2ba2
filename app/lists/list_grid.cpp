/*
 * Keeps the grids' texts and puts off painting a row until one of its texts is needed.
 * MarkRowsPending drops the texts and sets a flag; Text and SetText see the flag and call
 * PaintPending, which lets the row source write the row back through SetText. Writing a text tells
 * the observer nothing; RowsChanged and Reset do, and only while redrawing is on and no pending
 * row is being painted.
 */
#include "lists/list_grid.h"

#include <array>

#include "datamodel/edition.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"

namespace vq {

namespace {
const std::string kNoText;
}  // namespace

void ListGrid::Resize(int32_t rows, int32_t cols) {
    rows_ = rows < 0 ? 0 : rows;
    cols_ = cols < 0 ? 0 : cols;
    const auto n = static_cast<size_t>(rows_);
    labels_.assign(n, std::string());
    cells_.assign(n, {});
    pending_.assign(n, false);
    widths_.assign(static_cast<size_t>(cols_), 0);
    Reset();
}

void ListGrid::Clear() {
    for (std::string& s : labels_) s.clear();
    cells_.assign(static_cast<size_t>(rows_), {});
    pending_.assign(static_cast<size_t>(rows_), false);
    Reset();
}

const std::string& ListGrid::Text(int32_t row, int32_t col) const {
    if (col == 0) return labels_[static_cast<size_t>(row)];
    const auto r = static_cast<size_t>(row);
    // The paint fills cells_[r], so it has to run before the row is tested for being empty below.
    if (pending_[r]) PaintPending(row);
    const std::vector<std::string>& texts = cells_[r];
    return texts.empty() ? kNoText : texts[static_cast<size_t>(col - 1)];
}

void ListGrid::SetText(int32_t row, int32_t col, std::string text) {
    if (col == 0) {
        labels_[static_cast<size_t>(row)] = std::move(text);
        return;
    }
    const auto r = static_cast<size_t>(row);
    // The row's other texts must be what a paint gives before one is changed.
    if (pending_[r]) PaintPending(row);
    std::vector<std::string>& texts = cells_[r];
    if (texts.empty()) {
        // A row without texts already reads as empty, so nothing is allocated for it.
        if (text.empty()) return;
        texts.resize(static_cast<size_t>(cols_ - 1));
    }
    texts[static_cast<size_t>(col - 1)] = std::move(text);
}

void ListGrid::MarkRowsPending(int32_t first, int32_t last) {
    if (!source_) return;
    if (first < 1) first = 1;
    if (last > rows_ - 1) last = rows_ - 1;
    for (int32_t row = first; row <= last; ++row) {
        const auto r = static_cast<size_t>(row);
        // Swapping with a temporary gives the memory back; clear() would keep the row's capacity.
        std::vector<std::string>().swap(cells_[r]);
        pending_[r] = true;
    }
}

void ListGrid::PaintPending(int32_t row) const {
    // Cleared before the source runs: its SetText calls on this row would otherwise find the flag
    // set and paint again without end.
    pending_[static_cast<size_t>(row)] = false;
    const bool outer = painting_;
    painting_ = true;
    // The grids that take pending rows are never const objects; reading a
    // pending text paints it into the grid it belongs to.
    source_(row, const_cast<ListGrid&>(*this));
    // A source may itself read another pending row, so the outer value is put back rather than
    // false.
    painting_ = outer;
}

void ListGrid::SetRedraw(bool on) {
    if (redraw_ == on) return;
    redraw_ = on;
    if (on) Reset();
}

void ListGrid::RowsChanged(int32_t first, int32_t last) {
    if (redraw_ && observer_ && !painting_) observer_->GridRowsChanged(first, last);
}

void ListGrid::Reset() {
    if (redraw_ && observer_ && !painting_) observer_->GridReset();
}

ListGrid& MainGrid(int listType) {
    static std::array<ListGrid, kListTypeCount> grids;
    // at() throws std::out_of_range for a list type without a grid.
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
