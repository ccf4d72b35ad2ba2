#include "listio/import/import_commit.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "datafile/scratch_document.h"
#include "datamodel/conversions.h"
#include "datamodel/lang_text.h"
#include "listio/columns/column_cells.h"
#include "listio/columns/kind_tables.h"
#include "listio/columns/list_kinds.h"
#include "listio/columns/staged_lists.h"
#include "listio/import/commit_steps.h"
#include "listio/import/import_cost.h"
#include "listio/import/import_refs.h"
#include "listio/import/import_report.h"
#include "listio/import/list_import.h"
#include "lists/list_checks.h"
#include "lists/list_state.h"
#include "lists/list_text_cache.h"
#include "lists/record_lookups.h"
#include "lists/reference_upkeep.h"
#include "lists/value_formatters.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int32_t kCommitFailedText = 98232;
// The captions of the settings that select a zone or a repeater offset.
constexpr int32_t kUpperZoneText = 30122;
constexpr int32_t kLowerZoneText = 30168;
constexpr int32_t kPriorityZoneAText = 39100;
constexpr int32_t kPriorityZoneBText = 39101;
constexpr int32_t kUhfOffsetText = 30197;
constexpr int32_t kVhfOffsetText = 30198;
constexpr size_t kNameBytes = 16;
constexpr size_t kGroupListNameBytes = 35;

bool NamesMayRepeat() { return SameName > 0; }

// Whether a reference cell names an entry at all: not empty and none of the
// texts that stand for no entry.
bool NamesEntry(std::string_view name, std::initializer_list<std::string> noEntry = {}) {
    const std::string trimmed = TrimFixedString(name);
    if (trimmed.empty()) return false;
    for (const std::string& t : noEntry)
        if (trimmed == TrimFixedString(t)) return false;
    return true;
}

// A name a list file gave, as the list it names would have stored it.
// Names taken from the document itself are compared as they stand.
std::string FileName(const std::string& name, bool fromFile, bool asciiOnly, size_t bytes) {
    return fromFile ? Utf16ToUtf8(FittedText(name, asciiOnly, bytes)) : name;
}

// A VFO entry stays when the channel file had no row for it; it then keeps
// its references as the lists the run did not import do.
bool IsKeptVfo(const ImportRun& run, size_t i) {
    return i >= static_cast<size_t>(kMemoryChannelCount) && run.Imported(kPortChannels) &&
           !IsUsed(run.Staging().Channels[i].Valid);
}

void CaptureChannel(ChannelRefCells& r, const ChannelRecord& c, const Codeplug& cp) {
    r.contactName = GetContactName(c.Call_ID_Index, cp);
    r.contactCallType = GetContactCallType(c.Call_ID_Index, cp);
    r.contactNumber = GetContactNumber(c.Call_ID_Index, cp);
    r.radioIdName = GetRadioIdName(c.Own_ID, cp);
    r.scanListName = GetScanListName(c.ScanList, cp);
    r.groupListName = GetGroupListName(c.GroupID, cp);
}

// Whether the commit looks up again what the entries of a kind the run did
// not import name: only when a list they point into was imported.
bool PointsIntoImported(const ImportRun& run, int kind) {
    const auto any = [&run](std::initializer_list<int> kinds) {
        return std::any_of(kinds.begin(), kinds.end(), [&run](int k) { return run.Imported(k); });
    };
    switch (kind) {
        case kPortChannels: return any({kPortContacts, kPortRadioIds, kPortScanLists, kPortGroupLists});
        case kPortZones:
        case kPortScanLists: return run.Imported(kPortChannels);
        case kPortGroupLists: return run.Imported(kPortContacts);
        case kPortOneKeys: return any({kPortQuickCalls, kPortContacts});
        default: return false;
    }
}

// Channel n as a zone or scan list names it: an empty name and no
// frequencies for one not in use.
const ChannelRef& MemberRef(CapturedRefs& captured, int32_t n, const Codeplug& cp) {
    static const ChannelRef kNone;
    if (n < 0 || n >= kChannelCount) return kNone;
    if (captured.members.empty()) captured.members.resize(kChannelCount);
    std::optional<ChannelRef>& ref = captured.members[static_cast<size_t>(n)];
    // Frequencies as a file carries them: none (-1) for 0 MHz and below,
    // which a file leaves empty.
    const auto carried = [](double mhz) { return mhz > 0 ? mhz : -1.0; };
    if (!ref) ref = ChannelRef{GetChannelName(n, "", cp), carried(GetChannelRx(n, cp)), carried(GetChannelTx(n, cp))};
    return *ref;
}

// The two single references, then the members from places 0 to count - 1
// only: a stale place beyond the count is no member.
template <typename Record>
std::vector<ChannelRef> CaptureMembers(CapturedRefs& captured, const Record& r, int capacity, ChannelRef first,
                                       ChannelRef second, const Codeplug& cp) {
    const int count = std::clamp<int>(r.Member_Count, 0, capacity);
    std::vector<ChannelRef> refs;
    refs.reserve(static_cast<size_t>(2 + count));
    refs.push_back(std::move(first));
    refs.push_back(std::move(second));
    for (int j = 0; j < count; ++j) refs.push_back(MemberRef(captured, r.Members[j], cp));
    return refs;
}

