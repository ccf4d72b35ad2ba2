// Compares how two builds read the same corpus: from two files of results
// (read_corpus.h), per row of the table (locale, set, form, length) how many
// files each build read as written with no question, asked about, or read
// the other way with no question; how many moved from one to another; and
// how many turned the reading taken or offered first right or wrong.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vq::readingcompare {

// How a build read one file: as written with no question, the user asked,
// or the other way with no question.
enum class Outcome { Right, Asked, Wrong };
inline constexpr size_t kOutcomes = 3;

// The moves counted, in the order the table prints them.
enum class Move {
    RightToAsked,
    AskedToRight,
    RightToWrong,
    AskedToWrong,
    WrongToRight,
    WrongToAsked,
    WrongToWrong,  // no move, but a file read wrongly by both is listed as well
    FirstRightToWrong,
    FirstWrongToRight
};
inline constexpr size_t kMoves = 9;
const char* MoveName(Move move);

struct RowKey {
    std::string locale, set, form;
    int64_t length = 0;
    auto operator<=>(const RowKey&) const = default;
};

struct RowCounts {
    int64_t files = 0;
    std::array<int64_t, kOutcomes> before{}, after{};  // by Outcome
    std::array<int64_t, kMoves> moves{};               // by Move
    bool Moved() const;
};

// One line of results: how a build read one file.
struct Result {
    RowKey row;
    uint32_t seed = 0;
    int64_t index = 0;
    Outcome outcome = Outcome::Right;
    bool firstRight = true;
    std::string shown, cell;
};
// False for the heading and for a line not understood.
bool ParseResult(const std::string& line, Result& r);
// What tells a file apart from every other of the corpus.
std::string ResultId(const Result& r);

// A file that moved, as the table lists it.
struct MovedFile {
    RowKey row;
    uint32_t seed = 0;
    int64_t index = 0;
    std::string shown;                  // its rows as written, cut short
    std::string cellBefore, cellAfter;  // the cell each build showed: "taken / other"
};

struct Comparison {
    std::map<RowKey, RowCounts> rows;
    RowCounts total;
    std::array<std::vector<MovedFile>, kMoves> examples;  // the first few of each move in each locale
    int64_t onlyBefore = 0, onlyAfter = 0;                // files in one of the results only
    int64_t badLines = 0;
};

// Reads the two results (the older build's first) and counts; keeps up to
// `examples` moved files of each kind in each locale.
Comparison Compare(std::istream& before, std::istream& after, size_t examples);

// Prints the totals, the rows where a file moved or either build read one
// wrongly, and the first of those files.
void PrintComparison(const Comparison& comparison, const std::string& beforeName, const std::string& afterName,
                     std::FILE* out);

}  // namespace vq::readingcompare
