/*
 * Turns list rows into CSV lines and writes them through a temporary file, one kind at a time or
 * as a set with a file naming its members. ExportToFile gathers lines in a chunk, flushes it about
 * every megabyte and commits only after the last flush, so an early return leaves the old file in
 * place. Text stays UTF-8 until it is encoded for writing.
 */
#include "listio/list_export.h"

#include "datamodel/lang_text.h"
#include "listio/columns/list_columns.h"
#include "listio/columns/list_kinds.h"
#include "listio/reading/list_file_text.h"
#include "lists/list_text_cache.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int32_t kUnwritableLineText = 98225;
constexpr int32_t kMemberBarText = 98233;
constexpr size_t kChunkBytes = 1 << 20;

// Pure ASCII text skips both the test against the code page and the conversion.
bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

std::string FailText(int kind, const std::string& fileName) {
    return "ExportToFileError---" + std::to_string(kind) + "--" + fileName;
}

// Adds a line; false when the system code page cannot hold it.
bool AddLine(std::string& out, const std::string& line, CodePage cp) {
    if (!IsAscii(line) && !CanEncode(line, cp)) return false;
    out += line;
    out += "\r\n";
    return true;
}

}  // namespace

bool ExportToFile(int kind, const std::string& fileName) {
    const int32_t limit = GetListRowLimit(kind);
    if (limit < 0) {
        MsgBox(FailText(kind, fileName));
        return false;
    }
    ScopedListTextCache texts;
    const CodePage cp = SystemCodePage();
    // Written in pieces to a temporary file that replaces the old one only
    // once everything is in it.
    AtomicFileWriter file(fileName);
    std::string chunk;
    // A flush comes only after a row was added, so the chunk can pass kChunkBytes by one row; the
    // extra room spares a reallocation then.
    chunk.reserve(kChunkBytes + 4096);
    auto flush = [&] {
        const bool written = file.Write(IsAscii(chunk) ? chunk : EncodeText(chunk, cp));
        chunk.clear();
        return written;
    };
    bool written = file.Open();
    int32_t lineNumber = 1;
    bool fits = AddLine(chunk, BuildExportHeader(kind), cp);
    const ListKindColumns* columns = KindColumns(kind);
    for (int32_t n = 1; written && fits && n <= limit; ++n) {
        const std::string row = BuildExportRow(kind, n);
        // An empty row marks an entry not in use; it gets neither a line nor a line number.
        if (row.empty()) continue;
        ++lineNumber;
        if (columns && columns->rowFits && !columns->rowFits(n - 1)) {
            // Read back, such a name would become two members.
            MsgBox(FailText(kind, fileName) + "\n" + GetLangText(kMemberBarText) + " " + std::to_string(lineNumber));
            return false;
        }
        fits = AddLine(chunk, row, cp);
        if (fits && chunk.size() >= kChunkBytes) written = flush();
    }
    // Tested before the final flush, so a line that cannot be encoded is reported with its number
    // and Commit is not reached.
    if (written && !fits) {
        // A text the file cannot hold is not written as "?".
        MsgBox(FailText(kind, fileName) + "\n" + GetLangText(kUnwritableLineText) + " " + std::to_string(lineNumber));
        return false;
    }
    // The order matters: the last partial chunk must be written before Commit puts the new file in
    // place.
    if (!written || !flush() || !file.Commit()) {
        MsgBox(FailText(kind, fileName));
        return false;
    }
    return true;
}

bool ExportToFileList(const std::string& listPath, const std::vector<ListFileEntry>& entries,
                      std::vector<std::string>* failed) {
    // The count comes first, then one `kind,"name"` line per entry, which is the order
    // ImportFromFileList reads.
    std::string list = std::to_string(entries.size()) + "\r\n";
    for (const ListFileEntry& e : entries) {
        list += std::to_string(e.kind) + ",";
        AppendCsvCell(list, e.fileName);
        list += "\r\n";
    }
    const CodePage cp = SystemCodePage();
    if ((!IsAscii(list) && !CanEncode(list, cp)) || !WriteWholeFileAtomic(listPath, EncodeText(list, cp))) {
        MsgBox("ExportToFileListError");
        if (failed) failed->push_back(listPath);
        return false;
    }
    bool all = true;
    for (const ListFileEntry& e : entries) {
        const std::string path = ListSetMemberPath(listPath, e.fileName);
        // ExportToFile has already shown its own message, so a failure is only recorded here.
        if (ExportToFile(e.kind, path)) continue;
        all = false;
        if (failed) failed->push_back(path);
    }
    return all;
}

std::vector<ListFileEntry> BuildDefaultListEntries() {
    std::vector<ListFileEntry> entries;
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        std::string name;
        for (char c : GetLangText(kFirstBrowseCaption + kind)) {
            // Going byte by byte keeps multi-byte characters whole, because the characters dropped
            // are all ASCII. Without the unsigned cast, bytes from 0x80 up could count as negative
            // and be dropped as control characters. "&My List/A" becomes "MyListA".
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == '&' || c == ' ' || u < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
                continue;
            name.push_back(c);
        }
        entries.push_back({kind, name + ".CSV"});
    }
    return entries;
}

}  // namespace vq
