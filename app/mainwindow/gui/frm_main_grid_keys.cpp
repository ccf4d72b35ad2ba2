// The main window's grid editing: double-click and Enter, the list-edit keys and pop-up
// menu, and the row moves of the channel and zone grids.
#include <QMenu>

#include "datafile/data_changed.h"
#include "lists/gui/list_grid_view.h"
#include "lists/list_edit.h"
#include "lists/list_grid.h"
#include "lists/list_selection.h"
#include "lists/row_painter.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/radio_commands.h"
#include "radiolink/link_state.h"

namespace vq {

namespace {

// Turns grid events into edits of the lists behind the grids. ConnectGrid ties a grid's signals to
// its list type; a key goes straight to the row commands, while a right click selects the cell,
// sets the pop-up entries and leaves the work to the MnuLE click handlers, which ask
// CurrentListType's grid for the row. Grid rows count from 1 and list entries from 0, so row 5 is
// entry 4. The row commands change the list first and repaint afterwards.
constexpr int32_t kLastInsertRow = kMemoryChannelCount - 1;
constexpr int32_t kFmVfoRow = kFmChannelCount;

// The keypad flag is masked out, so a key of the numeric pad counts too; Ctrl with Shift is not
// Ctrl alone.
bool CtrlAlone(Qt::KeyboardModifiers m) { return (m & ~Qt::KeypadModifier) == Qt::ControlModifier; }

// The keys of the list-edit commands, whatever the pop-up menu offers.
bool IsListEditKey(int key, Qt::KeyboardModifiers m) {
    // Delete is taken with any modifiers but Ctrl alone: Shift+Delete is a list command,
    // Ctrl+Delete is not.
    if (key == Qt::Key_Delete) return !CtrlAlone(m);
    return CtrlAlone(m) && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X || key == Qt::Key_I);
}

// An index outside the list reads as unused, so a row without an entry needs no check by the
// caller.
template <typename List>
bool UsedAt(const List& list, int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(list.size()) && IsUsed(list[static_cast<size_t>(i)].Valid);
}

}  // namespace

// The list type is captured by value, since the connections outlive this call. The grid's key test
// and the one in MSFlexGrid1_KeyDown must stay the same, or the grid would hand over keys that are
// then refused.
void FrmMain::ConnectGrid(ListGridView* grid) {
    const int t = grid->ListType();
    grid->IsOwnerKey = IsListEditKey;
    connect(grid, &ListGridView::rowDoubleClicked, this, [this, t] { MSFlexGrid1_DblClick(t); });
    connect(grid, &ListGridView::ownerKeyPressed, this,
            [this, t](int key, Qt::KeyboardModifiers m) { MSFlexGrid1_KeyDown(t, key, m); });
    connect(grid, &ListGridView::rightButtonPressed, this,
            [this, t](int32_t row, int32_t col, const QPoint& at) { MSFlexGrid1_MouseDown(t, row, col, at); });
}

// A later opener replaces the earlier one. Without an opener a double-click just repaints the row.
void FrmMain::SetListEditor(int listType, ListEditorOpener opener) {
    if (listType < 0 || listType >= kListTypeCount) return;
    listEditors_[static_cast<size_t>(listType)] = std::move(opener);
}

void FrmMain::MSFlexGrid1_DblClick(int index) {
    if (index < 0 || index >= kListTypeCount) return;
    const ListGridView* grid = Grid(index);
    const size_t t = static_cast<size_t>(index);
    if (grid->CurrentGridRow() < 1) return;
    CurrentRowByList[t] = grid->CurrentGridRow();
    CurrentColByList[t] = grid->CurrentGridCol();
    if (listEditors_[t]) listEditors_[t](*this, CurrentRowByList[t]);
    // The editor may have moved on to other rows; the one it ended on is
    // repainted, whether it stored anything or not.
    RepaintListRow(index, CurrentRowByList[t]);
}

