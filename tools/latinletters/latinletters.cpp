// Writes the table of which orthographies write each Latin letter, from the
// installed ICU's locale data.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "latinletters/latin_letter_sets.h"

namespace {

const char* const kUsage =
    "Usage: latinletters OUT.inc\n"
    "Writes, from the standard exemplar characters of the installed ICU's locale data, which\n"
    "orthographies write each character of U+0080 to U+027F, as the list file reading keeps it\n"
    "(app/listio/reading/latin_orthographies_table.inc).\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Through a temporary file, so that a failed write leaves the kept table
    // as it was.
    const std::string path = argv[1], temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << vq::latinletters::TableSource(vq::latinletters::MakeLetterSets());
        if (!out.flush()) {
            std::remove(temporary.c_str());
            return 1;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : 1;
}
