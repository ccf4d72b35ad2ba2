/*
 * Shows a ListGrid in a Qt table and turns mouse and key input into signals that carry grid row
 * numbers. The model reads texts straight from the grid and, as its observer, passes changes on to
 * Qt; a reset also makes the view apply the column widths again. Model row r stands for grid row r
 * + 1, because grid row 0 supplies the header, and the methods convert at their borders. Widths
 * come from the grid, the fixed texts or the user's dragging, while the last column is sized
 * separately by the owner.
 */
#include "lists/gui/list_grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>

#include "lists/column_texts.h"
#include "platform/gui/twips.h"

namespace vq {

ListGridModel::ListGridModel(ListGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
    grid_.SetObserver(this);
}

// Unregisters so that the grid holds no pointer to a destroyed model. This call also means that
// the grid must outlive the model.
ListGridModel::~ListGridModel() { grid_.SetObserver(nullptr); }

int ListGridModel::rowCount(const QModelIndex& parent) const {
    // The header row is not counted: a grid of 20 rows gives 19 model rows. A valid parent gives 0
    // because table cells have no children.
    return parent.isValid() || grid_.Rows() < 1 ? 0 : grid_.Rows() - 1;
}

int ListGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Cols(); }

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !grid_.Contains(index.row() + 1, index.column())) return {};
    switch (role) {
        case Qt::DisplayRole: return QString::fromStdString(grid_.Text(index.row() + 1, index.column()));
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // The label column looks like the header, as a fixed column does.
            if (index.column() == 0) return QPalette().brush(QPalette::Button);
            return {};
        default: return {};
    }
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !grid_.Contains(0, section)) return {};
    return QString::fromStdString(grid_.Text(0, section));
}

// Nothing stands between begin and end because the texts live in the grid, not here. gridReset is
// emitted last, so the header has rebuilt its columns before ApplyColumnWidths sizes them.
void ListGridModel::GridReset() {
    beginResetModel();
    endResetModel();
    emit gridReset();
}

void ListGridModel::GridRowsChanged(int32_t first, int32_t last) {
    // Grid rows 3 to 5 become model rows 2 to 4. A range that starts at the header row, is
    // reversed or meets a grid without columns is ignored.
    if (grid_.Cols() < 1 || first > last || first < 1) return;
    emit dataChanged(index(first - 1, 0), index(last - 1, grid_.Cols() - 1), {Qt::DisplayRole});
}

ListGridView::ListGridView(int listType, ListGrid& grid, QWidget* parent)
    : QTableView(parent), listType_(listType), model_(new ListGridModel(grid, this)) {
    setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(listType));
    setModel(model_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setFixedHeight(TwipsToPixels(500));
    // Captions wider than their column wrap onto a second line.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(model_, &ListGridModel::gridReset, this, &ListGridView::ApplyColumnWidths);
    // sectionResized fires for widths set by code as well as for dragging; settingWidths_ tells
    // them apart. A width of 0 comes from hiding a column and is not kept as a user's choice.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        if (!settingWidths_ && width > 0) userWidths_[col] = width;
    });
    // The grid may have been filled before this view was connected, so the first widths are
    // applied by hand.
    ApplyColumnWidths();
}

int32_t ListGridView::CurrentGridRow() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int32_t ListGridView::CurrentGridCol() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

// Keeps the current column, or takes column 0 when no cell is current. Row 0, the header, and rows
// past the end are ignored.
void ListGridView::SetCurrentGridRow(int32_t row) {
    if (row < 1 || row > model_->rowCount()) return;
    setCurrentIndex(model_->index(row - 1, std::max(CurrentGridCol(), 0)));
}

void ListGridView::SelectRowFrom(int32_t row, int32_t fromCol) {
    if (row < 1 || row > model_->rowCount() || model_->columnCount() < 1) return;
    // A column outside the grid is pulled to its nearest end: 9 in a grid of five columns becomes
    // 4.
    const int first = std::clamp(fromCol, 0, model_->columnCount() - 1);
    QItemSelection sel(model_->index(row - 1, first), model_->index(row - 1, model_->columnCount() - 1));
    // NoUpdate moves the current cell without touching the selection, which the next call then
    // replaces as a whole.
    selectionModel()->setCurrentIndex(model_->index(row - 1, first), QItemSelectionModel::NoUpdate);
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

int ListGridView::FixedTextsWidth(int32_t col) const {
    // A cell's width as the grid's style sizes it (the text in the grid's
    // font and its margins), and the grid line.
    QStyleOptionViewItem cell;
    initViewItemOption(&cell);
    cell.features |= QStyleOptionViewItem::HasDisplay;
    int widest = 0;
    for (const std::string& text : ColumnFixedTexts(listType_, col)) {
        cell.text = QString::fromStdString(text);
        widest = std::max(widest, style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), this).width());
    }
    // A column without fixed texts gives 0, without the grid line's pixel, so it sets no minimum
    // in ApplyColumnWidths.
    return widest == 0 ? 0 : widest + (showGrid() ? 1 : 0);
}