// A scan list's priority channel: 0 none, 1 the selected channel, n channel
// n - 2.
ChannelRef CapturePriority(CapturedRefs& captured, int16_t priority, const Codeplug& cp) {
    const ChannelRef& channel = MemberRef(captured, priority - 2, cp);
    return ChannelRef{GetChannelRefText(priority, "", cp), channel.rx, channel.tx};
}

// Entry i of a captured table; an entry not taken names nothing.
template <typename T>
const T& CapturedAt(const std::vector<T>& table, size_t i) {
    static const T kNone{};
    return i < table.size() ? table[i] : kNone;
}

// The references of entry i of a kind as the commit looks them up: the
// file's for an imported kind, else what the document named.
const ChannelRefCells& ChannelRefsOf(const ImportRun& run, size_t i) {
    return run.Imported(kPortChannels) ? run.Staging().ChannelRefs[i] : CapturedAt(run.captured.channels, i);
}
std::span<const ChannelRef> ZoneRefsOf(const ImportRun& run, size_t z) {
    if (run.Imported(kPortZones)) return run.Staging().ZoneChannelRefs[z];
    return CapturedAt(run.captured.zones, z);
}
std::span<const ChannelRef> ScanRefsOf(const ImportRun& run, size_t i) {
    if (run.Imported(kPortScanLists)) return run.Staging().ScanChannelRefs[i];
    return CapturedAt(run.captured.scanLists, i);
}
// A group list's members as names and radio IDs, place by place.
struct ContactRefs {
    std::span<const std::string> names;
    std::span<const int32_t> numbers;
};
ContactRefs GroupRefsOf(const ImportRun& run, size_t i) {
    if (run.Imported(kPortGroupLists)) {
        const GroupMemberRefs& refs = run.Staging().GroupMembers[i];
        return {refs.names, refs.numbers};
    }
    const CapturedRefs::Members& refs = CapturedAt(run.captured.groupLists, i);
    return {refs.names, refs.numbers};
}
const OneKeyRef& OneKeyRefOf(const ImportRun& run, size_t k) {
    return run.Imported(kPortOneKeys) ? run.Staging().OneKeyRefs[k] : CapturedAt(run.captured.oneKeys, k);
}

// Every staged entry over the document's entry of the same index (the
// staging of some lists leaves out their last, fixed entry).
template <typename Staged, typename Working>
void CopyEntries(const Staged& from, Working& to) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

// The Contacts file leaves out the texts whose extended switch is off: a row
// that replaces the same contact (same radio ID and call type at that
// number) keeps the texts the contact holds, which the user never saw in the
// file; any other row has them cleared.
void CommitContacts(const ImportStaging& s, Codeplug& cp) {
    const uint8_t kept = s.ContactTextsNotInFile;
    for (size_t i = 0; i < cp.Contacts.size(); ++i) {
        const ContactRecord& staged = s.Contacts[i];
        ContactRecord& live = cp.Contacts[i];
        const bool same = kept != 0 && IsUsed(staged.Valid) && IsUsed(live.Valid) && staged.Radio_ID == live.Radio_ID &&
                          staged.Call_Type == live.Call_Type;
        if (!same) {
            live = staged;
            continue;
        }
        ContactRecord next = staged;
        // By switch: 0 city, 1 call sign, 2 state, 3 country, 4 remarks.
        if (kept & 1) next.City = live.City;
        if (kept & 2) next.Call_Sign = live.Call_Sign;
        if (kept & 4) next.State = live.State;
        if (kept & 8) next.Country = live.Country;
        if (kept & 16) next.Remarks = live.Remarks;
        live = next;
    }
}

// A reference whose file had no frequency cells for it (a file written with
// SameName off): under SameName it is found by its name alone, as the file
// meant it, rather than lost.
bool WithoutFrequencies(const ChannelRef& ref) { return ref.rx < 0 && ref.tx < 0; }

// Looks a member list up from its references 2 onwards: under SameName by
// name and both frequencies (a reference with only one of them is skipped;
// one with neither is found by name), else by name. Found channels fill places 0, 1, ... in order; `values` (a scan
// list's member flags) move with their members. Returns the count; `missed`
// gets the places of the members that found no channel.
int ResolveChannelMembers(int16_t* members, int16_t* values, int capacity, std::span<const ChannelRef> refs,
                          bool fromFile, const RefLookups& lookups, std::vector<int>& missed) {
    int count = 0;
    missed.clear();
    const int given = std::min(capacity, static_cast<int>(refs.size()) - 2);
    for (int k = 0; k < given; ++k) {
        const ChannelRef& ref = refs[static_cast<size_t>(2 + k)];
        const std::string name = FileName(ref.name, fromFile, false, kNameBytes);
        if (TrimFixedString(name).empty()) continue;
        int32_t channel = -1;
        if (!NamesMayRepeat() || WithoutFrequencies(ref))
            channel = lookups.FindChannelByName(name);
        else if (ref.rx > 0 && ref.tx > 0)
            channel = lookups.FindChannel(name, ref.rx, ref.tx);
        if (channel < 0) {
            missed.push_back(k);
            continue;
        }
        if (values) values[count] = values[k];
        members[count++] = static_cast<int16_t>(channel);
    }
    return count;
}

