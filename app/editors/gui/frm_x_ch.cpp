/*
 * Lays out the channel editor and keeps its widgets in step with a ChannelForm, which holds the
 * state and the rules. A choice or a tick goes to the form at once, and ShowForm() then redraws
 * everything, because one setting can change the entries or the enabled state of others. The name
 * goes over with every keystroke, but frequencies and the user tone only when their box is left or
 * when ReadControls() collects them. BuildControls() must run before Form_Load(), as the showing
 * methods use every widget.
 */
#include "editors/gui/frm_x_ch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/tab_order.h"
#include "datamodel/gui/text_entry.h"
#include "editors/gui/editor_controls.h"
#include "lists/gui/frm_contact_sel.h"
#include "platform/gui/fit_to_screen.h"

namespace vq {
namespace {

using F = ChannelForm;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr double kLabelGapTwips = 100;
constexpr int kRowHeight = 30;
constexpr int kBoxHeight = 24;
constexpr int kFrequencyChars = 9;
constexpr int kUserToneChars = 5;

// Where each choice sits: its parent (0 Frame1, 1 analog group, 2 digital
// group), column x, row.
struct Place {
    // The parent number indexes the parents array in BuildControls(), not Frame2, whose two groups
    // are numbered the other way round.
    int parent, x, row, width;
};
// Entry i places Combo1[i], so the order here is the form's numbering and must not be rearranged
// to match the screen. The second entry, {0, 110, 1, 130}, lands at x 110 and y 6 + 1 * 30 = 36 in
// Frame1.
constexpr Place kComboPlaces[F::kCombo1Count] = {
    {0, 370, 0, 130},  // type
    {0, 110, 1, 130},  // power
    {0, 370, 1, 130},  // bandwidth
    {1, 120, 0, 110},  // receive tone type
    {1, 120, 1, 110},  // transmit tone type
    {2, 130, 0, 200},  // contact choice under the button (never shown)
    {2, 130, 1, 200},  // own radio ID
    {0, 630, 1, 120},  // busy lock
    {1, 120, 3, 230},  // squelch mode
    {1, 120, 4, 110},  // optional signalling
    {1, 120, 5, 110},  // DTMF code
    {1, 120, 6, 110},  // two-tone code
    {1, 120, 7, 110},  // five-tone code
    {1, 120, 8, 110},  // PTT ID
    {2, 130, 2, 200},  // colour code
    {2, 130, 3, 200},  // time slot
    {0, 110, 2, 130},  // scan list
    {2, 130, 4, 200},  // group list
    {2, 130, 5, 200},  // encryption key
    {2, 130, 6, 200},  // encryption type
    {1, 120, 9, 110},  // two-tone decode
};

}  // namespace

Frm_X_CH::Frm_X_CH(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<ChannelForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_CH");
    BuildControls();
    // Run from this constructor so that virtual calls reach this class's overrides. It comes
    // before the focus is set, since the form decides whether the name box is enabled.
    Form_Load();
    // The window opens in the name box (in the receive box on the VFOs).
    (Text3->isEnabled() ? Text3 : Text1[0])->setFocus();
}

void Frm_X_CH::BuildControls() {
    auto lineEdit = [](QWidget* parent, const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, w, kBoxHeight);
        return e;
    };
    auto label = [](QWidget* parent, const QString& name) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };

    Label4 = label(this, "Label4");
    Text3 = lineEdit(this, "Text3", 110, 10, 170);
    Text3->setMaxLength(16);
    // The length limit counts characters and the rule counts bytes, so a name has to meet both.
    BindTextRule(Text3, TextRule{.noBar = true, .maxBytes = ChannelForm::kNameBytes});

    // Holds all the channel's settings except the name. Disabling this one widget disables
    // everything inside it, while the name box and the frame buttons stay usable.
    Frame1 = new QWidget(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(0, 44, 790, 510);
    for (int g = 0; g < 2; ++g) {
        Frame2[static_cast<size_t>(g)] = new QGroupBox(Frame1);
        Frame2[static_cast<size_t>(g)]->setObjectName(QStringLiteral("Frame2_%1").arg(g));
    }
    Frame2[1]->setGeometry(8, 130, 380, 370);    // analog
    Frame2[0]->setGeometry(398, 130, 384, 370);  // digital
    // Maps the parent numbers of the place tables: 0 is the frame, 1 the analog group, 2 the
    // digital group.
    QWidget* parents[3] = {Frame1, Frame2[1], Frame2[0]};
    // Rows in a group start 20 lower to leave room for its title: row 3 is at 96 in Frame1 and at
    // 116 in a group.
    auto rowY = [](int parent, int row) { return (parent == 0 ? 6 : 26) + row * kRowHeight; };

    // Box 0 is the receive frequency at x 110, box 1 the transmit frequency at x 630, both in the
    // top row.
    for (int i = 0; i < 2; ++i) {
        Label1[static_cast<size_t>(i)] = label(Frame1, QStringLiteral("Label1_%1").arg(i));
        Text1[static_cast<size_t>(i)] =
            lineEdit(Frame1, i == 0 ? "Text1_0" : "Text1_1", 110 + 520 * i, rowY(0, 0), 110);
        Text1[static_cast<size_t>(i)]->setMaxLength(kFrequencyChars);
        BindTextRule(Text1[static_cast<size_t>(i)], kDecimalBox);
    }
    for (int i = 0; i < F::kCombo1Count; ++i) {
        const Place& p = kComboPlaces[i];
        QWidget* parent = parents[p.parent];
        Label2[static_cast<size_t>(i)] = label(parent, QStringLiteral("Label2_%1").arg(i));
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        box->setGeometry(p.x, rowY(p.parent, p.row), p.width, kBoxHeight);
        box->setMaxVisibleItems(16);
        Combo1[static_cast<size_t>(i)] = box;
        // The activated signal comes only from the user's choice, not from setCurrentIndex(), so
        // the ShowForm() call here does not trigger the handler again.
        connect(box, &QComboBox::activated, this, [this, i](int entry) {
            Channel().Combo1_Click(i, entry);
            ShowForm();
        });
    }
    // The contact button sits over its choice list, which nothing fills.
    Combo1[F::kContactCombo]->hide();
    Command_Contact = new QPushButton(Frame2[0]);
    Command_Contact->setObjectName("Command_Contact");
    Command_Contact->setAutoDefault(false);
    // The hidden combo box still supplies the place, so moving its table entry moves the button
    // too.
    Command_Contact->setGeometry(Combo1[F::kContactCombo]->geometry());
    connect(Command_Contact, &QPushButton::clicked, this, &Frm_X_CH::Command_Contact_Click);

    for (int i = 0; i < 4; ++i) {
        // Boxes 0 and 2 stand beside the receive tone type, 1 and 3 beside the transmit one. Each
        // pair shares one spot, at x 120 + 110 + 8 = 238, and ShowForm() shows or hides each box
        // as the form says.
        const QComboBox* type = Combo1[i % 2 == 0 ? F::kRxToneType : F::kTxToneType];
        auto* box = new QComboBox(Frame2[1]);
        box->setObjectName(QStringLiteral("Combo3_%1").arg(i));
        box->setGeometry(type->x() + type->width() + 8, type->y(), 110, kBoxHeight);
        box->setMaxVisibleItems(16);
        Combo3[static_cast<size_t>(i)] = box;
        connect(box, &QComboBox::activated, this, [this, i](int entry) {
            Channel().Combo3_Click(i, entry);
            ShowForm();
        });
    }
    // Never shown, though ShowForm() still fills it from the form.
    Combo4 = new QComboBox(this);
    Combo4->setObjectName("Combo4");
    Combo4->hide();

    Label3 = label(Frame2[1], "Label3");
    Text2 = lineEdit(Frame2[1], "Text2", 120, rowY(1, 2), 70);
    Text2->setMaxLength(kUserToneChars);
    BindTextRule(Text2, kDecimalBox);

    // Boxes: transmit prohibit, talk-around, lone worker and direct mode in
    // Frame1; reverse with the analog group; the rest with the digital one.
    struct BoxPlace {
        int parent, x, y;
    };
    // As with the combo boxes, the position in this table is the form's check box number.
    const BoxPlace boxes[F::kCheck1Count] = {
        {0, 10, rowY(0, 3)},  {1, 10, rowY(1, 10)},  {2, 10, rowY(2, 8)},  {2, 190, rowY(2, 8)},
        {2, 10, rowY(2, 10)}, {2, 190, rowY(2, 10)}, {2, 10, rowY(2, 7)},  {0, 200, rowY(0, 3)},
        {0, 390, rowY(0, 3)}, {2, 190, rowY(2, 7)},  {0, 580, rowY(0, 3)},
    };
    for (int i = 0; i < F::kCheck1Count; ++i) {
        auto* box = new QCheckBox(parents[boxes[i].parent]);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->move(boxes[i].x, boxes[i].y);
        box->resize(175, kBoxHeight);
        Check1[static_cast<size_t>(i)] = box;
        // The clicked signal is not sent by setChecked(), so redrawing the form does not report a
        // click.
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
            Channel().Check1_Click(i, on ? 1 : 0);
            ShowForm();
        });
    }
    // The relay value and the spare box pass through unseen.
    Check1[F::kRelay]->hide();
    Check1[F::kUnusedBox]->hide();

    // Runs for typed text and for text set by ShowForm() alike. Only Frame1 is refreshed here, so
    // the settings open or close while the name is being typed, without a full redraw.
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& text) {
        Channel().Text3_Change(S(text));
        Frame1->setEnabled(Channel().Frame1Enabled);
    });
    // These four boxes need the filter because eventFilter() acts on their gaining and losing the
    // focus.
    for (QLineEdit* box : {Text3, Text1[0], Text1[1], Text2}) box->installEventFilter(this);

    // The button row sits 8 below Frame1, at 44 + 510 + 8 = 562, which makes the window 602 high.
    const int buttonsY = 44 + 510 + 8;
    Command_Prev->setGeometry(300, buttonsY, 100, 28);
    Command_Next->setGeometry(410, buttonsY, 100, 28);
    CommandOK->setGeometry(560, buttonsY, 100, 28);
    CommandCancel->setGeometry(670, buttonsY, 100, 28);
    setFixedSize(790, buttonsY + 40);
    // Tab follows the layout: the name and the rows above the groups, then
    // the analog group, then the digital group, each row by row.
    std::vector<QWidget*> top = TabStopsOf(Frame1);
    // The name box lies outside Frame1, so it is not among that frame's tab stops and has to be
    // put in front by hand.
    top.insert(top.begin(), Text3);
    PutButtonsLast(ChainTabsByRows(nullptr, {top, TabStopsOf(Frame2[1]), TabStopsOf(Frame2[0])}));
    FitWindowToScreen(this, {Command_Prev, Command_Next, CommandOK, CommandCancel});
}

