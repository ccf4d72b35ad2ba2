#include "listio/columns/list_columns.h"

#include <algorithm>
#include <array>
#include <vector>

#include "datamodel/conversions.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "listio/reading/file_language.h"
#include "listio/reading/list_file_text.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"

namespace vq {
namespace {

// Indexed by ListPortKind.
const std::array<const ListKindColumns*, kListPortKindCount> kKinds = {
    &kChannelColumns,        &kRadioIdColumns,       &kZoneColumns,          &kScanListColumns,
    &kAddressBookColumns,    &kContactColumns,       &kPresetMessageColumns, &kFmChannelColumns,
    &kGroupListColumns,      &kFiveToneCodeColumns,  &kTwoToneCodeColumns,   &kDtmfCodeColumns,
    &kQuickCallColumns,      &kStatusMessageColumns, &kOneKeyColumns,        &kDigitalContactColumns,
    &kRepeaterOffsetColumns, &kRoamChannelColumns,
};

// Bytes 0-4 of the extended switches: the optional contact columns.
bool ContactSwitchOn(int k) { return ExtendedSwitches[static_cast<size_t>(k)] != 0; }

bool IsWritten(const ListKindColumns& t, const ListColumn& c) {
    if (!c.exportText) return false;
    if (c.sameNameOnly && SameName <= 0) return false;
    return !SwitchHides(t, c);
}

// Indexed by ListPortKind; see IdentifyingColumns. Ids 1 and 2 are the name
// and receive frequency of a channel, and the name and members of a zone, a
// scan list or a group list; id 1 of the other kinds is the column that puts
// an entry in use (radio ID, number, text, frequency, code, first tone, call
// type, offset), and id 2 of a one-touch key its function.
constexpr int16_t kFirstTwo[] = {1, 2};
constexpr int16_t kFirst[] = {1};
constexpr int16_t kKeyFunction[] = {2};
const std::array<std::span<const int16_t>, kListPortKindCount> kIdentifying = {
    kFirstTwo, kFirst, kFirstTwo, kFirstTwo, kFirst, kFirst,       kFirst, kFirst, kFirstTwo,
    kFirst,    kFirst, kFirst,    kFirst,    kFirst, kKeyFunction, kFirst, kFirst, kFirst,
};

// The ids of the header cells as `kind` maps them in a header of `layout`.
std::vector<int> MapCells(int kind, int layout, const std::vector<std::string>& cells) {
    std::vector<int> ids;
    ids.reserve(cells.size());
    for (const std::string& c : cells) ids.push_back(MapImportHeader(kind, c, layout));
    return ids;
}

// `known` counts the cells that name a data column, `mapped` those that name
// any column, the row number included.
bool Identifies(int kind, const std::vector<int>& ids, int& known, int& mapped) {
    known = 0;
    mapped = 0;
    for (int id : ids) {
        if (id > 0) ++known;
        if (id >= 0) ++mapped;
    }
    for (int16_t need : IdentifyingColumns(kind))
        if (std::find(ids.begin(), ids.end(), need) == ids.end()) return false;
    return true;
}

}  // namespace

std::span<const int16_t> IdentifyingColumns(int kind) {
    return IsListPortKind(kind) ? kIdentifying[static_cast<size_t>(kind)] : std::span<const int16_t>();
}

HeaderMatch MatchHeader(int kind, std::string_view headerLine, const std::vector<std::string>& cells) {
    HeaderMatch m;
    if (!IsListPortKind(kind)) return m;
    // Another kind is better when it knows more data columns, or as many and
    // more of the other cells (a DTMF file's number column is no column of
    // five-tone files, though its code column is).
    auto better = [](int known, int mapped, int thanKnown, int thanMapped) {
        return known > thanKnown || (known == thanKnown && mapped > thanMapped);
    };
    int bestKnown = 0, bestMapped = 0;
    for (int other = 0; other < kListPortKindCount; ++other) {
        if (other == kind) continue;
        int known = 0, mapped = 0;
        if (Identifies(other, MapCells(other, HeaderLayout(other, headerLine), cells), known, mapped) &&
            better(known, mapped, bestKnown, bestMapped)) {
            bestKnown = known;
            bestMapped = mapped;
            m.betterKind = other;
        }
    }
    m.layout = HeaderLayout(kind, headerLine);
    m.identified = Identifies(kind, MapCells(kind, m.layout, cells), m.known, m.mapped);
    if (!better(bestKnown, bestMapped, m.known, m.mapped)) m.betterKind = -1;
    return m;
}

std::string KindName(int kind) {
    std::string name = GetLangText(kFirstBrowseCaption + kind);
    // The menu's mark: "(&C)" after a caption that has no such letter goes
    // whole, a "&" before a letter of the caption alone.
    if (const size_t open = name.rfind("(&");
        open != std::string::npos && name.size() == open + 4 && name.back() == ')')
        name.erase(open);
    std::erase(name, '&');
    return name;
}

std::string TextRef::Text() const {
    if (fixed) return fixed;
    return FileLangText(key, option ? "OPTION" : "OTHER");
}

std::string Caption::Text() const {
    std::string t = first.Text();
    if (join) t += join + second.Text();
    return t;
}

const ListKindColumns* KindColumns(int kind) {
    return IsListPortKind(kind) ? kKinds[static_cast<size_t>(kind)] : nullptr;
}

bool SwitchHides(const ListKindColumns& kind, const ListColumn& column) {
    return kind.honoursContactSwitches && column.contactSwitch >= 0 && !ContactSwitchOn(column.contactSwitch);
}

const ListColumn* StoringColumn(const ListKindColumns& kind, int id) {
    if (id <= 0) return nullptr;
    for (const ListColumn& c : kind.columns)
        if (c.id == id && c.importCell) return &c;
    return nullptr;
}

int HeaderLayout(int kind, std::string_view headerLine) {
    const ListKindColumns* t = KindColumns(kind);
    return t && t->headerLayout ? t->headerLayout(headerLine) : 0;
}

int MapImportHeader(int kind, std::string_view caption, int layout) {
    const ListKindColumns* t = KindColumns(kind);
    if (!t) return -1;
    const std::string text = TrimAndCutNul(caption);
    if (t->mapHeader) return t->mapHeader(text, layout);
    // Ids in ascending order: the first equal caption wins.
    std::vector<const ListColumn*> byId;
    for (const ListColumn& c : t->columns) byId.push_back(&c);
    std::stable_sort(byId.begin(), byId.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (const ListColumn* c : byId)
        if ((c->langCaption.Empty() ? c->caption : c->langCaption).Text() == text) return c->id;
    for (const ListColumn* c : byId)
        if (!c->langCaption.Empty() && c->caption.Text() == text) return c->id;
    return -1;
}

void ImportCell(ImportStaging& staging, CellNotes& notes, int kind, int32_t row, int id, std::string_view cell) {
    const ListKindColumns* t = KindColumns(kind);
    if (!t) return;
    if (row < 1 || row > GetListRowLimit(kind)) throw ListCellError(RangeText(1, GetListRowLimit(kind)));
    ImportRowTarget target{staging, notes, kind, row - 1};
    if (const ListColumn* c = StoringColumn(*t, id)) c->importCell(target, c->wholeCell ? cell : WorkedCell(cell));
    if (t->finishRow) t->finishRow(target);
    // A cell stored on its own is of no row a file's import tells of.
    notes.TellEmptyCells(false);
}

std::string BuildExportHeader(int kind) {
    const ListKindColumns* t = KindColumns(kind);
    if (!t) return {};
    std::string line;
    for (const ListColumn& c : t->columns) {
        if (!IsWritten(*t, c)) continue;
        if (!line.empty()) line.push_back(',');
        AppendCsvCell(line, c.caption.Text());
    }
    return line;
}

std::string BuildExportRow(int kind, int32_t n) {
    const ListKindColumns* t = KindColumns(kind);
    if (!t || n < 1 || n > GetListRowLimit(kind) || !t->hasRow(n - 1)) return {};
    std::string line;
    bool first = true;
    for (const ListColumn& c : t->columns) {
        if (!IsWritten(*t, c)) continue;
        if (!first) line.push_back(',');
        first = false;
        AppendCsvCell(line, c.exportText(n - 1));
    }
    return line;
}

std::string CodedValueText(int kind, int id, int value, int extra) {
    const ListKindColumns* t = KindColumns(kind);
    if (!t || !t->codedText) return {};
    return t->codedText(id, value, extra);
}

}  // namespace vq
