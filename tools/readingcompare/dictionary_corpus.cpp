#include "dictionary_corpus.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "corpus_writer.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "support/reading_files.h"
#include "support/scoped_locale.h"

namespace vq::readingcompare {

namespace {

// Longer words are no names a radio's lists hold.
constexpr size_t kLongestWord = 20;
// Files of each set, form and length at each seed.
constexpr int kFilesOfALength = 60;
constexpr size_t kLengths[] = {1, 2, 3, 5, 10};
// A language needs this many words beyond ASCII to make files of them, and
// this many of ASCII alone to make the mixed ones.
constexpr size_t kFewestAccented = 100, kFewestPlain = 1000;

// The sets of files of a dictionary: words drawn from all of them, or
// `beyond` words beyond ASCII (at most the file's length, the others of ASCII
// alone), shuffled.
struct WordSet {
    const char* name;
    bool drawn;
    size_t beyond;
};
constexpr size_t kAll = SIZE_MAX;
constexpr WordSet kWordSets[] = {{"any", true, 0}, {"accented", false, kAll}, {"mix1", false, 1}, {"mix4", false, 4}};

// The encoding the affix file's SET line names ("UTF-8" where none does).
std::string AffixEncoding(const std::string& affix) {
    std::istringstream lines(affix);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("SET", 0) != 0 || line.size() < 4 || (line[3] != ' ' && line[3] != '\t')) continue;
        std::istringstream fields(line.substr(4));
        std::string name;
        fields >> name;
        return name.empty() ? "UTF-8" : name;
    }
    return "UTF-8";
}

// One line of the dictionary as `convert` turns it into UTF-8; false where
// it does not decode.
bool LineToUtf8(iconv_t convert, const std::string& line, std::string& utf8) {
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    utf8.assign(line.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(line.data());
    char* out = utf8.data();
    size_t inLeft = line.size(), outLeft = utf8.size();
    if (iconv(convert, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) return false;
    utf8.resize(utf8.size() - outLeft);
    return true;
}

// A stable hash of a text, so that a locale's and language's draws are the
// same on every machine.
uint32_t Fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace

bool DictionaryWords(const std::string& dicPath, std::vector<std::string>& words, std::string& error) {
    words.clear();
    error.clear();
    const std::string base = dicPath.substr(0, dicPath.size() - std::string(".dic").size());
    std::string affix, dic;
    const std::string encoding = ReadWholeFile(base + ".aff", affix) ? AffixEncoding(affix) : "UTF-8";
    if (!ReadWholeFile(dicPath, dic, &error) || dic.empty()) {
        error = "cannot read " + dicPath + (error.empty() ? "" : ": " + error);
        return false;
    }
    // Hunspell spells ISO 8859 without the dash glibc's converter wants.
    std::string name = encoding;
    if (name.rfind("ISO8859-", 0) == 0) name.insert(3, "-");
    if (name == "TIS620-2533") name = "TIS-620";
    const iconv_t convert = iconv_open("UTF-8", name.c_str());
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        error = dicPath + ": unknown encoding " + encoding;
        return false;
    }
    std::istringstream lines(dic);
    std::string line, word;
    std::getline(lines, line);  // the count of words
    std::set<std::string> seen;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!LineToUtf8(convert, line, word)) continue;
        // The word ends at its flags ("/") or a morphological field (a tab).
        const size_t end = word.find_first_of("/\t");
        if (end != std::string::npos) word.resize(end);
        while (!word.empty() && word.back() == ' ') word.pop_back();
        if (word.empty() || word.find_first_of(",\"\r\n") != std::string::npos ||
            Utf8ToUtf16(word).size() > kLongestWord)
            continue;
        if (seen.insert(word).second) words.push_back(word);
    }
    iconv_close(convert);
    return true;
}

std::vector<Dictionary> Dictionaries(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".dic") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<Dictionary> dictionaries;
    std::set<std::string> languages;
    for (const std::string& path : paths) {
        const std::string stem = std::filesystem::path(path).stem().string();
        const std::string language = stem.substr(0, stem.find_first_of("_-"));
        if (language.empty() || !languages.insert(language).second) continue;
        dictionaries.push_back({language, path});
    }
    return dictionaries;
}

bool WriteDictionaryCorpus(const std::string& folder, const std::string& dictionaries,
                           const std::vector<uint32_t>& seeds) {
    struct Words {
        std::string language;
        std::vector<std::string> plain, accented;
    };
    std::vector<Words> all;
    for (const Dictionary& d : Dictionaries(dictionaries)) {
        std::vector<std::string> words;
        std::string error;
        if (!DictionaryWords(d.path, words, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            continue;
        }
        Words w{d.language, {}, {}};
        for (std::string& word : words) (test::HasHighByte(word) ? w.accented : w.plain).push_back(std::move(word));
        if (w.accented.size() >= kFewestAccented) all.push_back(std::move(w));
    }
    if (all.empty()) {
        std::fprintf(stderr, "no dictionary of words beyond ASCII in %s\n", dictionaries.c_str());
        return false;
    }
    if (!MakeCorpusFolder(folder)) return false;
    Corpus corpus(folder);
    const std::vector<uint32_t> runs = seeds.empty() ? std::vector<uint32_t>{1} : seeds;
    for (const uint32_t seed : runs)
        for (const char* locale : test::kCodePageRowLocales) {
            test::ScopedLocale scoped(locale);
            const CodePage cp = SystemCodePage();
            for (const Words& w : all) {
                std::mt19937 random(seed ^ Fnv1a(std::string(locale) + "/" + w.language));
                const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
                for (const WordSet& kind : kWordSets) {
                    const bool mixed = !kind.drawn && kind.beyond != kAll;
                    if (mixed && w.plain.size() < kFewestPlain) continue;
                    const std::string set = "words/" + w.language + "/" + kind.name;
                    for (const size_t length : kLengths)
                        for (int f = 0; f < kFilesOfALength; ++f) {
                            const size_t beyond = std::min(kind.beyond, length);
                            const size_t total = w.plain.size() + w.accented.size();
                            std::vector<std::string> names;
                            for (size_t i = 0; i < length; ++i) {
                                const bool accented = kind.drawn ? random() % total >= w.plain.size() : i < beyond;
                                names.push_back(pick(accented ? w.accented : w.plain));
                            }
                            std::shuffle(names.begin(), names.end(), random);
                            const std::string text = test::ListFile(names);
                            if (!test::HasHighByte(text)) continue;
                            if (!corpus.Add(locale, set, false, length, seed, text, cp)) return false;
                            std::string back;
                            if (CanEncode(text, cp) && DecodeWholeBytes(EncodeText(text, cp), cp, back) &&
                                back == text && !corpus.Add(locale, set, true, length, seed, text, cp))
                                return false;
                        }
                }
            }
        }
    corpus.PrintCounts();
    return true;
}

}  // namespace vq::readingcompare
