// List-set files (".LST"): a count, then one line per list file, the kind and
// the file name, as delimited fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct ListFileEntry {
    int kind = 0;
    std::string fileName;
    bool operator==(const ListFileEntry&) const = default;
};

// The folder part of a path: the text before its last "/" (or "\"); "" when
// there is none.
std::string FolderOfPath(std::string_view path);
// A file name of a list-set file as a path: an absolute name as it stands, a
// relative one inside the list-set file's folder.
std::string ListSetMemberPath(std::string_view listPath, std::string_view fileName);

}  // namespace vq
