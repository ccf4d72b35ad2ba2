/*
 * Turns file names into import and export runs, and their results into the texts shown. Both
 * import paths fill one ImportRun and meet in Commit, so files are staged first and committed
 * together. A file or list-set import that returns false ends the run before that commit. ResultOf
 * copies out what outlives the run, and ImportResultText later words it.
 */
#include "listio/list_transfer.h"

#include <string>

#include "datamodel/lang_text.h"
#include "datamodel/progress.h"
#include "listio/columns/staged_lists.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/import/import_report.h"
#include "listio/import/import_texts.h"
#include "listio/import/list_import.h"
#include "listio/list_export.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int32_t kListSetText = 29104;
constexpr int32_t kNotImportedText = 98230;
constexpr int32_t kNotWrittenText = 98231;
constexpr int32_t kNothingImportedText = 98238;

std::string FileListText(int32_t key, const std::vector<std::string>& files) {
    std::string text = GetLangText(key);
    for (const std::string& f : files) text += "\n" + f;
    return text;
}

// What the window keeps of a run that ended: the files not taken and the
// conflict check's list.
ImportRunResult ResultOf(const ImportRun& run, ImportOutcome outcome) {
    ImportRunResult result;
    result.outcome = outcome;
    result.failedFiles = run.failedFiles;
    result.conflictLines = run.conflicts.lines;
    // Either flag is enough, so a run that completed can also offer its conflict lines.
    result.conflictsToOffer = run.conflicts.stop || run.conflicts.renameAsked;
    return result;
}

// The end of a run whose files were all read: the commit, which tells what
// the files and the commit changed before it asks.
ImportRunResult Commit(ImportRun& run, bool anyFile) {
    // Copied before CommitImport, so the result holds the lists as the reading of the files left
    // them.
    ImportRunResult result = ResultOf(run, ImportOutcome::Completed);
    bool taken = false;
    for (bool f : run.Staging().ImportedKindFlags) taken = taken || f;
    // Stays false when no box named a file: such a run reads as complete, not as one that took
    // nothing.
    result.tookNothing = anyFile && !taken;
    // Without a file CommitImport is not called, so the notes it would tell are reported here.
    if (!anyFile) ReportImportNotes(run);
    if (anyFile) {
        const CommitOutcome commit = CommitImport(run);
        // Both failures return before ImportCompleted is set, which keeps the value it had.
        if (commit != CommitOutcome::Committed) {
            result.outcome = commit == CommitOutcome::Declined ? ImportOutcome::Declined : ImportOutcome::CommitFailed;
            return result;
        }
    }
    ImportCompleted = true;
    return result;
}

}  // namespace

std::string BoxFileName(std::string_view box) {
    // The NUL goes first, so blanks ahead of it count as trailing: "a.csv ", a NUL and "x" give
    // "a.csv". Without a NUL, find gives npos and the whole box stays.
    box = box.substr(0, box.find('\0'));
    const size_t end = box.find_last_not_of(" \t");
    // A box of blanks alone gives "", which the loops below take as no file; leading blanks are
    // kept.
    return std::string(end == std::string_view::npos ? std::string_view() : box.substr(0, end + 1));
}

ImportRunResult RunBoxImport(const ListFileBoxes& boxes) {
    ImportRun run = BeginCheckedImportRun();
    ResetProgress();
    bool anyFile = false;
    for (int kind = 0; kind < kListPortKindCount; ++kind)
        if (!BoxFileName(boxes[static_cast<size_t>(kind)]).empty()) {
            // A stage is as long as the kind's row limit, not the file's rows, as no file has been
            // read yet.
            AddProgressStage(GetListRowLimit(kind));
            anyFile = true;
        }
    if (ProgressStageCount > 0) ShowProgress(GetLangText(kImportProgressText));
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        const std::string name = BoxFileName(boxes[static_cast<size_t>(kind)]);
        if (name.empty()) continue;
        // ImportFromFile may move to the next stage itself. Comparing with the stage before the
        // call keeps a file from stepping twice, or from leaving its stage open for the next kind.
        const int32_t stage = ProgressStage;
        if (!ImportFromFile(run, kind, name)) {
            EndShow_Progress();
            return ResultOf(run, ImportOutcome::Stopped);
        }
        if (ProgressShown && ProgressStage == stage) NextProgressStage();
    }
    // Closed before Commit, which may ask the user a question.
    EndShow_Progress();
    return Commit(run, anyFile);
}

ImportRunResult RunListImport(const std::string& listPath) {
    ImportRun run = BeginCheckedImportRun();
    if (!ImportFromFileList(run, listPath)) return ResultOf(run, ImportOutcome::Stopped);
    // A list-set file counts as a named file, so the commit is tried and tookNothing depends on
    // the kind flags alone.
    return Commit(run, true);
}

// The outcome is not looked at, so pass only a completed result: a declined one would also read
// "Import Complete!".
std::string ImportResultText(const ImportRunResult& result) {
    std::string text = result.tookNothing ? GetLangText(kNothingImportedText) : std::string("Import Complete!");
    if (!result.failedFiles.empty()) text += "\n" + FileListText(kNotImportedText, result.failedFiles);
    return text;
}

bool HasConflictsToOffer(const ImportRunResult& result) { return result.conflictsToOffer; }

std::vector<std::string> RunBoxExport(const ListFileBoxes& boxes) {
    std::vector<std::string> failed;
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        const std::string name = BoxFileName(boxes[static_cast<size_t>(kind)]);
        // Unlike an import, a file that fails does not end the loop; the later kinds are still
        // written.
        if (!name.empty() && !ExportToFile(kind, name)) failed.push_back(name);
    }
    return failed;
}

std::vector<std::string> RunListExport(const std::string& listPath) {
    std::vector<std::string> failed;
    ExportToFileList(listPath, BuildDefaultListEntries(), &failed);
    return failed;
}

std::string ExportResultText(const std::vector<std::string>& failedFiles) {
    return failedFiles.empty() ? std::string("Export Complete!") : FileListText(kNotWrittenText, failedFiles);
}

std::string ListFileFilter(int kind, bool forImport) {
    std::string caption;
    // The key is the first caption's plus the kind, so the captions must stand in kind order
    // without gaps. The "&" that marks a shortcut letter in a caption is dropped.
    for (char c : GetLangText(kFirstBrowseCaption + kind))
        if (c != '&') caption.push_back(c);
    // File names on this system tell case apart.
    std::string filter = caption + " (*.CSV *.csv)";
    if (forImport && (kind == kPortContacts || kind == kPortDigitalContacts)) filter += ";;Down Contact List (*.cgi)";
    return filter;
}

std::string ListSetFilter() { return GetLangText(kListSetText) + " (*.LST *.lst)"; }

}  // namespace vq
