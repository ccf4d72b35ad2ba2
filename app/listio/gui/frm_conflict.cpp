/*
 * Shows a list of text lines in a one-column, read-only grid inside a dialog. The constructor
 * takes over the lines, builds the controls and ends with Form_Load, which places the header, sets
 * the column width and then adds the rows. Each later resize fits the column and the row heights
 * to the grid again.
 */
#include "listio/gui/frm_conflict.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "datamodel/gui/form_language.h"
#include "listio/import/import_conflicts.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

// The column leaves room for the scroll bar.
constexpr int kScrollBarTwips = 300;

}  // namespace

Frm_Conflict::Frm_Conflict(std::vector<std::string> lines, QWidget* parent)
    : QDialog(parent), lines_(std::move(lines)) {
    setObjectName("Frm_Conflict");
    // Starts with one row, so that ShowConflictTexts can put the header into row 0 before
    // FillConflictGrid sets the final row count.
    MSFlexGrid1 = new QTableWidget(1, 1, this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An entry is a sentence and the rows it names: it wraps within the
    // column, and its row grows to show all of it.
    MSFlexGrid1->setWordWrap(true);
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(buttons);
    resize(TwipsToPixels(9000), TwipsToPixels(6000));
    connect(CommandClose, &QPushButton::clicked, this, &Frm_Conflict::CommandClose_Click);
    // Runs last because the steps of Form_Load write through both control pointers.
    Form_Load();
}

void Frm_Conflict::Form_Load() {
    ShowConflictTexts();
    SetConflictColumn();
    FillConflictGrid();
}

void Frm_Conflict::ShowConflictTexts() {
    setWindowTitle(LangText(29210));
    auto* header = new QTableWidgetItem(LangText(29211));
    header->setFlags(Qt::ItemIsEnabled);
    header->setTextAlignment(Qt::AlignCenter);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    MSFlexGrid1->setItem(0, 0, header);
    SetCloseCaption(this);
}

void Frm_Conflict::SetConflictColumn() {
    // The width stops at 0 when the grid is narrower than the room kept for the scroll bar.
    MSFlexGrid1->setColumnWidth(0, std::max(0, MSFlexGrid1->width() - TwipsToPixels(kScrollBarTwips)));
    // Has to follow the width change: the text wraps at the new width, which decides how tall a
    // row must be.
    MSFlexGrid1->resizeRowsToContents();
}

void Frm_Conflict::FillConflictGrid() {
    const std::vector<std::string>& lines = lines_;
    // Growing the table keeps the header in row 0. Three lines give four rows, with the text in
    // rows 1 to 3; an empty list leaves the header alone.
    MSFlexGrid1->setRowCount(static_cast<int>(lines.size()) + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto* item = new QTableWidgetItem(QString::fromStdString(lines[i]));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(item->text());
        MSFlexGrid1->setItem(static_cast<int>(i) + 1, 0, item);
    }
    MSFlexGrid1->resizeRowsToContents();
}

void Frm_Conflict::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SetConflictColumn();
}

void Frm_Conflict::CommandClose_Click() { accept(); }

}  // namespace vq
