#include "listio/import/list_import.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "datamodel/conversions.h"
#include "datamodel/file_fault_text.h"
#include "datamodel/lang_text.h"
#include "datamodel/progress.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/list_set_file.h"
#include "listio/columns/staged_lists.h"
#include "listio/import/import_report.h"
#include "listio/import/import_rows.h"
#include "listio/import/import_texts.h"
#include "listio/import/read_list_file.h"
#include "listio/reading/file_language.h"
#include "listio/reading/list_file_text.h"
#include "listio/reading/replaced_data_bytes.h"
#include "lists/list_text_cache.h"
#include "lists/record_lookups.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// Texts of the import's own messages.
constexpr int32_t kRowsLeftOutText = 98220;
constexpr int32_t kFailedLineText = 98221;
constexpr int32_t kOpenQuoteText = 98227;
constexpr int32_t kSeparatorText = 98228;
constexpr int32_t kCommasText = 98229;
constexpr int32_t kTabsText = 98234;
constexpr int32_t kCellBeginsText = 98235;
constexpr int32_t kRefusedCellsText = 98280;
constexpr int32_t kTakesText = 98281;
constexpr int32_t kMoreCellsText = 98282;
constexpr int32_t kNotThisListText = 98285;
constexpr int32_t kExpectedCaptionsText = 98286;
constexpr int32_t kLooksLikeText = 98287;
constexpr int32_t kUnknownCaptionsText = 98288;
constexpr int32_t kExportOnceText = 98289;
constexpr int32_t kUnreadableText = 98293;
constexpr int32_t kWideRecordText = 98294;
constexpr int32_t kNoSuchListText = 98295;
constexpr int32_t kDamagedListSetText = 98296;
constexpr int32_t kNoMemoryText = 97202;

// A refusal names this many cells, then the count of the rest.
constexpr size_t kNamedCells = 5;

// A kind-15 file whose first line, or a line of a headerless one, is longer
// than this is read as seven-field records.
constexpr size_t kLongContactLine = 10000;

// A file the run did not take, named once however many steps refused it.
void NoteFailedFile(ImportRun& run, const std::string& fileName) {
    if (run.failedFiles.empty() || run.failedFiles.back() != fileName) run.failedFiles.push_back(fileName);
    std::erase_if(run.notes.told.ignoredColumns, [&](const auto& f) { return f.first == fileName; });
}

// A refused file ends the progress window's work when no file follows it
// (else the run goes on with the next file): the window closes before the
// message instead of staying behind it at the file's first rows.
void EndProgressBeforeRefusal() {
    if (ProgressStage + 1 >= ProgressStageCount) EndShow_Progress();
}

// A cell the file's column could not store.
struct CellProblem {
    int32_t line;
    std::string caption;
    std::string cell;
    std::string takes;
    // Why beyond what the field takes ("" when that says it all).
    std::string reason;
};

std::string RoutineText(const char* routine, int kind, const std::string& fileName) {
    return std::string(routine) + std::to_string(kind) + "--" + fileName;
}

std::string LineText(int32_t line) { return "\n" + GetLangText(kFailedLineText) + " " + std::to_string(line); }

// A list-set file that cannot be read or is damaged.
std::string ListSetRefusal(const std::string& listPath) {
    return GetLangText(kDamagedListSetText) + " (ImportFromFileListError)\n" + listPath;
}

// A refusal in words, with the routine's code beside them.
std::string RefusalText(int32_t wordsKey, const char* routine, int kind, const std::string& fileName) {
    return GetLangText(wordsKey) + " (" + RoutineText(routine, kind, fileName) + ")";
}

