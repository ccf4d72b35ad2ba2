// The reading half of readingcompare alone, for building in an older tree of
// the program: readingcompare-reader --read DIR --out RESULTS.tsv.
#include <cstdio>
#include <cstring>

#include "read_corpus.h"

int main(int argc, char** argv) {
    const char* usage =
        "Usage: readingcompare-reader --read DIR --out RESULTS.tsv\n"
        "Reads every list file of the corpus in DIR (written by readingcompare --write) under its locale,\n"
        "as this build reads a list file, and writes how each was read.\n";
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 5 || std::strcmp(argv[1], "--read") != 0 || std::strcmp(argv[3], "--out") != 0) {
        std::fputs(usage, stderr);
        return 2;
    }
    return vq::readingcompare::ReadCorpus(argv[2], argv[4]) ? 0 : 1;
}
