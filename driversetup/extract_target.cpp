/*
 * Turns an entry's target name into a new file or folder below a root. SplitTarget works on the
 * text alone and refuses names that lead out; MakeFolderPath walks the resulting folders by
 * descriptor, and CreateTargetFile works relative to the last one. The caller owns the returned
 * descriptors and must close them.
 */
#include "extract_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ypsetup {

std::optional<TargetPath> SplitTarget(const std::string& target, bool folderTarget) {
    if (target.empty() || target[0] == '/' || target[0] == '\\' || (target.size() >= 2 && target[1] == ':'))
        return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    // Runs one step past the end so that the last part is stored like those before a separator.
    // "a//./b.txt" gives "a" and "b.txt".
    for (size_t i = 0; i <= target.size(); ++i) {
        if (i < target.size() && target[i] != '/' && target[i] != '\\') {
            part += target[i];
            continue;
        }
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    }
    TargetPath path;
    const bool endsInSeparator = target.back() == '/' || target.back() == '\\';
    if (!folderTarget) {
        if (parts.empty() || endsInSeparator) return std::nullopt;
        path.file = parts.back();
        parts.pop_back();
    }
    path.folders = std::move(parts);
    return path;
}

int MakeFolderPath(const std::string& root, const std::vector<std::string>& folders) {
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && ::mkdir(root.c_str(), 0777) == 0)
        fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const std::string& name : folders) {
        if (fd < 0) return -1;
        // Opening relative to the parent's descriptor keeps the walk in place even if a folder
        // above is renamed. The second attempt after mkdirat refuses links too.
        int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && ::mkdirat(fd, name.c_str(), 0777) == 0)
            next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    return fd;
}

int CreateTargetFile(int folder, const std::string& name, bool readOnly) {
    struct stat st {};
    // A folder of this name is left alone, and O_EXCL then makes the creation fail.
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
        ::unlinkat(folder, name.c_str(), 0);
    // Mode 0444 restricts later openings; the descriptor returned here can still write.
    return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, readOnly ? 0444 : 0666);
}

}  // namespace ypsetup