// A line or record without a cell that holds anything is no row.
bool AllCellsEmpty(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// Whether a cell holds text after a NUL, which TrimAndCutNul leaves out:
// every cell of a large file is asked.
bool LosesTextAtNul(std::string_view cell) {
    const size_t nul = cell.find('\0');
    return nul != std::string_view::npos &&
           cell.find_first_not_of(std::string_view(" \0", 2), nul) != std::string_view::npos;
}

// How reading a file ended.
enum class Outcome { Read, SevenColumns, Refused, Stopped };

class FileImport {
public:
    FileImport(ImportRun& run, int kind, const std::string& fileName)
        : run_(run),
          notes_(run.notes),
          kind_(kind),
          fileName_(fileName),
          limit_(GetListRowLimit(kind)),
          columns_(KindColumns(kind)),
          staging_(run.Staging()) {}

    bool Run();

private:
    Outcome ReadCsv(std::string_view text);
    Outcome ReadPage(std::string_view text);
    // False when the records start with a header instead (refused).
    bool ReadSevenFieldRecords(std::string_view text);

    // Maps the header cells; true when at least one names a data column.
    bool ParseHeaderCells(const std::vector<std::string>& cells);
    void SetSevenColumnMap();
    void TakeKind();
    // Imports the cells as the row the row-number column or the counter
    // names; false when the row check stopped the run.
    bool ImportRow(std::vector<std::string>& cells, int32_t counter);
    // A data record of a CSV file, split: imported unless all its cells are
    // empty; false when the row check stopped the run.
    bool ImportCsvRow(int32_t counter);
    // Each line break that the read columns' cells hold becomes one blank,
    // counted for the end of the run.
    void BlankCellBreaks(std::vector<std::string>& cells);
    // Works out every cell of a row once (WorkOutCell; a column of whole
    // cells keeps its own), noting each stored cell whose text is cut at a
    // NUL; every step after reads them so.
    void WorkOutCells(std::vector<std::string>& cells);
    // Stores a row into entry `row` and names what it leaves out or
    // replaces.
    void Store(int32_t row, const std::vector<std::string>& cells);
    void StoreCells(int32_t row, const std::vector<std::string>& cells);
    // Records the line that fills entry `row`; a row that fills an entry an
    // earlier row of the file filled replaces it, and is named.
    void PlaceRow(int32_t row, const std::vector<std::string>& cells);
    // The row number as the row gives it (the line counter's where it gives
    // none).
    std::string RowNumberText(int32_t row, const std::vector<std::string>& cells) const;
    // A row the staging did not put in use because the cell that would have
    // is empty.
    void NoteLeftOutRow(const std::vector<std::string>& cells);
    // Cells that no caption of the header names are not read: a text that
    // held an unquoted comma, or a column the header lacks.
    void NoteUncaptionedCells(const std::vector<std::string>& cells);
    void NoteUncaptionedCell(size_t position, std::string_view cell);
    void StepProgress();
    std::string CaptionOfId(int id) const;
    // While it lives, a note of a column id names the column's caption.
    struct CaptionScope {
        explicit CaptionScope(const FileImport* f) : notes(f->notes_) {
            notes.captionOfId = [f](int id) { return f->CaptionOfId(id); };
        }
        ~CaptionScope() { notes.captionOfId = nullptr; }
        CellNotes& notes;
        CaptionScope(const CaptionScope&) = delete;
        CaptionScope& operator=(const CaptionScope&) = delete;
    };
    // Nothing of the file is taken: its kind unflagged, its lists cleared.
    void Untake();
    void Fail(int32_t wordsKey, const char* routine, int32_t line, std::string_view why = {});
    // Whether the header cells are a file of the kind; refuses the file with
    // a message saying what was expected when not.
    bool ParseHeaderLine(std::string_view line, const std::vector<std::string>& cells);
    // How the header reads: in the current language, or, where that leaves
    // captions unknown, in the other language or reading that knows the
    // most of them, which becomes the file's language.
    HeaderMatch MatchFileLanguage(std::string_view line, const std::vector<std::string>& cells);
    void RefuseHeader(const HeaderMatch& match, const std::vector<std::string>& cells);
    // The separator (";" or a tab) that splits the header line into a list's
    // captions where commas do not; 0 when none does.
    char ForeignSeparator(std::string_view line);
    // The separator (";" or a tab) that the data record was written with
    // instead of commas: it splits the record into the header's cells,
    // each quoted whole or holding no quote, and its row-number cell reads
    // as a row number where the cells split at commas (`commaCells`) give
    // one; where commas too give the header's cells, only a row number that
    // commas do not give tells it. 0 when none does.
    char RowSeparator(std::string_view record, const std::vector<std::string>& commaCells) const;
    // The row-number cell of a row; null without a row-number column or
    // cell.
    const std::string* NumberCell(const std::vector<std::string>& cells) const;
    // Whether a row that commas split into the header's cells may be one
    // written with another separator: its row-number cell holds ";" or a
    // tab. Every row of a large file is asked.
    bool NumberCellHoldsSeparator(const std::vector<std::string>& cells) const {
        if (numberAt_ >= cells.size()) return false;
        for (const char c : cells[numberAt_])
            if (c == ';' || c == '\t') return true;
        return false;
    }
    // The row it names (RowNumberFromText); -1 without one. Worked: of cells
    // worked out.
    int32_t RowNumberOf(const std::vector<std::string>& cells) const;
    int32_t WorkedRowNumberOf(const std::vector<std::string>& cells) const;
    // `line` > 0: the data line so separated under a header of commas.
    void RefuseSeparator(char separator, int32_t line = 0);
    // A quoted cell that no closing quote ends: where it began.
    void RefuseOpenQuote(int32_t line, size_t cell);
    void NoteProblem(CellProblem problem) {
        if (problemCount_++ < kNamedCells) problems_.push_back(std::move(problem));
    }
    void RefuseCells();
    // Counts the replaced bytes of a file written in another language's bytes
    // (`text` as read) that stand in its data, the language's texts apart;
    // false when there are none (every one counts).
    bool NoteDataBytesApart(std::string_view text, bool afterHeader,
                            const std::function<std::string(size_t)>& captionOf);

    ImportRun& run_;
    CellNotes& notes_;
    int kind_;
    const std::string& fileName_;
    int32_t limit_;
    const ListKindColumns* columns_;
    ImportStaging& staging_;
    // Per header position: its column id and the column that stores it.
    std::vector<int16_t> ids_;
    std::vector<const ListColumn*> storing_;
    // Per header position: its caption as the file writes it.
    std::vector<std::string> captions_;
    // The header's layout (HeaderLayout).
    int layout_ = 0;
    // The header positions without a caption, and the row number's.
    std::vector<size_t> uncaptioned_;
    size_t numberAt_ = SIZE_MAX;
    // The first cells the file's columns could not store, and how many.
    std::vector<CellProblem> problems_;
    size_t problemCount_ = 0;
    CsvCells ImportCells;
    bool rowsLeftOut_ = false;
    // Whether the record being stored may hold a NUL: a CSV record is asked
    // once, not each of its cells.
    bool mayHoldNul_ = true;
    // The stored cells of the row being worked out whose text a NUL cuts:
    // their place, their whole text and what they became, noted as they are
    // stored (a cell the row check rewrote is no longer what was cut).
    struct NulCutCell {
        size_t place;
        std::string whole;
        std::string worked;
    };
    std::vector<NulCutCell> nulCuts_;
    int32_t steps_ = 0;
    ListFileReadings readings_;
    // The file's bytes as read where some read as no character of the code
    // page (ReadListFile).
    std::string bytes_;
    // The language of a file written under another of the program's
    // languages or locales; null: the current one's texts as they are.
    std::unique_ptr<FileLanguageScope> language_;
    // The header read only as another language's bytes in this code page:
    // the file was written under another locale.
    bool otherLocale_ = false;
    // A contact file without a header, read by the seven-field map from its
    // first line.
    bool headerless_ = false;
    // The file's first line was too long to be read as cells.
    bool longFirstLine_ = false;
};

bool FileImport::ParseHeaderCells(const std::vector<std::string>& cells) {
    // The map covers the header's own cells, so every column is found by its
    // caption wherever it stands.
    ids_.assign(cells.size(), -1);
    storing_.assign(cells.size(), nullptr);
    captions_.clear();
    for (const std::string& c : cells) captions_.push_back(TrimAndCutNul(c));
    uncaptioned_.clear();
    for (size_t i = 0; i < captions_.size(); ++i)
        if (captions_[i].empty()) uncaptioned_.push_back(i);
    bool recognised = false;
    numberAt_ = SIZE_MAX;
    for (size_t i = 0; i < cells.size(); ++i) {
        ids_[i] = static_cast<int16_t>(MapImportHeader(kind_, cells[i], layout_));
        if (columns_) storing_[i] = StoringColumn(*columns_, ids_[i]);
        if (ids_[i] > 0) recognised = true;
        if (ids_[i] == 0 && numberAt_ == SIZE_MAX) numberAt_ = i;
    }
    return recognised;
}

void FileImport::SetSevenColumnMap() {
    layout_ = 0;
    ids_.assign(kSevenColumns, -1);
    storing_.assign(kSevenColumns, nullptr);
    captions_.assign(kSevenColumns, std::string());
    uncaptioned_.clear();
    numberAt_ = SIZE_MAX;
    for (int i = 0; i < kSevenColumns; ++i) {
        ids_[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1);
        if (columns_) storing_[static_cast<size_t>(i)] = StoringColumn(*columns_, i + 1);
        if (const ListColumn* c = storing_[static_cast<size_t>(i)])
            captions_[static_cast<size_t>(i)] = c->caption.Text();
    }
}

void FileImport::TakeKind() {
    ClearImportList(staging_, kind_);
    staging_.ImportedKindFlags[static_cast<size_t>(kind_)] = true;
    KindPlaces& places = run_.places[static_cast<size_t>(kind_)];
    places.file = fileName_;
    places.layout = layout_;
    places.rowLines.assign(static_cast<size_t>(std::max(limit_, 0)), 0);
    places.captions.clear();
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] < 0) continue;
        const auto id = static_cast<size_t>(ids_[i]);
        if (places.captions.size() <= id) places.captions.resize(id + 1);
        places.captions[id] = captions_[i];
    }
}

