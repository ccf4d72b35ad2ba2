/*
 * Runs the five-tone editor on FiveToneEditCopy, a copy of the codeplug's block that CommandOK
 * writes back once its checks pass. Form_Load fills the lists and the grid, then ShowDataOnForm
 * spreads the copy over the controls; SaveFormToData gathers them again. One grid cell at a time
 * is current, remembered in CurTone5Row and CurTone5Col, and CommitGridCell moves its editor's
 * content into the cell and the copy. The kept flags mark stored values that no entry can show; a
 * save leaves those alone until a choice replaces them. A changed own ID saves the form, rewrites
 * the codes that carry it and redraws.
 */
#include "signalling/five_tone_form.h"

#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "datamodel/signal_codes.h"
#include "datamodel/text_helpers.h"
#include "lists/reference_upkeep.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "signalling/five_tone_codes.h"
#include "signalling/five_tone_standards.h"

namespace vq {
namespace {

// A larger Code_Len is reset to 0 in the copy when the code is shown.
constexpr int kMaxCodeLength = 40;
constexpr int kColumnWidths[FiveToneForm::kGridCols] = {400, 1200, 4300, 1600, 1800, 1050};
constexpr int kColumnCaptions[FiveToneForm::kGridCols] = {60053, 60062, 60079, 60061, 60080, 60305};

// Row 0 holds the captions, so the row after the last code is row 1.
int NextRow(int row) { return row >= kFiveToneCodeCount ? 1 : row + 1; }

// A period out of range shows as the default; the row's kept flag preserves the stored one.
std::string PeriodText(int period) { return std::to_string(PeriodInRange(period) ? period : kDefaultPeriod); }

}  // namespace

// The text is read as raw bytes, decoded with the language file's own code page and stripped of
// leading spaces; a blank entry gives an empty string.
std::string OwnIdLengthMessage() {
    const std::string raw = GetProfileString("MSG", "900C", "", DataPath(LanguageFile));
    std::string text = DecodeBytes(raw, LanguageFileCodePage(LanguageFile));
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// -1 means that nothing is selected yet, for which OptionText returns an empty string.
FiveToneForm::FiveToneForm(Codeplug& target) : target_(target) { Combo1.fill(-1); }

// ---- Load, show and store ----

void FiveToneForm::Form_Load() {
    // Keeps EnterCell from acting until the controls are filled.
    FormLoaded = false;
    // Zero means no current cell and no current info code, so the first Combo6_Click does not save
    // a leftover InfoCode into the fresh copy.
    CurTone5Row = CurTone5Col = CurInfoCodeID = 0;
    ShownEditor = Editor::None;
    EditorPlaced = false;
    Lists = FillOptionLists();
    DataCallWord = GetLangText(60073, "OPTION");
    DataCallSeparator = GetLangText(60084, "OPTION");
    InitCodeGrid();
    // From here on edits go to the copy; target_ stays as it is until CommandOK.
    FiveToneEditCopy = target_.RadioSettings.FiveTone;
    ShowDataOnForm();
    FormLoaded = true;
}

void FiveToneForm::InitCodeGrid() {
    MSHFlexGrid1.SetRedraw(false);
    MSHFlexGrid1.Resize(kGridRows, kGridCols);
    for (int c = 0; c < kGridCols; ++c) {
        MSHFlexGrid1.SetColWidth(c, kColumnWidths[c]);
        MSHFlexGrid1.SetText(0, c, GetLangText(kColumnCaptions[c], "OPTION"));
    }
    for (int r = 1; r < kGridRows; ++r) MSHFlexGrid1.SetText(r, kNumberCol, std::to_string(r));
    MSHFlexGrid1.SetRedraw(true);
}

void FiveToneForm::ShowDataOnForm() {
    FiveToneData& f = FiveToneEditCopy;
    Text2 = f.Own_ID.Str();
    bool representable = true;
    Combo1[kEncodeStandard] = ShownOptionIndex(Lists, kEncodeStandard, f, representable);
    // The handler sets the decode tone length to the standard's default, so it runs before the
    // loop below shows the stored options.
    Combo1_Click(kEncodeStandard);
    optionKept_[kEncodeStandard] = !representable;
    for (int k = kDecodeResponse; k < kOptionLists; ++k) {
        Combo1[k] = ShownOptionIndex(Lists, k, f, representable);
        optionKept_[k] = !representable;
        if (k == kPauseCodeRange) Combo1_Click(k);
    }
    Check1 = f.Side_Tone != 0;
    // Any nonzero value shows ticked, but one other than 1 is flagged so that a save leaves it
    // unchanged.
    sideToneKept_ = f.Side_Tone != 0 && f.Side_Tone != 1;

    // On a redraw this first stores the info code being edited, then returns the selection to the
    // first one.
    Combo6_Click(0);

    MSHFlexGrid1.SetRedraw(false);
    for (int r = 1; r < kGridRows; ++r) ShowCodeRow(r);
    MSHFlexGrid1.SetRedraw(true);

    for (int k = 0; k < 2; ++k) {
        FiveToneCode& c = k == 0 ? f.PTT_ID_Begin : f.PTT_ID_End;
        // This changes the copy itself and not just the display, so later steps work with length
        // 0.
        if (c.Code_Len > kMaxCodeLength) c.Code_Len = 0;
        Text4[static_cast<size_t>(k)] = CodeToLength(c);
        pttStandardKept_[static_cast<size_t>(k)] = c.Standard >= kToneStandardChoices;
        Combo4[static_cast<size_t>(k)] = c.Standard < kToneStandardChoices ? c.Standard : 0;
        // Combo4_Click puts the standard's default period into Combo5 and clears the period flag,
        // so the stored period has to be set after it.
        Combo4_Click(k);
        pttPeriodKept_[static_cast<size_t>(k)] = !PeriodInRange(c.Period);
        Combo5[static_cast<size_t>(k)] = PeriodIndex(c.Period);
    }
}

void FiveToneForm::ShowCodeRow(int row) {
    FiveToneCode& c = CodeOfRow(row);
    if (c.Code_Len > kMaxCodeLength) c.Code_Len = 0;
    standardKept_[static_cast<size_t>(row)] = c.Standard >= kToneStandardChoices;
    periodKept_[static_cast<size_t>(row)] = !PeriodInRange(c.Period);
    if (c.Valid <= 0) {
        SetCell(row, kWordCol, "");
        SetCell(row, kCodeCol, "");
        SetCell(row, kStandardCol, Lists.standards[0]);
        SetCell(row, kPeriodCol, std::to_string(kDefaultPeriod));
        SetCell(row, kTextCol, "");
        return;
    }
    const ShownCode shown = ShowListCode(c, Text2, DataCallWord, DataCallSeparator);
    // A plain code leaves the word cell as it is.
    if (shown.special) SetCell(row, kWordCol, shown.word);
    SetCell(row, kCodeCol, shown.code);
    SetCell(row, kStandardCol, Lists.standards[c.Standard < kToneStandardChoices ? c.Standard : 0]);
    SetCell(row, kPeriodCol, PeriodText(c.Period));
    SetCell(row, kTextCol, c.Text.Str());
}

bool FiveToneForm::OwnIdEdited() const { return Text2 != FiveToneEditCopy.Own_ID.Str(); }

// An own ID left as loaded passes whatever its length; once changed it needs exactly five
// characters, so an emptied box is refused.
bool FiveToneForm::OwnIdRefused() const { return OwnIdEdited() && Text2.size() != 5; }

void FiveToneForm::StoreOwnId() {
    FiveToneData& f = FiveToneEditCopy;
    f.Own_ID.Set(Text2);
    f.Own_ID_Len = static_cast<uint8_t>(Text2.size());
}

void FiveToneForm::SaveFormToData() {
    FiveToneData& f = FiveToneEditCopy;
    // An own ID the box still shows as stored keeps its bytes and its length.
    if (OwnIdEdited()) StoreOwnId();
    // Kept options are skipped, as storing the shown position would replace a value that has no
    // entry.
    for (int k = kEncodeStandard; k < kOptionLists; ++k)
        if (!optionKept_[k]) StoreOptionIndex(Lists, k, Combo1[k], f);
    if (!sideToneKept_) f.Side_Tone = Check1 ? 1 : 0;

    for (int k = 0; k < 2; ++k) {
        const size_t i = static_cast<size_t>(k);
        FiveToneCode& c = k == 0 ? f.PTT_ID_Begin : f.PTT_ID_End;
        StorePttIdCode(c, Text4[i], Text2);
        if (!pttStandardKept_[i]) c.Standard = static_cast<uint8_t>(Combo4[i]);
        // Position 0 stands for kMinPeriod, the reverse of the subtraction in Combo4_Click.
        if (!pttPeriodKept_[i]) c.Period = static_cast<uint8_t>(kMinPeriod + Combo5[i]);
    }

    // Standard, period and text are read from the grid cells, not from an open editor, so a
    // pending edit has to be committed first to be included.
    for (int r = 1; r < kGridRows; ++r) {
        FiveToneCode& c = CodeOfRow(r);
        // An entry out of use shows its cells empty or at their defaults;
        // nothing the user does there reaches its stored fields.
        if (c.Valid <= 0) continue;
        StoreListCode(c, Text2);
        if (!standardKept_[static_cast<size_t>(r)]) {
            const std::string& s = Cell(r, kStandardCol);
            c.Standard = static_cast<uint8_t>(s.empty() ? 0 : IndexOfText(Lists.standards, s, 0));
        }
        if (!periodKept_[static_cast<size_t>(r)]) {
            const int p = NumberOrDefault(Cell(r, kPeriodCol), kDefaultPeriod);
            // A number out of range is stored as the default period.
            c.Period = static_cast<uint8_t>(PeriodInRange(p) ? p : kDefaultPeriod);
        }
        c.Text.Set(TrimFixedString(Cell(r, kTextCol)));
    }
}

// Needs PreviousOwnId from before the change. When the ID goes from "67890" to "11111", a code
// "1234567890" that carries the old one becomes "1234511111". Entries out of use are passed
// through as well.
void FiveToneForm::ApplyOwnIdToCodes() {
    FiveToneData& f = FiveToneEditCopy;
    for (FiveToneCode& c : f.Tone_Codes) ApplyOwnIdToCode(c, PreviousOwnId, Text2);
    ApplyOwnIdToCode(f.PTT_ID_Begin, PreviousOwnId, Text2);
    ApplyOwnIdToCode(f.PTT_ID_End, PreviousOwnId, Text2);
}

void FiveToneForm::ShowToneStandardInfo(std::string_view name) {
    // The user tones come from the copy, not from the codeplug.
    Text1 = ToneStandardInfo(name, FiveToneEditCopy.User_Tones);
}

std::string FiveToneForm::OptionText(int k) const {
    const std::vector<std::string>& items = Lists.options[static_cast<size_t>(k)];
    const int i = Combo1[static_cast<size_t>(k)];
    return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)] : std::string();
}

