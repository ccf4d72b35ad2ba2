/*
 * Makes list files from the reading tests' lists and generators and adds them to one corpus, under
 * the locale whose code page they are meant for. Four generators run in a fixed order: names of
 * each group, random exports of the national sets, cells of character classes, and lists mixing
 * plain names with others. Each draws from a std::mt19937 started at a given seed, so the order
 * and number of draws decide which files come out; an added or moved draw changes the files after
 * it. A failed Add ends the whole run with false.
 */
#include "write_corpus.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>

#include "corpus.h"
#include "corpus_writer.h"
#include "listio/reading/list_file_text.h"
#include "platform/codepage.h"
#include "support/cell_classes.h"
#include "support/name_corpus.h"
#include "support/reading_files.h"
#include "support/scoped_locale.h"

namespace vq::readingcompare {

namespace {

using test::ByteRanges;
using test::Distinct;
using test::Indices;
using test::IsUtf8;
using test::ListFile;
using test::NationalSet;
using test::ReadBothWays;
using test::Writing;

// The files are made as the reading tests make theirs: the same lists, the
// same draws from the same seeds, so that a file of the corpus at a test's
// seed is a file that test reads.

// The tests' own seeds.
constexpr uint32_t kRatesSeed = 70;
// These defaults apply when WriteCorpus gets no seeds; a seed that is given takes the place of all
// five.
constexpr uint32_t kExportsSeed = 61;
constexpr uint32_t kClassesSeed = 80;
constexpr uint32_t kLetterSignSeed = 83;
constexpr uint32_t kMixedSeed = 71;

// Three of the four generators go through these locales; WriteRandomExports has its own list, as
// each of its character sets belongs to one locale.
constexpr auto& kLocales = test::kCodePageRowLocales;

// Files of 1 to 500 distinct names of each group's two parts, in UTF-8 and as
// exported (ReadingRates.FilesOfNamesInUtf8AndAsExportedUnderALocaleOfEachRow).
bool WriteNameFiles(Corpus& corpus, uint32_t seed) {
    // Per list of names this makes 1440 files: 300 at each of the three shortest lengths, then
    // 200, 200, 100 and 40.
    const struct {
        size_t names;
        int files;
    } kLengths[] = {{1, 300}, {2, 300}, {3, 300}, {5, 200}, {10, 200}, {50, 100}, {500, 40}};
    // Pointers to members let one loop serve both parts of a group: `group.*part.names` below
    // picks the list.
    const struct {
        const char* name;
        std::vector<std::string> test::NameGroup::*names;
    } kParts[] = {{"tuning", &test::NameGroup::names}, {"held-out", &test::NameGroup::heldOut}};
    for (const char* locale : kLocales) {
        test::ScopedLocale scoped(locale);
        // Taken after the scoped locale is in place, since the system code page follows the
        // locale.
        const CodePage cp = SystemCodePage();
        for (const test::NameGroup& group : test::NameGroups()) {
            // A group with a locale of its own is written under that one alone; a group without
            // one is written under each.
            if (!group.ownLocale.empty() && group.ownLocale != locale) continue;
            for (const auto& part : kParts) {
                std::vector<std::string> inUtf8, exported;
                std::string text;
                for (const std::string& n : group.*part.names) {
                    // Kept for the UTF-8 files if the name's own bytes also decode in the code
                    // page. The decoded text is not used, just the answer.
                    if (DecodeWholeBytes(n, cp, text)) inUtf8.push_back(n);
                    // The reverse case: the name must fit the code page, and its bytes there must
                    // happen to be valid UTF-8. CanEncode comes first so that a name that does not
                    // fit is not encoded.
                    if (CanEncode(n, cp) && IsUtf8(EncodeText(n, cp))) exported.push_back(n);
                }
                const std::string set = "names/" + group.name + "/" + part.name;
                for (const bool exports : {false, true}) {
                    const std::vector<std::string>& names = exports ? exported : inUtf8;
                    if (names.empty()) continue;
                    // Started anew for each list and way of writing, so a change to one group
                    // leaves the files of the others as they were. Within a list the lengths share
                    // the generator, so a change to an early length alters the later ones.
                    std::mt19937 random(seed);
                    std::vector<size_t> order = Indices(names.size());
                    for (const auto& length : kLengths)
                        for (int f = 0; f < length.files; ++f) {
                            // A short list caps the length: with 30 names the lengths 50 and 500
                            // both become 30, and their 140 files are recorded under 30.
                            const size_t count = std::min(length.names, names.size());
                            const std::string file = ListFile(Distinct(names, order, count, random));
                            if (!corpus.Add(locale, set, exports, count, seed, file, cp)) return false;
                        }
                }
            }
        }
    }
    return true;
}

// The program's exports of random names from each national set: files of
// one to three names, and of 10 to 20 names that each read both ways
// (ReadingRates.ExportsOfRandomNamesFromEachNationalSet). Only the files that
// read both ways are kept: the first 600 of the short ones.
bool WriteRandomExports(Corpus& corpus, uint32_t seed) {
    // A single-byte span of 0 to -1 has its low end above its high one and so is empty; just the
    // Japanese case gives a real span.
    const struct {
        const char* locale;
        CodePage cp;
        std::vector<ByteRanges> ranges;
        int singleLow, singleHigh;
    } cases[] = {
        {"zh_CN.UTF-8", CodePage::Gbk, {{0xA1, 0xF7, 0xA1, 0xFE}}, 0, -1},
        {"zh_TW.UTF-8", CodePage::Big5, {{0xA1, 0xF9, 0x40, 0x7E}, {0xA1, 0xF9, 0xA1, 0xFE}}, 0, -1},
        {"ja_JP.UTF-8",
         CodePage::Windows932,
         {{0x81, 0x84, 0x40, 0xFC}, {0x88, 0x9F, 0x40, 0xFC}, {0xE0, 0xEA, 0x40, 0xFC}},
         0xA1,
         0xDF},
        {"ko_KR.UTF-8", CodePage::Windows949, {{0xA1, 0xFE, 0xA1, 0xFE}}, 0, -1},
    };
    static const char kAround[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kLongFiles = 300;
    constexpr size_t kLongPool = 2000;
    for (const auto& c : cases) {
        const std::vector<std::string> set = NationalSet(c.cp, c.ranges, c.singleLow, c.singleHigh);
        test::ScopedLocale scoped(c.locale);
        const CodePage cp = SystemCodePage();
        // Characters are sorted by the value of Writing, used as an index; a value of 6 or more
        // would fall outside this vector.
        std::vector<std::vector<std::string>> writings(6);
        for (const std::string& ch : set) writings[static_cast<size_t>(Writing(ch))].push_back(ch);
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must not be 0: `set` has to hold at least one character.
        const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
        const auto ascii = [&] {
            std::string s;
            // Adds 0 to 2 characters; the limit is drawn once, at the start of the loop. The 1
            // taken off sizeof leaves out the closing zero byte of kAround.
            for (size_t k = pick(3); k > 0; --k) s += kAround[pick(sizeof kAround - 1)];
            return s;
        };
        // A name is 1 to 4 characters of the set, with up to 2 ASCII ones on either side. The
        // first character is drawn from the whole set and settles the writing of the rest, whose
        // list cannot be empty as it holds that first character.
        const auto randomName = [&] {
            std::string name = ascii();
            const std::string& first = set[pick(set.size())];
            const std::vector<std::string>& writing = writings[static_cast<size_t>(Writing(first))];
            name += first;
            for (size_t k = pick(4); k > 0; --k) name += writing[pick(writing.size())];
            return name + ascii();
        };
        int both = 0;
        // Stops at 600 kept files or after a million tries, so that a code page whose exports
        // seldom pass as UTF-8 cannot hold the run up for ever.
        for (int files = 0; both < 600 && files < 1000000; ++files) {
            std::vector<std::string> names(1 + pick(3));
            for (std::string& name : names) name = randomName();
            const std::string file = ListFile(names);
            // The test is on the bytes of the whole file, so one name that is not valid UTF-8 when
            // exported drops the file. The names are drawn freely and may repeat within a file.
            if (!IsUtf8(EncodeText(file, cp))) continue;
            ++both;
            if (!corpus.Add(c.locale, "random-exports", true, names.size(), seed, file, cp)) return false;
        }
        // Goes on with the generator where the short files left it, so the number of tries above
        // also decides this pool. The set drops repeated names and puts the pool in sorted order.
        std::set<std::string> readingBoth;
        for (int tries = 0; readingBoth.size() < kLongPool && tries < 2000000; ++tries) {
            std::string name = randomName();
            if (IsUtf8(EncodeText(name, cp))) readingBoth.insert(std::move(name));
        }
        const std::vector<std::string> pool(readingBoth.begin(), readingBoth.end());
        // The longest list below takes 10 + 10 = 20 distinct names; a smaller pool could not
        // supply it, and the locale then gets its short files alone.
        if (pool.size() < 20) continue;
        std::vector<size_t> order = Indices(pool.size());
        for (int f = 0; f < kLongFiles; ++f) {
            const std::vector<std::string> names = Distinct(pool, order, 10 + pick(11), random);
            if (!corpus.Add(c.locale, "random-exports", true, names.size(), seed, ListFile(names), cp)) return false;
        }
    }
    return true;
}

constexpr size_t kCellLengths[] = {1, 2, 3, 10};

// `files` files of each length of distinct cells of `pool`.
bool WriteCellFiles(Corpus& corpus, const char* locale, const std::string& set, const std::vector<std::string>& pool,
                    int files, CodePage cp, bool exports, uint32_t seed, std::mt19937& random) {
    for (const size_t length : kCellLengths) {
        // The loop that fills `cells` ends once it holds `length` different cells, so the pool
        // must offer that many. This check counts entries and therefore relies on a pool without
        // repeats.
        if (pool.size() < length) continue;
        for (int f = 0; f < files; ++f) {
            // A set refuses a cell drawn twice, and the loop simply draws again. It also means
            // that the cells stand in the file in sorted order, not in the order drawn.
            std::set<std::string> cells;
            while (cells.size() < length) cells.insert(pool[random() % pool.size()]);
            // The braces build a list of strings from the range between the two iterators.
            if (!corpus.Add(locale, set, exports, length, seed, ListFile({cells.begin(), cells.end()}), cp))
                return false;
        }
    }
    return true;
}

// Cells of classes of characters (ReadingClasses) and of a letter beside a
// sign (LetterSignReadings).
bool WriteClassFiles(Corpus& corpus, uint32_t classesSeed, uint32_t letterSignSeed) {
    for (const char* locale : kLocales) {
        test::ScopedLocale scoped(locale);
        const CodePage cp = SystemCodePage();
        for (const test::CellClass& cls : test::CellClasses())
            for (const bool exports : {false, true}) {
                // One generator per class and way of writing: it first makes the pool and then,
                // further along the same sequence, picks the cells of the files.
                std::mt19937 random(classesSeed);
                const std::vector<std::string> pool =
                    ReadBothWays(cls.make, random, cp, exports, exports ? 20000 : 3000, SIZE_MAX);
                // Some classes may have no cell that reads both ways under a locale; they get no
                // files, and that is no failure.
                if (!pool.empty() &&
                    !WriteCellFiles(corpus, locale, "classes/" + cls.name, pool, 120, cp, exports, classesSeed, random))
                    return false;
            }
        for (const bool exports : {false, true}) {
            std::mt19937 random(letterSignSeed);
            const std::vector<std::string> pool =
                ReadBothWays(test::LetterBesideSign, random, cp, exports, 400000, 1500);
            // Needs no check for an empty pool, since WriteCellFiles skips each length that the
            // pool cannot fill.
            if (!WriteCellFiles(corpus, locale, "letter-sign", pool, 200, cp, exports, letterSignSeed, random))
                return false;
        }
    }
    return true;
}

// Lists of ten distinct names of which one to ten are accented or decorated
// and the rest plain, each group's and part's, in UTF-8 and as exported
// (ReadingRates.MixedListsOfTenNamesUnderALocaleOfEachRow, drawn as it draws
// them). The length of a file is the count of its names beyond ASCII.
bool WriteMixedLists(Corpus& corpus, uint32_t seed) {
    constexpr size_t kNames = 10;
    const struct {
        const char* name;
        std::vector<std::string> test::NameGroup::*names;
    } kParts[] = {{"tuning", &test::NameGroup::names}, {"held-out", &test::NameGroup::heldOut}};
    const std::vector<std::string>& plain = test::PlainNames();
    for (const char* locale : kLocales) {
        test::ScopedLocale scoped(locale);
        const CodePage cp = SystemCodePage();
        // Writes the lists for one pool. The generator comes from the caller by reference, so two
        // calls in a row with the same one continue a single sequence.
        const auto write = [&](const std::string& set, bool exports, const std::vector<std::string>& pool,
                               std::mt19937& random) {
            std::vector<size_t> order = Indices(pool.size()), plainOrder = Indices(plain.size());
            // A pool of 4 gives lists with 1 to 4 of its names, and an empty one gives none. A
            // pool of ten or more yields 9 * 100 + 200 = 1100 files, the 200 being lists without a
            // plain name.
            for (size_t k = 1; k <= std::min(kNames, pool.size()); ++k)
                for (int f = 0; f < (k == kNames ? 200 : 100); ++f) {
                    std::vector<std::string> list = Distinct(pool, order, k, random);
                    // Fills up to ten: with k = 3 seven plain names are added, with k = 10 none.
                    for (std::string& p : Distinct(plain, plainOrder, kNames - k, random)) list.push_back(std::move(p));
                    // Mixes the two kinds, which would otherwise stand in two blocks. The standard
                    // does not fix how std::shuffle uses its draws, so another standard library
                    // may order the same seed's lists differently.
                    std::shuffle(list.begin(), list.end(), random);
                    if (!corpus.Add(locale, set, exports, k, seed, ListFile(list), cp)) return false;
                }
            return true;
        };
        for (const test::NameGroup& group : test::NameGroups()) {
            if (!group.ownLocale.empty() && group.ownLocale != locale) continue;
            for (const auto& part : kParts)
                for (const bool exports : {false, true}) {
                    // Shared by the accented and the decorated lists of this part: the accented
                    // files are drawn first, then the decorated names, then their files. Swapping
                    // these steps would give other files for the same seed.
                    std::mt19937 random(seed);
                    std::vector<std::string> accented, bases;
                    for (const std::string& n : group.*part.names) {
                        if (test::ReadsBothWays(n, cp, exports)) accented.push_back(n);
                        // In UTF-8 any name can be a base for decoration; for an export it must
                        // fit the code page. Unlike the accented names, it need not read both ways
                        // by itself.
                        if (!exports || CanEncode(n, cp)) bases.push_back(n);
                    }
                    const std::string set = "mixed/" + group.name + "/";
                    if (!write(set + "accented/" + part.name, exports, accented, random)) return false;
                    const std::vector<std::string> signs = test::DecoratedNames(bases, cp, exports, random);
                    if (!write(set + "decorated/" + part.name, exports, signs, random)) return false;
                }
        }
        // The plain names belong to no group, so their decorated lists are made once per locale
        // and way of writing, outside the loop over groups.
        for (const bool exports : {false, true}) {
            std::mt19937 random(seed);
            if (!write("mixed/plain/decorated", exports, test::DecoratedNames(plain, cp, exports, random), random))
                return false;
        }
    }
    return true;
}

}  // namespace

bool WriteCorpus(const std::string& folder, const std::vector<uint32_t>& seeds) {
    if (!MakeCorpusFolder(folder)) return false;
    // One corpus takes the files of all seeds, and each file is added with its seed so that it can
    // be told apart later.
    Corpus corpus(folder);
    // Each generator at its test's seed, or all of them at each seed given.
    const auto run = [&](std::optional<uint32_t> seed) {
        // The && chain runs the generators in this order and stops at the first that fails. A
        // given seed serves both halves of WriteClassFiles, which otherwise start at 80 and 83.
        return WriteNameFiles(corpus, seed.value_or(kRatesSeed)) &&
               WriteRandomExports(corpus, seed.value_or(kExportsSeed)) &&
               WriteClassFiles(corpus, seed.value_or(kClassesSeed), seed.value_or(kLetterSignSeed)) &&
               WriteMixedLists(corpus, seed.value_or(kMixedSeed));
    };
    if (seeds.empty()) {
        if (!run(std::nullopt)) return false;
    } else {
        for (const uint32_t seed : seeds)
            if (!run(seed)) return false;
    }
    // Reached when all generators have succeeded; a run that fails returns earlier and prints no
    // counts.
    corpus.PrintCounts();
    return true;
}

}  // namespace vq::readingcompare