std::string FileImport::CaptionOfId(int id) const {
    for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id) return captions_[i];
    if (columns_)
        for (const ListColumn& c : columns_->columns)
            if (c.id == id) return c.caption.Text();
    return {};
}

void FileImport::StepProgress() {
    // A file is one stage of the kind's row limit; steps beyond it (a file
    // read again in seven-field records) would run into the next stage.
    if (ProgressShown && steps_ < limit_) StepProgressItem();
    ++steps_;
}

void FileImport::Store(int32_t row, const std::vector<std::string>& cells) {
    PlaceRow(row, cells);
    StoreCells(row, cells);
    notes_.rowRepeats = false;
    if (!IsStagedEntryUsed(staging_, kind_, row - 1)) NoteLeftOutRow(cells);
}

void FileImport::PlaceRow(int32_t row, const std::vector<std::string>& cells) {
    std::vector<int32_t>& lines = run_.places[static_cast<size_t>(kind_)].rowLines;
    notes_.rowRepeats = false;
    if (row < 1 || static_cast<size_t>(row) > lines.size()) return;
    int32_t& line = lines[static_cast<size_t>(row - 1)];
    notes_.rowRepeats = line > 0;
    if (line > 0)
        CountNote(notes_.told.repeatedRows, 1, [&](NotedCells& noted) {
            noted.file = notes_.file;
            noted.line = notes_.line;
            noted.text = RowNumberText(row, cells);
            noted.value = std::to_string(line);
        });
    line = notes_.line;
}

std::string FileImport::RowNumberText(int32_t row, const std::vector<std::string>& cells) const {
    const std::string* cell = NumberCell(cells);
    return cell && WorkedRowNumberOf(cells) == row ? *cell : std::to_string(row);
}

