// What one run of the list import keeps between its files: where the cell
// being stored comes from, what the run will tell at its end, and where each
// kind's rows stood in their file. The driver fills it; the notes of the
// column tables and the commit, and the report, read it. Kept in one place
// so that no part keeps a copy of its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "listio/columns/list_kinds.h"
#include "listio/import/import_report.h"
#include "listio/import/list_import.h"

namespace vq {

// Per kind taken from a file of the run: the file, per staged row the line
// that staged it, and per column id the caption the file's header gave it
// (the commit names references it cannot find by these).
struct KindPlaces {
    std::string file;
    std::vector<int32_t> rowLines;
    std::vector<std::string> captions;
};

// The empty cells of the row being stored whose fields took a value: how
// many, and the first one's caption and value.
struct EmptyCells {
    int32_t count = 0;
    std::string caption;
    std::string value;
};

struct ImportRunState {
    ImportRowCheck rowCheck;
    ReplacedCharacterTally tally;
    std::vector<std::string> failedFiles;
    // Per file of the run: the header captions its kind does not know.
    std::vector<std::pair<std::string, std::vector<std::string>>> ignoredColumns;
    // Where the cell being stored comes from, for the tally.
    std::string file;
    int32_t line = 0;
    // The caption of the column being stored; null outside a cell.
    const std::string* caption = nullptr;
    // The caption of a column id in the file being read ("" outside a row).
    std::function<std::string(int)> captionOfId;
    // The cell being stored was counted as cut.
    bool cellCut = false;
    EmptyCells emptyCells;
    std::array<KindPlaces, kListPortKindCount> places;
};

// The run in progress (BeginImportRun starts it afresh).
extern ImportRunState g_run;

}  // namespace vq
