// The files the reading comparison reads: list files made by the test
// generators, kept on disk so that two builds of the program read the very
// same bytes. A corpus is a folder of one file per locale, "<locale>.corpus",
// each a run of cases: a header line of tab-separated fields (set, form,
// length, seed, index, the sizes of the bytes and of the text), then the
// file's bytes and the text it was written as (UTF-8).
//
// Plain C++ and the standard library only: the reader that includes this is
// built in older trees of the program too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vq::readingcompare {

struct CorpusCase {
    std::string set;     // the generator and its group: "rates/latin/tuning", "classes/arrows", ...
    std::string form;    // "UTF-8" or "export"
    int64_t length = 0;  // names or cells in the file
    uint32_t seed = 0;
    int64_t index = 0;  // of the file among those of its set, form, length and seed
    std::string bytes;  // as read
    std::string text;   // as written
};

// Appends one case to an open corpus file.
void WriteCase(std::FILE* file, const CorpusCase& c);

// Reads the next case; false at the end of the file. A file cut short or
// not a corpus is reported on standard error and ends the reading.
bool ReadCase(std::FILE* file, CorpusCase& c);

// The corpus files of a folder, sorted, and the locale each is for.
struct CorpusFile {
    std::string path;
    std::string locale;
};
std::vector<CorpusFile> CorpusFiles(const std::string& folder);

}  // namespace vq::readingcompare