void FileImport::NoteLeftOutRow(const std::vector<std::string>& cells) {
    const int16_t column = EmptyEntryColumn(kind_, ids_, cells);
    if (column < 0) return;
    CountNote(notes_.told.leftOutRows, 1, [&](NotedCells& noted) {
        std::vector<std::string> held;
        for (const std::string& c : cells)
            if (const std::string_view text = WorkedCell(c); !text.empty()) held.emplace_back(text);
        noted.file = notes_.file;
        noted.line = notes_.line;
        noted.caption = CaptionOfId(column);
        noted.text = QuotedList(held);
    });
}

void FileImport::NoteUncaptionedCells(const std::vector<std::string>& cells) {
    size_t first = cells.size();
    for (const size_t p : uncaptioned_)
        if (p < cells.size() && !cells[p].empty()) {
            first = p;
            break;
        }
    for (size_t p = ids_.size(); first == cells.size() && p < cells.size(); ++p)
        if (!cells[p].empty()) first = p;
    if (first < cells.size()) NoteUncaptionedCell(first, cells[first]);
}

void FileImport::NoteUncaptionedCell(size_t position, std::string_view cell) {
    notes_.Note(&ImportNotes::uncaptionedCells, std::string(), cell, std::to_string(position + 1));
}

void FileImport::StoreCells(int32_t row, const std::vector<std::string>& cells) {
    // Every cell is tried, so one pass names every cell the file must mend.
    ImportRowTarget target{staging_, notes_, kind_, row - 1};
    target.layout = layout_;
    const size_t n = std::min(cells.size(), storing_.size());
    for (size_t i = 0; i < n; ++i) {
        if (!storing_[i]) continue;
        target.present |= uint64_t{1} << (ids_[i] & 63);
        if (!(storing_[i]->wholeCell ? WorkedCell(cells[i]) : cells[i]).empty())
            target.given |= uint64_t{1} << (ids_[i] & 63);
        notes_.caption = &captions_[i];
        notes_.cellCut = false;
        for (const NulCutCell& cut : nulCuts_)
            if (cut.place == i && cells[i] == cut.worked) notes_.NulCut(cut.whole);
        try {
            storing_[i]->importCell(target, cells[i]);
        } catch (const ListCellError& e) {
            NoteProblem({notes_.line, captions_[i], std::string(WorkedCell(cells[i])), e.what(), e.reason});
        }
    }
    notes_.caption = nullptr;
    notes_.cellCut = false;
    if (columns_) {
        // A check of the whole row names the column it found empty.
        const CaptionScope scope(this);
        for (auto step : {columns_->finishRow, columns_->checkRow}) {
            if (!step) continue;
            try {
                step(target);
            } catch (const ListCellError& e) {
                NoteProblem({notes_.line, e.column >= 0 ? CaptionOfId(e.column) : std::string(), std::string(),
                             e.what(), e.reason});
            }
        }
    }
    if (notes_.emptyCells.count > 0 || notes_.keptCells.count > 0)
        notes_.TellEmptyCells(IsStagedEntryUsed(staging_, kind_, row - 1));
}

HeaderMatch FileImport::MatchFileLanguage(std::string_view line, const std::vector<std::string>& cells) {
    language_.reset();
    const HeaderMatch current = MatchHeader(kind_, line, cells);
    const auto fits = [](const HeaderMatch& m) { return m.identified && m.betterKind < 0; };
    const auto named = static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const std::string& c) { return !TrimAndCutNul(c).empty(); }));
    if (fits(current) && current.mapped >= named) return current;
    // Another language must know more of the header than the current one,
    // and the one that knows most reads it: a column of the user's own
    // stays one that no language knows, and a file of another list (a few
    // captions of fixed English) reads as before.
    std::optional<FileLanguage> best;
    int most = current.mapped;
    for (const FileLanguage& language : OtherFileLanguages()) {
        const FileLanguageScope scope(language);
        const HeaderMatch m = MatchHeader(kind_, line, cells);
        if (!fits(m) || m.mapped <= most) continue;
        best = language;
        most = m.mapped;
        if (most >= named) break;
    }
    if (best) language_ = std::make_unique<FileLanguageScope>(*best);
    otherLocale_ = best && best->reading != TextReading::AsWritten;
    // Again, so that the header's layout is the one the language that reads
    // the file gives it.
    return MatchHeader(kind_, line, cells);
}

bool FileImport::ParseHeaderLine(std::string_view line, const std::vector<std::string>& cells) {
    const HeaderMatch match = MatchFileLanguage(line, cells);
    layout_ = match.layout;
    if (!match.identified || match.betterKind >= 0) {
        // Captions that another separator would give: the separator is what
        // the user must mend first.
        const char separator = !match.identified && match.betterKind < 0 ? ForeignSeparator(line) : 0;
        if (separator != 0)
            RefuseSeparator(separator, notes_.line);
        else
            RefuseHeader(match, cells);
        return false;
    }
    ParseHeaderCells(cells);
    std::vector<std::string> unknown;
    for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] < 0 && !captions_[i].empty()) unknown.push_back(captions_[i]);
    if (!unknown.empty()) notes_.told.ignoredColumns.emplace_back(fileName_, std::move(unknown));
    TakeKind();
    if (kind_ == kPortContacts && columns_)
        for (const ListColumn& c : columns_->columns)
            if (SwitchHides(*columns_, c) && std::find(ids_.begin(), ids_.end(), c.id) == ids_.end())
                staging_.ContactTextsNotInFile |= static_cast<uint8_t>(1u << c.contactSwitch);
    return true;
}