// Group-list members from their names (and radio IDs under SameName; a
// member without one is found by name). Returns the count; `missed` gets the
// places of the members that found no group-call contact (a repeat of a
// member found loses nothing and is no miss).
int ResolveContactMembers(GroupListRecord& g, const ContactRefs& refs, bool fromFile, const RefLookups& lookups,
                          std::vector<int>& missed) {
    int count = 0;
    missed.clear();
    for (size_t k = 0; k < refs.names.size(); ++k) {
        const std::string name = FileName(refs.names[k], fromFile, true, kNameBytes);
        if (TrimFixedString(name).empty()) continue;
        const int32_t contact = NamesMayRepeat() && refs.numbers[k] >= 0
                                    ? lookups.FindGroupContactByNumber(name, refs.numbers[k])
                                    : lookups.FindGroupContact(name);
        if (contact < 0) missed.push_back(static_cast<int>(k));
        if (contact < 0 || std::find(g.Members, g.Members + count, contact) != g.Members + count) continue;
        g.Members[count++] = contact;
    }
    g.Member_Count = static_cast<int16_t>(count);
    return count;
}

// The members of group list `index` that named no contact, or the whole list
// when it was in use and none did (it then goes out of use; a list the run
// did not take stays in use without members, so only its members are
// named). A file of one column per member gives member k a column of its
// own.
void NoteMissedContacts(ImportRun& run, size_t index, bool wasUsed, int count, const std::vector<int>& missed,
                        bool fromFile, const GroupListRecord& g, const ContactRefs& refs) {
    const ImportStaging& s = run.Staging();
    const auto row = static_cast<int32_t>(index + 1);
    if (fromFile && wasUsed && count == 0) {
        NoteDroppedList(run, kPortGroupLists, row, fromFile, FieldText(g.Name), s.GroupMemberCells[index].names);
        return;
    }
    const bool byColumn =
        fromFile && run.places[kPortGroupLists].layout == kGroupMembersByColumn && !s.GroupMemberCells[index].given;
    for (int k : missed)
        NoteLostReference(run, kPortGroupLists, row,
                          static_cast<int16_t>(byColumn ? kMemberNamesColumn + k : kMemberNamesColumn), fromFile,
                          refs.names[static_cast<size_t>(k)]);
}

void ResolveChannels(ImportRun& run, Codeplug& cp) {
    const RefLookups lookups(cp);
    const std::string noScanList = GetScanListName(255, cp);
    const std::string noGroupList = GetGroupListName(0, cp);
    for (size_t i = 0; i < cp.Channels.size(); ++i) {
        ChannelRecord& c = cp.Channels[i];
        if (!IsUsed(c.Valid)) continue;
        const bool fromFile = run.Imported(kPortChannels) && !IsKeptVfo(run, i);
        const ChannelRefCells& r = ChannelRefsOf(run, i);
        const auto row = static_cast<int32_t>(i + 1);
        bool found = true;
        if (fromFile || run.Imported(kPortContacts)) {
            const std::string name = FileName(r.contactName, fromFile, true, kNameBytes);
            c.Call_ID_Index =
                lookups.LookupContact(name, 0, 1, NamesMayRepeat() ? r.contactNumber : -1, r.contactCallType, &found);
            if (!found && NamesEntry(name))
                NoteLostReference(run, kPortChannels, row, kChannelContactColumn, fromFile, r.contactName);
            else if (fromFile && !NamesEntry(name))
                NoteFilledReference(run, kPortChannels, row, kChannelContactColumn,
                                    GetContactName(c.Call_ID_Index, cp));
        }
        if (fromFile || run.Imported(kPortRadioIds)) {
            const std::string name = FileName(r.radioIdName, fromFile, false, kNameBytes);
            c.Own_ID = static_cast<int16_t>(lookups.FindRadioId(name, 0, &found));
            if (!found && NamesEntry(name))
                NoteLostReference(run, kPortChannels, row, kChannelRadioIdColumn, fromFile, r.radioIdName);
            else if (fromFile && !NamesEntry(name))
                NoteFilledReference(run, kPortChannels, row, kChannelRadioIdColumn, GetRadioIdName(c.Own_ID, cp));
        }
        // A code that is not in use moves to the first code in use.
        auto code = [&](int16_t& ref, int32_t fixed, int16_t column) {
            if (fixed != ref) NoteLostReference(run, kPortChannels, row, column, fromFile, std::to_string(ref + 1));
            ref = static_cast<int16_t>(fixed);
        };
        // A number the channel held before stays as it was, as the editors
        // leave it; a new code list moves only the references that named a
        // code in use before it, as the code windows do.
        const auto fixes = [&](int16_t ref, uint8_t held, int codes, const auto& inUse) {
            return (fromFile && !(r.heldCodes & held)) ||
                   (run.Imported(codes) && ref >= 0 && static_cast<size_t>(ref) < inUse.size() &&
                    inUse[static_cast<size_t>(ref)]);
        };
        const SignalCodesInUse& before = run.remembered.codes;
        if (fixes(c.DTMFCode, kHeldDtmfCode, kPortDtmfCodes, before.dtmf))
            code(c.DTMFCode, FixDtmfRef(c.DTMFCode, 0, cp), kChannelDtmfColumn);
        if (fixes(c.RPGRCODE_2T, kHeldTwoToneCode, kPortTwoToneCodes, before.twoTone))
            code(c.RPGRCODE_2T, FixTwoToneRef(c.RPGRCODE_2T, 0, cp), kChannelTwoToneColumn);
        if (fixes(c.RPGRCODE_5T, kHeldFiveToneCode, kPortFiveToneCodes, before.fiveTone))
            code(c.RPGRCODE_5T, FixFiveToneRef(c.RPGRCODE_5T, 0, cp), kChannelFiveToneColumn);
        if (fromFile || run.Imported(kPortScanLists)) {
            const std::string name = FileName(r.scanListName, fromFile, false, kNameBytes);
            int32_t list = lookups.FindScanList(name, -1);
            if (list < 0) {
                if (NamesEntry(name, {noScanList}))
                    NoteLostReference(run, kPortChannels, row, kChannelScanListColumn, fromFile, r.scanListName);
                list = 255;
            }
            c.ScanList = static_cast<int16_t>(list);
        }
        if (fromFile || run.Imported(kPortGroupLists)) {
            const std::string name = FileName(r.groupListName, fromFile, false, kGroupListNameBytes);
            int32_t list = lookups.FindGroupList(name, -1);
            if (list < 0) {
                if (NamesEntry(name, {noGroupList}))
                    NoteLostReference(run, kPortChannels, row, kChannelGroupListColumn, fromFile, r.groupListName);
                list = 0;
            }
            c.GroupID = static_cast<int16_t>(list);
        }
    }
}

