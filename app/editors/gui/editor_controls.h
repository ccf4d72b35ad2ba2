// Small builders the record editors' windows share: labelled text boxes and
// combo boxes at fixed places, the label placement beside a control, the
// frame buttons' row, and the focus rules of text boxes (leaving for a message
// box or a popup is not leaving the box).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vq {

class RecordEditor;

QLabel* NewLabel(QWidget* parent, const QString& name);
QLineEdit* NewTextBox(QWidget* parent, const QString& name, int x, int y, int width, int maxLength);
QComboBox* NewChoice(QWidget* parent, const QString& name, int x, int y, int width);
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width);
// Sizes the label to its text, centres it on the control's line and ends it
// 100 twips before the control.
void PlaceLabelBeside(QLabel* label, const QWidget* control);
// Previous, Next, OK and Cancel in one row at `y` from `x`; returns the row's
// bottom.
int PlaceFrameButtons(RecordEditor& editor, int x, int y);
// A focus-out that really leaves the box (not a switch to another window or
// a popup).
bool IsLeavingBox(const QEvent* event);

// ---- The channel member lists of the zone and scan-list editors ----

// A channel list view: the number and name columns shown with the channel
// grid's headings, the sort keys hidden; `orderColumn` adds the hidden
// column the member list is moved up and down by.
QTreeWidget* NewChannelListView(QWidget* parent, const QString& name, bool orderColumn);
// The selected row, or null when no row is selected.
QTreeWidgetItem* SelectedRow(const QTreeWidget* view);
// The 1-based channel number a row shows.
int32_t RowChannel(const QTreeWidgetItem* item);

// The widgets of the two channel lists, in the order they take the focus.
struct MemberListWidgets {
    std::array<QLabel*, 2> captions{};
    std::array<QTreeWidget*, 2> views{};  // available channels, members
    QPushButton* in = nullptr;            // ">>"
    QPushButton* out = nullptr;           // "<<"
    QLabel* availableOrderBy = nullptr;   // "Order By" under the available channels
    QLabel* membersOrderBy = nullptr;     // "Order By" under the members
    std::array<QPushButton*, 6> order{};
};
// Lays the two lists side by side on `parent`: their captions at `captionY`,
// the lists `listHeight` high below them, ">>" at `inY` with "<<" below it,
// and the order buttons in a row at `orderY`. The caller connects them.
MemberListWidgets AddMemberLists(QWidget* parent, int captionY, int listHeight, int inY, int orderY);

// The six order buttons under the two lists, in their places.
enum MemberOrderButton { kMembersById = 0, kMembersByName, kUp, kDown, kAvailableById, kAvailableByName };
// An order button: sorts a list by number or name, or moves the selected
// member one row up or down; `canMove` is told whether a member is selected
// (and says why not when none is).
void OrderMemberLists(QTreeWidget* available, QTreeWidget* members, int button, bool (*canMove)(bool memberSelected));
// ">>": the selected available channel joins the end of the members when
// `canAdd` (told whether one is selected and how many members there are)
// allows it; true when it moved.
bool AddSelectedMember(QTreeWidget* available, QTreeWidget* members,
                       bool (*canAdd)(bool availableSelected, int memberCount));
// "<<": the selected member goes back to the available channels when
// `canRemove` allows it; true when it moved.
bool RemoveSelectedMember(QTreeWidget* available, QTreeWidget* members, bool (*canRemove)(bool memberSelected));
// The channel numbers of the members, in list order.
std::vector<int32_t> MemberChannels(const QTreeWidget* members);

}  // namespace vq
