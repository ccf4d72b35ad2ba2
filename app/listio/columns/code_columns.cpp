// The columns of five-tone, two-tone and DTMF code list files, and the
// five-tone standard names those files use.
#include <array>
#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/field_characters.h"
#include "datamodel/fixed_text.h"
#include "datamodel/signal_codes.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

using R = ImportRowTarget;
using V = std::string_view;

constexpr int32_t kUserStandardText = kUserToneStandardText;
constexpr auto& kStandardNames = kToneStandardNames;

// The period of a code whose cell is empty, in milliseconds.
constexpr uint8_t kDefaultFilePeriod = 70;

std::string Number(int32_t i) { return std::to_string(i + 1); }

// A code cell: up to `width` tone digits of `field` (a five-tone code may end
// in the own-ID token, as the program's own codes do), else the file fails.
std::string CodeCell(V cell, size_t width, CodeField field) {
    std::string code(cell);
    if (code.size() > width || !TakesCode(std::string_view(code), field))
        throw ListCellError(DigitsText(width, "0-9, A-F"));
    return code;
}

// ---- Five-tone codes ----

const FiveToneCode& WorkingFive(int32_t i) {
    return WorkingData().RadioSettings.FiveTone.Tone_Codes[static_cast<size_t>(i)];
}
FiveToneCode& StagedFive(R& t) { return t.staging.FiveToneCodes[static_cast<size_t>(t.index)]; }

std::string FiveCoded(int id, int value, int) { return id == 2 ? FiveToneStandardName(value) : std::string(); }

// The code as the grid shows it, filled out with repeat tones to its length
// or cut to it: what the write sends, so that the import, which takes the
// count of characters as the length, sends it again. A code ending in the
// own-ID token is sent with the own ID whatever its length, so it goes as it
// is held.
std::string FiveCodeText(const FiveToneCode& c) {
    const std::string held = FieldText(c.Code);
    const std::string ownId = WorkingData().RadioSettings.FiveTone.Own_ID.Str();
    return ResolveOwnIdToken(held, ownId) == held ? CodeToLength(c) : held;
}

const ListColumn kFiveToneTable[] = {
    {0, OptionCaption(60053), {}, false, -1, Number},
    {1,
     OptionCaption(60079),
     {},
     false,
     -1,
     [](int32_t i) { return FiveCodeText(WorkingFive(i)); },
     [](R& t, V cell) {
         FiveToneCode& c = StagedFive(t);
         const std::string code = CodeCell(cell, decltype(c.Code)::kLength, CodeField::FiveToneCode);
         c.Code.Set(code);
         c.Code_Len = static_cast<uint8_t>(code.size());
         c.Valid = code.empty() ? 0 : 1;
         // The code the list holds at the row's place, as the file shows it:
         // it stays as it is held (shorter than its length, the write filling
         // it out, or longer, the write cutting it), with the byte beside it
         // that no window shows.
         const FiveToneCode& w = WorkingFive(t.index);
         if (!code.empty() && IsUsed(w.Valid) && FiveCodeText(w) == code) {
             c.Code = w.Code;
             c.Code_Len = w.Code_Len;
             c.Carried = w.Carried;
         }
     }},
    {2,
     OptionCaption(60061),
     {},
     false,
     -1,
     [](int32_t i) { return FiveCoded(2, WorkingFive(i).Standard, 0); },
     [](R& t, V cell) {
         const std::string_view name = cell;
         const int standard = FiveToneStandardIndex(name);
         if (name.empty())
             t.notes.EmptyCell(FiveToneStandardName(standard));
         else if (FiveToneStandardName(standard) != name)
             t.notes.UnknownChoice(name, FiveToneStandardName(standard));
         StagedFive(t).Standard = static_cast<uint8_t>(standard);
     }},
    {3,
     OptionCaption(60080),
     {},
     false,
     -1,
     // The period the grid shows and the write sends, so that the import,
     // which takes only the periods the editor offers, sends it again.
     [](int32_t i) { return std::to_string(PeriodAsSent(WorkingFive(i))); },
     [](R& t, V cell) {
         // An empty cell gives the default period; any other a period the
         // editor offers, or the file fails.
         int32_t period = 0;
         if (!RangedWhole(t.notes, cell, kFiveTonePeriods, period)) {
             period = kDefaultFilePeriod;
             t.notes.EmptyCell(std::to_string(period));
         }
         StagedFive(t).Period = static_cast<uint8_t>(period);
     }},
    {4,
     OptionCaption(60305),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingFive(i).Text); },
     [](R& t, V cell) { StoreCellText(t.notes, StagedFive(t).Text, cell, false, false); }},
};

// ---- Two-tone codes ----

const TwoToneCode& WorkingTwo(int32_t i) {
    return WorkingData().RadioSettings.TwoTone.Tone_Codes[static_cast<size_t>(i)];
}
TwoToneCode& StagedTwo(R& t) { return t.staging.TwoToneCodes[static_cast<size_t>(t.index)]; }
// The tenth of a hertz the grid shows and the write sends.
std::string ToneText(double hz) { return FormatFixed(ToneAsSent(hz), 1); }

