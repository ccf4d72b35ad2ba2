// List export: one list kind of WorkingData to one CSV file, or every kind
// to CSV files of default names plus a list-set file that names them. Export
// only reads the document. Files are written whole to a temporary file and
// renamed, so a failed export leaves the old file as it was.
#pragma once

#include <string>
#include <vector>

#include "listio/columns/list_set_file.h"

namespace vq {

// Writes the kind's header line and one line per entry in use, CR LF after
// each, in the system code page. Reports its own failure
// ("ExportToFileError---" with the kind and file) and returns false then.
bool ExportToFile(int kind, const std::string& fileName);
// Writes the list-set file naming `entries`, then each entry's CSV file into
// the list-set file's folder. A list-set file that cannot be written is
// reported ("ExportToFileListError") and nothing else is written; a failed
// CSV file is reported and the others are still written. False when any
// file failed; `failed`, when given, receives the files not written.
bool ExportToFileList(const std::string& listPath, const std::vector<ListFileEntry>& entries,
                      std::vector<std::string>* failed = nullptr);
// Kinds 0-17 with their default file names: the caption of the kind's browse
// button (language text 29110 + kind) without "&", blanks and characters
// file names cannot hold, followed by ".CSV".
std::vector<ListFileEntry> BuildDefaultListEntries();

}  // namespace vq
