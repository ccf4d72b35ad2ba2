/*
 * Connects the widgets of the two-tone editor to form_, which holds the state and makes the
 * decisions. Entering a code cell or double-clicking a decode cell asks the form which editor is
 * open; ShowCodeEditors and ShowDecodeEditors then place or hide the widgets to match. Typed text
 * follows into the form at each change, and the form's Enter and commit methods take it from
 * there. Decode edits are committed by events outside the editor: a click on the grid or a tab, or
 * the focus arriving there. The form loads from WorkingData() when the window is built and is
 * handed the same data again on OK.
 */
#include "signalling/gui/frm_2tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>

#include "datamodel/codeplug.h"
#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/lang_text.h"
#include "lists/gui/list_grid_view.h"
#include "platform/gui/fit_to_screen.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QString Option(int key) { return Q(GetLangText(key, "OPTION")); }

// The label gap is in twips, as the placing helpers take it; the sizes below it are pixels.
constexpr double kLabelGapTwips = 100;
constexpr int kBoxHeight = 24;
constexpr int kGridRowHeight = 20;
constexpr int kCodeGridWidth = 470;
constexpr int kDecodeGridWidth = 740;

// Names take the characters the radio takes one byte each in the system code
// page, but for "\" and "~".
constexpr TextRule kNameRule{.refused = "\\~", .oneByteChars = true};

// The row-number column drawn in its own blue.
class NumberColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base call, which fills the option from the model, and for column 0 alone,
        // so the other columns keep the grid's colour.
        if (index.column() == 0) option->palette.setColor(QPalette::Text, QColor(0, 0, 255));
    }
};

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter; both
    // count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Ctrl+C, Ctrl+V and Ctrl+X do nothing in the in-cell editors.
bool IsClipboardKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<const QKeyEvent*>(event);
    return k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut);
}

}  // namespace

// The order matters: the widgets must exist before texts and geometry are applied, and the form
// must be loaded before its lists, settings and editors are shown.
Frm2Tone::Frm2Tone(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm2Tone");
    BuildControls();
    // Form_Load
    Text1->hide();
    Text3->hide();
    // The page is switched off but still built, so ShowSettings can fill its boxes like the
    // others.
    SSTab1->setTabEnabled(1, false);
    ApplyTwoToneTexts();
    form_.Load(WorkingData());
    SetUpTwoToneGrids();
    ShowSettings();
    ShowCodeEditors();
    ShowDecodeEditors();
}

Frm2Tone::~Frm2Tone() {
    // The grids show texts of the form, which goes before the child widgets.
    disconnect(focusWatch_);
    for (ListGridView* g : {MSHFlexGrid1, MSHFlexGrid2}) {
        // The selection model and the scroll bar send signals of their own, which disconnecting
        // the grid alone would leave connected. With them cut, deleting the grid can't call back
        // into this window.
        g->selectionModel()->disconnect(this);
        g->verticalScrollBar()->disconnect(this);
        g->disconnect(this);
        delete g;
    }
}

