/*
 * Shows an AprsForm in a window and passes the user's actions on to it; checking and conversion
 * happen in the form. Lists and pages report at once through their signals, while texts are
 * copied: all of them before a page change and before OK, a single one when its box loses the
 * focus. ShowForm copies the entries, enabled states and page back into the widgets, ShowBoxes the
 * texts. The event filter on the boxes handles Enter, unwanted keys, selection on entry and the
 * check on leaving.
 */
#include "settings/gui/frm_aprs.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/tab_order.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/text_filter.h"
#include "platform/gui/fit_to_screen.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr double kLabelGapTwips = 100;
constexpr int kRow = 30;

// Where the controls outside the pages stand: lists 0-8 and 13-16 and boxes
// 0-6 in two columns.
struct Place {
    int column, row;
};
// Places of lists 0 to 16 by index. The empty places 9 to 12 only keep the index in step: those
// lists stand on the first page, and the loop in BuildControls skips them. Together with
// kBoxPlaces, rows 0 to 9 of both columns are each used once, for example row 1 of the left column
// by box 0, so a place changed here must not collide with the other table.
constexpr Place kListPlaces[] = {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9},
                                 {},     {},     {},     {},     {1, 5}, {1, 6}, {1, 7}, {1, 8}};
constexpr Place kBoxPlaces[] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 9}};

}  // namespace

Frm_APRS::Frm_APRS(QWidget* parent) : QDialog(parent) {
    setObjectName("Frm_APRS");
    BuildControls();
    SetAprsCaptions();
    // Comes after the captions, because LayOutMinutesPage may still widen the window and move the
    // buttons.
    FitWindowToScreen(this, {CommandOK, CommandCancel});
    form_.Form_Load();
    // The lists are filled this once; ShowForm later changes only which entry is current.
    for (int i = 0; i < kAprsListCount; ++i)
        for (const OptionChoice& c : form_.Lists[static_cast<size_t>(i)])
            Combo1[static_cast<size_t>(i)]->addItem(Q(c.text), c.code);
    ShowForm();
    ShowBoxes();
}

