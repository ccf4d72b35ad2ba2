// Writes the table of which Thai letters begin a word and which follow which,
// from a Thai word list.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "thaiwords/thai_word_letters.h"

namespace {

const char* const kUsage =
    "Usage: thaiwords DICTIONARY.dic OUT.inc\n"
    "Writes, from a hunspell Thai dictionary (Debian's hunspell-th installs\n"
    "/usr/share/hunspell/th_TH.dic), which Thai letters begin a word and which follow which,\n"
    "as the list file reading keeps it (app/listio/reading/thai_orthography_table.inc).\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream dictionary(argv[1], std::ios::binary);
    if (!dictionary) {
        std::fprintf(stderr, "thaiwords: cannot read %s\n", argv[1]);
        return 1;
    }
    const vq::thaiwords::WordLetters letters = vq::thaiwords::ReadWordLetters(dictionary);
    // Through a temporary file, so that a failed write leaves the kept table
    // as it was.
    const std::string path = argv[2], temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << vq::thaiwords::TableSource(letters, "hunspell's Thai dictionary (th_TH.dic)");
        if (!out.flush()) {
            std::remove(temporary.c_str());
            return 1;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : 1;
}
