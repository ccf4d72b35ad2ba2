/*
 * Edits a group list by moving contacts between a view of available ones and a view of members,
 * with GroupListForm holding both lists, the selections and the name. Selections and name changes
 * are written to the form as they happen; the two move buttons then act on the form, and ShowForm
 * repaints if it reports a change. shown_ mirrors the rows each view holds so that a repaint
 * touches few items, and showing_ keeps the repaint's own selection signals from reaching the
 * form.
 */
#include "editors/gui/frm_x_gcall.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "datamodel/gui/entry_selection.h"
#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "datamodel/gui/text_entry.h"
#include "platform/gui/fit_to_screen.h"

namespace vq {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr double kLabelGapTwips = 100;

// The item has no parent yet: the caller owns it until it is inserted into a view, which then
// deletes it.
QTreeWidgetItem* ContactRow(int32_t contact) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, Q(GroupListForm::RowName(contact)));
    item->setText(1, Q(GroupListForm::RowId(contact)));
    item->setData(0, Qt::UserRole, contact);
    return item;
}

}  // namespace

Frm_X_GCall::Frm_X_GCall(QWidget* parent, ModalRunner runModal)
    : RecordEditor(std::make_unique<GroupListForm>(), parent, std::move(runModal)) {
    setObjectName("Frm_X_GCall");
    BuildControls();
    Form_Load();
    Text1->setFocus();
}

void Frm_X_GCall::BuildControls() {
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(150, 12, 200, 24);
    Text1->setMaxLength(GroupListForm::kNameBytes);
    BindTextRule(Text1, TextRule{.maxBytes = GroupListForm::kNameBytes});
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { GroupList().Text1 = t.toStdString(); });

    const int listY = 70;
    const int listH = 330;
    const int xs[2] = {12, 392};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label3_%1").arg(i));
        label->setGeometry(xs[i], listY - 24, 300, 20);
        Label3[static_cast<size_t>(i)] = label;
        auto* view = new QTreeWidget(this);
        view->setObjectName(QStringLiteral("ListView1_%1").arg(i));
        SetupListView(view);
        view->setColumnCount(2);
        view->setUniformRowHeights(true);
        view->setGeometry(xs[i], listY, 300, listH);
        view->setColumnWidth(0, 170);
        ListView1[static_cast<size_t>(i)] = view;
        connect(view, &QTreeWidget::currentItemChanged, this, [this, i, view](QTreeWidgetItem* item) {
            // Removing, inserting and selecting rows during a repaint also change the current
            // item. Without this test those passing states would overwrite the selection ShowForm
            // is about to show.
            if (showing_) return;
            int& selected = i == 0 ? GroupList().AvailableSelected : GroupList().MemberSelected;
            // The row number in the view serves as the index into the form's list, so both must
            // keep the same order; -1 means no selection.
            selected = item ? view->indexOfTopLevelItem(item) : -1;
        });
    }
    CommandIn = new QPushButton(">>", this);
    CommandIn->setObjectName("CommandIn");
    CommandIn->setGeometry(322, listY + 110, 60, 28);
    CommandIn->setAutoDefault(false);
    CommandOut = new QPushButton("<<", this);
    CommandOut->setObjectName("CommandOut");
    CommandOut->setGeometry(322, listY + 160, 60, 28);
    CommandOut->setAutoDefault(false);
    connect(CommandIn, &QPushButton::clicked, this, &Frm_X_GCall::CommandIn_Click);
    connect(CommandOut, &QPushButton::clicked, this, &Frm_X_GCall::CommandOut_Click);

    // With the lists at y 70 and 330 high, the buttons sit at 414 and the window is 456 high.
    const int buttonsY = listY + listH + 14;
    Command_Prev->setGeometry(150, buttonsY, 100, 28);
    Command_Next->setGeometry(260, buttonsY, 100, 28);
    CommandOK->setGeometry(470, buttonsY, 100, 28);
    CommandCancel->setGeometry(580, buttonsY, 100, 28);
    setFixedSize(704, buttonsY + 42);
    FitWindowToScreen(this, {Command_Prev, Command_Next, CommandOK, CommandCancel});
    setTabOrder(Text1, ListView1[0]);
    setTabOrder(ListView1[0], CommandIn);
    setTabOrder(CommandIn, CommandOut);
    setTabOrder(CommandOut, ListView1[1]);
    PutButtonsLast(ListView1[1]);
}

