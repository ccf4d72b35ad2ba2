/*
 * Reads list files into the import staging area, one file for a given kind or each file a list-set
 * file names. FileImport maps header positions to columns, clears the kind's staged list and
 * stores rows through that map; pages with `<br/>` records and seven-field contact files have
 * readers of their own. File-level globals carry the row check, failed files, current position and
 * replaced-character tally from file to file, and BeginImportRun resets the staging, tally and
 * failures. ImportFromFile returns false only when the row check stops the run, not when a file
 * fails.
 */
#include "listio/list_import.h"

#include <vector>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "datamodel/progress.h"
#include "listio/column_cells.h"
#include "listio/import_staging.h"
#include "listio/list_columns.h"
#include "listio/list_file_text.h"
#include "listio/list_kinds.h"
#include "listio/list_set_file.h"
#include "lists/list_text_cache.h"
#include "lists/record_lookups.h"
#include "platform/file_io.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// Texts of the import's own messages.
constexpr int32_t kRowsLeftOutText = 98220;
constexpr int32_t kFailedLineText = 98221;
constexpr int32_t kReplacedCharactersText = 98222;
constexpr int32_t kFirstReplacedText = 98223;
constexpr int32_t kLineWordText = 98224;
constexpr int32_t kImportProgressText = 30603;

// A kind-15 line longer than this is read as seven-field records.
constexpr size_t kLongContactLine = 10000;
constexpr int kSevenColumns = 7;

ImportRowCheck g_rowCheck;
ReplacedCharacterTally g_tally;
std::vector<std::string> g_failedFiles;
// Where the cell being stored comes from, for the tally.
std::string g_currentFile;
// Must be set before a row is stored: both the tally and the message for a ListCellError take
// their line from here.
int32_t g_currentLine = 0;

std::string RoutineText(const char* routine, int kind, const std::string& fileName) {
    return std::string(routine) + std::to_string(kind) + "--" + fileName;
}

std::string LineText(int32_t line) { return "\n" + GetLangText(kFailedLineText) + " " + std::to_string(line); }

// How reading a file ended.
enum class Outcome { Read, SevenColumns, Refused, Stopped };

// Imports one file into the staged list of one kind. It keeps a reference to the file name, so
// that string must outlive the object.
class FileImport {
public:
    FileImport(int kind, const std::string& fileName)
        : kind_(kind),
          fileName_(fileName),
          limit_(GetListRowLimit(kind)),
          columns_(KindColumns(kind)),
          staging_(Staging()) {}

    bool Run();

private:
    Outcome ReadCsv(std::string_view text);
    Outcome ReadPage(std::string_view text);
    void ReadSevenFieldRecords(std::string_view text);

    // Maps the header cells; true when at least one names a data column.
    bool MapHeader(const std::vector<std::string>& cells);
    void UseSevenColumnMap();
    void TakeKind();
    // Imports the cells as the row the row-number column or the counter
    // names; false when the row check stopped the run.
    bool ImportRow(std::vector<std::string>& cells, int32_t counter);
    void Store(int32_t row, const std::vector<std::string>& cells);
    void Split(std::string_view line);
    void StepProgress();
    void Fail(const char* routine, int32_t line);

    int kind_;
    const std::string& fileName_;
    int32_t limit_;
    const ListKindColumns* columns_;
    ImportStaging& staging_;
    // Per header position: its column id and the column that stores it.
    std::vector<int16_t> ids_;
    // Null where no column stores the cell. It has the same length as ids_, and both are replaced
    // together.
    std::vector<const ListColumn*> storing_;
    CsvCells split_;
    bool rowsLeftOut_ = false;
    int32_t steps_ = 0;
};

// A line with too many cells is reported but still used, with the cells that were kept.
void FileImport::Split(std::string_view line) {
    SplitCsvLine(line, split_);
    if (split_.tooMany) MsgBox("Data Error," + std::string(line));
}