// The members that named no channel, or the whole list when none did (it
// then goes out of use).
void NoteMissedMembers(ImportRun& run, int kind, size_t index, int count, std::span<const ChannelRef> refs,
                       const std::vector<int>& missed, bool fromFile, const std::string& name,
                       std::string_view memberCells) {
    const auto row = static_cast<int32_t>(index + 1);
    if (count == 0) {
        NoteDroppedList(run, kind, row, fromFile, name, memberCells);
        return;
    }
    for (int k : missed)
        NoteLostReference(run, kind, row, kMemberNamesColumn, fromFile, refs[static_cast<size_t>(2 + k)].name);
}

void ResolveZones(ImportRun& run, Codeplug& cp) {
    const bool fromFile = run.Imported(kPortZones);
    if (!fromFile && !PointsIntoImported(run, kPortZones)) return;
    const ImportStaging& s = run.Staging();
    RefLookups lookups(cp);
    std::array<bool, kZoneCount> dropped{};
    bool anyDropped = false;
    std::vector<int> missed;
    for (size_t z = 0; z < cp.Zones.size(); ++z) {
        ZoneRecord& zone = cp.Zones[z];
        if (!IsUsed(zone.Valid)) continue;
        const std::span<const ChannelRef> refs = ZoneRefsOf(run, z);
        const int count =
            ResolveChannelMembers(zone.Members, nullptr, kZoneMemberCount, refs, fromFile, lookups, missed);
        if (count == 0 || !missed.empty())
            NoteMissedMembers(run, kPortZones, z, count, refs, missed, fromFile, FieldText(zone.Name),
                              fromFile ? std::string_view(s.ZoneMemberCells[z].names) : std::string_view());
        if (count == 0) {
            zone.Valid = 0;
            dropped[z] = true;
            anyDropped = true;
            continue;
        }
        zone.Member_Count = static_cast<int16_t>(count);
        // A current channel that is no member falls back to channel 1.
        auto current = [&](const ChannelRef& ref, int16_t column) {
            const std::string name = FileName(ref.name, fromFile, false, kNameBytes);
            int32_t found = NamesMayRepeat() && !WithoutFrequencies(ref)
                                ? FindZoneMemberChannel(zone, name, ref.rx, ref.tx, -1, cp)
                                : FindZoneMemberByName(zone, name, -1, cp);
            if (found < 0) {
                if (NamesEntry(name))
                    NoteLostReference(run, kPortZones, static_cast<int32_t>(z + 1), column, fromFile, ref.name);
                else if (fromFile)
                    NoteFilledReference(run, kPortZones, static_cast<int32_t>(z + 1), column,
                                        GetChannelName(0, "", cp));
                found = 0;
            }
            return static_cast<int16_t>(found);
        };
        zone.Cur_CH = current(refs[0], kZoneChannelColumn);
        zone.Cur_Sub_CH = current(refs[1], kZoneSubChannelColumn);
    }
    OptionRecord& o = cp.RadioSettings.Options;
    // A selected zone of the files is found by the name it had; one that
    // went out of use moves on (UpdateZoneRefs). A selection that named no
    // zone in use has no name to be found by: it stays as it was, as the
    // radio receives it.
    auto selected = [&](int16_t& zone, const std::string& name, int32_t caption) {
        if (fromFile && TrimFixedString(name).empty()) return;
        if (fromFile) {
            const int32_t found = lookups.FindZone(name, -1);
            if (found < 0 && NamesEntry(name)) NoteLostSetting(run, ListLangText(caption), name);
            zone = static_cast<int16_t>(std::max(found, 0));
        } else if (zone >= 0 && zone < kZoneCount && dropped[static_cast<size_t>(zone)]) {
            NoteLostSetting(run, ListLangText(caption), FieldText(cp.Zones[static_cast<size_t>(zone)].Name));
        }
    };
    if (fromFile) lookups.Forget(RefLookups::kZones);
    selected(o.Zone_A, run.remembered.zoneA, kUpperZoneText);
    selected(o.Zone_B, run.remembered.zoneB, kLowerZoneText);
    for (auto [choice, caption] :
         {std::pair{o.Priority_Zone_A, kPriorityZoneAText}, std::pair{o.Priority_Zone_B, kPriorityZoneBText}})
        if (choice != 0 && choice <= kZoneCount && dropped[choice - 1u])
            NoteLostSetting(run, ListLangText(caption), FieldText(cp.Zones[choice - 1u].Name));
    if (anyDropped) UpdateZoneRefs(cp);
}

