/*
 * Carries out copy, cut, paste, delete, insert and swap on the codeplug's lists, chosen by list
 * type number. Copies go to the shared ListClipboard, and a flag per list type records that
 * something was copied. Cut is a copy followed by TakeOutOfUse, which Delete also uses; it clears
 * a record's used flag and, for lists that others refer to, has the references brought up to date.
 * Insert shifts channels, remaps references and then pastes into the gap. Rows count from 1, while
 * references and the swap arguments count from 0.
 */
#include "lists/list_edit.h"

#include <array>

#include "datamodel/lang_text.h"
#include "lists/channel_refs.h"
#include "lists/default_names.h"
#include "lists/list_state.h"
#include "lists/reference_upkeep.h"
#include "platform/message_box.h"

namespace vq {
namespace {

constexpr int kNameBytes = 16;
constexpr int32_t kInsertRefusedKey = 98140;
constexpr int kFirstMessageList = 9;
constexpr int kLastMessageList = 12;
constexpr int32_t kFmVfoRow = kFmChannelCount;

bool IsMessageList(int listType) { return listType >= kFirstMessageList && listType <= kLastMessageList; }

// The record a row shows, nullptr for a row outside the list.
template <typename List>
auto* RecordAt(List& list, int32_t row) {
    return row >= 1 && row <= static_cast<int64_t>(list.size()) ? &list[static_cast<size_t>(row - 1)] : nullptr;
}

template <typename DigitalList>
auto* DigitalContactAt(DigitalList& list, int32_t row) {
    // A row past the page size is refused, as the sum below would otherwise run into the next
    // page.
    if (row < 1 || row > kContactPageRows) return static_cast<decltype(&list[0])>(nullptr);
    // Pages count from 0 and rows from 1: row 3 on page 2 is index 2 * kContactPageRows + 2.
    const int64_t i = static_cast<int64_t>(ContactListPage) * kContactPageRows + row - 1;
    return i >= 0 && i < static_cast<int64_t>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

// Only 9 to 11 are told apart; other numbers get the preset messages, so callers must check the
// type first. CallLogOf below works the same way for 6 to 8.
template <typename CP>
auto& MessagesOf(CP& cp, int listType) {
    switch (listType) {
        case 9: return cp.Messages1;
        case 10: return cp.Messages2;
        case 11: return cp.Messages3;
        default: return cp.PresetMessages;
    }
}

template <typename CP>
auto& CallLogOf(CP& cp, int listType) {
    switch (listType) {
        case 6: return cp.CallLog1;
        case 7: return cp.CallLog2;
        default: return cp.CallLog3;
    }
}

void SetFlag(int listType) { ListClipboardFlags[static_cast<size_t>(listType)] = -1; }
bool FlagSet(int listType) { return ListClipboardFlags[static_cast<size_t>(listType)] != 0; }

// A null record leaves the clipboard and its flag as they were. An unused record is copied like a
// used one, so the flag means that something was copied, not that it is in use.
template <typename Record>
bool CopyTo(const Record* r, Record& clip, int listType) {
    if (!r) return false;
    clip = *r;
    SetFlag(listType);
    return true;
}

// Takes a record out of use; the old used flag for its upkeep.
template <typename Record>
int16_t Free(Record& r) {
    // Only the flag changes. The other fields stay readable afterwards, which the contact case
    // relies on for Call_Type.
    const int16_t old = r.Valid;
    r.Valid = 0;
    return old;
}

// The clipboard record into a row under the row's number.
template <typename Record>
Record& PasteInto(Record& slot, const Record& clip, int32_t row) {
    slot = clip;
    // The copy brings the source's ID along, so it is replaced with the number of the row it now
    // stands in.
    slot.ID = static_cast<decltype(slot.ID)>(row);
    return slot;
}

// Cut and Delete share taking the entry out of use; false when the row keeps
// its entry (a VFO row, the FM VFO, the last group-call contact, a row outside
// the list or a list without the operation).
bool TakeOutOfUse(int listType, int32_t row, Codeplug& cp) {
    switch (listType) {
        case 0: {
            ChannelRecord* c = RecordAt(cp.Channels, row);
            if (!c || row > kMemoryChannelCount) return false;
            // Free runs while the arguments are worked out, so the upkeep starts with the channel
            // already out of use and receives its former flag.
            UpdateChannelRefs(row, Free(*c), cp);
            return true;
        }
        case 1: {
            RadioIdRecord* r = RecordAt(cp.RadioIds, row);
            if (!r) return false;
            UpdateRadioIdRefs(row, Free(*r), cp);
            return true;
        }
        case 2: {
            ZoneRecord* z = RecordAt(cp.Zones, row);
            if (!z) return false;
            Free(*z);
            UpdateZoneRefs(cp);
            return true;
        }
        case 3: {
            ScanListRecord* s = RecordAt(cp.ScanLists, row);
            if (!s) return false;
            Free(*s);
            UpdateScanListRefs(cp);
            return true;
        }
        case 4: {
            AddressBookRecord* a = RecordAt(cp.AddressBook, row);
            if (!a) return false;
            Free(*a);
            return true;
        }
        case 5: {
            ContactRecord* k = RecordAt(cp.Contacts, row);
            // Checked before Free, because IsLastType1Contact answers false for a contact that is
            // no longer in use.
            if (!k || IsLastType1Contact(row - 1, cp)) return false;
            UpdateContactRefs(row, Free(*k), k->Call_Type, cp);
            return true;
        }
        case 6:
        case 7:
        case 8: {
            CallLogRecord* r = RecordAt(CallLogOf(cp, listType), row);
            if (!r) return false;
            Free(*r);
            return true;
        }
        case 9:
        case 10:
        case 11:
        case 12: {
            MessageRecord* m = RecordAt(MessagesOf(cp, listType), row);
            if (!m) return false;
            Free(*m);
            return true;
        }
        case 13: {
            FmChannel* f = RecordAt(cp.FmChannels, row);
            if (!f || row >= kFmVfoRow) return false;
            Free(*f);
            UpdateFmRefs(cp);
            return true;
        }
        case 14: {
            RecordingEntry* r = RecordAt(cp.Recordings, row);
            if (!r) return false;
            Free(*r);
            return true;
        }
        case 15: {
            GroupListRecord* g = RecordAt(cp.GroupLists, row);
            if (!g) return false;
            // Deleting a row that was already unused still returns true but skips the reference
            // upkeep.
            if (IsUsed(Free(*g))) UpdateGroupListRefs(true, cp);
            return true;
        }
        case 17: {
            ContactRecord* k = DigitalContactAt(cp.DigitalContactList, row);
            if (!k) return false;
            Free(*k);
            return true;
        }
        default: return false;
    }
}

bool PasteChannel(int32_t row, Codeplug& cp) {
    ChannelRecord* slot = RecordAt(cp.Channels, row);
    if (!slot) return false;
    const bool vfo = row > kMemoryChannelCount;
    // A copied record may be unused. Pasting it into a VFO row would take the VFO out of use, so
    // that is refused; a memory row accepts it.
    if (vfo && !IsUsed(ListClipboard.Channel.Valid)) return false;
    // The name and used flag are saved now because PasteInto overwrites the whole record.
    const FixedText<16> ownName = slot->Name;
    const int16_t oldValid = slot->Valid;
    PasteInto(*slot, ListClipboard.Channel, row);
    UpdateChannelRefs(row, oldValid, cp);
    // A VFO keeps its own name and takes over the other settings. A memory channel takes the
    // copied name, which MakeUniqueName then handles within the 16-byte limit.
    if (vfo)
        slot->Name = ownName;
    else
        MakeUniqueName(0, slot->Name, row - 1, kNameBytes, cp);
    return true;
}

}  // namespace

// The four message lists share one clipboard record, so clearing their flags before a copy leaves
// only the latest source marked.
void ClearMessageClipFlags() {
    for (int t = kFirstMessageList; t <= kLastMessageList; ++t) ListClipboardFlags[static_cast<size_t>(t)] = 0;
}

void CopyListEntry(int listType, int32_t row, const Codeplug& cp) {
    ListClipboardRecords& clip = ListClipboard;
    switch (listType) {
        case 0: CopyTo(RecordAt(cp.Channels, row), clip.Channel, listType); break;
        case 1: CopyTo(RecordAt(cp.RadioIds, row), clip.RadioId, listType); break;
        case 2: CopyTo(RecordAt(cp.Zones, row), clip.Zone, listType); break;
        case 3: CopyTo(RecordAt(cp.ScanLists, row), clip.ScanList, listType); break;
        case 4: CopyTo(RecordAt(cp.AddressBook, row), clip.AddressBook, listType); break;
        case 5: CopyTo(RecordAt(cp.Contacts, row), clip.Contact, listType); break;
        case 9:
        case 10:
        case 11:
        case 12: {
            const MessageRecord* m = RecordAt(MessagesOf(cp, listType), row);
            // Tested before the flags are cleared, so a row outside the list leaves an earlier
            // message copy usable.
            if (!m) break;
            ClearMessageClipFlags();
            CopyTo(m, clip.Message, listType);
            break;
        }
        case 13: CopyTo(RecordAt(cp.FmChannels, row), clip.Fm, listType); break;
        case 15: CopyTo(RecordAt(cp.GroupLists, row), clip.GroupList, listType); break;
        case 17: CopyTo(DigitalContactAt(cp.DigitalContactList, row), clip.DigitalContact, listType); break;
        default: break;
    }
}

// True tells the caller to repaint, not that an entry was removed: types 16, 18 and 19 return it
// without any change.
bool CutListEntry(int listType, int32_t row, Codeplug& cp) {
    switch (listType) {
        case 16:
        case 18:
        case 19: return true;  // nothing to cut; the repaint shows the row as it is
        case 6:
        case 7:
        case 8:
        case 14: return TakeOutOfUse(listType, row, cp);  // no copy kept
        default: break;
    }
    // The copy comes before the refusals below, so cutting a protected row still fills the
    // clipboard. It also has to precede TakeOutOfUse, or the clipboard would receive a record
    // marked unused.
    CopyListEntry(listType, row, cp);
    // The rows that keep their entry: a VFO only copied, the last group-call
    // contact only copied and repainted.
    if (listType == 0 && row > kMemoryChannelCount) return false;
    if (listType == 13 && row == kFmVfoRow) return false;
    if (listType == 5 && IsLastType1Contact(row - 1, cp)) return true;
    return TakeOutOfUse(listType, row, cp);
}

bool PasteListEntry(int listType, int32_t row, Codeplug& cp) {
    if (listType < 0 || listType >= kListTypeCount) return false;
    // A message may have been copied from any of its four lists, so one set flag among them is
    // enough. Of these lists only 12 has a paste case below; types 9 to 11 return false.
    const bool filled =
        IsMessageList(listType) ? FlagSet(9) || FlagSet(10) || FlagSet(11) || FlagSet(12) : FlagSet(listType);
    if (!filled) return false;
    const ListClipboardRecords& clip = ListClipboard;
    switch (listType) {
        case 0: return PasteChannel(row, cp);
        case 2: {
            ZoneRecord* z = RecordAt(cp.Zones, row);
            if (!z) return false;
            PasteInto(*z, clip.Zone, row);
            // The record is in place before the upkeep runs, and the name is settled last, on the
            // pasted text. MakeUniqueName takes the index from 0, hence row - 1.
            UpdateZoneRefs(cp);
            MakeUniqueName(2, z->Name, row - 1, kNameBytes, cp);
            return true;
        }
        case 3: {
            ScanListRecord* s = RecordAt(cp.ScanLists, row);
            if (!s) return false;
            PasteInto(*s, clip.ScanList, row);
            UpdateScanListRefs(cp);
            MakeUniqueName(3, s->Name, row - 1, kNameBytes, cp);
            return true;
        }
        case 12: {
            MessageRecord* m = RecordAt(cp.PresetMessages, row);
            if (!m) return false;
            PasteInto(*m, clip.Message, row);
            return true;
        }
        case 13: {
            FmChannel* f = RecordAt(cp.FmChannels, row);
            // As with channels, an unused clipboard record may not replace the FM VFO, which would
            // then be out of use.
            if (!f || (row >= kFmVfoRow && !IsUsed(clip.Fm.Valid))) return false;
            PasteInto(*f, clip.Fm, row);
            UpdateFmRefs(cp);
            return true;
        }
        case 15: {
            GroupListRecord* g = RecordAt(cp.GroupLists, row);
            if (!g) return false;
            PasteInto(*g, clip.GroupList, row);
            UpdateGroupListRefs(true, cp);
            // The rule's 16 bytes, although the field holds 35 characters.
            MakeUniqueName(15, g->Name, row - 1, kNameBytes, cp);
            return true;
        }
        default: return false;
    }
}

void DeleteListEntry(int listType, int32_t row, Codeplug& cp) { TakeOutOfUse(listType, row, cp); }

bool InsertListEntry(int listType, int32_t row, Codeplug& cp) {
    // The last memory row is refused too, since no slot after it could take the channel it holds.
    if (listType != 0 || row < 1 || row >= kMemoryChannelCount) return false;
    // Channel 4000 would be pushed out of the list, and what names it would
    // come to name the channel moving into its slot.
    if (IsUsed(cp.Channels[kMemoryChannelCount - 1].Valid)) {
        MsgBox(GetLangText(kInsertRefusedKey));
        return false;
    }
    // Each used channel from index row - 1 on moves one slot down, and every
    // reference to it follows once: one pass over the references does what
    // a shift per moved channel would.
    const int first = row - 1;
    // Indexed by the old position: true where a used channel has moved to the next slot.
    // References to unused slots are not shifted.
    std::array<bool, kMemoryChannelCount> moves{};
    auto& ch = cp.Channels;
    // Runs from the end down so that a record is read before its slot is overwritten; running
    // upwards would copy the first one into all later slots. IDs are put back because they belong
    // to the slots.
    for (int k = kMemoryChannelCount - 1; k > first; --k) {
        const int16_t id = ch[static_cast<size_t>(k)].ID;
        ch[static_cast<size_t>(k)] = ch[static_cast<size_t>(k - 1)];
        ch[static_cast<size_t>(k)].ID = id;
        moves[static_cast<size_t>(k - 1)] = IsUsed(ch[static_cast<size_t>(k)].Valid);
    }
    // For an insert at row 3, first is 2: a reference to index 2 becomes 3 if that channel was in
    // use, and a reference to index 1 stays. The last index is left out because its slot was found
    // unused above.
    RemapChannelRefs(cp, [&](int16_t v) -> int16_t {
        return v >= first && v < kMemoryChannelCount - 1 && moves[static_cast<size_t>(v)] ? static_cast<int16_t>(v + 1)
                                                                                          : v;
    });
    // The slot still holds a copy of the channel that moved on. Clearing its flag makes
    // PasteChannel see an unused slot, and leaves an empty row if nothing was copied.
    ch[static_cast<size_t>(first)].Valid = 0;
    PasteListEntry(0, row, cp);
    return true;
}

// Takes an index from 0, so callers pass row - 1. An index out of range, an unused contact or one
// of another call type gives false, and a single other used contact of call type 1 is enough to do
// the same.
bool IsLastType1Contact(int32_t index, const Codeplug& cp) {
    const auto& contacts = cp.Contacts;
    if (index < 0 || index >= kContactCount) return false;
    const ContactRecord& k = contacts[static_cast<size_t>(index)];
    if (!IsUsed(k.Valid) || k.Call_Type != 1) return false;
    for (int i = 0; i < kContactCount; ++i)
        if (i != index && IsUsed(contacts[static_cast<size_t>(i)].Valid) &&
            contacts[static_cast<size_t>(i)].Call_Type == 1)
            return false;
    return true;
}

// The index is the channel's new place: with 5, references to 4 become 5 and others stay. When
// several channels shift, call it from the highest index down; doing 5 before 6 would carry the
// references from 4 on to 6.
void ShiftChannelRefsAfterInsert(int32_t index, Codeplug& cp) {
    if (index < 1 || index >= kChannelCount) return;
    const int16_t from = static_cast<int16_t>(index - 1);
    RemapChannelRefs(cp, [&](int16_t v) { return v == from ? static_cast<int16_t>(index) : v; });
}

// Both positions count from 0. Only channels and zones can be swapped; another list type or a
// position outside the list changes nothing, and the references are then left alone too.
void SwapListEntries(int32_t a, int32_t b, int listType, Codeplug& cp) {
    auto exchange = [&](auto& list) {
        if (a < 0 || b < 0 || a >= static_cast<int64_t>(list.size()) || b >= static_cast<int64_t>(list.size()))
            return false;
        auto& x = list[static_cast<size_t>(a)];
        auto& y = list[static_cast<size_t>(b)];
        std::swap(x, y);
        // The first swap moved the IDs with the records, and this one moves them back. After
        // swapping 0 and 4, slot 0 has the other record's contents under its own ID.
        std::swap(x.ID, y.ID);  // the numbers stay with the slots
        return true;
    };
    const bool swapped = listType == 0 ? exchange(cp.Channels) : listType == 2 ? exchange(cp.Zones) : false;
    if (swapped) SwapEntryRefs(a, b, listType, cp);
}

}  // namespace vq
