// Words and short names that people wrote, per script group, for measuring
// how list files of real texts are read (real_words.txt beside this file,
// made by make_real_words.py).
#pragma once

#include <string>
#include <vector>

namespace vq::test {

struct WordGroup {
    std::string name;  // "chinese", "japanese", "korean", "latin", "greek", "cyrillic"
    std::vector<std::string> words;
};

// Every group of the file, in its order; read once.
const std::vector<WordGroup>& RealWords();

}  // namespace vq::test
