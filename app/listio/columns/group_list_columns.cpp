// The columns of group-list files. The export writes the members as one cell
// of contact names joined by "|" and, under SameName, a second cell of their
// radio IDs, place for place. The import also reads an older layout with one
// column per member (up to 14), recognised by its header line.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "lists/list_state.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

using R = ImportRowTarget;
using V = std::string_view;

constexpr int kWideMembers = 14;
constexpr int32_t kMemberWord = 11516;
// In a header line: the file has one column per member.
constexpr int32_t kMemberColumnsWord = 11515;
constexpr int32_t kNumberWord = 20510;
// The column of the members' radio IDs, "|"-joined.
constexpr int16_t kMemberNumbersColumn = 3;

const GroupListRecord& WorkingGroup(int32_t i) { return WorkingData().GroupLists[static_cast<size_t>(i)]; }
GroupListRecord& StagedGroup(R& t) { return t.staging.GroupLists[static_cast<size_t>(t.index)]; }
GroupMemberRefs& StagedMembers(R& t) { return t.staging.GroupMembers[static_cast<size_t>(t.index)]; }
MemberCells& GroupCells(R& t) { return t.staging.GroupMemberCells[static_cast<size_t>(t.index)]; }

template <typename Value>
std::string JoinMembers(int32_t i, Value value) {
    const GroupListRecord& g = WorkingGroup(i);
    std::string out;
    const int n = std::clamp<int>(g.Member_Count, 0, kGroupMemberCount);
    for (int k = 0; k < n; ++k) {
        if (k > 0) out.push_back('|');
        out += value(g.Members[k]);
    }
    return out;
}

// Whether no member's name holds the "|" that goes between the names.
bool MemberNamesFit(int32_t i) {
    const GroupListRecord& g = WorkingGroup(i);
    const int n = std::clamp<int>(g.Member_Count, 0, kGroupMemberCount);
    for (int k = 0; k < n; ++k)
        if (GetContactName(g.Members[k]).find('|') != std::string::npos) return false;
    return true;
}

// The present layout's member cells: the names and, place for place, the
// radio IDs. A place without a name is dropped with its number; a number part
// that is missing or no number leaves that member without one (-1), and the
// commit then finds it by name alone.
void FinishGroupRow(R& t) {
    const MemberCells& cells = GroupCells(t);
    if (!cells.given) return;
    const std::vector<std::string> names = SplitMemberCell(cells.names);
    const std::vector<std::string> numbers = SplitMemberCell(cells.first);
    GroupMemberRefs& refs = StagedMembers(t);
    size_t kept = 0;
    for (size_t p = 0; p < names.size(); ++p) {
        if (names[p].empty()) continue;
        if (kept == refs.names.size()) throw ListCellError(MembersText(refs.names.size()));
        double v = 0;
        refs.names[kept] = names[p];
        refs.numbers[kept] = p < numbers.size() && CellNumber(numbers[p], v)
                                 ? ToLong(NotedWhole(t.notes, numbers[p], v, kMemberNumbersColumn))
                                 : -1;
        ++kept;
    }
    for (size_t k = kept; k < refs.names.size(); ++k) {
        refs.names[k].clear();
        refs.numbers[k] = -1;
    }
    GroupListRecord& g = StagedGroup(t);
    g.Member_Count = static_cast<int16_t>(kept);
    // A row without members does not change the used flag.
    if (kept > 0) g.Valid = 1;
}

// ---- The column-per-member layout (read only) ----

template <int Place>
void WideMemberCell(R& t, V cell) {
    const std::string_view text = cell;
    if (text.empty()) return;
    GroupListRecord& g = StagedGroup(t);
    g.Valid = 1;
    StagedMembers(t).names[Place] = text;
    if (SameName <= 0) ++g.Member_Count;
}

template <int Place>
void WideNumberCell(R& t, V cell) {
    double v = 0;
    const std::string_view text = cell;
    if (SameName <= 0 || !CellNumber(text, v)) return;
    StagedGroup(t).Valid = 1;
    StagedMembers(t).numbers[Place] = ToLong(NotedWhole(t.notes, text, v));
}

