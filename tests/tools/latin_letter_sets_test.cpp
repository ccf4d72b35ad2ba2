// The reading's table of which orthographies write each Latin letter is what
// tools/latinletters makes from the installed ICU's locale data: a newer ICU
// whose letters differ fails here, and the table is made again.
#include "latinletters/latin_letter_sets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vq::latinletters {
namespace {

TEST(LatinLetterSets, TheKeptTableIsWhatTheLocaleDataMakes) {
    std::ifstream in(VQ_ORTHOGRAPHIES_TABLE, std::ios::binary);
    ASSERT_TRUE(in) << VQ_ORTHOGRAPHIES_TABLE;
    std::stringstream kept;
    kept << in.rdbuf();
    const LetterSets sets = MakeLetterSets();
    EXPECT_EQ(kept.str(), TableSource(sets))
        << "make it again: build/tools/latinletters app/listio/reading/latin_orthographies_table.inc";
    // Some sixty orthographies, none of whose letters another holds all of.
    EXPECT_GE(sets.orthographies.size(), 40u);
    EXPECT_EQ(sets.masks.size(), kLetterCount);
}

}  // namespace
}  // namespace vq::latinletters
