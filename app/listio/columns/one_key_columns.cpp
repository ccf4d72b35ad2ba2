// The columns of quick call, status message and one-touch key list files.
#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "lists/list_text_cache.h"
#include "lists/record_lookups.h"
#include "lists/reference_upkeep.h"

namespace vq {
namespace {

using R = ImportRowTarget;
using V = std::string_view;

// The list index counts from 0 and the file from 1, so index 0 is written as "1".
std::string Number(int32_t i) { return std::to_string(i + 1); }

// A code number as its column writes it: 0 is none.
std::string NoneOrNumber(int32_t n) { return n != 0 ? std::to_string(n) : CellText(kNoneText); }

// A number column whose empty cell gives 0, which the export writes as the
// none text where `zeroIsNone`.
int16_t NumberOrZero(CellNotes& notes, V cell, WholeRange range, bool zeroIsNone = false) {
    const std::string_view text = cell;
    // Tested before the number is read, because the none text is a word that RangedWhole could not
    // read as a number.
    if (zeroIsNone && IsCellText(text, kNoneText)) return 0;
    int32_t n = 0;
    // The range bounds n before it is narrowed to 16 bits, so a range passed here must fit
    // int16_t. NoneOrNumber goes along so that notes word a value the way the export does.
    if (RangedWhole(notes, text, range, n, zeroIsNone ? NoneOrNumber : nullptr)) return static_cast<int16_t>(n);
    notes.EmptyCell(zeroIsNone ? NoneOrNumber(0) : "0");
    return 0;
}

const OneKeySettings& WorkingKeys() { return WorkingData().RadioSettings.OneKey; }

// ---- Quick calls ----

constexpr auto& kCallTypes = kQuickCallTypeChoices;

const QuickCall& WorkingCall(int32_t i) { return WorkingKeys().Quick_Calls[static_cast<size_t>(i)]; }
// Index is the 0-based entry of the row and is not checked here; the caller must keep it below the
// list's count.
QuickCall& StagedCall(R& t) { return t.staging.QuickCalls[static_cast<size_t>(t.index)]; }

// Serves both the export cells below and the kind's codedText, so a coded value reads the same in
// a file and in a note. Ids without coded texts give "".
std::string CallCoded(int id, int value, int) {
    if (id == 1) return CodedText(kCallTypes, value, kNoneText);
    if (id == 2) return NoneOrNumber(value);
    return {};
}

// The initialisers are positional, in the order of ListColumn's fields. Column 0 stops after its
// export function, so importCell stays null and a row number cell stores nothing.
const ListColumn kQuickCallTable[] = {
    {0, LangCaption(30310), {}, false, -1, Number},
    {1,
     LangCaption(30311),
     {},
     false,
     -1,
     [](int32_t i) { return CallCoded(1, WorkingCall(i).QC_Type, 0); },
     [](R& t, V cell) { StagedCall(t).QC_Type = CodedValue(t.notes, kCallTypes, cell, 0); }},
    {kQuickCallCodeColumn,
     LangCaption(30312),
     {},
     false,
     -1,
     [](int32_t i) { return CallCoded(2, WorkingCall(i).QC_Code, 0); },
     [](R& t, V cell) { StagedCall(t).QC_Code = NumberOrZero(t.notes, cell, kQuickCallCodeNumbers, true); }},
};

// ---- Status messages ----

const StatusMessage& WorkingStatus(int32_t i) { return WorkingKeys().Status_Messages[static_cast<size_t>(i)]; }

const ListColumn kStatusTable[] = {
    {0, LangCaption(30320), {}, false, -1, Number},
    {1,
     LangCaption(30321),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingStatus(i).Text); },
     [](R& t, V cell) {
         StatusMessage& s = t.staging.StatusMessages[static_cast<size_t>(t.index)];
         const std::string_view text = cell;
         StoreCellText(t.notes, s.Text, text, false, false);
         // The kind's hasRow tests this flag, so an entry stored from an empty cell counts as
         // unused and gets no row of its own.
         s.Valid = text.empty() ? 0 : 1;
     }},
};

// ---- One-touch keys ----

enum OneKeyColumnId : int16_t {
    // These ids are not the file order: the table below puts call type (8) and radio ID (7) before
    // mode (5). Each id must stay below 64, as Present and Given keep one bit per id.
    kKey = 0,
    kState = 1,
    kFunction = 2,
    kTargetKind = 3,
    kTarget = kOneKeyTargetColumn,
    kMode = 5,
    kParameter = 6,
    kTargetRadioId = 7,
    kTargetCallType = 8,
};

