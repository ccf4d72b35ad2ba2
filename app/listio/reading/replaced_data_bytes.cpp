#include "listio/reading/replaced_data_bytes.h"

#include <string>

#include "listio/reading/counted_notes.h"
#include "listio/reading/list_file_text.h"

namespace vq {
namespace {

size_t Occurrences(std::string_view in, std::string_view what) {
    size_t n = 0;
    if (what.empty()) return n;
    for (size_t at = in.find(what); at != std::string_view::npos; at = in.find(what, at + what.size())) ++n;
    return n;
}

// The replaced byte sequences of one piece of the file (a record or a cell)
// that are data; `reads` tells whether the bytes read as the text.
size_t DataBytes(std::string_view bytes, std::string_view text, CodePage cp,
                 std::span<const FileLanguageScope::ReplacedText> ownTexts, bool& reads) {
    size_t replaced = 0, first = 0;
    reads = DecodeBytes(bytes, cp, replaced, first) == text;
    if (replaced == 0) return 0;
    size_t own = 0;
    for (const FileLanguageScope::ReplacedText& t : ownTexts) own += Occurrences(text, t.text) * t.replaced;
    return replaced > own ? replaced - own : 0;
}

}  // namespace

bool CountReplacedDataBytes(std::string_view bytes, std::string_view text, CodePage cp, bool afterHeader,
                            std::span<const FileLanguageScope::ReplacedText> ownTexts, ReplacedDataBytes& out) {
    out = ReplacedDataBytes{};
    // Quotes, commas and line ends stand at the same places in the bytes and
    // the text (no trail byte of a code page is one of them), so both split
    // into the same records and cells.
    CsvRecordReader inBytes(bytes), inText(text);
    CsvCells byteCells, textCells;
    bool header = afterHeader;
    while (inBytes.Next(byteCells)) {
        if (!inText.Next(textCells)) return false;
        const std::string_view record = inBytes.Record();
        if (record.empty()) continue;
        bool reads = false;
        const size_t data = DataBytes(record, inText.Record(), cp, ownTexts, reads);
        if (!reads) return false;
        if (header) {
            header = false;
            continue;
        }
        CountNote(out, data, [&](ReplacedDataBytes& first) {
            first.line = inText.Line();
            for (size_t i = 0; i < byteCells.cells.size() && i < textCells.cells.size(); ++i)
                if (DataBytes(byteCells.cells[i], textCells.cells[i], cp, ownTexts, reads) > 0) {
                    first.cell = i;
                    break;
                }
        });
    }
    return !inText.Next(textCells);
}

}  // namespace vq
