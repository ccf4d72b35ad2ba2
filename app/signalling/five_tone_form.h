// The five-tone editor as plain data: the edit copy of the five-tone block,
// every control of the window as a value (selected entries, box texts, the
// code grid's texts), and the editor's steps over them: show, store, the
// choice handlers, the code grid's in-cell editing, the own-ID road and OK.
// The window binds its widgets to these values; tests and benchmarks drive
// the steps directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/codeplug.h"
#include "lists/list_grid.h"
#include "signalling/five_tone_info_codes.h"
#include "signalling/five_tone_lists.h"

namespace vq {

class FiveToneForm {
public:
    // The code grid: row 0 the captions, row n code n.
    static constexpr int kGridRows = kFiveToneCodeCount + 1;
    static constexpr int kGridCols = 6;
    enum GridCol : int { kNumberCol = 0, kWordCol = 1, kCodeCol = 2, kStandardCol = 3, kPeriodCol = 4, kTextCol = 5 };
    // The in-cell editors: Text3 (code), Combo2 (standard), Combo3 (period),
    // Text6 (text).
    enum class Editor { None, Code, Standard, Period, Text };
    enum class Outcome { Closed, Refused };

    explicit FiveToneForm(Codeplug& target = WorkingData());

    // The load road: lists, grid, the edit copy from the settings, the show.
    void Form_Load();

    // ---- The edit copy and the lists ----
    FiveToneData FiveToneEditCopy;
    FiveToneLists Lists;

    // ---- Controls ----
    std::string Text2;                     // own ID
    std::array<int, kOptionLists> Combo1;  // selected entry of Combo1(k), -1 none
    bool Combo1_9Enabled = true;
    bool Check1 = false;               // side tone
    std::array<std::string, 2> Text4;  // PTT-ID begin and end codes
    std::array<int, 2> Combo4{};       // their standards
    std::array<int, 2> Combo5{};       // their periods (entry of the period list)
    std::string Text1;                 // the information box, lines ended by CR LF
    ListGrid MSHFlexGrid1;
    int Row = 1;  // the grid's current cell
    int Col = 1;
    // The in-cell editor shown, and its values.
    Editor ShownEditor = Editor::None;
    std::string Text3;
    std::string Text6;
    int Combo2 = 0;
    int Combo3 = 0;
    // Set when an editor opened over a cell: the window places it, focuses it
    // and clears the flag.
    bool EditorPlaced = false;
    int CurTone5Row = 0;
    int CurTone5Col = 0;
    // The information-code area.
    int Combo6 = -1;
    std::string Frame3Caption;
    InfoCodeControls InfoCode;
    int CurInfoCodeID = 0;
    std::string PreviousOwnId;
    bool FormLoaded = false;
    // What the special-call dialog writes to: 0 a code of the list, 1 the
    // PTT-ID begin box, 2 the end box.
    int SpecialCallTarget = 0;

    // ---- Choices of the user ----
    void ChooseOption(int k, int entry);
    void ChooseSideTone(bool on);
    void ChoosePttStandard(int k, int entry);
    void ChoosePttPeriod(int k, int entry);
    void Combo6_Click(int entry);
    // Leaving the own-ID box: five digits rewrite the codes that carry the
    // own ID; fewer show [MSG] 900C and give false (the box keeps the focus).
    // A box that still holds the stored own ID, whatever its length (an
    // empty one of new data among them), is left as it is.
    bool Text2_LostFocus();
    // The own-ID box holds something other than the stored own ID.
    bool OwnIdEdited() const;
    // The user's own ID is not five digits: OK and leaving the box refuse it.
    bool OwnIdRefused() const;
    // Leaving a PTT-ID box writes its repeat tones.
    void Text4_LostFocus(int k);

    // ---- The code grid ----
    // Moves the current cell; entering a new cell commits the open editor and
    // opens the one of the cell.
    void SetCurrentCell(int row, int col);
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_DblClick();
    void MSHFlexGrid1_Scroll();
    void ChooseCellStandard(int entry);
    void ChooseCellPeriod(int entry);
    // Enter in the editors.
    void Text3_Enter();
    void Text6_Enter();
    void Combo2_Enter();
    void Combo3_Enter();
    void CommitGridCell(int row, int col);
    const std::string& Cell(int row, int col) const { return MSHFlexGrid1.Text(row, col); }
    void SetCell(int row, int col, std::string text);

    // ---- Steps ----
    void ShowDataOnForm();
    void SaveFormToData();
    void ApplyOwnIdToCodes();
    void ShowToneStandardInfo(std::string_view name);
    // Before the special-call dialog opens for `target`: the open code editor
    // of the list is committed and closed.
    void PrepareSpecialCall(int target);
    // After the user tone set dialog: the information box again.
    void UserTonesClosed();
    // The OK road. A refusal shows its messages; `FocusOwnId` then tells
    // whether the own-ID box takes the focus. The own ID must have five
    // digits only when the user changed it.
    Outcome CommandOK();
    bool FocusOwnId = false;
    bool IsInfoKillStunWakenOK() const;

    // The text of the entry selected in Combo1(k); "" when none is.
    std::string OptionText(int k) const;
    // Texts 60073 (a data call) and 60084 (between the called ID and the
    // message), read at load.
    std::string DataCallWord;
    std::string DataCallSeparator;

private:
    void InitCodeGrid();
    // The own ID and its length from the box.
    void StoreOwnId();
    void ShowCodeRow(int row);
    void EnterCell();
    void Combo1_Click(int k);
    void Combo2_Click();
    void Combo4_Click(int k);
    FiveToneCode& CodeOfRow(int row) { return FiveToneEditCopy.Tone_Codes[row - 1]; }

    Codeplug& target_;
    // A shown value that no entry stands for stays as it is until the user
    // chooses an entry (or a cell editor commits).
    std::array<bool, kOptionLists> optionKept_{};
    bool sideToneKept_ = false;
    std::array<bool, 2> pttStandardKept_{};
    std::array<bool, 2> pttPeriodKept_{};
    std::array<bool, kGridRows> standardKept_{};
    std::array<bool, kGridRows> periodKept_{};
};

// Text "900C" of section MSG: the own ID must have five digits.
std::string OwnIdLengthMessage();

}  // namespace vq
