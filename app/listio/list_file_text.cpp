/*
 * Turns the bytes of list files into UTF-8 text, takes that text apart and quotes cells for
 * writing. LineCutter with SplitCsvLine works on one physical line at a time, so a quoted cell
 * cannot span lines; FieldReader walks the whole text and lets a quoted field run over line ends.
 * Both readers keep only a view, so the text must outlive them.
 */
#include "listio/list_file_text.h"

#include "datamodel/fixed_text.h"
#include "platform/codepage.h"

namespace vq {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string DecodeListFileBytes(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        // Well-formed UTF-8 is taken as it is; a damaged sequence becomes
        // U+FFFD, which the import then treats as any character the data
        // file cannot hold.
        std::string_view body = bytes.substr(kUtf8Mark.size());
        return Utf16ToUtf8(Utf8ToUtf16(body));
    }
    return DecodeBytes(bytes, SystemCodePage());
}

bool LineCutter::Next(std::string_view& line, int32_t& number) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    number = ++number_;
    pos_ = end;
    if (pos_ < text_.size()) {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }
    return true;
}

void SplitCsvLine(std::string_view line, CsvCells& out) {
    out.tooMany = false;
    size_t count = 0;
    // Strings left from the line before are reused to save allocations, so each cell has to be
    // cleared before it is filled.
    auto cell = [&]() -> std::string& {
        if (out.cells.size() <= count) out.cells.emplace_back();
        return out.cells[count];
    };
    cell().clear();
    int quotes = 0;
    for (char c : line) {
        if (c == '"') {
            // For `"a""b"` the quotes arrive with counts 0, 1, 2 and 3; only the third is kept,
            // which gives `a"b`.
            if (quotes % 2 == 0 && quotes != 0) cell().push_back(c);
            ++quotes;
        } else if (c == ',' && quotes % 2 == 0) {
            if (count + 1 >= static_cast<size_t>(kMaxCsvCells)) {
                out.tooMany = true;
                ++count;
                out.cells.resize(count);
                return;
            }
            ++count;
            cell().clear();
            quotes = 0;
        } else {
            cell().push_back(c);
        }
    }
    std::string& last = cell();
    last = TrimFixedString(last);
    out.cells.resize(count + 1);
}

void AppendCsvCell(std::string& line, std::string_view text) {
    line.push_back('"');
    for (char c : text) {
        if (c == '"') line.push_back('"');
        line.push_back(c);
    }
    line.push_back('"');
}

bool FieldReader::TakeLineEnd() {
    if (pos_ >= text_.size()) return false;
    if (text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
    } else {
        return false;
    }
    ++line_;
    return true;
}

std::string FieldReader::Next(bool& lineEnded) {
    fieldLine_ = line_;
    std::string field;
    // Blanks are skipped only to look for a quote; pos_ stays put, so an unquoted field keeps its
    // leading blanks.
    size_t start = pos_;
    while (start < text_.size() && (text_[start] == ' ' || text_[start] == '\t')) ++start;
    if (start < text_.size() && text_[start] == '"') {
        pos_ = start + 1;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field.push_back('"');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            // The CR of a CR LF is passed over here because the LF after it counts the line.
            if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) ++line_;
            field.push_back(c);
            ++pos_;
        }
        // Whatever stands between the closing quote and the delimiter is dropped.
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    } else {
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n')
            field.push_back(text_[pos_++]);
    }
    // After a comma that ends the text, lineEnded is still false; one more call then returns an
    // empty field with lineEnded true.
    if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        lineEnded = false;
    } else {
        TakeLineEnd();
        lineEnded = true;
    }
    return field;
}

size_t CharacterCount(std::string_view utf8) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character, so a two-byte letter counts once.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace vq
