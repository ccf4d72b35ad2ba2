/*
 * Pairs the lines of two result files by the corpus file they tell of, then counts and prints how
 * the readings differ. Compare loads the whole older result into a map keyed by ResultId, then
 * streams the newer one and takes each match out of the map, so what is left over was read by the
 * older build only. A matched pair gives up to two moves, added to its row and to the total alike.
 * PrintComparison works from the finished Comparison alone.
 */
#include "compare.h"

#include <optional>
#include <unordered_map>

namespace vq::readingcompare {

namespace {

// Starts with one empty field, so n tabs give n + 1 fields and empty ones keep their place:
// "a\t\tb" gives "a", "" and "b".
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace

// On false, r may be partly overwritten. On true every member has been set, which lets Compare
// reuse one Result for line after line.
bool ParseResult(const std::string& line, Result& r) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() != 12 || f[0] == "locale") return false;
    try {
        r.row = {f[0], f[1], f[2], std::stoll(f[3])};
        r.seed = static_cast<uint32_t>(std::stoul(f[4]));
        r.index = std::stoll(f[5]);
    } catch (const std::exception&) {
        return false;
    }
    const bool asked = f[8] == "1";
    r.firstRight = f[9] == "1";
    // A question outranks the flag: with f[8] at "1" the outcome is Asked whatever f[9] says,
    // while firstRight still keeps that flag.
    r.outcome = asked ? Outcome::Asked : r.firstRight ? Outcome::Right : Outcome::Wrong;
    r.shown = f[10];
    r.cell = f[11];
    return true;
}

// The tabs keep neighbouring values apart, and no text field holds one once Fields has split the
// line on them.
std::string ResultId(const Result& r) {
    return r.row.locale + '\t' + r.row.set + '\t' + r.row.form + '\t' + std::to_string(r.row.length) + '\t' +
           std::to_string(r.seed) + '\t' + std::to_string(r.index);
}

namespace {

// The move between two outcomes (none where they are the same, but for a
// file read wrongly by both), by outcome before and after.
std::optional<Move> OutcomeMove(Outcome before, Outcome after) {
    // Both indexes follow the order of Outcome: Asked (1) before and Wrong (2) after is [1][2],
    // AskedToWrong. Reordering that enum means reordering this table.
    static const std::optional<Move> kMoveOf[kOutcomes][kOutcomes] = {
        {std::nullopt, Move::RightToAsked, Move::RightToWrong},
        {Move::AskedToRight, std::nullopt, Move::AskedToWrong},
        {Move::WrongToRight, Move::WrongToAsked, Move::WrongToWrong},
    };
    return kMoveOf[static_cast<size_t>(before)][static_cast<size_t>(after)];
}

void Add(RowCounts& counts, const Result& before, const Result& after, const std::vector<Move>& moves) {
    ++counts.files;
    ++counts.before[static_cast<size_t>(before.outcome)];
    ++counts.after[static_cast<size_t>(after.outcome)];
    for (const Move m : moves) ++counts.moves[static_cast<size_t>(m)];
}

}  // namespace

const char* MoveName(Move move) {
    // Must stay in the order of Move, whose value is the index.
    static const char* const kNames[kMoves] = {"right->asked", "asked->right",       "right->wrong",
                                               "asked->wrong", "wrong->right",       "wrong->asked",
                                               "wrong->wrong", "first right->wrong", "first wrong->right"};
    return kNames[static_cast<size_t>(move)];
}

// WrongToWrong counts here too, so a row whose files all kept their outcome can still be true.
bool RowCounts::Moved() const {
    for (const int64_t n : moves)
        if (n) return true;
    return false;
}

