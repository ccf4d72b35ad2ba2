#include "listio/columns/staged_lists.h"

#include <memory>

#include "datamodel/defaults.h"
#include "lists/template_channel.h"

namespace vq {
namespace {

// Every field to its zero value, then the factory reset of entry i.
template <typename List, typename Reset>
void ClearEntries(List& list, Reset reset) {
    using Entry = typename List::value_type;
    for (size_t i = 0; i < list.size(); ++i) {
        list[i] = Entry{};
        reset(list[i], static_cast<int>(i));
    }
}

void ClearChannels(ImportStaging& s) {
    // Every slot's template name in one pass: naming each slot on its own
    // would count past the used names once per slot.
    const std::vector<std::string> names = TemplateChannelNames();
    for (size_t i = 0; i < s.Channels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        s.Channels[i] = MakeTemplateChannel(number, names[i]).value_or(ChannelRecord{});
        s.Channels[i].Contact_Ref = -1;
        s.ChannelRefs[i] = ChannelRefCells{};
    }
}

void ClearChannelRefs(auto& lists) {
    for (auto& refs : lists) refs.fill(ChannelRef{});
}

}  // namespace

void ClearImportList(ImportStaging& s, int kind) {
    if (IsListPortKind(kind)) ++s.generations[static_cast<size_t>(kind)];
    switch (kind) {
        case kPortChannels: ClearChannels(s); break;
        case kPortRadioIds:
            ClearEntries(s.RadioIds, [](RadioIdRecord& r, int i) { r.ID = static_cast<int16_t>(i + 1); });
            break;
        case kPortZones:
            ClearEntries(s.Zones, ResetZoneEntry);
            ClearChannelRefs(s.ZoneChannelRefs);
            s.ZoneMemberCells.fill(MemberCells{});
            break;
        case kPortScanLists:
            ClearEntries(s.ScanLists, ResetScanListEntry);
            ClearChannelRefs(s.ScanChannelRefs);
            s.ScanMemberCells.fill(MemberCells{});
            break;
        case kPortAddressBook: ClearEntries(s.AddressBook, ResetAddressBookEntry); break;
        case kPortContacts:
            ClearEntries(s.Contacts, ResetContactEntry);
            s.ContactTextsNotInFile = 0;
            break;
        case kPortPresetMessages: ClearEntries(s.PresetMessages, ResetPresetMessageEntry); break;
        case kPortFmChannels: ClearEntries(s.FmChannels, ResetFmChannelEntry); break;
        case kPortGroupLists:
            ClearEntries(s.GroupLists, ResetGroupListEntry);
            for (GroupMemberRefs& g : s.GroupMembers) {
                g.names.fill(std::string());
                g.numbers.fill(-1);
            }
            s.GroupMemberCells.fill(MemberCells{});
            break;
        case kPortFiveToneCodes: ClearEntries(s.FiveToneCodes, ResetFiveToneCode); break;
        case kPortTwoToneCodes: ClearEntries(s.TwoToneCodes, ResetTwoToneCode); break;
        case kPortDtmfCodes: ClearEntries(s.DtmfCodes, [](DtmfCode& c, int) { ResetDtmfCode(c); }); break;
        case kPortQuickCalls: ClearEntries(s.QuickCalls, [](QuickCall&, int) {}); break;
        case kPortStatusMessages: ClearEntries(s.StatusMessages, ResetStatusMessage); break;
        case kPortOneKeys:
            ClearEntries(s.OneKeys, ResetOneKeySlot);
            s.OneKeyRefs.fill(OneKeyRef{});
            break;
        case kPortDigitalContacts: ClearEntries(s.DigitalContacts, ResetContactEntry); break;
        case kPortRepeaterOffsets: ClearEntries(s.AutoRepeaterOffsets, [](AutoRepeaterOffset&, int) {}); break;
        case kPortRoamChannels: ClearEntries(s.RoamChannels, [](RoamChannel&, int) {}); break;
        default: break;
    }
}

bool IsStagedEntryUsed(const ImportStaging& s, int kind, int32_t index) {
    const auto i = static_cast<size_t>(index);
    const auto used = [&](const auto& list) { return index >= 0 && i < list.size() && IsUsed(list[i].Valid); };
    const auto given = [&](const auto& list, auto holds) { return index >= 0 && i < list.size() && holds(list[i]); };
    switch (kind) {
        case kPortChannels: return used(s.Channels);
        case kPortRadioIds: return used(s.RadioIds);
        case kPortZones: return used(s.Zones);
        case kPortScanLists: return used(s.ScanLists);
        case kPortAddressBook: return used(s.AddressBook);
        case kPortContacts: return used(s.Contacts);
        case kPortPresetMessages: return used(s.PresetMessages);
        case kPortFmChannels: return used(s.FmChannels);
        case kPortGroupLists: return used(s.GroupLists);
        case kPortFiveToneCodes: return used(s.FiveToneCodes);
        case kPortTwoToneCodes: return used(s.TwoToneCodes);
        case kPortDtmfCodes: return given(s.DtmfCodes, [](const DtmfCode& c) { return c.Code_Len > 0; });
        case kPortQuickCalls: return given(s.QuickCalls, [](const QuickCall& q) { return q.QC_Type > 0; });
        case kPortStatusMessages: return used(s.StatusMessages);
        case kPortOneKeys: return index >= 0 && i < s.OneKeys.size();
        case kPortDigitalContacts: return used(s.DigitalContacts);
        case kPortRepeaterOffsets:
            return given(s.AutoRepeaterOffsets, [](const AutoRepeaterOffset& o) { return o.Offset_Fre > 0; });
        case kPortRoamChannels: return used(s.RoamChannels);
        default: return false;
    }
}

void ClearAllStaging(ImportStaging& s) {
    for (int kind = 0; kind < kListPortKindCount; ++kind) {
        s.ImportedKindFlags[static_cast<size_t>(kind)] = false;
        ClearImportList(s, kind);
    }
}

}  // namespace vq
