#include "listio/reading/list_file_text.h"

#include <algorithm>

#include "datamodel/fixed_text.h"
#include "listio/reading/reading_judgement.h"
#include "listio/reading/utf8_bytes.h"
#include "platform/codepage.h"

namespace vq {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A UTF-16 text after its byte-order mark, as UTF-8; a lone surrogate or a
// last odd byte becomes "?", as a byte a code page has no character for does,
// counted with the place of the first.
std::string Utf16BytesToUtf8(std::string_view bytes, bool bigEndian, size_t& replaced, size_t& firstReplaced) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    if (bytes.size() % 2 != 0) units.push_back(u'?');
    size_t first = units.size();
    replaced = bytes.size() % 2;
    if (replaced > 0) first = units.size() - 1;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u < 0xD800 || u >= 0xE000) continue;
        if (u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            ++i;
            continue;
        }
        units[i] = u'?';
        first = std::min(first, i);
        ++replaced;
    }
    firstReplaced = replaced > 0 ? Utf16ToUtf8(std::u16string_view(units).substr(0, first)).size() : 0;
    return Utf16ToUtf8(units);
}

// The record (by its first line) and the cell, split at commas, of the text
// that hold the character at `offset`.
void PlaceOfOffset(std::string_view text, size_t offset, int32_t& line, size_t& cell) {
    CsvRecordReader reader(text);
    CsvCells cells;
    while (reader.Next(cells)) {
        const std::string_view record = reader.Record();
        const auto start = static_cast<size_t>(record.data() - text.data());
        if (offset >= start + record.size()) continue;
        line = reader.Line();
        SplitCsvLine(record.substr(0, offset > start ? offset - start : 0), cells);
        cell = cells.cells.size() - 1;
        return;
    }
}

// Notes the byte sequences that `reading` had no character for.
void NoteReplacedBytes(const std::string& text, size_t replaced, size_t first, std::string reading,
                       ListFileReadings& r) {
    if (replaced == 0) return;
    r.replaced = replaced;
    r.replacedReading = std::move(reading);
    PlaceOfOffset(text, first, r.replacedLine, r.replacedCell);
}

// Which of the replaced bytes of a file read in `cp` stand after its first
// record. Record ends stand at the same places in the bytes and the text: no
// trail byte of a code page is a quote, a comma or a line end.
void NoteReplacedAfterFirstRecord(std::string_view bytes, std::string_view text, CodePage cp, ListFileReadings& r) {
    CsvRecordReader inBytes(bytes), inText(text);
    CsvCells cells;
    if (!inBytes.Next(cells) || !inText.Next(cells)) return;
    if (!inBytes.Next(cells) || !inText.Next(cells)) return;  // one record only
    const auto byteStart = static_cast<size_t>(inBytes.Record().data() - bytes.data());
    const auto textStart = static_cast<size_t>(inText.Record().data() - text.data());
    size_t replaced = 0, first = 0;
    DecodeBytes(bytes.substr(byteStart), cp, replaced, first);
    if (replaced == 0) return;
    r.replacedAfterFirst = replaced;
    PlaceOfOffset(text, textStart + first, r.replacedAfterFirstLine, r.replacedAfterFirstCell);
}

// The cells of a record's bytes as either reading gives them: quotes, commas
// and line ends stand at the same places in both readings (no trail byte of
// a code page is one of them), so only that record is decoded in the code
// page.
struct RecordReadings {
    std::string inCodePage;
    CsvCells taken;
    CsvCells other;
};
void ReadRecordBothWays(std::string_view record, CodePage cp, bool tookUtf8, RecordReadings& out) {
    out.inCodePage = DecodeBytes(record, cp);
    const std::string_view inCp(out.inCodePage);
    CsvRecordReader a(tookUtf8 ? record : inCp), b(tookUtf8 ? inCp : record);
    a.Next(out.taken);
    b.Next(out.other);
}