// A priority channel from its reference; a name that finds no channel is
// noted as the place `column` of the list.
int16_t ResolvePriority(ImportRun& run, const ChannelRef& ref, bool fromFile, const RefLookups& lookups,
                        const Codeplug& cp, size_t list, int16_t column) {
    const std::string name = TrimFixedString(FileName(ref.name, fromFile, false, kNameBytes));
    if (name == TrimFixedString(GetChannelRefText(0, "", cp))) return 0;
    if (name == TrimFixedString(GetChannelRefText(1, "", cp))) return 1;
    // A channel that is gone leaves no priority channel.
    int32_t value = 0;
    if (NamesMayRepeat() && !WithoutFrequencies(ref)) {
        value = lookups.FindPriorityChannel(name, ref.rx, ref.tx);
    } else {
        const int32_t found = lookups.FindSelectedChannelByName(name, -1);
        value = found >= 0 ? found + 2 : 0;
    }
    if (value == 0 && !name.empty())
        NoteLostReference(run, kPortScanLists, static_cast<int32_t>(list + 1), column, fromFile, ref.name);
    else if (value == 0 && fromFile)
        NoteFilledReference(run, kPortScanLists, static_cast<int32_t>(list + 1), column, GetChannelRefText(0, "", cp));
    return static_cast<int16_t>(value);
}

void ResolveScanLists(ImportRun& run, Codeplug& cp) {
    const bool fromFile = run.Imported(kPortScanLists);
    if (!fromFile && !PointsIntoImported(run, kPortScanLists)) return;
    const ImportStaging& s = run.Staging();
    const RefLookups lookups(cp);
    std::array<bool, kScanListCount> dropped{};
    bool anyDropped = false;
    std::vector<int> missed;
    for (size_t i = 0; i < cp.ScanLists.size(); ++i) {
        ScanListRecord& list = cp.ScanLists[i];
        if (!IsUsed(list.Valid)) continue;
        const std::span<const ChannelRef> refs = ScanRefsOf(run, i);
        const int count =
            ResolveChannelMembers(list.Members, list.Member_Flags, kScanMemberCount, refs, fromFile, lookups, missed);
        if (count == 0 || !missed.empty())
            NoteMissedMembers(run, kPortScanLists, i, count, refs, missed, fromFile, FieldText(list.Name),
                              fromFile ? std::string_view(s.ScanMemberCells[i].names) : std::string_view());
        if (count == 0) {
            list.Valid = 0;
            dropped[i] = true;
            anyDropped = true;
            continue;
        }
        list.Member_Count = static_cast<int16_t>(count);
        list.Priority_CH1 = ResolvePriority(run, refs[0], fromFile, lookups, cp, i, kScanPriorityColumn);
        list.Priority_CH2 = ResolvePriority(run, refs[1], fromFile, lookups, cp, i, kScanSecondPriorityColumn);
    }
    if (!anyDropped) return;
    // Channels naming a scan list that went out of use name none.
    for (size_t i = 0; i < cp.Channels.size(); ++i) {
        const ChannelRecord& c = cp.Channels[i];
        if (!IsUsed(c.Valid) || c.ScanList < 0 || c.ScanList >= kScanListCount ||
            !dropped[static_cast<size_t>(c.ScanList)])
            continue;
        const bool channelFromFile = run.Imported(kPortChannels) && !IsKeptVfo(run, i);
        NoteLostReference(run, kPortChannels, static_cast<int32_t>(i + 1), kChannelScanListColumn, channelFromFile,
                          channelFromFile ? s.ChannelRefs[i].scanListName
                                          : FieldText(cp.ScanLists[static_cast<size_t>(c.ScanList)].Name));
    }
    UpdateScanListRefs(cp);
}

