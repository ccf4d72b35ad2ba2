/*
 * Builds the five-tone editor window and keeps its widgets in step with form_, which holds the
 * values and the editing rules. A widget's signal stores a value in form_ or calls one of its
 * methods. Where that can change other controls, ShowForm then copies the whole form back into the
 * widgets. The in-cell editors are separate widgets that ShowEditors lays over a grid cell when
 * the form has set EditorPlaced. The controls must exist before the form loads, and the lists must
 * be filled before the first ShowForm selects entries in them. syncingGrid_ marks the grid moves
 * that the window makes itself.
 */
#include "signalling/gui/frm_5tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/tab_order.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/lang_text.h"
#include "platform/gui/fit_to_screen.h"
#include "platform/gui/twips.h"
#include "signalling/gui/frm_5tone_def_ts.h"
#include "signalling/gui/frm_5tone_grid.h"
#include "signalling/gui/frm_special.h"

namespace vq {
namespace {

using F = FiveToneForm;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QString Option(int key) { return Q(GetLangText(key, "OPTION")); }

constexpr int kBoxHeight = 24;
constexpr int kRowStep = 28;
constexpr double kLabelGapTwips = 100;
// Compared in eventFilter with the length left once the selection is replaced, and not set as the
// boxes' maximum length.
constexpr int kPttIdTypedChars = 24;

// Option lists: column x and row of Combo1(k).
struct Place {
    // x is in pixels; row counts steps of kRowStep below a top margin of 10.
    int x, row;
};
// Entry k places Combo1[k] at y = 10 + row * kRowStep. Entries 8 and 11 both have row 8, so they
// stand side by side at y 234.
constexpr Place kOptionPlaces[kOptionLists] = {
    {170, 0},  // own ID box
    {170, 1}, {170, 2}, {170, 3}, {170, 4},  {170, 5}, {170, 6},
    {170, 7}, {170, 8}, {170, 9}, {170, 10}, {470, 8}, {470, 9},
};
// Caption keys by the same index. Slot 1 is 0 because SetTexts takes that caption from LangText
// and starts its loop over this table at 2.
constexpr int kOptionKeys[kOptionLists] = {60072, 0,     60070, 60071, 60081, 60307, 60308,
                                           60309, 60310, 60311, 60314, 60315, 60316};

// Refilling drops the selection: the box ends on its first entry, or on -1 for an empty list, so
// the index has to be set again afterwards.
void SetItems(QComboBox* box, const std::vector<std::string>& items) {
    const QSignalBlocker hold(box);
    box->clear();
    for (const std::string& s : items) box->addItem(Q(s));
}

// Setting the index from code does not emit activated, the signal the handlers here listen to, so
// showing a value cannot be mistaken for a user's choice.
void SetIndex(QComboBox* box, int index) {
    if (box->currentIndex() != index) box->setCurrentIndex(index);
}

// Skipping an equal text matters while the user types: setText would move the cursor to the end
// and clear the undo history at each redraw.
void SetText(QLineEdit* box, const std::string& text) {
    if (box->text() != Q(text)) box->setText(Q(text));
}

// A label's right edge 100 twips left of its control, centred on it.
void PlaceLabel(QLabel* label, const QWidget* control) {
    // The size must follow the caption before the label is centred, so the text has to be set
    // first. A label 16 high beside a control 24 high starts 4 pixels below the control's top.
    label->adjustSize();
    label->move(label->x(), control->y() + (control->height() - label->height()) / 2);
    PlaceLabelLeftOfText(label, control, kLabelGapTwips);
}

}  // namespace

// form_ is constructed before the body runs because BuildGrid hands form_.MSHFlexGrid1 to the grid
// view.
Frm5Tone::Frm5Tone(QWidget* parent, ModalRunner runModal, Codeplug& target)
    : QDialog(parent), form_(target), runModal_(std::move(runModal)) {
    setObjectName("Frm5Tone");
    BuildControls();
    // The right-button menu of the code boxes is switched off while the
    // window lives.
    for (QWidget* box : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4[0]),
                         static_cast<QWidget*>(Text4[1])})
        DisableTextMenu(box);
    // Loads before FillLists reads form_.Lists and ShowForm reads the values.
    form_.Form_Load();
    SetTexts();
    FillLists();
    ShowForm();
    // The window is not shown yet, so this chooses the box that gets the focus when it opens.
    Text2->setFocus();
}