void ListGridView::SetOwnColumnWidth(int col, int pixels) {
    // The flag spans both calls, since hiding or showing a column also emits sectionResized.
    settingWidths_ = true;
    setColumnHidden(col, pixels <= 0);
    if (pixels > 0) setColumnWidth(col, pixels);
    settingWidths_ = false;
}

void ListGridView::ApplyColumnWidths() {
    const ListGrid& g = model_->Grid();
    // The loop stops before the last column, whose width comes through SetTrailingColumnWidth.
    for (int32_t c = 0; c + 1 < g.Cols(); ++c) {
        const int w = g.ColWidth(c);
        int pixels = 0;
        // A grid width of 0 or less hides the column, even if the user has sized it.
        if (w > 0) {
            const auto user = userWidths_.find(c);
            // If the grid's width comes to 60 pixels and the widest fixed text needs 75, the
            // column gets 75. If the user has dragged it to 40, it gets 40.
            pixels = user != userWidths_.end() ? user->second : std::max(TwipsToPixels(w), FixedTextsWidth(c));
        }
        SetOwnColumnWidth(c, pixels);
    }
}

void ListGridView::SetTrailingColumnWidth(int pixels) {
    const int last = model_->Grid().Cols() - 1;
    if (last >= 0) SetOwnColumnWidth(last, pixels);
}

int ListGridView::FixedColumnsWidth() const {
    int sum = 0;
    const ListGrid& g = model_->Grid();
    for (int32_t c = 0; c + 1 < g.Cols(); ++c)
        if (!isColumnHidden(c)) sum += columnWidth(c);
    return sum;
}

// Counts rows that fit whole, and stops at the first that crosses the lower edge. In a viewport
// 100 pixels high with rows of 30 from its top, the fourth would end at 120, so the result is 3.
// If the rows run out before that, the result is 0, as it is for an empty grid; callers can't tell
// the two apart.
int ListGridView::CountVisibleRows() const {
    const int rows = model_->rowCount();
    const int top = rowAt(0);
    if (top < 0) return 0;
    const int height = viewport()->height();
    int count = 0;
    for (int r = top; r < rows; ++r) {
        if (rowViewportPosition(r) + rowHeight(r) > height) return count;
        ++count;
    }
    return 0;
}

bool ListGridView::IsRowVisible(int32_t row) const {
    if (row < 1 || row > model_->rowCount()) return false;
    // A row scrolled partly off the top has a negative position and doesn't count as visible.
    const int y = rowViewportPosition(row - 1);
    return y >= 0 && y + rowHeight(row - 1) <= viewport()->height();
}

void ListGridView::SetTopRow(int32_t row) {
    if (row < 1 || row > model_->rowCount()) return;
    scrollTo(model_->index(row - 1, std::max(CurrentGridCol(), 0)), QAbstractItemView::PositionAtTop);
}

int32_t ListGridView::TopRow() const {
    const int r = rowAt(0);
    return r < 0 ? 0 : r + 1;
}

bool ListGridView::event(QEvent* event) {
    // The owner's keys go to the grid even where the window has a shortcut
    // on them, so that a key runs its command once.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsOwnerKey && IsOwnerKey(k->key(), k->modifiers())) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering the shortcut, so it arrives in keyPressEvent.
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void ListGridView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter is tested before IsOwnerKey, so plain Enter acts as a double click whatever the owner
    // claims. Ctrl+Enter goes on to the owner's test.
    if (enter && !(event->modifiers() & Qt::ControlModifier)) {
        if (CurrentGridRow() > 0) emit rowDoubleClicked();
        event->accept();
        return;
    }
    if (IsOwnerKey && IsOwnerKey(event->key(), event->modifiers())) {
        emit ownerKeyPressed(event->key(), event->modifiers());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A right press doesn't reach the base class, so the current cell and the selection stay as they
// were. The signal therefore carries the cell under the pointer.
void ListGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid()) emit rightButtonPressed(at.row() + 1, at.column(), event->globalPosition().toPoint());
    event->accept();
}

void ListGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class goes first, so its own handling is complete when receivers of
    // rowDoubleClicked run.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) emit rowDoubleClicked();
}

void ListGridView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    const bool plain = event->modifiers() == Qt::NoModifier && event->buttons() == Qt::NoButton;
    // Qt reports one step of a common wheel as 120. Finer devices send other values and fall
    // through to normal scrolling.
    if (plain && (delta == 120 || delta == -120) && event->angleDelta().x() == 0) {
        const int32_t row = CurrentGridRow();
        const int32_t next = row + (delta > 0 ? -1 : 1);
        // At the first or last row, or with no current row, nothing moves, yet the event is still
        // accepted so that the grid doesn't scroll instead.
        if (row > 0 && next >= 1 && next <= model_->rowCount()) {
            setCurrentIndex(model_->index(next - 1, CurrentGridCol()));
            scrollTo(currentIndex());
        }
        event->accept();
        return;
    }
    QTableView::wheelEvent(event);
}

}  // namespace vq
