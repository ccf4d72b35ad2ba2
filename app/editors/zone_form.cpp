/*
 * Shows a zone from a copy cleared of repeated members and, on a store, writes name, members and
 * current channels straight into the working data. ShowEntry resets Members and both channel
 * choices, so they have to be handed over again before a store. Channel numbers are 1-based on the
 * form and 0-based in the record, where -1 marks a place without a member.
 */
#include "editors/zone_form.h"

#include <algorithm>

#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "datamodel/text_filter.h"
#include "lists/default_names.h"
#include "lists/list_checks.h"
#include "lists/record_lookups.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kZoneListType = 2;

ZoneRecord& Entry(int32_t index) { return WorkingData().Zones[static_cast<size_t>(index)]; }

// Shows the message (OK only) and answers no.
bool Tell(int key) {
    MsgBox(GetLangText(key), MsgButtons::Ok);
    return false;
}

}  // namespace

ZoneForm::ZoneForm() : RecordForm(kZoneListType) {}

void ZoneForm::ShowEntry() {
    ++Loads;
    // Repeats are removed from the copy only: the zone changes by a store.
    ShownZone = Entry(RecordIndex());
    DedupeMemberList(ShownZone.Member_Count, ShownZone.Members, kZoneMemberCount);
    Members.clear();
    CurrentChannel = CurrentSubChannel = -1;
    // IsFree reads ShownZone, so the copy above has to come first.
    if (IsFree()) {
        Text1 = MakeNewZoneName(RecordIndex());
        WantedCurrent = WantedSub = {};
        return;
    }
    Text1 = ShownZone.Name.Str();
    WantedCurrent = {GetChannelName(ShownZone.Cur_CH, ""), ShownZone.Cur_CH + 1};
    WantedSub = {GetChannelName(ShownZone.Cur_Sub_CH, ""), ShownZone.Cur_Sub_CH + 1};
}

void ZoneForm::Text1_Change(const std::string& text) { Text1 = LimitTextBytes(text, kNameBytes); }

void ZoneForm::Text1_GotFocus() {
    if (TrimFixedString(Text1).empty()) Text1_Change(MakeNewZoneName(RecordIndex()));
}

bool ZoneForm::CanAddMember(bool availableSelected, int memberCount) {
    if (!availableSelected) return Tell(99002);
    return memberCount < kMaxMembers;
}

bool ZoneForm::CanRemoveMember(bool memberSelected) { return memberSelected || Tell(99003); }

bool ZoneForm::CanMoveMember(bool memberSelected) { return memberSelected || Tell(99002); }

EntryBefore ZoneForm::NoteBefore() const { return {Entry(RecordIndex()).Valid}; }

bool ZoneForm::IsEmptied() const { return TrimFixedString(Text1).empty() || Members.empty(); }

// Only the mark is cleared; name, members and channels stay in the entry.
void ZoneForm::Free() { Entry(RecordIndex()).Valid = 0; }

std::optional<StoreRefusal> ZoneForm::Check() {
    if (!IsNameUnique(RecordIndex(), kZoneListType, TrimFixedString(Text1))) return StoreRefusal{99000, 1};
    return std::nullopt;
}

// Needs at least one member, since front() is undefined on an empty vector; IsEmptied answers yes
// for such a zone. Fields not assigned here keep their values.
void ZoneForm::WriteBack() {
    ZoneRecord& z = Entry(RecordIndex());
    StoreFixedText(z.Name, TrimFixedString(Text1));
    // Members beyond the capacity are dropped, and unused places are filled with -1 below.
    const size_t count = std::min(Members.size(), static_cast<size_t>(kZoneMemberCount));
    z.Member_Count = static_cast<int16_t>(count);
    for (size_t i = 0; i < static_cast<size_t>(kZoneMemberCount); ++i)
        z.Members[i] = i < count ? static_cast<int16_t>(Members[i] - 1) : int16_t{-1};
    // Without a choice the zone starts on its first member rather than on
    // channel 1, which need not be a member.
    const int32_t first = Members.front();
    // With no choice (-1) and a first member of 12, the zone stores 11.
    z.Cur_CH = static_cast<int16_t>((CurrentChannel > 0 ? CurrentChannel : first) - 1);
    z.Cur_Sub_CH = static_cast<int16_t>((CurrentSubChannel > 0 ? CurrentSubChannel : first) - 1);
    z.Valid = 1;
}

}  // namespace vq