bool FileImport::MapHeader(const std::vector<std::string>& cells) {
    // The map covers the header's own cells, so every column is found by its
    // caption wherever it stands.
    ids_.assign(cells.size(), -1);
    storing_.assign(cells.size(), nullptr);
    bool recognised = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        ids_[i] = static_cast<int16_t>(MapImportHeader(kind_, cells[i]));
        if (columns_) storing_[i] = StoringColumn(*columns_, ids_[i]);
        // Id 0 is the row-number column and -1 an unmapped one, so a header naming only the row
        // number is not recognised.
        if (ids_[i] > 0) recognised = true;
    }
    return recognised;
}

// Positions 0 to 6 get ids 1 to 7. With no id 0 among them, rows are numbered by the counter
// alone.
void FileImport::UseSevenColumnMap() {
    ids_.assign(kSevenColumns, -1);
    storing_.assign(kSevenColumns, nullptr);
    for (int i = 0; i < kSevenColumns; ++i) {
        ids_[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
        if (columns_) storing_[static_cast<size_t>(i)] = StoringColumn(*columns_, i + 1);
    }
}

// Runs once the columns are known and before the first row is stored; rows staged earlier for this
// kind are dropped, not merged.
void FileImport::TakeKind() {
    ClearImportList(kind_);
    ImportedKindFlags[static_cast<size_t>(kind_)] = true;
}

void FileImport::StepProgress() {
    // A file is one stage of the kind's row limit; steps beyond it (a file
    // read again in seven-field records) would run into the next stage.
    if (ProgressShown && steps_ < limit_) StepProgressItem();
    ++steps_;
}

void FileImport::Store(int32_t row, const std::vector<std::string>& cells) {
    ImportRowTarget target{staging_, kind_, row - 1};
    // A line may hold fewer or more cells than the header; only positions present in both are
    // stored.
    const size_t n = std::min(cells.size(), storing_.size());
    for (size_t i = 0; i < n; ++i)
        if (storing_[i]) storing_[i]->importCell(target, cells[i]);
    // Runs after the row's cells are in, so it can work on the row as a whole.
    if (columns_ && columns_->finishRow) columns_->finishRow(target);
}

bool FileImport::ImportRow(std::vector<std::string>& cells, int32_t counter) {
    // Drops cells beyond the header, so that ids_[i] below and the span given to the row check
    // stay in range.
    if (cells.size() > ids_.size()) cells.resize(ids_.size());
    int32_t row = -1;
    for (size_t i = 0; i < cells.size(); ++i)
        if (ids_[i] == 0) {
            row = RowNumberFromText(kind_, cells[i]);
            break;
        }
    // A missing, unreadable or out-of-range row number falls back to the row's position in the
    // file.
    if (row < 1) row = counter;
    // Digital contacts bypass the row check. For other kinds it runs before Store, so a row it
    // turns down is not staged.
    if (kind_ != kPortDigitalContacts && g_rowCheck &&
        !g_rowCheck(kind_, row, std::span<const int16_t>(ids_.data(), cells.size()), cells))
        return false;
    Store(row, cells);
    return true;
}

// The counter is 0 until a header is accepted, then holds the number of the next row. Lines with
// no text at all do not advance it, but lines of empty cells do: after the header, the lines `A`,
// `,` and `B` put B in row 3 unless a row-number column says otherwise.
Outcome FileImport::ReadCsv(std::string_view text) {
    LineCutter lines(text);
    std::string_view line;
    int32_t number = 0;
    int32_t counter = 0;
    while (lines.Next(line, number)) {
        if (line.empty()) continue;
        g_currentLine = number;
        // The byte length is never below the character count, so the cheap test comes first and
        // characters are counted only for lines that might be too long.
        if (kind_ == kPortDigitalContacts && line.size() > kLongContactLine && CharacterCount(line) > kLongContactLine)
            return Outcome::SevenColumns;
        if (counter == 0) {
            // Receives the raw header line before the cells are mapped, because MapHeader relies
            // on the column table.
            if (columns_ && columns_->beginHeader) columns_->beginHeader(line);
            Split(line);
            if (MapHeader(split_.cells)) {
                TakeKind();
                counter = 1;
                continue;
            }
            if (kind_ == kPortDigitalContacts && split_.cells.size() == kSevenColumns) {
                // A headerless contact file: its first line is row 1.
                UseSevenColumnMap();
                TakeKind();
                Store(1, split_.cells);
                StepProgress();
                // Row 1 is already stored, so the next line is row 2.
                counter = 2;
                continue;
            }
            MsgBox(RoutineText("ImportFromFileError---", kind_, fileName_));
            return Outcome::Refused;
        }
        // Tested before the split: any further line with text sets rowsLeftOut_, and the rows
        // already staged stay.
        if (counter > limit_) {
            rowsLeftOut_ = true;
            break;
        }
        Split(line);
        bool empty = true;
        for (const std::string& c : split_.cells)
            if (!c.empty()) empty = false;
        if (!empty && !ImportRow(split_.cells, counter)) return Outcome::Stopped;
        StepProgress();
        ++counter;
    }
    return Outcome::Read;
}

// Records end at "<br/>" rather than at a line end, and the mark usually sits inside a field,
// between the last cell of one record and the first of the next. In `a,b<br/>c,d<br/>` the second
// field is `b<br/>c`: it completes the header a, b and leaves c as the first cell of row 1.
Outcome FileImport::ReadPage(std::string_view text) {
    FieldReader fields(text);
    std::vector<std::string> cells;
    int32_t counter = 0;
    constexpr std::string_view kBreak = "<br/>";
    while (!fields.AtEnd()) {
        std::string field = fields.Next();
        g_currentLine = fields.Line();
        if (cells.size() >= static_cast<size_t>(kMaxCsvCells)) {
            Fail("ImportFromFileError---", g_currentLine);
            return Outcome::Refused;
        }
        const size_t cut = field.find(kBreak);
        if (cut == std::string::npos) {
            cells.push_back(std::move(field));
            continue;
        }
        cells.push_back(field.substr(0, cut));
        std::string next = field.substr(cut + kBreak.size());
        next = next.substr(0, next.find(kBreak));
        if (counter == 0) {
            if (!MapHeader(cells)) {
                // No header and exactly seven cells: Run reads the text again as seven-field
                // records.
                if (kind_ == kPortDigitalContacts && cells.size() == kSevenColumns) return Outcome::SevenColumns;
                MsgBox(RoutineText("ImportFromFileError---", kind_, fileName_));
                return Outcome::Refused;
            }
            TakeKind();
        } else {
            if (counter > limit_) {
                rowsLeftOut_ = true;
                break;
            }
            if (!ImportRow(cells, counter)) return Outcome::Stopped;
            StepProgress();
        }
        ++counter;
        // The text after the mark opens the next record, so cells never starts empty from here on.
        cells.assign(1, std::move(next));
    }
    // A record that no "<br/>" closed is not imported.
    return Outcome::Read;
}

void FileImport::ReadSevenFieldRecords(std::string_view text) {
    // The whole file again from its start, one record per line, whatever
    // was staged from it before.
    UseSevenColumnMap();
    TakeKind();
    FieldReader fields(text);
    std::vector<std::string> cells;
    int32_t counter = 1;
    while (!fields.AtEnd()) {
        cells.clear();
        bool lineEnded = false;
        int32_t line = 0;
        // Takes fields up to the line end, at least one each time. Fields past the seventh are
        // read but dropped, and a shorter record is padded with empty cells below.
        do {
            std::string field = fields.Next(lineEnded);
            // Taken at the first field, since a quoted field later in the record may run over
            // several lines.
            if (cells.empty()) line = fields.Line();
            if (cells.size() < static_cast<size_t>(kSevenColumns)) cells.push_back(std::move(field));
        } while (!lineEnded);
        cells.resize(kSevenColumns);
        g_currentLine = line;
        bool empty = true;
        for (const std::string& c : cells)
            if (!c.empty()) empty = false;
        // Unlike in ReadCsv, an empty record uses up no row number, so the contacts stay without
        // gaps.
        if (empty) continue;
        if (counter > limit_) {
            rowsLeftOut_ = true;
            break;
        }
        // Stored directly, without ImportRow: there is no row-number column to look for, and this
        // kind has no row check.
        Store(counter, cells);
        StepProgress();
        ++counter;
    }
}

// Undoes what was staged for the kind, records the file and tells the user; the line is added only
// when it is positive.
void FileImport::Fail(const char* routine, int32_t line) {
    // The file is not taken at all.
    ClearImportList(kind_);
    ImportedKindFlags[static_cast<size_t>(kind_)] = false;
    g_failedFiles.push_back(fileName_);
    MsgBox(RoutineText(routine, kind_, fileName_) + (line > 0 ? LineText(line) : std::string()));
}

// True also covers a file that failed: it is recorded in g_failedFiles and the run goes on to the
// next one. False comes only from Outcome::Stopped, which leaves the rows staged so far.
bool FileImport::Run() {
    std::string bytes;
    if (!ReadWholeFile(fileName_, bytes)) {
        Fail("ImportFromFileErrorr---", 0);
        return true;
    }
    const std::string text = DecodeListFileBytes(std::move(bytes));
    // Kept so that characters replaced in a file that is then refused do not count in the final
    // report.
    const ReplacedCharacterTally before = g_tally;
    g_currentFile = fileName_;
    // The page form is chosen by the exact lower-case ending ".cgi", not by the content.
    const bool page = fileName_.size() >= 4 && fileName_.compare(fileName_.size() - 4, 4, ".cgi") == 0;
    try {
        Outcome outcome = page ? ReadPage(text) : ReadCsv(text);
        if (outcome == Outcome::SevenColumns) {
            SevenColumnMode = true;
            // Rows left out in the first pass no longer matter, since the text is read again from
            // its start.
            rowsLeftOut_ = false;
            ReadSevenFieldRecords(text);
            outcome = Outcome::Read;
        }
        if (outcome == Outcome::Stopped) return false;
        if (outcome == Outcome::Refused) {
            // Nothing of this file is taken.
            ClearImportList(kind_);
            ImportedKindFlags[static_cast<size_t>(kind_)] = false;
            g_failedFiles.push_back(fileName_);
            g_tally = before;
            return true;
        }
    } catch (const ListCellError&) {
        g_tally = before;
        // g_currentLine still holds the line of the row whose cell threw.
        Fail("ImportFromFileErrorr---", g_currentLine);
        return true;
    }
    // Not a failure: the rows within the limit stay staged and the file is not listed as failed.
    if (rowsLeftOut_) MsgBox(GetLangText(kRowsLeftOutText) + "\n" + fileName_);
    return true;
}

}  // namespace

