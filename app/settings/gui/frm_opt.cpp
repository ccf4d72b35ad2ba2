/*
 * Builds the options window in code and carries values between its widgets and form_, which holds
 * the values being edited. The constructor makes the widgets, then loads the form and fills them;
 * later a combo choice goes to the form at once, and a frequency or tone box is passed on as the
 * focus leaves it. OK and Play first gather the texts of the boxes, since the one being typed in
 * may still have the focus. A tone sequence plays inside its click handler while window events are
 * still handled, so playing_, stopRequested_ and closeRequested_ hold back a second start, OK and
 * closing until it ends.
 */
#include "settings/gui/frm_opt.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <chrono>
#include <thread>

#include "datamodel/codeplug.h"
#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/tab_order.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/text_filter.h"
#include "platform/gui/fit_to_screen.h"
#include "platform/tone_output.h"
#include "settings/gui/two_row_tabs.h"
#include "settings/option_entries.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr double kLabelGapTwips = 100;
// Sixteen pages fill both rows: pages 0 to 7 above, 8 to 15 below.
constexpr int kTabsPerRow = 8;
constexpr int kWindowWidth = 820;
constexpr int kPageHeight = 540;
constexpr int kRowHeight = 30;
constexpr int kTopRow = 28;
constexpr int kBoxHeight = 24;
// The two columns of option items: the combo's left edge and width.
constexpr int kColumnX[2] = {250, 650};
constexpr int kColumnWidth[2] = {160, 150};
// Between two tones the window's events are handled at least this often.
constexpr double kPumpSliceSeconds = 0.01;

// Top of a layout row within its page: row 3 gives 28 + 3 * 30 = 118. The boxes are 24 high, which
// leaves 6 between rows.
int RowY(int row) { return kTopRow + row * kRowHeight; }

QLineEdit* NewBox(QWidget* parent, const QString& name, int x, int y, int width, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, width, kBoxHeight);
    box->setMaxLength(maxLength);
    DisableTextMenu(box);
    return box;
}

// The label starts at x 0 because its caption, and so its width, is not known yet; SetOptCaptions
// moves it beside its control. The 3 added to y lowers the text towards the middle of the box.
QLabel* NewLabel(QWidget* parent, const QString& name, int y, int key) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(0, y + 3);
    SetLangTag(label, key);
    return label;
}

// The parts used when the caller gives no complete player. This pump never asks for a stop itself;
// Command_Play_Click wraps it to add that.
TonePlayerParts RealPlayer() {
    return {
        .sound = [](int32_t hz, int32_t ms) { PlaySineTone(hz, ms); },
        .pumpEvents =
            [](double maxWait) {
                // Clicks and key presses are handled here, in the middle of a sequence, so the
                // window's slots can run while Command_Play_Click is still on the call stack.
                QApplication::processEvents(QEventLoop::AllEvents);
                // A wait of 0.5 s sleeps 0.01 s and returns to the caller, one of 0.004 s sleeps
                // just that long, and zero or less does not sleep.
                const double slice = std::min(maxWait, kPumpSliceSeconds);
                if (slice > 0) std::this_thread::sleep_for(std::chrono::duration<double>(slice));
                return true;
            },
        .now = SteadySeconds,
    };
}

}  // namespace

Frm_Opt::Frm_Opt(QWidget* parent, TonePlayerParts player) : QDialog(parent), player_(std::move(player)) {
    setObjectName("Frm_Opt");
    // The three parts are used as a set: if one is missing, all are replaced, including those that
    // were given.
    if (!player_.sound || !player_.pumpEvents || !player_.now) player_ = RealPlayer();
    // The widgets must exist before Form_Load, which fills and places them through the member
    // pointers.
    BuildControls();
    Form_Load();
}

// ---- Building the window ----

