// Writes the table of which orthographies write each Latin letter, from the
// installed ICU's locale data.
#include <cstdio>
#include <cstring>
#include <string>

#include "latinletters/latin_letter_sets.h"
#include "platform/file_io.h"

namespace {

// Shared by --help, on the output stream, and a wrong command line, on the error stream.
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
    // A leading "-" is taken for a mistyped option, not a file name.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error;
    // The table is complete in memory before the file is touched, so a throw from MakeLetterSets
    // for too many orthographies leaves an existing table as it was.
    if (!vq::WriteWholeFileAtomic(argv[1], vq::latinletters::TableSource(vq::latinletters::MakeLetterSets()), &error)) {
        std::fprintf(stderr, "latinletters: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
