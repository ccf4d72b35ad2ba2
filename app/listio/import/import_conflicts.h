// The conflict check of list import: every row is compared with the rows of
// the same list already staged from its file. A repeated number or radio ID
// stops the run; a repeated name asks, once per run, whether to go on and
// then whether to number the repeated names or keep them. Every conflict is
// listed for the conflict window.
//
// Names are compared as the list will hold them: the cell fitted to its
// 16-byte field first, so two long names that differ only beyond the field
// are the same name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "listio/import/import_run.h"

namespace vq {

// Conflict codes: none, same number, same name; kAskRename only asks
// ConflictMessage for the text of the rename question.
enum ConflictCode : int { kNoConflict = 0, kSameNumber = 1, kSameName = 2, kAskRename = 3 };

// The most lines the conflict list of a run holds.
inline constexpr size_t kMaxConflictLines = 10000;

// The start of a run with the conflict check: the run of BeginImportRun,
// with CheckImportRow as its row check.
ImportRun BeginCheckedImportRun();

// The conflict code of one cell, worked out (WorkedCell), of row `row`
// (1-based) of `kind`; lists a line for codes 1 and 2.
int CheckImportConflict(ImportRun& run, int kind, int32_t row, int columnId, std::string_view cellText);
// The message of a code (1 and 2 the conflicts, 3 the rename question).
std::string ConflictMessage(int code);
// "<conflict>,<list>:<text>(<line word> <line>,<line word> <earlier line>)":
// the lines of the file that hold the row and the earlier row it repeats.
std::string FormatConflictLine(int code, int kind, int32_t line, int32_t earlierLine, std::string_view text);
void AddConflictLine(ImportRun& run, const std::string& line);

// A name no used staged entry of the kind holds, made by numbering `text`.
std::string RenameForImport(ImportRun& run, int kind, std::string_view text);
// The numbering step: the last `digits` characters become `number` (a name
// without a final digit first gets one); leading characters are dropped
// while the name takes more than `maxLength` bytes of its field; the counter
// goes up until the name is free.
std::string NumberedName(ImportRun& run, int kind, std::string_view name, int digits, int number, int maxLength);
// Whether no used staged entry of the kind (0, 1, 2, 3, 5, 15) has the name;
// true for every other kind.
bool IsStagedNameFree(ImportRun& run, int kind, std::string_view name);
// The byte width of the kind's name field: 16 for kinds 0, 1, 2, 3, 5 and 15,
// else 0.
int StagedNameLength(int kind);

// The row check of the import driver: checks every cell (worked out) in
// order, shows the messages and questions, numbers repeated names when so
// answered; false stops the run.
bool CheckImportRow(ImportRun& run, int kind, int32_t row, std::span<const int16_t> ids, std::span<std::string> cells);

}  // namespace vq
