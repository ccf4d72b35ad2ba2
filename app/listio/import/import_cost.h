// What committing an import will replace and cost, worked out from the
// document as it is and the document the commit has built (before either is
// swapped in): per kind taken, the entries in use now and in the files; the
// zones, scan lists and group lists that lose members or go out of use; the
// channels that lose their zone, scan list or contact.
#pragma once

#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "listio/import/import_run.h"

namespace vq {

// One loss: how many entries, and the names of the first few.
struct ImportLoss {
    int32_t textKey = 0;  // the language text that says what is lost
    int32_t count = 0;
    std::vector<std::string> firstNames;
};

struct ImportCost {
    struct Kind {
        int kind = 0;
        int32_t inUseNow = 0;
        int32_t inFiles = 0;
    };
    std::vector<Kind> kinds;         // the kinds the run took, in kind order
    std::vector<ImportLoss> losses;  // only those with a count
};

// How many names a loss lists before "and n more".
inline constexpr size_t kLossNamesShown = 5;

// `before` is WorkingData, `after` the committed scratch copy; reads the
// staging and ImportedKindFlags of the run.
ImportCost WorkOutImportCost(const ImportRun& run, const Codeplug& before, const Codeplug& after);

// The question put before the commit: the kinds with their counts, each
// loss with its count and first names, then whether to go on.
std::string ImportCostQuestion(const ImportCost& cost);

}  // namespace vq