bool Frm_X_CH::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Events of other widgets go straight to the base class.
    if (!box) return RecordEditor::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (box == Text3) {
            // The form may change the name when its box gets the focus. The new text is put in
            // before SelectWholeText(), so that the selection covers it.
            Channel().Text3_GotFocus();
            if (Text3->text() != Q(Channel().Text3)) Text3->setText(Q(Channel().Text3));
        }
        SelectWholeText(box, event);
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving for another window (a message box) is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (box == Text1[0] || box == Text1[1]) {
                // Both frequencies are passed whichever box was left, so the form sees them as a
                // pair. The redraw then shows what it made of them.
                Channel().ApplyFrequencies(S(Text1[0]->text()), S(Text1[1]->text()));
                ShowForm();
            } else if (box == Text2) {
                Channel().Text2_LostFocus(S(Text2->text()));
                ShowForm();
            }
        }
    }
    // The base class gets the event in every case, so the box still does its own focus handling.
    return RecordEditor::eventFilter(watched, event);
}

// Takes over text still waiting in a box that has not lost the focus, for example when a key
// triggers the action. Texts equal to the form's are skipped, so they are not processed a second
// time. The name is not read here because each change has already gone to the form.
void Frm_X_CH::ReadControls() {
    ChannelForm& f = Channel();
    if (S(Text1[0]->text()) != f.RxText || S(Text1[1]->text()) != f.TxText)
        f.ApplyFrequencies(S(Text1[0]->text()), S(Text1[1]->text()));
    if (S(Text2->text()) != f.UserToneText) f.Text2_LostFocus(S(Text2->text()));
}

