/*
 * Shows a ListGrid as a table, taking cell contents from ListGridModel and adding only colours and
 * centred headings. The view creates its model as a child object and works on the caller's grid by
 * reference, so the grid must outlive the view.
 */
#include "signalling/gui/frm_5tone_grid.h"

#include <QColor>
#include <QHeaderView>

#include "platform/gui/twips.h"

namespace vq {

QVariant FiveToneGridModel::data(const QModelIndex& index, int role) const {
    // The first column is drawn in blue; other cells and roles keep the base model's answer.
    if (role == Qt::ForegroundRole && index.isValid() && index.column() == 0) return QColor(0, 0, 255);
    return ListGridModel::data(index, role);
}

QVariant FiveToneGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::ForegroundRole) return QColor(0, 0, 155);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return ListGridModel::headerData(section, orientation, role);
}

FiveToneGridView::FiveToneGridView(ListGrid& grid, QWidget* parent)
    : QTableView(parent), model_(new FiveToneGridModel(grid, this)) {
    setObjectName("MSHFlexGrid1");
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Qt's own cell editing is off, so a double click or key press does not open an editor inside
    // the table.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the font: a font 16 pixels high gives rows of 24.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setFixedHeight(TwipsToPixels(500));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths are kept in twips in the grid and converted here.
    const auto widths = [this] {
        const ListGrid& g = model_->Grid();
        for (int c = 0; c < g.Cols(); ++c) setColumnWidth(c, TwipsToPixels(g.ColWidth(c)));
    };
    // Widths are applied again after a grid reset, when the column count or widths may have
    // changed, and once now for the first showing.
    connect(model_, &ListGridModel::gridReset, this, widths);
    widths();
}

}  // namespace vq