void FileImport::RefuseHeader(const HeaderMatch& match, const std::vector<std::string>& cells) {
    // Says what the file is, what a file of the list holds, and where to see
    // the layout; the routine's code stands beside the words.
    std::string text = GetLangText(kNotThisListText) + " " + Quoted(KindName(kind_)) + " (" +
                       RoutineText("ImportFromFileError---", kind_, fileName_) + ")\n" + fileName_;
    std::vector<std::string> expected;
    if (columns_)
        for (int16_t id : IdentifyingColumns(kind_))
            for (const ListColumn& c : columns_->columns)
                if (c.id == id) {
                    expected.push_back((c.langCaption.Empty() ? c.caption : c.langCaption).Text());
                    break;
                }
    text += "\n" + GetLangText(kExpectedCaptionsText) + " " + QuotedList(expected);
    if (match.betterKind >= 0) text += "\n" + GetLangText(kLooksLikeText) + " " + Quoted(KindName(match.betterKind));
    std::vector<std::string> unknown;
    for (const std::string& c : cells) {
        const std::string caption = TrimAndCutNul(c);
        if (!caption.empty() && MapImportHeader(kind_, caption, match.layout) < 0) unknown.push_back(caption);
    }
    if (!unknown.empty()) text += "\n" + GetLangText(kUnknownCaptionsText) + " " + QuotedList(unknown);
    text += "\n" + GetLangText(kExportOnceText);
    EndProgressBeforeRefusal();
    MsgBox(text);
}

char FileImport::ForeignSeparator(std::string_view line) {
    for (const char separator : {';', '\t'}) {
        if (line.find(separator) == std::string_view::npos) continue;
        CsvCells split;
        SplitCsvLine(line, split, separator);
        const HeaderMatch match = MatchHeader(kind_, line, split.cells);
        if (match.identified || match.betterKind >= 0 ||
            (kind_ == kPortDigitalContacts && IsSevenFieldRecord(split.cells)))
            return separator;
    }
    return 0;
}

char FileImport::RowSeparator(std::string_view record, const std::vector<std::string>& commaCells) const {
    const bool headerCells = commaCells.size() == ids_.size();
    for (const char separator : {';', '\t'}) {
        if (record.find(separator) == std::string_view::npos || !SplitsWholeAt(record, separator, ids_.size()))
            continue;
        CsvCells split;
        SplitCsvLine(record, split, separator);
        if (split.cells.size() != ids_.size()) continue;
        const bool numbered = RowNumberOf(split.cells) >= 1, commaNumbered = RowNumberOf(commaCells) >= 1;
        if (headerCells ? numbered && !commaNumbered : numbered || !commaNumbered) return separator;
    }
    return 0;
}

const std::string* FileImport::NumberCell(const std::vector<std::string>& cells) const {
    return numberAt_ < cells.size() ? &cells[numberAt_] : nullptr;
}

int32_t FileImport::RowNumberOf(const std::vector<std::string>& cells) const {
    const std::string* cell = NumberCell(cells);
    return cell ? RowNumberFromText(kind_, *cell) : -1;
}

int32_t FileImport::WorkedRowNumberOf(const std::vector<std::string>& cells) const {
    const std::string* cell = NumberCell(cells);
    return cell ? RowNumberOfCell(kind_, *cell) : -1;
}

void FileImport::RefuseSeparator(char separator, int32_t line) {
    const std::string named = separator == '\t' ? GetLangText(kTabsText) : Quoted(std::string(1, separator));
    const std::string place = line > 0 ? PlaceText(fileName_, line, std::string()) : fileName_;
    EndProgressBeforeRefusal();
    MsgBox(GetLangText(kSeparatorText) + " " + named + " (" + RoutineText("ImportFromFileError---", kind_, fileName_) +
           ")\n" + place + "\n" + GetLangText(kCommasText));
}

void FileImport::RefuseOpenQuote(int32_t line, size_t cell) {
    EndProgressBeforeRefusal();
    MsgBox(RefusalText(kOpenQuoteText, "ImportFromFileError---", kind_, fileName_) + "\n" +
           GetLangText(kCellBeginsText) + " " +
           PlaceText(fileName_, line, cell < captions_.size() ? captions_[cell] : std::string()));
}

void FileImport::RefuseCells() {
    std::string text =
        GetLangText(kRefusedCellsText) + " (" + RoutineText("ImportFromFileErrorr---", kind_, fileName_) + ")";
    for (size_t i = 0; i < problems_.size() && i < kNamedCells; ++i) {
        const CellProblem& p = problems_[i];
        text += "\n" + PlaceText(fileName_, p.line, p.caption);
        if (!p.caption.empty()) text += ": " + Quoted(p.cell);
        if (!p.reason.empty()) text += "; " + p.reason;
        text += "; " + GetLangText(kTakesText) + " " + p.takes;
    }
    if (problemCount_ > kNamedCells)
        text += "\n" + GetLangText(kMoreCellsText) + " " + std::to_string(problemCount_ - kNamedCells);
    // The run ends with this file.
    EndShow_Progress();
    MsgBox(text);
}