void Frm2Tone::BuildControls() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(8, 8, 780, 580);
    for (int p = 0; p < 3; ++p) {
        Pages[static_cast<size_t>(p)] = new QWidget;
        Pages[static_cast<size_t>(p)]->setObjectName(QStringLiteral("SSTab1_%1").arg(p));
        SSTab1->addTab(Pages[static_cast<size_t>(p)], QString());
    }
    auto label = [](QWidget* parent, const QString& name, int y) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        // Only the height is settled here; ApplyTwoToneTexts sets the final position once the
        // label has its text and width.
        l->move(0, y + 4);
        return l;
    };
    auto combo = [this](QWidget* parent, const QString& name, int x, int y, int w) {
        auto* c = new QComboBox(parent);
        c->setObjectName(name);
        c->setGeometry(x, y, w, kBoxHeight);
        c->setMaxVisibleItems(16);
        c->installEventFilter(this);
        return c;
    };
    auto lineEdit = [](QWidget* parent, const QString& name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        return e;
    };

    // Page 0: timings, side tone, code grid.
    QWidget* page0 = Pages[0];
    for (int j = 0; j < 5; ++j) {
        const int y = 16 + j * 34;
        Label1[static_cast<size_t>(j)] = label(page0, QStringLiteral("Label1_%1").arg(j), y);
        Combo1[static_cast<size_t>(j)] = combo(page0, QStringLiteral("Combo1_%1").arg(j), 160, y, 100);
        // activated comes from the user's choice alone, so filling the box from the form doesn't
        // report back as a choice.
        connect(Combo1[static_cast<size_t>(j)], &QComboBox::activated, this,
                [this, j](int entry) { form_.Combo1_Click(j, entry); });
    }
    Check1 = new QCheckBox(page0);
    Check1->setObjectName("Check1");
    Check1->setGeometry(20, 16 + 5 * 34, 240, kBoxHeight);
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { form_.Check1_Click(on); });
    // The view works on the form's own grid object, so it must not outlive form_; the destructor
    // deletes both views for that reason.
    MSHFlexGrid1 = new ListGridView(-1, form_.MSHFlexGrid1, page0);
    MSHFlexGrid1->setObjectName("MSHFlexGrid1");
    Text1 = lineEdit(page0, "Text1");
    BindTextRule(Text1, kDecimalBox);
    Text3 = lineEdit(page0, "Text3");
    BindTextRule(Text3, kNameRule);

    // Page 1: the single decode pair.
    QWidget* page1 = Pages[1];
    for (int i = 0; i < 2; ++i) {
        const int y = 20 + i * 34;
        Label3[static_cast<size_t>(i)] = label(page1, QStringLiteral("Label3_%1").arg(i), y);
        Text2[static_cast<size_t>(i)] = lineEdit(page1, QStringLiteral("Text2_%1").arg(i));
        Text2[static_cast<size_t>(i)]->setGeometry(200, y, 120, kBoxHeight);
    }
    Label2[0] = label(page1, "Label2_0", 20 + 2 * 34);
    Combo2[0] = combo(page1, "Combo2_0", 200, 20 + 2 * 34, 200);
    connect(Combo2[0], &QComboBox::activated, this, [this](int entry) { form_.Combo2_Click(0, entry); });

    // Page 2: the decode table.
    QWidget* page2 = Pages[2];
    MSHFlexGrid2 = new ListGridView(-1, form_.MSHFlexGrid2, page2);
    MSHFlexGrid2->setObjectName("MSHFlexGrid2");
    Text2[2] = lineEdit(page2, "Text2_2");
    Text2[3] = lineEdit(page2, "Text2_3");
    Combo2[1] = combo(page2, "Combo2_1", 0, 0, 100);
    Text4 = lineEdit(page2, "Text4");
    BindTextRule(Text4, kNameRule);
    connect(Combo2[1], &QComboBox::activated, this, [this](int entry) { form_.Combo2_Click(1, entry); });
    // The loop covers all four boxes, and the last two are created with page 2, so it can't move
    // up to page 1.
    for (QLineEdit* box : Text2) BindTextRule(box, kDecimalBox);
    // After the text rules, so that Enter reaches the window's own moves first.
    for (QLineEdit* box : {Text1, Text3, Text2[0], Text2[1], Text2[2], Text2[3], Text4}) box->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(Text2[2]), static_cast<QWidget*>(Text2[3]),
                       static_cast<QWidget*>(Combo2[1]), static_cast<QWidget*>(Text4)})
        w->hide();

    // The form sees every box's text as it is typed.
    auto follow = [this](QLineEdit* box, CellBox& into) {
        // textChanged also fires when code sets the text, so what the Show methods put into a box
        // is written back to the field it came from. The captured reference points into form_.
        connect(box, &QLineEdit::textChanged, this, [&into](const QString& t) { into.text = S(t); });
    };
    follow(Text1, form_.Text1);
    follow(Text3, form_.Text3);
    follow(Text4, form_.Text4);
    for (size_t i = 0; i < Text2.size(); ++i) follow(Text2[i], form_.Text2[i]);

    for (ListGridView* g : {MSHFlexGrid1, MSHFlexGrid2}) {
        g->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
        // A view doesn't own its delegate; the grid as parent is what deletes it.
        g->setItemDelegate(new NumberColumnDelegate(g));
        QPalette p = g->horizontalHeader()->palette();
        p.setColor(QPalette::ButtonText, QColor(0, 0, 155));
        g->horizontalHeader()->setPalette(p);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    connect(MSHFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { MSHFlexGrid1_EnterCell(); });
    // A click on the cell that is already current raises no currentChanged, so clicked is needed
    // to open its editor again. A click on another cell can raise both, and the handler then runs
    // twice.
    connect(MSHFlexGrid1, &QAbstractItemView::clicked, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(MSHFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // The form reacts to the scroll first; the boxes are then placed or hidden by what it left
        // visible.
        form_.MSHFlexGrid1_Scroll();
        ShowCodeEditors();
    });
    connect(MSHFlexGrid2, &QAbstractItemView::clicked, this, [this] { CommitDecodeCell(); });
    connect(MSHFlexGrid2, &ListGridView::rowDoubleClicked, this, [this] { MSHFlexGrid2_DblClick(); });
    connect(SSTab1->tabBar(), &QTabBar::tabBarClicked, this, [this] { CommitDecodeCell(); });
    // The decode editors commit when the focus comes back to the grid or
    // reaches the tab strip (Enter in an editor sends it to the grid).
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The new widget is null when the focus leaves the application, so switching to another
        // program doesn't commit the open cell.
        if (now && (now == MSHFlexGrid2 || now == SSTab1->tabBar() || now == SSTab1)) CommitDecodeCell();
    });

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandOK->setGeometry(570, 596, 100, 28);
    CommandCancel->setGeometry(680, 596, 100, 28);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* b : {CommandOK, CommandCancel}) b->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm2Tone::CommandCancel_Click);
    setFixedSize(796, 634);
    FitWindowToScreen(this, {CommandOK, CommandCancel});
}