void Frm_Opt::BuildControls() {
    SSTab1 = new TwoRowTabs(kTabsPerRow, this);
    SSTab1->setObjectName("SSTab1");
    for (int p = 0; p < kOptionPageCount; ++p) {
        // Made without a parent: AddPage puts the frame into the page stack, which takes
        // ownership.
        auto* frame = new QGroupBox;
        frame->setObjectName(QStringLiteral("Frame3_%1").arg(p));
        Frame3[static_cast<size_t>(p)] = frame;
        SSTab1->AddPage(frame);
    }
    for (int k = 0; k < kOptionItemCount; ++k) {
        const OptionItemPlace place = ItemPlace(k);
        // Items on no page never show; they still hold their list.
        QWidget* parent = place.page == kNoPage ? static_cast<QWidget*>(this) : Frame3[static_cast<size_t>(place.page)];
        const int y = RowY(place.row);
        Label1[static_cast<size_t>(k)] = NewLabel(parent, QStringLiteral("Label1_%1").arg(k), y, ItemLabelKey(k));
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("Combo1_%1").arg(k));
        box->setGeometry(kColumnX[place.column], y, kColumnWidth[place.column], kBoxHeight);
        box->setMaxVisibleItems(16);
        Combo1[static_cast<size_t>(k)] = box;
        // activated comes from a user's choice and not from setCurrentIndex, so ShowForm can set
        // the combos without calling the form again.
        connect(box, &QComboBox::activated, this, [this, k](int entry) {
            form_.Combo1_Click(k, entry);
            ShowForm();
        });
    }
    Combo3 = new QComboBox(Frame3[5]);
    Combo3->setObjectName("Combo3");
    // Runs after the item loop, because the power-on page moves the combo and label of item 45,
    // which must already exist.
    for (int p = 0; p < kOptionPageCount; ++p) BuildPage(p);

    // The APRS frequency box stands on no page.
    Label4 = NewLabel(this, "Label4", 0, 30103);
    Text3 = NewBox(this, "Text3", 0, 0, 100, kFrequencyBoxMaxLength);
    Label4->hide();
    Text3->hide();

    // The added 60 leaves 30 for each of the two rows of tabs above the page.
    SSTab1->setGeometry(6, 6, kWindowWidth - 12, kPageHeight + 2 * 30);
    // Connected only now: adding the first page already emits currentChanged, and SSTab1_Click
    // would then run ShowForm over controls not yet made.
    connect(SSTab1, &TwoRowTabs::currentChanged, this, &Frm_Opt::SSTab1_Click);
    auto* placeHolder = new QWidget(this);  // the buttons' row
    // QRect's bottom is top + height - 1: the tabs start at 6 and are 600 high, so bottom is 605,
    // this row starts at 613 and ends at 644, and the window is 652 high.
    placeHolder->setGeometry(0, SSTab1->geometry().bottom() + 8, kWindowWidth - 6, 32);
    QHBoxLayout* row = NewOkCancelRow(this, CommandOK, CommandCancel);
    placeHolder->setLayout(row);
    CommandOK->setParent(placeHolder);
    CommandCancel->setParent(placeHolder);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_Opt::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &Frm_Opt::CommandCancel_Click);
    setFixedSize(kWindowWidth, placeHolder->geometry().bottom() + 8);
    // Tab follows each page's layout row by row, a group on a page after the
    // page's own rows.
    std::vector<std::vector<QWidget*>> sections;
    for (QGroupBox* page : Frame3) {
        sections.push_back(TabStopsOf(page));
        for (const QGroupBox* group : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            sections.push_back(TabStopsOf(group));
    }
    ChainTabsByRows(nullptr, sections);
    FitWindowToScreen(this, {placeHolder});
}

