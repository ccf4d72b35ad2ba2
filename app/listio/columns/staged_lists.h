// The staging copies of list import: one array per list kind, the same types
// as the document's lists, plus side tables that keep references to other
// lists as the names the files carry until the commit looks them up. Import
// writes only here; the commit copies the kinds a run took into a document.
//
// A list is built, in its cleared state, when it is first used, so that a
// run costs what the lists its files and its commit use: a one-row channel
// file builds the channels, not the 170,000 contacts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "datamodel/records.h"
#include "datamodel/settings_blocks.h"
#include "listio/columns/list_kinds.h"
#include "platform/large_block.h"

namespace vq {

// N staged entries. Not built, the list is in its cleared state; it is built
// so (its memory zeroed, each entry written once) the first time an entry is
// read or written, and Clear puts a built list back into that state in
// place. A list of tens of megabytes takes a large block, every other one
// ordinary memory. Throws std::bad_alloc when memory cannot hold it, having
// given back what it took.
template <typename Entry, std::size_t N>
class StagedList {
public:
    using value_type = Entry;
    using List = std::array<Entry, N>;
    // Puts every entry into its cleared state; `fresh`: the entries hold
    // their default values (the list was just built). Null: the default
    // values are the cleared state.
    using Clearing = void (*)(List& list, bool fresh);
    // Whether the list, once built, lies in a large block.
    static constexpr bool kInLargeBlock = sizeof(List) >= kLargeBlockMinimum;

    explicit StagedList(Clearing clearing = nullptr) : clearing_(clearing) {}
    StagedList(const StagedList& other) : clearing_(other.clearing_) {
        if (other.list_) Make(&*other.list_);
    }
    // A copy that fails leaves the list as it was.
    StagedList& operator=(const StagedList& other) {
        if (this != &other) {
            StagedList copy(other);
            list_.swap(copy.list_);
            clearing_ = other.clearing_;
        }
        return *this;
    }
    StagedList(StagedList&&) noexcept = default;
    StagedList& operator=(StagedList&&) noexcept = default;

    static constexpr std::size_t size() { return N; }
    Entry& operator[](std::size_t i) { return Get()[i]; }
    const Entry& operator[](std::size_t i) const { return Get()[i]; }
    typename List::iterator begin() { return Get().begin(); }
    typename List::iterator end() { return Get().end(); }
    typename List::const_iterator begin() const { return Get().begin(); }
    typename List::const_iterator end() const { return Get().end(); }
    Entry* data() { return Get().data(); }
    const Entry* data() const { return Get().data(); }
    void fill(const Entry& e) { Get().fill(e); }
    bool operator==(const StagedList& other) const { return Get() == other.Get(); }

    bool Built() const { return list_ != nullptr; }
    // Into the cleared state: a built list in place, one not built stays so.
    void Clear() {
        if (!list_) return;
        if (clearing_)
            clearing_(*list_, false);
        else
            list_->fill(Entry{});
    }
    // Into the cleared state by giving its memory back.
    void Drop() noexcept { list_.reset(); }

private:
    // Zeroed memory for the list, and its return.
    static void* Allocate() {
        if constexpr (kInLargeBlock) {
            return AllocateLargeBlock(sizeof(List));
        } else {
            static_assert(alignof(List) <= alignof(std::max_align_t));
            // Zeroes only what does not come fresh from the system.
            void* memory = std::calloc(1, sizeof(List));
            if (!memory) throw std::bad_alloc();
            return memory;
        }
    }
    static void Release(void* memory) noexcept {
        if constexpr (kInLargeBlock)
            FreeLargeBlock(memory, sizeof(List));
        else
            std::free(memory);
    }
    struct Free {
        void operator()(List* list) const noexcept {
            list->~List();
            Release(list);
        }
    };

