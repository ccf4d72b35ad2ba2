/*
 * Lays out the DTMF window by hand and passes data between its widgets and form_, the DtmfForm
 * model. The constructor builds the controls, loads the model from the working data, sets the
 * captions and then calls ShowForm, in that order, since the later steps use the widgets made by
 * the first. Typed text is copied into the model at each change, while a choice in a list goes to
 * the model and comes back through ShowForm. The data is written in CommandOK_Click, and only when
 * the two remote codes do not clash.
 */
#include "signalling/gui/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/codeplug.h"
#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"
#include "datamodel/lang_text.h"
#include "platform/gui/fit_to_screen.h"
#include "platform/gui/twips.h"
#include "platform/message_box.h"
#include "signalling/gui/frm_dtmf_special.h"

namespace vq {
namespace {

using F = DtmfForm;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The label gap is in twips and is converted by its users; the sizes below go straight into
// setGeometry as pixels.
constexpr double kLabelGapTwips = 100;
constexpr int kRowHeight = 28;
constexpr int kBoxHeight = 24;
constexpr int kChoiceLeft = 200;
constexpr int kChoiceWidth = 150;

// The settings column from the top: a choice list (its Combo1 index), the
// own-ID box (-1), then the two check boxes (-2, -3).
constexpr int kColumn[] = {F::kSendTime,
                           -1,
                           F::kSeparator,
                           F::kGroupCode,
                           F::kDecodeResponse,
                           F::kFirstDelay,
                           F::kPreDelay,
                           F::kResetTime,
                           F::kPostDelay,
                           F::kPauseTime,
                           F::kDCodePause,
                           -2,
                           -3};
// Indexed like Combo1 and Label3. Slot 4 has no list and holds the caption of the own-ID box.
// InitDtmfControls reads a key only where BuildControls has made a label.
constexpr int kLabelKeys[F::kComboCount] = {0,    0,    1741, 0,    3002, 1604, 1605, 1606,
                                            1607, 1608, 1609, 1610, 1611, 0,    1615};
// The labels of the special codes, read from section "OPTION".
constexpr int kSpecialCodeKeys[] = {60302, 60303, 60069, 60093};

// Takes both the main Return key and the keypad's Enter. The type test has to come first, since
// the cast is valid for key events only.
bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Without a runner, child dialogs run through exec(), which blocks until they close.
FrmDTMF::FrmDTMF(QWidget* parent, ModalRunner runModal)
    : QDialog(parent), runModal_(runModal ? std::move(runModal) : ModalRunner([](QDialog& d) { return d.exec(); })) {
    setObjectName("FrmDTMF");
    BuildControls();
    // Form_Load
    form_.Load(WorkingData().RadioSettings.Dtmf);
    InitDtmfControls();
    ShowForm();
}

// Fills the public widget arrays. Combo1 and Label3 slots that kColumn does not name stay null, so
// code that walks the whole arrays must test for that.
void FrmDTMF::BuildControls() {
    auto label = [](QWidget* parent, const QString& name) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };
    auto lineEdit = [this](QWidget* parent, const QString& name, int x, int y, int w) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, w, kBoxHeight);
        e->installEventFilter(this);
        return e;
    };

    int y = 12;
    // y moves down one row for each entry: the third one, kSeparator, lands at 12 + 2 * 28 = 68.
    // Reordering kColumn therefore reorders the window, while the array slots stay the same.
    for (int item : kColumn) {
        if (item >= 0) {
            auto* box = new QComboBox(this);
            box->setObjectName(QStringLiteral("Combo1_%1").arg(item));
            box->setGeometry(kChoiceLeft, y, kChoiceWidth, kBoxHeight);
            box->setMaxVisibleItems(16);
            box->installEventFilter(this);
            Combo1[static_cast<size_t>(item)] = box;
            Label3[static_cast<size_t>(item)] = label(this, QStringLiteral("Label3_%1").arg(item));
            Label3[static_cast<size_t>(item)]->move(10, y + 4);
            if (item == F::kDCodePause) {
                QLabel* l = Label3[static_cast<size_t>(item)];
                l->setGeometry(10, y, kChoiceLeft - 10 - TwipsToPixels(kLabelGapTwips), kBoxHeight);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // activated is sent for a user's choice and not for setCurrentIndex, so the ShowForm
            // call in here cannot start the handler again.
            connect(box, &QComboBox::activated, this, [this, item](int entry) {
                form_.Combo1_Click(item, entry);
                ShowForm();
            });
        } else if (item == -1) {
            Text3 = lineEdit(this, "Text3", kChoiceLeft, y, kChoiceWidth);
            Text3->setMaxLength(F::kOwnIdLength);
            BindTextRule(Text3, kDigitsBox);
            Label3[4] = label(this, "Label3_4");
            Label3[4]->move(10, y + 4);
            // Keeps the model's text equal to the box at every change, so that neither the focus
            // handling nor OK has to read the widget.
            connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Text3 = S(t); });
        } else {
            const int k = item == -2 ? F::kSideTone : F::kPttIdOn;
            auto* box = new QCheckBox(this);
            box->setObjectName(QStringLiteral("Check1_%1").arg(k));
            box->setGeometry(kChoiceLeft, y, kChoiceWidth + 20, kBoxHeight);
            Check1[static_cast<size_t>(k)] = box;
            // clicked, unlike toggled, is not sent by setChecked, so ShowForm can set the tick
            // without a call back into the form.
            connect(box, &QCheckBox::clicked, this, [this, k](bool on) { form_.Check1_Click(k, on); });
        }
        y += kRowHeight;
    }

    // The special codes under the settings.
    y += 6;
    // These boxes share Text2 and Label1 with the sixteen codes of the frame, at the indexes from
    // kPttIdBegin on.
    for (int i = F::kPttIdBegin; i < F::kCodeBoxCount; ++i) {
        Label1[static_cast<size_t>(i)] = label(this, QStringLiteral("Label1_%1").arg(i));
        Label1[static_cast<size_t>(i)]->move(10, y + 4);
        Text2[static_cast<size_t>(i)] = lineEdit(this, QStringLiteral("Text2_%1").arg(i), kChoiceLeft, y, kChoiceWidth);
        y += kRowHeight;
    }

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(380, 8, 400, 12 + 8 * kRowHeight + 90);
    // Two columns of eight. Code 10 gets x = 205 and top = 28 + (10 % 8) * 28 = 84, and its
    // caption is M11.
    for (int i = 0; i < kDtmfCodeCount; ++i) {
        const int x = i < 8 ? 10 : 205;
        const int top = 28 + (i % 8) * kRowHeight;
        Label1[static_cast<size_t>(i)] = label(Frame1, QStringLiteral("Label1_%1").arg(i));
        Label1[static_cast<size_t>(i)]->setGeometry(x, top + 4, 40, 18);
        Text2[static_cast<size_t>(i)] = lineEdit(Frame1, QStringLiteral("Text2_%1").arg(i), x + 42, top, 140);
    }
    // Runs after both groups of boxes exist, so one loop can bind them. The handler also fires
    // when the text is set by code, which is how a code written by FrmDTMFSpecial gets into the
    // form.
    for (int i = 0; i < F::kCodeBoxCount; ++i) {
        QLineEdit* box = Text2[static_cast<size_t>(i)];
        box->setMaxLength(F::CodeBoxMaxLength(i));
        BindTextRule(box, kDtmfBox);
        connect(box, &QLineEdit::textChanged, this,
                [this, i](const QString& t) { form_.Text2[static_cast<size_t>(i)] = S(t); });
    }
    Label2 = label(Frame1, "Label2");
    Label2->setGeometry(10, 30 + 8 * kRowHeight, 380, 20);
    CommandSpecial = new QPushButton(Frame1);
    CommandSpecial->setObjectName("CommandSpecial");
    CommandSpecial->setAutoDefault(false);
    CommandSpecial->setGeometry(10, 56 + 8 * kRowHeight, 160, 28);
    connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);

    // The buttons go below whichever side reaches lower. The frame ends at 8 + 326 - 1 = 333,
    // while the settings alone bring y to 12 + 13 * 28 + 6 = 382, so at present the left side
    // decides.
    const int buttonsY = std::max(y, Frame1->geometry().bottom()) + 12;
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    CommandOK->setGeometry(560, buttonsY, 100, 28);
    CommandCancel->setGeometry(670, buttonsY, 100, 28);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* b : {CommandOK, CommandCancel}) b->setAutoDefault(false);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmDTMF::CommandCancel_Click);
    setFixedSize(790, buttonsY + 40);
    FitWindowToScreen(this, {CommandOK, CommandCancel});
}

