// The one-touch keys editor without its window: the edit copy of the block,
// the texts of its three grids (quick calls, status messages, keys) with the
// cells that may be edited, the cell editor that is open with its entries,
// and the steps of loading, opening a cell, storing it, the contact picker
// handshake and OK.
//
// A key row is painted from the copy; painting a contact key aligns its call
// action with the contact's call type, in the copy (OK stores it). An editor
// stores only what the user changed in it: opening a cell and leaving it as
// it was changes nothing, so a value the lists cannot show is kept. A contact
// chosen with the picker is stored by the index the picker hands back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "lists/list_grid.h"
#include "settings/option_lists.h"

namespace vq {

enum OneKeyGrid { kQuickCallGrid = 0, kStatusGrid = 1, kKeyGrid = 2 };
inline constexpr int kOneKeyGridCount = 3;
inline constexpr int kStatusTextMaxLength = 32;

// The hidden editors of the window, by what they edit.
enum class CellEditor {
    None,
    QuickType,    // Combo1(0)
    QuickCode,    // Combo1(1)
    StatusText,   // Text1
    KeyKind,      // Combo1(2)
    KeyFunction,  // Combo1(3)
    KeyCallMode,  // Combo1(4)
    KeyTarget,    // Combo1(5), quick calls
    KeyContact,   // Command_Contact
    KeyAction,    // Combo2
    KeyMessage,   // Combo1(7)
};

class OneKeyForm {
public:
    OneKeySettings OneKeyEditCopy;
    std::array<ListGrid, kOneKeyGridCount> Grids;

    // The fixed lists; every entry stores its position.
    ChoiceList QuickTypes, Kinds, Functions, CallModes, Actions;

    int EditGrid = -1;
    std::array<int, kOneKeyGridCount> EditRow{}, EditCol{};
    std::array<int32_t, kOneKeyCount> KeyContactId{};
    std::array<std::string, kOneKeyCount> KeyContactCallType;

    // The open editor: its entries and selection, the status text, or the
    // contact button's caption and tool tip.
    CellEditor OpenEditor = CellEditor::None;
    ChoiceList EditorList;
    int EditorSelection = 0;
    std::string EditorText;
    std::string ContactCaption, ContactTip;

    bool IsCellEnabled(int grid, int row, int col) const;

    // Copies the block of WorkingData and paints every row.
    void Form_Load();
    // Opens the editor of cell (row, col) of a grid; false when none opens.
    bool MSFlexGrid1_DblClick(int grid, int row, int col);
    // The open editor into the copy, then the row painted again.
    void StoreCellEdit();
    // The picker handshake around Frm_Contact_Sel.
    void BeginContactPick();
    void EndContactPick();
    // The status text kept within 32 bytes of the system code page.
    void Text1_Change();
    // The copy into WorkingData.
    void CommandOK_Click();

    void ShowOneKeyRow(int grid, int row);
    std::string TargetText(int e);
    std::string MessageText(int e) const;
    // None, the call action of contact call type `a` (none when a < 0), then
    // the preset message, call alert and status message actions.
    ChoiceList FillActionList(int a) const;
    // -1 when contact i is missing, else 0 group, 1 private, 2 all call.
    static int ContactCallAction(int32_t i);

private:
    void FillFixedLists();
    void InitOneKeyGrids();
    void ShowColumnCaptions(int grid);
    void ShowRowLabels(int grid);
    void ShowAllOneKeyRows();
    // The entries of the cell editors' lists that depend on the copy.
    ChoiceList FillCodeList(int type) const;
    ChoiceList FillTargetList() const;
    ChoiceList ShowCBL_QCall() const;
    ChoiceList InitCBList_Content(int action) const;
    int32_t ValidQuickCallTarget(int32_t target) const;
    static int32_t ValidContactTarget(int32_t target);
    void SetCellEnabled(int grid, int row, int col, bool enabled);
    void OpenList(CellEditor editor, ChoiceList list, int32_t value);
    std::array<std::vector<char>, kOneKeyGridCount> enabled_;
    int openedSelection_ = 0;
    std::string openedText_;
    bool picked_ = false;
    int32_t pickedIndex_ = -1;
};

}  // namespace vq