// ---- Choices ----

void FiveToneForm::Combo1_Click(int k) {
    if (k == kEncodeStandard) {
        const std::string name = OptionText(kEncodeStandard);
        ShowToneStandardInfo(name);
        // Turns the default period into a list position: a default equal to kMinPeriod selects
        // position 0.
        Combo1[kDecodeToneLength] = DefaultTonePeriod(name) - kMinPeriod;
        // The derived length counts as chosen, so it replaces a stored length that has no entry.
        optionKept_[kDecodeToneLength] = false;
    } else if (k == kPauseCodeRange) {
        Combo1_9Enabled = Combo1[kPauseCodeRange] != 0;
    }
}

// A user's choice comes through here to clear the kept flag; ShowDataOnForm calls Combo1_Click
// directly and sets the flags itself.
void FiveToneForm::ChooseOption(int k, int entry) {
    if (k < kEncodeStandard || k >= kOptionLists) return;
    Combo1[static_cast<size_t>(k)] = entry;
    optionKept_[static_cast<size_t>(k)] = false;
    Combo1_Click(k);
}

void FiveToneForm::ChooseSideTone(bool on) {
    Check1 = on;
    sideToneKept_ = false;
}

void FiveToneForm::Combo4_Click(int k) {
    const size_t i = static_cast<size_t>(k);
    const std::string name = Lists.standards[static_cast<size_t>(Combo4[i])];
    Combo5[i] = DefaultTonePeriod(name) - kMinPeriod;
    pttPeriodKept_[i] = false;
    ShowToneStandardInfo(name);
}

