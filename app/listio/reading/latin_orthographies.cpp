/*
 * Compiles the included table into one 64-bit mask per character, indexed from U+0080.
 */
#include "listio/reading/latin_orthographies.h"

namespace vq {

const std::array<uint64_t, kLastOrthographyCharacter - kFirstOrthographyCharacter + 1> kLatinOrthographies = {
#include "listio/reading/latin_orthographies_table.inc"
};

}  // namespace vq