std::string_view CellOf(const CsvCells& cells, size_t i) {
    return i < cells.cells.size() ? std::string_view(cells.cells[i]) : std::string_view();
}

// The first cell whose two readings differ, in the record that holds the
// first byte beyond ASCII.
void FindFirstDifference(std::string_view bytes, size_t firstHigh, CodePage cp, ListFileReadings& r) {
    CsvRecordReader records(bytes);
    CsvCells cells;
    RecordReadings both;
    while (records.Next(cells)) {
        const std::string_view record = records.Record();
        if (static_cast<size_t>(record.data() + record.size() - bytes.data()) <= firstHigh) continue;
        ReadRecordBothWays(record, cp, r.tookUtf8, both);
        r.line = records.Line();
        const size_t n = std::max(both.taken.cells.size(), both.other.cells.size());
        for (size_t i = 0; i < n; ++i) {
            if (CellOf(both.taken, i) != CellOf(both.other, i)) {
                r.cell = i;
                r.taken = std::string(CellOf(both.taken, i));
                r.other = std::string(CellOf(both.other, i));
                return;
            }
        }
        // The cells beyond the hundredth differ.
        const std::string_view inCp(both.inCodePage);
        r.taken = std::string(r.tookUtf8 ? record : inCp);
        r.other = std::string(r.tookUtf8 ? inCp : record);
        return;
    }
}

// The cells that hold the bytes at `places` (ascending), as both readings
// give them, one for each place (line 0 where no record holds it); one pass
// over the records.
std::vector<ReadingCell> CellsAt(std::string_view bytes, const std::vector<size_t>& places, CodePage cp,
                                 bool tookUtf8) {
    std::vector<ReadingCell> out;
    CsvRecordReader records(bytes);
    CsvCells cells, before;
    RecordReadings both;
    size_t k = 0;
    while (k < places.size() && records.Next(cells)) {
        const std::string_view record = records.Record();
        const auto start = static_cast<size_t>(record.data() - bytes.data());
        bool read = false;
        for (; k < places.size() && places[k] < start + record.size(); ++k) {
            if (places[k] < start) {
                out.emplace_back();
                continue;
            }
            if (!read) ReadRecordBothWays(record, cp, tookUtf8, both);
            read = true;
            SplitCsvLine(record.substr(0, places[k] - start), before);
            const size_t i = before.cells.size() - 1;
            out.push_back({records.Line(), i, std::string(CellOf(both.taken, i)), std::string(CellOf(both.other, i))});
        }
    }
    return out;
}

}  // namespace

std::string DecodeListFileBytes(std::string bytes) {
    ListFileReadings readings;
    return DecodeListFileBytes(std::move(bytes), readings);
}

