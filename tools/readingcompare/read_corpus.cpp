#include "read_corpus.h"

#include <cstdio>
#include <cstdlib>

#include "corpus.h"
#include "listio/reading/list_file_text.h"
#include "platform/codepage.h"

namespace vq::readingcompare {

namespace {

// A text on one line of the results: its line ends and tabs made " | " and
// blanks, cut to about `most` bytes at a character's start.
std::string OneLine(const std::string& text, size_t most) {
    std::string s;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (s.size() >= most && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            s += "...";
            break;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r')
            s += " | ";
        else if (c == '\t')
            s += ' ';
        else
            s += c;
    }
    return s;
}

// The written text past its header line ("No.,Name").
std::string Rows(const std::string& text) {
    const size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(end + 1);
}

}  // namespace

bool ReadCorpus(const std::string& folder, const std::string& out) {
    std::FILE* results = std::fopen(out.c_str(), "wb");
    if (!results) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return false;
    }
    std::fprintf(results, "%s\n", kResultColumns);
    bool ok = true;
    for (const CorpusFile& file : CorpusFiles(folder)) {
        std::FILE* in = std::fopen(file.path.c_str(), "rb");
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.path.c_str());
            ok = false;
            continue;
        }
        // As the program runs under the locale: LC_ALL names it, and the
        // system code page follows it.
        setenv("LC_ALL", file.locale.c_str(), 1);
        ResetSystemCodePage();
        CorpusCase c;
        while (ReadCase(in, c)) {
            ListFileReadings r;
            const std::string read = DecodeListFileBytes(c.bytes, r);
            std::fprintf(results, "%s\t%s\t%s\t%lld\t%u\t%lld\t%d\t%d\t%d\t%d\t%s\t%s\n", file.locale.c_str(),
                         c.set.c_str(), c.form.c_str(), static_cast<long long>(c.length), c.seed,
                         static_cast<long long>(c.index), r.both, r.tookUtf8, r.bothLikely, read == c.text,
                         OneLine(Rows(c.text), 100).c_str(),
                         r.both ? (OneLine(r.taken, 40) + " / " + OneLine(r.other, 40)).c_str() : "");
        }
        ok &= std::feof(in) != 0;
        std::fclose(in);
    }
    ok &= std::fclose(results) == 0;
    return ok;
}

}  // namespace vq::readingcompare
