// The zone editor without its window: the name, the zone as it is shown
// (repeated members removed from a copy, so that looking at a zone changes
// nothing), the current channels the choices start from, the rules of the
// member buttons, and a store that writes the name, the members and the two
// current channels into the entry of Zones.
//
// The member lists themselves are list views of the window; before a store
// the window hands over the members in their order and the two choices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datamodel/records.h"
#include "editors/choice_box.h"
#include "editors/record_form.h"

namespace vq {

class ZoneForm : public RecordForm {
public:
    static constexpr int kNameBytes = 16;
    static constexpr int kMaxMembers = kZoneMemberCount;

    // Edits CurrentRowByList[2]. Call Load() to show it.
    ZoneForm();

    // ---- What the window shows ----
    std::string Text1;  // the name (the window's Text1(1))
    // The zone with its repeated members removed; a free zone shows none.
    ZoneRecord ShownZone;
    bool IsFree() const { return !IsUsed(ShownZone.Valid); }
    // Counts the loads, so the window refills its member lists once per row.
    int Loads = 0;
    // What the current-channel (Combo1(1)) and sub-channel (Combo1(2)) lists
    // select at load: a member's name and 1-based channel number.
    ChoiceEntry WantedCurrent, WantedSub;

    // ---- What the window hands over before a store ----
    std::vector<int32_t> Members;  // 1-based channel numbers in list order
    int32_t CurrentChannel = -1;   // the choices' channel numbers, -1 none
    int32_t CurrentSubChannel = -1;

    // ---- What the user does ----
    void Text1_Change(const std::string& text);
    // Entering an empty name box proposes the entry's default name.
    void Text1_GotFocus();
    // Whether ">>" may add a member: message 99002 without a selection,
    // silently not at 250 members.
    static bool CanAddMember(bool availableSelected, int memberCount);
    // "<<": message 99003 without a selected member.
    static bool CanRemoveMember(bool memberSelected);
    // "&Up", "&Down": message 99002 without a selected member.
    static bool CanMoveMember(bool memberSelected);

protected:
    EntryBefore NoteBefore() const override;
    bool IsEmptied() const override;
    void Free() override;
    std::optional<StoreRefusal> Check() override;
    void WriteBack() override;
    void ShowEntry() override;
};

}  // namespace vq
