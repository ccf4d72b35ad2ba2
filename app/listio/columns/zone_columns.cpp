// The columns of zone and scan-list files. Members travel as one cell of
// channel names joined by "|"; under SameName, where channels may share
// names, their receive and transmit frequencies follow in cells of their
// own, place for place. The staging keeps names and frequencies; the commit
// finds the channels again.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

using R = ImportRowTarget;
using V = std::string_view;

// The row number a file shows counts from 1: entry 0 is written as "1".
std::string Number(int32_t i) { return std::to_string(i + 1); }

// A frequency part: its value, or -1 when it is missing or no number.
double PartNumber(const std::vector<std::string>& parts, size_t place) {
    double v = 0;
    // The size test must come first, as a frequency cell may have fewer parts than the names cell.
    // With three names and one frequency, places 1 and 2 get -1.
    return place < parts.size() && CellNumber(parts[place], v) ? v : -1.0;
}

// The member references of a row from its member cells. A place without a
// name is dropped with its frequencies, and a frequency part that is missing
// or no number leaves only its own member without that frequency.
void ComposeMembers(const MemberCells& cells, std::span<ChannelRef> members, int16_t& count) {
    // Names decide which places exist. With the names A, none, C and the receive parts 145.5, 146,
    // 147, place 1 goes together with its 146, and the result is A at 145.5 and C at 147 with a
    // count of 2.
    const std::vector<std::string> names = SplitMemberCell(cells.names);
    const std::vector<std::string> rx = SplitMemberCell(cells.first);
    const std::vector<std::string> tx = SplitMemberCell(cells.second);
    size_t kept = 0;
    for (size_t p = 0; p < names.size(); ++p) {
        if (names[p].empty()) continue;
        // Tested only when another named place turns up, so a full list followed by blank places
        // is still accepted, while one named member too many rejects the cell.
        if (kept == members.size()) throw ListCellError(MembersText(members.size()));
        members[kept++] = ChannelRef{names[p], PartNumber(rx, p), PartNumber(tx, p)};
    }
    // The members may have been composed before for this row, so the places past the kept ones are
    // blanked to leave no stale reference behind the count.
    for (size_t k = kept; k < members.size(); ++k) members[k] = ChannelRef{};
    count = static_cast<int16_t>(kept);
}

// "a|b|c" of a value of the members 0 to count - 1.
template <typename Value>
std::string JoinMembers(const int16_t* members, int16_t count, int capacity, Value value) {
    std::string out;
    // The count comes from the record and may lie outside the array: a negative one gives an empty
    // cell, one that is too large stops at the capacity.
    const int n = std::clamp<int>(count, 0, capacity);
    for (int k = 0; k < n; ++k) {
        // The separator is written even when a value is empty, giving "a||c". That keeps place k
        // the same member in the names cell and in both frequency cells.
        if (k > 0) out.push_back('|');
        out += value(members[k]);
    }
    return out;
}

// The written names cell, the "|" check and the comparison in FinishScanRow all take member names
// from here, so they work on the same text.
std::string ChannelNameOf(int32_t n) { return GetChannelName(n, ""); }

// Whether no member's name holds the "|" that goes between the names.
bool MemberNamesFit(const int16_t* members, int16_t count, int capacity) {
    // The same limits as in JoinMembers, so exactly the names that would be written are checked. A
    // channel named "A|B" would read back as two members and shift the frequencies of those after
    // it.
    const int n = std::clamp<int>(count, 0, capacity);
    for (int k = 0; k < n; ++k)
        if (ChannelNameOf(members[k]).find('|') != std::string::npos) return false;
    return true;
}

void StoreFrequency(V cell, double& into) {
    double v = 0;
    // A cell that is no number leaves the staged frequency alone, which in a cleared reference is
    // -1, the mark for absent.
    if (CellNumber(cell, v)) into = v;
}

// ---- Zones ----

const ZoneRecord& WorkingZone(int32_t i) { return WorkingData().Zones[static_cast<size_t>(i)]; }
// t.index counts from 0. The first access through this or one of the two accessors below builds
// the list concerned.
ZoneRecord& StagedZone(R& t) { return t.staging.Zones[static_cast<size_t>(t.index)]; }
// Place 0 is the current channel, place 1 the current sub-channel, and the members start at place
// 2.
ChannelRef& ZoneRef(R& t, int k) {
    return t.staging.ZoneChannelRefs[static_cast<size_t>(t.index)][static_cast<size_t>(k)];
}
MemberCells& ZoneCells(R& t) { return t.staging.ZoneMemberCells[static_cast<size_t>(t.index)]; }