    // A copy of `from`, or the entries' default values over zeroed memory.
    static List* New(const List* from) {
        void* memory = Allocate();
        try {
            return from ? new (memory) List(*from) : new (memory) List;
        } catch (...) {
            Release(memory);
            throw;
        }
    }

    List& Get() const {
        if (!list_) Make(nullptr);
        return *list_;
    }
    // Builds the list as a copy of `from`, or cleared.
    void Make(const List* from) const {
        std::unique_ptr<List, Free> made(New(from));
        if (!from && clearing_) clearing_(*made, true);
        list_ = std::move(made);
    }

    mutable std::unique_ptr<List, Free> list_;
    Clearing clearing_;
};

// The references of one staged channel as its file row named them.
struct ChannelRefCells {
    std::string contactName;
    int32_t contactCallType = -1;  // -1 when the row named none
    int32_t contactNumber = -1;
    std::string radioIdName;
    std::string scanListName;
    std::string groupListName;
    // The code numbers the row gave that the channel at its place holds too
    // (kHeld...): they stay, whether their codes are in use or not, unless
    // the run replaces that code list.
    uint8_t heldCodes = 0;
    bool operator==(const ChannelRefCells&) const = default;
};
inline constexpr uint8_t kHeldDtmfCode = 1;
inline constexpr uint8_t kHeldTwoToneCode = 2;
inline constexpr uint8_t kHeldFiveToneCode = 4;

// A channel named by a zone or scan list: its name, receive and transmit
// frequencies (MHz, -1 when absent).
struct ChannelRef {
    std::string name;
    double rx = -1.0;
    double tx = -1.0;
    bool operator==(const ChannelRef&) const = default;
};
// Per staged zone: the two single references (current channel, current
// sub-channel), then the 250 members.
inline constexpr int kZoneChannelRefCount = 2 + kZoneMemberCount;
// Per staged scan list: the two priority channels, then the 50 members.
inline constexpr int kScanChannelRefCount = 2 + kScanMemberCount;

// Per staged group list: member k as the contact name and radio ID the file
// gave (-1 when absent).
struct GroupMemberRefs {
    std::array<std::string, kGroupMemberCount> names;
    std::array<int32_t, kGroupMemberCount> numbers{};
    bool operator==(const GroupMemberRefs&) const = default;
};

// The member cells of one staged zone, scan list or group list row as the
// file gave them, each "|"-joined: the names, and per place the receive and
// transmit frequencies (group lists: the radio IDs in `first`). The row's
// member references are composed from all three whenever one arrives, so a
// place keeps its name and numbers together whatever the column order.
struct MemberCells {
    std::string names;
    std::string first;
    std::string second;
    // A member cell of the present layout arrived for the row.
    bool given = false;
    bool operator==(const MemberCells&) const = default;
};

// The column ids of the cells that name entries of other lists, by which
// the commit names a reference that finds none.
inline constexpr int16_t kChannelContactColumn = 9;
inline constexpr int16_t kChannelRadioIdColumn = 10;
// A channel's DTMF, two-tone and five-tone code numbers.
inline constexpr int16_t kChannelDtmfColumn = 14;
inline constexpr int16_t kChannelTwoToneColumn = 15;
inline constexpr int16_t kChannelFiveToneColumn = 16;
inline constexpr int16_t kChannelScanListColumn = 20;
inline constexpr int16_t kChannelGroupListColumn = 21;
// Zones and scan lists: the members' names; a zone's current channel and
// sub-channel; a scan list's two priority channels.
inline constexpr int16_t kMemberNamesColumn = 2;
inline constexpr int16_t kZoneChannelColumn = 3;
inline constexpr int16_t kZoneSubChannelColumn = 4;
inline constexpr int16_t kScanPriorityColumn = 5;
inline constexpr int16_t kScanSecondPriorityColumn = 6;
inline constexpr int16_t kOneKeyTargetColumn = 4;
inline constexpr int16_t kQuickCallCodeColumn = 2;

// Per one-touch key: the target text, its call type and radio ID (-1 absent).
struct OneKeyRef {
    std::string text;
    int32_t callType = -1;
    int32_t radioId = -1;
    bool operator==(const OneKeyRef&) const = default;
};

// Row r of a file fills entry r - 1 of its kind's array. Every list starts
// cleared and not built.
struct ImportStaging {
    ImportStaging();