using CellFn = void (*)(R&, V);
template <size_t... I>
constexpr std::array<CellFn, sizeof...(I)> WideMemberFns(std::index_sequence<I...>) {
    return {&WideMemberCell<static_cast<int>(I)>...};
}
template <size_t... I>
constexpr std::array<CellFn, sizeof...(I)> WideNumberFns(std::index_sequence<I...>) {
    return {&WideNumberCell<static_cast<int>(I)>...};
}
constexpr auto kWideMemberFns = WideMemberFns(std::make_index_sequence<kWideMembers>{});
constexpr auto kWideNumberFns = WideNumberFns(std::make_index_sequence<kWideMembers>{});

// Ids of the column-per-member layout: 2 + i - 1 member i, 16 + i - 1 the
// number of member i (i from 1 to 14).
constexpr int kFirstWideMemberId = 2;
constexpr int kFirstWideNumberId = 16;

std::string MemberCaption(int i, bool spaced) {
    return CellText(kMemberWord) + (spaced ? " " : "") + std::to_string(i);
}

int MapGroupHeader(std::string_view caption, int layout) {
    if (caption == CellText(11500)) return 0;
    if (caption == CellText(11501)) return 1;
    if (layout != kGroupMembersByColumn) {
        if (caption == CellText(11503)) return 2;
        if (caption == CellText(11503) + " " + CellText(kNumberWord)) return 3;
        return -1;
    }
    const std::string number = " " + CellText(kNumberWord);
    for (int i = 1; i <= kWideMembers; ++i) {
        for (bool spaced : {false, true})
            if (caption == MemberCaption(i, spaced)) return kFirstWideMemberId + i - 1;
        for (bool spaced : {false, true})
            if (caption == MemberCaption(i, spaced) + number) return kFirstWideNumberId + i - 1;
    }
    return -1;
}

constexpr std::array<ListColumn, 30> MakeGroupTable() {
    std::array<ListColumn, 30> t{};
    t[0] = {0, LangCaption(11500), {}, false, -1, [](int32_t i) { return std::to_string(i + 1); }};
    t[1] = {1,
            LangCaption(11501),
            {},
            false,
            -1,
            [](int32_t i) { return FieldText(WorkingGroup(i).Name); },
            [](R& r, V cell) { StoreCellText(r.notes, StagedGroup(r).Name, cell, false, false); }};
    t[2] = {2,
            LangCaption(11503),
            {},
            false,
            -1,
            [](int32_t i) { return JoinMembers(i, [](int32_t c) { return GetContactName(c); }); },
            [](R& r, V cell) {
                if (r.layout == kGroupMembersByColumn) return WideMemberCell<0>(r, WorkedCell(cell));
                GroupCells(r).names = cell;
                GroupCells(r).given = true;
            },
            0,
            true};
    t[3] = {3,
            JoinedCaption(11503, " ", kNumberWord),
            {},
            true,
            -1,
            [](int32_t i) { return JoinMembers(i, [](int32_t c) { return std::to_string(GetContactNumber(c)); }); },
            [](R& r, V cell) {
                if (r.layout == kGroupMembersByColumn) return WideMemberCell<1>(r, WorkedCell(cell));
                if (SameName <= 0) return;
                GroupCells(r).first = cell;
                GroupCells(r).given = true;
            },
            0,
            true};
    // Members 3 to 14 of the older layout; members 1 and 2 share ids 2 and 3.
    for (int place = 2; place < kWideMembers; ++place) {
        ListColumn& c = t[static_cast<size_t>(kFirstWideMemberId + place)];
        c.id = static_cast<int16_t>(kFirstWideMemberId + place);
        c.importCell = kWideMemberFns[static_cast<size_t>(place)];
    }
    for (int place = 0; place < kWideMembers; ++place) {
        ListColumn& c = t[static_cast<size_t>(kFirstWideNumberId + place)];
        c.id = static_cast<int16_t>(kFirstWideNumberId + place);
        c.importCell = kWideNumberFns[static_cast<size_t>(place)];
    }
    return t;
}

constexpr std::array<ListColumn, 30> kGroupTable = MakeGroupTable();

}  // namespace

const ListKindColumns kGroupListColumns{
    kGroupTable,
    [](int32_t i) { return IsUsed(WorkingGroup(i).Valid); },
    nullptr,
    FinishGroupRow,
    [](std::string_view headerLine) {
        const std::string member = CellText(kMemberColumnsWord);
        return !member.empty() && headerLine.find(member) != std::string_view::npos ? kGroupMembersByColumn : 0;
    },
    MapGroupHeader,
    false,
    MemberNamesFit,
};

}  // namespace vq