void Frm_X_CH::Command_Contact_Click() {
    // The begin and end calls must enclose the picker. The end call is made however the picker was
    // closed, and the redraw then shows the contact the form holds.
    Channel().BeginContactPick();
    Frm_Contact_Sel picker(this);
    RunModal(picker);
    Channel().EndContactPick();
    ShowForm();
}

void Frm_X_CH::ShowCaptions() {
    setWindowTitle(Q(Channel().Caption()));
    Label4->setText(LangText(20001));
    Label3->setText(LangText(20002));
    Frame2[0]->setTitle(LangText(20004));
    Frame2[1]->setTitle(LangText(20005));
    Label1[0]->setText(LangText(20010));
    Label1[1]->setText(LangText(20011));
    // Labels 0 to 19 use texts 20020 to 20039. The next number, 20040, belongs to the first check
    // box, so label 20 has a text number of its own.
    for (int i = 0; i < 20; ++i) Label2[static_cast<size_t>(i)]->setText(LangText(20020 + i));
    Label2[20]->setText(LangText(20099));
    for (int j = 0; j < 10; ++j) Check1[static_cast<size_t>(j)]->setText(LangText(20040 + j));
    Check1[10]->setText(LangText(19900));
    // Comes last because the labels are measured by their new texts.
    PlaceLabels();
}

