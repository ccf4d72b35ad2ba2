// Compares how two builds of the program read list files that read both as
// UTF-8 and in the system code page: writes the files of the reading tests'
// generators as a corpus, reads a corpus with this build, and compares two
// builds' results. tools/reading-compare.sh runs the three against an older
// tree.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "compare.h"
#include "dictionary_corpus.h"
#include "read_corpus.h"
#include "worse_rows.h"
#include "write_corpus.h"

namespace {

// Goes to standard output for a lone --help and to standard error through Misused. The forms
// listed here are matched word by word, at fixed places, in main, so an option changed in one has
// to be changed in the other too.
const char* const kUsage =
    "Usage: readingcompare --write DIR [--seed N ...]\n"
    "       readingcompare --write-words DIR --dictionaries FOLDER [--seed N ...]\n"
    "       readingcompare --read DIR --out RESULTS.tsv\n"
    "       readingcompare --compare OLD.tsv NEW.tsv [--examples N]\n"
    "       readingcompare --worse FIRST.tsv SECOND.tsv NEW.tsv --corpus DIR\n"
    "--write   writes every list file the reading tests make (files of names of every group and part, random\n"
    "          exports of the national sets, cells of character classes and of a letter beside a sign; every\n"
    "          length, locale and form) into DIR, one corpus file per locale; each generator runs at every\n"
    "          seed given, or at its test's own seed.\n"
    "--write-words writes list files of one to ten words of each spelling dictionary in FOLDER (hunspell's\n"
    "          LANG.dic and LANG.aff, as in /usr/share/hunspell) into DIR: words of all kinds, beyond ASCII only,\n"
    "          and one or four of those among words of ASCII, in UTF-8 under each locale and, where its code\n"
    "          page holds them, as exported; at every seed given, or at seed 1.\n"
    "--read    reads every file of the corpus in DIR under its locale as this build reads a list file, and\n"
    "          writes per file: read both ways, UTF-8 taken, the user asked, and whether the reading taken or\n"
    "          offered first is the one written.\n"
    "--compare prints per row (locale, set, form, length) the files each build read as written, asked about\n"
    "          or read wrongly, the files that moved between them and those whose first reading turned right\n"
    "          or wrong, and the first N (default 2) moved files of each kind in each locale.\n"
    "--worse   prints the rows where NEW asks about or misreads more files than the better of FIRST and\n"
    "          SECOND, and how many of NEW's asked files there hold a few differing cells, weighing the\n"
    "          files of the corpus in DIR with this build.\n";

// Hands back 2 so that main can return it directly; a script can then tell a wrong command line
// (2) from a run that failed (1).
int Misused() {
    std::fputs(kUsage, stderr);
    return 2;
}

// The seeds of "--seed N" pairs from `first` on; false where another
// argument stands there.
bool Seeds(const std::vector<std::string>& args, size_t first, std::vector<uint32_t>& seeds) {
    // Steps over whole pairs: for "--write d --seed 7 --seed 9" and `first` 2 it looks at places 2
    // and 4 and collects 7 and 9. A "--seed" with nothing after it fails the second test before
    // its value is read.
    for (size_t i = first; i < args.size(); i += 2) {
        if (args[i] != "--seed" || i + 1 >= args.size()) return false;
        try {
            // std::stoul throws where no number starts the text or it is out of range; the catch
            // turns both into a refusal, which main answers with the usage.
            seeds.push_back(static_cast<uint32_t>(std::stoul(args[i + 1])));
        } catch (const std::exception&) {
            return false;
        }
    }
    // With no pairs at all the loop does not run and `seeds` stays empty, which is still a
    // success: WriteCorpus takes an empty list as a call for the tests' own seeds.
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The program's name is dropped, so args[0] is the mode and the counts checked below leave
    // that name out.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Each mode tests the count of arguments before it looks at any of them, as the places it
    // indexes must exist. Here the seeds, if any, start at place 2, after the folder.
    if (args.size() >= 2 && args[0] == "--write") {
        std::vector<uint32_t> seeds;
        if (!Seeds(args, 2, seeds)) return Misused();
        return vq::readingcompare::WriteCorpus(args[1], seeds) ? 0 : 1;
    }
    // Two more fixed words than --write, so the seeds start at place 4; args[1] is the folder
    // written and args[3] the one with the dictionaries.
    if (args.size() >= 4 && args[0] == "--write-words" && args[2] == "--dictionaries") {
        std::vector<uint32_t> seeds;
        if (!Seeds(args, 4, seeds)) return Misused();
        return vq::readingcompare::WriteDictionaryCorpus(args[1], args[3], seeds) ? 0 : 1;
    }
    if (args.size() == 4 && args[0] == "--read" && args[2] == "--out")
        return vq::readingcompare::ReadCorpus(args[1], args[3]) ? 0 : 1;
    // Three arguments, or five with the pair "--examples N"; four would be half a pair and falls
    // through to the usage at the end.
    if ((args.size() == 3 || args.size() == 5) && args[0] == "--compare") {
        size_t examples = 2;
        if (args.size() == 5) {
            if (args[3] != "--examples") return Misused();
            try {
                examples = std::stoul(args[4]);
            } catch (const std::exception&) {
                return Misused();
            }
        }
        // Both files are opened before anything is compared, so a wrong path ends with 1 and
        // prints no part of a table.
        std::ifstream before(args[1]), after(args[2]);
        if (!before || !after) {
            std::fprintf(stderr, "cannot read %s or %s\n", args[1].c_str(), args[2].c_str());
            return 1;
        }
        // The older build's results have to come first: the order here is the one the labels "old"
        // and "new" are given in below.
        const vq::readingcompare::Comparison c = vq::readingcompare::Compare(before, after, examples);
        vq::readingcompare::PrintComparison(c, "old", "new", stdout);
        // Zero says that the comparison was made, not that the two builds agree; differences show
        // in the printed text alone.
        return 0;
    }
    // The two older builds may be given in either order as far as choosing the rows goes, since
    // the better of them is taken row by row; the newer one must be third.
    if (args.size() == 6 && args[0] == "--worse" && args[4] == "--corpus") {
        std::ifstream first(args[1]), second(args[2]), newer(args[3]);
        if (!first || !second || !newer) {
            std::fprintf(stderr, "cannot read %s, %s or %s\n", args[1].c_str(), args[2].c_str(), args[3].c_str());
            return 1;
        }
        return vq::readingcompare::PrintWorseRows(first, second, newer, args[5], stdout) ? 0 : 1;
    }
    // Reached when no mode matched in both its words and its count of arguments, an empty command
    // line included.
    return Misused();
}
