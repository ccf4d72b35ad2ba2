// The installer's working folder: made fresh under the temporary folder and
// removed with everything in it, never following a link.
#pragma once

#include <string>

namespace ypsetup {

// True when `path` is a folder (a link to a folder is not).
bool IsFolder(const std::string& path);

// Makes a new private folder "<parent>/.YP_Virtual_Com_Driver.XXXXXX" and
// returns its path, or an empty text on failure.
std::string CreateWorkingFolder(const std::string& parent);

// Removes every file, link and sub-folder below `path` (links themselves, not
// what they point to), then the folder. True when the folder itself went.
bool DeleteFolderTree(const std::string& path);

}  // namespace ypsetup