std::string DecodeListFileBytes(std::string bytes, ListFileReadings& readings, ListFileReading reading,
                                std::string* kept) {
    readings = ListFileReadings{};
    if (kept) kept->clear();
    const std::string_view view(bytes);
    if (view.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        // Well-formed UTF-8 is taken as it is, with no copy but the mark's
        // room; a damaged sequence becomes U+FFFD, which the import then
        // treats as any character the data file cannot hold.
        if (IsWellFormedUtf8(view.substr(kUtf8Mark.size()))) {
            bytes.erase(0, kUtf8Mark.size());
            return bytes;
        }
        return Utf16ToUtf8(Utf8ToUtf16(view.substr(kUtf8Mark.size())));
    }
    // A spreadsheet's "Unicode" text.
    if (view.starts_with("\xFF\xFE") || view.starts_with("\xFE\xFF")) {
        size_t replaced = 0, first = 0;
        std::string text = Utf16BytesToUtf8(view.substr(2), view[0] == '\xFE', replaced, first);
        NoteReplacedBytes(text, replaced, first, "UTF-16", readings);
        // A lone surrogate is no caption's: counted wherever it stands.
        readings.replacedAfterFirst = readings.replaced;
        readings.replacedAfterFirstLine = readings.replacedLine;
        readings.replacedAfterFirstCell = readings.replacedCell;
        return text;
    }
    // Plain ASCII reads the same in every code page: no copy.
    size_t firstHigh = 0;
    while (firstHigh < bytes.size() && static_cast<unsigned char>(bytes[firstHigh]) < 0x80) ++firstHigh;
    if (firstHigh == bytes.size()) return bytes;
    const CodePage cp = SystemCodePage();
    // Without a mark, bytes that are not well-formed UTF-8 are the system's
    // code page: a text in a Windows code page with characters beyond ASCII
    // rarely is. Databases, spreadsheets and scripts on this system write
    // UTF-8; where the bytes read both ways, the likelier reading is taken
    // and both are told.
    const ReadingWeights weights = WeighReadings(bytes, firstHigh, cp);
    if (!weights.utf8Whole) {
        size_t replaced = 0, first = 0;
        std::string text = DecodeBytes(bytes, cp, replaced, first);
        NoteReplacedBytes(text, replaced, first, CodePageName(cp), readings);
        if (replaced > 0) NoteReplacedAfterFirstRecord(bytes, text, cp, readings);
        if (kept && replaced > 0) *kept = std::move(bytes);
        return text;
    }
    // Every byte beyond ASCII reads differently in the two: a file that
    // decodes whole in the code page reads two ways.
    if (!weights.codePageWhole) return bytes;
    const ReadingChoice likelier = ChooseReading(weights, cp);
    readings.both = true;
    readings.codePage = cp;
    readings.tookUtf8 = reading == ListFileReading::Likelier ? likelier.utf8 : reading == ListFileReading::Utf8;
    readings.bothLikely = likelier.close;
    if (readings.tookUtf8 == likelier.utf8) {
        // The cells that favour the reading not taken, and in a close call
        // the one that makes it doubtful, read in one pass; where a person
        // chose the other reading, nothing more is told of it.
        std::vector<size_t> places = likelier.contraryPlaces;
        if (likelier.close) places.push_back(likelier.doubtful);
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        const std::vector<ReadingCell> cells = CellsAt(bytes, places, cp, readings.tookUtf8);
        const auto at = [&](size_t place) {
            const auto k = static_cast<size_t>(std::lower_bound(places.begin(), places.end(), place) - places.begin());
            return k < cells.size() && cells[k].line > 0 ? &cells[k] : nullptr;
        };
        readings.contrary = likelier.contrary;
        for (const size_t place : likelier.contraryPlaces)
            if (const ReadingCell* c = at(place)) readings.contraryCells.push_back(*c);
        if (likelier.close) {
            if (const ReadingCell* c = at(likelier.doubtful)) {
                readings.line = c->line;
                readings.cell = c->cell;
                readings.taken = c->taken;
                readings.other = c->other;
            }
        }
    }
    if (readings.line == 0) FindFirstDifference(bytes, firstHigh, cp, readings);
    if (readings.tookUtf8) {
        if (kept && readings.bothLikely) *kept = bytes;
        return bytes;
    }
    std::string text = DecodeBytes(bytes, cp);
    if (kept && readings.bothLikely) *kept = std::move(bytes);
    return text;
}

CsvRecordReader::CsvRecordReader(std::string_view text, char separator) : text_(text), separator_(separator) {
    for (char c : {'"', '\r', '\n', separator}) stops_[static_cast<unsigned char>(c)] = true;
}

bool CsvRecordReader::Next(CsvCells& out) {
    if (pos_ >= text_.size()) return false;
    if (!Read(out, true)) Read(out, false);
    return true;
}

