// The rows (locale, set, form, length) a newer build asks about or reads
// wrongly in more files than the better of two older builds, and of the
// files it asks about there, how many hold no more than a few distinct cells
// whose readings differ: those a file of a few such cells asks about by rule
// (kFewCells), where one cell seldom shows its reading.
#pragma once

#include <cstdio>
#include <istream>
#include <string>

namespace vq::readingcompare {

// Reads the results of the two older builds and of the newer one
// (read_corpus.h), weighs the newer one's asked files of the rows it does
// worse in from the corpus in `corpus` with this build, and prints the rows.
// False where a results file or the corpus cannot be read.
bool PrintWorseRows(std::istream& first, std::istream& second, std::istream& newer, const std::string& corpus,
                    std::FILE* out);

}  // namespace vq::readingcompare
