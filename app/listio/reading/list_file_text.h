// The text layer of list files: decoding the bytes, cutting the text into
// records and splitting them into cells, writing cells, and the delimited
// fields of list-set files, contact pages and seven-field contact records.
// Works on decoded UTF-8 text; no message boxes here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace vq {

// A line holds at most this many cells.
inline constexpr int kMaxCsvCells = 100;

// A cell of a list file that reads differently the two ways: the record that
// holds it (1-based line), its 0-based place in the record, split at commas,
// and its text in the reading taken and in the other.
struct ReadingCell {
    int32_t line = 0;
    size_t cell = 0;
    std::string taken;
    std::string other;
};

// A list file without a byte-order mark whose bytes read both as UTF-8 and in
// the system code page, with different texts: the reading taken, the cell
// shown beside it, and the cells that favour the other reading.
struct ListFileReadings {
    bool both = false;      // false: one reading only, or both the same
    bool tookUtf8 = false;  // the likelier reading, taken unless the user chooses
    // The cells do not decide between the readings: the user should be
    // asked which one the file is in.
    bool bothLikely = false;
    CodePage codePage = CodePage::Windows1252;
    // The cell shown: in a close call the one that makes the file doubtful
    // (the one that leans furthest to the other reading), else the first
    // that reads differently.
    int32_t line = 0;
    size_t cell = 0;
    std::string taken;
    std::string other;
    // Cells that clearly favour the reading not taken, though many more
    // favour the one taken: how many (each repeated cell once), and the
    // first of them.
    int64_t contrary = 0;
    std::vector<ReadingCell> contraryCells;
    // Byte sequences of any file that are no character of the reading taken
    // (bytes the code page has no character for, a UTF-16 file's last odd
    // byte or lone surrogate), each read as "?": how many, the reading
    // ("UTF-16" or the code page's name), and the record and cell of the
    // first, as above.
    size_t replaced = 0;
    std::string replacedReading;
    int32_t replacedLine = 0;
    size_t replacedCell = 0;
    // Of those, the ones after the first record, and the first of them: a
    // list file's header is matched against captions of its own, and its
    // bytes are no one's data.
    size_t replacedAfterFirst = 0;
    int32_t replacedAfterFirstLine = 0;
    size_t replacedAfterFirstCell = 0;
};

// Which reading a file without a mark that reads both ways takes: the
// likelier, or the one a person chose.
enum class ListFileReading { Likelier, Utf8, CodePage };

// The bytes of a list file as text. A file that starts with the UTF-8
// byte-order mark is UTF-8 (the mark dropped), one that starts with a UTF-16
// mark (either byte order) UTF-16. Without a mark, bytes that are not
// well-formed UTF-8 are in the system code page, and so are bytes well-formed
// both ways whose cells decide for the code page (WeighReadings,
// ChooseReading), or which are a close call whose likelier reading is the
// code page's, or for which a person chose it; any others are UTF-8.
// `kept`, when given, receives the bytes as read where the text may have to
// be worked out of them again: a close call (readings.bothLikely), which a
// person may answer with the other reading, and bytes that read as no
// character of the code page (which of them stand in data); else it is
// left empty.
std::string DecodeListFileBytes(std::string bytes, ListFileReadings& readings,
                                ListFileReading reading = ListFileReading::Likelier, std::string* kept = nullptr);
std::string DecodeListFileBytes(std::string bytes);

// The cells of one line or record.
struct CsvCells {
    std::vector<std::string> cells;  // at most kMaxCsvCells
    bool tooMany = false;            // the record held more cells than that
};

// Reads a CSV text record by record, as spreadsheets write it: a record ends
// at a line end (CR LF, CR or LF), except inside a cell that opens with a
// double quote, which runs to its closing quote across line ends and keeps
// them as they stand. Within that, cells split as files were always read: a
// double quote is kept only where the quotes seen in the cell so far are
// even and not none, so enclosing quotes go and a doubled quote inside a
// quoted cell gives one; the separator ends the cell only outside quotes.
// Cells are stored as they stand except the last, which loses its trailing
// blanks and is cut at a NUL character. Splitting stops at the 101st cell
// and sets tooMany; the record is still read to its end. A cell that took a
// line break and whose closing quote has text behind it was no quoted cell
// of a spreadsheet but an undoubled quote: its record is read again up to
// its first line end, as files were read before.
class CsvRecordReader {
public:
    explicit CsvRecordReader(std::string_view text, char separator = ',');
    // Splits the next record into `out` (an empty line gives one empty
    // cell); false at the end of the text.
    bool Next(CsvCells& out);
    // The record read last without its line end, and the 1-based line it
    // began on.
    std::string_view Record() const { return record_; }
    int32_t Line() const { return line_; }
    // The line breaks its cells hold.
    int32_t CellBreaks() const { return breaks_; }
    // A cell of it that opened with a quote and met the end of the text
    // before its closing quote: the line the cell began on (0: none) and its
    // 0-based place in the record.
    int32_t OpenQuoteLine() const { return openLine_; }
    size_t OpenQuoteCell() const { return openCell_; }

private:
    // Reads the record at pos_; false (nothing kept) when a cell that ran
    // across a line end had text behind its closing quote.
    bool Read(CsvCells& out, bool acrossLines);

    std::string_view text_;
    char separator_;
    // The characters that end a run of plain ones.
    std::array<bool, 256> stops_{};
    size_t pos_ = 0;
    int32_t nextLine_ = 1;
    std::string_view record_;
    int32_t line_ = 0;
    int32_t breaks_ = 0;
    int32_t openLine_ = 0;
    size_t openCell_ = 0;
    // Cells beyond the hundredth are read into this and dropped.
    std::string overflow_;
};

// Splits one line (without its line end) as CsvRecordReader splits a record.
void SplitCsvLine(std::string_view line, CsvCells& out, char separator = ',');

// Replaces every line break of the text (CR LF, CR or LF) by one blank;
// returns how many there were.
size_t BlankLineBreaks(std::string& text);

// Appends `text` as one quoted cell, its quotes doubled so that it reads back
// as written.
void AppendCsvCell(std::string& line, std::string_view text);

// Reads delimited fields: a comma or a line end (CR LF, CR, LF) ends a field;
// a field that starts with a double quote (after blanks) runs to the closing
// quote, may hold commas, and reads a doubled quote as one; what follows the
// closing quote up to the delimiter is dropped. Unquoted fields are kept as
// they stand.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The next field; `lineEnded` tells whether a line end (or the end of the
    // text) closed it.
    std::string Next(bool& lineEnded);
    std::string Next() {
        bool ended = false;
        return Next(ended);
    }
    // The 1-based line on which the field read last began.
    int32_t Line() const { return fieldLine_; }

private:
    // Consumes a line end at pos_, if there is one.
    bool TakeLineEnd();

    std::string_view text_;
    size_t pos_ = 0;
    int32_t line_ = 1;
    int32_t fieldLine_ = 1;
};

// The number of characters of a UTF-8 text.
size_t CharacterCount(std::string_view utf8);

}  // namespace vq