Comparison Compare(std::istream& before, std::istream& after, size_t examples) {
    Comparison c;
    std::unordered_map<std::string, Result> older;
    std::map<std::pair<Move, std::string>, size_t> keptInLocale;
    std::string line;
    Result r;
    while (std::getline(before, line)) {
        if (!ParseResult(line, r)) {
            // The heading also fails to parse but is no bad line, so only a line not starting with
            // "locale" and a tab adds one.
            c.badLines += line.rfind("locale\t", 0) != 0;
            continue;
        }
        std::string id = ResultId(r);
        // If an id comes twice, emplace keeps the first. Moving from r is fine because the next
        // successful parse sets it all again.
        older.emplace(std::move(id), std::move(r));
    }
    while (std::getline(after, line)) {
        if (!ParseResult(line, r)) {
            c.badLines += line.rfind("locale\t", 0) != 0;
            continue;
        }
        const auto found = older.find(ResultId(r));
        if (found == older.end()) {
            ++c.onlyAfter;
            continue;
        }
        const Result& old = found->second;
        std::vector<Move> moves;
        // The outcome and the first reading are judged apart, so one file can make two moves:
        // Right to Wrong with no question gives both RightToWrong and FirstRightToWrong. The move
        // counts can thus add up to more than the files.
        if (const std::optional<Move> m = OutcomeMove(old.outcome, r.outcome)) moves.push_back(*m);
        if (old.firstRight && !r.firstRight) moves.push_back(Move::FirstRightToWrong);
        if (!old.firstRight && r.firstRight) moves.push_back(Move::FirstWrongToRight);
        Add(c.rows[r.row], old, r, moves);
        Add(c.total, old, r, moves);
        // The counter runs per move and locale, across all rows: with examples at 2, the tests see
        // 0, 1, 2, and the third file is counted but not listed.
        for (const Move move : moves)
            if (keptInLocale[{move, r.row.locale}]++ < examples)
                c.examples[static_cast<size_t>(move)].push_back({r.row, r.seed, r.index, r.shown, old.cell, r.cell});
        // Comes last because old refers into this entry. A later line with the same id then finds
        // nothing and counts as onlyAfter.
        older.erase(found);
    }
    c.onlyBefore = static_cast<int64_t>(older.size());
    return c;
}

void PrintComparison(const Comparison& c, const std::string& beforeName, const std::string& afterName, std::FILE* out) {
    const auto outcomes = [](const std::array<int64_t, kOutcomes>& o) {
        return std::to_string(o[0]) + "/" + std::to_string(o[1]) + "/" + std::to_string(o[2]);
    };
    std::fprintf(out, "Files read by both: %lld (only by %s: %lld, only by %s: %lld, lines not understood: %lld)\n",
                 static_cast<long long>(c.total.files), beforeName.c_str(), static_cast<long long>(c.onlyBefore),
                 afterName.c_str(), static_cast<long long>(c.onlyAfter), static_cast<long long>(c.badLines));
    std::fprintf(out, "right/asked/wrong: %s %s, %s %s\n", beforeName.c_str(), outcomes(c.total.before).c_str(),
                 afterName.c_str(), outcomes(c.total.after).c_str());
    for (size_t m = 0; m < kMoves; ++m)
        std::fprintf(out, "  %-19s %lld\n", MoveName(static_cast<Move>(m)), static_cast<long long>(c.total.moves[m]));

    int64_t still = 0;
    // Adds 1 for each row without moves, the same rows the table below skips.
    for (const auto& [key, row] : c.rows) still += !row.Moved();
    std::fprintf(out,
                 "\nRows where a file moved or was read wrongly (%zu rows, %lld with none); right/asked/wrong before "
                 "-> after, then "
                 "the moves:\n",
                 c.rows.size(), static_cast<long long>(still));
    std::fprintf(out, "%-12s %-26s %-6s %5s %6s %17s %17s", "locale", "set", "form", "len", "files", "before", "after");
    // These heads must follow the order of Move, since the row loop prints the moves array from
    // first to last under them.
    for (const char* head : {"R>A", "A>R", "R>W", "A>W", "W>R", "W>A", "W=W", "1stR>W", "1stW>R"})
        std::fprintf(out, " %6s", head);
    std::fprintf(out, "\n");
    for (const auto& [key, row] : c.rows) {
        if (!row.Moved()) continue;
        std::fprintf(out, "%-12s %-26s %-6s %5lld %6lld %17s %17s", key.locale.c_str(), key.set.c_str(),
                     key.form.c_str(), static_cast<long long>(key.length), static_cast<long long>(row.files),
                     outcomes(row.before).c_str(), outcomes(row.after).c_str());
        for (const int64_t n : row.moves) std::fprintf(out, " %6lld", static_cast<long long>(n));
        std::fprintf(out, "\n");
    }

    for (size_t m = 0; m < kMoves; ++m) {
        if (c.examples[m].empty()) continue;
        std::fprintf(out, "\nThe first files %s in each locale (cell shown by %s || by %s, each \"taken / other\"):\n",
                     MoveName(static_cast<Move>(m)), beforeName.c_str(), afterName.c_str());
        for (const MovedFile& f : c.examples[m])
            std::fprintf(out, "  %s %s %s %lld seed %u #%lld: %s\n      [%s || %s]\n", f.row.locale.c_str(),
                         f.row.set.c_str(), f.row.form.c_str(), static_cast<long long>(f.row.length), f.seed,
                         static_cast<long long>(f.index), f.shown.c_str(), f.cellBefore.c_str(), f.cellAfter.c_str());
    }
}

}  // namespace vq::readingcompare