// Names, receive and transmit columns all pass through here with a different `value`, so their
// cells list the same members in the same order.
template <typename Value>
std::string ZoneMembers(int32_t i, Value value) {
    const ZoneRecord& z = WorkingZone(i);
    return JoinMembers(z.Members, z.Member_Count, kZoneMemberCount, value);
}

void FinishZoneRow(R& t) {
    // Without a member cell the row says nothing about members, so the references and the count
    // stay as they are.
    if (!ZoneCells(t).given) return;
    auto& refs = t.staging.ZoneChannelRefs[static_cast<size_t>(t.index)];
    // The first two references belong to the current channel and sub-channel columns; skipping
    // them keeps the members from overwriting those.
    ComposeMembers(ZoneCells(t), std::span<ChannelRef>(refs).subspan(2), StagedZone(t).Member_Count);
}

// In each entry the first function reads the working zone for the written file and the second
// stores a cell into the staged zone. The row number has no second function. Ids are not in table
// order: the frequency columns, ids 5 to 10, stand next to the name column they belong to.
const ListColumn kZoneTable[] = {
    {0, LangCaption(10200), {}, false, -1, Number},
    {1,
     LangCaption(20211),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingZone(i).Name); },
     [](R& t, V cell) {
         const std::string_view text = cell;
         StoreCellText(t.notes, StagedZone(t).Name, text, false, false);
         // The name alone decides whether the zone is in use: a row with an empty name sets it to
         // unused, whatever its other cells hold.
         StagedZone(t).Valid = text.empty() ? 0 : 1;
     }},
    {kMemberNamesColumn,
     LangCaption(20202),
     {},
     false,
     -1,
     [](int32_t i) { return ZoneMembers(i, ChannelNameOf); },
     [](R& t, V cell) {
         // Stored unsplit, because names and frequencies can only be paired once the row's cells
         // are looked at together in FinishZoneRow.
         ZoneCells(t).names = cell;
         // Set for an empty cell too, so that a row with an empty members cell gives a zone with a
         // count of 0 instead of being passed over.
         ZoneCells(t).given = true;
     },
     0,
     true},
    {5,
     JoinedCaption(20202, " ", 99014),
     {},
     true,
     -1,
     [](int32_t i) { return ZoneMembers(i, [](int32_t n) { return GetChannelRxText(n); }); },
     [](R& t, V cell) {
         ZoneCells(t).first = cell;
         // Frequencies without a names cell also count as given, but ComposeMembers then finds no
         // named place and the count becomes 0.
         ZoneCells(t).given = true;
     },
     0,
     true},
    {6,
     JoinedCaption(20202, " ", 99015),
     {},
     true,
     -1,
     [](int32_t i) { return ZoneMembers(i, [](int32_t n) { return GetChannelTxText(n); }); },
     [](R& t, V cell) {
         ZoneCells(t).second = cell;
         ZoneCells(t).given = true;
     },
     0,
     true},
    {kZoneChannelColumn,
     LangCaption(20221),
     {},
     false,
     -1,
     [](int32_t i) { return ChannelNameOf(WorkingZone(i).Cur_CH); },
     [](R& t, V cell) { ZoneRef(t, 0).name = cell; }},
    {7,
     JoinedCaption(20221, " ", 99014),
     {},
     true,
     -1,
     [](int32_t i) { return GetChannelRxText(WorkingZone(i).Cur_CH); },
     [](R& t, V cell) { StoreFrequency(cell, ZoneRef(t, 0).rx); }},
    {8,
     JoinedCaption(20221, " ", 99015),
     {},
     true,
     -1,
     [](int32_t i) { return GetChannelTxText(WorkingZone(i).Cur_CH); },
     [](R& t, V cell) { StoreFrequency(cell, ZoneRef(t, 0).tx); }},
    {kZoneSubChannelColumn,
     LangCaption(20222),
     {},
     false,
     -1,
     [](int32_t i) { return ChannelNameOf(WorkingZone(i).Cur_Sub_CH); },
     [](R& t, V cell) { ZoneRef(t, 1).name = cell; }},
    {9,
     JoinedCaption(20222, " ", 99014),
     {},
     true,
     -1,
     [](int32_t i) { return GetChannelRxText(WorkingZone(i).Cur_Sub_CH); },
     [](R& t, V cell) { StoreFrequency(cell, ZoneRef(t, 1).rx); }},
    {10,
     JoinedCaption(20222, " ", 99015),
     {},
     true,
     -1,
     [](int32_t i) { return GetChannelTxText(WorkingZone(i).Cur_Sub_CH); },
     [](R& t, V cell) { StoreFrequency(cell, ZoneRef(t, 1).tx); }},
};

