// Names as people write them, per script group, for measuring how list files
// of real names are read: the names of countries, languages, scripts,
// currencies and time-zone cities in each group's languages, taken at test
// time from the locale data of the ICU the program links, and person names
// made of common family and given names of each script.
#pragma once

#include <string>
#include <vector>

namespace vq::test {

struct NameGroup {
    std::string name;  // "chinese", "japanese", "korean", "latin", "greek", "cyrillic", "thai", ...
    // The locale whose code page is the group's own ("" for none: the group
    // is read under every locale of the code-page table).
    std::string ownLocale;
    // Every name of the group that holds a character beyond ASCII, each once,
    // in UTF-8, in a fixed order.
    std::vector<std::string> names;
};

// Every group, built once. The place names come in the same order on every
// run; the person names are every family name joined with given names.
const std::vector<NameGroup>& NameGroups();

}  // namespace vq::test