void NoteReplacedCharacters(size_t count) {
    if (count == 0) return;
    // Only the first replacement since the last reset fixes the file and line; later ones just add
    // to the count.
    const bool first = g_tally.characters == 0;
    g_tally.characters += static_cast<int64_t>(count);
    if (first) {
        g_tally.firstFile = g_currentFile;
        g_tally.firstLine = g_currentLine;
    }
}

const ReplacedCharacterTally& ReplacedCharacters() { return g_tally; }

void ReportReplacedCharacters() {
    if (g_tally.characters > 0)
        MsgBox(GetLangText(kReplacedCharactersText) + " " + std::to_string(g_tally.characters) + "\n" +
               GetLangText(kFirstReplacedText) + " " + g_tally.firstFile + ", " + GetLangText(kLineWordText) + " " +
               std::to_string(g_tally.firstLine));
    // Reset after reporting, so a second call shows nothing.
    g_tally = ReplacedCharacterTally{};
}

void BeginImportRun() {
    ClearAllStaging();
    g_tally = ReplacedCharacterTally{};
    g_failedFiles.clear();
}

const std::vector<std::string>& FailedImportFiles() { return g_failedFiles; }

// Stays in force for later runs, as BeginImportRun does not reset it; an empty check turns
// checking off.
void SetImportRowCheck(ImportRowCheck check) { g_rowCheck = std::move(check); }

