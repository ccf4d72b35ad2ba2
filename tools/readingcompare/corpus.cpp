/*
 * Stores and reads back cases as a text header line followed by two runs of raw bytes. The header
 * gives both sizes, so the contents may hold tabs and line ends, and ReadCase finds the next case
 * by reading exactly what WriteCase wrote.
 */
#include "corpus.h"

#include <algorithm>
#include <filesystem>

namespace vq::readingcompare {

namespace {
constexpr const char* kSuffix = ".corpus";
}

// Returns nothing about failed writes; Corpus::Add checks the stream's error flag afterwards.
void WriteCase(std::FILE* file, const CorpusCase& c) {
    std::fprintf(file, "%s\t%s\t%lld\t%u\t%lld\t%zu\t%zu\n", c.set.c_str(), c.form.c_str(),
                 static_cast<long long>(c.length), c.seed, static_cast<long long>(c.index), c.bytes.size(),
                 c.text.size());
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), file);
    std::fwrite(c.text.data(), 1, c.text.size(), file);
}

bool ReadCase(std::FILE* file, CorpusCase& c) {
    std::string header;
    for (int ch; (ch = std::fgetc(file)) != '\n';) {
        if (ch == EOF) {
            // End of file before any header character is the normal end and stays silent; after
            // some, the file was cut short.
            if (!header.empty()) std::fprintf(stderr, "corpus file cut short in a header\n");
            return false;
        }
        header += static_cast<char>(ch);
    }
    std::vector<std::string> fields(1);
    for (const char ch : header) {
        if (ch == '\t')
            fields.emplace_back();
        else
            fields.back() += ch;
    }
    if (fields.size() != 7) {
        std::fprintf(stderr, "not a corpus header: %s\n", header.c_str());
        return false;
    }
    c.set = fields[0];
    c.form = fields[1];
    c.length = std::stoll(fields[2]);
    c.seed = static_cast<uint32_t>(std::stoul(fields[3]));
    c.index = std::stoll(fields[4]);
    c.bytes.resize(std::stoull(fields[5]));
    c.text.resize(std::stoull(fields[6]));
    // The strings were resized to the header's sizes, so a shorter read means the case is
    // incomplete.
    if (std::fread(c.bytes.data(), 1, c.bytes.size(), file) != c.bytes.size() ||
        std::fread(c.text.data(), 1, c.text.size(), file) != c.text.size()) {
        std::fprintf(stderr, "corpus file cut short in a case\n");
        return false;
    }
    return true;
}

std::vector<CorpusFile> CorpusFiles(const std::string& folder) {
    std::vector<CorpusFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = kSuffix;
        // The size test leaves out a file named just ".corpus", which would give an empty locale;
        // "fr.corpus" gives "fr".
        if (name.size() > suffix.size() && name.ends_with(suffix))
            files.push_back({entry.path().string(), name.substr(0, name.size() - suffix.size())});
    }
    // Directory iteration has no set order, so sorting makes runs repeatable.
    std::sort(files.begin(), files.end(), [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace vq::readingcompare
