// How the rows of a list file meet its header: whether a row that commas do
// not split into the header's cells is one written with another separator,
// and which empty cell left a row out of its list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// A headerless contact file's records have seven fields.
inline constexpr int kSevenColumns = 7;

// A headerless contact record: seven fields, the first (the radio ID) a
// number.
bool IsSevenFieldRecord(const std::vector<std::string>& cells);

// Whether the record splits at `separator` into exactly `cells` cells as a
// spreadsheet writes them: each cell either holds no double quote or is one
// quoted text (blanks around it allowed, a quote inside it doubled).
bool SplitsWholeAt(std::string_view record, char separator, size_t cells);

// The column of a row that the staging did not put in use whose empty cell
// (or missing cell, in a short row) left it out: the first of the kind's
// identifying columns (IdentifyingColumns) the row leaves empty, `ids` the
// column id of each header position. -1 when the row gives them all, or when
// the commit names the row itself.
int16_t EmptyEntryColumn(int kind, std::span<const int16_t> ids, std::span<const std::string> cells);

}  // namespace vq