// Cleans up while form_ still exists. Left to Qt, the children would be deleted in the base class
// destructor, after the member form_ is gone.
Frm5Tone::~Frm5Tone() {
    // Closing hides the boxes, which may still report a change; the form
    // they would write to goes first.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // The grid shows the form's texts: it goes before them.
    delete MSHFlexGrid1;
    // The same four boxes as in the constructor, so each menu switched off there is restored.
    for (QWidget* box : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4[0]),
                         static_cast<QWidget*>(Text4[1])})
        RestoreTextMenu(box);
}

// ---- Building ----

void Frm5Tone::BuildControls() {
    // A maxLength of 0 leaves Qt's default limit in place, as the Text4 boxes need. The event
    // filter gives eventFilter the key and focus events of these boxes.
    auto lineEdit = [this](QWidget* parent, const QString& name, int maxLength, const TextRule& rule) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        if (maxLength > 0) e->setMaxLength(maxLength);
        BindTextRule(e, rule);
        e->installEventFilter(this);
        return e;
    };
    auto combo = [](QWidget* parent, const QString& name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(name);
        c->setMaxVisibleItems(16);
        return c;
    };
    auto label = [](QWidget* parent, const QString& name) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };
    // Auto-default is off so that Enter does not press a button that happens to have the focus.
    // The parent is the window; Command2 and Command3 are moved into their frames later.
    auto button = [this](const QString& name, int x, int y, void (Frm5Tone::*slot)()) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(x, y, 120, 28);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    // Own ID and the option lists.
    for (int k = 0; k < kOptionLists; ++k)
        Label1[static_cast<size_t>(k)] = label(this, QStringLiteral("Label1_%1").arg(k));
    Text2 = lineEdit(this, "Text2", 5, kDigitsBox);
    Text2->setGeometry(kOptionPlaces[0].x, 10, 110, kBoxHeight);
    // Keystrokes are stored as they come; the form judges the ID when the box loses the focus or
    // OK is pressed.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Text2 = S(t); });
    // Slot 0 of Combo1 stays null because Text2 takes that place, so each loop over Combo1 has to
    // start at 1.
    for (int k = 1; k < kOptionLists; ++k) {
        QComboBox* c = combo(this, QStringLiteral("Combo1_%1").arg(k));
        c->setGeometry(kOptionPlaces[k].x, 10 + kOptionPlaces[k].row * kRowStep, 130, kBoxHeight);
        connect(c, &QComboBox::activated, this, [this, k](int i) {
            form_.ChooseOption(k, i);
            ShowForm();
        });
        Combo1[static_cast<size_t>(k)] = c;
    }
    Check1 = new QCheckBox(this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(330, 10 + 10 * kRowStep, 200, kBoxHeight);
    // clicked reports user clicks only, so the setChecked call in ShowForm does not come back
    // here.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { form_.ChooseSideTone(on); });
    // Tab takes the own ID and the options row by row, left to right.
    std::vector<QWidget*> options(Combo1.begin() + 1, Combo1.end());
    options.push_back(Text2);
    options.push_back(Check1);
    ChainTabsByRows(nullptr, {options});

    // The information-code area.
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(620, 6, 330, 210);
    Label3 = label(Frame2, "Label3");
    Combo6 = combo(Frame2, "Combo6");
    Combo6->setGeometry(170, 22, 80, kBoxHeight);
    // Entry i - 1 shows the number i, so Combo6_Click receives a zero-based index: choosing "1"
    // passes 0.
    for (int i = 1; i <= kInfoCodeCount; ++i) Combo6->addItem(QString::number(i));
    connect(Combo6, &QComboBox::activated, this, [this](int i) {
        form_.Combo6_Click(i);
        ShowForm();
    });
    Frame3 = new QGroupBox(Frame2);
    Frame3->setObjectName("Frame3");
    Frame3->setGeometry(8, 54, 314, 148);
    for (int i = 0; i < 4; ++i) Label4[static_cast<size_t>(i)] = label(Frame3, QStringLiteral("Label4_%1").arg(i));
    // Rows in this frame start at y 22 and step by 28: the two lists at 22 and 50, the code at 78
    // and the name at 106.
    for (int i = 0; i < 2; ++i) {
        QComboBox* c = combo(Frame3, QStringLiteral("Combo7_%1").arg(i));
        c->setGeometry(130, 22 + i * kRowStep, 170, kBoxHeight);
        Combo7[static_cast<size_t>(i)] = c;
    }
    // The function decides how many answers are offered, so the area is redrawn after the choice.
    // Choosing an answer only stores its index.
    connect(Combo7[0], &QComboBox::activated, this, [this](int i) {
        form_.InfoCode.ChooseFunction(i);
        ShowForm();
    });
    connect(Combo7[1], &QComboBox::activated, this, [this](int i) { form_.InfoCode.ChooseAnswer(i); });
    Text5 = lineEdit(Frame3, "Text5", kInfoCodeDigits, kHexBox);
    Text5->setGeometry(130, 22 + 2 * kRowStep, 170, kBoxHeight);
    connect(Text5, &QLineEdit::textChanged, this, [this](const QString& t) { form_.InfoCode.code = S(t); });
    // The name keeps its right-button menu; a paste is filtered like typing.
    Text7 = lineEdit(Frame3, "Text7", kInfoNameChars, TextRule{.asciiOnly = true});
    Text7->setGeometry(130, 22 + 3 * kRowStep, 170, kBoxHeight);
    connect(Text7, &QLineEdit::textChanged, this, [this](const QString& t) { form_.InfoCode.name = S(t); });

    BuildGrid();

    // The lower half hangs from the grid, so BuildGrid must run first. The grid spans y 324 to
    // 623, which puts the buttons at 631, the frames at 671 and the window's height at 777.
    const int buttonsY = MSHFlexGrid1->geometry().bottom() + 8;
    Command1 = button("Command1", 10, buttonsY, &Frm5Tone::Command1_Click);
    Command4 = button("Command4", 140, buttonsY, &Frm5Tone::Command4_Click);
    CommandOK = button("CommandOK", 520, buttonsY, &Frm5Tone::CommandOK_Click);
    CommandCancel = button("CommandCancel", 650, buttonsY, &Frm5Tone::CommandCancel_Click);

    // The PTT-ID begin and end codes.
    const int framesY = buttonsY + 40;
    // The frames are 385 wide and 395 apart, at x 10 and 405, which leaves a gap of 10.
    for (int k = 0; k < 2; ++k) {
        const size_t i = static_cast<size_t>(k);
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(k));
        frame->setGeometry(10 + k * 395, framesY, 385, 96);
        Frame1[i] = frame;
        Label2[i] = label(frame, QStringLiteral("Label2_%1").arg(k));
        // The special call may place a longer code than typing can: the
        // limit is on typing only (eventFilter).
        Text4[i] = lineEdit(frame, QStringLiteral("Text4_%1").arg(k), 0, kHexBox);
        Text4[i]->setGeometry(70, 24, 300, kBoxHeight);
        connect(Text4[i], &QLineEdit::textChanged, this, [this, i](const QString& t) { form_.Text4[i] = S(t); });
        Combo4[i] = combo(frame, QStringLiteral("Combo4_%1").arg(k));
        Combo4[i]->setGeometry(10, 58, 130, kBoxHeight);
        // A new standard goes through the form and a full redraw, while a period below is only
        // stored.
        connect(Combo4[i], &QComboBox::activated, this, [this, k](int e) {
            form_.ChoosePttStandard(k, e);
            ShowForm();
        });
        Combo5[i] = combo(frame, QStringLiteral("Combo5_%1").arg(k));
        Combo5[i]->setGeometry(150, 58, 70, kBoxHeight);
        connect(Combo5[i], &QComboBox::activated, this, [this, k](int e) { form_.ChoosePttPeriod(k, e); });
    }
    Command2 = button("Command2", 0, 0, &Frm5Tone::Command2_Click);
    Command3 = button("Command3", 0, 0, &Frm5Tone::Command3_Click);
    for (int k = 0; k < 2; ++k) {
        QPushButton* b = k == 0 ? Command2 : Command3;
        // setParent hides a widget, so show() is needed afterwards or the button would stay
        // invisible in its frame. The position counts from the frame, so it is set after the move.
        b->setParent(Frame1[static_cast<size_t>(k)]);
        b->setGeometry(245, 56, 125, 28);
        b->show();
    }

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    // The height makes the box end level with the PTT-ID frames, at framesY + 96.
    Text1->setGeometry(960, 6, 200, framesY + 96 - 6);
    setFixedSize(1170, framesY + 106);
    FitWindowToScreen(this, {Command1, Command4, CommandOK, CommandCancel});
}

