#include "editors/group_list_form.h"

#include <algorithm>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/default_names.h"
#include "lists/record_lookups.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kGroupListType = 15;
constexpr int16_t kGroupCall = 1;

GroupListRecord& Entry(int32_t row) { return WorkingData().GroupLists[static_cast<size_t>(row - 1)]; }

// Moves row `k` of `from` to the end of `to`. The source's selection follows
// the list control of the program: the row after the moved one, unless the
// moved row was one of the last two, then the first row.
void MoveRow(std::vector<int32_t>& from, int& fromSelected, std::vector<int32_t>& to) {
    const int k = fromSelected + 1;  // 1-based
    const int n = static_cast<int>(from.size());
    to.push_back(from[static_cast<size_t>(fromSelected)]);
    int next = -1;
    if (k < n - 1)
        next = fromSelected;  // the row after, once the moved one is gone
    else if (n >= 2)
        next = 0;
    from.erase(from.begin() + fromSelected);
    fromSelected = next;
}

}  // namespace

GroupListForm::GroupListForm() : RecordForm(kGroupListType) {}

std::string GroupListForm::RowName(int32_t contact) { return GetContactName(contact); }

std::string GroupListForm::RowId(int32_t contact) { return std::to_string(GetContactNumber(contact)); }

void GroupListForm::ShowEntry() {
    EditCopy = Entry(Row());
    FillContactLists();
    ShowGroupListName();
}

void GroupListForm::FillContactLists() {
    MemberSelected = AvailableSelected = -1;
    FillMemberContacts();
    FillAvailableContacts();
}

// Members whose contact is gone or nameless are not shown (and are left out
// at the next store); a contact named twice is shown once.
void GroupListForm::FillMemberContacts() {
    Members.clear();
    std::vector<bool> listed(WorkingData().Contacts.size());
    const int count = std::clamp<int>(EditCopy.Member_Count, 0, kGroupMemberCount);
    for (int d = 0; d < count; ++d) {
        const int32_t c = EditCopy.Members[d];
        if (RowName(c).empty() || listed[static_cast<size_t>(c)]) continue;
        listed[static_cast<size_t>(c)] = true;
        Members.push_back(c);
    }
}

// Every used group-call contact that is not a member, in contact order.
void GroupListForm::FillAvailableContacts() {
    Available.clear();
    const auto& contacts = WorkingData().Contacts;
    std::vector<bool> listed(contacts.size());
    for (int32_t c : Members) listed[static_cast<size_t>(c)] = true;
    for (size_t j = 0; j < contacts.size(); ++j)
        if (IsUsed(contacts[j].Valid) && contacts[j].Call_Type == kGroupCall && !listed[j])
            Available.push_back(static_cast<int32_t>(j));
}

void GroupListForm::ShowGroupListName() {
    Text1 = IsUsed(EditCopy.Valid) ? EditCopy.Name.Str() : MakeNewGroupListName(Row() - 1);
}

bool GroupListForm::CommandIn_Click() {
    if (AvailableSelected < 0 || AvailableSelected >= static_cast<int>(Available.size())) {
        MsgBox(GetLangText(99002));
        return false;
    }
    if (Members.size() >= static_cast<size_t>(kGroupMemberCount)) return false;
    MoveRow(Available, AvailableSelected, Members);
    return true;
}

bool GroupListForm::CommandOut_Click() {
    if (MemberSelected < 0 || MemberSelected >= static_cast<int>(Members.size())) {
        MsgBox(GetLangText(99003));
        return false;
    }
    MoveRow(Members, MemberSelected, Available);
    return true;
}

EntryBefore GroupListForm::NoteBefore() const { return {Entry(Row()).Valid}; }

bool GroupListForm::IsEmptied() const { return Members.empty(); }

// An emptied list keeps its member places; its name becomes blanks.
void GroupListForm::Free() {
    EditCopy.Name.Set("");
    EditCopy.Valid = 0;
    EditCopy.Member_Count = 0;
    Entry(Row()) = EditCopy;
}

std::optional<StoreRefusal> GroupListForm::Check() {
    storedName_ = TrimFixedString(Text1);
    if (storedName_.empty()) storedName_ = MakeNewGroupListName(Row() - 1);
    if (!IsNameUnique(Row() - 1, kGroupListType, storedName_)) return StoreRefusal{99000, 0};
    return std::nullopt;
}

// Places from the member count on stay as they were.
void GroupListForm::WriteBack() {
    EditCopy.Name.Set(storedName_);
    for (size_t j = 0; j < Members.size(); ++j) EditCopy.Members[j] = Members[j];
    EditCopy.Member_Count = static_cast<int16_t>(Members.size());
    EditCopy.Valid = 1;
    Entry(Row()) = EditCopy;
}

}  // namespace vq
