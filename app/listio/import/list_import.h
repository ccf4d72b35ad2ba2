// List import: reads CSV list files and contact pages (".cgi") into the
// staging of one list kind, and list-set files (".LST") kind by kind. The
// document is never touched; a run ends with a commit of the kinds it took.
//
// A run: BeginImportRun gives it, then ImportFromFile for each chosen file
// (or ImportFromFileList), and when every call returned true the commit of
// the flagged kinds, which ends by telling what the run noted.
//
// A file without a byte-order mark that reads likely both as UTF-8 and in the
// system code page is read as a person chooses, asked before anything of it
// is taken; where no one can be asked, the likelier reading is taken.
//
// A file is taken whole or not at all. Its header may be in any of the
// program's three languages, and the file is then read in that language. A
// file that cannot be read, whose header lacks the captions that identify
// the kind's files (or has them only when split at ";" or tabs), whose rows
// split into the header's cells only at ";" or tabs, or with a quoted cell
// that runs to the end of the file, leaves the kind unflagged with nothing
// staged and the run goes on; a file with cells their fields cannot hold
// (checked by the rules the editors apply) does the same and ends the run, so
// nothing of it is committed. Every refusal says what the file is and what
// was expected. Messages are shown through MsgBox.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "listio/import/import_run.h"
#include "platform/user_file.h"

namespace vq {

// The largest list file an import reads: a contact file of 160,000 rows is
// about 35 MB. A list-set file names at most one file per list kind.
inline constexpr uint64_t kMaxListFileBytes = 128 * kMegabyte;
inline constexpr uint64_t kMaxListSetFileBytes = 1 * kMegabyte;

// Gives a run that begins afresh: every kind's staging cleared and
// unflagged, nothing noted, no file failed.
ImportRun BeginImportRun();

// Imports one file into the staging of `kind`. False when the row check
// stopped the run or a cell was refused; true otherwise, also after another
// failure it reported.
bool ImportFromFile(ImportRun& run, int kind, const std::string& fileName);
// Imports every entry of a list-set file in file order, with the progress
// window. False when the file is empty, unreadable or damaged (reported as
// "ImportFromFileListError", an empty one silently) or a file's import
// returned false.
bool ImportFromFileList(ImportRun& run, const std::string& listPath);

// The row (1-based) that a row-number cell names; -1 when it names none (not
// a number, above the kind's row limit, 0 or below; one-touch keys: no key
// name), so that the line counter places the row. Of a cell worked out
// (WorkedCell): RowNumberOfCell.
int32_t RowNumberFromText(int kind, std::string_view text);
int32_t RowNumberOfCell(int kind, std::string_view cell);

}  // namespace vq