void Frm5Tone::BuildGrid() {
    MSHFlexGrid1 = new FiveToneGridView(form_.MSHFlexGrid1, this);
    MSHFlexGrid1->setGeometry(10, 10 + 11 * kRowStep + 6, 940, 300);
    // Model rows count from 0 and form rows from 1, so model row 0 is form row 1; columns agree.
    // The guard keeps out the moves that ShowForm makes itself, which would otherwise call
    // ShowForm again from within.
    connect(MSHFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (syncingGrid_ || !current.isValid()) return;
                form_.SetCurrentCell(current.row() + 1, current.column());
                ShowForm();
            });
    // The press has already moved the current cell through currentChanged, so the form knows the
    // new cell when the click arrives on release.
    connect(MSHFlexGrid1, &QTableView::clicked, this, [this] {
        form_.MSHFlexGrid1_Click();
        ShowForm();
    });
    connect(MSHFlexGrid1, &QTableView::doubleClicked, this, [this] {
        form_.MSHFlexGrid1_DblClick();
        ShowForm();
    });
    // Scrolling moves the cells away from under an open editor, so the form is told and the
    // editors are updated. The guard leaves out the scrolling caused by ShowForm and ShowEditors.
    for (QScrollBar* bar : {MSHFlexGrid1->verticalScrollBar(), MSHFlexGrid1->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (syncingGrid_) return;
            form_.MSHFlexGrid1_Scroll();
            ShowEditors();
        });
    }

    // The in-cell editors, laid over the current cell when it opens one.
    auto editorBox = [this](const char* name, int maxLength, const TextRule& rule) {
        // The parent is the window and not the grid, so the editor does not scroll with the cells;
        // ShowEditors works out its position.
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        BindTextRule(e, rule);
        e->installEventFilter(this);
        e->hide();
        return e;
    };
    Text3 = editorBox("Text3", 40, kHexBox);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Text3 = S(t); });
    Text6 = editorBox("Text6", 7, TextRule{.entryKeys = true});
    connect(Text6, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Neither "\" nor "~" stands in a code's text.
        QString kept = t;
        kept.remove('\\').remove('~');
        if (kept != t) {
            // setText emits textChanged again with the filtered text, and that inner call stores
            // it in the form. The cursor must not pass the new end: after typing "AB~" it stood at
            // 3 and goes to 2.
            const int at = Text6->cursorPosition();
            Text6->setText(kept);
            Text6->setCursorPosition(std::min<int>(at, kept.size()));
            return;
        }
        form_.Text6 = S(t);
    });
    // Unlike the other lists, these two need the event filter, since Enter in them moves the
    // grid's current cell.
    for (QComboBox** box : {&Combo2, &Combo3}) {
        *box = new QComboBox(this);
        (*box)->setObjectName(box == &Combo2 ? "Combo2" : "Combo3");
        (*box)->setMaxVisibleItems(16);
        (*box)->installEventFilter(this);
        (*box)->hide();
    }
    connect(Combo2, &QComboBox::activated, this, [this](int i) {
        form_.ChooseCellStandard(i);
        ShowForm();
    });
    connect(Combo3, &QComboBox::activated, this, [this](int i) { form_.ChooseCellPeriod(i); });
}

