/*
 * Edits a scan list: a name, channels moved between an available and a member list, and a set of
 * choices. The name and the other choices reach ScanListForm as the user changes them, while the
 * members and the two priority choices stay in the widgets until ReadControls copies them.
 * ShowForm redraws from the form and compares counters, so lists and entries are rebuilt only when
 * their counter has moved. An accepted add or removal rebuilds the priority choices from the
 * member list.
 */
#include "editors/gui/frm_x_scan.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/tab_order.h"
#include "datamodel/gui/text_entry.h"
#include "editors/gui/editor_controls.h"
#include "lists/gui/pick_lists.h"
#include "platform/gui/fit_to_screen.h"

namespace vq {
namespace {

using F = ScanListForm;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// These index both ListView1 and Label3, so views and captions must keep the same order.
constexpr int kAvailable = 0;
constexpr int kMembers = 1;
constexpr int kChoicesY = 332;

}  // namespace

Frm_X_Scan::Frm_X_Scan(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<ScanListForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_Scan");
    Label2 = NewLabel(this, "Label2");
    Text1 = NewTextBox(this, "Text1", 150, 12, 200, F::kNameBytes);
    BindTextRule(Text1, TextRule{.maxBytes = F::kNameBytes});
    // ShowForm may set the text and so enter this handler again. That ends once box and form
    // agree, because equal text is not written.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        Scan().Text1_Change(text.toStdString());
        ShowForm();
    });
    Text1->installEventFilter(this);

    Frame1 = new QWidget(this);
    Frame1->setObjectName("Frame1");
    // The height is 332 + 4 * 32 + 4 = 464: the top of the choices, four rows of 32 and a small
    // margin.
    Frame1->setGeometry(0, 44, 700, kChoicesY + 4 * 32 + 4);
    const MemberListWidgets lists = AddMemberLists(Frame1, 4, 260, 110, 294);
    Label3 = lists.captions;
    ListView1 = lists.views;
    CommandIn = lists.in;
    CommandOut = lists.out;
    Label5 = lists.availableOrderBy;
    Label4 = lists.membersOrderBy;
    Command_Order = lists.order;
    connect(CommandIn, &QPushButton::clicked, this, &Frm_X_Scan::CommandIn_Click);
    connect(CommandOut, &QPushButton::clicked, this, &Frm_X_Scan::CommandOut_Click);
    for (int i = 0; i < 6; ++i)
        connect(Command_Order[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command_Order_Click(i); });

    // Priority mode, both priority channels and the return channel on the
    // left; the four times on the right. The scan mode is never shown.
    for (int i = 0; i < F::kCombo1Count; ++i) {
        const bool left = i <= F::kReturnChannel;
        // On the left, max keeps entry 0 from landing above the first row, so it shares that row
        // with entry 1. Entry 3 gets 332 + 2 * 32 = 396. The right column counts its rows from
        // kBackScanA.
        const int y = kChoicesY + (left ? std::max(i - 1, 0) : i - F::kBackScanA) * 32;
        Label1[static_cast<size_t>(i)] = NewLabel(Frame1, QStringLiteral("Label1_%1").arg(i));
        Label1[static_cast<size_t>(i)]->move(left ? 10 : 390, y + 4);
        QComboBox* box = NewChoice(Frame1, QStringLiteral("Combo1_%1").arg(i), left ? 150 : 530, y, left ? 200 : 160);
        Combo1[static_cast<size_t>(i)] = box;
        // The priority choices get no click handler: their entries come from the member list, and
        // ReadControls picks up the selection.
        if (i == F::kPriority1 || i == F::kPriority2) continue;
        // activated fires for a user's pick and not for setCurrentIndex, so the redraw in
        // ShowChoice does not come back here.
        connect(box, &QComboBox::activated, this, [this, i](int entry) {
            Scan().Combo1_Click(i, entry);
            ShowForm();
        });
    }
    Label1[F::kScanMode]->hide();
    Combo1[F::kScanMode]->hide();
    Combo2 = NewChoice(this, "Combo2", 0, 0, 10);
    Combo2->hide();

    const int bottom = PlaceFrameButtons(*this, 150, Frame1->y() + Frame1->height() + 8);
    setFixedSize(700, bottom + 12);
    // Tab follows the layout row by row: the name, the lists with the
    // buttons between them, the order buttons, then the choices.
    std::vector<QWidget*> stops = TabStopsOf(Frame1);
    // Text1 belongs to the window and not to Frame1, so it is put at the front of the frame's
    // stops by hand.
    stops.insert(stops.begin(), Text1);
    PutButtonsLast(ChainTabsByRows(nullptr, {stops}));
    FitWindowToScreen(this, {Command_Prev, Command_Next, CommandOK, CommandCancel});
    Form_Load();
    Text1->setFocus();
}

