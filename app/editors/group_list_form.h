// The group list editor without its window: the name box, the member list and
// the list of group-call contacts still available, with their selections.
// Rows stand for contacts by their index in Contacts, so two contacts sharing
// a radio ID are two rows, and a member is stored as the very contact its row
// shows (a private-call member too).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/records.h"
#include "editors/record_form.h"

namespace vq {

class GroupListForm : public RecordForm {
public:
    static constexpr int kNameBytes = 16;

    // Edits CurrentRowByList[15] of the group lists. Call Load() to show it.
    GroupListForm();

    // ---- State ----
    GroupListRecord EditCopy;
    std::string Text1;               // name
    std::vector<int32_t> Members;    // ListView1(1), in list order
    std::vector<int32_t> Available;  // ListView1(0), in contact order
    int MemberSelected = -1;         // row of Members, -1 none
    int AvailableSelected = -1;      // row of Available, -1 none

    // A row's texts: the contact's trimmed name and its radio ID.
    static std::string RowName(int32_t contact);
    static std::string RowId(int32_t contact);

    // ">>": the selected available contact joins the end of the members
    // (99002 without a selection; nothing at 64 members). False when nothing
    // moved.
    bool CommandIn_Click();
    // "<<": the selected member goes back to the end of the available list
    // (99003 without a selection).
    bool CommandOut_Click();

protected:
    EntryBefore NoteBefore() const override;
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void ShowEntry() override;

private:
    // The member list, then the group-call contacts still available.
    void FillContactLists();
    void FillMemberContacts();
    void FillAvailableContacts();
    // The stored name, or a new list's default name.
    void ShowGroupListName();

    std::string storedName_;  // the name Check settled on
};

}  // namespace vq