// Captions are set first and labels placed last, because a label's place depends on the width of
// its text.
void Frm5Tone::SetTexts() {
    setWindowTitle(Option(60052));
    Command4->setText(LangText(3104));
    CommandOK->setText(Option(60024));
    CommandCancel->setText(Option(60025));
    Label1[0]->setText(Option(60072));
    Label1[1]->setText(LangText(3004));
    for (int k = 2; k < kOptionLists; ++k) Label1[static_cast<size_t>(k)]->setText(Option(kOptionKeys[k]));
    for (int k = 0; k < 2; ++k) {
        Label2[static_cast<size_t>(k)]->setText(Option(60079));
        Frame1[static_cast<size_t>(k)]->setTitle(Option(k == 0 ? 60302 : 60303));
    }
    Check1->setText(Option(60312));
    for (QPushButton* b : {Command1, Command2, Command3}) b->setText(Option(60062));
    Label3->setText(Option(60095));
    const int infoKeys[4] = {60096, 60070, 60097, 60306};
    for (int i = 0; i < 4; ++i) Label4[static_cast<size_t>(i)]->setText(Option(infoKeys[i]));

    PlaceLabel(Label1[0], Text2);
    for (int k = 1; k < kOptionLists; ++k) PlaceLabel(Label1[static_cast<size_t>(k)], Combo1[static_cast<size_t>(k)]);
    PlaceLabel(Label3, Combo6);
    PlaceLabel(Label4[0], Combo7[0]);
    PlaceLabel(Label4[1], Combo7[1]);
    PlaceLabel(Label4[2], Text5);
    PlaceLabel(Label4[3], Text7);
    for (int k = 0; k < 2; ++k) PlaceLabel(Label2[static_cast<size_t>(k)], Text4[static_cast<size_t>(k)]);
}

