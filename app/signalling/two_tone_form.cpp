/*
 * Holds the two-tone editor's state without any widgets: timing lists, single tones, the code grid
 * and the decode grid. Load copies the codeplug's records into two edit copies and fills the grids
 * from them. An open cell is written to the edit copy when the user goes to another cell, and the
 * code grid also does so on scrolling; CommandOK commits what is still open and only then copies
 * both back into the codeplug. Values the user has not edited keep their stored form, even where
 * the display rounds them or shows a fallback.
 */
#include "signalling/two_tone_form.h"

#include <algorithm>
#include <charconv>

#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "datamodel/signal_codes.h"
#include "lists/reference_upkeep.h"

namespace vq {
namespace {

constexpr const char* kOption = "OPTION";
// Ordered by the stored response number, 0 to 2, which is also the position in the list.
constexpr int kResponseKeys[] = {60057, 60058, 60059};
constexpr int kCodeCaptionKeys[] = {60053, 60054, 60055, 60304};
constexpr int kDecodeCaptionKeys[] = {60053, 60054, 60055, 60050, 60304};

// The timing lists: the first stored value, the number of entries and the
// entry shown for a value outside the list.
struct TimingList {
    // An entry's position plus firstValue is the stored byte; fallback is a position, not a stored
    // value.
    int firstValue;
    int count;
    int fallback;
};
// The first row covers the stored values 5 to 100, shown as 0.5 to 10.0; the fourth covers 0 to
// 20, shown as 0 to 2000. The order must match kTimingFields below.
constexpr TimingList kTimings[5] = {{5, 96, 0}, {5, 96, 0}, {5, 96, 5}, {0, 21, 10}, {0, 251, 0}};
uint8_t TwoToneRecord::*const kTimingFields[5] = {&TwoToneRecord::First_Tone_Time, &TwoToneRecord::Second_Tone_Time,
                                                  &TwoToneRecord::Long_Tone_Time, &TwoToneRecord::Tone_Interval,
                                                  &TwoToneRecord::Auto_Reset_Time};

// As the write sends it: the tenth the radio keeps.
std::string ToneText(double hz) { return FormatFixed(ToneAsSent(hz), 1); }
// The shortest text that reads back as the value ("288", "321.7").
std::string PlainNumber(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}
double LimitTone(double v) { return std::clamp(v, kLowestTone, kHighestTone); }
// Goes from the last row back to row 1, because row 0 holds the captions.
int NextRow(int row, int rows) { return row >= rows ? 1 : row + 1; }

// A name as the field stores it: trimmed, then cut to the field's bytes
// without halving a character.
std::string FieldName(std::string_view typed, int bytes) {
    // The second trim takes off a blank that the cut may have left at the end.
    return TrimFixedString(TruncateToBytes(TrimFixedString(typed), bytes));
}

}  // namespace

// ---- Load ----

void TwoToneForm::Load(const Codeplug& cp) {
    CurCodeRow = CurCodeCol = 0;
    CurDecodeRow = CurDecodeCol = 0;
    // While this is false MSHFlexGrid1_EnterCell does nothing, so refilling the grids cannot
    // commit a cell of the earlier data.
    FormReady = false;
    Text1 = Text3 = Text4 = CellBox{};
    Text2 = {};
    Combo2Visible = false;
    Combo2[0].items.clear();
    for (int key : kResponseKeys) Combo2[0].items.push_back(GetLangText(key, kOption));
    Combo2[1].items = Combo2[0].items;
    // The response texts and the timing lists must be in place before ShowTwoToneData, which looks
    // entries up in them.
    FillTwoToneLists();
    SetUpTwoToneGrids();
    TwoToneEditCopy = cp.RadioSettings.TwoTone;
    TwoToneDecodeEditCopy = cp.TwoToneDecodes;
    ShowTwoToneData();
    FormReady = true;
}

void TwoToneForm::FillTwoToneLists() {
    for (int k = 0; k < 5; ++k) {
        std::vector<std::string>& items = Combo1[static_cast<size_t>(k)].items;
        items.clear();
        for (int i = 0; i < kTimings[k].count; ++i) {
            const int n = kTimings[k].firstValue + i;
            // The fourth list shows hundreds and the others tenths: a stored 7 reads "700" there
            // and "0.7" elsewhere.
            items.push_back(k == 3 ? std::to_string(n * 100) : FormatFixed(n / 10.0, 1));
        }
    }
}

void TwoToneForm::SetUpTwoToneGrids() {
    MSHFlexGrid1.Resize(kTwoToneCodeCount + 1, kCodeCols);
    for (int c = 0; c < kCodeCols; ++c) MSHFlexGrid1.SetText(0, c, GetLangText(kCodeCaptionKeys[c], kOption));
    for (int r = 1; r <= kTwoToneCodeCount; ++r) MSHFlexGrid1.SetText(r, 0, std::to_string(r));
    MSHFlexGrid2.Resize(kTwoToneDecodeCount + 1, kDecodeCols);
    for (int c = 0; c < kDecodeCols; ++c) MSHFlexGrid2.SetText(0, c, GetLangText(kDecodeCaptionKeys[c], kOption));
    for (int r = 1; r <= kTwoToneDecodeCount; ++r) MSHFlexGrid2.SetText(r, 0, std::to_string(r));
}

void TwoToneForm::ShowTwoToneData() {
    const TwoToneRecord& t = TwoToneEditCopy;
    for (int k = 0; k < 5; ++k) {
        SignalChoice& c = Combo1[static_cast<size_t>(k)];
        // A stored 25 in the first list gives position 20, shown as 2.5. A stored 3 gives -2, so
        // the fallback is shown and `kept` guards the 3 until the user picks an entry.
        const int i = t.*kTimingFields[k] - kTimings[k].firstValue;
        c.kept = i < 0 || i >= kTimings[k].count;
        c.index = c.kept ? kTimings[k].fallback : i;
    }
    Check1 = {t.Option22 == 1, t.Option22 > 1};
    Combo2[0].kept = t.Dec_Response > 2;
    Combo2[0].index = Combo2[0].kept ? 0 : t.Dec_Response;
    // The box opens with the rounded text, and Edited() later tells whether the user changed it;
    // the exact stored tone stays in the edit copy.
    Text2[0].Open(ToneText(t.Tone_1));
    Text2[1].Open(ToneText(t.Tone_2));
    Text2[0].visible = Text2[1].visible = false;
    for (int r = 1; r <= kTwoToneCodeCount; ++r) ShowCodeRow(r);
    for (int r = 1; r <= kTwoToneDecodeCount; ++r) ShowDecodeRow(r);
    MSHFlexGrid1.Reset();
    MSHFlexGrid2.Reset();
}

void TwoToneForm::ShowCodeRow(int row) {
    const TwoToneCode& c = TwoToneEditCopy.Tone_Codes[row - 1];
    // An unused code shows blank cells whatever its record still holds. The empty tone A cell is
    // what the grid handlers test to see that a row is unused.
    const bool used = c.Valid > 0;
    MSHFlexGrid1.SetText(row, 1, used ? ToneText(c.Tone_A) : "");
    MSHFlexGrid1.SetText(row, 2, used && c.Tone_B >= 1 ? ToneText(c.Tone_B) : "");
    MSHFlexGrid1.SetText(row, 3, used ? c.Name.Str() : "");
}

std::string TwoToneForm::ResponseText(int response) const {
    const std::vector<std::string>& items = Combo2[1].items;
    if (items.empty()) return {};
    // A response outside the list is shown as the first entry; the record itself is not changed.
    return items[response >= 0 && response < static_cast<int>(items.size()) ? static_cast<size_t>(response) : 0];
}

void TwoToneForm::ShowDecodeRow(int row) {
    const TwoToneDecodeEntry& e = TwoToneDecodeEditCopy[static_cast<size_t>(row - 1)];
    const bool used = e.Valid > 0;
    MSHFlexGrid2.SetText(row, 1, used ? ToneText(e.Tone_A) : "");
    MSHFlexGrid2.SetText(row, 2, used && e.Tone_B >= 1 ? ToneText(e.Tone_B) : "");
    MSHFlexGrid2.SetText(row, 3, used ? ResponseText(e.Response) : "");
    MSHFlexGrid2.SetText(row, 4, used ? e.Name.Str() : "");
}

void TwoToneForm::RowChanged(ListGrid& grid, int row) { grid.RowsChanged(row, row); }

// ---- Page 0 and the single decode pair ----

void TwoToneForm::Combo1_Click(int k, int entry) {
    if (k < 0 || k >= 5) return;
    SignalChoice& c = Combo1[static_cast<size_t>(k)];
    if (entry < 0 || entry >= static_cast<int>(c.items.size())) return;
    c.index = entry;
    c.kept = false;
}

void TwoToneForm::Combo2_Click(int k, int entry) {
    if (k < 0 || k >= 2) return;
    SignalChoice& c = Combo2[static_cast<size_t>(k)];
    if (entry < 0 || entry >= static_cast<int>(c.items.size())) return;
    c.index = entry;
    c.kept = false;
}

void TwoToneForm::Check1_Click(bool on) { Check1 = {on, false}; }

void TwoToneForm::Text2_LostFocus(int i) {
    // A box that still shows the stored tone keeps it, even outside the limits.
    if (i < 0 || i > 1 || !Text2[static_cast<size_t>(i)].Edited()) return;
    double v = 0;
    // Text that is no number counts as 0, which LimitTone then raises to the lowest tone.
    if (!ReadNumber(Text2[static_cast<size_t>(i)].text, v)) v = 0;  // empty, a lone point, two points
    Text2[static_cast<size_t>(i)].text = PlainNumber(LimitTone(v));
}

// Differs from Text2_LostFocus in two ways: unreadable text gives the default tone, and the lower
// limit is kSingleToneFloor.
std::string TwoToneForm::CheckTwoToneFreq(std::string_view text) {
    double v = 0;
    if (!ReadNumber(text, v)) return PlainNumber(kSingleToneDefault);
    return PlainNumber(std::clamp(v, kSingleToneFloor, kHighestTone));
}

void TwoToneForm::SaveTwoToneSettings() {
    TwoToneRecord& t = TwoToneEditCopy;
    for (int k : {3, 2, 0, 1, 4}) {
        const SignalChoice& c = Combo1[static_cast<size_t>(k)];
        // Reverses the step in ShowTwoToneData: position 20 of the first list is stored as 20 + 5
        // = 25.
        if (!c.kept) t.*kTimingFields[k] = static_cast<uint8_t>(c.index + kTimings[k].firstValue);
    }
    if (!Check1.kept) t.Option22 = Check1.on ? 1 : 0;
    if (!Combo2[0].kept) t.Dec_Response = static_cast<uint8_t>(Combo2[0].index);
    // A tone the user did not edit stays as stored, unrounded and unclamped.
    double* tones[2] = {&t.Tone_1, &t.Tone_2};
    for (size_t i = 0; i < 2; ++i) {
        if (!Text2[i].Edited()) continue;
        // OK can come while a box still has the focus, so the check is made here again. The tone
        // is read back from the checked text, so the box and the record agree.
        Text2[i].text = CheckTwoToneFreq(Text2[i].text);
        ReadNumber(Text2[i].text, *tones[i]);
    }
}

// ---- Code grid ----

bool TwoToneForm::MSHFlexGrid1_EnterCell(int row, int col) {
    // Returns false only when the move is refused; a cell outside the grid, or a call before
    // loading is done, changes nothing and returns true.
    if (!FormReady || row < 1 || row > kTwoToneCodeCount || col < 0 || col >= kCodeCols) return true;
    double typed = 0;
    // A tone A just typed is not in the grid yet. Without this test, typing 1000 into an empty row
    // and moving on to its tone B would be refused, as the cell still looks empty.
    const bool leavingToneA = row == CurCodeRow && CurCodeCol == 1 && ReadNumber(Text1.text, typed);
    if ((col == 2 || col == 3) && MSHFlexGrid1.Text(row, 1).empty() && !leavingToneA) return false;
    // The old cell must be committed before the position changes and the boxes are reopened,
    // because both columns of tones share Text1.
    CommitCodeCell(CurCodeRow, CurCodeCol);
    CurCodeRow = row;
    CurCodeCol = col;
    Text1.visible = Text3.visible = false;
    if (col == 1 || col == 2) Text1.Open(MSHFlexGrid1.Text(row, col));
    if (col == 3) Text3.Open(MSHFlexGrid1.Text(row, col));
    return true;
}

void TwoToneForm::CommitCodeCell(int row, int col) {
    if (row <= 0 || col <= 0 || row > kTwoToneCodeCount) return;
    CellBox& box = col >= 3 ? Text3 : Text1;
    if (!box.Edited()) return;  // a visit alone never rewrites a value
    // Makes the box count as unedited, so a second commit of the same cell, say on scrolling and
    // then on OK, does nothing.
    box.opened = box.text;
    TwoToneCode& c = TwoToneEditCopy.Tone_Codes[row - 1];
    double v = 0;
    if (col >= 3) {
        const std::string name = FieldName(box.text, kCodeNameBytes);
        c.Name.Set(name);
        MSHFlexGrid1.SetText(row, 3, name);
    } else if (ReadNumber(box.text, v)) {
        v = LimitTone(v);
        if (col == 1) {
            const bool wasUsed = c.Valid > 0;
            c.Valid = 1;
            c.Tone_A = v;
            if (!wasUsed) ShowCodeRow(row);  // tone B and name as the code holds them
        } else {
            // Any readable number has been clamped by now, so a typed 0 becomes the lowest tone.
            // Clearing the cell is the way to remove tone B.
            c.Tone_B = v;
        }
        MSHFlexGrid1.SetText(row, col, ToneText(v));
    } else if (col == 1) {
        // Out of use: nothing of it may come back with the next tone A.
        c.Valid = 0;
        c.Tone_B = 0;
        c.Name.Set("");
        for (int k = 1; k <= 3; ++k) MSHFlexGrid1.SetText(row, k, "");
    } else {
        c.Tone_B = 0;
        MSHFlexGrid1.SetText(row, 2, "");
    }
    RowChanged(MSHFlexGrid1, row);
}

// Returns the cell Enter leads to and leaves the move to the caller. From tone A it goes to tone
// B, then to the name; an empty tone A skips to the next row, since the rest of an unused row
// cannot be entered.
GridCell TwoToneForm::Text1_Enter() {
    const int row = std::max(CurCodeRow, 1);
    if (CurCodeCol == 1 && Text1.text.empty()) return {NextRow(row, kTwoToneCodeCount), 1};
    // Committed now so that the grid already shows tone A when the caller asks to enter tone B.
    if (CurCodeCol == 1) CommitCodeCell(CurCodeRow, CurCodeCol);
    if (CurCodeCol >= 1 && CurCodeCol < kCodeCols - 1) return {row, CurCodeCol + 1};
    return {NextRow(row, kTwoToneCodeCount), 1};
}

GridCell TwoToneForm::Text3_Enter() { return {NextRow(std::max(CurCodeRow, 1), kTwoToneCodeCount), 1}; }

void TwoToneForm::MSHFlexGrid1_Scroll() {
    // The boxes lie over the cells and would no longer fit them after scrolling, so the text is
    // saved before they are hidden.
    CommitCodeCell(CurCodeRow, CurCodeCol);
    Text1.visible = Text3.visible = false;
}

// ---- Decode grid ----

int TwoToneForm::MSHFlexGrid2_DblClick(int row, int col) {
    // Returns the column whose editor really opened, which can differ from the one clicked: in a
    // row without tone A it is column 1, unless column 0 was clicked.
    if (row < 1 || row > kTwoToneDecodeCount || col < 0 || col >= kDecodeCols) return col;
    CommitDecodeCell();  // only one editor is ever open
    CurDecodeRow = row;
    if (col > 1 && MSHFlexGrid2.Text(row, 1).empty()) col = 1;
    CurDecodeCol = col;
    const std::string& cell = MSHFlexGrid2.Text(row, col);
    switch (col) {
        case 1: Text2[2].Open(cell); break;
        case 2: Text2[3].Open(cell); break;
        case 3:
            Combo2[1].SelectText(cell);
            // Remembered so that the commit can tell a new choice from a visit. A stored response
            // outside the list opens as entry 0 and survives if that entry is left.
            Combo2Opened = Combo2[1].index;
            Combo2Visible = true;
            break;
        case 4: Text4.Open(cell); break;
        default: break;
    }
    return col;
}

// Works on the remembered cell and only while its editor is visible. Hiding the editor first means
// a repeated call finds nothing to do.
void TwoToneForm::CommitDecodeCell() {
    if (CurDecodeRow <= 0 || CurDecodeRow > kTwoToneDecodeCount || CurDecodeCol <= 0) return;
    const int row = CurDecodeRow;
    TwoToneDecodeEntry& e = TwoToneDecodeEditCopy[static_cast<size_t>(row - 1)];
    if (CurDecodeCol == 3) {
        if (!Combo2Visible) return;
        Combo2Visible = false;
        if (Combo2[1].index == Combo2Opened) return;
        e.Response = static_cast<uint8_t>(Combo2[1].index);
        MSHFlexGrid2.SetText(row, 3, TrimFixedString(Combo2[1].Text()));
        RowChanged(MSHFlexGrid2, row);
        return;
    }
    CellBox* box = CurDecodeCol == 1 ? &Text2[2] : CurDecodeCol == 2 ? &Text2[3] : CurDecodeCol == 4 ? &Text4 : nullptr;
    if (!box || !box->visible) return;
    box->visible = false;
    if (!box->Edited()) return;  // a visit alone never rewrites a value
    box->opened = box->text;
    double v = 0;
    const bool numeric = ReadNumber(box->text, v);
    if (CurDecodeCol == 1 && numeric) {
        const bool wasUsed = e.Valid > 0;
        e.Valid = 1;
        e.Tone_A = LimitTone(v);
        // A row already in use refreshes only its tone A and response cells; a row coming into use
        // is redrawn in full from its record.
        if (wasUsed) {
            MSHFlexGrid2.SetText(row, 1, ToneText(e.Tone_A));
            MSHFlexGrid2.SetText(row, 3, ResponseText(e.Response));
        } else {
            ShowDecodeRow(row);
        }
    } else if (CurDecodeCol == 1) {
        // Out of use: nothing of it may come back with the next tone A.
        e.Valid = 0;
        e.Tone_B = 0;
        e.Response = 0;
        e.Name.Set("");
        for (int k = 1; k <= 4; ++k) MSHFlexGrid2.SetText(row, k, "");
    } else if (CurDecodeCol == 2) {
        if (!numeric) v = 0;
        // A typed 0.5 is stored as 0.5 and shown as an empty cell, while a value from 1 up is
        // brought within the tone limits.
        if (v >= 1) v = LimitTone(v);  // below 1: no second tone, kept as typed
        e.Tone_B = v;
        MSHFlexGrid2.SetText(row, 2, v >= 1 ? ToneText(v) : "");
    } else {
        const std::string name = FieldName(box->text, kDecodeNameBytes);
        e.Name.Set(name);
        MSHFlexGrid2.SetText(row, 4, name);
    }
    RowChanged(MSHFlexGrid2, row);
}

// ---- OK ----

void TwoToneForm::CommandOK(Codeplug& cp) {
    // The pending edits go into the copies first; a cell still open would otherwise be missing
    // from what is stored.
    SaveTwoToneSettings();
    CommitCodeCell(CurCodeRow, CurCodeCol);
    CommitDecodeCell();
    // Taken before the codeplug is overwritten, because UpdateSignalingRefs needs the codes in use
    // before the change as well as the new data.
    const SignalCodesInUse before = SignalCodesInUseOf(cp);
    cp.RadioSettings.TwoTone = TwoToneEditCopy;
    cp.TwoToneDecodes = TwoToneDecodeEditCopy;
    UpdateSignalingRefs(SignalList::TwoTone, before, cp);
}

}  // namespace vq
