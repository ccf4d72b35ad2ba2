// The texts of one list grid: row 0 holds the column captions, column 0 the
// entry labels, and cell (r, c) of a data row what the row painter wrote. The
// grids are plain data; a window shows one through an observer, so a refill
// of 20,000 rows writes texts, not widgets.
#pragma once

#include <cstdint>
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

    const std::string& Text(int32_t row, int32_t col) const {
        return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
    }
    void SetText(int32_t row, int32_t col, std::string text) {
        cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)] = std::move(text);
    }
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

private:
    int32_t rows_ = 0;
    int32_t cols_ = 0;
    std::vector<std::string> cells_;
    std::vector<int> widths_;
    bool redraw_ = true;
    Observer* observer_ = nullptr;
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
