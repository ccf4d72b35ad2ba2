/*
 * Edits a zone: its name, its member channels and two current-channel choices drawn from the
 * members. The name goes to ZoneForm as it is typed, while members and choices stay in the widgets
 * until ReadControls copies them. ShowForm rebuilds the lists only after a new load, so the user's
 * moves survive other redraws. An accepted add or removal refills both choices from the changed
 * member list.
 */
#include "editors/gui/frm_x_zone.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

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

QString Q(const std::string& s) { return QString::fromStdString(s); }
ComboEntry Entry(const ChoiceEntry& e) { return {Q(e.text), e.data}; }

// kAvailable and kMembers index the list views and their captions, kCurrent and kSub the choices
// and theirs. The latter start at 1, so loops over Combo1 and Label2 must skip element 0, which is
// not created here.
constexpr int kAvailable = 0;
constexpr int kMembers = 1;
constexpr int kCurrent = 1;
constexpr int kSub = 2;

}  // namespace

Frm_X_Zone::Frm_X_Zone(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<ZoneForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_Zone");
    Label1 = NewLabel(this, "Label1_1");
    Text1 = NewTextBox(this, "Text1_1", 150, 12, 200, ZoneForm::kNameBytes);
    BindTextRule(Text1, TextRule{.maxBytes = ZoneForm::kNameBytes});
    // Unlike the members, the name is passed on with each change, so ReadControls does not need to
    // read it.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { Zone().Text1_Change(text.toStdString()); });
    Text1->installEventFilter(this);

    const MemberListWidgets lists = AddMemberLists(this, 50, 320, 170, 400);
    Label3 = lists.captions;
    ListView1 = lists.views;
    CommandIn = lists.in;
    CommandOut = lists.out;
    Label5 = lists.availableOrderBy;
    Label4 = lists.membersOrderBy;
    Command_Order = lists.order;
    connect(CommandIn, &QPushButton::clicked, this, &Frm_X_Zone::CommandIn_Click);
    connect(CommandOut, &QPushButton::clicked, this, &Frm_X_Zone::CommandOut_Click);
    for (int i = 0; i < 6; ++i)
        connect(Command_Order[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command_Order_Click(i); });

    const int comboX[3] = {0, 150, 500};
    for (int j = kCurrent; j <= kSub; ++j) {
        Label2[static_cast<size_t>(j)] = NewLabel(this, QStringLiteral("Label2_%1").arg(j));
        Combo1[static_cast<size_t>(j)] = NewChoice(this, QStringLiteral("Combo1_%1").arg(j), comboX[j], 444, 190);
    }

    const int bottom = PlaceFrameButtons(*this, 150, 490);
    setFixedSize(700, bottom + 12);
    // Tab follows the layout row by row: the name, the lists with the
    // buttons between them, the order buttons, then the current channels.
    std::vector<QWidget*> stops = TabStopsOf(this);
    // TabStopsOf is asked about the whole window here, so the four frame buttons have to be taken
    // out again; PutButtonsLast adds them after the last stop.
    std::erase_if(stops, [this](const QWidget* w) {
        return w == Command_Prev || w == Command_Next || w == CommandOK || w == CommandCancel;
    });
    PutButtonsLast(ChainTabsByRows(nullptr, {stops}));
    FitWindowToScreen(this, {Command_Prev, Command_Next, CommandOK, CommandCancel});
    Form_Load();
    Text1->setFocus();
}

bool Frm_X_Zone::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        // The form may change the name on entry, so it is redrawn before the selection is made;
        // setText would clear a selection made earlier.
        Zone().Text1_GotFocus();
        ShowForm();
        SelectWholeText(Text1, event);
    }
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_Zone::ShowCaptions() {
    setWindowTitle(Q(Zone().Caption()));
    Label1->setText(LangText(20211));
    PlaceLabelBeside(Label1, Text1);
    Label3[kAvailable]->setText(LangText(20201));
    Label3[kMembers]->setText(LangText(20202));
    for (QLabel* l : {Label3[0], Label3[1], Label4, Label5}) l->adjustSize();
    for (int j = kCurrent; j <= kSub; ++j) {
        Label2[static_cast<size_t>(j)]->setText(LangText(20220 + j));
        PlaceLabelBeside(Label2[static_cast<size_t>(j)], Combo1[static_cast<size_t>(j)]);
    }
}

void Frm_X_Zone::ShowForm() {
    const ZoneForm& f = Zone();
    if (Text1->text() != Q(f.Text1)) Text1->setText(Q(f.Text1));
    // Loads changes with the row and not with typing. Without this check a redraw on focus would
    // throw away members moved since the load.
    if (shownLoad_ != f.Loads) ShowLoadedRow();
}

void Frm_X_Zone::ShowLoadedRow() {
    const ZoneForm& f = Zone();
    shownLoad_ = f.Loads;
    // A free record has no members, so both current choices are emptied as well and the wanted
    // entries are not looked at.
    if (f.IsFree()) {
        FillAllChannelsListView(ListView1[kAvailable]);
        ListView1[kMembers]->clear();
        Combo1[kCurrent]->clear();
        Combo1[kSub]->clear();
        return;
    }
    FillZoneMemberListViews(ListView1[kAvailable], ListView1[kMembers], f.ShownZone);
    // The last argument is empty on a load, whereas RefillCurrentChoices passes the other choice's
    // selection there.
    FillComboFromListView(ListView1[kMembers], Combo1[kCurrent], Entry(f.WantedCurrent), {});
    FillComboFromListView(ListView1[kMembers], Combo1[kSub], Entry(f.WantedSub), {});
}

// Both selections are saved first, because a refill replaces the entries they come from. The
// second refill reads the sub choice afresh instead of using the saved one: if its member has just
// been removed, the saved entry no longer matches what is shown.
void Frm_X_Zone::RefillCurrentChoices() {
    const ComboEntry current = ComboSelection(Combo1[kCurrent]);
    const ComboEntry sub = ComboSelection(Combo1[kSub]);
    FillComboFromListView(ListView1[kMembers], Combo1[kSub], sub, current);
    FillComboFromListView(ListView1[kMembers], Combo1[kCurrent], current, ComboSelection(Combo1[kSub]));
}

// The form's rule is passed along with the two views, and a false result leaves both current
// choices untouched.
void Frm_X_Zone::CommandIn_Click() {
    if (AddSelectedMember(ListView1[kAvailable], ListView1[kMembers], &ZoneForm::CanAddMember)) RefillCurrentChoices();
}

void Frm_X_Zone::CommandOut_Click() {
    if (RemoveSelectedMember(ListView1[kAvailable], ListView1[kMembers], &ZoneForm::CanRemoveMember))
        RefillCurrentChoices();
}

// Ordering keeps the same members, so the choices need no refill: ReadControls takes their data,
// not their position.
void Frm_X_Zone::Command_Order_Click(int index) {
    OrderMemberLists(ListView1[kAvailable], ListView1[kMembers], index, &ZoneForm::CanMoveMember);
}

void Frm_X_Zone::ReadControls() {
    ZoneForm& f = Zone();
    // Members are taken in the order the view shows, so the order buttons affect what the form
    // receives.
    f.Members = MemberChannels(ListView1[kMembers]);
    f.CurrentChannel = ComboSelection(Combo1[kCurrent]).data;
    f.CurrentSubChannel = ComboSelection(Combo1[kSub]).data;
}

// The name is box 1 here, as in its object name Text1_1; box 0 moves no focus.
void Frm_X_Zone::FocusBox(int box) {
    if (box == 1) Text1->setFocus();
}

}  // namespace vq
