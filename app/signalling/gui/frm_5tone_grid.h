// The five-tone code grid on screen: a table view over the texts of the
// editor's ListGrid, with the header captions in dark blue and the entry
// numbers in blue. The view takes no typing; the editor lays its in-cell
// editors over the current cell.
#pragma once

#include <QTableView>

#include "lists/gui/list_grid_view.h"

namespace vq {

class FiveToneGridModel : public ListGridModel {
    Q_OBJECT
public:
    using ListGridModel::ListGridModel;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

class FiveToneGridView : public QTableView {
    Q_OBJECT
public:
    FiveToneGridView(ListGrid& grid, QWidget* parent);
    FiveToneGridModel* GridModel() const { return model_; }
    // The model index of grid cell (row, col); grid row r is model row r - 1.
    QModelIndex CellIndex(int row, int col) const { return model_->index(row - 1, col); }

private:
    FiveToneGridModel* model_;
};

}  // namespace vq