// The form's focus handler may change the name, so the redraw comes first and the selection covers
// the text that is finally shown. An empty name is left unselected.
bool Frm_X_Scan::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        Scan().Text1_GotFocus();
        ShowForm();
        if (!Text1->text().isEmpty()) SelectWholeText(Text1, event);
    }
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_Scan::ShowCaptions() {
    setWindowTitle(Q(Scan().Caption()));
    Label2->setText(LangText(20301));
    PlaceLabelBeside(Label2, Text1);
    Label3[kAvailable]->setText(LangText(20302));
    Label3[kMembers]->setText(LangText(20303));
    for (int i = 0; i < F::kCombo1Count; ++i) Label1[static_cast<size_t>(i)]->setText(LangText(2402 + i));
    for (QLabel* l : {Label3[0], Label3[1], Label4, Label5}) l->adjustSize();
    for (QLabel* l : Label1) l->adjustSize();
}

// Refills the entries when the form's revision differs from the one last drawn, then refreshes
// selection and enabled state in any case. revisions_ starts at 0, so a form revision of 0 counts
// as already drawn.
void Frm_X_Scan::ShowChoice(int index) {
    const ChoiceBox& c = Scan().Combo1[static_cast<size_t>(index)];
    QComboBox* box = Combo1[static_cast<size_t>(index)];
    int& revision = revisions_[static_cast<size_t>(index)];
    if (revision != c.revision) {
        box->clear();
        for (size_t k = 0; k < c.items.size(); ++k) {
            // The return channel's entries carry their codes.
            if (index == F::kReturnChannel) {
                // ReturnCodes runs parallel to items: code k belongs to text k, so both must have
                // the same length.
                box->addItem(Q(c.items[k]), Scan().ReturnCodes[k]);
            } else {
                box->addItem(Q(c.items[k]));
            }
        }
        revision = c.revision;
    }
    if (index == F::kReturnChannel) {
        // This choice is selected with the code held in Settings.Return_CH, of the same kind as
        // the item data added above, not by position alone.
        SelectComboCode(box, Scan().Settings.Return_CH, c.index);
    } else {
        box->setCurrentIndex(c.index);
    }
    box->setEnabled(c.enabled);
}

void Frm_X_Scan::ShowForm() {
    const ScanListForm& f = Scan();
    if (Text1->text() != Q(f.Text1)) Text1->setText(Q(f.Text1));
    Frame1->setEnabled(f.Frame1Enabled);
    // This must come before the priority selection further down, because it rebuilds the entries
    // that selection looks through.
    if (shownLoad_ != f.Loads) ShowLoadedRow();
    if (combo2Revision_ != f.Combo2.revision) {
        Combo2->clear();
        for (const std::string& t : f.Combo2.items) Combo2->addItem(Q(t));
        combo2Revision_ = f.Combo2.revision;
    }
    for (int i = 0; i < F::kCombo1Count; ++i)
        if (i != F::kPriority1 && i != F::kPriority2) ShowChoice(i);
    Combo1[F::kPriority1]->setEnabled(f.Combo1[F::kPriority1].enabled);
    Combo1[F::kPriority2]->setEnabled(f.Combo1[F::kPriority2].enabled);
    // The form's priority values are applied once per change of SettingsShown. ShowForm also runs
    // on typing in the name, and selecting them each time would undo picks the user has not saved
    // yet.
    if (shownSettings_ != f.SettingsShown) {
        shownSettings_ = f.SettingsShown;
        for (int p = 1; p <= 2; ++p) {
            const ChoiceEntry wanted = f.PriorityWanted(p);
            // p = 1 gives kPriority1 and p = 2 the index after it, so the two priority indexes
            // have to stay adjacent.
            SelectComboEntry(Combo1[static_cast<size_t>(F::kPriority1 + p - 1)], Q(wanted.text), wanted.data);
        }
    }
}

