// Cells of a list file made of classes of Unicode characters as people write
// them in names, for measuring how list files of such cells are read: symbols,
// dingbats, box drawing and arrows beside words or as dividers, units with
// Greek letters, Hebrew with geresh and gershayim, modifier letters where an
// orthography puts them, and words of two scripts in one cell. The characters
// come at test time from the properties and locale data of the ICU the
// program links. In UTF-8 they stand beside the words of the names of
// countries and languages in each script's languages; in the program's
// export, beside words drawn from the code page's letters (ICU's exemplar
// characters of its languages) such that the bytes read as UTF-8 too, since
// only those files read both ways.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace vq::test {

// Whom a cell is made for: a file in UTF-8, whose cells may hold anything,
// or the program's export in a code page, whose cells hold only what the
// code page holds (and so are made of its characters and letters).
struct CellFor {
    CodePage cp;
    bool exported;
};

struct CellClass {
    std::string name;
    // Makes one cell of the class at random (UTF-8; empty where none was
    // made).
    std::string (*make)(std::mt19937& random, const CellFor& cell);
};

// Every class, in a fixed order.
const std::vector<CellClass>& CellClasses();

// Whether the program's export in `cp` may hold `text`.
bool Exportable(const std::string& text, CodePage cp);

// A cell of a letter beside a sign, drawn from their cross product: a letter
// of a script a code page of the program holds (capital or small, plain or
// accented; for an export, one `cell.cp` holds) in a word of its script, and
// a sign `cell.cp` holds (a symbol, a currency sign, a raised or other
// number, punctuation), glued after the word, before it or on both sides,
// apart from it, alone, or in a short phrase with a number. Letters and
// signs come from Unicode's properties of the characters the code pages
// decode.
std::string LetterBesideSign(std::mt19937& random, const CellFor& cell);

// `name` decorated: a sign `cell.cp` holds, of the classes LetterBesideSign
// draws from, glued after it, before it or on both sides, apart from it,
// doubled or beside another sign after it ("Café€€", "Ivan μ©®"), or after a
// number behind it ("Zone 5²"). Empty where `cell.cp` holds no such sign.
std::string NameBesideSign(const std::string& name, std::mt19937& random, const CellFor& cell);

}  // namespace vq::test