void Frm_X_CH::PlaceLabels() {
    auto place = [](QLabel* label, const QWidget* box) {
        label->adjustSize();
        label->move(label->x(), box->y() + (box->height() - label->height()) / 2);
        PlaceLabelLeftOfText(label, box, kLabelGapTwips);
    };
    place(Label4, Text3);
    place(Label3, Text2);
    for (int i = 0; i < 2; ++i) place(Label1[static_cast<size_t>(i)], Text1[static_cast<size_t>(i)]);
    for (int i = 0; i < F::kCombo1Count; ++i) {
        QLabel* l = Label2[static_cast<size_t>(i)];
        l->adjustSize();
        // The contact label lines up with the button, which is what the user sees in place of that
        // combo box.
        const QWidget* box =
            i == F::kContactCombo ? static_cast<QWidget*>(Command_Contact) : Combo1[static_cast<size_t>(i)];
        l->move(l->x(), box->y() + (box->height() - l->height()) / 2);
        PlaceLabelLeftOfCombo(l, box, kLabelGapTwips);
    }
}

// Refills a combo box only when the form's list has a new revision, then sets the choice and
// enabled state every time. The caller keeps one revision per box and passes it by reference;
// sharing one between boxes would leave some with old entries.
void Frm_X_CH::ShowChoice(QComboBox* box, const ChoiceBox& choice, int& revision) {
    if (revision != choice.revision) {
        box->clear();
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(choice.items.size()));
        for (const std::string& t : choice.items) texts << Q(t);
        box->addItems(texts);
        revision = choice.revision;
    }
    // Must follow the refill, because clear() drops the current index. An index of -1 shows no
    // choice.
    box->setCurrentIndex(choice.index);
    box->setEnabled(choice.enabled);
}

void Frm_X_CH::ShowForm() {
    const ChannelForm& f = Channel();
    for (int i = 0; i < F::kCombo1Count; ++i)
        ShowChoice(Combo1[static_cast<size_t>(i)], f.Combo1[static_cast<size_t>(i)],
                   combo1Revisions_[static_cast<size_t>(i)]);
    for (int i = 0; i < 4; ++i) {
        QComboBox* box = Combo3[static_cast<size_t>(i)];
        ShowChoice(box, f.Combo3[static_cast<size_t>(i)], combo3Revisions_[static_cast<size_t>(i)]);
        // The boxes of a pair lie on top of each other, so their visibility decides which one can
        // be used.
        box->setVisible(f.Combo3[static_cast<size_t>(i)].visible);
    }
    ShowChoice(Combo4, f.Combo4, combo4Revision_);
    for (int i = 0; i < F::kCheck1Count; ++i) {
        Check1[static_cast<size_t>(i)]->setChecked(f.Check1[static_cast<size_t>(i)].value != 0);
        Check1[static_cast<size_t>(i)]->setEnabled(f.Check1[static_cast<size_t>(i)].enabled);
    }
    // Setting an equal text would still move the cursor to the end, which would disturb someone
    // typing.
    if (Text3->text() != Q(f.Text3)) Text3->setText(Q(f.Text3));
    Text3->setEnabled(f.NameEnabled);
    // Stored values longer than a box takes show whole.
    ShowStoredText(Text1[0], Q(f.RxText), kFrequencyChars);
    ShowStoredText(Text1[1], Q(f.TxText), kFrequencyChars);
    ShowStoredText(Text2, Q(f.UserToneText), kUserToneChars);
    Text2->setEnabled(f.UserToneEnabled);
    Command_Contact->setText(Q(f.ContactCaption));
    Command_Contact->setToolTip(Q(f.ContactTip));
    Command_Contact->setEnabled(f.ContactEnabled);
    Frame1->setEnabled(f.Frame1Enabled);
    // The form chooses this caption, so it can differ from the one ShowCaptions() set. The label
    // is measured and placed again because the new text may have another width.
    if (Label2[F::kBusyLock]->text() != LangText(f.BusyLockLabelKey)) {
        Label2[F::kBusyLock]->setText(LangText(f.BusyLockLabelKey));
        Label2[F::kBusyLock]->adjustSize();
        PlaceLabelLeftOfCombo(Label2[F::kBusyLock], Combo1[F::kBusyLock], kLabelGapTwips);
    }
    Command_Prev->setVisible(f.PrevNextVisible);
    Command_Next->setVisible(f.PrevNextVisible);
    // Done after the lists are filled, since the widths depend on the entries.
    WidenChoicesToEntries(this);
}

}  // namespace vq
