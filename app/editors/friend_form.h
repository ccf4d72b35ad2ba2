// The friends editor without its window: the search for a private contact of
// the digital contact list by radio ID and/or name, the list of friends (at
// most 1000 rows), and OK, which rewrites every friend mark of the working
// list. Friends beyond the 1000 the list can show keep their marks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lists/friends.h"

namespace vq {

class FriendForm {
public:
    static constexpr size_t kMostRows = 1000;
    enum AddResult { kAdded = 0, kListFull = 1, kAlreadyListed = 2 };

    // ---- State ----
    std::array<std::string, 2> Text1;  // radio ID, name to search for
    std::string Text2;                 // the contact found, CR LF lines
    bool CommandInEnabled = false;
    std::vector<FriendEntry> Rows;  // ListView1(0)
    int Selected = -1;              // row of Rows, -1 none
    FriendEntry FoundContact;

    // Lists the friends of the working list; with more than fit, the first
    // ones by index and message 99129 once.
    void Load();
    // A row for the entry: 99129 when the list is full, 99128 when the
    // contact is listed already.
    AddResult AddFriendRow(const FriendEntry& entry);

    void Command_Search_Click();
    void CommandIn_Click();
    void CommandOut_Click();
    // Every mark of the working list cleared, then set for the listed rows
    // and for the friends the list could not show.
    void CommandOK_Click();

private:
    std::vector<int32_t> unlisted_;
};

}  // namespace vq
