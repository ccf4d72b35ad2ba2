// Where an extracted entry may land: only below the reader's root folder.
// Names are split on both "/" and "\"; absolute names, drive prefixes and
// ".." parts are refused, and the folders are walked one by one without
// following links, so no name and no link already in the tree can lead out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ypsetup {

struct TargetPath {
    std::vector<std::string> folders;
    std::string file;  // empty for a folder target
};

// nullopt when the target is absolute, names a drive, has a ".." part, or is
// a file target without a file name.
std::optional<TargetPath> SplitTarget(const std::string& target, bool folderTarget);

// Makes the folder path: opens `root` (made when missing) and then each of
// `folders` below it, making missing ones. Returns a descriptor of the last
// folder, or -1.
int MakeFolderPath(const std::string& root, const std::vector<std::string>& folders);

// Creates `name` anew in the folder `folder`: a file or link of that name is
// removed first (a link's target is never touched). Returns a descriptor
// open for writing, or -1.
int CreateTargetFile(int folder, const std::string& name, bool readOnly);

}  // namespace ypsetup
