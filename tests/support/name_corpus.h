// Names as people write them, per script group, for measuring how list files
// of real names are read: the names of countries, languages, scripts,
// currencies and time-zone cities in each group's languages, taken at test
// time from the locale data of the ICU the program links, and person names
// made of common family and given names of each script; and, held out from
// those, numbers spelled out, dates, and names made of the national sets'
// first-level characters.
#pragma once

#include <string>
#include <vector>

namespace vq::test {

struct NameGroup {
    std::string name;  // "chinese", "japanese", "korean", "latin", "greek", "cyrillic", "thai", ...
    // The locale whose code page is the group's own ("" for none: the group
    // is read under every locale of the code-page table).
    std::string ownLocale;
    // The tuning part: every name of the group that holds a character beyond
    // ASCII, each once, in UTF-8, in a fixed order. The rules for reading
    // list files were weighed against these.
    std::vector<std::string> names;
    // The held-out part, kept for measuring those rules on text they were
    // not fitted to: the same kind of names (beyond ASCII, each once, UTF-8,
    // a fixed order), none of them in `names`, from other sources: numbers
    // spelled out and dates, month, weekday and era names written in the
    // group's languages, and for the Chinese, Japanese and Korean groups
    // names made of the first-level characters of their national sets.
    std::vector<std::string> heldOut;
};

// Every group, built once. The place names come in the same order on every
// run; the person names are every family name joined with given names; the
// held-out names drawn at random are drawn at the test seed
// (support/test_seed.h), so every run at one seed makes the same names.
const std::vector<NameGroup>& NameGroups();

// Plain names, as a list beside names beyond ASCII holds them: the names of
// places, languages, scripts, currencies and time-zone cities in English and
// the person names of every group that are ASCII alone, each once, in UTF-8
// (ASCII), in a fixed order. Built once.
const std::vector<std::string>& PlainNames();

}  // namespace vq::test