// Adds the controls that are not option items. A page not named here gets nothing more than the
// items BuildControls put on it.
void Frm_Opt::BuildPage(int page) {
    QWidget* frame = Frame3[static_cast<size_t>(page)];
    const int x = kColumnX[0];
    if (page == kPowerOnPage) {
        // The power-on characters between items 44 and 45, the password below
        // item 45: move item 45 down below the two rows of characters.
        Combo1[45]->move(x, RowY(3));
        Label1[45]->move(0, RowY(3) + 3);
        Label2 = NewLabel(frame, "Label2", RowY(1), 30101);
        for (int i = 0; i < kPowerOnBoxCount; ++i) {
            const int line = i / kPowerOnLineLength;
            const int col = i % kPowerOnLineLength;
            // The boxes are 24 wide at a step of 28, so column 3 starts at 250 + 84 = 334 with a
            // gap of 4 before it. The length limit of 1 gives each box a single character.
            QLineEdit* box = NewBox(frame, QStringLiteral("Text1_%1").arg(i), x + col * 28, RowY(1 + line), 24, 1);
            box->setAlignment(Qt::AlignCenter);
            // A drop makes no key press, so dropped text would not go through PowerOnKeyPress.
            box->setAcceptDrops(false);
            box->installEventFilter(this);
            Text1[static_cast<size_t>(i)] = box;
        }
        Label3 = NewLabel(frame, "Label3", RowY(4), 30102);
        Text2 = NewBox(frame, "Text2", x, RowY(4), 100, kPasswordMaxLength);
        BindTextRule(Text2, kDigitsBox);
        Text2->installEventFilter(this);
    } else if (page == kTonePage) {
        // Each group is 380 by 200. Group 0 starts at y 298 on the left; on the right, group 1
        // covers y 64 to 264 and group 2 starts at 298, so they do not overlap. A taller group
        // needs new positions here.
        BuildToneGroup(frame, 0, 10, RowY(9));
        BuildToneGroup(frame, 1, 420, RowY(1) + 6);
        BuildToneGroup(frame, 2, 420, RowY(9));
    } else if (page == kGpsPage) {
        // Under item 89, without a caption of its own.
        Text7 = NewBox(frame, "Text7", kColumnX[1] + kColumnWidth[1] - 280, RowY(1), 280, kGpsTextMaxLength);
        // The line edit's own limit counts UTF-16 units, not bytes, so the rule carries a byte
        // limit as well. The box's right edge, 520 + 280 = 800, lines up with the combos of the
        // second column.
        BindTextRule(Text7, TextRule{.entryKeys = true, .maxBytes = kGpsTextMaxLength});
        Text7->installEventFilter(this);
    } else if (page == kVfoScanPage || page == kRepeaterRangePage) {
        // The two pages share one run of eight boxes: 0 to 3 on the scan page from row 1, 4 to 7
        // on the repeater page from row 4. Box 5 thus lands on row 4 + 5 - 4 = 5, at y 178, with
        // caption key 30109.
        const int first = page == kVfoScanPage ? 0 : 4;
        const int firstRow = page == kVfoScanPage ? 1 : 4;
        for (int i = first; i < first + 4; ++i) {
            const int y = RowY(firstRow + i - first);
            Label5[static_cast<size_t>(i)] = NewLabel(frame, QStringLiteral("Label5_%1").arg(i), y, 30104 + i);
            QLineEdit* box = NewBox(frame, QStringLiteral("Text4_%1").arg(i), x, y, 110, kFrequencyBoxMaxLength);
            BindTextRule(box, kDecimalBox);
            box->installEventFilter(this);
            Text4[static_cast<size_t>(i)] = box;
        }
    }
}

// Builds the controls of sequence m. The step boxes of all sequences lie in one flat run, numbered
// as in form_, so the index must stay m * kAlertToneSteps + u here and in the form.
void Frm_Opt::BuildToneGroup(QWidget* page, int m, int x, int y) {
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("Frame1_%1").arg(m));
    group->setGeometry(x, y, 380, 200);
    SetLangTag(group, 39300 + m);
    Frame1[static_cast<size_t>(m)] = group;
    constexpr int kFreqX = 110, kTimeX = 200, kHeadY = 20, kFirstY = 44, kStep = 28;
    for (int h = 0; h < 2; ++h) {
        auto* heading = new QLabel(group);
        // Two headings for each sequence, frequency then time: sequence 1 has numbers 2 and 3.
        heading->setObjectName(QStringLiteral("Label6_%1").arg(2 * m + h));
        heading->move(h == 0 ? kFreqX : kTimeX, kHeadY);
        SetLangTag(heading, 39310 + h);
        Label6[static_cast<size_t>(2 * m + h)] = heading;
    }
    for (int u = 0; u < kAlertToneSteps; ++u) {
        const int i = m * kAlertToneSteps + u;
        const int ty = kFirstY + u * kStep;
        Label7[static_cast<size_t>(i)] = NewLabel(group, QStringLiteral("Label7_%1").arg(i), ty, 39312 + u);
        Text5[static_cast<size_t>(i)] =
            NewBox(group, QStringLiteral("Text5_%1").arg(i), kFreqX, ty, 70, kToneFrequencyMaxLength);
        Text6[static_cast<size_t>(i)] =
            NewBox(group, QStringLiteral("Text6_%1").arg(i), kTimeX, ty, 60, kToneDurationMaxLength);
        for (QLineEdit* box : {Text5[static_cast<size_t>(i)], Text6[static_cast<size_t>(i)]}) {
            BindTextRule(box, kDigitsBox);
            box->installEventFilter(this);
        }
    }
    auto* play = new QPushButton(LangText(97670), group);
    play->setObjectName(QStringLiteral("Command_Play_%1").arg(m));
    // A push button in a dialog is an auto-default button unless told otherwise, and Enter in a
    // tone box could then start the sequence.
    play->setAutoDefault(false);
    play->setGeometry(280, kFirstY, 80, 28);
    connect(play, &QPushButton::clicked, this, [this, m] { Command_Play_Click(m); });
    Command_Play[static_cast<size_t>(m)] = play;
}