constexpr int32_t kFirstFunctionText = 30370;
constexpr int kFunctionCount = 13;
constexpr auto& kStates = kKeyStateChoices;
constexpr auto& kTargetKinds = kKeyTargetChoices;
constexpr auto& kModes = kKeyCallModeChoices;

const OneKeyEntry& WorkingKey(int32_t i) { return WorkingKeys().One_Keys[static_cast<size_t>(i)]; }
OneKeyEntry& StagedKey(R& t) { return t.staging.OneKeys[static_cast<size_t>(t.index)]; }
// The target's text, call type and radio ID wait here, beside the key of the same index. No import
// cell in this table writes Contact_No itself.
OneKeyRef& StagedRef(R& t) { return t.staging.OneKeyRefs[static_cast<size_t>(t.index)]; }

std::string KeyCoded(int id, int value, int) {
    switch (id) {
        case kState: return CodedText(kStates, value, 30355);
        case kFunction:
            // Functions are numbered from 1 over consecutive language texts: 1 gives 30370 and 13
            // gives 30382, while 0 or 14 gives the none text.
            return value >= 1 && value <= kFunctionCount ? CellText(kFirstFunctionText - 1 + value)
                                                         : CellText(kNoneText);
        case kTargetKind: return CodedText(kTargetKinds, value, kNoneText);
        case kMode: return CodedText(kModes, value, kNoneText);
        default: return {};
    }
}

// A quick call that is set up, or the name of a contact; the none text
// otherwise (a quick-call target beyond the four calls included).
std::string TargetText(const OneKeyEntry& e) {
    // Contact_No counts from 1 for both target kinds, hence the - 1 below. The upper bound keeps
    // the index inside the quick call array.
    if (e.Key_Choice == 1 && e.Contact_No >= 1 && e.Contact_No <= kQuickCallCount) {
        if (WorkingCall(e.Contact_No - 1).QC_Type > 0) return "QuickCall " + std::to_string(e.Contact_No);
        return CellText(kNoneText);
    }
    if (e.Key_Choice == 2 && e.Contact_No > 0) return GetContactName(e.Contact_No - 1);
    return CellText(kNoneText);
}

const ListColumn kOneKeyTable[] = {
    {kKey, LangCaption(30330), {}, false, -1, Number},
    {kState,
     LangCaption(30331),
     {},
     false,
     -1,
     [](int32_t i) { return KeyCoded(kState, WorkingKey(i).Key_Setting1, 0); },
     [](R& t, V cell) { StagedKey(t).Key_Setting1 = CodedValue(t.notes, kStates, cell, 1); }},
    {kFunction,
     LangCaption(30332),
     {},
     false,
     -1,
     [](int32_t i) { return KeyCoded(kFunction, WorkingKey(i).Key_Setting2, 0); },
     [](R& t, V cell) {
         // The none text is no function, as the export writes it; any other
         // text that names no function keeps the key's default.
         const std::string_view text = cell;
         // Reverses KeyCoded by trying each function's text in turn: a cell equal to text 30374
         // stores 5. If two texts were equal, the lower number would win.
         for (int f = 1; f <= kFunctionCount; ++f)
             if (IsCellText(text, kFirstFunctionText - 1 + f)) {
                 StagedKey(t).Key_Setting2 = static_cast<int16_t>(f);
                 return;
             }
         // Only the none text changes the key here. An empty cell and an unknown text both leave
         // Key_Setting2 as staged and differ just in the note they make.
         if (IsCellText(text, kNoneText))
             StagedKey(t).Key_Setting2 = 0;
         else if (text.empty())
             t.notes.KeptCell(KeyCoded(kFunction, StagedKey(t).Key_Setting2, 0));
         else
             t.notes.UnknownChoice(text, KeyCoded(kFunction, StagedKey(t).Key_Setting2, 0));
     }},
    {kTargetKind,
     LangCaption(30333),
     {},
     false,
     -1,
     [](int32_t i) { return KeyCoded(kTargetKind, WorkingKey(i).Key_Choice, 0); },
     [](R& t, V cell) { StagedKey(t).Key_Choice = CodedValue(t.notes, kTargetKinds, cell, 0); }},
    {kTarget,
     LangCaption(30334),
     {},
     false,
     -1,
     [](int32_t i) { return TargetText(WorkingKey(i)); },
     [](R& t, V cell) {
         // An empty target names none.
         StagedRef(t).text = ReferenceCell(cell, {kNoneText});
         if (StagedRef(t).text.empty()) t.notes.EmptyCell(CellText(kNoneText));
     }},
    {kTargetCallType,
     JoinedCaption(30334, " ", 20521),
     {},
     false,
     -1,
     [](int32_t i) {
         // A quick call key, or a contact key without a contact, gets an empty cell.
         const OneKeyEntry& e = WorkingKey(i);
         return e.Key_Choice == 2 && e.Contact_No > 0 ? GetContactCallTypeText(e.Contact_No - 1) : std::string();
     },
     [](R& t, V cell) {
         // Whether the key calls a contact decides whether the cell is taken:
         // the row's check tells.
         std::string text(cell);
         // Must read the text before the next line moves it away. A negative result means no call
         // type was recognised, which CheckKeyRow tests.
         StagedRef(t).callType = CallTypeFromText(text, CellText);
         t.notes.decidedCell = std::move(text);
     }},
    {kTargetRadioId,
     JoinedCaption(30334, " ", 20510),
     {},
     true,
     -1,
     [](int32_t i) {
         const OneKeyEntry& e = WorkingKey(i);
         return e.Key_Choice == 2 ? std::to_string(GetContactNumber(e.Contact_No - 1)) : std::string();
     },
     [](R& t, V cell) {
         int32_t n = 0;
         // Without a number in the cell, radioId stays as staged, and unlike NumberOrZero nothing
         // is noted here.
         if (RangedWhole(t.notes, cell, kRadioIdsOrNone, n)) StagedRef(t).radioId = n;
     }},
    {kMode,
     LangCaption(30335),
     {},
     false,
     -1,
     [](int32_t i) { return KeyCoded(kMode, WorkingKey(i).Call_Kind, 0); },
     [](R& t, V cell) { StagedKey(t).Call_Kind = CodedValue(t.notes, kModes, cell, 0); }},
    {kParameter,
     LangCaption(30336),
     {},
     false,
     -1,
     [](int32_t i) { return std::to_string(WorkingKey(i).Msg_Ref); },
     [](R& t, V cell) { StagedKey(t).Msg_Ref = NumberOrZero(t.notes, cell, kKeyMessageNumbers); }},
};

