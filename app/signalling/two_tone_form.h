// The two-tone editor without its window: the timing lists, the single decode
// pair, the code grid and the decode table with their in-cell editors, over
// the two edit copies taken at load. OK writes both copies back.
//
// Controls keep the window's numbering: Combo1(0..4) the timings, Check1 the
// side tone, Text2(0..1) and Combo2(0) the single decode pair; the code grid
// MSHFlexGrid1 with its editors Text1 (tones) and Text3 (name); the decode
// grid MSHFlexGrid2 with Text2(2) (tone A), Text2(3) (tone B), Combo2(1)
// (response) and Text4 (name). Grid rows count from 1 under the caption row;
// column 0 holds the numbers.
#pragma once

#include <array>
#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/field_rules.h"
#include "lists/list_grid.h"
#include "signalling/signal_controls.h"

namespace vq {

// Tone frequencies the editor accepts, in hertz.
inline constexpr double kLowestTone = kLowestTwoTone;
inline constexpr double kHighestTone = kHighestTwoTone;

// An in-cell or entry box: its text, whether it is shown, and the text it
// was opened with; a commit writes only what the user changed.
struct CellBox {
    std::string text;
    bool visible = false;
    std::string opened;
    void Open(std::string t) {
        text = opened = std::move(t);
        visible = true;
    }
    bool Edited() const { return text != opened; }
};

// A grid cell to move to.
struct GridCell {
    int row = 0;
    int col = 0;
};

class TwoToneForm {
public:
    static constexpr int kCodeCols = 4;    // number, tone A, tone B, name
    static constexpr int kDecodeCols = 5;  // number, tone A, tone B, response, name
    static constexpr int kCodeNameBytes = 8;
    static constexpr int kDecodeNameBytes = 16;
    // A single-decode tone that is not a number becomes this at OK.
    static constexpr double kSingleToneDefault = 2000.0;
    static constexpr double kSingleToneFloor = 280.0;

    TwoToneRecord TwoToneEditCopy{};
    std::array<TwoToneDecodeEntry, kTwoToneDecodeCount> TwoToneDecodeEditCopy{};

    std::array<SignalChoice, 5> Combo1;
    SignalTick Check1;
    // Text2(0..1) the single decode tones; Text2(2..3) decode-grid editors.
    std::array<CellBox, 4> Text2;
    // Combo2(0) the single decode response, Combo2(1) the decode-grid editor.
    std::array<SignalChoice, 2> Combo2;
    bool Combo2Visible = false;  // Combo2(1) open over its cell
    int Combo2Opened = -1;
    CellBox Text1, Text3, Text4;

    ListGrid MSHFlexGrid1;
    ListGrid MSHFlexGrid2;
    int CurCodeRow = 0, CurCodeCol = 0;
    int CurDecodeRow = 0, CurDecodeCol = 0;
    bool FormReady = false;

    // The lists and grids set up, the copies taken from `cp` and shown.
    void Load(const Codeplug& cp);

    // ---- Page 0 and the single decode pair ----
    void Combo1_Click(int k, int entry);
    void Combo2_Click(int k, int entry);
    void Check1_Click(bool on);
    // Leaving Text2(0) or Text2(1): the tone limited to 288-3106, plain text.
    void Text2_LostFocus(int i);
    // A single-decode box at OK: not a number "2000", limited to 280-3106.
    static std::string CheckTwoToneFreq(std::string_view text);
    void SaveTwoToneSettings();

    // ---- Code grid ----
    // The grid's current cell became (row, col), or the grid was clicked.
    // False, with nothing done, when the grid must move to (row, 1) instead
    // (the code is not in use); that move enters the grid anew.
    bool MSHFlexGrid1_EnterCell(int row, int col);
    void CommitCodeCell(int row, int col);
    // Enter in Text1 or Text3: where the grid's current cell moves.
    GridCell Text1_Enter();
    GridCell Text3_Enter();
    // The grid scrolled: the open editor stored and closed.
    void MSHFlexGrid1_Scroll();

    // ---- Decode grid ----
    // Double-click or Enter on (row, col): opens the cell's editor; returns
    // the column opened (1 for a row not in use).
    int MSHFlexGrid2_DblClick(int row, int col);
    void CommitDecodeCell();

    // OK: settings stored, open editors committed, both copies written into
    // `cp`, and the references into the code lists re-checked.
    void CommandOK(Codeplug& cp);

private:
    void FillTwoToneLists();
    void SetUpTwoToneGrids();
    void ShowTwoToneData();
    void ShowCodeRow(int row);
    void ShowDecodeRow(int row);
    void RowChanged(ListGrid& grid, int row);
    std::string ResponseText(int response) const;
};

}  // namespace vq
