/*
 * Runs a modal contact chooser on a table of kPickerColumns columns. Form_Load resets the state,
 * then ShowContactGrid loads choices_ and lays them out row by row, so entry k sits at row k /
 * kPickerColumns and column k % kPickerColumns. That same k links the grid to choices_ and is what
 * marked_ stores. Moving the current cell shortens the old cell's text and lengthens the new
 * one's. A double click or Enter writes the entry to the shared pick state before the dialog is
 * accepted.
 */
#include "lists/gui/frm_contact_sel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "datamodel/fixed_text.h"
#include "datamodel/gui/form_language.h"
#include "platform/gui/fit_to_screen.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

constexpr int kColumnTwips = 2920;
constexpr int kDesignRows = 2;
constexpr int kCellPadding = 12;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Frm_Contact_Sel::Frm_Contact_Sel(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_Contact_Sel");
    MSFlexGrid1 = new QTableWidget(kDesignRows, kPickerColumns, this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MSFlexGrid1);
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, &Frm_Contact_Sel::MSFlexGrid1_SelChange);
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, &Frm_Contact_Sel::MSFlexGrid1_DblClick);
    const int columnWidth = TwipsToPixels(kColumnTwips);
    for (int c = 0; c < kPickerColumns; ++c) MSFlexGrid1->setColumnWidth(c, columnWidth);
    resize(columnWidth * kPickerColumns + 24, 320);
    LimitToScreen(this);
    Form_Load();
}

// marked_ goes back to -1 before the list is loaded again. ShowContactGrid sets it only when an
// entry is preselected, so an old value would otherwise index into a new and perhaps shorter
// choices_.
void Frm_Contact_Sel::Form_Load() {
    setWindowTitle(LangText(99119));
    ContactPickDone = 0;
    marked_ = -1;
    ShowContactGrid();
}

// With six columns, k = 8 is row 1, column 2. The width is that of the text just set, but not
// below the design width, so a short name brings the column back to normal.
void Frm_Contact_Sel::ShowCell(int k, const QString& text) {
    QTableWidgetItem* item = MSFlexGrid1->item(k / kPickerColumns, k % kPickerColumns);
    if (item) item->setText(text);
    // The marked cell's long text is wider than a column: its column widens
    // while it shows it, and narrows again with the short name.
    const int need = MSFlexGrid1->fontMetrics().horizontalAdvance(text) + kCellPadding;
    MSFlexGrid1->setColumnWidth(k % kPickerColumns, std::max(TwipsToPixels(kColumnTwips), need));
}

void Frm_Contact_Sel::ShowContactGrid() {
    MSFlexGrid1->setUpdatesEnabled(false);
    // setCurrentCell below would otherwise emit currentCellChanged and run MSFlexGrid1_SelChange
    // in the middle of the fill.
    const QSignalBlocker block(MSFlexGrid1);
    choices_ = LoadContactChoices(ContactPickAllowNone != 0);
    const int n = static_cast<int>(choices_.size());
    // With no rows to show, the grid keeps the rows it has, which on the first load are the empty
    // design rows.
    if (const int rows = PickerRows(choices_.size()); rows > 0) {
        MSFlexGrid1->clearContents();
        MSFlexGrid1->setRowCount(rows);
    }
    for (int e = 0; e < n; ++e) {
        auto* item = new QTableWidgetItem(Q(choices_[static_cast<size_t>(e)].name));
        item->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(e / kPickerColumns, e % kPickerColumns, item);
    }
    const int pre = PreselectedChoice(choices_, ContactPickName, ContactPickId, ContactPickCallType);
    if (pre >= 0) {
        MSFlexGrid1->setCurrentCell(pre / kPickerColumns, pre % kPickerColumns);
        ShowCell(pre, Q(ChoiceLongText(choices_[static_cast<size_t>(pre)])));
        marked_ = pre;
    } else if (n > 0) {
        // Signals are still blocked, so this cell becomes current without being marked: it shows
        // the short name and marked_ stays -1.
        MSFlexGrid1->setCurrentCell(0, 0);
    }
    MSFlexGrid1->setUpdatesEnabled(true);
}

void Frm_Contact_Sel::MSFlexGrid1_SelChange() {
    // The old cell must be reset before the new one is shown. Cells 1 and 7 share column 1, and
    // narrowing it last would cut off the new long text.
    if (marked_ >= 0) ShowCell(marked_, Q(choices_[static_cast<size_t>(marked_)].name));
    // Without a current cell both parts are -1, which gives a negative k that the range check
    // drops.
    const int k = MSFlexGrid1->currentRow() * kPickerColumns + MSFlexGrid1->currentColumn();
    if (k >= 0 && k < static_cast<int>(choices_.size())) {
        ShowCell(k, Q(ChoiceLongText(choices_[static_cast<size_t>(k)])));
        marked_ = k;
    }
}

// Works from the current cell rather than the signal's arguments, because the Enter key calls it
// too. Cells after the last choice have no item and are ignored.
void Frm_Contact_Sel::MSFlexGrid1_DblClick() {
    const int k = MSFlexGrid1->currentRow() * kPickerColumns + MSFlexGrid1->currentColumn();
    const QTableWidgetItem* item = MSFlexGrid1->currentItem();
    if (!item || TrimFixedString(item->text().toStdString()).empty()) return;
    if (k < 0 || k >= static_cast<int>(choices_.size())) return;
    PickContactChoice(choices_[static_cast<size_t>(k)]);
    accept();
}

// The table has the keyboard focus, so its keys are caught here first. Returning true keeps Enter
// and Escape from being handled a second time by the table or the dialog.
bool Frm_Contact_Sel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: MSFlexGrid1_DblClick(); return true;
            case Qt::Key_Escape: reject(); return true;
            default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vq
