// Temporary folders for the installer's tests, and a listing of a whole tree
// (links listed as links, never followed).
#pragma once

#include <set>
#include <string>

namespace ypsetup::test {

class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Every path below `root`, relative, with "/" after folders and " -> target"
// after links.
std::set<std::string> ListTree(const std::string& root);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
void MakeFolder(const std::string& path);

}  // namespace ypsetup::test
