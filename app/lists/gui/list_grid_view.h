// A list grid on screen: a table view over the texts of a ListGrid. Row 0 of
// the grid is the header, column 0 the entry labels; the view keeps no texts
// of its own, so a refill of any size costs one reset.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <map>

#include "lists/list_grid.h"

namespace vq {

class ListGridModel : public QAbstractTableModel, public ListGrid::Observer {
    Q_OBJECT
public:
    explicit ListGridModel(ListGrid& grid, QObject* parent = nullptr);
    ~ListGridModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void GridReset() override;
    void GridRowsChanged(int32_t first, int32_t last) override;

    ListGrid& Grid() const { return grid_; }

signals:
    // The grid was reset (size, widths or texts): views re-apply widths.
    void gridReset();

private:
    ListGrid& grid_;
};

// The grid view of one list type. Model row i is grid row i + 1.
class ListGridView : public QTableView {
    Q_OBJECT
public:
    ListGridView(int listType, ListGrid& grid, QWidget* parent = nullptr);

    int ListType() const { return listType_; }
    ListGridModel* GridModel() const { return model_; }
    // The grid row (1-based) of the current cell, 0 when there is none.
    int32_t CurrentGridRow() const;
    int32_t CurrentGridCol() const;
    void SetCurrentGridRow(int32_t row);
    // Selects the current row from column `fromCol` to the last column.
    void SelectRowFrom(int32_t row, int32_t fromCol);
    // Column widths from the grid (twips), each widened to the widest of its
    // choice texts and numbers in the grid's font; a column the user has
    // sized keeps the user's width. The trailing column as given.
    void ApplyColumnWidths();
    void SetTrailingColumnWidth(int pixels);
    // Sum of the widths of the shown columns 0 to Cols - 2, in pixels.
    int FixedColumnsWidth() const;
    // The number of rows visible from the top row down (0 when every row from
    // the top row to the last is visible).
    int CountVisibleRows() const;
    // Whether grid row `row` is wholly visible.
    bool IsRowVisible(int32_t row) const;
    // Scrolls so that grid row `row` is the top row (as far as the grid goes).
    void SetTopRow(int32_t row);
    int32_t TopRow() const;

    // The keys the owner handles before the grid does, and before the
    // window's shortcuts while the grid has the focus.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> IsOwnerKey;

signals:
    // A double-click on a row, or Enter.
    void rowDoubleClicked();
    // A key IsOwnerKey takes.
    void ownerKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    // The right button pressed on grid row `row` (1-based), column `col`.
    void rightButtonPressed(int32_t row, int32_t col, const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // One wheel notch with nothing held moves the current row by one; every
    // other wheel turn scrolls as usual.
    void wheelEvent(QWheelEvent* event) override;

private:
    // The least width of column `col` that shows every fixed text of it whole.
    int FixedTextsWidth(int32_t col) const;
    // Sets a column's width as the program's, not the user's.
    void SetOwnColumnWidth(int col, int pixels);

    int listType_;
    ListGridModel* model_;
    // Widths the user gave columns by dragging their borders, by column.
    std::map<int, int> userWidths_;
    bool settingWidths_ = false;
};

}  // namespace vq