void Frm2Tone::ApplyTwoToneTexts() {
    setWindowTitle(Option(60051));
    SSTab1->setTabText(0, Option(60043));
    SSTab1->setTabText(1, Option(60044));
    SSTab1->setTabText(2, Option(60044));
    constexpr int kTimingKeys[5] = {60045, 60046, 60047, 60048, 60307};
    for (int j = 0; j < 5; ++j) Label1[static_cast<size_t>(j)]->setText(Option(kTimingKeys[j]));
    Check1->setText(Option(60312));
    Label2[0]->setText(Option(60050));
    Label3[0]->setText(Option(60054));
    Label3[1]->setText(Option(60055));
    CommandOK->setText(Option(60024));
    CommandCancel->setText(Option(60025));
    for (int j = 0; j < 5; ++j) {
        // The label has to take the size of its new text first, because it is placed by its
        // distance to the left of the box.
        Label1[static_cast<size_t>(j)]->adjustSize();
        PlaceLabelLeftOfCombo(Label1[static_cast<size_t>(j)], Combo1[static_cast<size_t>(j)], kLabelGapTwips);
    }
    Label2[0]->adjustSize();
    PlaceLabelLeftOfCombo(Label2[0], Combo2[0], kLabelGapTwips);
    for (int i = 0; i < 2; ++i) {
        Label3[static_cast<size_t>(i)]->adjustSize();
        PlaceLabelLeftOfText(Label3[static_cast<size_t>(i)], Text2[static_cast<size_t>(i)], kLabelGapTwips);
    }
}

// Makes each grid tall enough for its header and every row, which PlaceEditor relies on, and
// shares out the column widths in twips.
void Frm2Tone::SetUpTwoToneGrids() {
    const int header = TwipsToPixels(500);
    const int frame = 2 * MSHFlexGrid1->frameWidth();
    MSHFlexGrid1->setGeometry(280, 10, kCodeGridWidth, header + kTwoToneCodeCount * kGridRowHeight + frame);
    MSHFlexGrid2->setGeometry(10, 10, kDecodeGridWidth, header + kTwoToneDecodeCount * kGridRowHeight + frame);

    ListGrid& codes = form_.MSHFlexGrid1;
    const int codeWidth = static_cast<int>(PixelsToTwips(kCodeGridWidth));
    // What remains after the number column (500) and a reserve of 300 is split in three: at 15
    // twips a pixel, 470 pixels are 7050 twips and each part is 2083.
    const int third = (codeWidth - 500 - 300) / 3;
    codes.SetColWidth(0, 500);
    codes.SetColWidth(1, third);
    codes.SetColWidth(2, third);
    codes.Reset();
    MSHFlexGrid1->SetTrailingColumnWidth(TwipsToPixels(third));

    ListGrid& decodes = form_.MSHFlexGrid2;
    constexpr int kDecodeWidths[] = {500, 1250, 1250, 2200};
    for (int c = 0; c < 4; ++c) decodes.SetColWidth(c, kDecodeWidths[c]);
    decodes.Reset();
    // 5200 is the sum of the four widths above, so a change there must be made here too. At 15
    // twips a pixel the last column gets 11100 - 5200 - 350 = 5550 twips.
    MSHFlexGrid2->SetTrailingColumnWidth(TwipsToPixels(PixelsToTwips(kDecodeGridWidth) - 5200 - 350));
}