// The period follows the standard through Combo4_Click, so a period picked earlier is overwritten.
void FiveToneForm::ChoosePttStandard(int k, int entry) {
    const size_t i = static_cast<size_t>(k);
    Combo4[i] = entry;
    pttStandardKept_[i] = false;
    Combo4_Click(k);
}

void FiveToneForm::ChoosePttPeriod(int k, int entry) {
    Combo5[static_cast<size_t>(k)] = entry;
    pttPeriodKept_[static_cast<size_t>(k)] = false;
}

void FiveToneForm::Combo6_Click(int entry) {
    // CurInfoCodeID is 1-based, with 0 for none. Going from entry 0 to entry 2 stores InfoCode
    // into Info_Codes[0], then sets the ID to 3 and shows Info_Codes[2].
    if (CurInfoCodeID > 0) SaveInfoCode(InfoCode, FiveToneEditCopy.Info_Codes[CurInfoCodeID - 1]);
    Combo6 = entry;
    CurInfoCodeID = entry + 1;
    Frame3Caption = GetLangText(3005) + std::to_string(entry + 1);
    ShowInfoCode(FiveToneEditCopy.Info_Codes[entry], InfoCode);
}

// Returns false when the new ID is refused; the copy and its codes are unchanged then.
bool FiveToneForm::Text2_LostFocus() {
    if (!OwnIdEdited()) return true;
    if (OwnIdRefused()) {
        MsgBox(OwnIdLengthMessage());
        return false;
    }
    // Read before StoreOwnId overwrites it, because ApplyOwnIdToCodes finds the codes to change by
    // the old ID.
    PreviousOwnId = FiveToneEditCopy.Own_ID.Str();
    StoreOwnId();
    // An open code editor is committed so that its text takes part in the save. Row 0 then means
    // no current cell, which lets a click on the same cell open the editor again.
    if (ShownEditor == Editor::Code) {
        CommitGridCell(CurTone5Row, CurTone5Col);
        ShownEditor = Editor::None;
        CurTone5Row = 0;
    }
    // The order matters: the save moves boxes and cells into the copy, the new ID is applied
    // there, and the redraw then replaces the controls from the copy.
    SaveFormToData();
    ApplyOwnIdToCodes();
    ShowDataOnForm();
    return true;
}