void Frm_X_GCall::ShowCaptions() {
    setWindowTitle(Q(GroupList().Caption()));
    for (int i = 0; i < 2; ++i) {
        // Texts 21501 and 21502 head the two lists, and 21503 labels the name box.
        Label3[static_cast<size_t>(i)]->setText(LangText(21501 + i));
        ListView1[static_cast<size_t>(i)]->setHeaderLabels({LangText(10503), LangText(10501)});
    }
    Label1->setText(LangText(21503));
    Label1->adjustSize();
    Label1->move(Label1->x(), Text1->y() + (Text1->height() - Label1->height()) / 2);
    PlaceLabelLeftOfText(Label1, Text1, kLabelGapTwips);
}

bool Frm_X_GCall::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn) SelectWholeText(Text1, event);
    return RecordEditor::eventFilter(watched, event);
}

void Frm_X_GCall::ShowRows(int v, const std::vector<int32_t>& rows, int selected) {
    QTreeWidget* view = ListView1[static_cast<size_t>(v)];
    std::vector<int32_t>& shown = shown_[static_cast<size_t>(v)];
    // A move takes one row out of a list and puts one at the end of the
    // other: only the rows between the common head and tail change.
    const size_t oldN = shown.size();
    const size_t newN = rows.size();
    // Example: shown {3,5,8,9} and rows {3,8,9} give head 1 and tail 2, so only row 1 is deleted
    // and nothing is added. In the other view, {2} becoming {2,5} gives head 1 and tail 0, so one
    // row is inserted at 1.
    size_t head = 0;
    while (head < oldN && head < newN && shown[head] == rows[head]) ++head;
    // The tail may not reach into the head, which matters when values repeat: for {4,4} becoming
    // {4}, head is 1 and tail must stay 0. Counting the same 4 twice would leave the surplus row
    // in place.
    size_t tail = 0;
    while (tail < oldN - head && tail < newN - head && shown[oldN - 1 - tail] == rows[newN - 1 - tail]) ++tail;
    // Going from the last row back keeps the remaining indexes valid. takeTopLevelItem hands the
    // item over to the caller, hence the delete.
    for (size_t k = oldN - tail; k > head; --k) delete view->takeTopLevelItem(static_cast<int>(k - 1));
    QList<QTreeWidgetItem*> added;
    for (size_t k = head; k < newN - tail; ++k) added << ContactRow(rows[k]);
    if (!added.isEmpty()) view->insertTopLevelItems(static_cast<int>(head), added);
    // The mirror must match the view exactly, because the next comparison trusts it for row
    // positions.
    shown = rows;
    // A null item clears the current row, so a form without a selection shows none.
    view->setCurrentItem(selected >= 0 ? view->topLevelItem(selected) : nullptr);
}

void Frm_X_GCall::ShowForm() {
    const GroupListForm& f = GroupList();
    showing_ = true;
    // A stored name longer than the box takes (the field holds 35
    // characters) shows whole and is kept until the user edits it.
    ShowStoredText(Text1, Q(f.Text1), GroupListForm::kNameBytes);
    ShowRows(0, f.Available, f.AvailableSelected);
    ShowRows(1, f.Members, f.MemberSelected);
    showing_ = false;
}

void Frm_X_GCall::ReadControls() { GroupList().Text1 = Text1->text().toStdString(); }

// The name box is the window's only text box, so the index is not needed.
void Frm_X_GCall::FocusBox(int) { Text1->setFocus(); }

void Frm_X_GCall::CommandIn_Click() {
    // The form moves the contact between its lists; a false result means there is nothing to
    // repaint.
    if (GroupList().CommandIn_Click()) ShowForm();
}

void Frm_X_GCall::CommandOut_Click() {
    if (GroupList().CommandOut_Click()) ShowForm();
}

}  // namespace vq