// Returns true for a list-edit key even when no row is current and nothing is done; false means
// the key was not one of these or the list type is out of range.
bool FrmMain::MSFlexGrid1_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers) {
    if (index < 0 || index >= kListTypeCount || !IsListEditKey(key, modifiers)) return false;
    const int32_t row = Grid(index)->CurrentGridRow();
    if (row < 1) return true;
    switch (key) {
        case Qt::Key_C: CopyRow(index, row); break;
        case Qt::Key_V: PasteRow(index, row); break;
        case Qt::Key_X: CutRow(index, row); break;
        case Qt::Key_I: InsertRow(index, row); break;
        // Delete is the one key left here, as IsListEditKey has turned the others away.
        default: DeleteRow(index, row); break;
    }
    return true;
}

void FrmMain::MSFlexGrid1_MouseDown(int index, int32_t row, int32_t col, const QPoint& globalPos) {
    if (index < 0 || index >= kListTypeCount || row < 1) return;
    ListGridView* grid = Grid(index);
    grid->setFocus(Qt::MouseFocusReason);
    // The menu's handlers read the current row when an entry is chosen, after popup() has
    // returned, so the clicked cell must be current before the menu opens. The model counts its
    // rows from 0.
    grid->setCurrentIndex(grid->model()->index(row - 1, col));
    UpdateListEditMenu(index, row);
    listEditMenu_->popup(globalPos);
}

void FrmMain::UpdateListEditMenu(int listType, int32_t row) {
    if (listType < 0 || listType >= kListTypeCount) return;
    const Codeplug& cp = WorkingData();
    const int32_t index = row - 1;
    auto flag = [](int t) { return ListClipboardFlags[static_cast<size_t>(t)] != 0; };
    bool copy = true, cut = true, del = true;
    bool insert = listType == 0;
    // Lists 9 to 12 accept each other's clipboard: a flag set for list 10 enables Paste in list 12
    // too. Other lists go by their own flag.
    bool paste = listType >= 9 && listType <= 12 ? flag(9) || flag(10) || flag(11) || flag(12) : flag(listType);
    auto usedOnly = [&](bool used) { cut = del = used; };
    switch (listType) {
        case 0:
            // With N for kMemoryChannelCount, row N loses Insert, and rows past N lose Paste, Cut
            // and Delete as well, which leaves Copy.
            if (row >= kMemoryChannelCount) insert = false;
            if (row > kMemoryChannelCount) paste = cut = del = false;
            if (!UsedAt(cp.Channels, index)) cut = del = false;
            break;
        case 1:
        case 4:
            copy = paste = cut = false;
            del = listType == 1 ? UsedAt(cp.RadioIds, index) : UsedAt(cp.AddressBook, index);
            break;
        case 2: usedOnly(UsedAt(cp.Zones, index)); break;
        case 3: usedOnly(UsedAt(cp.ScanLists, index)); break;
        case 12: usedOnly(UsedAt(cp.PresetMessages, index)); break;
        case 15: usedOnly(UsedAt(cp.GroupLists, index)); break;
        case 5:
            copy = paste = cut = false;
            del = UsedAt(cp.Contacts, index) && !IsLastType1Contact(index, cp);
            break;
        case 13:
            usedOnly(UsedAt(cp.FmChannels, index));
            // This comes after usedOnly, which would otherwise switch Cut and Delete on again for
            // a used entry.
            if (row == kFmVfoRow) paste = cut = del = false;
            break;
        case 16:
        case 18:
        case 19: copy = paste = cut = del = insert = false; break;
        case 17:
            copy = paste = cut = false;
            // The grid shows one page of the list: with ContactListPage at 2, row 1 is entry 2 *
            // kContactPageRows. The product is formed in 64 bits, so a large page number does not
            // wrap before UsedAt tests the range.
            del = row >= 1 && row <= kContactPageRows &&
                  UsedAt(cp.DigitalContactList, static_cast<int64_t>(ContactListPage) * kContactPageRows + index);
            break;
        default: break;
    }
    Menu("MnuLECopy")->setEnabled(copy);
    Menu("MnuLEPaste")->setEnabled(paste);
    Menu("MnuLECut")->setEnabled(cut);
    Menu("MnuLEDelete")->setEnabled(del);
    Menu("MnuLEInsert")->setEnabled(insert);
}

