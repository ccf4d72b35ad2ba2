/*
 * Gives the staged import lists their cleared entries and tells, per list kind, which staged
 * entries are in use. The ImportStaging constructor only hands clearing functions to the lists; a
 * list runs its function when it is first built and again on Clear. Lists that get none, such as
 * the quick calls, clear to default values. Clearing and dropping go through one switch from kind
 * to main array and side tables, so both act on the same lists and both advance the kind's
 * generation.
 */
#include "listio/columns/staged_lists.h"

#include <string>
#include <vector>

#include "datamodel/defaults.h"
#include "lists/template_channel.h"

namespace vq {
namespace {

// Every entry into its cleared state: the default value (written only where
// the list was not just built) and the factory reset of entry i.
template <typename List, typename Reset>
void ClearEntries(List& list, bool fresh, Reset reset) {
    using Entry = typename List::value_type;
    for (size_t i = 0; i < list.size(); ++i) {
        // A reset may set just some of the fields, as ResetRadioId does, so an entry that held a
        // file row must lose its old data first.
        if (!fresh) list[i] = Entry{};
        reset(list[i], static_cast<int>(i));
    }
}

// A list whose entries are cleared by `Reset`.
template <typename Entry, auto Reset>
void ClearBy(auto& list, bool fresh) {
    // Reset is a template argument because the list keeps a plain function pointer, which cannot
    // carry a captured function.
    ClearEntries(list, fresh, [](Entry& e, int i) { Reset(e, i); });
}

// The flag goes unused: each record is assigned whole, whether the list was just built or held
// rows.
void ClearChannels(std::array<ChannelRecord, kChannelCount>& list, bool) {
    // Every slot's template name in one pass: naming each slot on its own
    // would count past the used names once per slot.
    const std::vector<std::string> names = TemplateChannelNames();
    for (size_t i = 0; i < list.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // A number that yields no template gets a blank record. The contact reference is set
        // afterwards, so it is -1 in both cases.
        list[i] = MakeTemplateChannel(number, names[i]).value_or(ChannelRecord{});
        list[i].Contact_Ref = -1;
    }
}

// IDs count from 1: entry 0 gets ID 1.
void ResetRadioId(RadioIdRecord& r, int i) { r.ID = static_cast<int16_t>(i + 1); }

void ResetMembers(GroupMemberRefs& g, int) {
    g.names.fill(std::string());
    // A default entry holds 0 here, which would pass for a number the file gave; -1 stands for
    // absent.
    g.numbers.fill(-1);
}

// ClearBy passes an entry and its index, while ResetDtmfCode takes the entry alone.
void ResetDtmf(DtmfCode& c, int) { ResetDtmfCode(c); }

}  // namespace

ImportStaging::ImportStaging()
    : Channels(ClearChannels),
      RadioIds(ClearBy<RadioIdRecord, ResetRadioId>),
      Zones(ClearBy<ZoneRecord, ResetZoneEntry>),
      ScanLists(ClearBy<ScanListRecord, ResetScanListEntry>),
      AddressBook(ClearBy<AddressBookRecord, ResetAddressBookEntry>),
      Contacts(ClearBy<ContactRecord, ResetContactEntry>),
      PresetMessages(ClearBy<MessageRecord, ResetPresetMessageEntry>),
      FmChannels(ClearBy<FmChannel, ResetFmChannelEntry>),
      GroupLists(ClearBy<GroupListRecord, ResetGroupListEntry>),
      GroupMembers(ClearBy<GroupMemberRefs, ResetMembers>),
      FiveToneCodes(ClearBy<FiveToneCode, ResetFiveToneCode>),
      TwoToneCodes(ClearBy<TwoToneCode, ResetTwoToneCode>),
      DtmfCodes(ClearBy<DtmfCode, ResetDtmf>),
      StatusMessages(ClearBy<StatusMessage, ResetStatusMessage>),
      OneKeys(ClearBy<OneKeyEntry, ResetOneKeySlot>),
      DigitalContacts(ClearBy<ContactRecord, ResetContactEntry>) {}

namespace {

// Calls `each` with every list of the kind.
template <typename Each>
void ForKindLists(ImportStaging& s, int kind, Each each) {
    switch (kind) {
        case kPortChannels: each(s.Channels), each(s.ChannelRefs); break;
        case kPortRadioIds: each(s.RadioIds); break;
        case kPortZones: each(s.Zones), each(s.ZoneChannelRefs), each(s.ZoneMemberCells); break;
        case kPortScanLists: each(s.ScanLists), each(s.ScanChannelRefs), each(s.ScanMemberCells); break;
        case kPortAddressBook: each(s.AddressBook); break;
        case kPortContacts: each(s.Contacts); break;
        case kPortPresetMessages: each(s.PresetMessages); break;
        case kPortFmChannels: each(s.FmChannels); break;
        case kPortGroupLists: each(s.GroupLists), each(s.GroupMembers), each(s.GroupMemberCells); break;
        case kPortFiveToneCodes: each(s.FiveToneCodes); break;
        case kPortTwoToneCodes: each(s.TwoToneCodes); break;
        case kPortDtmfCodes: each(s.DtmfCodes); break;
        case kPortQuickCalls: each(s.QuickCalls); break;
        case kPortStatusMessages: each(s.StatusMessages); break;
        case kPortOneKeys: each(s.OneKeys), each(s.OneKeyRefs); break;
        case kPortDigitalContacts: each(s.DigitalContacts); break;
        case kPortRepeaterOffsets: each(s.AutoRepeaterOffsets); break;
        case kPortRoamChannels: each(s.RoamChannels); break;
        // Leaves before the generation is counted, since an unknown kind would index outside the
        // array.
        default: return;
    }
    if (kind == kPortContacts) s.ContactTextsNotInFile = 0;
    // Counted even when the kind's lists are not built and there is nothing to clear.
    ++s.generations[static_cast<size_t>(kind)];
}

}  // namespace

void ClearImportList(ImportStaging& s, int kind) {
    ForKindLists(s, kind, [](auto& list) { list.Clear(); });
}

void DropImportList(ImportStaging& s, int kind) {
    ForKindLists(s, kind, [](auto& list) { list.Drop(); });
}

bool IsStagedEntryUsed(const ImportStaging& s, int kind, int32_t index) {
    const auto i = static_cast<size_t>(index);
    // The range test comes first because reading an entry builds a list that is not built yet,
    // even through a const reference.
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
        // Tests the range alone, so asking about a one-touch key does not build its list.
        case kPortOneKeys: return index >= 0 && i < s.OneKeys.size();
        case kPortDigitalContacts: return used(s.DigitalContacts);
        case kPortRepeaterOffsets:
            return given(s.AutoRepeaterOffsets, [](const AutoRepeaterOffset& o) { return o.Offset_Fre > 0; });
        case kPortRoamChannels: return used(s.RoamChannels);
        default: return false;
    }
}

}  // namespace vq
