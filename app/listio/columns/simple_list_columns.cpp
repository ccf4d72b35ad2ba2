// The columns of preset message, FM channel, repeater offset and roaming
// channel list files.
#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "lists/value_formatters.h"

namespace vq {
namespace {

using R = ImportRowTarget;
using V = std::string_view;

std::string Number(int32_t i) { return std::to_string(i + 1); }

// ---- Preset messages ----

const MessageRecord& WorkingMessage(int32_t i) { return WorkingData().PresetMessages[static_cast<size_t>(i)]; }

const ListColumn kMessageTable[] = {
    {0, LangCaption(11200), {}, false, -1, Number},
    {1,
     LangCaption(11204),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingMessage(i).Text); },
     [](R& t, V cell) {
         MessageRecord& m = t.staging.PresetMessages[static_cast<size_t>(t.index)];
         const std::string_view text = cell;
         StoreCellText(t.notes, m.Text, text, false, true);
         m.Valid = text.empty() ? 0 : 1;
     }},
};

// ---- FM channels ----

constexpr auto& kScanFlags = kFmScanChoices;

const FmChannel& WorkingFm(int32_t i) { return WorkingData().FmChannels[static_cast<size_t>(i)]; }
std::string FmText(double mhz) { return FormatFixed(mhz, 3); }
FmChannel& StagedFm(R& t) { return t.staging.FmChannels[static_cast<size_t>(t.index)]; }

std::string FmCoded(int id, int value, int) { return id == 2 ? CodedText(kScanFlags, value, 21351) : std::string(); }

const ListColumn kFmTable[] = {
    {0, LangCaption(11300), {}, false, -1, Number},
    {1,
     LangCaption(11301),
     {},
     false,
     -1,
     [](int32_t i) { return FmText(WorkingFm(i).Fre); },
     [](R& t, V cell) {
         FmChannel& f = StagedFm(t);
         const FmChannel& w = WorkingFm(t.index);
         TakeOrKeepHeld(
             cell,
             [&] {
                 double v = 0;
                 if (RangedNumber(cell, FmLowLimit, FmHighLimit, v)) {
                     f.Fre = v;
                     f.Valid = 1;
                 } else {
                     f.Valid = 0;
                 }
             },
             [&](double v) { return IsUsed(w.Valid) && SameAsWritten(v, w.Fre, FmText); },
             [&] {
                 f.Fre = w.Fre;
                 f.Valid = 1;
             });
     }},
    {2,
     LangCaption(11302),
     {},
     false,
     -1,
     [](int32_t i) { return FmCoded(2, WorkingFm(i).Scan, 0); },
     [](R& t, V cell) { StagedFm(t).Scan = CodedValue(t.notes, kScanFlags, cell, 1); }},
};

// ---- Automatic repeater offsets ----

double WorkingOffset(int32_t i) { return WorkingData().AutoRepeaterOffsets[static_cast<size_t>(i)].Offset_Fre; }

// An offset cell: a plain number of MHz, or a number followed by the unit
// the export writes (" KHz", " MHz"), which is taken in the file's 10 Hz
// resolution.
bool ReadOffset(std::string_view text, double& mhz) {
    if (CellNumber(text, mhz)) return true;
    if (text.size() < 3) return false;
    const std::string_view unit = text.substr(text.size() - 3);
    double scale = 0;
    if (unit == "KHz" || unit == "kHz")
        scale = 0.001;
    else if (unit == "MHz")
        scale = 1.0;
    else
        return false;
    double v = 0;
    if (!CellNumber(text.substr(0, text.size() - 3), v)) return false;
    mhz = RoundHalfEven(v * scale * 100000.0) / 100000.0;
    return true;
}

const ListColumn kOffsetTable[] = {
    {0, LangCaption(11800), {}, false, -1, Number},
    {1,
     LangCaption(11801),
     {},
     false,
     -1,
     [](int32_t i) { return FormatFreqUnit(WorkingOffset(i)); },
     [](R& t, V cell) {
         // An empty cell leaves the staged offset: none, or in a row that
         // repeats an earlier row's number, that row's (told as kept).
         const std::string_view text = cell;
         if (text.empty()) {
             t.notes.KeptCell(FormatFreqUnit(t.staging.AutoRepeaterOffsets[static_cast<size_t>(t.index)].Offset_Fre));
             return;
         }
         // 0 is no offset; any other offset lies within what the editor
         // takes, or is the one the list holds at the row's place.
         double& staged = t.staging.AutoRepeaterOffsets[static_cast<size_t>(t.index)].Offset_Fre;
         const double held = WorkingOffset(t.index);
         TakeOrKeepHeld(
             text,
             [&] {
                 double v = 0;
                 const auto takes = [] { return RangeText(kSmallestRepeaterOffset, kLargestRepeaterOffset); };
                 if (!ReadOffset(text, v)) throw NumberCellError(text, takes(), false);
                 if (v != 0 && !(v >= kSmallestRepeaterOffset && v <= kLargestRepeaterOffset))
                     throw ListCellError(takes());
                 staged = v;
             },
             [&](double v) { return SameAsWritten(v, held, FormatFreqUnit); }, [&] { staged = held; }, ReadOffset);
     }},
};

