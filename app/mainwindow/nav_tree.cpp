/*
 * Produces the navigation tree as a flat list: the root and its three groups, then the list nodes,
 * then the settings nodes. A parent has to come before its children, because the window looks each
 * parent up by key among the nodes it has already made and puts a node without a match at the top
 * level.
 */
#include "mainwindow/nav_tree.h"

#include "datamodel/document_state.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "lists/list_state.h"

namespace vq {
namespace {

constexpr int kContactPages = 8;

struct ListNode {
    int n;
    const char* parent;
};
// List nodes by rising number. The roaming channels (19) sit with the other
// digital lists so that their grid can be reached.
constexpr ListNode kListNodes[] = {{0, "NP"},  {1, "ND"},  {2, "NP"},  {3, "NP"},  {4, "NA"},  {5, "ND"}, {12, "ND"},
                                   {13, "NP"}, {15, "ND"}, {16, "ND"}, {17, "ND"}, {18, "NP"}, {19, "ND"}};

// Null means the number has no node: 25 reaches the default and is skipped, while 30 to 39 go
// under "ND".
const char* SettingsParent(int n) {
    switch (n) {
        case 20:
        case 21:
        case 26:
        case 27:
        case 28: return "NP";
        case 22:
        case 23:
        case 24:
        case 29: return "NA";
        default: return n >= 30 ? "ND" : nullptr;
    }
}

}  // namespace

// Pages count from 0 but rows from 1, so page 1 begins one past the end of page 0, at 20001.
std::string ContactPageText(int page) {
    return std::to_string(kContactPageRows * page + 1) + "---" + std::to_string(kContactPageRows * (page + 1));
}

std::vector<TreeNode> BuildTreeNodes() {
    std::vector<TreeNode> nodes;
    nodes.push_back({"NR", "", ModelName, true});
    nodes.push_back({"NP", "NR", GetLangText(13000), true});
    nodes.push_back({"ND", "NR", GetLangText(13001), true});
    nodes.push_back({"NA", "NR", GetLangText(13002), true});
    for (const ListNode& l : kListNodes) {
        const std::string key = "N" + std::to_string(l.n);
        if (l.n == 17) {
            if (CountryVariant) continue;
            nodes.push_back({key, l.parent, GetLangText(12017), true});
            // The click handler drops the "C", then reads what follows "17" as the page: "C172"
            // opens page 2.
            for (int j = 0; j < kContactPages; ++j)
                nodes.push_back({"C17" + std::to_string(j), key, ContactPageText(j), false});
            continue;
        }
        nodes.push_back({key, l.parent, GetLangText(12000 + l.n), false});
    }
    for (int n = 20; n <= 39; ++n) {
        const char* parent = SettingsParent(n);
        if (!parent) continue;
        if (n == 29 && ExtendedSwitches[8] == 0) continue;
        std::string text = GetLangText(12000 + n);
        if (text.empty()) continue;
        nodes.push_back({"N" + std::to_string(n), parent, std::move(text), false});
    }
    return nodes;
}

}  // namespace vq
