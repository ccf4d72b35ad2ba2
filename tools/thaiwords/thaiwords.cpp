// Writes the table of which Thai letters begin a word and which follow which,
// from a Thai word list.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/file_io.h"
#include "thaiwords/thai_word_letters.h"

namespace {

const char* const kUsage =
    "Usage: thaiwords DICTIONARY.dic OUT.inc\n"
    "Writes, from a hunspell Thai dictionary (Debian's hunspell-th installs\n"
    "/usr/share/hunspell/th_TH.dic), which Thai letters begin a word and which follow which,\n"
    "as the list file reading keeps it (app/listio/reading/thai_orthography_table.inc).\n";

}  // namespace

// Exits with 0 once the table is written or help was asked for, 1 when the dictionary does not
// open or the write fails, and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A leading dash is refused in either place, so "-x OUT.inc" gets the usage text instead of a
    // search for a file named "-x".
    if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Binary mode leaves line endings as they are; ReadWordLetters drops a trailing '\r' itself.
    std::ifstream dictionary(argv[1], std::ios::binary);
    if (!dictionary) {
        std::fprintf(stderr, "thaiwords: cannot read %s\n", argv[1]);
        return 1;
    }
    const vq::thaiwords::WordLetters letters = vq::thaiwords::ReadWordLetters(dictionary);
    std::string error;
    // The header names the fixed source, not argv[1], so the table's text does not change with the
    // dictionary's path.
    if (!vq::WriteWholeFileAtomic(argv[2], vq::thaiwords::TableSource(letters, vq::thaiwords::kThaiWordListSource),
                                  &error)) {
        std::fprintf(stderr, "thaiwords: %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
