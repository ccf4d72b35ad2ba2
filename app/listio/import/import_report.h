// What a run of the list import tells at its end: the notes of its files and
// its commit (cell_notes.h), each sort counted with the first named, and the
// columns it did not read, gathered into one message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "listio/columns/cell_notes.h"
#include "listio/import/import_run.h"

namespace vq {

struct ListFileReadings;

// Tells the user once, in one message, what the run noted, then forgets the
// notes; nothing when there is nothing to tell.
void ReportImportNotes(ImportRun& run);
// The text of that message ("" when there is nothing to tell), and the notes
// are forgotten: the commit puts it at the head of its question.
std::string TakeImportReport(ImportRun& run);
// Forgets what the run would have told at its end: a commit that failed
// took nothing of it.
void ForgetImportNotes(ImportRun& run);

// For the commit, which looks references up once every file was read: a
// list it dropped, and a reference of row `row` (1-based) of `kind` in the
// column `columnId` that names no entry. `fromFile`: the row came from the
// kind's file of the run (else from the document, named by its number).
void NoteDroppedList(ImportRun& run, int kind, int32_t row, bool fromFile, std::string_view name,
                     std::string_view members);
void NoteLostReference(ImportRun& run, int kind, int32_t row, int16_t columnId, bool fromFile, std::string_view name);
// An empty cell of row `row` (1-based) of the kind's file, in the column
// `columnId` its header has, whose reference the commit gave `value` (the
// text the list's files write for it); a file without the column says
// nothing.
void NoteFilledReference(ImportRun& run, int kind, int32_t row, int16_t columnId, std::string_view value);
// A selection of the radio's settings (`setting` its caption) whose entry is
// gone: it names `name`, and takes what stands in for it.
void NoteLostSetting(ImportRun& run, std::string_view setting, std::string_view name);

// For the driver: how a file read two ways was read (`captionOf` the column
// of a cell by its place), and `count` byte sequences of a file that were no
// character of `reading`.
void NoteReadings(ImportNotes& notes, const std::string& file, const ListFileReadings& r,
                  const std::function<std::string(size_t)>& captionOf);
void NoteReplacedBytes(ImportNotes& notes, const std::string& file, size_t count, int32_t line, std::string caption,
                       const std::string& reading);

}  // namespace vq
