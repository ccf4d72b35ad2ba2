// Writes the list files the reading tests make (tests/listio/
// reading_rates_test.cpp and reading_classes_test.cpp, from the generators of
// the test support) as a corpus (corpus.h), so that builds of the program,
// older ones too, can read the same files and be compared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vq::readingcompare {

// Writes the corpus into `folder` (made where missing; corpus files already
// there are replaced). Each generator runs once per seed of `seeds`; with
// none, at the test's own seed. Prints how many files each locale took.
bool WriteCorpus(const std::string& folder, const std::vector<uint32_t>& seeds);

}  // namespace vq::readingcompare