void FrmMain::CopyRow(int listType, int32_t row) { CopyListEntry(listType, row); }

void FrmMain::CutRow(int listType, int32_t row) {
    if (CutListEntry(listType, row)) RepaintListRow(listType, row);
}

void FrmMain::PasteRow(int listType, int32_t row) {
    if (PasteListEntry(listType, row)) RepaintListRow(listType, row);
}

void FrmMain::DeleteRow(int listType, int32_t row) {
    DeleteListEntry(listType, row);
    RepaintListRow(listType, row);
}

void FrmMain::InsertRow(int listType, int32_t row) {
    if (listType != 0 || row < 1 || row > kLastInsertRow || !InsertListEntry(listType, row)) return;
    // Entries below the insertion point may have moved, so the repaint runs to the last row,
    // Rows() - 1.
    for (int32_t r = row; r < MainGrid(listType).Rows(); ++r) RepaintListRow(listType, r);
}

int32_t FrmMain::CurrentRow() const { return Grid(CurrentListType)->CurrentGridRow(); }

void FrmMain::MnuLECopy_Click() { CopyRow(CurrentListType, CurrentRow()); }

void FrmMain::MnuLECut_Click() { CutRow(CurrentListType, CurrentRow()); }

void FrmMain::MnuLEPaste_Click() { PasteRow(CurrentListType, CurrentRow()); }

void FrmMain::MnuLEInsert_Click() { InsertRow(CurrentListType, CurrentRow()); }

void FrmMain::MnuLEDelete_Click() { DeleteRow(CurrentListType, CurrentRow()); }

// The qualified name picks the free function; without vq:: the member would call itself without
// end.
void FrmMain::SwapListEntries(int32_t a, int32_t b, int listType) { vq::SwapListEntries(a, b, listType); }

void FrmMain::MoveRowUp() {
    const int t = CurrentListType;
    const int32_t r = CurrentRow();
    // Row 1 has nothing above it, and channel rows past kMemoryChannelCount stay where they are.
    // Row 5 swaps entries 3 and 4 and is then shown as row 4.
    if ((t != 0 && t != 2) || r < 2 || (t == 0 && r > kMemoryChannelCount)) return;
    SwapListEntries(r - 2, r - 1, t);
    ShowMovedRow(t, r - 1, r);
}

void FrmMain::MoveRowDown() {
    const int t = CurrentListType;
    const int32_t r = CurrentRow();
    if ((t != 0 && t != 2) || r < 1) return;
    // Channels stop at kLastInsertRow, so the last memory channel never trades places with a row
    // beyond it; zones stop at the grid's last row.
    if (t == 0 ? r > kLastInsertRow : r >= MainGrid(t).Rows() - 1) return;
    SwapListEntries(r - 1, r, t);
    ShowMovedRow(t, r + 1, r);
}

// Repaints the two rows of a move and selects the moved one, from the current
// column to the last, scrolled into view when it left it.
void FrmMain::ShowMovedRow(int listType, int32_t to, int32_t from) {
    RepaintListRow(listType, from);
    RepaintListRow(listType, to);
    ListGridView* grid = Grid(listType);
    grid->SelectRowFrom(to, grid->CurrentGridCol());
    if (!grid->IsRowVisible(to)) ScrollRowIntoView();
}

void FrmMain::ScrollRowIntoView() {
    ListGridView* grid = Grid(CurrentListType);
    const int32_t rows = MainGrid(CurrentListType).Rows();
    const int32_t current = grid->CurrentGridRow();
    // Puts the current row near the middle. With 20 visible rows and row 50 current, target is 60
    // and top 41; at row 5, top comes out as -4 and is raised to 1.
    int32_t target = current + VisibleRowCount / 2;
    if (target >= rows) target = rows - 1;
    int32_t top = target - VisibleRowCount + 1;
    if (top < 1) top = 1;
    // With no count of visible rows (every row from the top on showed) the
    // row itself goes to the top, so that it is seen.
    grid->SetTopRow(std::min(top, current));
}

}  // namespace vq
