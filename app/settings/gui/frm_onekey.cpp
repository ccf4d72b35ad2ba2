/*
 * Edits the grids of a form in tables, with one set of floating editors laid over the cell being
 * changed. A double click or Enter asks the form which editor the cell needs, and that widget is
 * then filled and placed. The edit is stored once the focus reaches a table, the tab strip or one
 * of the two bottom buttons: the widget is read into the form, the form stores it, and the grid is
 * drawn again. Grid cells count from 1, because row 0 and column 0 hold the headers, while table
 * cells count from 0.
 */
#include "settings/gui/frm_onekey.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "datamodel/gui/form_language.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/text_filter.h"
#include "lists/gui/frm_contact_sel.h"
#include "platform/gui/fit_to_screen.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kHeaderTwips = 500;

}  // namespace

Frm_OneKey::Frm_OneKey(QWidget* parent) : QDialog(parent), RunModal([](QDialog& d) { return d.exec(); }) {
    setObjectName("Frm_OneKey");
    BuildControls();
    ShowOneKeyCaptions();
    form_.Form_Load();
    for (int g = 0; g < kOneKeyGridCount; ++g) ShowGrid(g);
    // Child widgets that are not hidden explicitly would appear together with the window.
    HideCellEditors();
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// Without this, focus changes that come while the child widgets are being destroyed could still
// call FocusChanged, when form_ and the other members are already gone.
Frm_OneKey::~Frm_OneKey() { disconnect(focusWatch_); }

void Frm_OneKey::ShowOneKeyCaptions() {
    setWindowTitle(LangText(30300));
    for (int p = 0; p < kOneKeyGridCount; ++p) SSTab1->setTabText(p, LangText(30301 + p));
    SetOkCancelCaptions(this);
}

void Frm_OneKey::BuildControls() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(10, 10, 900, 560);
    // A click on the tab strip gives it the focus, which stores an open edit.
    SSTab1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (int g = 0; g < kOneKeyGridCount; ++g) {
        auto* t = new QTableWidget;
        t->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(g));
        // The tables do not edit by themselves; a change goes through the floating editors and the
        // form.
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->horizontalHeader()->setMinimumHeight(TwipsToPixels(kHeaderTwips));
        t->installEventFilter(this);
        connect(t, &QTableWidget::cellDoubleClicked, this,
                [this, g](int row, int col) { MSFlexGrid1_DblClick(g, row + 1, col + 1); });
        MSFlexGrid1[static_cast<size_t>(g)] = t;
        SSTab1->addTab(t, QString());
    }
    for (int k = 0; k < 8; ++k) {
        // Number 6 gets no list, which is why HideCellEditors tests each pointer.
        if (k == 6) continue;
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        Combo1[static_cast<size_t>(k)] = c;
    }
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setMaxLength(kStatusTextMaxLength);
    // Only characters of the system code page; the byte limit follows.
    BindTextRule(Text1, TextRule{.entryKeys = true});
    // textEdited comes from the user's edits and not from setText, so writing the form's text back
    // does not call this again. It is written back only if the form changed it, which spares the
    // cursor.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.EditorText = text.toStdString();
        form_.Text1_Change();
        if (Q(form_.EditorText) != text) Text1->setText(Q(form_.EditorText));
    });
    Command_Contact = new QPushButton(this);
    Command_Contact->setObjectName("Command_Contact");
    connect(Command_Contact, &QPushButton::clicked, this, &Frm_OneKey::Command_Contact_Click);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandOK->setGeometry(710, 580, 95, 28);
    CommandCancel->setGeometry(815, 580, 95, 28);
    setFixedSize(920, 620);
    FitWindowToScreen(this, {CommandOK, CommandCancel});
    connect(CommandOK, &QPushButton::clicked, this, &Frm_OneKey::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_OneKey::ShowGrid(int grid) {
    const ListGrid& g = form_.Grids[static_cast<size_t>(grid)];
    QTableWidget* t = MSFlexGrid1[static_cast<size_t>(grid)];
    t->setUpdatesEnabled(false);
    // A grid of 11 rows and 5 columns gives a table of 10 by 4, and grid cell (3, 2) is item (2,
    // 1). Headers and widths are set only when the size changes, so a column the user has dragged
    // keeps its width when the grid is shown again.
    if (t->rowCount() != g.Rows() - 1 || t->columnCount() != g.Cols() - 1) {
        t->setRowCount(g.Rows() - 1);
        t->setColumnCount(g.Cols() - 1);
        QStringList columns, rows;
        for (int c = 1; c < g.Cols(); ++c) columns << Q(g.Text(0, c));
        for (int r = 1; r < g.Rows(); ++r) rows << Q(g.Text(r, 0));
        t->setHorizontalHeaderLabels(columns);
        t->setVerticalHeaderLabels(rows);
        t->verticalHeader()->setMinimumWidth(TwipsToPixels(g.ColWidth(0)));
        for (int c = 1; c < g.Cols(); ++c) t->setColumnWidth(c - 1, TwipsToPixels(g.ColWidth(c)));
    }
    const QPalette& p = palette();
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c) {
            QTableWidgetItem* item = t->item(r - 1, c - 1);
            // Created on first use; setItem hands the item to the table, which then owns it.
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                t->setItem(r - 1, c - 1, item);
            }
            if (item->text() != Q(g.Text(r, c))) item->setText(Q(g.Text(r, c)));
            // Evaluated afresh on each call. The colours only show the state; whether an editor
            // opens is decided by the form's MSFlexGrid1_DblClick.
            const bool on = form_.IsCellEnabled(grid, r, c);
            item->setBackground(on ? p.base() : p.button());
            item->setForeground(on ? p.text() : p.brush(QPalette::Disabled, QPalette::Text));
        }
    t->setUpdatesEnabled(true);
}

