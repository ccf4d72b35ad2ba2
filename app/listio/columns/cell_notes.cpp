/*
 * Records what an import took differently from its files, at the current file, line and column.
 * Notes made through Note count in `told` at once, while EmptyCell and KeptCell collect theirs
 * until the row is known to be in use. TellEmptyCells then passes these on or drops them, so it
 * has to run at the end of each row, before `line` moves on.
 */
#include "listio/columns/cell_notes.h"

#include "platform/codepage.h"

namespace vq {

std::string CellNotes::CaptionOf(int16_t columnId) const {
    if (columnId < 0) return caption ? *caption : std::string();
    // Tested first because calling an empty std::function throws.
    return captionOfId ? captionOfId(columnId) : std::string();
}

// `sort` is a pointer to member, so one body serves the different counters of ImportNotes.
void CellNotes::Note(NotedCells ImportNotes::*sort, std::string caption, std::string_view text, std::string_view value,
                     size_t count) {
    CountNote(told.*sort, count, [&](NotedCells& noted) {
        noted.file = file;
        noted.line = line;
        noted.caption = std::move(caption);
        noted.text = std::string(text);
        noted.value = std::string(value);
    });
}

void CellNotes::NameHeld(NotedCells& first, std::string_view cell, std::u16string_view held, int16_t columnId) const {
    first.file = file;
    first.line = line;
    first.caption = CaptionOf(columnId);
    first.text = std::string(cell);
    first.value = Utf16ToUtf8(held);
}

void CellNotes::CutCell(int16_t columnId) {
    // Only the cell being stored uses the flag; a cut given by column id counts on each call.
    if (columnId < 0) {
        // A cell is one cut cell however many times its text is cut.
        if (cellCut) return;
        cellCut = true;
    }
    Note(&ImportNotes::cutCells, CaptionOf(columnId), {}, {});
}

void CellNotes::NulCut(std::string_view cell) { Note(&ImportNotes::nulCuts, CaptionOf(-1), cell, {}); }

void CellNotes::UnknownChoice(std::string_view cell, std::string_view taken, int16_t columnId) {
    Note(&ImportNotes::unknownChoices, CaptionOf(columnId), cell, taken);
}

void CellNotes::OtherTypeWords(int16_t columnId, std::string_view cell, std::string_view taken) {
    Note(&ImportNotes::otherTypeWords, CaptionOf(columnId), cell, taken);
}

void CellNotes::RoundedNumber(std::string_view cell, std::string_view whole, int16_t columnId) {
    Note(&ImportNotes::roundedNumbers, CaptionOf(columnId), cell, whole);
}

void CellNotes::UntakenCell(int16_t columnId, std::string_view cell, int16_t decidingId) {
    Note(&ImportNotes::untakenCells, CaptionOf(columnId), cell, CaptionOf(decidingId));
}

void CellNotes::FilledCell(int16_t columnId, std::string_view value) {
    Note(&ImportNotes::filledCells, CaptionOf(columnId), {}, value);
}

namespace {

// An empty cell of the row being stored (its column's caption), told with
// the row.
void CountRowCell(const CellNotes& notes, EmptyCells& cells, std::string_view value) {
    // What the list's files write as nothing is what the cell held.
    if (value.empty()) return;
    // Three empty cells in a row leave a count of 3 with the caption and value of the first.
    CountNote(cells, 1, [&](EmptyCells& first) {
        first.caption = notes.CaptionOf(-1);
        first.value = std::string(value);
    });
}

}  // namespace

void CellNotes::EmptyCell(std::string_view value) { CountRowCell(*this, emptyCells, value); }

// In a repeating row the field holds the earlier row's value, otherwise a new entry's, and the two
// are told as different sorts.
void CellNotes::KeptCell(std::string_view value) { CountRowCell(*this, rowRepeats ? keptCells : emptyCells, value); }

void CellNotes::KeptFilledCell(int16_t columnId, std::string_view value) {
    // Counted at once, without waiting for TellEmptyCells, so the row must already be known to be
    // in use.
    Note(rowRepeats ? &ImportNotes::keptCells : &ImportNotes::filledCells, CaptionOf(columnId), {}, value);
}

void CellNotes::TellEmptyCells(bool rowInUse) {
    for (auto [cells, sort] :
         {std::pair{&emptyCells, &ImportNotes::filledCells}, std::pair{&keptCells, &ImportNotes::keptCells}}) {
        // The row's whole count is added in one step. Both collections are reset even when the row
        // is not in use, so that its cells are not told with the next row.
        if (rowInUse && cells->count > 0)
            CountNote(told.*sort, static_cast<size_t>(cells->count), [&](NotedCells& noted) {
                // `file` and `line` are read now rather than when the cell was noted, so they must
                // still be those of this row.
                noted.file = file;
                noted.line = line;
                noted.caption = std::move(cells->caption);
                noted.text.clear();
                noted.value = std::move(cells->value);
            });
        *cells = EmptyCells{};
    }
    // Dropped with the row, or the next row's check could take this text for its own.
    decidedCell.clear();
}

}  // namespace vq
