// Writes the table of which orthographies write each Latin letter, from the
// installed ICU's locale data: latinletters OUT.inc
#include <cstdio>
#include <fstream>

#include "latinletters/latin_letter_sets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: latinletters OUT.inc\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << vq::latinletters::TableSource(vq::latinletters::MakeLetterSets());
    return out ? 0 : 1;
}