void ResolveGroupLists(ImportRun& run, Codeplug& cp) {
    const bool fromFile = run.Imported(kPortGroupLists);
    if (!fromFile && !PointsIntoImported(run, kPortGroupLists)) return;
    const RefLookups lookups(cp);
    std::vector<int> missed;
    for (size_t i = 0; i < cp.GroupLists.size(); ++i) {
        GroupListRecord& g = cp.GroupLists[i];
        if (!IsUsed(g.Valid)) continue;
        const ContactRefs refs = GroupRefsOf(run, i);
        const int count = ResolveContactMembers(g, refs, fromFile, lookups, missed);
        // The lists of the files were named as their members were first
        // looked up.
        if (!fromFile) NoteMissedContacts(run, i, true, count, missed, false, g, refs);
    }
}

void ResolveQuickCalls(ImportRun& run, Codeplug& cp) {
    const bool fromFile = run.Imported(kPortQuickCalls);
    auto& calls = cp.RadioSettings.OneKey.Quick_Calls;
    for (size_t i = 0; i < std::size(calls); ++i) {
        QuickCall& q = calls[i];
        const int16_t before = q.QC_Code;
        if (q.QC_Type == 1 && (fromFile || run.Imported(kPortDtmfCodes)))
            q.QC_Code = static_cast<int16_t>(IsDtmfIndexValid(q.QC_Code, cp));
        else if (q.QC_Type == 2 && (fromFile || run.Imported(kPortTwoToneCodes)))
            q.QC_Code = static_cast<int16_t>(IsTwoToneIndexValid(q.QC_Code, cp));
        else if (q.QC_Type == 3 && (fromFile || run.Imported(kPortFiveToneCodes)))
            q.QC_Code = static_cast<int16_t>(IsFiveToneIndexValid(q.QC_Code, cp));
        // A code that is not in use leaves the call none.
        if (q.QC_Code != before)
            NoteLostReference(run, kPortQuickCalls, static_cast<int32_t>(i + 1), kQuickCallCodeColumn, fromFile,
                              std::to_string(before));
    }
}

// "QuickCall n" names quick call n (1 to 4); anything else none.
int32_t QuickCallTarget(const std::string& text) {
    static constexpr std::string_view kWord = "QuickCall";
    double v = 0;
    if (text.size() <= 10 || text.compare(0, kWord.size(), kWord) != 0 || !CellNumber(text.substr(10), v)) return 0;
    if (v < 0 || v > kQuickCallCount) return 0;
    return static_cast<int32_t>(RoundHalfEven(v));
}

void ResolveOneKeys(ImportRun& run, Codeplug& cp) {
    const bool fromFile = run.Imported(kPortOneKeys);
    const RefLookups lookups(cp);
    for (size_t k = 0; k < kOneKeyCount; ++k) {
        OneKeyEntry& e = cp.RadioSettings.OneKey.One_Keys[k];
        const bool quickCall = e.Key_Choice == 1;
        const bool contact = e.Key_Choice == kContactCallKey;
        if (!fromFile && !(quickCall && run.Imported(kPortQuickCalls)) && !(contact && run.Imported(kPortContacts)))
            continue;
        const OneKeyRef& r = OneKeyRefOf(run, k);
        int32_t target = 0;
        std::string name;
        if (quickCall) {
            name = TrimFixedString(r.text);
            target = QuickCallTarget(name);
        } else if (contact) {
            name = FileName(r.text, fromFile, true, kNameBytes);
            target = lookups.LookupContact(name, -1, 0, NamesMayRepeat() ? r.radioId : -1, r.callType) + 1;
        }
        // A target that names nothing the key can call leaves it none.
        if (target == 0 && NamesEntry(name, {ListLangText(kNoneText)}))
            NoteLostReference(run, kPortOneKeys, static_cast<int32_t>(k + 1), kOneKeyTargetColumn, fromFile, r.text);
        e.Contact_No = target;
    }
}

void ResolveOffsets(ImportRun& run, Codeplug& cp) {
    if (!run.Imported(kPortRepeaterOffsets)) return;
    OptionRecord& o = cp.RadioSettings.Options;
    // A selection that named no offset stays as it was; one whose offset
    // the files lack names none. The offset it named comes first, so a
    // list carried back unchanged leaves it on the same number.
    auto selected = [&](uint8_t& ref, double offset, int32_t caption) {
        if (offset < 0.001) return;
        ref = static_cast<uint8_t>(FindOffsetByValue(offset, cp, ref));
        if (ref == 0) NoteLostSetting(run, ListLangText(caption), FormatFreqUnit(offset));
    };
    selected(o.Auto_Rep_Offset_UHF, run.remembered.offsetA, kUhfOffsetText);
    selected(o.Auto_Rep_Offset_VHF, run.remembered.offsetB, kVhfOffsetText);
}

double OffsetOf(uint8_t ref, const Codeplug& cp) {
    if (ref < 1 || ref > kAutoRepeaterOffsetCount) return 0.0;
    return cp.AutoRepeaterOffsets[static_cast<size_t>(ref - 1)].Offset_Fre;
}

}  // namespace

