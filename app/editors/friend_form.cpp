/*
 * Finds contacts, collects them as friend rows and writes the marks back on OK. Load splits the
 * current friends between Rows and unlisted_; a search fills FoundContact and enables
 * CommandIn_Click, which adds it as a row. The contact list itself changes only in
 * CommandOK_Click, so rows added or removed have no effect before that.
 */
#include "editors/friend_form.h"

#include <algorithm>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"

namespace vq {
namespace {

bool IsNumber(const std::string& text) {
    double v = 0;
    return ReadNumber(text, v);
}

}  // namespace

void FriendForm::Load() {
    Rows.clear();
    Selected = -1;
    unlisted_.clear();
    const std::vector<FriendEntry> friends = BuildFriendList();
    for (const FriendEntry& f : friends) {
        if (Rows.size() < kMostRows)
            Rows.push_back(f);
        else
            unlisted_.push_back(f.index);
    }
    // One message for all the friends that do not fit, not one each.
    if (!unlisted_.empty()) MsgBox(GetLangText(99129));
    FoundContact.flag = 0;
    CommandInEnabled = false;
}

FriendForm::AddResult FriendForm::AddFriendRow(const FriendEntry& entry) {
    // Tested before the duplicate check, so a contact already listed in a full list reports 99129,
    // not 99128.
    if (Rows.size() >= kMostRows) {
        MsgBox(GetLangText(99129));
        return kListFull;
    }
    if (std::any_of(Rows.begin(), Rows.end(), [&](const FriendEntry& r) { return r.index == entry.index; })) {
        MsgBox(GetLangText(99128));
        return kAlreadyListed;
    }
    Rows.push_back(entry);
    return kAdded;
}

void FriendForm::Command_Search_Click() {
    Text2.clear();
    // Add stays off until a search finds someone.
    CommandInEnabled = false;
    const std::string idText = TrimFixedString(Text1[0]);
    const std::string nameText = TrimFixedString(Text1[1]);
    // A name is enough by itself; the ID text has to be a number only when no name is given.
    if (nameText.empty() && !IsNumber(idText)) {
        MsgBox(GetLangText(99126));
        return;
    }
    if (SearchDigitalContact(idText, nameText, FoundContact) == 0) {
        MsgBox(GetLangText(99127));
        return;
    }
    Text2 = GetLangText(10500) + ":" + std::to_string(FoundContact.index + 1) + "\r\n" + GetLangText(10501) + ":" +
            std::to_string(FoundContact.radioId) + "\r\n" + GetLangText(10503) + ":" + FoundContact.name;
    CommandInEnabled = true;
}

void FriendForm::CommandIn_Click() {
    if (!CommandInEnabled || FoundContact.flag == 0) return;
    // A refused row leaves the found text and the button as they are, so the user can remove a row
    // and add again.
    if (AddFriendRow(FoundContact) != kAdded) return;
    Text2.clear();
    CommandInEnabled = false;
}

// The row after the removed one becomes selected, or the first when it was
// the last.
void FriendForm::CommandOut_Click() {
    const int n = static_cast<int>(Rows.size());
    if (Selected < 0 || Selected >= n) {
        MsgBox(GetLangText(99026));
        return;
    }
    const int removed = Selected;
    // Worked out with the count before the erase. Of three rows, removing row 1 keeps 1, now the
    // former row 2; removing row 2 gives 0; removing a sole row gives -1.
    Selected = removed + 1 < n ? removed : (n > 1 ? 0 : -1);
    Rows.erase(Rows.begin() + removed);
}

void FriendForm::CommandOK_Click() {
    auto& list = WorkingData().DigitalContactList;
    // Clearing comes first, so a friend whose row was removed ends up unmarked; indexes outside
    // the list are skipped.
    for (ContactRecord& c : list) c.Friend = 0;
    auto mark = [&](int32_t index) {
        if (index >= 0 && static_cast<size_t>(index) < list.size()) list[static_cast<size_t>(index)].Friend = 1;
    };
    for (const FriendEntry& r : Rows) mark(r.index);
    for (int32_t index : unlisted_) mark(index);
}

}  // namespace vq