// Gives a row from 1 to the kind's limit, or -1. One-key rows are found by comparing the trimmed
// text with each key's name, the others by number.
int32_t RowNumberFromText(int kind, std::string_view text) {
    const std::string t = TrimAndCutNul(text);
    if (kind == kPortOneKeys) {
        for (int32_t key = 1; key <= GetListRowLimit(kind); ++key)
            if (GetKeyName(key) == t) return key;
        return -1;
    }
    double v = 0;
    // The limit is tested before rounding. With a limit of 100, "2.6" gives row 3, "100.2" is
    // refused and "0.4" rounds to 0 and gives -1.
    if (!CellNumber(t, v) || v > GetListRowLimit(kind)) return -1;
    const double row = RoundHalfEven(v);
    return row >= 1 ? static_cast<int32_t>(row) : -1;
}

bool ImportFromFile(int kind, const std::string& fileName) {
    // Cleared for each file, so that a seven-field file does not affect the next one in a set.
    SevenColumnMode = false;
    if (GetListRowLimit(kind) < 0) {
        MsgBox(RoutineText("ImportFromFileError---", kind, fileName));
        g_failedFiles.push_back(fileName);
        // True lets the remaining files of a set go on.
        return true;
    }
    ScopedListTextCache texts;
    FileImport file(kind, fileName);
    return file.Run();
}

