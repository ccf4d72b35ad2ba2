// The nodes of the main window's navigation tree, in the order they are
// added. The tree selects a list grid (and a page of the digital contact
// list) or opens a settings window; which optional nodes exist depends on the
// edition, the extended switches and the language file.
#pragma once

#include <string>
#include <vector>

namespace vq {

struct TreeNode {
    std::string key;     // "NR", "NP", "N0", "C172", ...
    std::string parent;  // "" for the root
    std::string text;
    bool expanded = false;
};

// The list nodes ("N" + list type): channels, zones, scan lists, FM channels
// and repeater offsets under the common group "NP"; radio IDs, contacts,
// preset messages, group lists, encryption codes, the digital contact list
// with its eight page nodes ("C17" + page) and the roaming channels under the
// digital group "ND"; the address book under the analog group "NA". Then the
// settings nodes 20-39, each only when its language text exists.
std::vector<TreeNode> BuildTreeNodes();

// The text of a page node: "1---20000" for page 0.
std::string ContactPageText(int page);

}  // namespace vq
