/*
 * Turns ICU's locale data into a table of bit masks that tells which orthographies write each
 * character of the covered range. MakeLetterSets collects the letters of each language through
 * LettersOf, joins languages with equal letters, drops the sets that a larger one holds and gives
 * each set left one bit. TableSource then prints the result as C++ source without asking ICU
 * again. Bit numbers follow the order of the sets in a std::map, so the same data makes the same
 * text, which can be compared with a kept table.
 */
#include "latinletters/latin_letter_sets.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace vq::latinletters {
namespace {

// The letters of the covered blocks a language writes, by index.
std::set<size_t> LettersOf(const char* language) {
    // Returned empty when the data cannot be opened, when the language does not write "a", or when
    // it has no letter in the covered range; the caller drops such a language.
    std::set<size_t> letters;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<ULocaleData, decltype(&ulocdata_close)> data(ulocdata_open(language, &status), ulocdata_close);
    if (U_FAILURE(status)) return letters;
    std::unique_ptr<USet, decltype(&uset_close)> set(
        ulocdata_getExemplarSet(data.get(), nullptr, USET_ADD_CASE_MAPPINGS, ULOCDATA_ES_STANDARD, &status),
        uset_close);
    if (U_FAILURE(status) || !uset_contains(set.get(), 'a')) return letters;
    for (char32_t c = kFirstLetter; c <= kLastLetter; ++c)
        if (uset_contains(set.get(), static_cast<UChar32>(c))) letters.insert(c - kFirstLetter);
    return letters;
}

}  // namespace

LetterSets MakeLetterSets() {
    // Languages alone: a region's variant writes its language's letters.
    std::map<std::set<size_t>, std::vector<std::string>> byLetters;
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
        const std::string language = uloc_getAvailable(i);
        if (language.find('_') != std::string::npos) continue;
        std::set<size_t> letters = LettersOf(language.c_str());
        if (!letters.empty()) byLetters[std::move(letters)].push_back(language);
    }
    LetterSets sets;
    std::vector<const std::set<size_t>*> largest;
    for (const auto& [letters, languages] : byLetters) {
        const bool within = std::any_of(byLetters.begin(), byLetters.end(), [&](const auto& other) {
            // The size test keeps a set from ruling itself out, since std::includes is true of
            // equal sets.
            return other.first.size() > letters.size() &&
                   std::includes(other.first.begin(), other.first.end(), letters.begin(), letters.end());
        });
        // The pointers stay good because map nodes do not move, and the lookup by *largest[k]
        // below finds a key already there.
        if (!within) largest.push_back(&letters);
    }
    // Bits 0 to 62 are for orthographies; bit 63 is the top bit that marks no letter.
    if (largest.size() > 63) throw std::runtime_error("more orthographies than a mask holds");
    sets.masks.assign(kLetterCount, 0);
    // The ordinal indicators are letters to Unicode but stand after numbers
    // ("1º", "2ª") and beside names as signs.
    for (char32_t c = kFirstLetter; c <= kLastLetter; ++c)
        if (!u_isalpha(static_cast<UChar32>(c)) || c == 0xAA || c == 0xBA) sets.masks[c - kFirstLetter] = kNotALetter;
    for (size_t k = 0; k < largest.size(); ++k) {
        std::string names;
        for (const std::string& language : byLetters[*largest[k]]) names += (names.empty() ? "" : " ") + language;
        sets.orthographies.push_back(names);
        for (size_t letter : *largest[k]) sets.masks[letter] |= uint64_t{1} << k;
    }
    UVersionInfo cldr;
    UErrorCode status = U_ZERO_ERROR;
    ulocdata_getCLDRVersion(cldr, &status);
    char icu[U_MAX_VERSION_STRING_LENGTH], data[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(cldr, data);
    UVersionInfo icuVersion;
    u_getVersion(icuVersion);
    u_versionToString(icuVersion, icu);
    // Goes into the table's heading, so another ICU or CLDR version changes the text even where no
    // mask changes.
    sets.source = std::string("ICU ") + icu + ", CLDR " + data;
    return sets;
}

std::string TableSource(const LetterSets& sets) {
    std::string out;
    out += "// Made by tools/latinletters from the standard exemplar characters of " + sets.source + ":\n";
    out += "// per character of U+0080 to U+027F, a bit for each\n";
    out += "// orthography that writes it (the largest sets of letters, by their languages),\n";
    out += "// or the top bit for a character that is no letter:\n";
    for (size_t k = 0; k < sets.orthographies.size(); ++k) {
        char line[32];
        std::snprintf(line, sizeof line, "// %2zu: ", k);
        out += line + sets.orthographies[k] + "\n";
    }
    out += "// clang-format off\n";
    for (size_t i = 0; i < sets.masks.size(); ++i) {
        char word[32];
        std::snprintf(word, sizeof word, "0x%016llxu,", static_cast<unsigned long long>(sets.masks[i]));
        out += word;
        // Four masks a row, the first row ending at i = 3; the last mask ends its row even when
        // that row is short.
        out += (i % 4 == 3 || i + 1 == sets.masks.size()) ? "\n" : " ";
    }
    out += "// clang-format on\n";
    return out;
}

}  // namespace vq::latinletters