QWidget* Frm_OneKey::OpenEditorWidget() const {
    switch (form_.OpenEditor) {
        case CellEditor::QuickType: return Combo1[0];
        case CellEditor::QuickCode: return Combo1[1];
        case CellEditor::StatusText: return Text1;
        case CellEditor::KeyKind: return Combo1[2];
        case CellEditor::KeyFunction: return Combo1[3];
        case CellEditor::KeyCallMode: return Combo1[4];
        case CellEditor::KeyTarget: return Combo1[5];
        case CellEditor::KeyContact: return Command_Contact;
        case CellEditor::KeyAction: return Combo2;
        case CellEditor::KeyMessage: return Combo1[7];
        case CellEditor::None: break;
    }
    return nullptr;
}

void Frm_OneKey::HideCellEditors() {
    for (QComboBox* c : Combo1)
        if (c) c->hide();
    Combo2->hide();
    Text1->hide();
    Command_Contact->hide();
}

void Frm_OneKey::MSFlexGrid1_DblClick(int grid, int row, int col) {
    // On false nothing opens. On true the form must have set OpenEditor to a real editor, since
    // the steps below rely on having a widget.
    if (!form_.MSFlexGrid1_DblClick(grid, row, col)) return;
    QWidget* editor = OpenEditorWidget();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->clear();
        for (const OptionChoice& c : form_.EditorList) combo->addItem(Q(c.text), c.code);
        combo->setCurrentIndex(form_.EditorSelection);
    } else if (editor == Text1) {
        Text1->setText(Q(form_.EditorText));
    } else if (editor == Command_Contact) {
        Command_Contact->setText(Q(form_.ContactCaption));
        Command_Contact->setToolTip(Q(form_.ContactTip));
    }
    QTableWidget* t = MSFlexGrid1[static_cast<size_t>(grid)];
    // visualRect is relative to the table's viewport, while the editors are children of the
    // window, hence the mapping.
    const QRect cell = t->visualRect(t->model()->index(row - 1, col - 1));
    const QPoint at = t->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    const bool cellHeight = editor == Text1 || editor == Command_Contact;
    editor->setGeometry(at.x(), at.y(), cell.width(), cellHeight ? cell.height() : editor->sizeHint().height());
    editor->show();
    editor->raise();
    editor->setFocus();
}

void Frm_OneKey::ReadEditor() {
    QWidget* editor = OpenEditorWidget();
    if (!editor || !editor->isVisible()) {
        form_.OpenEditor = CellEditor::None;  // stored only while shown
        return;
    }
    // The contact button has nothing to read here, because its choice goes through
    // BeginContactPick and EndContactPick.
    if (auto* combo = qobject_cast<QComboBox*>(editor)) form_.EditorSelection = combo->currentIndex();
    if (editor == Text1) form_.EditorText = Text1->text().toStdString();
}

void Frm_OneKey::StoreCellEdit() {
    if (form_.EditGrid < 0) return;
    // Reading has to come before hiding, because ReadEditor drops an editor that is not visible.
    // EditGrid must still name the grid after the form has stored, as ShowGrid uses it.
    ReadEditor();
    form_.StoreCellEdit();
    HideCellEditors();
    ShowGrid(form_.EditGrid);
}

void Frm_OneKey::FocusChanged(QWidget* now) {
    // There is no focus widget when, for example, the user switches to another program; the edit
    // then stays open.
    if (!now) return;
    bool stores = now == SSTab1->tabBar() || now == CommandOK || now == CommandCancel;
    for (QTableWidget* t : MSFlexGrid1) stores = stores || now == t;
    if (stores) StoreCellEdit();
}

// The form is told before and after the picker, however it was closed, and the result of RunModal
// is not used. The edit stays open meanwhile, as FocusChanged does not count the picker's widgets.
void Frm_OneKey::Command_Contact_Click() {
    form_.BeginContactPick();
    Frm_Contact_Sel picker(this);
    RunModal(picker);
    form_.EndContactPick();
    Command_Contact->setText(Q(form_.ContactCaption));
    Command_Contact->setToolTip(Q(form_.ContactTip));
}

bool Frm_OneKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int g = 0; g < kOneKeyGridCount; ++g) {
            QTableWidget* t = MSFlexGrid1[static_cast<size_t>(g)];
            // Enter opens the current cell like a double click and is consumed, so the dialog does
            // not take it as a press on a button. Without a current cell (row -1) the key is
            // passed on.
            if (watched == t && (key == Qt::Key_Return || key == Qt::Key_Enter) && t->currentRow() >= 0) {
                MSFlexGrid1_DblClick(g, t->currentRow() + 1, t->currentColumn() + 1);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_OneKey::CommandOK_Click() {
    StoreCellEdit();  // the focus came here first; a click by other means stores too
    // Comes after the open edit is stored, so that the form's OK step sees the last cell as well.
    form_.CommandOK_Click();
    accept();
}

}  // namespace vq
