/*
 * Edits a private copy of the one-touch key settings through three grids, with one cell editor
 * open at a time. Form_Load takes the copy and paints it, a double click on an enabled cell fills
 * the editor, StoreCellEdit writes a changed value back and repaints the row, and CommandOK_Click
 * hands the copy to WorkingData. For a contact cell, BeginContactPick and EndContactPick run
 * between opening and storing and exchange the choice through shared picker variables. Painting is
 * more than display: it decides which cells are enabled, caches contact details for the picker and
 * can change a key's call action in the copy.
 */
#include "settings/onekey_form.h"

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "datamodel/text_helpers.h"
#include "lists/contact_picker.h"
#include "lists/record_lookups.h"
#include "lists/reference_upkeep.h"
#include "lists/value_formatters.h"

namespace vq {

namespace {

constexpr int kNoneKey = 30350;
// Row 0 of each grid holds the captions, so a grid has one row more than its records, and record e
// is shown in row e + 1.
constexpr int kGridRows[kOneKeyGridCount] = {kQuickCallCount + 1, kStatusMessageCount + 1, kOneKeyCount + 1};
constexpr int kGridCols[kOneKeyGridCount] = {3, 2, 7};

// Each code is the list size before the entry is added, which makes it the entry's position: the
// third key gets code 2. TextAt relies on this, because it indexes by the stored value.
ChoiceList Keys(std::initializer_list<int32_t> keys) {
    ChoiceList l;
    for (int32_t k : keys) l.push_back({GetLangText(k), static_cast<int32_t>(l.size())});
    return l;
}

std::string NoneText() { return GetLangText(kNoneKey); }

// The text of the entry at `value`; the first entry's text when the value
// has no entry.
std::string TextAt(const ChoiceList& l, int value) {
    if (value >= 0 && value < static_cast<int>(l.size())) return l[static_cast<size_t>(value)].text;
    return l.empty() ? std::string() : l.front().text;
}

// None, then each number as its own code.
ChoiceList NumberList(const std::vector<std::string>& numbers) {
    // Beyond None the codes differ from the positions: the numbers 3 and 7 give codes 0, 3, 7 at
    // positions 0, 1, 2. An editor on such a list must store the code.
    ChoiceList l{{NoneText(), 0}};
    for (const std::string& n : numbers) l.push_back({n, NumberOrDefault(n, 0)});
    return l;
}

}  // namespace

int OneKeyForm::ContactCallAction(int32_t i) {
    const int32_t type = GetContactCallType(i);
    // A negative type marks a missing contact and must not reach MapModeCode. ShowOneKeyRow adds 1
    // to the -1 and so arrives at 0, the None action.
    return type < 0 ? -1 : MapModeCode(type);
}

bool OneKeyForm::IsCellEnabled(int grid, int row, int col) const {
    const auto& e = enabled_[static_cast<size_t>(grid)];
    // The flags lie row by row, caption row included: in the seven-column key grid, row 2, column
    // 3 is at 2 * 7 + 3 = 17. The size test makes the cells of a grid that is not set up yet count
    // as disabled.
    const size_t at = static_cast<size_t>(row * kGridCols[grid] + col);
    return at < e.size() && e[at] != 0;
}

void OneKeyForm::SetCellEnabled(int grid, int row, int col, bool enabled) {
    // Writes without a range test, so InitOneKeyGrids must have sized the flags before a key row
    // is painted.
    enabled_[static_cast<size_t>(grid)][static_cast<size_t>(row * kGridCols[grid] + col)] = enabled ? 1 : 0;
}

void OneKeyForm::Form_Load() {
    EditGrid = -1;
    EditRow.fill(0);
    EditCol.fill(0);
    OpenEditor = CellEditor::None;
    KeyContactId.fill(-1);
    for (auto& t : KeyContactCallType) t.clear();
    // The lists, the grid sizes and the copy must all be in place before ShowAllOneKeyRows, which
    // reads its texts from the lists and the copy and sets flags sized by InitOneKeyGrids.
    FillFixedLists();
    InitOneKeyGrids();
    OneKeyEditCopy = WorkingData().RadioSettings.OneKey;
    ShowAllOneKeyRows();
    for (ListGrid& grid : Grids) grid.SetRedraw(true);
}

// Stored settings are positions in these lists, so moving or inserting a text key would give
// stored values another meaning. In Actions, positions 1 to 3 are the call actions and 4 to 6 the
// others; the painting and the editors test these positions directly.
void OneKeyForm::FillFixedLists() {
    QuickTypes = Keys({30350, 30351, 30352, 30353});
    Kinds = Keys({30354, 30355});
    Functions =
        Keys({30350, 30370, 30371, 30372, 30373, 30374, 30375, 30376, 30377, 30378, 30379, 30380, 30381, 30382});
    CallModes = Keys({30350, 30356, 30357});
    Actions = Keys({30350, 30358, 30359, 30383, 30360, 30361, 30362});
}

// The grids' sizes, captions and row labels; every cell enabled. Their
// redraw stays off until the rows are painted.
void OneKeyForm::InitOneKeyGrids() {
    for (int g = 0; g < kOneKeyGridCount; ++g) {
        ListGrid& grid = Grids[static_cast<size_t>(g)];
        grid.SetRedraw(false);
        grid.Resize(kGridRows[g], kGridCols[g]);
        for (int c = 0; c < kGridCols[g]; ++c) grid.SetColWidth(c, 1200);
        // Must follow the loop, which gives column 0 the common width too; the wide text columns
        // set after the outer loop override it in the same way.
        grid.SetColWidth(0, g == kKeyGrid ? 900 : 600);
        ShowColumnCaptions(g);
        ShowRowLabels(g);
        enabled_[static_cast<size_t>(g)].assign(static_cast<size_t>(kGridRows[g] * kGridCols[g]), 1);
    }
    Grids[kStatusGrid].SetColWidth(1, 5000);
    Grids[kKeyGrid].SetColWidth(6, 5000);
}

// The caption keys come in blocks of ten per grid: column 6 of the key grid takes 30310 + 20 + 6 =
// 30336. A grid with more than ten columns would run into the next block.
void OneKeyForm::ShowColumnCaptions(int grid) {
    for (int c = 0; c < kGridCols[grid]; ++c)
        Grids[static_cast<size_t>(grid)].SetText(0, c, GetLangText(30310 + 10 * grid + c));
}

// Key names in the key grid, row numbers in the others.
void OneKeyForm::ShowRowLabels(int grid) {
    for (int r = 1; r < kGridRows[grid]; ++r)
        Grids[static_cast<size_t>(grid)].SetText(r, 0, grid == kKeyGrid ? GetKeyName(r) : std::to_string(r));
}

void OneKeyForm::ShowAllOneKeyRows() {
    for (int g = 0; g < kOneKeyGridCount; ++g)
        for (int r = 1; r < kGridRows[g]; ++r) ShowOneKeyRow(g, r);
}

// Besides returning the text, this refreshes the cached id and call type that the contact editor
// shows, so a key row has to be painted before its contact cell is opened. The id is set to -1
// first and stays so for a quick call or no target.
std::string OneKeyForm::TargetText(int e) {
    const OneKeyEntry& k = OneKeyEditCopy.One_Keys[e];
    KeyContactId[static_cast<size_t>(e)] = -1;
    if (k.Contact_No <= 0 || k.Key_Choice == 0) return NoneText();
    if (k.Key_Choice == 1) {
        const int q = k.Contact_No;
        if (q <= kQuickCallCount && OneKeyEditCopy.Quick_Calls[q - 1].QC_Type > 0)
            return "QuickCall " + std::to_string(q);
        return NoneText();
    }
    if (k.Key_Choice == 2) {
        // Contact_No counts from 1, with 0 for none, while the contact lookups count from 0:
        // Contact_No 5 reads contact 4.
        KeyContactId[static_cast<size_t>(e)] = GetContactNumber(k.Contact_No - 1);
        KeyContactCallType[static_cast<size_t>(e)] = GetContactCallTypeText(k.Contact_No - 1);
        return GetContactName(k.Contact_No - 1);
    }
    return {};
}

// Msg_Ref alone does not tell which table it points into; Call_Kind does. With Msg_Ref 3, action 4
// reads the third preset message and action 6 the third status message. A reference of 0, past the
// table's end or to an unused entry shows None.
std::string OneKeyForm::MessageText(int e) const {
    const OneKeyEntry& k = OneKeyEditCopy.One_Keys[e];
    const int m = k.Msg_Ref;
    if (m >= 1 && k.Call_Kind == 4 && m <= kMessageCount) {
        const MessageRecord& p = WorkingData().PresetMessages[static_cast<size_t>(m - 1)];
        if (IsUsed(p.Valid)) return FormatOneLine(p.Text.Str());
    }
    if (m >= 1 && k.Call_Kind == 6 && m <= kStatusMessageCount) {
        const StatusMessage& s = OneKeyEditCopy.Status_Messages[m - 1];
        if (s.Valid > 0) return FormatOneLine(s.Text.Str());
    }
    return NoneText();
}

ChoiceList OneKeyForm::FillActionList(int a) const {
    ChoiceList l{Actions[0]};
    // None takes position 0, so call action a sits at a + 1: a = 1 yields the entries 0, 2, 4, 5,
    // 6 of Actions. They keep their codes, so what gets stored is still the position in the full
    // list, not in this shorter one.
    if (a >= 0 && a + 1 < static_cast<int>(Actions.size())) l.push_back(Actions[static_cast<size_t>(a + 1)]);
    for (int i = 4; i <= 6; ++i) l.push_back(Actions[static_cast<size_t>(i)]);
    return l;
}

void OneKeyForm::ShowOneKeyRow(int grid, int row) {
    ListGrid& g = Grids[static_cast<size_t>(grid)];
    const int e = row - 1;
    if (grid == kQuickCallGrid) {
        const QuickCall& q = OneKeyEditCopy.Quick_Calls[e];
        g.SetText(row, 1, TextAt(QuickTypes, q.QC_Type));
        g.SetText(row, 2, q.QC_Code > 0 ? std::to_string(q.QC_Code) : NoneText());
    } else if (grid == kStatusGrid) {
        const StatusMessage& s = OneKeyEditCopy.Status_Messages[e];
        g.SetText(row, 1, s.Valid > 0 ? s.Text.Str() : std::string());
    } else {
        OneKeyEntry& k = OneKeyEditCopy.One_Keys[e];
        g.SetText(row, 1, TextAt(Kinds, k.Key_Setting1));
        g.SetText(row, 2, TextAt(Functions, k.Key_Setting2));
        g.SetText(row, 3, TextAt(CallModes, k.Key_Choice));
        g.SetText(row, 4, TargetText(e));
        g.SetText(row, 5, TextAt(Actions, k.Call_Kind));
        // This text stays right when the call action is aligned further down, because actions 0 to
        // 3 show no message either before or after.
        g.SetText(row, 6, MessageText(e));
        auto set = [&](int from, int to, bool on) {
            for (int c = from; c <= to; ++c) SetCellEnabled(grid, row, c, on);
        };
        // Kind 0 makes the key a call, which shuts the function cell and opens the call cells as
        // far as the mode needs them; kind 1 does the reverse. Column 1 is never shut here, so the
        // kind can be changed back.
        if (k.Key_Setting1 == 0) {
            set(2, 2, false);
            set(3, 3, true);
            switch (k.Key_Choice) {
                case 0: set(4, 6, false); break;
                case 1:
                    set(4, 4, true);
                    set(5, 6, false);
                    break;
                case 2: {
                    set(4, 5, true);
                    if (k.Call_Kind >= 1 && k.Call_Kind <= 3) {
                        // The call action follows the contact's call type.
                        set(6, 6, false);
                        // ContactCallAction counts from 0 and the call actions in the list from 1:
                        // for a contact with action 1, a stored 1 or 3 becomes 2. A missing
                        // contact gives -1 + 1 = 0, and the key falls back to None.
                        k.Call_Kind = static_cast<int16_t>(ContactCallAction(k.Contact_No - 1) + 1);
                        g.SetText(row, 5, TextAt(Actions, k.Call_Kind));
                    } else {
                        set(6, 6, k.Call_Kind == 4 || k.Call_Kind == 6);
                    }
                    break;
                }
                default: break;  // the cells keep their states
            }
        } else if (k.Key_Setting1 == 1) {
            set(2, 2, true);
            set(3, 6, false);
        }
    }
    g.RowsChanged(row, row);
}

// The code numbers in use of the quick call's system (none for another type).
ChoiceList OneKeyForm::FillCodeList(int type) const {
    std::vector<std::string> numbers;
    if (type == 1) numbers = DtmfNumbers();
    if (type == 2) numbers = TwoToneNumbers();
    if (type == 3) numbers = FiveToneNumbers();
    return NumberList(numbers);
}

// The target list of a quick-call key.
ChoiceList OneKeyForm::FillTargetList() const { return ShowCBL_QCall(); }

// None, then "QuickCall n" for every quick call with a type.
ChoiceList OneKeyForm::ShowCBL_QCall() const {
    // Gaps are possible: with a type on quick calls 1 and 4 only, the codes are 0, 1, 4, so the
    // third entry stands for quick call 4.
    ChoiceList l{{NoneText(), 0}};
    for (int n = 1; n <= kQuickCallCount; ++n)
        if (OneKeyEditCopy.Quick_Calls[n - 1].QC_Type > 0) l.push_back({"QuickCall " + std::to_string(n), n});
    return l;
}

// The numbers of the used preset messages (action 4) or status messages
// (action 6).
ChoiceList OneKeyForm::InitCBList_Content(int action) const {
    std::vector<std::string> numbers;
    if (action == 4) {
        for (const MessageRecord& p : WorkingData().PresetMessages)
            if (IsUsed(p.Valid)) numbers.push_back(std::to_string(p.ID));
    } else if (action == 6) {
        // Read from the edit copy, so a status message entered a moment ago can be chosen before
        // OK. Preset messages are not edited in this form and come from WorkingData.
        for (const StatusMessage& s : OneKeyEditCopy.Status_Messages)
            if (s.Valid > 0) numbers.push_back(std::to_string(s.ID));
    }
    return NumberList(numbers);
}

// A key's target stays while it names a quick call with a type, else 0.
int32_t OneKeyForm::ValidQuickCallTarget(int32_t target) const {
    return target >= 1 && target <= kQuickCallCount && OneKeyEditCopy.Quick_Calls[target - 1].QC_Type > 0 ? target : 0;
}

// A key's target stays while it names a used contact, else 0.
int32_t OneKeyForm::ValidContactTarget(int32_t target) { return GetContactCallType(target - 1) < 0 ? 0 : target; }

void OneKeyForm::OpenList(CellEditor editor, ChoiceList list, int32_t value) {
    OpenEditor = editor;
    EditorList = std::move(list);
    // A value the list lacks shows entry 0. Recording that same position as the opened one is what
    // keeps the value: StoreCellEdit sees a change only when the selection moves away from it.
    const int at = FindChoice(EditorList, value);
    EditorSelection = at < 0 ? 0 : at;
    openedSelection_ = EditorSelection;
}

bool OneKeyForm::MSFlexGrid1_DblClick(int grid, int row, int col) {
    // The range tests must precede IsCellEnabled, whose flat index would take a column too far for
    // a cell of the next row. Each refusal, here and below, returns before any editor state is
    // touched.
    if (grid < 0 || grid >= kOneKeyGridCount || row < 1 || col < 1 || row >= kGridRows[grid] ||
        col >= kGridCols[grid] || !IsCellEnabled(grid, row, col))
        return false;
    const int e = row - 1;
    if (grid == kQuickCallGrid) {
        const QuickCall& q = OneKeyEditCopy.Quick_Calls[e];
        if (col == 1) {
            OpenList(CellEditor::QuickType, QuickTypes, q.QC_Type);
        } else {
            // Without a type there is no code system to list, so the cell stays closed although it
            // is enabled.
            if (q.QC_Type < 1) return false;
            OpenList(CellEditor::QuickCode, FillCodeList(q.QC_Type), q.QC_Code);
        }
    } else if (grid == kStatusGrid) {
        OpenEditor = CellEditor::StatusText;
        EditorText = Grids[kStatusGrid].Text(row, 1);
        openedText_ = EditorText;
    } else {
        const OneKeyEntry& k = OneKeyEditCopy.One_Keys[e];
        switch (col) {
            case 1: OpenList(CellEditor::KeyKind, Kinds, k.Key_Setting1); break;
            case 2: OpenList(CellEditor::KeyFunction, Functions, k.Key_Setting2); break;
            case 3: OpenList(CellEditor::KeyCallMode, CallModes, k.Key_Choice); break;
            case 4:
                if (k.Key_Choice == 2) {
                    OpenEditor = CellEditor::KeyContact;
                    ContactCaption = Grids[kKeyGrid].Text(row, 4);
                    // Id and call type travel as one text, number first, then a blank, as in "1234
                    // Private". BeginContactPick splits it again, so this form has to be kept.
                    ContactTip = std::to_string(KeyContactId[static_cast<size_t>(e)]) + " " +
                                 KeyContactCallType[static_cast<size_t>(e)];
                    // Forgets the pick of an earlier editor, which would otherwise be stored if
                    // this one is left without a choice.
                    picked_ = false;
                } else if (k.Key_Choice == 1) {
                    OpenList(CellEditor::KeyTarget, FillTargetList(), k.Contact_No);
                } else {
                    return false;  // a call mode the list does not hold
                }
                break;
            case 5:
                OpenList(CellEditor::KeyAction, FillActionList(ContactCallAction(k.Contact_No - 1)), k.Call_Kind);
                break;
            case 6: {
                if (k.Call_Kind != 4 && k.Call_Kind != 6) return false;
                OpenList(CellEditor::KeyMessage, InitCBList_Content(k.Call_Kind), k.Msg_Ref);
                break;
            }
            default: return false;
        }
    }
    EditGrid = grid;
    EditRow[static_cast<size_t>(grid)] = row;
    EditCol[static_cast<size_t>(grid)] = col;
    return true;
}

void OneKeyForm::StoreCellEdit() {
    if (EditGrid < 0) return;
    const int row = EditRow[static_cast<size_t>(EditGrid)];
    if (row < 1 || EditCol[static_cast<size_t>(EditGrid)] < 1) return;
    const int e = row - 1;
    const bool chosen = OpenEditor != CellEditor::None && EditorSelection != openedSelection_;
    const int32_t code = EditorSelection >= 0 && EditorSelection < static_cast<int>(EditorList.size())
                             ? EditorList[static_cast<size_t>(EditorSelection)].code
                             : 0;
    // Both references are bound before the editor kind is looked at, so a row beyond one of the
    // arrays falls back to entry 0 to stay in range. Only the cases for that grid's own editors
    // write through them.
    QuickCall& q = OneKeyEditCopy.Quick_Calls[e < kQuickCallCount ? e : 0];
    OneKeyEntry& k = OneKeyEditCopy.One_Keys[e < kOneKeyCount ? e : 0];
    switch (OpenEditor) {
        case CellEditor::QuickType:
            if (!chosen) break;
            q.QC_Type = static_cast<int16_t>(code);
            // The code stays only when it is in use in the new system.
            switch (q.QC_Type) {
                case 1: q.QC_Code = static_cast<int16_t>(IsDtmfIndexValid(q.QC_Code)); break;
                case 2: q.QC_Code = static_cast<int16_t>(IsTwoToneIndexValid(q.QC_Code)); break;
                case 3: q.QC_Code = static_cast<int16_t>(IsFiveToneIndexValid(q.QC_Code)); break;
                default: q.QC_Code = 0;
            }
            break;
        case CellEditor::QuickCode:
            if (chosen) q.QC_Code = static_cast<int16_t>(code);
            break;
        case CellEditor::StatusText: {
            if (EditorText == openedText_) break;
            StatusMessage& s = OneKeyEditCopy.Status_Messages[e];
            const std::string t = TrimFixedString(EditorText);
            if (t.empty()) {
                s.Valid = 0;  // the old text stays
                break;
            }
            s.Valid = 1;
            // Shorter texts end in a NUL; blanks pad the rest.
            s.Text.SetU16(Utf8ToU16ForField(t) + u'\0');
            break;
        }
        case CellEditor::KeyKind:
            if (chosen) k.Key_Setting1 = static_cast<int16_t>(code);
            break;
        case CellEditor::KeyFunction:
            if (chosen) k.Key_Setting2 = static_cast<int16_t>(code);
            break;
        case CellEditor::KeyCallMode:
            if (!chosen) break;
            // Contact_No serves both kinds of target, so the old number is tested against the new
            // kind: on a switch to quick calls, 3 stays 3 if quick call 3 has a type and becomes 0
            // otherwise.
            k.Key_Choice = static_cast<int16_t>(code);
            if (k.Key_Choice == 0)
                k.Contact_No = 0;
            else if (k.Key_Choice == 1)
                k.Contact_No = ValidQuickCallTarget(k.Contact_No);
            else if (k.Key_Choice == 2)
                k.Contact_No = ValidContactTarget(k.Contact_No);
            break;
        case CellEditor::KeyTarget:
            if (chosen) k.Contact_No = code;
            break;
        case CellEditor::KeyContact:
            // The picker's index counts from 0 and Contact_No from 1: index 7 is stored as 8, and
            // a negative index as 0, no contact. Without a finished pick the key keeps its
            // contact.
            if (picked_) k.Contact_No = pickedIndex_ < 0 ? 0 : pickedIndex_ + 1;
            break;
        case CellEditor::KeyAction:
            if (chosen) k.Call_Kind = static_cast<int16_t>(code);
            break;
        case CellEditor::KeyMessage:
            if (chosen) k.Msg_Ref = static_cast<int16_t>(k.Call_Kind == 4 || k.Call_Kind == 6 ? code : 0);
            break;
        case CellEditor::None: break;
    }
    // Once the editor is closed, a second call stores nothing and just repaints the row.
    OpenEditor = CellEditor::None;
    picked_ = false;
    // The repaint also carries out what follows from the edit: it opens or shuts the dependent
    // cells and aligns the call action.
    ShowOneKeyRow(EditGrid, row);
}

void OneKeyForm::BeginContactPick() {
    ContactPickAllowNone = -1;
    ContactPickName = ContactCaption;
    SplitNumberAndText(ContactTip, ContactPickId, ContactPickCallType);
    // EndContactPick accepts a result when this flag is no longer 0, so it must be cleared before
    // each pick or an old result would count as new.
    ContactPickDone = 0;
    ContactPickIndex = -1;
}

void OneKeyForm::EndContactPick() {
    if (ContactPickDone == 0 || OpenEditor != CellEditor::KeyContact) return;
    ContactCaption = ContactPickName;
    ContactTip = std::to_string(ContactPickId) + " " + ContactPickCallType;
    // The cache and the tool tip change at once, so a picker opened again during the same edit
    // starts from the new contact. The copy itself waits for StoreCellEdit.
    const size_t e = static_cast<size_t>(EditRow[kKeyGrid] - 1);
    KeyContactId[e] = ContactPickId;
    KeyContactCallType[e] = ContactPickCallType;
    picked_ = true;
    pickedIndex_ = ContactPickIndex;
}

void OneKeyForm::Text1_Change() {
    // The trimmed text is what gets measured, but the box is rewritten only when that is too long,
    // so a text that fits stays exactly as typed.
    const std::string t = TrimAndCutNul(EditorText);
    if (IsTextTooLong(t, kStatusTextMaxLength)) EditorText = TruncateToBytes(t, kStatusTextMaxLength);
}

// The value of an editor still open is not in the copy yet, so StoreCellEdit has to run first.
void OneKeyForm::CommandOK_Click() { WorkingData().RadioSettings.OneKey = OneKeyEditCopy; }

}  // namespace vq
