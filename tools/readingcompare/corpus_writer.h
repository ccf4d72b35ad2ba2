// The writing of a corpus (corpus.h) as its generators make the files, one
// locale's after another's, shared by the corpus of the reading tests'
// generators and that of spelling dictionaries.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "corpus.h"
#include "platform/codepage.h"

namespace vq::readingcompare {

// Makes the corpus folder where missing; false, said on standard error,
// where it cannot.
inline bool MakeCorpusFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return !error;
}

// The open corpus files, one per locale, and the running index of each
// set, form, length and seed.
class Corpus {
public:
    explicit Corpus(std::string folder) : folder_(std::move(folder)) {}
    ~Corpus() {
        for (auto& [locale, file] : files_) std::fclose(file);
    }
    Corpus(const Corpus&) = delete;
    Corpus& operator=(const Corpus&) = delete;

    bool Add(const std::string& locale, const std::string& set, bool exports, size_t length, uint32_t seed,
             const std::string& text, CodePage cp) {
        std::FILE*& file = files_[locale];
        if (!file) {
            const std::string path = folder_ + "/" + locale + ".corpus";
            file = std::fopen(path.c_str(), "wb");
            if (!file) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return false;
            }
        }
        CorpusCase c;
        c.set = set;
        c.form = exports ? "export" : "UTF-8";
        c.length = static_cast<int64_t>(length);
        c.seed = seed;
        c.index = next_[{locale, set, c.form, length, seed}]++;
        c.bytes = exports ? EncodeText(text, cp) : text;
        c.text = text;
        WriteCase(file, c);
        ++counts_[locale];
        return std::ferror(file) == 0;
    }
    // Prints how many files each locale took.
    void PrintCounts() const {
        for (const auto& [locale, count] : counts_)
            std::printf("%s: %lld files\n", locale.c_str(), static_cast<long long>(count));
    }

private:
    std::string folder_;
    std::map<std::string, std::FILE*> files_;
    std::map<std::tuple<std::string, std::string, std::string, size_t, uint32_t>, int64_t> next_;
    std::map<std::string, int64_t> counts_;
};

}  // namespace vq::readingcompare