// False means the list-set file was unreadable, malformed or held no positive count, or the row
// check stopped the run. Single files that failed still give true and are found through
// FailedImportFiles.
bool ImportFromFileList(const std::string& listPath) {
    std::string bytes;
    if (!ReadWholeFile(listPath, bytes)) {
        MsgBox("ImportFromFileListError");
        return false;
    }
    const std::string text = DecodeListFileBytes(std::move(bytes));
    FieldReader fields(text);
    int32_t count = 0;
    if (!NumberTextToLong(fields.Next(), count)) {
        MsgBox("ImportFromFileListError");
        return false;
    }
    if (count <= 0) return false;
    std::vector<ListFileEntry> entries;
    for (int32_t i = 0; i < count; ++i) {
        int32_t kind = 0;
        // Checks for text before each read, so a list shorter than its count is refused. All
        // entries are read before the first import, and a broken list therefore stages nothing.
        if (fields.AtEnd() || !NumberTextToLong(fields.Next(), kind) || fields.AtEnd()) {
            MsgBox("ImportFromFileListError");
            return false;
        }
        entries.push_back({kind, fields.Next()});
    }
    ListFileEntries = entries;
    ResetProgress();
    // All stages are added before the display opens, one per entry, sized by its row limit.
    for (const ListFileEntry& e : entries) AddProgressStage(GetListRowLimit(e.kind));
    ShowProgress(GetLangText(kImportProgressText));
    for (const ListFileEntry& e : entries) {
        // Remembered because the file's own steps may already have moved the stage on; moving it
        // again would skip the next file's stage.
        const int32_t stage = ProgressStage;
        if (!ImportFromFile(e.kind, ListSetMemberPath(listPath, e.fileName))) {
            // The progress display has to be closed on this way out too.
            EndShow_Progress();
            return false;
        }
        // Only kinds that have a stage move it.
        if (ProgressShown && GetListRowLimit(e.kind) > 0 && ProgressStage == stage) NextProgressStage();
    }
    EndShow_Progress();
    return true;
}

std::string FolderOfPath(std::string_view path) {
    // Either slash counts: "a/b.txt" gives "a", while a bare "b.txt" gives an empty folder.
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

std::string ListSetMemberPath(std::string_view listPath, std::string_view fileName) {
    // A name that starts with "/" is used as it stands; others are taken relative to the folder of
    // the list-set file, so a set can be moved together with its files.
    if (!fileName.empty() && fileName.front() == '/') return std::string(fileName);
    const std::string folder = FolderOfPath(listPath);
    return folder.empty() ? std::string(fileName) : JoinPath(folder, fileName);
}

}  // namespace vq
