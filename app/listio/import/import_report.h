// What a run of the list import tells at its end: the cells, rows and
// references it took otherwise than its files hold them, each sort counted
// with the first named, and the columns it did not read. The driver, the
// column tables and the commit note them as they go; the report gathers
// them into one message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vq {

struct ListFileReadings;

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

// A cell of a file read two ways, as each reading gives it.
struct ReadingNoteCell {
    int32_t line = 0;
    std::string caption;
    std::string takenText;
    std::string otherText;
};

// A file whose bytes read both as UTF-8 and in the system code page, with
// different texts: the reading taken and the other ("UTF-8" or the code
// page's name); the cell shown, which is the one that makes the file
// doubtful where no one could be asked (`doubtful`), else the first that
// differs; and the cells that favour the other reading, though far more
// favour the one taken: how many, and the first.
struct ReadingNote {
    std::string file;
    std::string taken;
    std::string other;
    bool doubtful = false;
    ReadingNoteCell shown;
    int64_t contrary = 0;
    std::vector<ReadingNoteCell> contraryCells;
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
    // The first such cell's column, its text and what its field holds.
    std::string firstCaption;
    std::string firstText;
    std::string firstHeld;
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

// For the commit, which looks references up once every file was read: a
// list it dropped, and a reference of row `row` (1-based) of `kind` in the
// column `columnId` that names no entry. `fromFile`: the row came from the
// kind's file of the run (else from the document, named by its number).
void NoteDroppedList(int kind, int32_t row, bool fromFile, std::string_view name, std::string_view members);
void NoteLostReference(int kind, int32_t row, int16_t columnId, bool fromFile, std::string_view name);
// An empty cell of row `row` (1-based) of the kind's file, in the column
// `columnId` its header has, whose reference the commit gave `value` (the
// text the list's files write for it); a file without the column says
// nothing.
void NoteFilledReference(int kind, int32_t row, int16_t columnId, std::string_view value);
// A selection of the radio's settings (`setting` its caption) whose entry is
// gone: it names `name`, and takes what stands in for it.
void NoteLostSetting(std::string_view setting, std::string_view name);
// Forgets what the run would have told at its end: a commit that failed
// took nothing of it.
void ForgetImportNotes();

// For the driver: the empty cells of the row being stored whose fields took
// a value (NoteEmptyCell) are told once the row is known to be in use, and
// forgotten for a row left out. A cell cut at a NUL is counted with the cut
// texts (NoteCutCell), once however its text is cut after (the driver clears
// the run's `cellCut` as each cell begins).
void TellEmptyCells(bool rowInUse);
// For the driver, with the file and line being read: a cell of `caption` of
// one of the sorts above, counted and the first named with `text` and
// `value`; `count` line breaks of a cell that became blanks; how a file read
// two ways was read (`captionOf` the column of a cell by its place); and
// `count` byte sequences of a file that were no character of `reading`.
void Note(NotedCells& noted, std::string caption, std::string_view text, const std::string& value);
void NoteLineBreaks(size_t count, const std::string& caption);
void NoteReadings(const std::string& file, const ListFileReadings& r,
                  const std::function<std::string(size_t)>& captionOf);
void NoteReplacedBytes(const std::string& file, size_t count, int32_t line, std::string caption,
                       const std::string& reading);

}  // namespace vq
