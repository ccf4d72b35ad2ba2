#include "lists/default_names.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "lists/list_state.h"
#include "platform/codepage.h"

namespace vq {
namespace {

constexpr int kDefaultNameBytes = 16;

template <typename List>
bool AnyOtherHolds(const List& list, int32_t exceptIndex, std::u16string_view want) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (static_cast<int64_t>(i) == exceptIndex || !IsUsed(list[i].Valid)) continue;
        if (list[i].Name.Trimmed() == want) return true;
    }
    return false;
}

// The used entry of `listType` other than exceptIndex that holds the name;
// `withAddressBook` adds list 4 to the searched lists.
bool NameTaken(const Codeplug& cp, int listType, std::u16string_view want, int32_t exceptIndex, bool withAddressBook) {
    switch (listType) {
        case 0: return AnyOtherHolds(cp.Channels, exceptIndex, want);
        case 1: return AnyOtherHolds(cp.RadioIds, exceptIndex, want);
        case 2: return AnyOtherHolds(cp.Zones, exceptIndex, want);
        case 3: return AnyOtherHolds(cp.ScanLists, exceptIndex, want);
        case 4: return withAddressBook && AnyOtherHolds(cp.AddressBook, exceptIndex, want);
        case 5: return AnyOtherHolds(cp.Contacts, exceptIndex, want);
        case 15: return AnyOtherHolds(cp.GroupLists, exceptIndex, want);
        case 17: return AnyOtherHolds(cp.DigitalContactList, exceptIndex, want);
        default: return false;
    }
}

bool IsFree(const Codeplug& cp, int listType, const std::u16string& name, int32_t exceptIndex) {
    return !NameTaken(cp, listType, name, exceptIndex, false);
}

size_t AnsiBytes(const std::u16string& s) { return EncodedLength(Utf16ToUtf8(s), SystemCodePage()); }

// Numeric as the platform judges text: blanks around, a sign and a point allowed.
bool IsNumericText(std::u16string_view s) {
    double v = 0;
    return ReadNumber(Utf16ToUtf8(s), v);
}

void DropFirstCharacter(std::u16string& s) {
    if (s.empty()) return;
    bool pair = s.size() >= 2 && s[0] >= 0xD800 && s[0] < 0xDC00;
    s.erase(0, pair ? 2 : 1);
}

// The trimmed names of the used entries other than exceptIndex.
template <typename List>
void CollectNames(const List& list, int32_t exceptIndex, std::unordered_set<std::u16string_view>& names) {
    names.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<int64_t>(i) != exceptIndex && IsUsed(list[i].Valid)) names.insert(list[i].Name.Trimmed());
}

// The names NextFreeName counts past; the views point into the records, which
// do not change while a name is sought.
std::unordered_set<std::u16string_view> TakenNames(const Codeplug& cp, int listType, int32_t exceptIndex) {
    std::unordered_set<std::u16string_view> names;
    switch (listType) {
        case 0: CollectNames(cp.Channels, exceptIndex, names); break;
        case 1: CollectNames(cp.RadioIds, exceptIndex, names); break;
        case 2: CollectNames(cp.Zones, exceptIndex, names); break;
        case 3: CollectNames(cp.ScanLists, exceptIndex, names); break;
        case 5: CollectNames(cp.Contacts, exceptIndex, names); break;
        case 15: CollectNames(cp.GroupLists, exceptIndex, names); break;
        case 17: CollectNames(cp.DigitalContactList, exceptIndex, names); break;
        default: break;
    }
    return names;
}

// The names NextFreeName tries, in order: the trimmed name itself, then the
// counter 1, 2, ... in place of its trailing digits (w the counter's width; a
// "1" is appended first when the name does not end in a number), the first
// character dropped while the name takes more than the byte budget. The order
// does not depend on which names are taken.
class NameCandidates {
public:
    NameCandidates(std::string_view name, int maxBytes)
        : s_(TrimFixedString(Utf8ToUtf16(name))), budget_(maxBytes < 0 ? 0 : static_cast<size_t>(maxBytes)) {}
    const std::u16string& Current() const { return s_; }
    void Next() {
        const char16_t* pad = w_ == 1 ? u"1" : u"0";
        if (s_.size() < w_) s_ += pad;
        if (!IsNumericText(std::u16string_view(s_).substr(s_.size() - std::min(w_, s_.size())))) s_ += pad;
        if (AnsiBytes(s_) > budget_) DropFirstCharacter(s_);
        ++counter_;
        std::u16string digits = Utf8ToUtf16(std::to_string(counter_));
        if (digits.size() > w_) w_ = digits.size();
        // A name shorter than the counter gives way to the counter whole.
        if (s_.size() < w_)
            s_ = digits;
        else
            s_.replace(s_.size() - w_, w_, digits);
    }

private:
    std::u16string s_;
    size_t budget_;
    int counter_ = 0;
    size_t w_ = 1;
};