void CaptureRefNames(ImportRun& run, int kind, const Codeplug& cp) {
    if (run.Imported(kind) || !PointsIntoImported(run, kind)) return;
    CapturedRefs& c = run.captured;
    switch (kind) {
        case kPortChannels:
            c.channels.assign(cp.Channels.size(), ChannelRefCells{});
            for (size_t i = 0; i < cp.Channels.size(); ++i)
                if (IsUsed(cp.Channels[i].Valid)) CaptureChannel(c.channels[i], cp.Channels[i], cp);
            break;
        case kPortZones:
            c.zones.assign(cp.Zones.size(), {});
            for (size_t z = 0; z < cp.Zones.size(); ++z) {
                const ZoneRecord& zone = cp.Zones[z];
                if (!IsUsed(zone.Valid)) continue;
                c.zones[z] = CaptureMembers(c, zone, kZoneMemberCount, MemberRef(c, zone.Cur_CH, cp),
                                            MemberRef(c, zone.Cur_Sub_CH, cp), cp);
            }
            break;
        case kPortScanLists:
            c.scanLists.assign(cp.ScanLists.size(), {});
            for (size_t i = 0; i < cp.ScanLists.size(); ++i) {
                const ScanListRecord& list = cp.ScanLists[i];
                if (!IsUsed(list.Valid)) continue;
                c.scanLists[i] = CaptureMembers(c, list, kScanMemberCount, CapturePriority(c, list.Priority_CH1, cp),
                                                CapturePriority(c, list.Priority_CH2, cp), cp);
            }
            break;
        case kPortGroupLists:
            c.groupLists.assign(cp.GroupLists.size(), {});
            for (size_t i = 0; i < cp.GroupLists.size(); ++i) {
                const GroupListRecord& g = cp.GroupLists[i];
                if (!IsUsed(g.Valid)) continue;
                CapturedRefs::Members& refs = c.groupLists[i];
                const int count = std::clamp<int>(g.Member_Count, 0, kGroupMemberCount);
                for (int j = 0; j < count; ++j) {
                    refs.names.push_back(GetContactName(g.Members[j], cp));
                    refs.numbers.push_back(GetContactNumber(g.Members[j], cp));
                }
            }
            break;
        case kPortOneKeys: {
            const OneKeySettings& keys = cp.RadioSettings.OneKey;
            c.oneKeys.assign(kOneKeyCount, OneKeyRef{});
            for (size_t k = 0; k < kOneKeyCount; ++k) {
                const OneKeyEntry& e = keys.One_Keys[k];
                OneKeyRef& r = c.oneKeys[k];
                r.text = ListLangText(kNoneText);
                if (e.Contact_No <= 0) continue;
                if (e.Key_Choice == 1 && e.Contact_No <= kQuickCallCount &&
                    keys.Quick_Calls[static_cast<size_t>(e.Contact_No - 1)].QC_Type > 0) {
                    r.text = "QuickCall " + std::to_string(e.Contact_No);
                } else if (e.Key_Choice == kContactCallKey) {
                    r.text = GetContactName(e.Contact_No - 1, cp);
                    r.callType = GetContactCallType(e.Contact_No - 1, cp);
                    r.radioId = GetContactNumber(e.Contact_No - 1, cp);
                }
            }
            break;
        }
        default: break;
    }
}

void CommitStaging(ImportRun& run, int kind, Codeplug& cp) {
    ImportStaging& s = run.Staging();
    RadioSettingsRecord& rs = cp.RadioSettings;
    switch (kind) {
        case kPortChannels:
            std::copy(s.Channels.begin(), s.Channels.begin() + kMemoryChannelCount, cp.Channels.begin());
            for (size_t i = kMemoryChannelCount; i < cp.Channels.size(); ++i) {
                if (IsUsed(s.Channels[i].Valid))
                    cp.Channels[i] = s.Channels[i];
                else if (IsUsed(cp.Channels[i].Valid))
                    CaptureChannel(s.ChannelRefs[i], cp.Channels[i], cp);
            }
            break;
        case kPortRadioIds: CopyEntries(s.RadioIds, cp.RadioIds); break;
        case kPortZones:
            run.remembered.zoneA = GetZoneName(rs.Options.Zone_A, cp);
            run.remembered.zoneB = GetZoneName(rs.Options.Zone_B, cp);
            CopyEntries(s.Zones, cp.Zones);
            break;
        case kPortScanLists: CopyEntries(s.ScanLists, cp.ScanLists); break;
        case kPortAddressBook: CopyEntries(s.AddressBook, cp.AddressBook); break;
        case kPortContacts: CommitContacts(s, cp); break;
        case kPortPresetMessages: CopyEntries(s.PresetMessages, cp.PresetMessages); break;
        // The FM VFO entry stays.
        case kPortFmChannels: CopyEntries(s.FmChannels, cp.FmChannels); break;
        case kPortGroupLists: CopyEntries(s.GroupLists, cp.GroupLists); break;
        case kPortFiveToneCodes:
            run.remembered.codes.fiveTone = SignalCodesInUseOf(cp).fiveTone;
            CopyEntries(s.FiveToneCodes, rs.FiveTone.Tone_Codes);
            break;
        case kPortTwoToneCodes:
            run.remembered.codes.twoTone = SignalCodesInUseOf(cp).twoTone;
            CopyEntries(s.TwoToneCodes, rs.TwoTone.Tone_Codes);
            break;
        case kPortDtmfCodes:
            run.remembered.codes.dtmf = SignalCodesInUseOf(cp).dtmf;
            CopyEntries(s.DtmfCodes, rs.Dtmf.Dtmf_Codes);
            break;
        case kPortQuickCalls: CopyEntries(s.QuickCalls, rs.OneKey.Quick_Calls); break;
        case kPortStatusMessages: CopyEntries(s.StatusMessages, rs.OneKey.Status_Messages); break;
        case kPortOneKeys: CopyEntries(s.OneKeys, rs.OneKey.One_Keys); break;
        case kPortDigitalContacts: CopyEntries(s.DigitalContacts, cp.DigitalContactList); break;
        case kPortRepeaterOffsets:
            run.remembered.offsetA = OffsetOf(rs.Options.Auto_Rep_Offset_UHF, cp);
            run.remembered.offsetB = OffsetOf(rs.Options.Auto_Rep_Offset_VHF, cp);
            CopyEntries(s.AutoRepeaterOffsets, cp.AutoRepeaterOffsets);
            break;
        case kPortRoamChannels: CopyEntries(s.RoamChannels, cp.RoamChannels); break;
        default: break;
    }
}

