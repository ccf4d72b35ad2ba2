// What the import and export windows run, without the windows: a run over
// the file boxes of the 18 list kinds, or over a list-set file, and the texts
// the windows show about it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "listio/columns/list_kinds.h"

namespace vq {

// One file name per list kind, as the boxes hold them.
using ListFileBoxes = std::array<std::string, kListPortKindCount>;

// Set once an import of the window was committed; cleared when the import
// window opens.
inline bool ImportCompleted = false;

enum class ImportOutcome {
    Completed,     // committed; files that failed are left out
    Stopped,       // a conflict, a refused cell or a damaged list-set file stopped the run
    CommitFailed,  // nothing changed
    Declined,      // No to the question before the commit: nothing changed
};
struct ImportRunResult {
    ImportOutcome outcome = ImportOutcome::Completed;
    std::vector<std::string> failedFiles;
    // Files were named and none of them was taken: nothing changed.
    bool tookNothing = false;
    // The conflict check's list of the run, and whether it met a conflict
    // the user may want to see listed.
    std::vector<std::string> conflictLines;
    bool conflictsToOffer = false;
};

// A box's file name: right-trimmed, cut at a NUL.
std::string BoxFileName(std::string_view box);

// Imports every kind whose box names a file, in kind order, with the
// progress window and the conflict check, then commits what was taken.
ImportRunResult RunBoxImport(const ListFileBoxes& boxes);
// The same through a list-set file.
ImportRunResult RunListImport(const std::string& listPath);
// The message of a completed import: "Import Complete!", and the files that
// were not taken; when none was taken, that nothing was imported instead.
std::string ImportResultText(const ImportRunResult& result);
// Whether the run met a conflict the user may want to see listed.
bool HasConflictsToOffer(const ImportRunResult& result);

// Exports every kind whose box names a file; returns the files not written.
std::vector<std::string> RunBoxExport(const ListFileBoxes& boxes);
// Exports every kind through a list-set file that names each kind's file by
// its default name (BuildDefaultListEntries); returns the files not written.
std::vector<std::string> RunListExport(const std::string& listPath);
// "Export Complete!" when every file was written, else the files that were
// not.
std::string ExportResultText(const std::vector<std::string>& failedFiles);

// File filters of the pickers, "description (patterns)" joined by ";;": the
// kind's browse caption for CSV files, and for the contact lists also the
// contact pages; the list-set files.
std::string ListFileFilter(int kind, bool forImport);
std::string ListSetFilter();

}  // namespace vq