// Recording the load number lets later redraws leave the lists alone, which keeps the user's
// moves. For an unused record the member view is emptied first, as FillChannelListView is given
// that view too.
void Frm_X_Scan::ShowLoadedRow() {
    const ScanListForm& f = Scan();
    shownLoad_ = f.Loads;
    if (IsUsed(f.EditCopy.Valid)) {
        FillScanMemberListViews(ListView1[kAvailable], ListView1[kMembers], f.EditCopy);
    } else {
        ListView1[kMembers]->clear();
        FillChannelListView(ListView1[kAvailable], ListView1[kMembers]);
    }
    FillPriorityChoices();
}

void Frm_X_Scan::FillPriorityChoices() {
    const QTreeWidget* members = ListView1[kMembers];
    for (int k : {F::kPriority1, F::kPriority2}) {
        QComboBox* box = Combo1[static_cast<size_t>(k)];
        box->clear();
        box->addItem(LangText(2430), 0);
        box->addItem(LangText(10320), 1);
        // Members follow the two fixed entries, so member row 0 becomes entry 2. Its data is the
        // channel plus one: a RowChannel of 5 is stored as 6.
        for (int i = 0; i < members->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = members->topLevelItem(i);
            box->addItem(row->text(1), RowChannel(row) + 1);
        }
    }
}

void Frm_X_Scan::RefreshPriorityChoices() {
    // Both selections are taken before the refill, since clear would lose them. Text and data are
    // kept together, as a member's position can shift when another one is removed.
    const ComboEntry kept[2] = {ComboSelection(Combo1[F::kPriority1]), ComboSelection(Combo1[F::kPriority2])};
    FillPriorityChoices();
    SelectComboEntry(Combo1[F::kPriority1], kept[0].text, kept[0].data);
    SelectComboEntry(Combo1[F::kPriority2], kept[1].text, kept[1].data);
}

// The form supplies the rule for the move, and the priority choices are rebuilt only if the call
// reports true.
void Frm_X_Scan::CommandIn_Click() {
    if (AddSelectedMember(ListView1[kAvailable], ListView1[kMembers], &F::CanAddMember)) RefreshPriorityChoices();
}

void Frm_X_Scan::CommandOut_Click() {
    if (RemoveSelectedMember(ListView1[kAvailable], ListView1[kMembers], &F::CanRemoveMember)) RefreshPriorityChoices();
}

void Frm_X_Scan::Command_Order_Click(int index) {
    OrderMemberLists(ListView1[kAvailable], ListView1[kMembers], index, &F::CanMoveMember);
}

// Copies the state that lives only in the widgets. The name and the remaining choices have already
// reached the form through their handlers.
void Frm_X_Scan::ReadControls() {
    ScanListForm& f = Scan();
    f.Members = MemberChannels(ListView1[kMembers]);
    f.PriorityValues = {ComboIndexOrDefault(Combo1[F::kPriority1], 0), ComboIndexOrDefault(Combo1[F::kPriority2], 0)};
}

// Box 0 is the name; another number leaves the focus where it is.
void Frm_X_Scan::FocusBox(int box) {
    if (box == 0) Text1->setFocus();
}

}  // namespace vq
