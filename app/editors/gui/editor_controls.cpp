/*
 * Builds and places the widgets that several editor windows use and runs the pair of channel
 * lists. The list rows are themselves the data: a channel number is read back from the text of
 * column 0, and hidden columns serve sorting and ordering. AddMemberLists() creates the widgets
 * without connecting them; the caller then routes clicks to the functions that sort, move, add and
 * remove rows. Whether a row may move is decided by a function the caller passes in, which is
 * asked before either list is touched.
 */
#include "editors/gui/editor_controls.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "datamodel/gui/form_language.h"
#include "datamodel/gui/list_helpers.h"
#include "editors/gui/record_editor.h"
#include "platform/gui/twips.h"

namespace vq {
namespace {

constexpr double kLabelGapTwips = 100;
constexpr int kBoxHeight = 24;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr double kNumberColumnTwips = 1411;
constexpr double kNameColumnTwips = 5644;
// Columns count from 0. A sort by name uses the visible name column, a sort by number the hidden
// column 2; compared as plain text, the visible numbers would put 10 before 2.
constexpr int kNameSortColumn = 1;
constexpr int kNumberSortColumn = 2;
constexpr int kOrderColumn = 3;

}  // namespace

QLabel* NewLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* NewTextBox(QWidget* parent, const QString& name, int x, int y, int width, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, width, kBoxHeight);
    e->setMaxLength(maxLength);
    return e;
}

QComboBox* NewChoice(QWidget* parent, const QString& name, int x, int y, int width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, width, kBoxHeight);
    c->setMaxVisibleItems(16);
    return c;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // A push button in a dialog is auto-default unless told otherwise, and Enter in a text box
    // could then press it.
    b->setAutoDefault(false);
    b->setGeometry(x, y, width, kButtonHeight);
    return b;
}

void PlaceLabelBeside(QLabel* label, const QWidget* control) {
    // The height must be known before centring: a label 16 high beside a control at y 14 and 24
    // high goes to 14 + (24 - 16) / 2 = 18. The x kept here is replaced by the last step.
    label->adjustSize();
    label->move(label->x(), control->y() + (control->height() - label->height()) / 2);
    PlaceLabelLeftOfText(label, control, kLabelGapTwips);
}

int PlaceFrameButtons(RecordEditor& editor, int x, int y) {
    QPushButton* buttons[] = {editor.Command_Prev, editor.Command_Next, editor.CommandOK, editor.CommandCancel};
    // The buttons stand 10 apart, with 40 more between Next and OK. From x = 10 they start at 10,
    // 120, 270 and 380.
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(x + i * (kButtonWidth + 10) + (i >= 2 ? 40 : 0), y, kButtonWidth, kButtonHeight);
    return y + kButtonHeight;
}

bool IsLeavingBox(const QEvent* event) {
    // The cast is unchecked, so the caller must already know that this is a focus event.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

QTreeWidget* NewChannelListView(QWidget* parent, const QString& name, bool orderColumn) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(name);
    SetupListView(view);
    // The count is raised before the hiding loop below, which runs to columnCount() and so hides
    // the order column as well.
    if (orderColumn) view->setColumnCount(kOrderColumn + 1);
    view->setHeaderLabels({LangText(10000), LangText(10008)});
    view->setColumnWidth(0, TwipsToPixels(kNumberColumnTwips));
    view->setColumnWidth(1, TwipsToPixels(kNameColumnTwips));
    // The sort keys are not shown.
    for (int c = 2; c < view->columnCount(); ++c) view->setColumnHidden(c, true);
    // Lets Qt measure one row for all of them, which holds only while the rows are equally high.
    view->setUniformRowHeights(true);
    return view;
}

