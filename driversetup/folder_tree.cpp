/*
 * Creates, recognises and removes the installer's working folder. DeleteFolderTree opens the top
 * folder and EmptyFolder clears it depth first, calling itself for each sub-folder before removing
 * it. Failures on the way are not reported singly; they show in the last rmdir, which refuses a
 * folder that is not empty.
 */
#include "folder_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace ypsetup {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CreateWorkingFolder(const std::string& parent) {
    std::string pattern = parent;
    if (pattern.empty() || pattern.back() != '/') pattern += '/';
    pattern += ".YP_Virtual_Com_Driver.XXXXXX";
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer with
    // a terminating zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return ::mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

namespace {

// Empties the folder open as `folder`; what cannot go stays.
void EmptyFolder(int folder) {
    // fdopendir takes over its descriptor and closedir closes it. The duplicate keeps `folder`
    // open for the calls below.
    const int listing = ::dup(folder);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) ::close(listing);
        return;
    }
    // Names are gathered first because deleting entries during a listing makes what readdir
    // returns uncertain. It also means that no listing stays open during the recursion.
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(st.st_mode)) {
            ::unlinkat(folder, name.c_str(), 0);
            continue;
        }
        const int sub = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;
        EmptyFolder(sub);
        ::close(sub);
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace

bool DeleteFolderTree(const std::string& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        EmptyFolder(folder);
        ::close(folder);
    }
    return ::rmdir(path.c_str()) == 0;
}

}  // namespace ypsetup