// A second tone: 0 (or an empty cell) is none, as the editor leaves a code
// of one tone and the export writes it; any other a tone the editor takes.
double SecondTone(CellNotes& notes, V cell) {
    const std::string_view text = cell;
    double v = 0;
    if (text.empty()) notes.EmptyCell(FormatFixed(0.0, 1));
    if (text.empty() || (CellNumber(text, v) && v == 0)) return 0.0;
    const auto takes = [] { return "0, " + RangeText(kLowestTwoTone, kHighestTwoTone); };
    if (!CellNumber(text, v)) throw NumberCellError(text, takes(), false);
    if (!(v >= kLowestTwoTone && v <= kHighestTwoTone)) throw ListCellError(takes());
    return v;
}

const ListColumn kTwoToneTable[] = {
    {0, OptionCaption(60053), {}, false, -1, Number},
    {1,
     OptionCaption(60054),
     {},
     false,
     -1,
     [](int32_t i) { return ToneText(WorkingTwo(i).Tone_A); },
     [](R& t, V cell) {
         // The first tone puts the code in use; an empty cell leaves it free.
         // A tone beyond what the editor offers (a radio may hold any, 0 Hz
         // included) comes back where the code at the row's place holds it.
         TwoToneCode& c = StagedTwo(t);
         const TwoToneCode& w = WorkingTwo(t.index);
         TakeOrKeepHeld(
             cell,
             [&] {
                 double v = 0;
                 if (RangedNumber(cell, kLowestTwoTone, kHighestTwoTone, v)) {
                     c.Tone_A = v;
                     c.Valid = 1;
                 } else {
                     c.Valid = 0;
                 }
             },
             [&](double v) { return IsUsed(w.Valid) && ToneTenths(v) == ToneTenths(w.Tone_A); },
             [&] {
                 c.Tone_A = w.Tone_A;
                 c.Valid = 1;
             });
     }},
    {2,
     OptionCaption(60055),
     {},
     false,
     -1,
     [](int32_t i) { return ToneText(WorkingTwo(i).Tone_B); },
     [](R& t, V cell) {
         const TwoToneCode& w = WorkingTwo(t.index);
         TakeOrKeepHeld(
             cell, [&] { StagedTwo(t).Tone_B = SecondTone(t.notes, cell); },
             [&](double v) { return IsUsed(w.Valid) && ToneTenths(v) == ToneTenths(w.Tone_B); },
             [&] { StagedTwo(t).Tone_B = w.Tone_B; });
     }},
    {3,
     OptionCaption(60304),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingTwo(i).Name); },
     [](R& t, V cell) { StoreCellText(t.notes, StagedTwo(t).Name, cell, false, false); }},
};

// ---- DTMF codes ----

const DtmfCode& WorkingDtmf(int32_t i) { return WorkingData().RadioSettings.Dtmf.Dtmf_Codes[static_cast<size_t>(i)]; }
std::string DtmfText(const DtmfCode& c) { return LeftOfTrimmed(FieldText(c.Code), c.Code_Len); }

const ListColumn kDtmfTable[] = {
    {0, LangCaption(20030), {}, false, -1, Number},
    {1,
     LangCaption(1602),
     {},
     false,
     -1,
     [](int32_t i) { return DtmfText(WorkingDtmf(i)); },
     [](R& t, V cell) {
         DtmfCode& c = t.staging.DtmfCodes[static_cast<size_t>(t.index)];
         const std::string code = CodeCell(cell, decltype(c.Code)::kLength, CodeField::DtmfCode);
         c.Code.Set(code);
         c.Code_Len = static_cast<int16_t>(code.size());
         // The code at the row's place keeps the characters beyond its
         // length, which the write does not send.
         const DtmfCode& w = WorkingDtmf(t.index);
         if (!code.empty() && w.Code_Len >= 1 && DtmfText(w) == code) c = w;
     }},
};

}  // namespace

std::string FiveToneStandardName(int number) {
    if (number >= 0 && number < static_cast<int>(kStandardNames.size()))
        return std::string(kStandardNames[static_cast<size_t>(number)]);
    return number == kUserToneStandard ? CellText(kUserStandardText) : std::string();
}

int FiveToneStandardIndex(std::string_view name) {
    const std::string n = TrimFixedString(name);
    for (size_t k = 0; k < kStandardNames.size(); ++k)
        if (n == kStandardNames[k]) return static_cast<int>(k);
    return n == CellText(kUserStandardText) ? kUserToneStandard : 0;
}

const ListKindColumns kFiveToneCodeColumns{
    kFiveToneTable,
    [](int32_t i) { return IsUsed(WorkingFive(i).Valid); },
    FiveCoded,
};

const ListKindColumns kTwoToneCodeColumns{
    kTwoToneTable,
    [](int32_t i) { return IsUsed(WorkingTwo(i).Valid); },
};

const ListKindColumns kDtmfCodeColumns{
    kDtmfTable,
    [](int32_t i) { return WorkingDtmf(i).Code_Len >= 1; },
};

}  // namespace vq
