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
    b->setAutoDefault(false);
    b->setGeometry(x, y, width, kButtonHeight);
    return b;
}

void PlaceLabelBeside(QLabel* label, const QWidget* control) {
    label->adjustSize();
    label->move(label->x(), control->y() + (control->height() - label->height()) / 2);
    PlaceLabelLeftOfText(label, control, kLabelGapTwips);
}

int PlaceFrameButtons(RecordEditor& editor, int x, int y) {
    QPushButton* buttons[] = {editor.Command_Prev, editor.Command_Next, editor.CommandOK, editor.CommandCancel};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(x + i * (kButtonWidth + 10) + (i >= 2 ? 40 : 0), y, kButtonWidth, kButtonHeight);
    return y + kButtonHeight;
}

bool IsLeavingBox(const QEvent* event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

QTreeWidget* NewChannelListView(QWidget* parent, const QString& name, bool orderColumn) {
    auto* view = new QTreeWidget(parent);
    view->setObjectName(name);
    SetupListView(view);
    if (orderColumn) view->setColumnCount(kOrderColumn + 1);
    view->setHeaderLabels({LangText(10000), LangText(10008)});
    view->setColumnWidth(0, TwipsToPixels(kNumberColumnTwips));
    view->setColumnWidth(1, TwipsToPixels(kNameColumnTwips));
    // The sort keys are not shown.
    for (int c = 2; c < view->columnCount(); ++c) view->setColumnHidden(c, true);
    view->setUniformRowHeights(true);
    return view;
}

QTreeWidgetItem* SelectedRow(const QTreeWidget* view) {
    QTreeWidgetItem* item = view->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

int32_t RowChannel(const QTreeWidgetItem* item) { return item ? item->text(0).toInt() : -1; }

void OrderMemberLists(QTreeWidget* available, QTreeWidget* members, int button, bool (*canMove)(bool memberSelected)) {
    switch (button) {
        case kMembersById: SortListView(members, kNumberSortColumn); break;
        case kMembersByName: SortListView(members, kNameSortColumn); break;
        case kUp:
        case kDown: {
            QTreeWidgetItem* row = SelectedRow(members);
            if (!canMove(row != nullptr)) return;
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

}  // namespace vq