// In Qt an item can be current without being selected, so both are tested before a row counts.
QTreeWidgetItem* SelectedRow(const QTreeWidget* view) {
    QTreeWidgetItem* item = view->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

// A null row gives -1; a text that is no number gives 0.
int32_t RowChannel(const QTreeWidgetItem* item) { return item ? item->text(0).toInt() : -1; }

MemberListWidgets AddMemberLists(QWidget* parent, int captionY, int listHeight, int inY, int orderY) {
    MemberListWidgets w;
    const int listX[2] = {10, 390};
    // Index 0 is the left list of available channels, index 1 the right list of members. Only the
    // members get the order column.
    for (int i = 0; i < 2; ++i) {
        const size_t n = static_cast<size_t>(i);
        w.captions[n] = NewLabel(parent, QStringLiteral("Label3_%1").arg(i));
        w.captions[n]->move(listX[i], captionY);
        w.views[n] = NewChannelListView(parent, QStringLiteral("ListView1_%1").arg(i), i == 1);
        w.views[n]->setGeometry(listX[i], captionY + 22, 300, listHeight);
    }
    w.in = NewButton(parent, "CommandIn", ">>", 320, inY, 50);
    w.out = NewButton(parent, "CommandOut", "<<", 320, inY + 50, 50);

    w.availableOrderBy = NewLabel(parent, "Label5");
    w.membersOrderBy = NewLabel(parent, "Label4");
    w.availableOrderBy->setText(LangText(97602));
    w.membersOrderBy->setText(LangText(97602));
    w.availableOrderBy->move(10, orderY + 6);
    w.membersOrderBy->move(390, orderY + 6);
    struct Place {
        QString text;
        int x, width;
    };
    // "&ID" reads the same in every language.
    const QString byId = QStringLiteral("&ID");
    // The entries follow MemberOrderButton, since a button's index is what OrderMemberLists()
    // switches on. The first four stand under the members on the right, the last two under the
    // available channels.
    const Place places[6] = {
        {byId, 460, 56}, {LangText(97603), 520, 56}, {LangText(97604), 580, 52}, {LangText(97605), 636, 56},
        {byId, 80, 70},  {LangText(97603), 155, 70}};
    for (int i = 0; i < 6; ++i)
        w.order[static_cast<size_t>(i)] = NewButton(parent, QStringLiteral("Command_Order_%1").arg(i), places[i].text,
                                                    places[i].x, orderY, places[i].width);
    return w;
}

void OrderMemberLists(QTreeWidget* available, QTreeWidget* members, int button, bool (*canMove)(bool memberSelected)) {
    switch (button) {
        case kMembersById: SortListView(members, kNumberSortColumn); break;
        case kMembersByName: SortListView(members, kNameSortColumn); break;
        case kUp:
        case kDown: {
            QTreeWidgetItem* row = SelectedRow(members);
            // The callback must refuse when told false, because the lines below need a row.
            if (!canMove(row != nullptr)) return;
            // The move functions are given rows counted from 1, so the top row is 1 and not 0.
            const int r = members->indexOfTopLevelItem(row) + 1;
            if (button == kUp) {
                MoveListItemUp(members, kOrderColumn, r);
            } else {
                MoveListItemDown(members, kOrderColumn, r);
            }
            break;
        }
        case kAvailableById: SortListView(available, kNumberSortColumn); break;
        case kAvailableByName: SortListView(available, kNameSortColumn); break;
        default: break;
    }
}

bool AddSelectedMember(QTreeWidget* available, QTreeWidget* members,
                       bool (*canAdd)(bool availableSelected, int memberCount)) {
    // The count is taken before the move, so a limit of n members means refusing once the count is
    // n. On a refusal both lists stay as they are.
    if (!canAdd(SelectedRow(available) != nullptr, members->topLevelItemCount())) return false;
    MoveItemBetweenLists(available, members);
    return true;
}

bool RemoveSelectedMember(QTreeWidget* available, QTreeWidget* members, bool (*canRemove)(bool memberSelected)) {
    if (!canRemove(SelectedRow(members) != nullptr)) return false;
    MoveItemBetweenLists(members, available);
    return true;
}

// Reads the rows from top to bottom, so an earlier sort or an Up or Down move changes the order
// returned.
std::vector<int32_t> MemberChannels(const QTreeWidget* members) {
    std::vector<int32_t> channels;
    for (int i = 0; i < members->topLevelItemCount(); ++i) channels.push_back(RowChannel(members->topLevelItem(i)));
    return channels;
}

}  // namespace vq