void Frm_APRS::BuildControls() {
    auto combo = [this](QWidget* parent, int i, int x, int y) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        c->setGeometry(x, y, 150, 24);
        Combo1[static_cast<size_t>(i)] = c;
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->move(x - 160, y + 4);
        Label1[static_cast<size_t>(i)] = l;
    };
    auto box = [this](QWidget* parent, int i, int x, int y) {
        auto* t = new QLineEdit(parent);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->setGeometry(x, y, 150, 24);
        t->setMaxLength(AprsForm::MaxLength(i));
        // Number boxes filter keys only (the window's key filter): a pasted
        // text reaches the box and is checked when the box is left.
        if (!AprsForm::IsNumberBox(i)) BindTextRule(t, TextRule{.entryKeys = true});
        t->installEventFilter(this);
        Text1[static_cast<size_t>(i)] = t;
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->move(x - 160, y + 4);
        Label2[static_cast<size_t>(i)] = l;
    };
    auto x = [](int column) { return column == 0 ? 200 : 560; };
    for (int i = 0; i <= 16; ++i)
        if (i < 9 || i > 12) combo(this, i, x(kListPlaces[i].column), 10 + kListPlaces[i].row * kRow);
    for (int i = 0; i <= 6; ++i) box(this, i, x(kBoxPlaces[i].column), 10 + kBoxPlaces[i].row * kRow);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // Row 9 of the upper controls starts at 10 + 9 * 30 = 280, so the tab control stands where row
    // 10 would begin, at 310.
    SSTab1->setGeometry(10, 10 + 10 * kRow, 700, 140);
    // The tab strip takes the focus on a click, so the box left is checked.
    SSTab1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (int p = 0; p < 2; ++p) {
        auto* page = new QWidget;
        auto* f = new QGroupBox(page);
        f->setObjectName(QStringLiteral("Frame1_%1").arg(p));
        f->setGeometry(4, 4, 680, 100);
        Frame1[static_cast<size_t>(p)] = f;
        SSTab1->addTab(page, p == 0 ? QStringLiteral("ddd.mm.mm") : QStringLiteral("ddd.ddddd"));
    }
    combo(Frame1[0], 9, 200, 20);
    combo(Frame1[0], 10, 520, 20);
    combo(Frame1[0], 11, 200, 56);
    combo(Frame1[0], 12, 520, 56);
    box(Frame1[0], 7, 360, 20);
    box(Frame1[0], 8, 360, 56);
    Text1[7]->setFixedWidth(60);
    Text1[8]->setFixedWidth(60);
    box(Frame1[1], 9, 200, 20);
    box(Frame1[1], 10, 200, 56);
    combo(Frame1[1], 17, 520, 20);
    combo(Frame1[1], 18, 520, 56);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    const int bottom = SSTab1->geometry().bottom() + 12;
    CommandOK->setGeometry(510, bottom, 95, 28);
    CommandCancel->setGeometry(615, bottom, 95, 28);
    setFixedSize(720, bottom + 40);
    // Tab follows the layout row by row: the boxes and lists above the tabs,
    // the tab strip, each page's frame, then OK and Cancel.
    std::vector<QWidget*> top = TabStopsOf(this);
    // The buttons and the tab control get their own places in the chain below, so they are taken
    // out of the upper controls.
    std::erase_if(top, [this](const QWidget* w) { return w == CommandOK || w == CommandCancel || w == SSTab1; });
    ChainTabsByRows(
        nullptr, {top, {SSTab1->tabBar()}, TabStopsOf(Frame1[0]), TabStopsOf(Frame1[1]), {CommandOK, CommandCancel}});

    for (int i = 0; i < kAprsListCount; ++i)
        connect(Combo1[static_cast<size_t>(i)], &QComboBox::activated, this, [this, i](int entry) {
            form_.Combo1_Click(i, entry);
            ShowForm();
        });
    // Connected only after the pages are in and the boxes exist: adding the first page already
    // emits currentChanged, and ReadBoxes would then reach boxes not yet created. The texts must
    // be read before SSTab1_Click, which converts the position of the page being left, and shown
    // again after it.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        ReadBoxes();
        form_.SSTab1_Click(page);
        ShowBoxes();
        ShowForm();
    });
    connect(CommandOK, &QPushButton::clicked, this, &Frm_APRS::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_APRS::SetAprsCaptions() {
    setWindowTitle(LangText(29900));
    for (int i = 0; i < kAprsBoxCount; ++i) Label2[static_cast<size_t>(i)]->setText(LangText(29910 + i));
    for (int j = 0; j < kAprsListCount; ++j) Label1[static_cast<size_t>(j)]->setText(LangText(29930 + j));
    SetOkCancelCaptions(this);
    for (int i = 0; i < kAprsBoxCount; ++i) {
        Label2[static_cast<size_t>(i)]->adjustSize();
        PlaceLabelLeftOfText(Label2[static_cast<size_t>(i)], Text1[static_cast<size_t>(i)], kLabelGapTwips);
    }
    for (int j = 0; j < kAprsListCount; ++j) {
        Label1[static_cast<size_t>(j)]->adjustSize();
        PlaceLabelLeftOfCombo(Label1[static_cast<size_t>(j)], Combo1[static_cast<size_t>(j)], kLabelGapTwips);
    }
    // Needs the labels at their final width, since the columns are laid out from it.
    LayOutMinutesPage();
}

// The degrees-and-minutes page holds three labelled controls on each of its
// two rows; each column starts after the wider of its two labels, so no
// label reaches back over the control before it.
void Frm_APRS::LayOutMinutesPage() {
    struct Column {
        QLabel* labels[2];
        QWidget* controls[2];
    };
    const Column columns[] = {{{Label1[9], Label1[11]}, {Combo1[9], Combo1[11]}},
                              {{Label2[7], Label2[8]}, {Text1[7], Text1[8]}},
                              {{Label1[10], Label1[12]}, {Combo1[10], Combo1[12]}}};
    const int gap = TwipsToPixels(kLabelGapTwips);
    int x = 10;
    for (const Column& c : columns) {
        const int labelWidth = std::max(c.labels[0]->width(), c.labels[1]->width());
        // A control keeps its built position unless the labels need more room. With a gap of 7,
        // labels 90 wide leave the first column at 200 and x becomes 200 + 150 + 14 = 364. Labels
        // of 40 push the boxes from 360 to 364 + 40 + 7 = 411, x becomes 485, and labels of 50
        // push the last lists from 520 to 542.
        const int controlX = std::max(c.controls[0]->x(), x + labelWidth + gap);
        for (int r = 0; r < 2; ++r) {
            c.controls[r]->move(controlX, c.controls[r]->y());
            PlaceLabelLeftOfText(c.labels[r], c.controls[r], kLabelGapTwips);
        }
        x = controlX + c.controls[0]->width() + 2 * gap;
    }
    // A wider page widens its frame, the tab control and the window.
    const int grow = std::max(x + 2 * gap - Frame1[0]->width(), 0);
    // In the same example x ends at 542 + 150 + 14 = 706, so the growth is 706 + 14 - 680 = 40 and
    // the window becomes 760 wide.
    if (grow == 0) return;
    for (QGroupBox* f : Frame1) f->resize(f->width() + grow, f->height());
    SSTab1->resize(SSTab1->width() + grow, SSTab1->height());
    for (QPushButton* b : {CommandOK, CommandCancel}) b->move(b->x() + grow, b->y());
    setFixedSize(width() + grow, height());
}

void Frm_APRS::ShowForm() {
    for (int i = 0; i < kAprsListCount; ++i) {
        QComboBox* c = Combo1[static_cast<size_t>(i)];
        if (c->currentIndex() != form_.Shown[static_cast<size_t>(i)])
            c->setCurrentIndex(form_.Shown[static_cast<size_t>(i)]);
    }
    Combo1[kAprsBeaconItem]->setEnabled(form_.BeaconEnabled);
    SSTab1->setEnabled(form_.PagesEnabled);
    if (SSTab1->currentIndex() != form_.Page) {
        // The form already holds this page. Without the blocker, currentChanged would send it
        // through SSTab1_Click again, with the boxes read and shown once more.
        const QSignalBlocker block(SSTab1);
        SSTab1->setCurrentIndex(form_.Page);
    }
}

void Frm_APRS::ShowBoxes() {
    for (int i = 0; i < kAprsBoxCount; ++i) {
        QLineEdit* t = Text1[static_cast<size_t>(i)];
        // A stored value longer than its box takes shows whole.
        ShowStoredText(t, Q(form_.Text1[static_cast<size_t>(i)]), AprsForm::MaxLength(i));
    }
}

// Takes the boxes of both pages, including the page not shown.
void Frm_APRS::ReadBoxes() {
    for (int i = 0; i < kAprsBoxCount; ++i)
        form_.Text1[static_cast<size_t>(i)] = Text1[static_cast<size_t>(i)]->text().toStdString();
}

bool Frm_APRS::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kAprsBoxCount; ++i) {
        QLineEdit* t = Text1[static_cast<size_t>(i)];
        if (watched != t) continue;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                focusNextChild();  // Enter moves on as Tab does
                // Consumed here, so the key does not reach the dialog, where it would press the
                // default button CommandOK.
                return true;
            }
            const QString text = key->text();
            // Only single characters are judged: keys without text, such as the arrows, pass, and
            // so do control codes below 32, such as Backspace (8). A minus sign (45) or a letter
            // is swallowed, while the digit 5 (53) goes through. A second point is not stopped
            // here.
            if (AprsForm::IsNumberBox(i) && text.size() == 1) {
                const char16_t c = text[0].unicode();
                if (c > 127 || (c >= 32 && c != '.' && (c < '0' || c > '9'))) return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            SelectWholeText(t, event);
        } else if (event->type() == QEvent::FocusOut && isVisible()) {
            // The visibility test above skips the check when the focus is lost because the window
            // is being hidden. Switching to another window does run it, since Qt sends the same
            // event then.
            form_.Text1[static_cast<size_t>(i)] = t->text().toStdString();
            form_.Text1_LostFocus(i);
            // Written back only when the form changed the text, so an accepted text keeps its
            // cursor and undo steps.
            if (t->text() != Q(form_.Text1[static_cast<size_t>(i)])) t->setText(Q(form_.Text1[static_cast<size_t>(i)]));
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Reading the boxes again covers a click that leaves the focus in a box, whose text would
// otherwise not have reached the form. The lists and the page need no reading, as their signals
// have already told the form.
void Frm_APRS::CommandOK_Click() {
    ReadBoxes();
    form_.CommandOK_Click();
    accept();
}

}  // namespace vq