// Combo7[1] is left out: its length depends on the chosen function, so ShowForm fills it.
void Frm5Tone::FillLists() {
    const FiveToneLists& l = form_.Lists;
    for (int k = 1; k < kOptionLists; ++k) SetItems(Combo1[static_cast<size_t>(k)], l.options[static_cast<size_t>(k)]);
    for (int k = 0; k < 2; ++k) {
        SetItems(Combo4[static_cast<size_t>(k)], l.standards);
        SetItems(Combo5[static_cast<size_t>(k)], l.periods);
    }
    SetItems(Combo2, l.standards);
    SetItems(Combo3, l.periods);
    SetItems(Combo7[0], l.functions);
}

// ---- Showing the form ----

void Frm5Tone::ShowForm() {
    // Copies the whole form rather than the part that changed, so a handler need not know what its
    // call affected.
    const FiveToneForm& f = form_;
    {
        // Without the blocker, setText would emit textChanged and write the shown text back into
        // the form.
        const QSignalBlocker h(Text2);
        SetText(Text2, f.Text2);
    }
    for (int k = 1; k < kOptionLists; ++k) {
        QComboBox* c = Combo1[static_cast<size_t>(k)];
        const QSignalBlocker h(c);
        SetIndex(c, f.Combo1[static_cast<size_t>(k)]);
    }
    Combo1[kPauseTime]->setEnabled(f.Combo1_9Enabled);
    Check1->setChecked(f.Check1);
    for (size_t k = 0; k < 2; ++k) {
        const QSignalBlocker h1(Text4[k]);
        SetText(Text4[k], f.Text4[k]);
        SetIndex(Combo4[k], f.Combo4[k]);
        SetIndex(Combo5[k], f.Combo5[k]);
    }
    QString info = Q(f.Text1);
    // The text box returns plain "\n" line ends, so the form's text is converted before the
    // comparison; otherwise it would differ each time and a redraw would reset the scroll
    // position. One final line end is dropped to avoid an empty last line: "a\r\nb\r\n" becomes
    // "a\nb".
    info.replace("\r\n", "\n");
    if (info.endsWith('\n')) info.chop(1);
    if (Text1->toPlainText() != info) Text1->setPlainText(info);

    // The information-code area.
    const InfoCodeControls& c = f.InfoCode;
    {
        const QSignalBlocker h(Combo6);
        SetIndex(Combo6, f.Combo6);
    }
    Frame3->setTitle(Q(f.Frame3Caption));
    {
        const QSignalBlocker h0(Combo7[0]);
        const QSignalBlocker h1(Combo7[1]);
        SetIndex(Combo7[0], c.function);
        // The list is always the first AnswerCount() entries of Lists.answers, so equal length
        // means equal content and no refill is needed. The count must not exceed the size of that
        // list.
        if (Combo7[1]->count() != c.AnswerCount()) {
            const std::vector<std::string>& a = f.Lists.answers;
            SetItems(Combo7[1], std::vector<std::string>(a.begin(), a.begin() + c.AnswerCount()));
        }
        SetIndex(Combo7[1], c.answer);
        Combo7[1]->setEnabled(c.answerEnabled);
        const QSignalBlocker h5(Text5);
        const QSignalBlocker h7(Text7);
        // A stored code longer than the box takes (13 digits, as the radio
        // holds them) shows whole, so an untouched OK keeps it.
        ShowStoredText(Text5, Q(c.code), kInfoCodeDigits);
        SetText(Text7, c.name);
        Text7->setEnabled(c.nameEnabled);
    }

    // The grid's current cell, as the form moved it.
    const QModelIndex want = MSHFlexGrid1->CellIndex(f.Row, f.Col);
    if (MSHFlexGrid1->currentIndex() != want) {
        // Changing the current index can also scroll the grid, so the flag holds back both the
        // cell handler and the scroll handler.
        syncingGrid_ = true;
        MSHFlexGrid1->setCurrentIndex(want);
        syncingGrid_ = false;
    }
    // Runs after the cell move, since that move may scroll the grid and shift the place of the
    // editor.
    ShowEditors();
    WidenChoicesToEntries(this);
}

