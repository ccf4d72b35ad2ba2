/*
 * Defines the constant letter table that BreaksThaiOrthography looks its pairs up in.
 */
#include "listio/reading/thai_orthography.h"

namespace vq {

const ThaiOrthography kThaiOrthography = {
#include "listio/reading/thai_orthography_table.inc"
};

}  // namespace vq
