#include "listio/import/read_list_file.h"

#include <new>
#include <utility>

#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/import/import_rows.h"
#include "listio/import/import_texts.h"
#include "listio/reading/file_language.h"
#include "listio/reading/list_file_text.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int32_t kBothLikelyText = 97310;
constexpr int32_t kReadAsText = 97311;

// The text of a list or list-set file's bytes in `reading`, with the bytes
// kept where they may be read again (DecodeListFileBytes); a memory that
// cannot hold it is a refusal like any other.
bool Decode(std::string bytes, std::string& text, FileReadFault& fault, ListFileReadings& readings,
            ListFileReading reading, std::string* kept) {
    try {
        text = DecodeListFileBytes(std::move(bytes), readings, reading, kept);
    } catch (const std::bad_alloc&) {
        fault.kind = FileReadFault::Kind::OutOfMemory;
        return false;
    }
    return true;
}

// The column that stores cell `cell` of a CSV text's records, and its
// caption: the one its header (the first line that holds anything) names
// there, in any of the program's languages, or in a headerless contact file
// the seven fields' own; no column where none stores cells.
struct CellColumn {
    const ListColumn* column = nullptr;
    std::string caption;
};
CellColumn ColumnAt(int kind, std::string_view text, size_t cell) {
    CellColumn out;
    CsvRecordReader records(text);
    CsvCells cells;
    bool found = false;
    while (!found && records.Next(cells)) found = !records.Record().empty();
    if (!found || cell >= cells.cells.size()) return out;
    const ListKindColumns* columns = KindColumns(kind);
    if (kind == kPortDigitalContacts && IsSevenFieldRecord(cells.cells)) {
        out.column = columns && cell < static_cast<size_t>(kSevenColumns)
                         ? StoringColumn(*columns, static_cast<int>(cell) + 1)
                         : nullptr;
        if (out.column) out.caption = out.column->caption.Text();
        return out;
    }
    out.caption = TrimAndCutNul(cells.cells[cell]);
    if (!columns) return out;
    int id = MapImportHeader(kind, out.caption, HeaderLayout(kind, records.Record()));
    for (const FileLanguage& language : OtherFileLanguages()) {
        if (id >= 0) break;
        const FileLanguageScope scope(language);
        id = MapImportHeader(kind, out.caption, HeaderLayout(kind, records.Record()));
    }
    out.column = StoringColumn(*columns, id);
    return out;
}

// A reading of a cell as the question shows it: the text, and where its
// column is a field of plain ASCII, what the field will hold of it.
std::string ReadingOfCell(const std::string& reading, const std::string& cell, const ListColumn* column) {
    std::string t = reading + ": " + Quoted(cell);
    if (!column || column->asciiBytes == 0) return t;
    const std::string trimmed = TrimAndCutNul(cell);
    const std::string held = Utf16ToUtf8(FittedText(trimmed, true, column->asciiBytes));
    if (held != trimmed) t += " " + GetLangText(kFieldHoldsText) + " " + Quoted(held);
    return t;
}

// Asks which reading a file that reads likely both ways takes; true for the
// likelier, which Enter, Escape and the close box give: a person who does not
// choose gets what the import takes with no one to ask.
bool KeepLikelierReading(const std::string& path, const ListFileReadings& r, const CellColumn& where) {
    const std::string utf8 = "UTF-8", cp = CodePageName(r.codePage);
    const std::string& likelier = r.tookUtf8 ? utf8 : cp;
    const std::string& other = r.tookUtf8 ? cp : utf8;
    std::string question = GetLangText(kReadAsText);
    if (const size_t at = question.find("%1"); at != std::string::npos) question.replace(at, 2, likelier);
    if (const size_t at = question.find("%2"); at != std::string::npos) question.replace(at, 2, other);
    const std::string text = GetLangText(kBothLikelyText) + "\n" + GetLangText(kDoubtfulCellText) + " " +
                             PlaceText(path, r.line, where.caption) + "\n" +
                             ReadingOfCell(likelier, r.taken, where.column) + "\n" +
                             ReadingOfCell(other, r.other, where.column) + "\n\n" + question;
    return MsgBox(text, MsgButtons::YesNoEscapeYes, MsgIcon::Question) != MsgResult::No;
}

}  // namespace

bool ReadListFile(const std::string& path, uint64_t limit, std::string& text, FileReadFault& fault,
                  ListFileReadings& readings, int kind, std::string* bytes) {
    std::string read;
    if (!ReadUserFile(path, limit, read, fault)) return false;
    // The bytes of a close call are kept while the question is asked.
    const bool ask = CanAskQuestions();
    std::string kept;
    if (!Decode(std::move(read), text, fault, readings, ListFileReading::Likelier, ask || bytes ? &kept : nullptr))
        return false;
    if (!readings.bothLikely || !ask) {
        if (bytes && readings.replaced > 0) *bytes = std::move(kept);
        return true;
    }
    const CellColumn where = kind >= 0 ? ColumnAt(kind, text, readings.cell) : CellColumn{};
    if (!KeepLikelierReading(path, readings, where)) {
        // The likelier reading's text is no longer needed: the other is made
        // of the same bytes.
        const ListFileReading other = readings.tookUtf8 ? ListFileReading::CodePage : ListFileReading::Utf8;
        text.clear();
        text.shrink_to_fit();
        if (!Decode(std::move(kept), text, fault, readings, other, nullptr)) return false;
    }
    readings.both = false;
    return true;
}

}  // namespace vq
