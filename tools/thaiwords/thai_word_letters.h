// Which Thai letters begin a word and which follow which, from a word list
// (hunspell's Thai dictionary, one word a line), as the table the list files'
// reading keeps (app/listio/reading/thai_orthography_table.inc).
#pragma once

#include <istream>
#include <string>

#include "listio/reading/thai_orthography.h"

namespace vq::thaiwords {

// A letter that begins or ends this many words of two or more letters or
// more counts as one that does: a word list holds the names of the letters
// (and the obsolete "ฃ" and "ฅ") as words of one letter, and now and then a
// word more of a letter no word is written with.
inline constexpr int kWordsEnough = 2;
// One word in this many of a list ends with a letter that ends words
// (ReadWordLetters): fewer are loanwords.
inline constexpr size_t kWordsPerEnd = 5000;

struct WordLetters {
    ThaiOrthography orthography;
    // How many words were read, and how many held two or more Thai letters.
    size_t words = 0;
    size_t looked = 0;
};

// Reads a hunspell dictionary (a count on its first line, then a word a line,
// its flags after a "/"): each run of Thai letters (U+0E01 to U+0E4E, but
// U+0E3B to U+0E3F) of two or more is a word. A letter follows another where
// some word holds the two side by side, or where kWordsEnough words begin
// with the other and one in kWordsPerEnd (at least kWordsEnough) ends with
// the one, or the one is the abbreviation mark "ฯ"; the repetition mark "ๆ"
// follows a letter that ends words, and letters that begin words follow it.
WordLetters ReadWordLetters(std::istream& dictionary);

// What the table's header names its source: the word list the reading's
// table is made from.
inline constexpr const char* kThaiWordListSource = "hunspell's Thai dictionary (th_TH.dic)";

// The table as the reading keeps it, as C++ source; `source` names the word
// list.
std::string TableSource(const WordLetters& letters, const std::string& source);

}  // namespace vq::thaiwords
