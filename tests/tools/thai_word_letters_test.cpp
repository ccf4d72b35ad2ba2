// The reading's table of which Thai letters begin a word and follow which is
// what tools/thaiwords makes from hunspell's Thai word list: a newer list
// whose letters differ fails here, and the table is made again.
#include "thaiwords/thai_word_letters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vq::thaiwords {
namespace {

size_t Place(char32_t letter) { return letter - 0x0E01; }

TEST(ThaiWordLetters, TheKeptTableIsWhatTheWordListMakes) {
    std::ifstream in(VQ_THAI_TABLE, std::ios::binary);
    ASSERT_TRUE(in) << VQ_THAI_TABLE;
    std::stringstream kept;
    kept << in.rdbuf();
    std::ifstream dictionary(VQ_THAI_DICTIONARY, std::ios::binary);
    ASSERT_TRUE(dictionary) << VQ_THAI_DICTIONARY << ": scripts/install-deps.sh installs it (hunspell-th)";
    const WordLetters letters = ReadWordLetters(dictionary);
    EXPECT_EQ(kept.str(), TableSource(letters, kThaiWordListSource))
        << "make it again: build/tools/thaiwords " VQ_THAI_DICTIONARY " app/listio/reading/thai_orthography_table.inc";
    EXPECT_GT(letters.looked, 40000u);
}

// A word of one letter, a letter that begins or ends a single word, and what
// is no Thai letter tell nothing; words side by side join where one ends and
// the next begins.
TEST(ThaiWordLetters, LettersFollowInAWordOrFromOneWordToTheNext) {
    std::istringstream list("6\nกา/1\nขา\nกน\nฃ\nคนๆ\nก฿ข\n");
    const WordLetters w = ReadWordLetters(list);
    EXPECT_EQ(w.words, 6u);
    EXPECT_EQ(w.looked, 4u);
    const ThaiOrthography& o = w.orthography;
    EXPECT_TRUE(o.starts.Holds(Place(U'ก')));   // กา, กน
    EXPECT_FALSE(o.starts.Holds(Place(U'ข')));  // ขา only: once is not enough
    EXPECT_FALSE(o.starts.Holds(Place(U'ฃ')));  // a word of one letter
    EXPECT_TRUE(o.followers[Place(U'ก')].Holds(Place(U'า')));
    EXPECT_TRUE(o.followers[Place(U'น')].Holds(Place(U'ๆ')));
    EXPECT_FALSE(o.followers[Place(U'ก')].Holds(Place(U'ข')));  // the baht sign parts them
    // "า" ends two words, so a word beginning with "ก" may follow it.
    EXPECT_TRUE(o.followers[Place(U'า')].Holds(Place(U'ก')));
    EXPECT_FALSE(o.followers[Place(U'า')].Holds(Place(U'ข')));
    // The repetition mark stands after a word, before the next.
    EXPECT_TRUE(o.followers[Place(U'า')].Holds(Place(U'ๆ')));
    EXPECT_FALSE(o.followers[Place(U'ก')].Holds(Place(U'ๆ')));
    EXPECT_TRUE(o.followers[Place(U'ๆ')].Holds(Place(U'ก')));
    EXPECT_FALSE(o.followers[Place(U'ๆ')].Holds(Place(U'ข')));
    EXPECT_FALSE(o.starts.Holds(Place(U'ๆ')));
}

// A letter that ends fewer than one in kWordsPerEnd of a list's words ends
// loanwords only: no word may begin right after it. The abbreviation mark
// ends the words it shortens however few the list holds.
TEST(ThaiWordLetters, ALetterEndsWordsWhereEnoughWordsEndWithIt) {
    std::string list = "0\n";
    for (size_t k = 0; k < 3 * kWordsPerEnd; ++k) list += "กา\n";
    list += "โฮ\nแฮ\nกทมฯ\n";
    std::istringstream in(list);
    const ThaiOrthography o = ReadWordLetters(in).orthography;
    EXPECT_TRUE(o.followers[Place(U'า')].Holds(Place(U'ก')));
    EXPECT_FALSE(o.followers[Place(U'ฮ')].Holds(Place(U'ก')));  // two words of 15,003
    EXPECT_TRUE(o.followers[Place(U'ฯ')].Holds(Place(U'ก')));
}

}  // namespace
}  // namespace vq::thaiwords