void FileImport::WorkOutCells(std::vector<std::string>& cells) {
    nulCuts_.clear();
    const bool mayHoldNul = mayHoldNul_;
    for (size_t i = 0, n = cells.size(); i < n; ++i) {
        std::string& cell = cells[i];
        // Most cells are worked out as they stand: every cell of a large file
        // is asked.
        if (!mayHoldNul && (cell.empty() || (cell.front() != ' ' && cell.back() != ' '))) continue;
        const ListColumn* column = i < storing_.size() ? storing_[i] : nullptr;
        if (mayHoldNul && column && LosesTextAtNul(cell)) {
            nulCuts_.push_back({i, cell, {}});
            if (!column->wholeCell) WorkOutCell(cell);
            nulCuts_.back().worked = cell;
        } else if (!column || !column->wholeCell) {
            WorkOutCell(cell);
        }
    }
}

bool FileImport::ImportRow(std::vector<std::string>& cells, int32_t counter) {
    WorkOutCells(cells);
    if (cells.size() > ids_.size() || !uncaptioned_.empty()) NoteUncaptionedCells(cells);
    // A row that lacks its last cells, as hand-made files and some programs
    // write it, holds them empty: they are stored, counted and named as the
    // same cells left empty would be.
    cells.resize(ids_.size());
    int32_t row = -1;
    for (size_t i = 0; i < cells.size(); ++i)
        if (ids_[i] == 0) {
            row = RowNumberOfCell(kind_, cells[i]);
            break;
        }
    if (row < 1) row = counter;
    if (kind_ != kPortDigitalContacts && run_.rowCheck) {
        // A cell the check changes is named by its column.
        const CaptionScope scope(this);
        if (!run_.rowCheck(run_, kind_, row, std::span<const int16_t>(ids_.data(), cells.size()), cells)) return false;
    }
    Store(row, cells);
    return true;
}

bool FileImport::ImportCsvRow(int32_t counter) {
    return AllCellsEmpty(ImportCells.cells) || ImportRow(ImportCells.cells, counter);
}

void FileImport::BlankCellBreaks(std::vector<std::string>& cells) {
    const size_t n = std::min(cells.size(), ids_.size());
    for (size_t i = 0; i < n; ++i)
        if (ids_[i] >= 0) notes_.Note(&ImportNotes::lineBreaks, captions_[i], {}, {}, BlankLineBreaks(cells[i]));
}

Outcome FileImport::ReadCsv(std::string_view text) {
    CsvRecordReader records(text);
    int32_t counter = 0;
    while (records.Next(ImportCells)) {
        const std::string_view record = records.Record();
        if (record.empty()) continue;
        notes_.line = records.Line();
        // A quote left open ran to the end of the file: nothing of it can be
        // told apart.
        if (records.OpenQuoteLine() > 0 && counter <= limit_) {
            RefuseOpenQuote(records.OpenQuoteLine(), records.OpenQuoteCell());
            return Outcome::Refused;
        }
        // A header read tells where every column is, however long a later
        // line: seven-field records would move each cell of a file that
        // numbers its rows one column on.
        if (kind_ == kPortDigitalContacts && (counter == 0 || headerless_) && record.size() > kLongContactLine &&
            CharacterCount(record) > kLongContactLine) {
            longFirstLine_ = counter == 0;
            return Outcome::SevenColumns;
        }
        if (counter > limit_) {
            rowsLeftOut_ = true;
            break;
        }
        if (ImportCells.tooMany) MsgBox("Data Error," + std::string(record));
        if (counter == 0) {
            if (kind_ == kPortDigitalContacts && IsSevenFieldRecord(ImportCells.cells)) {
                // A headerless contact file: its first line is row 1.
                headerless_ = true;
                SetSevenColumnMap();
                TakeKind();
                if (records.CellBreaks() > 0) BlankCellBreaks(ImportCells.cells);
                WorkOutCells(ImportCells.cells);
                Store(1, ImportCells.cells);
                StepProgress();
                counter = 2;
                continue;
            }
            if (!ParseHeaderLine(record, ImportCells.cells)) return Outcome::Refused;
            counter = 1;
            continue;
        }
        // Rows separated otherwise than their header would read as one cell,
        // or, where a text or a decimal comma holds a comma, as cells in the
        // wrong columns: the file is refused as such a header is, before any
        // row asks a question.
        if (ids_.size() > 1 && (ImportCells.cells.size() != ids_.size() || NumberCellHoldsSeparator(ImportCells.cells)))
            if (const char separator = RowSeparator(record, ImportCells.cells); separator != 0) {
                RefuseSeparator(separator, notes_.line);
                return Outcome::Refused;
            }
        if (records.CellBreaks() > 0) BlankCellBreaks(ImportCells.cells);
        mayHoldNul_ = record.find('\0') != std::string_view::npos;
        if (!ImportCsvRow(counter)) return Outcome::Stopped;
        StepProgress();
        ++counter;
    }
    if (counter == 0) {
        // No line at all: no header either.
        RefuseHeader(HeaderMatch{}, {});
        return Outcome::Refused;
    }
    return Outcome::Read;
}