// ---- Roaming channels ----

constexpr int32_t kFollowChannel = 11912;
constexpr auto& kSlots = kRoamSlotChoices;

const RoamChannel& WorkingRoam(int32_t i) { return WorkingData().RoamChannels[static_cast<size_t>(i)]; }
RoamChannel& StagedRoam(R& t) { return t.staging.RoamChannels[static_cast<size_t>(t.index)]; }

const ListColumn kRoamTable[] = {
    {0, LangCaption(11900), {}, false, -1, Number},
    {1,
     LangCaption(11901),
     {},
     false,
     -1,
     [](int32_t i) { return FormatFreqMHz(WorkingRoam(i).RX_Fre); },
     [](R& t, V cell) {
         // The roaming editor checks both frequencies against the receive
         // ranges. An empty cell leaves the entry as staged: not in use, or in
         // a row that repeats an earlier row's number, as that row put it
         // (told as kept).
         const RoamChannel& w = WorkingRoam(t.index);
         TakeOrKeepHeld(
             cell,
             [&] {
                 double v = 0;
                 if (!BandFrequency(cell, true, v)) {
                     if (IsUsed(StagedRoam(t).Valid)) t.notes.KeptCell(FormatFreqMHz(StagedRoam(t).RX_Fre));
                     return;
                 }
                 StagedRoam(t).RX_Fre = v;
                 StagedRoam(t).Valid = 1;
             },
             [&](double v) { return IsUsed(w.Valid) && SameAsWritten(v, w.RX_Fre, FormatFreqMHz); },
             [&] {
                 StagedRoam(t).RX_Fre = w.RX_Fre;
                 StagedRoam(t).Valid = 1;
             });
     }},
    {2,
     LangCaption(11902),
     {},
     false,
     -1,
     [](int32_t i) { return FormatFreqMHz(WorkingRoam(i).TX_Fre); },
     [](R& t, V cell) {
         const RoamChannel& w = WorkingRoam(t.index);
         TakeOrKeepHeld(
             cell,
             [&] {
                 double v = 0;
                 if (BandFrequency(cell, true, v)) StagedRoam(t).TX_Fre = v;
             },
             [&](double v) { return IsUsed(w.Valid) && SameAsWritten(v, w.TX_Fre, FormatFreqMHz); },
             [&] { StagedRoam(t).TX_Fre = w.TX_Fre; });
     }},
    {3,
     LangCaption(11903),
     {},
     false,
     -1,
     [](int32_t i) { return FormatColourCode(WorkingRoam(i).CC); },
     [](R& t, V cell) {
         const std::string_view text = cell;
         int32_t n = 0;
         if (IsCellText(text, kFollowChannel))
             StagedRoam(t).CC = 16;
         else if (RangedWhole(t.notes, text, kRoamColourCodes, n,
                              [](int32_t cc) { return FormatColourCode(static_cast<uint8_t>(cc)); }))
             StagedRoam(t).CC = static_cast<uint8_t>(n);
         else
             t.notes.KeptCell(FormatColourCode(StagedRoam(t).CC));
     }},
    {4,
     LangCaption(11904),
     {},
     false,
     -1,
     [](int32_t i) { return FormatTimeSlot(WorkingRoam(i).Slot); },
     [](R& t, V cell) {
         // A text that names no slot keeps the slot staged.
         const std::string_view text = cell;
         for (const CodeText& c : kSlots)
             if (IsCellText(text, c.key)) {
                 StagedRoam(t).Slot = static_cast<uint8_t>(c.value);
                 return;
             }
         if (text.empty())
             t.notes.KeptCell(FormatTimeSlot(StagedRoam(t).Slot));
         else
             t.notes.UnknownChoice(text, FormatTimeSlot(StagedRoam(t).Slot));
     }},
    // The name keeps leading blanks: the cell is taken as it stands, up to a
    // NUL (what follows one is told as cut there, not as a long text).
    {5,
     LangCaption(11905),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingRoam(i).Name); },
     [](R& t, V cell) { StoreCellText(t.notes, StagedRoam(t).Name, cell.substr(0, cell.find('\0')), false, false); },
     0,
     true},
};

}  // namespace

const ListKindColumns kPresetMessageColumns{
    kMessageTable,
    [](int32_t i) { return IsUsed(WorkingMessage(i).Valid); },
};

const ListKindColumns kFmChannelColumns{
    kFmTable,
    [](int32_t i) { return IsUsed(WorkingFm(i).Valid); },
    FmCoded,
};

const ListKindColumns kRepeaterOffsetColumns{
    kOffsetTable,
    [](int32_t i) { return !FormatFreqUnit(WorkingOffset(i)).empty(); },
};

// The roaming editor gives a new entry no transmit frequency, so a row in use
// without one is refused.
void CheckRoamRow(R& t) {
    if (IsUsed(StagedRoam(t).Valid) && !t.Given(2)) throw ListCellError(BandRangesText(true), 2);
}

const ListKindColumns kRoamChannelColumns{
    .columns = kRoamTable,
    .hasRow = [](int32_t i) { return IsUsed(WorkingRoam(i).Valid); },
    .checkRow = CheckRoamRow,
};

}  // namespace vq