// Sets the captions first and then places the labels, because a label's width, and so its left
// edge, depends on the text in the current language.
void Frm_Opt::SetOptCaptions() {
    SetLangTag(this, 30100);
    for (int p = 0; p < kOptionPageCount; ++p) {
        // The frame and its tab share one caption key, so both show the same page name.
        SetLangTag(Frame3[static_cast<size_t>(p)], 39400 + p);
        SSTab1->SetTabKeys(p, 39400 + p, 0);
    }
    ApplyFormLanguage(this);
    SetOkCancelCaptions(this);
    auto place = [](QLabel* label, const QWidget* control) {
        label->adjustSize();
        PlaceLabelLeftOfText(label, control, kLabelGapTwips);
    };
    // The first power-on box stands for the whole block, so the label lines up with the upper row
    // of characters.
    place(Label2, Text1[0]);
    place(Label3, Text2);
    place(Label4, Text3);
    for (int i = 0; i < kFrequencyBoxCount; ++i) place(Label5[static_cast<size_t>(i)], Text4[static_cast<size_t>(i)]);
    for (int k = 0; k < kOptionItemCount; ++k) {
        Label1[static_cast<size_t>(k)]->adjustSize();
        PlaceLabelLeftOfCombo(Label1[static_cast<size_t>(k)], Combo1[static_cast<size_t>(k)], kLabelGapTwips);
    }
    for (QLabel* heading : Label6) heading->adjustSize();
    // One label serves both boxes of a step, so it is placed by the frequency box, the left one.
    for (int i = 0; i < kToneBoxCount; ++i) place(Label7[static_cast<size_t>(i)], Text5[static_cast<size_t>(i)]);
}

// ---- Loading and showing ----

void Frm_Opt::Form_Load() {
    SetOptCaptions();
    form_.Form_Load(WorkingData());
    // Entries are added in list order, so a combo's index is also the position in the form's list;
    // Combo1_Click and Shown both work with that index. The code is only attached as item data.
    auto fill = [](QComboBox* box, const ChoiceList& list) {
        box->clear();
        for (const OptionChoice& c : list) box->addItem(Q(c.text), c.code);
    };
    for (int k = 0; k < kOptionItemCount; ++k)
        fill(Combo1[static_cast<size_t>(k)], form_.Lists.items[static_cast<size_t>(k)]);
    fill(Combo3, form_.Lists.keyFunctions);
    // Visibility is settled once per load, while ShowForm sets what is enabled again after each
    // action.
    for (int k = 0; k < kOptionItemCount; ++k) {
        const bool shown = form_.ItemVisible(k);
        Combo1[static_cast<size_t>(k)]->setVisible(shown);
        Label1[static_cast<size_t>(k)]->setVisible(shown);
    }
    Combo3->hide();
    Text7->setVisible(form_.GpsTextVisible());
    // Page 0 has been current since it was added, so this returns early without a signal; the two
    // calls below do the showing.
    SSTab1->SetCurrentIndex(0);
    ShowBoxes();
    ShowForm();
}

