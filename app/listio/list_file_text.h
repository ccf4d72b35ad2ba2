// The text layer of list files: decoding the bytes, cutting the text into
// lines, splitting a CSV line into cells, writing cells, and the delimited
// fields of list-set files, contact pages and seven-field contact records.
// Works on decoded UTF-8 text; no message boxes here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// A line holds at most this many cells.
inline constexpr int kMaxCsvCells = 100;

// The bytes of a list file as text: a file that starts with the UTF-8
// byte-order mark is UTF-8 (the mark dropped); a file without it whose bytes
// are well-formed UTF-8 is UTF-8 too; any other is in the system code page.
std::string DecodeListFileBytes(std::string bytes);

// Cuts a text into lines ended by CR LF, CR or LF; the last line needs no end.
class LineCutter {
public:
    explicit LineCutter(std::string_view text) : text_(text) {}
    // The next line (empty lines included) and its 1-based number; false at
    // the end of the text.
    bool Next(std::string_view& line, int32_t& number);

private:
    std::string_view text_;
    size_t pos_ = 0;
    int32_t number_ = 0;
};

// The cells of one line.
struct CsvCells {
    std::vector<std::string> cells;  // at most kMaxCsvCells
    bool tooMany = false;            // the line held more cells than that
};

// Splits one line (without its line end). A double quote is kept only where
// the quotes seen in the cell so far are even and not none, so enclosing
// quotes go and a doubled quote inside a quoted cell gives one; a comma ends
// the cell only outside quotes. Cells are stored as they stand except the
// last, which loses its trailing blanks and is cut at a NUL character.
// Splitting stops at the 101st cell and sets tooMany.
void SplitCsvLine(std::string_view line, CsvCells& out);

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
