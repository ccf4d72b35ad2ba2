// The texts of one list grid: row 0 holds the column captions, column 0 the
// entry labels, and cell (r, c) of a data row what the row painter wrote. The
// grids are plain data; a window shows one through an observer, so a refill
// of 20,000 rows writes texts, not widgets.
//
// A grid with a row source can take rows as pending instead: a pending row is
// painted by the source when one of its texts is first read or written, so a
// refill of the 160,000-entry lists costs the rows on screen, not 20 MB of
// texts nobody looks at. Labels are kept apart, so an unpainted row holds no
// memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vq {

class ListGrid {
public:
    // What a view of the grid is told. While redrawing is off nothing is told;
    // switching it on again tells GridReset.
    class Observer {
    public:
        virtual ~Observer() = default;
        // Size, captions or any number of cells changed.
        virtual void GridReset() = 0;
        // Cells of data rows first..last changed.
        virtual void GridRowsChanged(int32_t first, int32_t last) = 0;
    };

    int32_t Rows() const { return rows_; }
    int32_t Cols() const { return cols_; }
    // Sets the size; every cell becomes empty and column widths 0.
    void Resize(int32_t rows, int32_t cols);
    // Empties every cell.
    void Clear();

    const std::string& Text(int32_t row, int32_t col) const;
    void SetText(int32_t row, int32_t col, std::string text);
    bool Contains(int32_t row, int32_t col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

    // Column widths in twips; 0 hides a column.
    int ColWidth(int32_t col) const { return widths_[static_cast<size_t>(col)]; }
    void SetColWidth(int32_t col, int twips) { widths_[static_cast<size_t>(col)] = twips; }

    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);
    // Tells the observer that rows first..last changed (while redrawing is on).
    void RowsChanged(int32_t first, int32_t last);
    void Reset();

    void SetObserver(Observer* o) { observer_ = o; }

    // Paints data row `row` of the grid it is given (columns 1 to the last).
    using RowSource = std::function<void(int32_t row, ListGrid& grid)>;
    void SetRowSource(RowSource source) { source_ = std::move(source); }
    // Rows first..last (clamped to the data rows) drop their texts and are
    // painted by the row source when next used; without a source, nothing.
    // The labels stay. Observers are told nothing: the caller resets or
    // reports the rows as after any refill.
    void MarkRowsPending(int32_t first, int32_t last);
    bool RowPending(int32_t row) const { return Contains(row, 0) && pending_[static_cast<size_t>(row)]; }

private:
    void PaintPending(int32_t row) const;

    int32_t rows_ = 0;
    int32_t cols_ = 0;
    // Column 0, and the other columns row by row; an empty row holds no texts.
    std::vector<std::string> labels_;
    mutable std::vector<std::vector<std::string>> cells_;
    mutable std::vector<bool> pending_;
    std::vector<int> widths_;
    bool redraw_ = true;
    // While a pending row is painted on demand (often from inside a view's
    // read), the observer is not told of it.
    mutable bool painting_ = false;
    Observer* observer_ = nullptr;
    RowSource source_;
};

// The main window's grid of each list type (0-19).
ListGrid& MainGrid(int listType);

// Writes the caption row: column i (0 to Cols - 2) gets language text
// 10000 + 100 x t + i, t the list type with 17 read as 5; the last column none.
void SetGridColumnCaptions(int listType, ListGrid& grid);
// Writes the label of every data row into column 0: the entry number, the VFO
// labels of channels and FM, and page x 20000 + row for list type 17.
void FillGridNumberColumn(int listType, ListGrid& grid, int page);

}  // namespace vq
