// What an import tells at its end, noted as it goes: the cells, rows and
// references it took otherwise than its files hold them, and the columns it
// did not read. The column tables note the cell being stored, the driver the
// rows and files, the commit the references; the import's report turns the
// notes into one message.
//
// Every sort of note is counted by one rule (CountNote, counted_notes.h): the
// first of a sort names its place and texts, the others only add to its
// count, so a file of many such cells makes the texts of one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "listio/reading/counted_notes.h"

namespace vq {

// Notes of one sort: how many, and where the first was, its text and the
// value it took.
struct NotedCells {
    int64_t count = 0;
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

// Everything a run tells at its end, by sort.
struct ImportNotes {
    // Characters the data file cannot hold, replaced by "?" (`text` the
    // first cell, `value` what its field holds).
    NotedCells replacedCharacters;
    // Cells of fields of plain ASCII whose letters took their nearest ASCII
    // form (`value` what the field holds).
    NotedCells asciiLetters;
    // Byte sequences that were no character of their file's reading and
    // became "?" (`value` the reading).
    NotedCells replacedBytes;
    // Line breaks inside quoted cells that became blanks.
    NotedCells lineBreaks;
    // Files read one of two ways.
    std::vector<ReadingNote> readings;
    // Cells whose text was cut to its field (bytes of the code page, or 7-bit
    // characters); cells whose text was cut at a NUL (`text` the whole
    // cell), told apart: a cell cut both ways is told in both.
    NotedCells cutCells;
    NotedCells nulCuts;
    // Choice cells whose text the column does not know (`value` the value
    // taken instead).
    NotedCells unknownChoices;
    // Choice cells in the words of another channel type than their row's (a
    // busy lock), read as the value they name there (`value` that value in
    // the words of the row's type).
    NotedCells otherTypeWords;
    // Numbers with a fraction in whole-number fields, rounded (`value` the
    // whole number taken).
    NotedCells roundedNumbers;
    // Cells that another column of their row decides, which the row did not
    // take: a one-touch key's target where its call mode calls none, a call
    // type where the row names no contact or that names no call type (the
    // contact's own stands). `value` the deciding column's caption.
    NotedCells untakenCells;
    // Empty cells of rows in use, and references, that took a new entry's
    // value (`value` that value's text).
    NotedCells filledCells;
    // Empty cells of a row that repeats an earlier row's number that kept
    // the value that row gave them (`value` its text).
    NotedCells keptCells;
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
    // Contact files whose header line is longer than a line the list reads
    // as cells: they were read in seven-field records, without the header.
    std::vector<std::string> headerlessFiles;
    // Per file: the header captions its list does not know (the columns were
    // not read).
    std::vector<std::pair<std::string, std::vector<std::string>>> ignoredColumns;
};

// The empty cells of the row being stored whose fields took a value: how
// many, and the first one's caption and value.
struct EmptyCells {
    int64_t count = 0;
    std::string caption;
    std::string value;
};

// What the column tables note while a row is stored, and where: the run's
// notes, and the file, line and column of the cell being stored, which the
// import driver keeps up to date.
struct CellNotes {
    ImportNotes told;
    std::string file;
    int32_t line = 0;
    // The caption of the column being stored; null outside a cell.
    const std::string* caption = nullptr;
    // The caption of a column id in the file being read (null outside a
    // row): a check of the whole row names the column it concerns.
    std::function<std::string(int)> captionOfId;
    // The cell being stored was counted as cut.
    bool cellCut = false;
    // The row being stored fills the entry an earlier row of its file
    // filled: a field its empty cell leaves as it was holds that row's value.
    bool rowRepeats = false;
    EmptyCells emptyCells;
    EmptyCells keptCells;
    // The text of a cell that the row's check decides to take or not (a call
    // type), kept for that check; forgotten with the row's empty cells.
    std::string decidedCell;

    // The caption of column `columnId` of the row, or of the cell being
    // stored for -1.
    std::string CaptionOf(int16_t columnId) const;
    // `count` notes of a sort at the line being read, in the column of
    // `caption`, with the first one's text and value.
    void Note(NotedCells ImportNotes::*sort, std::string caption, std::string_view text, std::string_view value,
              size_t count = 1);
    // `count` characters of a cell replaced by "?" (`cell` its text, `held`
    // what its field holds). Every text cell of a large file may pass here:
    // the count is kept without a call, the first cell named by one.
    void ReplacedCharacters(size_t count, std::string_view cell, std::u16string_view held, int16_t columnId = -1) {
        CountNote(told.replacedCharacters, count, [&](NotedCells& first) { NameHeld(first, cell, held, columnId); });
    }
    // A cell cut to its field, counted once however its text is cut (the
    // driver clears `cellCut` as each cell begins).
    void CutCell(int16_t columnId = -1);
    // The cell being stored, whose text is cut at a NUL: named with its whole
    // text.
    void NulCut(std::string_view cell);
    // A cell of a field of plain ASCII whose letters took their nearest
    // ASCII form, with the text the field holds.
    void AsciiLetters(std::string_view cell, std::u16string_view held, int16_t columnId = -1) {
        CountNote(told.asciiLetters, 1, [&](NotedCells& first) { NameHeld(first, cell, held, columnId); });
    }
    // Names the first cell of a sort and what its field holds, at the cell's
    // place.
    void NameHeld(NotedCells& first, std::string_view cell, std::u16string_view held, int16_t columnId) const;
    // A choice cell whose text its column does not know, with the text of the
    // value the column took instead.
    void UnknownChoice(std::string_view cell, std::string_view taken, int16_t columnId = -1);
    // A choice cell of column `columnId` of the row being checked in the
    // words of another channel type than the row's, with the text of the
    // value it names in the words of the row's type.
    void OtherTypeWords(int16_t columnId, std::string_view cell, std::string_view taken);
    // A number cell whose fraction was rounded away, with the whole number
    // its field took as its column writes it.
    void RoundedNumber(std::string_view cell, std::string_view whole, int16_t columnId = -1);
    // A cell of column `columnId` of the row being checked that the row did
    // not take, since column `decidingId` decides it.
    void UntakenCell(int16_t columnId, std::string_view cell, int16_t decidingId);
    // An empty cell (or a missing column) of a row in use that took the value
    // the editor gives a new entry: the column's id and that value's text.
    void FilledCell(int16_t columnId, std::string_view value);
    // The same for the empty cell being stored, whose field took `value` (the
    // text the list's files write for it): told by TellEmptyCells once the
    // row turns out to be in use, as a row left out is named as such.
    void EmptyCell(std::string_view value);
    // The same for an empty cell (KeptFilledCell: or a missing column) that
    // left its field as the staging held it, `value` its text: a new entry's
    // value, told as above; in a row that fills the entry an earlier row of
    // its file filled, the value that row gave it, told as kept.
    void KeptCell(std::string_view value);
    void KeptFilledCell(int16_t columnId, std::string_view value);
    // Tells the row's empty and kept cells when the row is in use, and
    // forgets them (and the cell kept for the row's check).
    void TellEmptyCells(bool rowInUse);
};

}  // namespace vq
