// Committing an import: the kinds a run took go from the staging into the
// document, and the references between lists, which list files carry as
// names, are looked up again in the lists as they now are.
//
// The commit works on a scratch copy of WorkingData and swaps it in only when
// every step succeeded, so a failure leaves the document, the saved copy and
// the change state as they were. Only references the run can have changed
// are looked up again: those held by an imported list and those pointing
// into one. Everything else keeps its value.
#pragma once

#include <string>

#include "datamodel/codeplug.h"
#include "listio/import/import_run.h"

namespace vq {

enum class CommitOutcome {
    Committed,  // WorkingData holds the imported lists (or nothing was flagged)
    Declined,   // the user answered No to the question: nothing changed
    Failed,     // the commit failed (after a message): nothing changed
};
// Commits the kinds of ImportedKindFlags into WorkingData, telling what the
// run noted. When a person can
// answer, the commit is built first and the question of what it replaces and
// costs is put before it takes effect. The end-of-run report of the import
// (TakeImportReport, with the lists the commit will drop and the references
// it could not find) is built with the copy and opens the question, so No
// leaves all it tells untaken; with no one to ask it is shown on its own
// just before the commit takes effect. Nothing flagged: nothing changes,
// and nothing is asked.
CommitOutcome CommitImport(ImportRun& run);
// CommitImport, true when committed.
bool FinishImport(ImportRun& run);

// The steps, on the document being committed. Each ignores a kind it has no
// case for; the resolving steps read ImportedKindFlags and note in the run
// what they drop or cannot find. After each step the commit calls
// AfterCommitStep (commit_steps.h).
// What the entries of a kind the run did not import name, from the document
// into the run's CapturedRefs, when an imported list they point into makes
// the commit look them up again; the staging, which holds what the files
// gave, is left as it is.
void CaptureRefNames(ImportRun& run, int kind, const Codeplug& cp);
// The kind's staging over the document's entries.
void CommitStaging(ImportRun& run, int kind, Codeplug& cp);
// Group-list members from their names (kind 8 only); a group list none of
// whose members is found goes out of use.
void ResolveGroupMembers(ImportRun& run, int kind, Codeplug& cp);
// The references held by the kind's entries.
void ResolveImportRefs(ImportRun& run, int kind, Codeplug& cp);

}  // namespace vq
