/*
 * Parses the word file on the first call and hands out the same list afterwards.
 */
#include "support/real_words.h"

#include <fstream>
#include <stdexcept>

namespace vq::test {

const std::vector<WordGroup>& RealWords() {
    static const std::vector<WordGroup> groups = [] {
        const std::string path = std::string(VQ_TEST_SUPPORT_FOLDER) + "/real_words.txt";
        std::ifstream in(path);
        // A throw here leaves the static unset, so the next call tries the file again.
        if (!in) throw std::runtime_error("cannot read " + path);
        std::vector<WordGroup> read;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            // "[latin]" opens a group named "latin"; words before the first heading are dropped.
            if (line.front() == '[' && line.back() == ']')
                read.push_back({line.substr(1, line.size() - 2), {}});
            else if (!read.empty())
                read.back().words.push_back(line);
        }
        return read;
    }();
    return groups;
}

}  // namespace vq::test