void FrmDTMF::InitDtmfControls() {
    setWindowTitle("DTMF");
    Frame1->setTitle(LangText(1602));
    Label2->setText(LangText(1603));
    for (int k = 0; k < F::kComboCount; ++k)
        if (Label3[static_cast<size_t>(k)]) Label3[static_cast<size_t>(k)]->setText(LangText(kLabelKeys[k]));
    Check1[F::kSideTone]->setText(LangText(1612));
    Check1[F::kPttIdOn]->setText(LangText(1614));
    CommandSpecial->setText(LangText(3003));
    // The order of kSpecialCodeKeys must match the order of the boxes from kPttIdBegin on, because
    // the caption is chosen by position alone.
    for (int j = 0; j < 4; ++j)
        Label1[static_cast<size_t>(F::kPttIdBegin + j)]->setText(Q(GetLangText(kSpecialCodeKeys[j], "OPTION")));
    for (int i = 0; i < kDtmfCodeCount; ++i) Label1[static_cast<size_t>(i)]->setText(QStringLiteral("M%1").arg(i + 1));
    // Right-aligned against the column of boxes; the D-code pause label
    // keeps its place, which ends where the others end.
    for (int k = 0; k < F::kComboCount; ++k) {
        QLabel* l = Label3[static_cast<size_t>(k)];
        if (!l || k == F::kDCodePause) continue;
        // The label takes its final width first, since its left edge depends on it. Slot 4 is
        // placed against Text3, as no list exists there.
        l->adjustSize();
        PlaceLabelLeftOfCombo(l, k == 4 ? static_cast<QWidget*>(Text3) : Combo1[static_cast<size_t>(k)],
                              kLabelGapTwips);
    }
    for (int i = F::kPttIdBegin; i < F::kCodeBoxCount; ++i) {
        QLabel* l = Label1[static_cast<size_t>(i)];
        l->adjustSize();
        PlaceLabelLeftOfText(l, Text2[static_cast<size_t>(i)], kLabelGapTwips);
    }
    SetOkCancelCaptions(this);
}