// Brings combo choices and enabled states in line with form_. It leaves the box texts alone, which
// are ShowBoxes' part, and is safe to repeat because nothing here reports back to the form.
void Frm_Opt::ShowForm() {
    for (int k = 0; k < kOptionItemCount; ++k) {
        QComboBox* box = Combo1[static_cast<size_t>(k)];
        const int entry = form_.Shown[static_cast<size_t>(k)];
        if (box->currentIndex() != entry) box->setCurrentIndex(entry);
        // Asked again for all items each time, since a choice in one item may change whether
        // another applies.
        box->setEnabled(form_.ItemEnabled(k));
    }
    Combo3->setCurrentIndex(form_.KeyFunctionShown);
    const bool powerOn = form_.BoxPageEnabled(kPowerOnPage);
    for (QLineEdit* box : Text1) box->setEnabled(powerOn);
    Text2->setEnabled(powerOn);
    // The frequency boxes are spread over two pages, so each asks for the page it belongs to.
    for (int i = 0; i < kFrequencyBoxCount; ++i)
        Text4[static_cast<size_t>(i)]->setEnabled(form_.BoxPageEnabled(OptionForm::FrequencyBoxPage(i)));
    for (QGroupBox* group : Frame1) group->setEnabled(form_.BoxPageEnabled(kTonePage));
    Text7->setEnabled(form_.BoxPageEnabled(kGpsPage));
    // OK, Cancel and all Play buttons are off during a sequence; SetPlaying calls ShowForm at both
    // ends to switch them.
    CommandOK->setEnabled(!playing_);
    CommandCancel->setEnabled(!playing_);
    for (QPushButton* play : Command_Play) play->setEnabled(!playing_);
}

// Writes the form's texts into all the boxes, so a text typed but not yet copied into form_ is
// replaced.
void Frm_Opt::ShowBoxes() {
    auto set = [](QLineEdit* box, const std::string& text) {
        // setText drops the selection and the undo history and moves the cursor to the end, so a
        // box that already shows the text is left untouched.
        if (box->text() != Q(text)) box->setText(Q(text));
    };
    // A stored value longer than its box takes shows whole, so that it is
    // kept until the user edits it.
    auto whole = [](QLineEdit* box, const std::string& text, int maxLength) {
        ShowStoredText(box, Q(text), maxLength);
    };
    for (int i = 0; i < kPowerOnBoxCount; ++i) set(Text1[static_cast<size_t>(i)], form_.Text1[static_cast<size_t>(i)]);
    whole(Text2, form_.Text2, kPasswordMaxLength);
    set(Text3, form_.Text3);
    for (int i = 0; i < kFrequencyBoxCount; ++i)
        whole(Text4[static_cast<size_t>(i)], form_.Text4[static_cast<size_t>(i)], kFrequencyBoxMaxLength);
    for (int i = 0; i < kToneBoxCount; ++i) {
        whole(Text5[static_cast<size_t>(i)], form_.Text5[static_cast<size_t>(i)], kToneFrequencyMaxLength);
        whole(Text6[static_cast<size_t>(i)], form_.Text6[static_cast<size_t>(i)], kToneDurationMaxLength);
    }
    whole(Text7, form_.Text7, kGpsTextMaxLength);
}

// Copies the boxes into form_ as they stand, without the LostFocus handling of LeaveBox. Text3 is
// not read, as it is hidden and cannot be edited.
void Frm_Opt::ReadBoxes() {
    for (int i = 0; i < kPowerOnBoxCount; ++i)
        form_.Text1[static_cast<size_t>(i)] = S(Text1[static_cast<size_t>(i)]->text());
    form_.Text2 = S(Text2->text());
    for (int i = 0; i < kFrequencyBoxCount; ++i)
        form_.Text4[static_cast<size_t>(i)] = S(Text4[static_cast<size_t>(i)]->text());
    for (int i = 0; i < kToneBoxCount; ++i) {
        form_.Text5[static_cast<size_t>(i)] = S(Text5[static_cast<size_t>(i)]->text());
        form_.Text6[static_cast<size_t>(i)] = S(Text6[static_cast<size_t>(i)]->text());
    }
    form_.Text7 = S(Text7->text());
}

void Frm_Opt::SSTab1_Click(int page) {
    form_.EnableShownPage(page);
    ShowForm();
}

// ---- Boxes ----