// ---- Scan lists ----

enum ScanColumnId : int16_t {
    // These ids are shared between the table and ScanCoded. They hold for scan lists only: 3 and 4
    // are the current channel and sub-channel in the zone table.
    kScanOption = 3,
    kPriorityMode = 4,
    kReturnChannel = 7,
};

// Numbers of texts for CellText, not values that a record stores.
constexpr int32_t kOff = 2430;
constexpr int32_t kOn = 2431;
constexpr int32_t kPriority = 2403;
// A priority channel that is the selected one (no channel: kOff).
constexpr int32_t kSelectedChannel = 10320;

std::string PriorityText(int n) { return CellText(kPriority) + std::to_string(n); }

std::string PriorityModeText(int value) {
    switch (value) {
        case 1: return PriorityText(1);
        case 2: return PriorityText(2);
        // Both priority channels, value 3, are written as the two single texts joined by " + ". A
        // cell must match that spelling exactly to be read back as 3.
        case 3: return PriorityText(1) + " + " + PriorityText(2);
        default: return CellText(kOff);
    }
}

// Values 0 to 7; any other value reads as 0.
std::string ReturnChannelText(int value) {
    // The shared ending of the values 1, 6 and 7, which are the values 0, 2 and 3 with this text
    // added.
    const std::string plus = " + " + CellText(2433);
    switch (value) {
        case 1: return CellText(2432) + plus;
        case 2: return PriorityText(1);
        case 3: return PriorityText(2);
        case 4: return CellText(2434);
        case 5: return CellText(2435);
        case 6: return PriorityText(1) + plus;
        case 7: return PriorityText(2) + plus;
        default: return CellText(2432);
    }
}

// The first value in first..last whose text is the cell, else 0 (whose text
// is known too; any other text is counted as unknown).
uint8_t ValueOfText(CellNotes& notes, V cell, int first, int last, std::string (*text)(int)) {
    // Cells are compared with the output of the function that writes them, so a written value
    // reads back as itself as long as the texts differ; of two equal texts the lower value wins.
    const std::string_view t = cell;
    for (int v = first; v <= last; ++v)
        if (text(v) == t) return static_cast<uint8_t>(v);
    // An empty cell is noted apart from an unknown text. Both notes carry the text of 0, the value
    // that is stored in their place.
    if (t.empty())
        notes.EmptyCell(text(0));
    else if (t != text(0))
        notes.UnknownChoice(t, text(0));
    return 0;
}

// Gives the text of a coded column from its id and value. The last parameter is not used here, and
// the table's own calls pass 0.
std::string ScanCoded(int id, int value, int) {
    switch (id) {
        case kScanOption: return CellText(value == 1 ? kOn : kOff);
        case kPriorityMode: return PriorityModeText(value);
        case kReturnChannel: return ReturnChannelText(value);
        default: return {};
    }
}

const ScanListRecord& WorkingScan(int32_t i) { return WorkingData().ScanLists[static_cast<size_t>(i)]; }
ScanListRecord& StagedScan(R& t) { return t.staging.ScanLists[static_cast<size_t>(t.index)]; }
// Places 0 and 1 are the two priority channels; the members start at place 2.
ChannelRef& ScanRef(R& t, int k) {
    return t.staging.ScanChannelRefs[static_cast<size_t>(t.index)][static_cast<size_t>(k)];
}
MemberCells& ScanCells(R& t) { return t.staging.ScanMemberCells[static_cast<size_t>(t.index)]; }

template <typename Value>
std::string ScanMembers(int32_t i, Value value) {
    const ScanListRecord& s = WorkingScan(i);
    return JoinMembers(s.Members, s.Member_Count, kScanMemberCount, value);
}

// A priority channel value: 0 none, 1 the selected channel, n channel n - 2.
std::string PriorityRx(int16_t value) { return value >= 2 ? GetChannelRxText(value - 2) : std::string(); }
std::string PriorityTx(int16_t value) { return value >= 2 ? GetChannelTxText(value - 2) : std::string(); }

