// List import: reads CSV list files and contact pages (".cgi") into the
// staging of one list kind, and list-set files (".LST") kind by kind. The
// document is never touched; a run ends with a commit of the kinds it took.
//
// A run: BeginImportRun, then ImportFromFile for each chosen file (or
// ImportFromFileList), and when every call returned true the commit of the
// flagged kinds, which ends with ReportReplacedCharacters.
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

#include "platform/user_file.h"

namespace vq {

// The largest list file an import reads: a contact file of 160,000 rows is
// about 35 MB. A list-set file names at most one file per list kind.
inline constexpr uint64_t kMaxListFileBytes = 128 * kMegabyte;
inline constexpr uint64_t kMaxListSetFileBytes = 1 * kMegabyte;

// True while a kind-15 file is read in fixed seven-column records (a
// headerless contact file).
inline bool SevenColumnMode = false;

// Clears every kind's staging and flag, the tally of replaced characters and
// the list of files not taken.
void BeginImportRun();
// The files of the run that were not taken (unreadable, damaged or refused),
// in the order tried.
const std::vector<std::string>& FailedImportFiles();

// Imports one file into the staging of `kind`. False when the row check
// stopped the run or a cell was refused; true otherwise, also after another
// failure it reported.
bool ImportFromFile(int kind, const std::string& fileName);
// Imports every entry of a list-set file in file order, with the progress
// window. False when the file is empty, unreadable or damaged (reported as
// "ImportFromFileListError", an empty one silently) or a file's import
// returned false.
bool ImportFromFileList(const std::string& listPath);

// The row (1-based) that a row-number cell names; -1 when it names none (not
// a number, above the kind's row limit, 0 or below; one-touch keys: no key
// name), so that the line counter places the row.
int32_t RowNumberFromText(int kind, std::string_view text);

// The check every row of kinds other than 15 passes before it is stored,
// with the column ids of its cells; it may rewrite cells, and false stops the
// run. Without one every row passes.
using ImportRowCheck =
    std::function<bool(int kind, int32_t row, std::span<const int16_t> ids, std::span<std::string> cells)>;
void SetImportRowCheck(ImportRowCheck check);

// Cells of one sort that the import changed or filled without failing the
// file: how many, and where the first was, its text and the value it took.
struct NotedCells {
    int32_t count = 0;
    std::string file;
    int32_t line = 0;
    std::string caption;
    std::string text;
    std::string value;
};

// A file whose bytes read both as UTF-8 and in the system code page, with
// different texts: the reading taken and the other ("UTF-8" or the code
// page's name), and the first cell that differs as each gives it.
struct ReadingNote {
    std::string file;
    std::string taken;
    std::string other;
    int32_t line = 0;
    std::string caption;
    std::string takenText;
    std::string otherText;
};

// Characters of the run that the data file cannot hold were replaced by "?":
// how many, and the first file and line concerned; and cells whose text was
// cut to its field (bytes of the code page, or 7-bit characters): how many,
// and the first file, line and column. Line breaks inside quoted cells that
// became blanks (how many, and the first file, line and column), the files
// read one of two ways (each with its first differing cell), choice
// cells whose text the column does not know, and empty cells of rows in use
// that took a new entry's value, likewise.
struct ReplacedCharacterTally {
    int64_t characters = 0;
    std::string firstFile;
    int32_t firstLine = 0;
    int32_t cutCells = 0;
    std::string firstCutFile;
    int32_t firstCutLine = 0;
    std::string firstCutCaption;
    NotedCells lineBreaks;
    // Byte sequences that were no character of their file's reading and
    // became "?" (`value` the reading).
    NotedCells replacedBytes;
    std::vector<ReadingNote> readings;
    // Cells of fields of plain ASCII whose letters took their nearest ASCII
    // form (`value` what the field holds).
    NotedCells asciiLetters;
    NotedCells unknownChoices;
    NotedCells filledCells;
    // Rows of the files: those that held cells no caption of their header
    // names, which were not read (`text` the first such cell, `value` its
    // 1-based place in the row); those left out because the cell that puts
    // an entry in use is empty (`caption` that column's, `text` the cells
    // the row held, quoted); those that filled an entry an earlier row of
    // their file filled, and replaced it (`text` the entry's number as the
    // row gives it, `value` the earlier row's line).
    NotedCells uncaptionedCells;
    NotedCells leftOutRows;
    NotedCells repeatedRows;
    // Zones and scan lists that the commit took out of use because none of
    // their members names a channel (`value` the list's name, `text` its
    // members cell), and references that name no entry and took the value
    // the list gives a reference that names none (`text` the name). `file`
    // names the list and entry instead, with `line` 0, where the entry came
    // from the document rather than from a file of the run.
    NotedCells droppedLists;
    NotedCells lostReferences;
};
const ReplacedCharacterTally& ReplacedCharacters();
// The header captions of the run's files that their list does not know (the
// columns were not read), per file.
const std::vector<std::pair<std::string, std::vector<std::string>>>& IgnoredColumns();
// Tells the user once, in one message, how many characters the run replaced,
// in how many cells it made letters ASCII, how many byte sequences of its
// files read as no character, how many line
// breaks became blanks, which files read two ways and how they
// were read, how many cells it cut, filled or read as their column's default,
// how many rows held cells under no caption, were left out for an empty cell
// or replaced an earlier row of the same entry, which lists the commit
// dropped and which references it could not find, and which columns it did
// not read, then starts counting afresh; nothing when there is nothing to
// tell.
void ReportReplacedCharacters();
// The text of that message ("" when there is nothing to tell), and counting
// starts afresh: the commit puts it at the head of its question.
std::string TakeImportReport();

// The file being imported and the line being read (after a file: its last),
// and the line of the file that staged `row` (1-based) of the kind (0 when
// none did).
const std::string& CurrentImportFile();
int32_t CurrentImportLine();
int32_t ImportLineOfRow(int kind, int32_t row);

// For the commit, which looks references up once every file was read: a
// list it dropped, and a reference of row `row` (1-based) of `kind` in the
// column `columnId` that names no entry. `fromFile`: the row came from the
// kind's file of the run (else from the document, named by its number).
void NoteDroppedList(int kind, int32_t row, bool fromFile, std::string_view name, std::string_view members);
void NoteLostReference(int kind, int32_t row, int16_t columnId, bool fromFile, std::string_view name);
// A selection of the radio's settings (`setting` its caption) whose entry is
// gone: it names `name`, and takes what stands in for it.
void NoteLostSetting(std::string_view setting, std::string_view name);
// Forgets what the run would have told at its end: a commit that failed
// took nothing of it.
void ForgetImportNotes();

}  // namespace vq