// Editors of another kind are hidden on each call, but placing, selecting and focusing happen once
// per EditorPlaced. A later redraw therefore does not reselect the text under the user's typing.
void Frm5Tone::ShowEditors() {
    const F::Editor shown = form_.ShownEditor;
    const std::pair<QWidget*, F::Editor> editors[] = {
        {Text3, F::Editor::Code}, {Combo2, F::Editor::Standard}, {Combo3, F::Editor::Period}, {Text6, F::Editor::Text}};
    for (auto [w, kind] : editors)
        if (kind != shown) w->hide();
    if (!form_.EditorPlaced) return;
    // Cleared before the widgets are touched: taking the focus from a Text4 box below runs
    // ShowForm again, and that inner call must not place the editor a second time.
    form_.EditorPlaced = false;
    QWidget* editor = nullptr;
    for (auto [w, kind] : editors)
        if (kind == shown) editor = w;
    if (!editor) return;
    {
        const QSignalBlocker h2(Combo2);
        const QSignalBlocker h3(Combo3);
        const QSignalBlocker h6(Text6);
        const QSignalBlocker h3t(Text3);
        SetText(Text3, form_.Text3);
        SetText(Text6, form_.Text6);
        SetIndex(Combo2, form_.Combo2);
        SetIndex(Combo3, form_.Combo3);
    }
    const QModelIndex cell = MSHFlexGrid1->CellIndex(form_.CurTone5Row, form_.CurTone5Col);
    // The cell is scrolled into view before its rectangle is read, as the rectangle depends on the
    // scroll position. The flag keeps this scroll from reaching the form as the user's.
    syncingGrid_ = true;
    MSHFlexGrid1->scrollTo(cell);
    syncingGrid_ = false;
    const QRect r = MSHFlexGrid1->visualRect(cell);
    // visualRect counts from the grid's viewport, while the editor is placed in its own parent, so
    // the corner is converted.
    const QPoint at = MSHFlexGrid1->viewport()->mapTo(editor->parentWidget(), r.topLeft());
    const bool fullHeight = editor == Text3 || editor == Text6;
    // The text boxes fill the cell; the lists take the cell's width but keep their natural height.
    editor->setGeometry(at.x(), at.y(), r.width(), fullHeight ? r.height() : editor->sizeHint().height());
    editor->show();
    editor->raise();
    // An own ID still being completed keeps the focus.
    if (!(Text2->hasFocus() && form_.OwnIdRefused())) editor->setFocus();
    // With all text selected, the first key typed replaces the cell's old content.
    if (auto* box = qobject_cast<QLineEdit*>(editor)) box->selectAll();
}

