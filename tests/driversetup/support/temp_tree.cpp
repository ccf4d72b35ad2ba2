/*
 * Makes and removes scratch folders, and lists, writes and reads files in them. A TempTree owns
 * one folder from construction to destruction, and the free functions work on the plain paths it
 * builds. Failing to create or write throws, while an unreadable path gives an empty listing or an
 * empty string.
 */
#include "support/temp_tree.h"

#include <dirent.h>
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace ypsetup::test {

TempTree::TempTree() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/yp_setup_test.XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = buffer.data();
}

namespace {
int RemoveOne(const char* path, const struct stat*, int type, FTW*) {
    return ::remove(path);  // links go as links
}
}  // namespace

// FTW_DEPTH visits contents before their folder, which remove() needs empty; FTW_PHYS keeps the
// walk from following links out of the tree.
TempTree::~TempTree() { ::nftw(path_.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS); }

namespace {

void ListInto(const std::string& root, const std::string& relative, std::set<std::string>& out) {
    DIR* dir = ::opendir((root + "/" + relative).c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string rel = relative.empty() ? name : relative + "/" + name;
        const std::string full = root + "/" + rel;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            // readlink adds no terminator, so the string is built from the length; a failure gives
            // an empty target.
            const ssize_t n = ::readlink(full.c_str(), target, sizeof target - 1);
            out.insert(rel + " -> " + std::string(target, n > 0 ? size_t(n) : 0));
        } else if (S_ISDIR(st.st_mode)) {
            out.insert(rel + "/");
            ListInto(root, rel, out);
        } else {
            out.insert(rel);
        }
    }
    ::closedir(dir);
}

}  // namespace

std::set<std::string> ListTree(const std::string& root) {
    std::set<std::string> out;
    ListInto(root, "", out);
    return out;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing here brings out write errors that the destructor would swallow.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void MakeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) != 0) throw std::runtime_error("cannot make " + path);
}

}  // namespace ypsetup::test
