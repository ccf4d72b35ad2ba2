// Reads every file of a corpus (corpus.h) as the program reads a list file,
// each under its locale, and writes how it was read, one line per file. Built
// in older trees of the program as well: it uses only DecodeListFileBytes and
// the system code page, whose shape those trees share.
#pragma once

#include <string>

namespace vq::readingcompare {

// The columns of a line of results, tab-separated, in this order.
inline constexpr const char* kResultColumns =
    "locale\tset\tform\tlength\tseed\tindex\tboth\ttookUtf8\tasked\tfirstRight\tshown\tcell";

// Reads the corpus in `folder` and writes the results to `out`; false (with
// a message on standard error) when a file cannot be read or written.
bool ReadCorpus(const std::string& folder, const std::string& out);

}  // namespace vq::readingcompare