void FiveToneForm::Text4_LostFocus(int k) {
    std::string& box = Text4[static_cast<size_t>(k)];
    // Only the box changes here; the PTT-ID record is written by SaveFormToData.
    box = EncodeRepeatTones(box, Text2);
}

// ---- The code grid ----

void FiveToneForm::SetCell(int row, int col, std::string text) {
    if (Cell(row, col) == text) return;
    MSHFlexGrid1.SetText(row, col, std::move(text));
    MSHFlexGrid1.RowsChanged(row, row);
}

void FiveToneForm::SetCurrentCell(int row, int col) {
    // Positions outside the code rows are ignored, and so is the current one, so EnterCell runs on
    // a real move.
    if (row < 1 || row >= kGridRows || col < 0 || col >= kGridCols) return;
    if (row == Row && col == Col) return;
    Row = row;
    Col = col;
    EnterCell();
}

void FiveToneForm::MSHFlexGrid1_Click() { EnterCell(); }

void FiveToneForm::EnterCell() {
    if (!FormLoaded) return;
    const int r = Row;
    const int c = Col;
    // Entering the current cell again leaves its editor and uncommitted text alone.
    if (r == CurTone5Row && c == CurTone5Col) return;
    // The code of a special call is not edited by typing.
    if (c == kCodeCol && !Cell(r, kWordCol).empty()) return;
    // Committed before the next test, because that test reads the code cell: after a first code is
    // typed, the move to the standard column finds the code in place.
    CommitGridCell(CurTone5Row, CurTone5Col);
    // Standard, period and text belong to entries with a code (or PTT-ID
    // specials, whose code cell is empty).
    if (c > kCodeCol && Cell(r, kCodeCol).empty() && Cell(r, kWordCol) != "PTTID") return;
    // From here on the next commit writes to the new cell.
    CurTone5Row = r;
    CurTone5Col = c;
    ShownEditor = Editor::None;
    const std::string& cell = Cell(r, c);
    switch (c) {
        case kCodeCol:
            Text3 = cell;
            ShownEditor = Editor::Code;
            break;
        case kTextCol:
            Text6 = cell;
            ShownEditor = Editor::Text;
            break;
        case kStandardCol:
            Combo2 = cell.empty() ? 0 : IndexOfText(Lists.standards, cell, 0);
            ShownEditor = Editor::Standard;
            // Selecting the standard counts as a choice in the list.
            Combo2_Click();
            break;
        case kPeriodCol:
            Combo3 = cell.empty() ? 0 : IndexOfText(Lists.periods, cell, 0);
            ShownEditor = Editor::Period;
            break;
        // The number and word columns have no editor; they still become current, and
        // CommitGridCell ignores them.
        default: return;
    }
    EditorPlaced = true;
}

