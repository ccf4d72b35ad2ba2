// One run of the list import: what it keeps between its files and its
// commit. Whoever runs an import owns the run (BeginImportRun gives it) and
// hands it to each step; nothing of it outlives the run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "listio/columns/cell_notes.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/staged_lists.h"
#include "lists/reference_upkeep.h"

namespace vq {

struct ImportRun;

// The check every row of kinds other than 15 passes before it is stored,
// with the column ids of its cells, each worked out (WorkedCell); it may
// rewrite cells, and false stops the run. Without one every row passes.
using ImportRowCheck = std::function<bool(ImportRun& run, int kind, int32_t row, std::span<const int16_t> ids,
                                          std::span<std::string> cells)>;

// Per kind taken from a file of the run: the file, per staged row the line
// that staged it, per column id the caption the file's header gave it (the
// commit names references it cannot find by these), and the header's layout
// (HeaderLayout).
struct KindPlaces {
    std::string file;
    std::vector<int32_t> rowLines;
    std::vector<std::string> captions;
    int layout = 0;
};

// The conflict check's index of the staged names and numbers (defined by the
// check).
struct ConflictKeys;

// What the conflict check of a run found and was told: the conflict list's
// lines (at most kMaxConflictLines, in the order found), whether a number
// conflict stopped the run, whether the name questions were asked and what
// was answered (0 not answered, 1 number the names, 2 keep them).
struct ConflictState {
    std::vector<std::string> lines;
    bool stop = false;
    bool renameAsked = false;
    int renameChoice = 0;
    std::shared_ptr<ConflictKeys> keys;
};

// What the settings select in a list, taken by the commit just before the
// list is replaced, so that it finds the selection again by name or value.
struct RememberedSelections {
    std::string zoneA, zoneB;         // names of the zones Zone_A and Zone_B
    double offsetA = 0, offsetB = 0;  // the offsets Auto_Rep_Offset_UHF / VHF name
    // The signalling codes in use before the run replaced their lists: a
    // channel's reference follows a new code list only where it named a
    // code in use, as the code windows leave the others.
    SignalCodesInUse codes;
};

// What the lists a run did not import name, taken from the document just
// before the commit replaces a list (CaptureRefNames), so that the commit
// finds the same entries again by name once the lists they point into were
// replaced. Kept apart from the staging, which holds what the files gave,
// and only as far as entries in use name anything: a zone keeps its current
// channels and its members, not 252 places.
struct CapturedRefs {
    // Per channel, when taken.
    std::vector<ChannelRefCells> channels;
    // Per zone: its current channel and sub-channel, then its members; per
    // scan list: its two priority channels, then its members. Empty for a
    // list not in use.
    std::vector<std::vector<ChannelRef>> zones;
    std::vector<std::vector<ChannelRef>> scanLists;
    // Per group list: its members' names and radio IDs.
    struct Members {
        std::vector<std::string> names;
        std::vector<int32_t> numbers;
    };
    std::vector<Members> groupLists;
    // Per one-touch key, when taken.
    std::vector<OneKeyRef> oneKeys;
    // Per channel, as the zones and scan lists name it, worked out the first
    // time one does: most channels are members of many lists.
    std::vector<std::optional<ChannelRef>> members;
};

struct ImportRun {
    // Handed on, never copied: a copy would build every list again.
    ImportRun() = default;
    ImportRun(ImportRun&&) = default;
    ImportRun& operator=(ImportRun&&) = default;
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;

    // The lists the run's files are read into and the commit takes from,
    // with the kinds the run took; each list is built when first used.
    ImportStaging staging;
    ImportRowCheck rowCheck;
    ConflictState conflicts;
    // What the run will tell at its end, and the file, line and column of
    // the cell being stored (after a file: its last line).
    CellNotes notes;
    // The files of the run that were not taken (unreadable, damaged or
    // refused), in the order tried.
    std::vector<std::string> failedFiles;
    std::array<KindPlaces, kListPortKindCount> places;
    // True while a kind-15 file is read in fixed seven-column records (a
    // headerless contact file).
    bool SevenColumnMode = false;
    // Written by the commit of zones and repeater offsets, read by its
    // settings step.
    RememberedSelections remembered;
    // Written by the commit's first step, read by its resolving steps.
    CapturedRefs captured;

    const ImportNotes& Notes() const { return notes.told; }
    ImportStaging& Staging() { return staging; }
    const ImportStaging& Staging() const { return staging; }
    bool Imported(int kind) const {
        return IsListPortKind(kind) && staging.ImportedKindFlags[static_cast<size_t>(kind)];
    }
};

// The line of the file that staged `row` (1-based) of the kind (0 when none
// did).
int32_t ImportLineOfRow(const ImportRun& run, int kind, int32_t row);

}  // namespace vq
