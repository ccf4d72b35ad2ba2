// List files of the words of spelling dictionaries, as a corpus (corpus.h):
// text nobody here wrote and no rule of the reading was tuned on. Hunspell's
// dictionaries (Debian's hunspell-* packages put them in /usr/share/hunspell)
// hold a language's words, names and abbreviations, with its rarer letters
// ("prĳs", "Vĩnh"), formulas ("Na₂O") and elisions ("c'è"), in every form the
// language writes; each becomes files of one to ten words, in UTF-8 under
// every locale of the code-page table and, where its code page holds every
// word, as the program exports them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vq::readingcompare {

// The words of one dictionary (LANG.dic beside LANG.aff, whose SET line names
// the encoding, UTF-8 if none), as UTF-8: each line's word without its affix
// flags, the first line (the count) left out, and words a list file's cell
// would quote or that hold a comma or a line end left out, as are lines the
// encoding does not decode. False, with `error` set, where the files cannot
// be read or the encoding is unknown.
bool DictionaryWords(const std::string& dicPath, std::vector<std::string>& words, std::string& error);

// One dictionary of each language in `folder` ("fr_FR.dic", "ar.dic"; the
// first of a language's in name order), by its language ("fr", "ar").
struct Dictionary {
    std::string language, path;
};
std::vector<Dictionary> Dictionaries(const std::string& folder);

// Writes the corpus of the dictionaries in `dictionaries` into `folder` (made
// where missing; corpus files already there are replaced), once per seed of
// `seeds` (seed 1 where none is given): per locale of the code-page table and
// dictionary, files of 1, 2, 3, 5 and 10 words of four sets, "words/LANG/any"
// (words drawn from all, files of ASCII alone left out), "words/LANG/accented"
// (words beyond ASCII only), "words/LANG/mix1" and "words/LANG/mix4" (one and
// up to four such words among words of ASCII alone). Prints how many files
// each locale took.
bool WriteDictionaryCorpus(const std::string& folder, const std::string& dictionaries,
                           const std::vector<uint32_t>& seeds);

}  // namespace vq::readingcompare
