/*
 * Finds the rows in which a newer build does worse than the better of two older ones, and tells
 * how much of that comes from files with few differing cells. The three results are first summed
 * into one tally per row, and the ids of the newer build's asked files are kept. The corpus is
 * then read again, each file under its locale, to weigh just those asked files that lie in a worse
 * row. The table is printed last, so a results file or corpus file that cannot be read leaves
 * `out` untouched.
 */
#include "worse_rows.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

#include "compare.h"
#include "corpus.h"
#include "listio/reading/reading_judgement.h"
#include "platform/codepage.h"

namespace vq::readingcompare {

namespace {

// A build's files of a row, and those it did not read as written with no
// question (asked about or read wrongly).
struct RowTally {
    // `files` counts the right readings too; a file adds to at most one of `asked` and `wrong`, so
    // their sum counts no file twice.
    int64_t files = 0, asked = 0, wrong = 0;
    int64_t NotRight() const { return asked + wrong; }
};

// Adds the results in `in` to `rows`, and the ids of asked files to `asked` where that is not
// null. Lines that ParseResult refuses are passed over; false means that not one line could be
// used.
bool Tally(std::istream& in, std::map<RowKey, RowTally>& rows, std::set<std::string>* asked) {
    std::string line;
    Result r;
    bool any = false;
    while (std::getline(in, line)) {
        if (!ParseResult(line, r)) continue;
        any = true;
        RowTally& t = rows[r.row];
        ++t.files;
        t.asked += r.outcome == Outcome::Asked;
        t.wrong += r.outcome == Outcome::Wrong;
        if (asked && r.outcome == Outcome::Asked) asked->insert(ResultId(r));
    }
    return any;
}

// The distinct cells whose readings differ in the file, as this build
// weighs them.
int64_t DifferingCells(const std::string& bytes) {
    // The weighing is given the place of the first byte beyond ASCII: in "ab" followed by 0xC3
    // that is 2.
    const auto high = std::find_if(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    if (high == bytes.end()) return 0;
    // Weighs in the code page of the moment, so the caller must have set the locale of the file
    // beforehand.
    return WeighReadings(bytes, static_cast<size_t>(high - bytes.begin()), SystemCodePage()).cells;
}

}  // namespace

bool PrintWorseRows(std::istream& first, std::istream& second, std::istream& newer, const std::string& corpus,
                    std::FILE* out) {
    std::map<RowKey, RowTally> a, b, n;
    std::set<std::string> asked;
    if (!Tally(first, a, nullptr) || !Tally(second, b, nullptr) || !Tally(newer, n, &asked)) return false;
    // The rows the newer build does worse in, and its asked files there.
    std::map<RowKey, int64_t> worse;  // the better of the older builds' files not read right
    // A row that an older build lacks is made here as an empty tally and counts as 0 not right.
    // With 3+1 and 2+5 in the older builds the best is 4, so a new build with 6 is worse and one
    // with 4 is not.
    for (const auto& [key, t] : n) {
        const int64_t best = std::min(a[key].NotRight(), b[key].NotRight());
        if (t.NotRight() > best) worse.emplace(key, best);
    }
    std::map<RowKey, int64_t> fewAsked;
    for (const CorpusFile& file : CorpusFiles(corpus)) {
        std::FILE* in = std::fopen(file.path.c_str(), "rb");
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.path.c_str());
            return false;
        }
        // The order matters: the code page is worked out anew from LC_ALL, and DifferingCells
        // below relies on it.
        setenv("LC_ALL", file.locale.c_str(), 1);
        ResetSystemCodePage();
        CorpusCase c;
        while (ReadCase(in, c)) {
            // Must be put together from the same four parts as the rows of the results, or no case
            // would be found in `worse`.
            const RowKey key{file.locale, c.set, c.form, c.length};
            if (!worse.count(key)) continue;
            Result r;
            // Row, seed and index are filled in to get the same id that Tally stored; the outcome
            // is left alone, as membership in `asked` already tells it.
            r.row = key;
            r.seed = c.seed;
            r.index = c.index;
            if (!asked.count(ResultId(r))) continue;
            if (DifferingCells(c.bytes) <= kFewCells) ++fewAsked[key];
        }
        std::fclose(in);
    }

    std::fprintf(out,
                 "Rows the new build asks about or reads wrongly in more files than the better of the two older "
                 "builds;\nfiles not read as written (asked + wrong) by each, and of the new build's asked files "
                 "those of at most %lld distinct differing cells (asked by the rule of few cells) and the rest:\n",
                 static_cast<long long>(kFewCells));
    std::fprintf(out, "%-12s %-34s %-6s %4s %6s %9s %9s %9s %5s %5s %7s\n", "locale", "set", "form", "len", "files",
                 "first", "second", "new", "few", "more", "beyond");
    int64_t beyondRows = 0;
    for (const auto& [key, best] : worse) {
        const RowTally& t = n[key];
        // Zero where no asked file of the row was counted as having few cells.
        const int64_t few = fewAsked[key];
        // What the rule of few cells does not account for.
        const int64_t beyond = std::max<int64_t>(0, t.NotRight() - few - best);
        // With 9 files not right, 3 of them few and a best of 4, 2 are beyond and the row counts;
        // with 6 not right the difference is -1, held at 0, and it does not.
        beyondRows += beyond > 0;
        const auto pair = [](const RowTally& x) { return std::to_string(x.asked) + "+" + std::to_string(x.wrong); };
        std::fprintf(out, "%-12s %-34s %-6s %4lld %6lld %9s %9s %9s %5lld %5lld %7lld\n", key.locale.c_str(),
                     key.set.c_str(), key.form.c_str(), static_cast<long long>(key.length),
                     static_cast<long long>(t.files), pair(a[key]).c_str(), pair(b[key]).c_str(), pair(t).c_str(),
                     static_cast<long long>(few), static_cast<long long>(t.asked - few),
                     static_cast<long long>(beyond));
    }
    std::fprintf(out,
                 "%zu rows worse than the better of the two; %lld of them beyond what the rule of few cells asks\n",
                 worse.size(), static_cast<long long>(beyondRows));
    return true;
}

}  // namespace vq::readingcompare
