// Friends of the digital contact list: a used private-call contact whose
// friend mark is not 0. Other entries never count as friends, whatever their
// mark says. The search, the friend list, the count and the data file's friend
// section all go by this one rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datamodel/codeplug.h"

namespace vq {

// Whether the contact takes part at all: used and of call type 0.
inline bool IsPrivateContact(const ContactRecord& c) { return IsUsed(c.Valid) && c.Call_Type == 0; }
inline bool IsFriend(const ContactRecord& c) { return IsPrivateContact(c) && c.Friend != 0; }

// One row of the friends list, or the result of a search (flag 0: none).
struct FriendEntry {
    int16_t flag = 0;
    int32_t index = 0;  // 0-based in DigitalContactList
    std::string name;   // trimmed
    int32_t radioId = 0;
    bool operator==(const FriendEntry&) const = default;
};

// False when idText is a number whose whole value differs from id (a number
// outside 32 bits matches no ID), or when nameText is not empty and differs
// from name (exactly, case and inner blanks included). An idText that is no
// number matches every ID, an empty nameText every name.
bool FriendMatches(int32_t id, std::string_view name, std::string_view idText, std::string_view nameText);

// The first private contact in use (lowest index) that FriendMatches the two
// texts: 0 none (`found` keeps its fields but for the flag, set to 0); 1 found;
// 2 found and already marked as a friend. One pass over the list.
int SearchDigitalContact(std::string_view idText, std::string_view nameText, FriendEntry& found,
                         const Codeplug& cp = WorkingData());

// Every friend of the working list in index order, each with flag 1.
std::vector<FriendEntry> BuildFriendList(const Codeplug& cp = WorkingData());

// The number of friends of the saved copy (what a save writes); reads only.
int32_t CountFriends(const Codeplug& cp = SavedData());

}  // namespace vq