// Must equal the 1 that TargetText compares Key_Choice with.
constexpr int16_t kQuickCallKey = 1;

// A key calls what its call mode names. A target where it names nothing to
// call, and a call type where the key calls no contact, or that names no
// call type, empty or not (the type of the contact the target names stands),
// are not taken, and the end says so.
void CheckKeyRow(R& t) {
    // Taken and cleared before any return, so one row's text cannot be reported for the next. The
    // clear is needed because a moved-from string may still hold something.
    const std::string callType = std::move(t.notes.decidedCell);
    t.notes.decidedCell.clear();
    // Runs once the row's cells are stored, so Key_Choice is final whatever the column order. Both
    // references are const: the check makes notes and leaves the staged values alone.
    const OneKeyEntry& e = StagedKey(t);
    const OneKeyRef& r = StagedRef(t);
    const bool calls = e.Key_Choice == kQuickCallKey || e.Key_Choice == kContactCallKey;
    const bool target = !r.text.empty() && r.text != ListLangText(kNoneText);
    // The last argument is the column that kept the cell from being taken, here the target kind.
    if (!calls && target) t.notes.UntakenCell(kTarget, r.text, kTargetKind);
    if (callType.empty()) {
        // An empty call type is told only if the file has that column and the key calls a contact
        // with a target. Otherwise there was nothing to take, and the row stays silent.
        if (t.Present(kTargetCallType) && e.Key_Choice == kContactCallKey && target)
            t.notes.UntakenCell(kTargetCallType, callType, kTarget);
        return;
    }
    // The key's kind is judged first: a call type on a quick call key is put down to the target
    // kind column. On a contact key, a missing target or an unrecognised type is put down to the
    // target column.
    if (e.Key_Choice != kContactCallKey)
        t.notes.UntakenCell(kTargetCallType, callType, kTargetKind);
    else if (!target || r.callType < 0)
        t.notes.UntakenCell(kTargetCallType, callType, kTarget);
}

}  // namespace

// Each quick call has a row, set up or not, so an unused one is exported with none texts.
const ListKindColumns kQuickCallColumns{
    kQuickCallTable,
    [](int32_t) { return true; },
    CallCoded,
};

// Unused messages are skipped but the numbers keep their places: with only entries 1 and 3 in use,
// the rows are numbered 1 and 3. There is no codedText, as the one data column is plain text.
const ListKindColumns kStatusMessageColumns{
    kStatusTable,
    [](int32_t i) { return IsUsed(WorkingStatus(i).Valid); },
};

// Named initialisers let checkRow be set while the hooks between it and codedText stay null.
const ListKindColumns kOneKeyColumns{
    .columns = kOneKeyTable,
    .hasRow = [](int32_t) { return true; },
    .codedText = KeyCoded,
    .checkRow = CheckKeyRow,
};

}  // namespace vq
