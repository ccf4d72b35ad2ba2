#include "lists/default_names.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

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

std::string NextFreeNameIn(const Codeplug& cp, int listType, int32_t exceptIndex, std::string_view name, int maxBytes) {
    std::u16string s = TrimFixedString(Utf8ToUtf16(name));
    // Most names are free: one pass over the list answers that. Counting on
    // looks the candidates up in the list's names, gathered once.
    if (IsFree(cp, listType, s, exceptIndex)) return Utf16ToUtf8(s);
    const std::unordered_set<std::u16string_view> taken = TakenNames(cp, listType, exceptIndex);
    int counter = 0;
    size_t w = 1;
    const size_t budget = maxBytes < 0 ? 0 : static_cast<size_t>(maxBytes);
    do {
        const char16_t* pad = w == 1 ? u"1" : u"0";
        if (s.size() < w) s += pad;
        if (!IsNumericText(std::u16string_view(s).substr(s.size() - std::min(w, s.size())))) s += pad;
        if (AnsiBytes(s) > budget) DropFirstCharacter(s);
        ++counter;
        std::u16string digits = Utf8ToUtf16(std::to_string(counter));
        if (digits.size() > w) w = digits.size();
        // A name shorter than the counter gives way to the counter whole.
        if (s.size() < w)
            s = digits;
        else
            s.replace(s.size() - w, w, digits);
    } while (taken.contains(s));
    return Utf16ToUtf8(s);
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
