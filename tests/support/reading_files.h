// The list files the reading measures are made of, shared by the reading
// tests and the tool that compares two builds' readings of them: a file of
// names as the program writes a list, the draws of distinct names, the
// characters of a national set, and the cells that read both ways.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "support/cell_classes.h"

namespace vq::test {

// One locale for each row of the code-page table.
inline constexpr const char* kCodePageRowLocales[] = {
    "pl_PL.UTF-8", "ru_RU.UTF-8", "el_GR.UTF-8", "tr_TR.UTF-8", "he_IL.UTF-8", "ar_SA.UTF-8", "lt_LT.UTF-8",
    "vi_VN.UTF-8", "th_TH.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "zh_TW.UTF-8", "zh_CN.UTF-8", "de_DE.UTF-8"};

// One file of the texts, as the program writes a list of names.
std::string ListFile(const std::vector<std::string>& names);

bool IsUtf8(const std::string& bytes);
bool HasHighByte(const std::string& s);

// The indices 0 to n - 1, in order.
std::vector<size_t> Indices(size_t n);
// `count` of `names` at random, none twice: a partial shuffle of `order` (a
// permutation of the indices, left one for the next draw) picks them.
std::vector<std::string> Distinct(const std::vector<std::string>& names, std::vector<size_t>& order, size_t count,
                                  std::mt19937& random);

// Every character of a code page's national set, as UTF-8: its two-byte
// characters in `ranges` of leads and trails, its single bytes beyond ASCII
// from `singleLow` to `singleHigh`.
struct ByteRanges {
    int leadLow, leadHigh, trailLow, trailHigh;
};
std::vector<std::string> NationalSet(CodePage cp, const std::vector<ByteRanges>& ranges, int singleLow = 0,
                                     int singleHigh = -1);

// The writing a character of a national set belongs to: a name is written in
// one (0 ideographs with kana or Hangul, 1 half-width katakana, 2 Greek,
// 3 Cyrillic, 4 Latin letters, 5 symbols).
int Writing(const std::string& utf8);

// The distinct cells `make` draws that read both ways in their form (as
// written in UTF-8, or as the program exports them in `cp`), drawn until
// `most` are found or `draws` were drawn.
std::vector<std::string> ReadBothWays(std::string (*make)(std::mt19937&, const CellFor&), std::mt19937& random,
                                      CodePage cp, bool exports, int draws, size_t most);

// Whether a name beyond ASCII reads both ways in its form: its UTF-8 bytes
// in the code page too, or the program's export of it as UTF-8 too.
bool ReadsBothWays(const std::string& name, CodePage cp, bool exports);

// The distinct names of `bases`, each with a sign beside it, that read both
// ways in their form, drawn until `most` are found or `draws` were drawn.
std::vector<std::string> DecoratedNames(const std::vector<std::string>& bases, CodePage cp, bool exports,
                                        std::mt19937& random, int draws = 30000, size_t most = 1500);

}  // namespace vq::test
