/*
 * Compares the codeplug before an import with the one the import would leave, and words the
 * difference as a question. WorkOutImportCost counts entries per imported kind, then looks for
 * member lists that shrank or emptied and for channels whose references no longer hold;
 * ImportCostQuestion only formats that result. What an entry should have kept comes from the
 * staged file cells if its own list was imported, else from the document before, so the staging
 * must still hold the run's rows at this point.
 */
#include "listio/import/import_cost.h"

#include <algorithm>
#include <span>

#include "datamodel/fixed_text.h"
#include "datamodel/lang_text.h"
#include "datamodel/visible_text.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/list_columns.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/staged_lists.h"
#include "lists/record_lookups.h"

namespace vq {
namespace {

constexpr int32_t kReplacesText = 98300;
constexpr int32_t kKindCountsText = 98301;
constexpr int32_t kZonesLoseMembersText = 98302;
constexpr int32_t kZonesOutOfUseText = 98303;
constexpr int32_t kScanListsLoseMembersText = 98304;
constexpr int32_t kScanListsOutOfUseText = 98305;
constexpr int32_t kGroupListsLoseMembersText = 98306;
constexpr int32_t kGroupListsOutOfUseText = 98307;
constexpr int32_t kChannelsLoseZoneText = 98308;
constexpr int32_t kChannelsLoseScanListText = 98309;
constexpr int32_t kChannelsLoseContactText = 98310;
constexpr int32_t kMoreNamesText = 98311;
constexpr int32_t kGoOnText = 98312;
constexpr size_t kNameBytes = 16;

template <typename List, typename Pred>
int32_t CountIf(const List& list, Pred used) {
    return static_cast<int32_t>(std::count_if(std::begin(list), std::end(list), used));
}

auto ByValid = [](const auto& e) { return IsUsed(e.Valid); };

// What counts as in use depends on the record. Where the Valid flag is not consulted, a value
// above zero decides: the code length for DTMF codes, the type for quick calls, the frequency for
// repeater offsets. One-key entries count in full whatever they hold, and a kind without a case
// gives 0.
int32_t UsedInDocument(int kind, const Codeplug& cp) {
    const RadioSettingsRecord& rs = cp.RadioSettings;
    switch (kind) {
        case kPortChannels: return CountIf(cp.Channels, ByValid);
        case kPortRadioIds: return CountIf(cp.RadioIds, ByValid);
        case kPortZones: return CountIf(cp.Zones, ByValid);
        case kPortScanLists: return CountIf(cp.ScanLists, ByValid);
        case kPortAddressBook: return CountIf(cp.AddressBook, ByValid);
        case kPortContacts: return CountIf(cp.Contacts, ByValid);
        case kPortPresetMessages: return CountIf(cp.PresetMessages, ByValid);
        // The FM VFO entry is no list entry.
        case kPortFmChannels: return CountIf(std::span(cp.FmChannels.data(), cp.FmChannels.size() - 1), ByValid);
        case kPortGroupLists: return CountIf(cp.GroupLists, ByValid);
        case kPortFiveToneCodes: return CountIf(rs.FiveTone.Tone_Codes, ByValid);
        case kPortTwoToneCodes: return CountIf(rs.TwoTone.Tone_Codes, ByValid);
        case kPortDtmfCodes: return CountIf(rs.Dtmf.Dtmf_Codes, [](const DtmfCode& c) { return c.Code_Len > 0; });
        case kPortQuickCalls: return CountIf(rs.OneKey.Quick_Calls, [](const QuickCall& q) { return q.QC_Type > 0; });
        case kPortStatusMessages: return CountIf(rs.OneKey.Status_Messages, ByValid);
        case kPortOneKeys: return static_cast<int32_t>(kOneKeyCount);
        case kPortDigitalContacts: return CountIf(cp.DigitalContactList, ByValid);
        case kPortRepeaterOffsets:
            return CountIf(cp.AutoRepeaterOffsets, [](const AutoRepeaterOffset& o) { return o.Offset_Fre > 0; });
        case kPortRoamChannels: return CountIf(cp.RoamChannels, ByValid);
        default: return 0;
    }
}

// Tests every slot up to the row limit instead of stopping at the first unused one, so gaps
// between staged rows do not shorten the count.
int32_t UsedInStaging(const ImportRun& run, int kind) {
    int32_t count = 0;
    for (int32_t i = 0; i < GetListRowLimit(kind); ++i)
        if (IsStagedEntryUsed(run.Staging(), kind, i)) ++count;
    return count;
}

// Names stop at kLossNamesShown while the count goes on: seven losses leave five names and a count
// of 7, from which the question works out "2 more".
void Note(ImportLoss& loss, const std::string& name) {
    if (loss.firstNames.size() < kLossNamesShown) loss.firstNames.push_back(name);
    ++loss.count;
}

// Member lists (zones, scan lists, group lists): an entry that was in use
// and is no longer goes out of use; one that keeps fewer members than it had
// (a list the run did not take) or than its file named (a list it took)
// loses members.
template <typename Record, size_t N, typename NamedCount>
void MemberListLosses(const std::array<Record, N>& before, const std::array<Record, N>& after, bool imported,
                      NamedCount namedInFile, ImportLoss& lose, ImportLoss& gone) {
    for (size_t i = 0; i < N; ++i) {
        // For an imported list the yardstick is what its file named, so a staged entry that named
        // no members has nothing to lose and is skipped.
        const bool wasUsed = imported ? namedInFile(i) > 0 : IsUsed(before[i].Valid);
        if (!wasUsed) continue;
        const int32_t had = imported ? namedInFile(i) : before[i].Member_Count;
        const Record& now = after[i];
        // An import may have put a different entry into slot i, so the old name would mislead
        // there; a list the run did not take is named as it was before.
        const std::string name = Utf16ToUtf8((imported ? now : before[i]).Name.Trimmed());
        // An entry lands in one loss at most: out of use wins over fewer members. With 5 members
        // named and 3 kept, a list still in use is noted as losing members.
        if (!IsUsed(now.Valid))
            Note(gone, name);
        else if (now.Member_Count < had)
            Note(lose, name);
    }
}

// Counts names that are not blank after trimming, whether or not they match a channel; the gap
// between this and the final member count is what shows a loss.
int32_t NamedRefs(std::span<const ChannelRef> members) {
    return CountIf(members, [](const ChannelRef& r) { return !TrimFixedString(r.name).empty(); });
}

// Per channel: whether some zone in use holds it.
std::vector<bool> ZoneMembers(const Codeplug& cp) {
    std::vector<bool> held(cp.Channels.size(), false);
    for (const ZoneRecord& z : cp.Zones) {
        if (!IsUsed(z.Valid)) continue;
        // The stored count is not relied on: clamping keeps the loop inside Members, and the test
        // below skips negative or too large channel indexes before they reach `held`.
        const int count = std::clamp<int>(z.Member_Count, 0, kZoneMemberCount);
        for (int j = 0; j < count; ++j)
            if (z.Members[j] >= 0 && static_cast<size_t>(z.Members[j]) < held.size())
                held[static_cast<size_t>(z.Members[j])] = true;
    }
    return held;
}

// A name as the list it names stores it, for comparing with what the lookup
// found.
std::string Stored(const std::string& name, bool fromFile, bool asciiOnly) {
    // A file cell may be longer than the name field. Without the same fitting, a long name that
    // was found would differ from its stored form and be reported as lost.
    return TrimFixedString(fromFile ? Utf16ToUtf8(FittedText(name, asciiOnly, kNameBytes)) : name);
}

void ChannelLosses(const ImportRun& run, const Codeplug& before, const Codeplug& after, ImportCost& cost) {
    const bool fromFile = run.Imported(kPortChannels);
    // A channel's zone, scan list and contact can only change here if the channels or one of those
    // three lists were imported, so other runs skip the pass.
    const bool listsChange =
        fromFile || run.Imported(kPortZones) || run.Imported(kPortScanLists) || run.Imported(kPortContacts);
    if (!listsChange) return;
    ImportLoss zone{kChannelsLoseZoneText}, scan{kChannelsLoseScanListText}, contact{kChannelsLoseContactText};
    const ImportStaging& s = run.Staging();
    // A wanted scan list with this text counts as none, just like an empty name, so it is not
    // reported as lost.
    const std::string noScanList = TrimFixedString(GetLangText(kNoListText));
    const std::vector<bool> zonedBefore = ZoneMembers(before), zonedAfter = ZoneMembers(after);
    for (size_t i = 0; i < after.Channels.size(); ++i) {
        const ChannelRecord& now = after.Channels[i];
        if (!IsUsed(now.Valid)) continue;
        // A channel the run did not replace (a kept VFO entry included)
        // wants what it had; one of the file what its row named.
        const bool same = !fromFile || (i >= static_cast<size_t>(kMemoryChannelCount) && !IsUsed(s.Channels[i].Valid) &&
                                        IsUsed(before.Channels[i].Valid));
        const std::string name = Utf16ToUtf8(now.Name.Trimmed());
        // Zone membership is compared by index, which only means something if the same channel
        // still stands at i. Channels taken from the file are therefore not checked for a lost
        // zone.
        if (same && zonedBefore[i] && !zonedAfter[i]) Note(zone, name);
        // Only a row of the file names references of its own.
        const ChannelRefCells* refs = same ? nullptr : &s.ChannelRefs[i];
        // Names are compared, not indexes, because an import can move a list: one that went from
        // slot 3 to slot 7 is no loss if the channel's index followed it.
        const std::string wantedList = same ? TrimFixedString(GetScanListName(before.Channels[i].ScanList, before))
                                            : Stored(refs->scanListName, true, false);
        if (!wantedList.empty() && wantedList != noScanList &&
            TrimFixedString(GetScanListName(now.ScanList, after)) != wantedList)
            Note(scan, name);
        // Contact cells are fitted with asciiOnly set, unlike scan list cells. Here only an empty
        // wanted name means no contact.
        const std::string wantedContact =
            same ? TrimFixedString(GetContactName(before.Channels[i].Call_ID_Index, before))
                 : Stored(refs->contactName, true, true);
        if (!wantedContact.empty() && TrimFixedString(GetContactName(now.Call_ID_Index, after)) != wantedContact)
            Note(contact, name);
    }
    for (ImportLoss* l : {&zone, &scan, &contact})
        if (l->count > 0) cost.losses.push_back(std::move(*l));
}

// Argument k replaces the first %k in the text, so a translation may order the marks as it likes;
// an argument whose mark is absent is dropped.
std::string WithArgs(std::string text, std::initializer_list<std::string> args) {
    int k = 1;
    for (const std::string& a : args) {
        const std::string mark = "%" + std::to_string(k++);
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
    }
    return text;
}

}  // namespace

ImportCost WorkOutImportCost(const ImportRun& run, const Codeplug& before, const Codeplug& after) {
    ImportCost cost;
    // The count for the files comes from the staging, not from `after`, so it shows what the rows
    // held before references were settled.
    for (int kind = 0; kind < kListPortKindCount; ++kind)
        if (run.Imported(kind)) cost.kinds.push_back({kind, UsedInDocument(kind, before), UsedInStaging(run, kind)});
    const ImportStaging& s = run.Staging();
    ImportLoss zoneLose{kZonesLoseMembersText}, zoneGone{kZonesOutOfUseText};
    ImportLoss scanLose{kScanListsLoseMembersText}, scanGone{kScanListsOutOfUseText};
    ImportLoss groupLose{kGroupListsLoseMembersText}, groupGone{kGroupListsOutOfUseText};
    // Zone members are channel indexes, so importing either kind can shrink a zone. The flag
    // passed on picks the yardstick: the file's names if zones were imported, else the earlier
    // member count.
    if (run.Imported(kPortZones) || run.Imported(kPortChannels))
        MemberListLosses(
            before.Zones, after.Zones, run.Imported(kPortZones),
            [&](size_t i) {
                // Counting starts at the third ref, as the first two are not counted as members.
                // An unused staged zone gives 0, which MemberListLosses takes as nothing to
                // report.
                return IsUsed(s.Zones[i].Valid) ? NamedRefs(std::span(s.ZoneChannelRefs[i]).subspan(2)) : 0;
            },
            zoneLose, zoneGone);
    if (run.Imported(kPortScanLists) || run.Imported(kPortChannels))
        MemberListLosses(
            before.ScanLists, after.ScanLists, run.Imported(kPortScanLists),
            [&](size_t i) {
                return IsUsed(s.ScanLists[i].Valid) ? NamedRefs(std::span(s.ScanChannelRefs[i]).subspan(2)) : 0;
            },
            scanLose, scanGone);
    // Group lists hold contacts, so here the contact import is the second trigger instead of the
    // channel import.
    if (run.Imported(kPortGroupLists) || run.Imported(kPortContacts))
        MemberListLosses(
            before.GroupLists, after.GroupLists, run.Imported(kPortGroupLists),
            [&](size_t i) {
                // Group members are staged as plain strings, not as ChannelRef, hence a count of
                // its own in place of NamedRefs.
                if (!IsUsed(s.GroupLists[i].Valid)) return 0;
                return CountIf(s.GroupMembers[i].names,
                               [](const std::string& n) { return !TrimFixedString(n).empty(); });
            },
            groupLose, groupGone);
    // This order is the order in the question: for each list kind the entries out of use come
    // before those that lose members, and the channel losses follow. The locals are moved from and
    // not read again.
    for (ImportLoss* l : {&zoneGone, &zoneLose, &scanGone, &scanLose, &groupGone, &groupLose})
        if (l->count > 0) cost.losses.push_back(std::move(*l));
    ChannelLosses(run, before, after, cost);
    return cost;
}

// Builds the text in blocks: the heading, a line per kind, then, after a blank line, a line per
// loss, and last the question itself. Without losses that middle block and its blank line are left
// out.
std::string ImportCostQuestion(const ImportCost& cost) {
    std::string text = GetLangText(kReplacesText);
    for (const ImportCost::Kind& k : cost.kinds)
        text += "\n" + WithArgs(GetLangText(kKindCountsText),
                                {KindName(k.kind), std::to_string(k.inUseNow), std::to_string(k.inFiles)});
    if (!cost.losses.empty()) text += "\n";
    for (const ImportLoss& l : cost.losses) {
        text += "\n" + GetLangText(l.textKey) + " " + std::to_string(l.count) + ":";
        for (size_t i = 0; i < l.firstNames.size(); ++i)
            text += (i ? ", \"" : " \"") + VisibleText(l.firstNames[i]) + "\"";
        // The remainder is the count less the names listed: 7 losses with 5 names give 2, and 5 or
        // fewer add nothing.
        if (l.count > static_cast<int32_t>(l.firstNames.size()))
            text += " " + WithArgs(GetLangText(kMoreNamesText),
                                   {std::to_string(l.count - static_cast<int32_t>(l.firstNames.size()))});
    }
    return text + "\n\n" + GetLangText(kGoOnText);
}

}  // namespace vq