Outcome FileImport::ReadPage(std::string_view text) {
    FieldReader fields(text);
    std::vector<std::string> cells;
    int32_t counter = 0;
    constexpr std::string_view kBreak = "<br/>";
    while (!fields.AtEnd()) {
        std::string field = fields.Next();
        notes_.line = fields.Line();
        if (cells.size() >= static_cast<size_t>(kMaxCsvCells)) {
            EndProgressBeforeRefusal();
            MsgBox(RefusalText(kWideRecordText, "ImportFromFileError---", kind_, fileName_) + LineText(notes_.line));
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
            if (kind_ == kPortDigitalContacts && IsSevenFieldRecord(cells)) return Outcome::SevenColumns;
            if (!ParseHeaderLine(std::string_view(), cells)) return Outcome::Refused;
        } else {
            if (counter > limit_) {
                rowsLeftOut_ = true;
                break;
            }
            if (!ImportRow(cells, counter)) return Outcome::Stopped;
            StepProgress();
        }
        ++counter;
        cells.assign(1, std::move(next));
    }
    // A record that no "<br/>" closed is not imported.
    if (counter == 0) {
        RefuseHeader(HeaderMatch{}, cells);
        return Outcome::Refused;
    }
    return Outcome::Read;
}

bool FileImport::ReadSevenFieldRecords(std::string_view text) {
    // The whole file again from its start, one record per line, whatever
    // was staged from it before.
    mayHoldNul_ = true;
    SetSevenColumnMap();
    TakeKind();
    FieldReader fields(text);
    std::vector<std::string> cells;
    int32_t counter = 1;
    bool headerSeen = false;
    while (!fields.AtEnd()) {
        cells.clear();
        bool lineEnded = false;
        int32_t line = 0;
        // The first field beyond the seventh that holds anything, and its
        // place: it is dropped, and named.
        std::string beyond;
        size_t beyondAt = 0;
        size_t count = 0;
        do {
            std::string field = fields.Next(lineEnded);
            if (cells.empty()) line = fields.Line();
            if (cells.size() < static_cast<size_t>(kSevenColumns)) {
                cells.push_back(std::move(field));
            } else if (beyond.empty() && !WorkedCell(field).empty()) {
                beyond = WorkedCell(field);
                beyondAt = count;
            }
            ++count;
        } while (!lineEnded);
        cells.resize(kSevenColumns);
        notes_.line = line;
        if (AllCellsEmpty(cells)) continue;
        if (counter == 1 && !headerSeen && !IsSevenFieldRecord(cells)) {
            // A first line whose radio ID is no number is a header: the
            // list's own is passed over, any other refuses the file.
            if (!ParseHeaderLine(std::string_view(), cells)) return false;
            SetSevenColumnMap();
            headerSeen = true;
            // The header was not what the file was read by.
            if (longFirstLine_) notes_.told.headerlessFiles.push_back(fileName_);
            continue;
        }
        if (counter > limit_) {
            rowsLeftOut_ = true;
            break;
        }
        if (!beyond.empty()) NoteUncaptionedCell(beyondAt, beyond);
        WorkOutCells(cells);
        Store(counter, cells);
        StepProgress();
        ++counter;
    }
    return true;
}

void FileImport::Untake() {
    DropImportList(staging_, kind_);
    staging_.ImportedKindFlags[static_cast<size_t>(kind_)] = false;
    NoteFailedFile(run_, fileName_);
}

void FileImport::Fail(int32_t wordsKey, const char* routine, int32_t line, std::string_view why) {
    // The file is not taken at all.
    Untake();
    EndProgressBeforeRefusal();
    MsgBox(RefusalText(wordsKey, routine, kind_, fileName_) + (line > 0 ? LineText(line) : std::string()) +
           (why.empty() ? std::string() : "\n" + fileName_ + ": " + std::string(why)));
}

bool FileImport::Run() {
    std::string text;
    const bool page = fileName_.size() >= 4 && fileName_.compare(fileName_.size() - 4, 4, ".cgi") == 0;
    if (FileReadFault fault;
        !ReadListFile(fileName_, kMaxListFileBytes, text, fault, readings_, page ? -1 : kind_, &bytes_)) {
        Fail(kUnreadableText, "ImportFromFileErrorr---", 0, FileReadFaultReason(fault));
        return true;
    }
    ImportNotes before = notes_.told;
    notes_.file = fileName_;
    try {
        Outcome outcome = page ? ReadPage(text) : ReadCsv(text);
        if (outcome == Outcome::SevenColumns) {
            run_.SevenColumnMode = true;
            rowsLeftOut_ = false;
            problems_.clear();
            problemCount_ = 0;
            outcome = ReadSevenFieldRecords(text) ? Outcome::Read : Outcome::Refused;
        }
        if (outcome == Outcome::Stopped) return false;
        if (outcome == Outcome::Refused) {
            Untake();
            notes_.told = std::move(before);
            return true;
        }
    } catch (const ListCellError&) {
        notes_.told = std::move(before);
        Fail(kRefusedCellsText, "ImportFromFileErrorr---", notes_.line);
        return true;
    } catch (const std::bad_alloc&) {
        // The lists of the file's kind, or its rows, are more than the
        // memory holds: the file is not taken and the run ends, in words.
        Untake();
        notes_.told = std::move(before);
        EndShow_Progress();
        MsgBox(fileName_ + ": " + GetLangText(kNoMemoryText), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!problems_.empty()) {
        // Cells the fields cannot hold: the file is not taken and the run
        // ends, so nothing of it is committed.
        Untake();
        notes_.told = std::move(before);
        RefuseCells();
        return false;
    }
    // A contact page's records are no lines split at commas: its cell goes
    // without a column.
    const auto captionOf = [&](size_t cell) {
        return !page && cell < captions_.size() ? captions_[cell] : std::string();
    };
    NoteReadings(notes_.told, fileName_, readings_, captionOf);
    // A header's captions are matched on their own, also another language's
    // whose bytes this code page has no character for: only what follows the
    // header counts.
    const ListFileReadings& r = readings_;
    const bool afterHeader = !page && !run_.SevenColumnMode;
    if (!otherLocale_ || !NoteDataBytesApart(text, afterHeader, captionOf)) {
        if (afterHeader)
            NoteReplacedBytes(notes_.told, fileName_, r.replacedAfterFirst, r.replacedAfterFirstLine,
                              captionOf(r.replacedAfterFirstCell), r.replacedReading);
        else
            NoteReplacedBytes(notes_.told, fileName_, r.replaced, r.replacedLine, captionOf(r.replacedCell),
                              r.replacedReading);
    }
    if (rowsLeftOut_) MsgBox(GetLangText(kRowsLeftOutText) + "\n" + fileName_);
    return true;
}

bool FileImport::NoteDataBytesApart(std::string_view text, bool afterHeader,
                                    const std::function<std::string(size_t)>& captionOf) {
    // A file of the program's own written under another locale holds its
    // choices in that language's bytes too, which were matched as such: what
    // this code page lacks there is no one's data, and its names read garbled
    // as any file written under another locale. The bytes tell which of the
    // "?" of the text stand for data.
    const ListFileReadings& r = readings_;
    if ((afterHeader ? r.replacedAfterFirst : r.replaced) == 0 || !language_ ||
        r.replacedReading != CodePageName(SystemCodePage()))
        return false;
    ReplacedDataBytes data;
    if (!CountReplacedDataBytes(bytes_, text, SystemCodePage(), afterHeader, language_->TextsWithReplacedBytes(), data))
        return false;
    NoteReplacedBytes(notes_.told, fileName_, data.count, data.line, captionOf(data.cell), r.replacedReading);
    return true;
}

}  // namespace