// Timings are kept in tenths of a second.
std::string TimingText(uint8_t tenths) { return FormatFixed(tenths / 10.0, 1); }
// Within what the data file holds (a byte of tenths): a radio may hold
// timings the editor does not offer, and its files must read back.
void StoreTiming(CellNotes& notes, V cell, uint8_t& into) {
    double seconds = 0;
    if (!RangedNumber(cell, 0, 25.5, seconds)) {
        // The staged timing stays as it was, and the note shows it as written in files, so 25
        // tenths appear as 2.5.
        notes.KeptCell(TimingText(into));
        return;
    }
    // The range test above makes the cast fit: the largest accepted cell, 25.5, becomes 255, the
    // top of a byte.
    into = static_cast<uint8_t>(RoundHalfEven(seconds * 10));
}

void FinishScanRow(R& t) {
    if (!ScanCells(t).given) return;
    auto& refs = t.staging.ScanChannelRefs[static_cast<size_t>(t.index)];
    // Composed before the flags are looked at; the two priority references in front are skipped.
    ComposeMembers(ScanCells(t), std::span<ChannelRef>(refs).subspan(2), StagedScan(t).Member_Count);
    // The values a scan list keeps beside its members, which no file
    // carries, stay with the members of the list at the row's place when
    // the row names them as that list does.
    const ScanListRecord& w = WorkingScan(t.index);
    // The whole cell text is compared, so order and number of members count: "B|A" does not match
    // "A|B", and the staged flags then stay as they are. Frequencies play no part in this test.
    if (IsUsed(w.Valid) && ScanCells(t).names == ScanMembers(t.index, ChannelNameOf))
        std::copy(std::begin(w.Member_Flags), std::end(w.Member_Flags), std::begin(StagedScan(t).Member_Flags));
}