    StagedList<ChannelRecord, kChannelCount> Channels;
    StagedList<ChannelRefCells, kChannelCount> ChannelRefs;
    StagedList<RadioIdRecord, kRadioIdCount> RadioIds;
    StagedList<ZoneRecord, kZoneCount> Zones;
    StagedList<std::array<ChannelRef, kZoneChannelRefCount>, kZoneCount> ZoneChannelRefs;
    StagedList<MemberCells, kZoneCount> ZoneMemberCells;
    StagedList<ScanListRecord, kScanListCount> ScanLists;
    StagedList<std::array<ChannelRef, kScanChannelRefCount>, kScanListCount> ScanChannelRefs;
    StagedList<MemberCells, kScanListCount> ScanMemberCells;
    StagedList<AddressBookRecord, kAddressBookCount> AddressBook;
    StagedList<ContactRecord, kContactCount> Contacts;
    // Bit k: the Contacts file lacks the column that extended switch k hides
    // (switch off), so a row that replaces the same contact keeps its text.
    uint8_t ContactTextsNotInFile = 0;
    StagedList<MessageRecord, kMessageCount> PresetMessages;
    StagedList<FmChannel, kFmChannelCount - 1> FmChannels;
    StagedList<GroupListRecord, kGroupListCount> GroupLists;
    StagedList<GroupMemberRefs, kGroupListCount> GroupMembers;
    StagedList<MemberCells, kGroupListCount> GroupMemberCells;
    StagedList<FiveToneCode, kFiveToneCodeCount> FiveToneCodes;
    StagedList<TwoToneCode, kTwoToneCodeCount> TwoToneCodes;
    StagedList<DtmfCode, kDtmfCodeCount> DtmfCodes;
    StagedList<QuickCall, kQuickCallCount> QuickCalls;
    StagedList<StatusMessage, kStatusMessageCount> StatusMessages;
    StagedList<OneKeyEntry, kOneKeyCount> OneKeys;
    StagedList<OneKeyRef, kOneKeyCount> OneKeyRefs;
    StagedList<ContactRecord, kDigitalContactCount> DigitalContacts;
    StagedList<AutoRepeaterOffset, kAutoRepeaterOffsetCount> AutoRepeaterOffsets;
    StagedList<RoamChannel, kRoamChannelCount> RoamChannels;
    // Per kind: whether the run took it (its file was read through).
    std::array<bool, kListPortKindCount> ImportedKindFlags{};
    // Per kind: how many times it was cleared, so that what keeps track of
    // the staged entries (the conflict check) notices a kind started afresh.
    std::array<uint32_t, kListPortKindCount> generations{};
};

// Puts the kind's staging array and side tables into their cleared state:
// every field cleared, then the factory values of a new entry (channels: the
// channel template, not in use, with a generated name unique among the
// working channels, as they are when the list is built or cleared). Lists
// already built are cleared in place; the others stay unbuilt. A number that
// is no kind is ignored.
void ClearImportList(ImportStaging& s, int kind);
// The same by giving the memory of the kind's lists back: for a file that
// was not taken.
void DropImportList(ImportStaging& s, int kind);
// Whether staged entry `index` (0-based: row - 1) of the kind is in use as
// the commit will take it: its used flag, or what puts the entries without
// one in use (a DTMF code's length, a quick call's type, a repeater offset
// above 0); every one-touch key is. False for an index or kind out of range.
bool IsStagedEntryUsed(const ImportStaging& s, int kind, int32_t index);

}  // namespace vq
