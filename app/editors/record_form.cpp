/*
 * Runs the store step shared by the record editors and holds the table of what differs between
 * their lists. SaveEntry fixes the order of the steps, and derived forms supply their content
 * through virtual methods. The row isn't kept in the form: each accessor reads CurrentRowByList
 * anew, so changing that shared value in Move redirects the caption, the index and the next load
 * together.
 */
#include "editors/record_form.h"

#include <stdexcept>

#include "datamodel/edition.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "lists/reference_upkeep.h"
#include "lists/row_painter.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// Rows are found by their listType, not by position, so gaps in the numbering do no harm.
constexpr EditorList kEditorLists[] = {
    {0, 20000, 4002, EmptyRule::Name, ListUpkeep::ChannelRefs},
    {1, 20100, 250, EmptyRule::Number, ListUpkeep::RadioIdRefs},
    {2, 20200, 250, EmptyRule::NameOrNoMembers, ListUpkeep::ZoneRefs},
    {3, 20300, 250, EmptyRule::NameOrNoMembers, ListUpkeep::ScanListRefs},
    {4, 20400, 128, EmptyRule::Number, ListUpkeep::None},
    {5, 20500, 10000, EmptyRule::NameOrNumber, ListUpkeep::ContactRefs},
    {9, 20900, 100, EmptyRule::BlankText, ListUpkeep::None},
    {10, 20901, 100, EmptyRule::BlankText, ListUpkeep::None},
    {11, 20902, 100, EmptyRule::BlankText, ListUpkeep::None},
    {12, 20903, 100, EmptyRule::BlankText, ListUpkeep::None},
    {13, 21300, 101, EmptyRule::Frequency, ListUpkeep::FmRefs},
    {15, 21500, 250, EmptyRule::NoMembers, ListUpkeep::GroupListRefs},
    {16, 21600, 32, EmptyRule::Never, ListUpkeep::None},
    {17, 20599, 20000, EmptyRule::NameOrNumber, ListUpkeep::None},
    {18, 21800, 250, EmptyRule::OffsetBelowMinimum, ListUpkeep::AutoRepeaterRefs},
    {19, 21900, 250, EmptyRule::BothFrequenciesEmpty, ListUpkeep::None},
};

constexpr int kDigitalContactListType = 17;

const EditorList& ListOf(int listType) {
    if (const EditorList* l = FindEditorList(listType)) return *l;
    // A form for a list type without a table row fails here, in its constructor, rather than at
    // its first store.
    throw std::invalid_argument("no record editor for list type " + std::to_string(listType));
}

}  // namespace

const EditorList* FindEditorList(int listType) {
    for (const EditorList& l : kEditorLists)
        if (l.listType == listType) return &l;
    return nullptr;
}

void RunListUpkeep(ListUpkeep upkeep, int32_t number, const EntryBefore& before) {
    switch (upkeep) {
        case ListUpkeep::None: break;
        case ListUpkeep::ChannelRefs: UpdateChannelRefs(number, before.used); break;
        // The number is the entry's 1-based place in the list; the used flag is the one from
        // before the store, since the entry itself may have changed by now.
        case ListUpkeep::RadioIdRefs: UpdateRadioIdRefs(number, before.used); break;
        case ListUpkeep::ZoneRefs: UpdateZoneRefs(); break;
        case ListUpkeep::ContactRefs: UpdateContactRefs(number, before.used, before.callType); break;
        case ListUpkeep::ScanListRefs: UpdateScanListRefs(); break;
        case ListUpkeep::GroupListRefs: UpdateGroupListRefs(true); break;
        case ListUpkeep::FmRefs: UpdateFmRefs(); break;
        case ListUpkeep::AutoRepeaterRefs: UpdateAutoRepeaterRefs(); break;
    }
}

RecordForm::RecordForm(int listType) : list_(&ListOf(listType)) {}

int32_t RecordForm::Row() const { return CurrentRowByList[static_cast<size_t>(ListType())]; }

int32_t RecordForm::RecordIndex() const {
    const int32_t page = ListType() == kDigitalContactListType ? ContactListPage : 0;
    // With 20,000 rows to a page, row 5 of page 2 gives 2 * 20000 + 5 - 1 = 40004. Other lists
    // have page 0, so row 1 is index 0.
    return page * kContactPageRows + Row() - 1;
}

std::string RecordForm::Caption() const {
    const int page = ListType() == kDigitalContactListType ? ContactListPage : 0;
    return GetLangText(list_->captionKey) + "---" + GetChannelNumberText(ListType(), Row(), page);
}

bool RecordForm::PrevEnabled() const { return Row() > 1; }

// In a list of 250 rows, Next works on row 249 and is off on row 250.
bool RecordForm::NextEnabled() const { return Row() <= 1 || Row() < list_->lastRow; }

StoreOutcome RecordForm::Refuse(const StoreRefusal& refusal) {
    refusal_ = refusal;
    MsgBox(GetLangText(refusal.textKey), MsgButtons::Ok);
    return StoreOutcome::Refused;
}

StoreOutcome RecordForm::SaveEntry(EditMode mode) {
    mode_ = mode;
    // Forgets the refusal of an earlier attempt, so LastRefusal speaks only of this call.
    refusal_.reset();
    // Must precede Free and WriteBack, which overwrite the used flag noted here.
    const EntryBefore before = NoteBefore();
    // Runs before IsEmptied because a leave rule can empty a box and so turn a store into a
    // freeing.
    RunLeaveChecks();
    if (auto r = CheckBeforeFreeing()) return Refuse(*r);
    if (IsEmptied()) {
        Free();
    } else {
        if (auto r = Check()) return Refuse(*r);
        WriteBack();
    }
    // Follows a freeing as well as a write, and has to come before Move, which changes the row
    // that RecordIndex is computed from.
    RunListUpkeep(list_->upkeep, RecordIndex() + 1, before);
    return Move(mode);
}

StoreOutcome RecordForm::Move(EditMode mode) {
    if (mode == EditMode::Close) return StoreOutcome::Closed;
    const int32_t row = Row();
    RepaintListRow(ListType(), row);
    // There is no range test here: callers must respect PrevEnabled and NextEnabled, or row 1
    // would step back to row 0.
    CurrentRowByList[static_cast<size_t>(ListType())] = mode == EditMode::Previous ? row - 1 : row + 1;
    Load();
    return StoreOutcome::Moved;
}

}  // namespace vq