// ---- Keys and focus ----

bool Frm5Tone::IsEnter(QEvent* event) {
    // The type is tested first because the cast below holds only for key events.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the in-cell editors moves the grid's current cell.
    if (IsEnter(event)) {
        // Stays null when Enter is pressed in another watched box; the event then goes on to the
        // checks below.
        void (FiveToneForm::*move)() = nullptr;
        if (watched == Text3) move = &FiveToneForm::Text3_Enter;
        if (watched == Text6) move = &FiveToneForm::Text6_Enter;
        if (watched == Combo2) move = &FiveToneForm::Combo2_Enter;
        if (watched == Combo3) move = &FiveToneForm::Combo3_Enter;
        if (move) {
            (form_.*move)();
            // Shows the cell the form moved to. Returning true keeps the editor from handling the
            // same Enter again.
            ShowForm();
            return true;
        }
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Combo2 and Combo3 are watched for Enter alone and leave here.
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && (box == Text4[0] || box == Text4[1])) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Backspace, Delete and the arrow keys give a control character or no text, so they still
        // work in a full box.
        const bool printable = !typed.isEmpty() && typed[0].unicode() >= 32 && typed[0].unicode() != 127;
        // Selected characters are about to be replaced and do not count: 24 characters with 3
        // selected count as 21, and the key is accepted.
        if (printable && box->text().size() - box->selectedText().size() >= kPttIdTypedChars) return true;
    }
    if (event->type() == QEvent::FocusIn) {
        SelectWholeText(box, event);
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving for another window (a message box, a list's pop-up) is not
        // leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Returning false lets the box still handle the event itself.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (box == Text2) {
            // OK checks the own ID itself; Cancel closes whatever it holds.
            QWidget* next = QApplication::focusWidget();
            // Qt has already set the new focus widget when FocusOut arrives, so next is where the
            // focus is going. A window that is no longer visible must not pull it back.
            if (next == CommandOK || next == CommandCancel || !isVisible()) return false;
            // A false result returns the user to the own ID without a redraw.
            if (form_.Text2_LostFocus())
                ShowForm();
            else
                Text2->setFocus();
        } else if (box == Text4[0] || box == Text4[1]) {
            form_.Text4_LostFocus(box == Text4[0] ? 0 : 1);
            ShowForm();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enter ends here, before QDialog would look for a default button to click. Other keys go on, so
// Escape still closes the dialog.
void Frm5Tone::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Buttons ----

int Frm5Tone::RunModal(QDialog& dialog) { return runModal_ ? runModal_(dialog) : dialog.exec(); }

// Any outcome but Closed leaves the window open and shows the form as the attempt left it.
void Frm5Tone::CommandOK_Click() {
    if (form_.CommandOK() == F::Outcome::Closed) {
        accept();
        return;
    }
    ShowForm();
    // Comes after ShowForm, which may have given the focus to an in-cell editor.
    if (form_.FocusOwnId) Text2->setFocus();
}

void Frm5Tone::CommandCancel_Click() { reject(); }

// The form is prepared for the target before the dialog is built on it. The window is redrawn both
// before and after the dialog, whatever result it returns.
void Frm5Tone::OpenSpecialCall(int target) {
    form_.PrepareSpecialCall(target);
    ShowForm();
    FrmSpecial dialog(this, form_);
    RunModal(dialog);
    ShowForm();
}

void Frm5Tone::Command1_Click() { OpenSpecialCall(0); }
void Frm5Tone::Command2_Click() { OpenSpecialCall(1); }
void Frm5Tone::Command3_Click() { OpenSpecialCall(2); }

void Frm5Tone::Command4_Click() {
    // The dialog works directly on the array in the edit copy, so its OK does not reach the stored
    // settings, and Cancel in this window still drops the change.
    Frm5ToneDefTS dialog(this, form_.FiveToneEditCopy.User_Tones);
    RunModal(dialog);
    // Called however the dialog was closed, before the window is redrawn.
    form_.UserTonesClosed();
    ShowForm();
}

}  // namespace vq