// The default period goes straight into the copy and the cell, while the standard itself waits for
// CommitGridCell.
void FiveToneForm::Combo2_Click() {
    if (CurTone5Row < 1) return;
    const std::string name = Lists.standards[static_cast<size_t>(Combo2)];
    ShowToneStandardInfo(name);
    const int p = DefaultTonePeriod(name);
    CodeOfRow(CurTone5Row).Period = static_cast<uint8_t>(p);
    periodKept_[static_cast<size_t>(CurTone5Row)] = false;
    SetCell(CurTone5Row, kPeriodCol, std::to_string(p));
}

void FiveToneForm::ChooseCellStandard(int entry) {
    Combo2 = entry;
    Combo2_Click();
}

// The choice reaches the cell and the copy at the next commit.
void FiveToneForm::ChooseCellPeriod(int entry) { Combo3 = entry; }

void FiveToneForm::CommitGridCell(int row, int col) {
    // Makes the call harmless when no cell is current (row 0) or the current column has no editor.
    if (col < kCodeCol || row < 1 || row >= kGridRows) return;
    FiveToneCode& e = CodeOfRow(row);
    std::string v;
    switch (col) {
        case kCodeCol:
            v = EncodeRepeatTones(Text3, Text2);
            e.Code.Set(v);
            e.Code_Len = static_cast<uint8_t>(v.size());
            // An emptied code takes the entry out of use, and SaveFormToData then skips the row.
            e.Valid = v.empty() ? 0 : 1;
            break;
        case kStandardCol:
            v = Lists.standards[static_cast<size_t>(Combo2)];
            e.Standard = static_cast<uint8_t>(Combo2);
            standardKept_[static_cast<size_t>(row)] = false;
            if (Cell(row, kPeriodCol).empty()) SetCell(row, kPeriodCol, std::to_string(kDefaultPeriod));
            e.Period = static_cast<uint8_t>(NumberOrDefault(Cell(row, kPeriodCol), kDefaultPeriod));
            periodKept_[static_cast<size_t>(row)] = false;
            break;
        case kPeriodCol:
            // Text and value come from the same position, so Lists.periods has to run upwards from
            // kMinPeriod in steps of one.
            v = Lists.periods[static_cast<size_t>(Combo3)];
            e.Period = static_cast<uint8_t>(kMinPeriod + Combo3);
            periodKept_[static_cast<size_t>(row)] = false;
            break;
        case kTextCol:
            v = TrimFixedString(Text6);
            e.Text.Set(v);
            break;
        default: return;
    }
    SetCell(row, col, v);
}