// Safe to call after any action: it changes only what differs from the form, so the box being
// typed in keeps its cursor and selection.
void FrmDTMF::ShowForm() {
    for (int k : F::kComboIndexes) {
        QComboBox* box = Combo1[static_cast<size_t>(k)];
        const SignalChoice& c = form_.Combo1[static_cast<size_t>(k)];
        QStringList items;
        for (const std::string& s : c.items) items << Q(s);
        bool same = box->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
        // The blocker covers clear(), which resets the current entry, and the refill, so listeners
        // do not see the states in between. The index is set last because it needs the new
        // entries.
        const QSignalBlocker quiet(box);
        if (!same) {
            box->clear();
            box->addItems(items);
        }
        box->setCurrentIndex(c.index);
    }
    for (int i = 0; i < F::kCodeBoxCount; ++i) {
        QLineEdit* box = Text2[static_cast<size_t>(i)];
        const QString text = Q(form_.Text2[static_cast<size_t>(i)]);
        if (box->text() == text) continue;
        // A stored code longer than the box takes shows whole.
        box->setMaxLength(std::max(F::CodeBoxMaxLength(i), static_cast<int>(text.size())));
        // The limit has to be raised before this call, since setText cuts to the current
        // maxLength. The textChanged it sends writes the same text back into the form.
        box->setText(text);
    }
    if (Text3->text() != Q(form_.Text3)) Text3->setText(Q(form_.Text3));
    for (int k = 0; k < 2; ++k) Check1[static_cast<size_t>(k)]->setChecked(form_.Check1[static_cast<size_t>(k)].on);
    WidenChoicesToEntries(this);
}

// Watches the lists and line edits on which BuildControls installed it. Apart from Enter in a
// list, events go on to the base class, so the widgets still handle them.
bool FrmDTMF::eventFilter(QObject* watched, QEvent* event) {
    if (qobject_cast<QComboBox*>(watched)) {
        if (IsEnter(event)) {
            // Enter in a list moves on as Tab does; returning true keeps the key from the list
            // itself.
            focusNextChild();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        SelectWholeText(box, event);
        // Tells the form which code box was entered. CommandSpecial_Click and the special call
        // dialog later go by the form's CurDTMFEditID.
        for (int i = 0; i < F::kCodeBoxCount; ++i)
            if (Text2[static_cast<size_t>(i)] == box) form_.Text2_GotFocus(i);
    } else if (event->type() == QEvent::FocusOut && box == Text3) {
        // Leaving for another window (a message box) is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A popup, such as the box's own context menu, takes the focus for a moment too, and the
        // form must not see that as the end of typing.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            form_.Text3_LostFocus();
            ShowForm();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A line edit passes Enter on to its parents. Accepting it here ends its way before QDialog looks
// for a default button.
void FrmDTMF::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmDTMF::CommandOK_Click() {
    // On a clash nothing is stored and the window stays open. The focus moves before the message
    // appears, so the user comes back to the remote kill box.
    if (form_.RemoteCodesClash()) {
        Text2[F::kRemoteKill]->setFocus();
        MsgBox(GetLangText(F::kRemoteClashKey));
        return;
    }
    form_.CommandOK(WorkingData());
    accept();
}

void FrmDTMF::CommandCancel_Click() { reject(); }

void FrmDTMF::CommandSpecial_Click() {
    // Boxes after kPttIdEnd take no special call, so the dialog does not open for them.
    if (form_.CurDTMFEditID > F::kPttIdEnd) return;
    FrmDTMFSpecial dialog(*this);
    // The result is not needed: on its OK the dialog has already written the code into the Text2
    // box.
    runModal_(dialog);
}

}  // namespace vq