bool Frm_Opt::eventFilter(QObject* watched, QEvent* event) {
    // Only line edits have this filter installed; other objects go straight to the base class.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // Only the power-on boxes have their keys filtered here. A true result keeps the key from
        // the line edit, so the character is not entered a second time.
        const auto it = std::ranges::find(Text1, box);
        if (it != Text1.end())
            return PowerOnKeyPress(static_cast<int>(it - Text1.begin()), static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::FocusIn) {
        SelectWholeText(box, event);
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving for another window (a menu, another program) is not
        // leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) LeaveBox(box);
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_Opt::LeaveBox(QLineEdit* box) {
    // The position of the box within its array is also the form's index for it, so the arrays must
    // keep the form's numbering.
    if (auto it = std::ranges::find(Text4, box); it != Text4.end()) {
        const int i = static_cast<int>(it - Text4.begin());
        // The text must be in the form before its LostFocus handler runs, as that handler is given
        // only the index.
        form_.Text4[static_cast<size_t>(i)] = S(box->text());
        form_.Text4_LostFocus(i);
    } else if (auto t5 = std::ranges::find(Text5, box); t5 != Text5.end()) {
        const int i = static_cast<int>(t5 - Text5.begin());
        form_.Text5[static_cast<size_t>(i)] = S(box->text());
        form_.Text5_LostFocus(i);
    } else if (auto t6 = std::ranges::find(Text6, box); t6 != Text6.end()) {
        const int i = static_cast<int>(t6 - Text6.begin());
        form_.Text6[static_cast<size_t>(i)] = S(box->text());
        form_.Text6_LostFocus(i);
    } else {
        return;
    }
    ShowBoxes();
}

// Handles a key in power-on box `index`; true means the key is used up, false lets the line edit
// have it.
bool Frm_Opt::PowerOnKeyPress(int index, QKeyEvent* event) {
    const char32_t code = KeyCode(event);
    if (code == 0) return false;
    const PowerOnKey key = FilterPowerOnKey(code);
    auto moveOn = [&] {
        // From the last box the focus goes on to item 45, which BuildPage placed below the
        // characters.
        if (index + 1 < kPowerOnBoxCount)
            Text1[static_cast<size_t>(index + 1)]->setFocus(Qt::TabFocusReason);
        else
            Combo1[45]->setFocus(Qt::TabFocusReason);
    };
    switch (key.action) {
        case PowerOnKeyAction::Pass: return false;
        case PowerOnKeyAction::Drop: return true;
        case PowerOnKeyAction::Write:
            // Replaces what the box holds. Left to the line edit, a key typed into a full box
            // would be refused by the length limit of 1.
            Text1[static_cast<size_t>(index)]->setText(QString::fromUcs4(&key.ch, 1));
            moveOn();
            return true;
        case PowerOnKeyAction::MoveOn: moveOn(); return true;
    }
    return true;
}

// ---- Buttons ----

void Frm_Opt::Command_Play_Click(int sequence) {
    // Events are handled during playback, so a second call can arrive before the first has
    // returned.
    if (playing_) return;
    ReadBoxes();
    // The steps are taken from form_, so ReadBoxes has to come first for the tones to match what
    // the boxes show.
    const std::vector<ToneStep> steps = form_.Command_Play(sequence);
    ShowBoxes();
    SetPlaying(true);
    // A close asked for during the sequence ends it at the next event pump.
    TonePlayerParts parts = player_;
    // Calls the pump in player_, not the one in parts, which this lambda replaces. The pump runs
    // before the flag is tested, so a close handled in this very pump already ends the sequence.
    parts.pumpEvents = [this](double maxWait) { return player_.pumpEvents(maxWait) && !stopRequested_; };
    PlayTones(steps, parts);
    SetPlaying(false);
    // Closes only now that PlayTones has returned and playing_ is off, completing the close that
    // reject() put off.
    if (closeRequested_) QDialog::reject();
}

// Switches the playing state and clears a stop request, so that one left from an earlier sequence
// cannot cut the next one short.
void Frm_Opt::SetPlaying(bool on) {
    playing_ = on;
    stopRequested_ = false;
    // Cleared only at the start: Command_Play_Click still reads it after SetPlaying(false).
    if (on) closeRequested_ = false;
    ShowForm();
}

void Frm_Opt::CommandOK_Click() {
    // The slot is public and can be called while the button is disabled, so the state is tested
    // here too.
    if (playing_) return;
    // The boxes must be in form_ before it stores into WorkingData, or the last typed text would
    // be missing.
    ReadBoxes();
    form_.CommandOK_Click(WorkingData());
    accept();
}

// Goes through the override below, so Cancel during a sequence is put off just as Escape is.
void Frm_Opt::CommandCancel_Click() { reject(); }

void Frm_Opt::reject() {
    if (playing_) {
        // Only notes the request: the next pump ends the sequence, and Command_Play_Click then
        // closes the window. Closing here would happen while that handler is still running.
        stopRequested_ = true;
        closeRequested_ = true;
        return;
    }
    QDialog::reject();
}

}  // namespace vq