int32_t ImportLineOfRow(const ImportRun& run, int kind, int32_t row) {
    if (!IsListPortKind(kind)) return 0;
    const std::vector<int32_t>& lines = run.places[static_cast<size_t>(kind)].rowLines;
    if (row < 1 || static_cast<size_t>(row) > lines.size()) return 0;
    return lines[static_cast<size_t>(row - 1)];
}

ImportRun BeginImportRun() { return ImportRun(); }

int32_t RowNumberFromText(int kind, std::string_view text) { return RowNumberOfCell(kind, WorkedCell(text)); }

int32_t RowNumberOfCell(int kind, std::string_view t) {
    if (kind == kPortOneKeys) {
        for (int32_t key = 1; key <= GetListRowLimit(kind); ++key)
            if (GetKeyName(key, CellText) == t) return key;
        return -1;
    }
    double v = 0;
    if (!CellNumber(t, v) || v > GetListRowLimit(kind)) return -1;
    const double row = RoundHalfEven(v);
    return row >= 1 ? static_cast<int32_t>(row) : -1;
}

bool ImportFromFile(ImportRun& run, int kind, const std::string& fileName) {
    run.SevenColumnMode = false;
    if (GetListRowLimit(kind) < 0) {
        EndProgressBeforeRefusal();
        MsgBox(RefusalText(kNoSuchListText, "ImportFromFileError---", kind, fileName));
        NoteFailedFile(run, fileName);
        return true;
    }
    ScopedListTextCache texts;
    FileImport file(run, kind, fileName);
    return file.Run();
}

bool ImportFromFileList(ImportRun& run, const std::string& listPath) {
    std::string text;
    ListFileReadings readings;
    if (FileReadFault fault; !ReadListFile(listPath, kMaxListSetFileBytes, text, fault, readings, -1)) {
        MsgBox(ListSetRefusal(listPath) + ": " + FileReadFaultReason(fault));
        return false;
    }
    NoteReadings(run.notes.told, listPath, readings, [](size_t) { return std::string(); });
    NoteReplacedBytes(run.notes.told, listPath, readings.replaced, readings.replacedLine, std::string(),
                      readings.replacedReading);
    FieldReader fields(text);
    int32_t count = 0;
    if (!NumberTextToLong(fields.Next(), count)) {
        MsgBox(ListSetRefusal(listPath));
        return false;
    }
    if (count <= 0) return false;
    std::vector<ListFileEntry> entries;
    for (int32_t i = 0; i < count; ++i) {
        int32_t kind = 0;
        if (fields.AtEnd() || !NumberTextToLong(fields.Next(), kind) || fields.AtEnd()) {
            MsgBox(ListSetRefusal(listPath));
            return false;
        }
        entries.push_back({kind, fields.Next()});
    }
    ResetProgress();
    for (const ListFileEntry& e : entries) AddProgressStage(GetListRowLimit(e.kind));
    ShowProgress(GetLangText(kImportProgressText));
    for (const ListFileEntry& e : entries) {
        const int32_t stage = ProgressStage;
        if (!ImportFromFile(run, e.kind, ListSetMemberPath(listPath, e.fileName))) {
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
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

std::string ListSetMemberPath(std::string_view listPath, std::string_view fileName) {
    if (!fileName.empty() && fileName.front() == '/') return std::string(fileName);
    const std::string folder = FolderOfPath(listPath);
    return folder.empty() ? std::string(fileName) : JoinPath(folder, fileName);
}

}  // namespace vq