void Frm2Tone::ShowSettings() {
    auto fill = [](QComboBox* box, const SignalChoice& c) {
        const QSignalBlocker quiet(box);
        box->clear();
        for (const std::string& s : c.items) box->addItem(Q(s));
        // The index comes last because clearing the box and adding its first entry both move the
        // current index.
        box->setCurrentIndex(c.index);
    };
    for (size_t j = 0; j < Combo1.size(); ++j) fill(Combo1[j], form_.Combo1[j]);
    fill(Combo2[0], form_.Combo2[0]);
    fill(Combo2[1], form_.Combo2[1]);
    Check1->setChecked(form_.Check1.on);
    Text2[0]->setText(Q(form_.Text2[0].text));
    Text2[1]->setText(Q(form_.Text2[1].text));
}

// ---- Code grid ----

void Frm2Tone::MSHFlexGrid1_EnterCell() {
    const int row = MSHFlexGrid1->CurrentGridRow();
    const int col = MSHFlexGrid1->CurrentGridCol();
    // Grid rows count the header as row 0, so grid row 1 is model row 0; below 1 there is no code
    // to edit.
    if (row < 1) return;
    // When the form refuses the cell, the move to column 1 raises currentChanged and runs this
    // method again, and that run shows the editors.
    if (!form_.MSHFlexGrid1_EnterCell(row, col)) {
        // Enters (row, 1) anew.
        MSHFlexGrid1->setCurrentIndex(MSHFlexGrid1->GridModel()->index(row - 1, 1));
        return;
    }
    ShowCodeEditors();
}

void Frm2Tone::MoveCodeCell(GridCell to) {
    // The editor of the new cell opens through currentChanged, not from here; a target equal to
    // the current cell raises no signal.
    MSHFlexGrid1->setCurrentIndex(MSHFlexGrid1->GridModel()->index(to.row - 1, to.col));
}

void Frm2Tone::ShowCodeEditors() {
    for (auto [box, state] : {std::pair{Text1, &form_.Text1}, std::pair{Text3, &form_.Text3}}) {
        if (!state->visible) {
            box->hide();
            continue;
        }
        // Setting the text again, even unchanged, would clear the box's undo history, so it is set
        // only when it differs.
        if (box->text() != Q(state->text)) box->setText(Q(state->text));
        PlaceEditor(box, MSHFlexGrid1, form_.CurCodeRow, form_.CurCodeCol, true);
    }
}

// ---- Decode grid ----

void Frm2Tone::CommitDecodeCell() {
    // One user action can lead here more than once, such as a click on the grid that first moves
    // the focus and then raises clicked, so the form's commit has to stand repeated calls.
    form_.CommitDecodeCell();
    ShowDecodeEditors();
}

void Frm2Tone::MSHFlexGrid2_DblClick() {
    const int row = MSHFlexGrid2->CurrentGridRow();
    const int col = MSHFlexGrid2->CurrentGridCol();
    if (row < 1) return;
    // The form tracks a single current decode cell, so the open one is committed before another is
    // opened.
    CommitDecodeCell();
    const int opened = form_.MSHFlexGrid2_DblClick(row, col);
    // The form may open a different column from the one clicked; the grid's current cell then
    // follows. This grid has no currentChanged handler, so the move starts nothing further.
    if (opened != col) MSHFlexGrid2->setCurrentIndex(MSHFlexGrid2->GridModel()->index(row - 1, opened));
    ShowDecodeEditors();
}