const ListColumn kScanTable[] = {
    {0, LangCaption(10300), {}, false, -1, Number},
    {1,
     LangCaption(20301),
     {},
     false,
     -1,
     [](int32_t i) { return FieldText(WorkingScan(i).Name); },
     [](R& t, V cell) {
         const std::string_view text = cell;
         StoreCellText(t.notes, StagedScan(t).Name, text, false, false);
         // As for zones, an empty name marks the staged list as unused.
         StagedScan(t).Valid = text.empty() ? 0 : 1;
     }},
    {kMemberNamesColumn,
     LangCaption(20303),
     {},
     false,
     -1,
     [](int32_t i) { return ScanMembers(i, ChannelNameOf); },
     [](R& t, V cell) {
         ScanCells(t).names = cell;
         // The mark makes FinishScanRow compose the members, and it is set by an empty cell as
         // well.
         ScanCells(t).given = true;
     },
     0,
     true},
    {12,
     JoinedCaption(20303, " ", 99014),
     {},
     true,
     -1,
     [](int32_t i) { return ScanMembers(i, [](int32_t n) { return GetChannelRxText(n); }); },
     [](R& t, V cell) {
         ScanCells(t).first = cell;
         ScanCells(t).given = true;
     },
     0,
     true},
    {13,
     JoinedCaption(20303, " ", 99015),
     {},
     true,
     -1,
     [](int32_t i) { return ScanMembers(i, [](int32_t n) { return GetChannelTxText(n); }); },
     [](R& t, V cell) {
         ScanCells(t).second = cell;
         ScanCells(t).given = true;
     },
     0,
     true},
    {kScanOption,
     LangCaption(2402),
     {},
     false,
     -1,
     [](int32_t i) { return ScanCoded(kScanOption, WorkingScan(i).Scan_Mode, 0); },
     [](R& t, V cell) {
         // The range 1 to 1 makes the "on" text the only one stored as 1; the "off" text, an empty
         // cell and any unknown text give 0.
         StagedScan(t).Scan_Mode = ValueOfText(t.notes, cell, 1, 1, [](int v) { return ScanCoded(kScanOption, v, 0); });
     }},
    {kPriorityMode,
     LangCaption(2403),
     {},
     false,
     -1,
     [](int32_t i) { return ScanCoded(kPriorityMode, WorkingScan(i).Priority_Mode, 0); },
     [](R& t, V cell) { StagedScan(t).Priority_Mode = ValueOfText(t.notes, cell, 1, 3, PriorityModeText); }},
    {kScanPriorityColumn,
     LangCaption(2404),
     {},
     false,
     -1,
     [](int32_t i) { return GetChannelRefText(WorkingScan(i).Priority_CH1, ""); },
     [](R& t, V cell) {
         // The two numbers stand for the texts that name no particular channel, those of the
         // stored values 0 and 1.
         ScanRef(t, 0).name = ReferenceCell(cell, {kOff, kSelectedChannel});
     }},
    {14,
     JoinedCaption(2404, " ", 99014),
     {},
     true,
     -1,
     [](int32_t i) { return PriorityRx(WorkingScan(i).Priority_CH1); },
     [](R& t, V cell) { StoreFrequency(cell, ScanRef(t, 0).rx); }},
    {15,
     JoinedCaption(2404, " ", 99015),
     {},
     true,
     -1,
     [](int32_t i) { return PriorityTx(WorkingScan(i).Priority_CH1); },
     [](R& t, V cell) { StoreFrequency(cell, ScanRef(t, 0).tx); }},
    {kScanSecondPriorityColumn,
     LangCaption(2405),
     {},
     false,
     -1,
     [](int32_t i) { return GetChannelRefText(WorkingScan(i).Priority_CH2, ""); },
     [](R& t, V cell) {
         // Goes to place 1, the partner of Priority_CH2, so the two priority columns do not
         // overwrite each other.
         ScanRef(t, 1).name = ReferenceCell(cell, {kOff, kSelectedChannel});
     }},
    {16,
     JoinedCaption(2405, " ", 99014),
     {},
     true,
     -1,
     [](int32_t i) { return PriorityRx(WorkingScan(i).Priority_CH2); },
     [](R& t, V cell) { StoreFrequency(cell, ScanRef(t, 1).rx); }},
    {17,
     JoinedCaption(2405, " ", 99015),
     {},
     true,
     -1,
     [](int32_t i) { return PriorityTx(WorkingScan(i).Priority_CH2); },
     [](R& t, V cell) { StoreFrequency(cell, ScanRef(t, 1).tx); }},
    {kReturnChannel,
     LangCaption(2406),
     {},
     false,
     -1,
     [](int32_t i) { return ScanCoded(kReturnChannel, WorkingScan(i).Return_CH, 0); },
     [](R& t, V cell) { StagedScan(t).Return_CH = ValueOfText(t.notes, cell, 0, 7, ReturnChannelText); }},
    {8,
     LangCaption(2407),
     {},
     false,
     -1,
     [](int32_t i) { return TimingText(WorkingScan(i).Back_Scan_A); },
     [](R& t, V cell) { StoreTiming(t.notes, cell, StagedScan(t).Back_Scan_A); }},
    {9,
     LangCaption(2408),
     {},
     false,
     -1,
     [](int32_t i) { return TimingText(WorkingScan(i).Back_Scan_B); },
     [](R& t, V cell) { StoreTiming(t.notes, cell, StagedScan(t).Back_Scan_B); }},
    {10,
     LangCaption(2409),
     {},
     false,
     -1,
     [](int32_t i) { return TimingText(WorkingScan(i).RX_Resume); },
     [](R& t, V cell) { StoreTiming(t.notes, cell, StagedScan(t).RX_Resume); }},
    {11,
     LangCaption(2410),
     {},
     false,
     -1,
     [](int32_t i) { return TimingText(WorkingScan(i).TX_Resume); },
     [](R& t, V cell) { StoreTiming(t.notes, cell, StagedScan(t).TX_Resume); }},
};

}  // namespace

// Zones have no coded columns, so the place where scan lists pass ScanCoded is null. The in-use
// test and the name check read the working zones, while FinishZoneRow writes to the staged ones.
const ListKindColumns kZoneColumns{
    kZoneTable,
    [](int32_t i) { return IsUsed(WorkingZone(i).Valid); },
    nullptr,
    FinishZoneRow,
    nullptr,
    nullptr,
    false,
    [](int32_t i) { return MemberNamesFit(WorkingZone(i).Members, WorkingZone(i).Member_Count, kZoneMemberCount); },
};

// ScanCoded is passed here as well as being used in the table, so a coded value has one source for
// its text.
const ListKindColumns kScanListColumns{
    kScanTable,
    [](int32_t i) { return IsUsed(WorkingScan(i).Valid); },
    ScanCoded,
    FinishScanRow,
    nullptr,
    nullptr,
    false,
    [](int32_t i) { return MemberNamesFit(WorkingScan(i).Members, WorkingScan(i).Member_Count, kScanMemberCount); },
};

}  // namespace vq