void FiveToneForm::MSHFlexGrid1_DblClick() {
    const int r = Row;
    // Acts on the code cell of a special call, the one that EnterCell bars from typing.
    if (Col != kCodeCol || Cell(r, kWordCol).empty()) return;
    if (MsgBox("Reset Special Call of this channel,OK or Not?", MsgButtons::OkCancel) != MsgResult::Ok) return;
    FiveToneCode& e = CodeOfRow(r);
    e.Code_Len = 0;
    e.Code.Set("");
    // With the word cleared, EnterCell accepts the cell and can open the code editor on it.
    SetCell(r, kWordCol, "");
    SetCell(r, kCodeCol, "");
    EnterCell();
}

void FiveToneForm::MSHFlexGrid1_Scroll() {
    // Committed before the editor is hidden, so scrolling loses no typed text.
    CommitGridCell(CurTone5Row, CurTone5Col);
    ShownEditor = Editor::None;
}

void FiveToneForm::Text3_Enter() {
    // A typed code leads on to the next column, an empty one to the same column of the next row.
    if (!Text3.empty())
        SetCurrentCell(Row, Col + 1);
    else
        SetCurrentCell(NextRow(Row), Col);
}

void FiveToneForm::Text6_Enter() {
    // The first move commits the text; the second makes the word column of that next row current,
    // where no editor opens.
    SetCurrentCell(NextRow(Row), Col);
    SetCurrentCell(Row, kWordCol);
}

void FiveToneForm::Combo2_Enter() { SetCurrentCell(Row, Col + 1); }

void FiveToneForm::Combo3_Enter() {
    // Ends on the code cell of the next row, with row 1 following the last.
    SetCurrentCell(Row, kCodeCol);
    SetCurrentCell(NextRow(Row), kCodeCol);
}

// ---- Buttons ----

void FiveToneForm::PrepareSpecialCall(int target) {
    if (target == 0 && ShownEditor == Editor::Code) {
        CommitGridCell(CurTone5Row, CurTone5Col);
        ShownEditor = Editor::None;
        // Without a current row, a later commit cannot write the old Text3 over the code the cell
        // has by then.
        CurTone5Row = 0;
    }
    SpecialCallTarget = target;
}

// Shows the encode standard's tones afresh, as the user tones may have changed.
void FiveToneForm::UserTonesClosed() { ShowToneStandardInfo(OptionText(kEncodeStandard)); }

// The kill, stun and waken codes of the copy: each failure's message, in
// order; true when there is none.
bool FiveToneForm::IsInfoKillStunWakenOK() const {
    const std::vector<int> problems = CheckKillStunWaken(FiveToneEditCopy);
    for (int key : problems) MsgBox(GetLangText(key, "OPTION"));
    return problems.empty();
}

FiveToneForm::Outcome FiveToneForm::CommandOK() {
    FocusOwnId = false;
    // Checked before anything is saved, so this refusal leaves the copy untouched; FocusOwnId
    // tells it apart from the refusal below.
    if (OwnIdRefused()) {
        MsgBox(OwnIdLengthMessage());
        FocusOwnId = true;
        return Outcome::Refused;
    }
    CommitGridCell(CurTone5Row, CurTone5Col);
    SaveFormToData();
    // The info code on screen must be in the copy before the check, which reads the copy.
    if (CurInfoCodeID > 0) SaveInfoCode(InfoCode, FiveToneEditCopy.Info_Codes[CurInfoCodeID - 1]);
    // This refusal keeps the saved edits in the copy but leaves target_ unchanged, so OK can be
    // tried again after a correction.
    if (!IsInfoKillStunWakenOK()) return Outcome::Refused;
    // Has to be read before the assignment, as the reference update needs the codes in use under
    // the old block.
    const SignalCodesInUse before = SignalCodesInUseOf(target_);
    target_.RadioSettings.FiveTone = FiveToneEditCopy;
    UpdateSignalingRefs(SignalList::FiveTone, before, target_);
    return Outcome::Closed;
}

}  // namespace vq