std::string NextFreeNameIn(const Codeplug& cp, int listType, int32_t exceptIndex, std::string_view name, int maxBytes) {
    NameCandidates candidates(name, maxBytes);
    // Most names are free: one pass over the list answers that. Counting on
    // looks the candidates up in the list's names, gathered once.
    if (IsFree(cp, listType, candidates.Current(), exceptIndex)) return Utf16ToUtf8(candidates.Current());
    const std::unordered_set<std::u16string_view> taken = TakenNames(cp, listType, exceptIndex);
    do candidates.Next();
    while (taken.contains(candidates.Current()));
    return Utf16ToUtf8(candidates.Current());
}

// The answer of NextFreeNameIn for every entry of one list at once. Entry i
// sees every used name but its own: the first candidate free of all names
// (position F) serves every entry, unless an entry holds, alone, a name that
// comes earlier among the candidates; then that name is its own answer.
template <typename List>
std::vector<std::string> NextFreeNamesOf(const List& list, std::string_view name, int maxBytes) {
    std::unordered_map<std::u16string_view, int> holders;
    holders.reserve(list.size());
    for (const auto& e : list)
        if (IsUsed(e.Valid)) ++holders[e.Name.Trimmed()];
    std::vector<std::u16string> sequence;
    std::unordered_map<std::u16string, size_t> position;
    for (NameCandidates c(name, maxBytes);; c.Next()) {
        position.emplace(c.Current(), sequence.size());
        sequence.push_back(c.Current());
        if (!holders.contains(c.Current())) break;
    }
    const std::string firstFree = Utf16ToUtf8(sequence.back());
    std::vector<std::string> names(list.size(), firstFree);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsUsed(list[i].Valid)) continue;
        const std::u16string_view own = list[i].Name.Trimmed();
        if (holders[own] != 1) continue;
        const auto at = position.find(std::u16string(own));
        if (at != position.end() && at->second + 1 < sequence.size()) names[i] = Utf16ToUtf8(sequence[at->second]);
    }
    return names;
}

std::string DefaultName(int listType, int32_t index, std::string_view start, const Codeplug& cp = WorkingData()) {
    return NextFreeNameIn(cp, listType, index, start, kDefaultNameBytes);
}

}  // namespace

bool IsNameFree(int listType, std::string_view name, int32_t exceptIndex) {
    return IsFree(WorkingData(), listType, TrimFixedString(Utf8ToUtf16(name)), exceptIndex);
}

bool IsNameUnique(int32_t exceptIndex, int listType, std::string_view name) {
    return !NameTaken(WorkingData(), listType, TrimFixedString(Utf8ToUtf16(name)), exceptIndex, true);
}

std::string NextFreeName(int listType, int32_t exceptIndex, std::string_view name, int maxBytes) {
    return NextFreeNameIn(WorkingData(), listType, exceptIndex, name, maxBytes);
}

std::string NextFreeName(int listType, int32_t exceptIndex, std::string_view name, int maxBytes, const Codeplug& cp) {
    return NextFreeNameIn(cp, listType, exceptIndex, name, maxBytes);
}

std::vector<std::string> NextFreeNames(int listType, std::string_view name, int maxBytes, const Codeplug& cp) {
    switch (listType) {
        case 0: return NextFreeNamesOf(cp.Channels, name, maxBytes);
        case 1: return NextFreeNamesOf(cp.RadioIds, name, maxBytes);
        case 2: return NextFreeNamesOf(cp.Zones, name, maxBytes);
        case 3: return NextFreeNamesOf(cp.ScanLists, name, maxBytes);
        case 5: return NextFreeNamesOf(cp.Contacts, name, maxBytes);
        case 15: return NextFreeNamesOf(cp.GroupLists, name, maxBytes);
        case 17: return NextFreeNamesOf(cp.DigitalContactList, name, maxBytes);
        default: return {};
    }
}

void MakeUniqueName(int listType, std::string& name, int32_t exceptIndex, int maxBytes) {
    name = NextFreeName(listType, exceptIndex, TrimFixedString(name), maxBytes);
}

std::string MakeNewChannelName(int32_t index) { return DefaultName(0, index, "Channel 1"); }
std::string MakeNewRadioIdName(int32_t index) { return DefaultName(1, index, "Radio 1"); }
std::string MakeNewZoneName(int32_t index) { return DefaultName(2, index, "Zone 1"); }
std::string MakeNewScanListName(int32_t index) { return DefaultName(3, index, "Scan List 1"); }
std::string MakeNewChannelName(int32_t index, const Codeplug& cp) { return DefaultName(0, index, "Channel 1", cp); }
std::string MakeNewZoneName(int32_t index, const Codeplug& cp) { return DefaultName(2, index, "Zone 1", cp); }
std::string MakeNewScanListName(int32_t index, const Codeplug& cp) { return DefaultName(3, index, "Scan List 1", cp); }
std::string MakeNewContactName(int32_t index) { return DefaultName(CurrentListType, index, "Contact 1"); }
std::string MakeNewGroupListName(int32_t index) { return DefaultName(15, index, "Group List 1"); }

}  // namespace vq