void Frm2Tone::ShowDecodeEditors() {
    const int row = form_.CurDecodeRow;
    const int col = form_.CurDecodeCol;
    const std::pair<QLineEdit*, CellBox*> boxes[] = {
        {Text2[2], &form_.Text2[2]}, {Text2[3], &form_.Text2[3]}, {Text4, &form_.Text4}};
    for (auto [box, state] : boxes) {
        if (!state->visible) {
            box->hide();
            continue;
        }
        if (box->text() != Q(state->text)) box->setText(Q(state->text));
        PlaceEditor(box, MSHFlexGrid2, row, col, true);
    }
    if (!form_.Combo2Visible) {
        Combo2[1]->hide();
    } else {
        const QSignalBlocker quiet(Combo2[1]);
        Combo2[1]->setCurrentIndex(form_.Combo2[1].index);
        // The combo box keeps its own preferred height instead of being squeezed into the 20-pixel
        // row.
        PlaceEditor(Combo2[1], MSHFlexGrid2, row, col, false);
    }
}

void Frm2Tone::PlaceEditor(QWidget* editor, ListGridView* grid, int row, int col, bool cellHeight) {
    // The grids show all their rows, so a cell never scrolls out of sight.
    const QModelIndex at = grid->GridModel()->index(row - 1, col);
    const QRect cell = grid->visualRect(at);
    // visualRect answers in viewport coordinates, but the editor is a child of the page, beside
    // the grid, so the corner is converted to the page's coordinates.
    const QPoint topLeft = grid->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    editor->setGeometry(topLeft.x(), topLeft.y(), cell.width(),
                        cellHeight ? cell.height() : editor->sizeHint().height());
    editor->show();
    // Grid and editor are siblings; raising the editor keeps it drawn over the cell.
    editor->raise();
    editor->setFocus();
    // With the whole text selected, the first key typed replaces the old value. For the combo box
    // the cast gives null and nothing is selected.
    if (auto* box = qobject_cast<QLineEdit*>(editor)) box->selectAll();
}

// ---- Keys and focus ----

void Frm2Tone::EditorEnter(QObject* editor) {
    if (editor == Text1) {
        // The form handles the entry and returns the cell to go to; moving there opens the next
        // editor.
        MoveCodeCell(form_.Text1_Enter());
    } else if (editor == Text3) {
        MoveCodeCell(form_.Text3_Enter());
    } else if (editor == Text2[2] || editor == Text2[3] || editor == Text4 || editor == Combo2[1]) {
        // Nothing is committed directly here: the focus arriving at the grid triggers focusWatch_,
        // which calls CommitDecodeCell.
        MSHFlexGrid2->setFocus(Qt::OtherFocusReason);
    } else {
        // Combo1, Combo2(0): on to the next control.
        focusNextChild();
    }
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* event) {
    // Text2(0) and Text2(1) move on through their text rule.
    if (IsEnter(event) && watched != Text2[0] && watched != Text2[1]) {
        // Returning true ends the key here, so neither the box nor the dialog acts on it a second
        // time.
        EditorEnter(watched);
        return true;
    }
    // Only the two name boxes stop these keys here; the tone boxes let them through to the steps
    // below.
    if (IsClipboardKey(event) && (watched == Text3 || watched == Text4)) return true;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) SelectWholeText(box, event);
    if (event->type() == QEvent::FocusOut && (watched == Text2[0] || watched == Text2[1])) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows or opening a popup such as the context menu also takes the focus, but
        // the user hasn't left the box, so its text isn't processed yet.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const int i = watched == Text2[0] ? 0 : 1;
            form_.Text2_LostFocus(i);
            // The form may have changed the text on leaving, so the box shows what the form now
            // holds.
            Text2[static_cast<size_t>(i)]->setText(Q(form_.Text2[static_cast<size_t>(i)].text));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm2Tone::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Ends Enter here, before QDialog would look for a default button to press; other keys,
        // Escape among them, go on to QDialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- OK and Cancel ----

void Frm2Tone::CommandOK_Click() {
    // The data are written before accept() ends the dialog, so a caller that sees it accepted
    // finds them in place.
    form_.CommandOK(WorkingData());
    accept();
}

void Frm2Tone::CommandCancel_Click() { reject(); }

}  // namespace vq