void ResolveGroupMembers(ImportRun& run, int kind, Codeplug& cp) {
    if (kind != kPortGroupLists) return;
    const RefLookups lookups(cp);
    std::vector<int> missed;
    for (size_t i = 0; i < cp.GroupLists.size(); ++i) {
        GroupListRecord& g = cp.GroupLists[i];
        // A row that named a list without members left it out of use; it
        // goes as a list none of whose members is found does.
        const bool wasUsed = IsUsed(g.Valid) || !g.Name.Trimmed().empty();
        const ContactRefs refs = GroupRefsOf(run, i);
        const int count = ResolveContactMembers(g, refs, run.Imported(kPortGroupLists), lookups, missed);
        if (!missed.empty() || (wasUsed && count == 0))
            NoteMissedContacts(run, i, wasUsed, count, missed, run.Imported(kPortGroupLists), g, refs);
        g.Valid = count > 0 ? 1 : 0;
    }
}

void ResolveImportRefs(ImportRun& run, int kind, Codeplug& cp) {
    switch (kind) {
        case kPortChannels: ResolveChannels(run, cp); break;
        case kPortZones: ResolveZones(run, cp); break;
        case kPortScanLists: ResolveScanLists(run, cp); break;
        case kPortGroupLists: ResolveGroupLists(run, cp); break;
        case kPortQuickCalls: ResolveQuickCalls(run, cp); break;
        case kPortOneKeys: ResolveOneKeys(run, cp); break;
        case kPortRepeaterOffsets: ResolveOffsets(run, cp); break;
        default: break;
    }
}

CommitOutcome CommitImport(ImportRun& run) {
    bool any = false;
    for (bool f : run.Staging().ImportedKindFlags) any = any || f;
    if (!any) {
        ReportImportNotes(run);
        return CommitOutcome::Committed;
    }
    const RememberedSelections before = run.remembered;
    run.captured = CapturedRefs{};
    Codeplug* doc = nullptr;
    try {
        doc = ScratchCopyOf(WorkingData());
        if (!doc) throw std::bad_alloc();
        ScopedListTextCache texts;
        int steps = 0;
        auto step = [&] { AfterCommitStep(++steps); };
        for (int kind = 0; kind < kListPortKindCount; ++kind)
            if (!run.Imported(kind)) {
                CaptureRefNames(run, kind, *doc);
                step();
            }
        for (int kind = 0; kind < kListPortKindCount; ++kind)
            if (run.Imported(kind)) {
                CommitStaging(run, kind, *doc);
                step();
            }
        for (int kind = 0; kind < kListPortKindCount; ++kind)
            if (run.Imported(kind)) {
                ResolveGroupMembers(run, kind, *doc);
                step();
            }
        for (int kind = 0; kind < kListPortKindCount; ++kind) {
            ResolveImportRefs(run, kind, *doc);
            step();
        }
        RemoveDuplicateMembers(*doc);
        step();
    } catch (const std::exception&) {
        run.remembered = before;
        // Nothing of the run was taken: there is nothing else to tell.
        ForgetImportNotes(run);
        MsgBox(GetLangText(kCommitFailedText), MsgButtons::Ok, MsgIcon::Exclamation);
        return CommitOutcome::Failed;
    }
    // What the files' cells became and what the commit will drop or could
    // not find opens the question, whose No leaves all of it untaken; with
    // no one to ask it is told on its own before the commit takes effect.
    const std::string report = TakeImportReport(run);
    // The question reads the built copy, so what it tells is what Yes gives.
    if (CanAskQuestions()) {
        std::string question = ImportCostQuestion(WorkOutImportCost(run, WorkingData(), *doc));
        if (!report.empty()) question = report + "\n\n" + question;
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) {
            run.remembered = before;
            return CommitOutcome::Declined;
        }
    } else if (!report.empty()) {
        MsgBox(report);
    }
    SwapCodeplug(*doc, WorkingData());
    return CommitOutcome::Committed;
}

bool FinishImport(ImportRun& run) { return CommitImport(run) == CommitOutcome::Committed; }

}  // namespace vq
