// The Latin letters beyond ASCII each language writes, from the standard
// exemplar characters of ICU's locale data (Unicode's CLDR), as the table the
// list files' reading keeps (app/listio/reading/latin_orthographies_table.inc).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "listio/reading/latin_orthographies.h"

namespace vq::latinletters {

// The characters the table covers, and its bit of one that is no letter, as
// the reading reads them.
inline constexpr char32_t kFirstLetter = kFirstOrthographyCharacter, kLastLetter = kLastOrthographyCharacter;
inline constexpr size_t kLetterCount = kLastLetter - kFirstLetter + 1;

struct LetterSets {
    // One orthography for each largest set of letters (no other holds all
    // of it), by the languages whose letters these are.
    std::vector<std::string> orthographies;
    // Per character of the covered blocks in order, a bit for each
    // orthography that writes it, or kNotALetter.
    std::vector<uint64_t> masks;
    // Where ICU's data comes from.
    std::string source;
};

// Made from every language of ICU's data whose standard exemplar characters
// hold "a": each one's letters of the covered blocks, both cases. A language
// whose letters another's hold adds nothing to whether some one language
// writes a word's letters together, so only the largest sets are kept.
LetterSets MakeLetterSets();

// The table as the reading keeps it, as C++ source.
std::string TableSource(const LetterSets& sets);

}  // namespace vq::latinletters
