#include "listio/import/import_rows.h"

#include "datamodel/conversions.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/columns/list_kinds.h"

namespace vq {
namespace {

// A group list's name column.
constexpr int16_t kGroupNameColumn = 1;

bool EmptyAt(std::span<const int16_t> ids, std::span<const std::string> cells, int16_t id) {
    for (size_t p = 0; p < ids.size(); ++p)
        if (ids[p] == id) return p >= cells.size() || WorkedCell(cells[p]).empty();
    return true;
}

}  // namespace

bool IsSevenFieldRecord(const std::vector<std::string>& cells) {
    double v = 0;
    return cells.size() == static_cast<size_t>(kSevenColumns) && CellNumber(TrimAndCutNul(cells[0]), v);
}

bool SplitsWholeAt(std::string_view record, char separator, size_t cells) {
    size_t count = 0;
    size_t i = 0;
    while (true) {
        ++count;
        const size_t start = record.find_first_not_of(' ', i);
        if (start != std::string_view::npos && record[start] == '"') {
            // A quoted cell ends at its closing quote; only blanks may follow
            // it before the separator.
            size_t j = start + 1;
            while (true) {
                j = record.find('"', j);
                if (j == std::string_view::npos) return false;
                if (j + 1 < record.size() && record[j + 1] == '"') {
                    j += 2;
                    continue;
                }
                break;
            }
            i = record.find_first_not_of(' ', j + 1);
            if (i == std::string_view::npos) return count == cells;
            if (record[i] != separator) return false;
            ++i;
            continue;
        }
        const size_t end = record.find(separator, i);
        const std::string_view cell = record.substr(i, end == std::string_view::npos ? end : end - i);
        if (cell.find('"') != std::string_view::npos) return false;
        if (end == std::string_view::npos) return count == cells;
        i = end + 1;
    }
}

int16_t EmptyEntryColumn(int kind, std::span<const int16_t> ids, std::span<const std::string> cells) {
    // A group-list row that names its list but no member goes as a list none
    // of whose members names a contact: the commit names it among those.
    if (kind == kPortGroupLists && !EmptyAt(ids, cells, kGroupNameColumn)) return -1;
    for (const int16_t id : IdentifyingColumns(kind))
        if (EmptyAt(ids, cells, id)) return id;
    return -1;
}

}  // namespace vq
