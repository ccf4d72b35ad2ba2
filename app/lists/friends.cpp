/*
 * Finds, lists and counts friends among the digital contacts, scanning the list by index. A search
 * turns its two texts into a FriendQuery, which is then compared with one contact after another;
 * FriendMatches builds one for a single contact. The codeplug is only read, and results are
 * copies.
 */
#include "lists/friends.h"

#include <cmath>
#include <limits>

#include "datamodel/conversions.h"
#include "platform/codepage.h"

namespace vq {
namespace {

// The search's two texts read once, not once per contact.
struct FriendQuery {
    bool anyId = true;
    bool noId = false;  // a number no radio ID can equal
    int32_t id = 0;
    bool anyName = true;
    std::u16string name;

    FriendQuery(std::string_view idText, std::string_view nameText) {
        double v = 0;
        if (ReadNumber(idText, v)) {
            anyId = false;
            v = RoundHalfEven(v);
            // Tested after rounding, so 2147483647.4 still fits. Converting a double outside this
            // range to int32_t is undefined, so such a number sets noId instead.
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                id = static_cast<int32_t>(v);
            else
                noId = true;
        }
        if (!nameText.empty()) {
            anyName = false;
            name = Utf8ToUtf16(nameText);
        }
    }
    bool Matches(int32_t contactId, std::u16string_view contactName) const {
        if (!anyId && (noId || contactId != id)) return false;
        return anyName || contactName == name;
    }
};

}  // namespace

bool FriendMatches(int32_t id, std::string_view name, std::string_view idText, std::string_view nameText) {
    return FriendQuery(idText, nameText).Matches(id, Utf8ToUtf16(name));
}

int SearchDigitalContact(std::string_view idText, std::string_view nameText, FriendEntry& found, const Codeplug& cp) {
    found.flag = 0;
    // The query keeps its own number and name, so writing `found` later cannot disturb the
    // comparison.
    const FriendQuery query(idText, nameText);
    const auto& list = cp.DigitalContactList;
    for (size_t i = 0; i < list.size(); ++i) {
        const ContactRecord& c = list[i];
        if (!IsPrivateContact(c) || !query.Matches(c.Radio_ID, c.Name.Trimmed())) continue;
        found = FriendEntry{1, static_cast<int32_t>(i), c.Name.Str(), c.Radio_ID};
        return c.Friend != 0 ? 2 : 1;
    }
    return 0;
}

std::vector<FriendEntry> BuildFriendList(const Codeplug& cp) {
    std::vector<FriendEntry> out;
    const auto& list = cp.DigitalContactList;
    for (size_t i = 0; i < list.size(); ++i)
        if (IsFriend(list[i]))
            out.push_back(FriendEntry{1, static_cast<int32_t>(i), list[i].Name.Str(), list[i].Radio_ID});
    return out;
}

// Equals the size of BuildFriendList for the same codeplug. The defaults differ, saved here and
// working there, so without arguments the two can disagree.
int32_t CountFriends(const Codeplug& cp) {
    int32_t count = 0;
    for (const ContactRecord& c : cp.DigitalContactList)
        if (IsFriend(c)) ++count;
    return count;
}

}  // namespace vq