bool CsvRecordReader::Read(CsvCells& out, bool acrossLines) {
    const std::string_view t = text_;
    const size_t n = t.size();
    const size_t start = pos_;
    line_ = nextLine_;
    int32_t line = line_;
    breaks_ = 0;
    openLine_ = 0;
    openCell_ = 0;
    out.tooMany = false;
    size_t count = 0;
    if (out.cells.empty()) out.cells.emplace_back();
    std::string* cell = &out.cells[0];
    cell->clear();
    size_t cellStart = start;
    int32_t cellLine = line;
    int quotes = 0;
    // The cell opened with a quote that no closing quote has met yet, and
    // whether it took a line break.
    bool opening = false;
    bool spanned = false;
    size_t end = n;
    size_t i = start;
    while (true) {
        // Plain characters go in as one run.
        size_t run = i;
        while (run < n && !stops_[static_cast<unsigned char>(t[run])]) ++run;
        cell->append(t.data() + i, run - i);
        if (run >= n) {
            if (opening && acrossLines) {
                openLine_ = cellLine;
                openCell_ = count;
            }
            i = n;
            break;
        }
        const char c = t[run];
        i = run + 1;
        if (c == '"') {
            if (quotes == 0 && run == cellStart) {
                opening = true;
            } else if (opening) {
                if (i < n && t[i] == '"') {
                    // A doubled quote inside the quoted cell: one quote.
                    cell->push_back('"');
                    ++i;
                    quotes += 2;
                    continue;
                }
                opening = false;
                // Text behind the closing quote of a cell that took a line
                // break: no spreadsheet writes that, but an older list file's
                // undoubled quote at a line's end does.
                if (spanned && i < n && t[i] != separator_ && t[i] != '\r' && t[i] != '\n') return false;
            }
            if (quotes % 2 == 0 && quotes != 0) cell->push_back(c);
            ++quotes;
        } else if (c == separator_) {
            if (quotes % 2 != 0) {
                cell->push_back(c);
                continue;
            }
            if (!out.tooMany && count + 1 >= static_cast<size_t>(kMaxCsvCells)) out.tooMany = true;
            if (out.tooMany) {
                cell = &overflow_;
            } else {
                ++count;
                if (out.cells.size() <= count) out.cells.emplace_back();
                cell = &out.cells[count];
            }
            cell->clear();
            quotes = 0;
            cellStart = i;
            cellLine = line;
            spanned = false;
        } else {
            // A line end: CR LF is one.
            if (c == '\r' && i < n && t[i] == '\n') ++i;
            ++line;
            if (!opening || !acrossLines) {
                end = run;
                break;
            }
            cell->append(t.data() + run, i - run);
            ++breaks_;
            spanned = true;
        }
    }
    record_ = t.substr(start, end - start);
    pos_ = i;
    nextLine_ = line;
    // The last cell loses its trailing blanks; a NUL in it is cut where
    // the column reads the cell, which counts it as every cell's.
    if (!out.tooMany)
        while (!out.cells[count].empty() && out.cells[count].back() == ' ') out.cells[count].pop_back();
    out.cells.resize(count + 1);
    return true;
}

void SplitCsvLine(std::string_view line, CsvCells& out, char separator) {
    CsvRecordReader reader(line, separator);
    if (reader.Next(out)) return;
    out.cells.assign(1, std::string());
    out.tooMany = false;
}

size_t BlankLineBreaks(std::string& text) {
    size_t breaks = 0;
    size_t to = 0;
    for (size_t from = 0; from < text.size(); ++from) {
        char c = text[from];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && from + 1 < text.size() && text[from + 1] == '\n') ++from;
            c = ' ';
            ++breaks;
        }
        text[to++] = c;
    }
    text.resize(to);
    return breaks;
}

void AppendCsvCell(std::string& line, std::string_view text) {
    line.push_back('"');
    size_t from = 0;
    for (size_t q = text.find('"'); q != std::string_view::npos; q = text.find('"', q + 1)) {
        line.append(text.substr(from, q + 1 - from));
        line.push_back('"');
        from = q + 1;
    }
    line.append(text.substr(from));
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
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace vq
