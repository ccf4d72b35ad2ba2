/*
 * Answers questions about the records of a codeplug: the name, number or frequency at an index,
 * the index that fits a name, number or caption, whether a number or channel is still free, and
 * the rows of the pick lists. The searches run through a list in index order and skip entries not
 * in use, so the lowest matching index wins. Names are trimmed and compared as UTF-16, frequencies
 * as their formatted texts. No record is changed here. A miss is reported as the caller's
 * fallback, -1, an empty text or the text of kNoneText, depending on the function.
 */
#include "lists/record_lookups.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "datamodel/codeplug.h"
#include "datamodel/conversions.h"
#include "datamodel/fixed_text.h"
#include "lists/list_text_cache.h"
#include "lists/value_formatters.h"
#include "platform/codepage.h"

namespace vq {
namespace {

// Language key of the text shown for a scan list or group list that is not in use; the same text
// heads the pick lists of both.
constexpr int32_t kNoneText = 20089;

template <typename List>
bool InRange(const List& list, int32_t n) {
    return n >= 0 && static_cast<size_t>(n) < list.size();
}

// The record at n when it is in range and used, else null.
template <typename List>
auto UsedAt(const List& list, int32_t n) -> decltype(&list[0]) {
    // The range is tested first, so a negative or too large reference from a record never reaches
    // the subscript. Callers need only test for null.
    if (!InRange(list, n) || !IsUsed(list[static_cast<size_t>(n)].Valid)) return nullptr;
    return &list[static_cast<size_t>(n)];
}

// Converted once per search, so the loops compare UTF-16 with the stored names and convert nothing
// per record.
std::u16string Wanted(std::string_view name) { return TrimFixedString(Utf8ToUtf16(name)); }

// The first used entry whose trimmed name equals the trimmed name, else -1.
template <typename List>
int32_t FirstWithName(const List& list, std::string_view name) {
    const std::u16string want = Wanted(name);
    // An empty name is searched like any other: it finds the first used entry whose trimmed name
    // is empty.
    for (size_t i = 0; i < list.size(); ++i)
        if (IsUsed(list[i].Valid) && list[i].Name.Trimmed() == want) return static_cast<int32_t>(i);
    return -1;
}

template <typename List>
std::vector<std::string> UsedNames(const List& list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        if (IsUsed(e.Valid)) out.push_back(e.Name.Str());
    return out;
}

// A channel stores no transmit frequency of its own; it is worked out from the receive frequency,
// the offset direction and the offset.
std::string TxText(const ChannelRecord& c) { return FormatTxFreq(c.RX_Fre, c.Offset_Dir, c.Offset_Fre); }

}  // namespace

bool NumberTextToLong(std::string_view text, int32_t& value) {
    double v = 0;
    if (!ReadNumber(text, v)) return false;
    v = RoundHalfEven(v);
    // Tested before the cast, since converting a double outside the int32_t range is undefined.
    // Written as a negated "inside" test so that a NaN, for which every comparison is false, is
    // refused too.
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return false;
    value = static_cast<int32_t>(v);
    return true;
}

// ---- Values ----

std::string GetChannelName(int32_t n, std::string_view fallback, const Codeplug& cp) {
    const ChannelRecord* c = UsedAt(cp.Channels, n);
    return c ? c->Name.Str() : std::string(fallback);
}

std::string GetChannelRefText(int32_t ref, std::string_view fallback, const Codeplug& cp) {
    if (ref == 0) return ListLangText(2430);
    if (ref == 1) return ListLangText(10320);
    // References 0 and 1 are taken by the two fixed texts above, so channel indexes start at 2:
    // reference 5 is the channel at index 3. A negative reference gives the fallback.
    if (ref >= 2) return GetChannelName(ref - 2, fallback, cp);
    return std::string(fallback);
}

double GetChannelRx(int32_t n, const Codeplug& cp) {
    const ChannelRecord* c = UsedAt(cp.Channels, n);
    return c ? c->RX_Fre : -1;
}

double GetChannelTx(int32_t n, const Codeplug& cp) {
    const ChannelRecord* c = UsedAt(cp.Channels, n);
    if (!c) return -1;
    double v = 0;
    // Read back from the formatted text, so the value is rounded just as the displayed frequency
    // is.
    return ReadNumber(TxText(*c), v) ? v : -1;
}

std::string GetChannelRxText(int32_t n) {
    double v = GetChannelRx(n);
    // A missing channel (-1) and a frequency of 0 both give an empty text.
    return v > 0 ? FormatFreqMHz(v) : std::string();
}

std::string GetChannelTxText(int32_t n) {
    double v = GetChannelTx(n);
    return v > 0 ? FormatFreqMHz(v) : std::string();
}

std::string GetRadioIdName(int32_t n, const Codeplug& cp) {
    const RadioIdRecord* r = UsedAt(cp.RadioIds, n);
    return r ? r->Name.Str() : std::string();
}

std::string GetZoneName(int32_t n, const Codeplug& cp) {
    const ZoneRecord* z = UsedAt(cp.Zones, n);
    return z ? z->Name.Str() : std::string();
}

std::string GetContactName(int32_t n, const Codeplug& cp) {
    const ContactRecord* c = UsedAt(cp.Contacts, n);
    return c ? c->Name.Str() : std::string();
}

std::string GetScanListName(int32_t n, const Codeplug& cp) {
    const ScanListRecord* s = UsedAt(cp.ScanLists, n);
    return s ? s->Name.Str() : ListLangText(kNoneText);
}

std::string GetGroupListName(int32_t n, const Codeplug& cp) {
    // Group-list references are 1-based: 1 is the list at index 0, and 0 becomes index -1, which
    // is out of range and gives the "none" text. FindGroupList returns the same 1-based form.
    const GroupListRecord* g = UsedAt(cp.GroupLists, n - 1);
    return g ? g->Name.Str() : ListLangText(kNoneText);
}

int32_t GetContactNumber(int32_t n, const Codeplug& cp) {
    const ContactRecord* c = UsedAt(cp.Contacts, n);
    return c ? c->Radio_ID : -1;
}

int32_t GetContactCallType(int32_t n, const Codeplug& cp) {
    const ContactRecord* c = UsedAt(cp.Contacts, n);
    return c ? c->Call_Type : -1;
}

std::string GetContactCallTypeText(int32_t n) {
    const ContactRecord* c = UsedAt(WorkingData().Contacts, n);
    return c ? GetCallTypeText(c->Call_Type) : std::string();
}

std::string GetCallTypeText(int32_t t) {
    if (t < 0 || t > 2) return {};
    return ListLangText(20550 + t);
}

std::string GetKeyName(int32_t code, LangTextSource text) {
    if (!text) text = ListLangText;
    // Codes 1 to 6 have texts of their own, keys 30069 to 30074.
    if (code >= 1 && code <= 6) return text(30068 + code);
    // Codes 7 to 16 are the digits 0 to 9 after a common text: code 12 ends in "5".
    if (code >= 7 && code <= 16) return text(30304) + static_cast<char>('0' + (code - 7));
    if (code == 17) return text(30304) + "*";
    if (code == 18) return text(30304) + "#";
    return {};
}

std::string LeftOfTrimmed(std::string_view text, int32_t n) {
    // Cut as UTF-16, so n counts UTF-16 units and not the bytes of the UTF-8 text. A negative n
    // gives an empty text, and an n beyond the end leaves the trimmed text whole.
    std::u16string t = TrimFixedString(Utf8ToUtf16(text));
    if (n < 0) n = 0;
    if (static_cast<size_t>(n) < t.size()) t.resize(static_cast<size_t>(n));
    return Utf16ToUtf8(t);
}

std::string LongText(int32_t n) { return std::to_string(n); }

// ---- Finding ----

int32_t FindChannelByName(std::string_view name, const Codeplug& cp) { return FirstWithName(cp.Channels, name); }

// Finds a channel by name and both frequencies, which tells apart channels sharing a name. The
// frequencies are compared as texts, so a difference too small to show does not prevent a match.
int32_t FindChannel(std::string_view name, double rx, double tx, const Codeplug& cp) {
    const std::u16string want = Wanted(name);
    const std::string rxText = FormatFreqMHz(rx);
    const std::string txText = FormatFreqMHz(tx);
    const auto& list = cp.Channels;
    for (size_t i = 0; i < list.size(); ++i) {
        const ChannelRecord& c = list[i];
        if (IsUsed(c.Valid) && c.Name.Trimmed() == want && FormatFreqMHz(c.RX_Fre) == rxText && TxText(c) == txText)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t FindRadioId(std::string_view name, int32_t fallback, const Codeplug& cp) {
    const auto& list = cp.RadioIds;
    int32_t found = FirstWithName(list, name);
    if (found >= 0) return found;
    // Without a name match the first used radio ID is taken; the fallback is returned only when no
    // entry is in use at all.
    for (size_t i = 0; i < list.size(); ++i)
        if (IsUsed(list[i].Valid)) return static_cast<int32_t>(i);
    return fallback;
}

int32_t FindZone(std::string_view name, int32_t fallback, const Codeplug& cp) {
    int32_t found = FirstWithName(cp.Zones, name);
    return found >= 0 ? found : fallback;
}

int32_t FindScanList(std::string_view name, int32_t fallback, const Codeplug& cp) {
    int32_t found = FirstWithName(cp.ScanLists, name);
    return found >= 0 ? found : fallback;
}

int32_t FindGroupList(std::string_view name, int32_t fallback, const Codeplug& cp) {
    int32_t found = FirstWithName(cp.GroupLists, name);
    // Returned 1-based, as GetGroupListName expects it; the fallback is passed through without the
    // added 1.
    return found >= 0 ? found + 1 : fallback;
}

// Finds a contact by name, narrowed by call type when callType is 0 or more and by number when
// radioId is above 0. If none fits and fallBackToFirst is not 0, the first used contact is
// returned: with only 2 and 5 in use and neither fitting, that is 2. Otherwise the result is the
// fallback.
int32_t LookupContact(std::string_view name, int32_t fallback, int fallBackToFirst, int32_t radioId, int32_t callType,
                      const Codeplug& cp) {
    const std::u16string want = Wanted(name);
    const auto& list = cp.Contacts;
    int32_t first = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        const ContactRecord& c = list[i];
        if (!IsUsed(c.Valid)) continue;
        // Noted before the name and the filters are tested, so it is the first used contact of the
        // list whatever its name or type.
        if (first < 0) first = static_cast<int32_t>(i);
        if (c.Name.Trimmed() != want) continue;
        if (callType >= 0 && c.Call_Type != callType) continue;
        if (radioId > 0 && c.Radio_ID != radioId) continue;
        return static_cast<int32_t>(i);
    }
    return fallBackToFirst != 0 && first >= 0 ? first : fallback;
}

// Looks only at contacts of call type 1; a contact of another type with the same number is passed
// over.
int32_t FindContactByNumber(int32_t radioId) {
    const auto& list = WorkingData().Contacts;
    for (size_t i = 0; i < list.size(); ++i)
        if (IsUsed(list[i].Valid) && list[i].Radio_ID == radioId && list[i].Call_Type == 1)
            return static_cast<int32_t>(i);
    return -1;
}

// Takes the caption apart into number and call type and needs both to match, since one number may
// occur once for each call type.
int32_t FindContactByCaption(std::string_view caption) {
    int32_t number = -1, callType = -1;
    ParseContactCaption(caption, number, callType);
    const auto& list = WorkingData().Contacts;
    for (size_t i = 0; i < list.size(); ++i)
        if (IsUsed(list[i].Valid) && list[i].Radio_ID == number && list[i].Call_Type == callType)
            return static_cast<int32_t>(i);
    return -1;
}

// ---- Uniqueness ----

namespace {

// Tells whether no other used contact has this number together with this call type. Just one list
// is scanned: `small` when it is not null, else `big`, so `big` must be set when `small` is null.
bool ContactNumberFree(const std::array<ContactRecord, kContactCount>* small,
                       const std::array<ContactRecord, kDigitalContactCount>* big, int32_t except, int32_t number,
                       int32_t callType) {
    auto scan = [&](const auto& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            // Compared as int64_t so that an `except` of -1 stays negative and leaves out no
            // entry; converted to size_t it would become a huge index.
            if (static_cast<int64_t>(i) == except) continue;
            const ContactRecord& c = list[i];
            if (IsUsed(c.Valid) && c.Call_Type == callType && c.Radio_ID == number) return false;
        }
        return true;
    };
    return small ? scan(*small) : scan(*big);
}

}  // namespace

// `except` is the 0-based index of the entry being edited, which must not clash with itself. List
// type 4 compares numbers as text, types 1, 5 and 17 as values, and callType counts only for the
// last two.
bool IsNumberUnique(int32_t except, int listType, std::string_view numberText, int32_t callType) {
    const std::string text = TrimFixedString(numberText);
    const Codeplug& cp = WorkingData();
    if (listType == 4) {
        // As text, leading zeros count: "0123" and "123" are different numbers here.
        const std::u16string want = Utf8ToUtf16(text);
        for (size_t i = 0; i < cp.AddressBook.size(); ++i) {
            const AddressBookRecord& a = cp.AddressBook[i];
            if (static_cast<int64_t>(i) == except || !IsUsed(a.Valid)) continue;
            std::u16string_view stored = a.Number.Trimmed();
            // Only the first Number_Len characters of the stored number count. A negative length
            // is taken as 0, because the cast would turn it into a huge one.
            size_t len = a.Number_Len < 0 ? 0 : static_cast<size_t>(a.Number_Len);
            if (stored.substr(0, std::min(len, stored.size())) == want) return false;
        }
        return true;
    }
    int32_t number = 0;
    // A text that is no number, or one outside the int32_t range, is reported as not unique, so
    // the caller refuses it like a duplicate.
    if (!NumberTextToLong(text, number)) return false;
    switch (listType) {
        case 1:
            for (size_t i = 0; i < cp.RadioIds.size(); ++i)
                if (static_cast<int64_t>(i) != except && IsUsed(cp.RadioIds[i].Valid) &&
                    cp.RadioIds[i].Radio_ID == number)
                    return false;
            return true;
        case 5: return ContactNumberFree(&cp.Contacts, nullptr, except, number, callType);
        case 17: return ContactNumberFree(nullptr, &cp.DigitalContactList, except, number, callType);
        default: return true;
    }
}

// The same test of name, receive and transmit text as in FindChannel, so channels may share a name
// as long as one frequency differs. The name is passed apart from the record; channel.Name is not
// looked at.
bool IsChannelUnique(int32_t except, std::string_view name, const ChannelRecord& channel) {
    const std::u16string want = Wanted(name);
    const std::string rxText = FormatFreqMHz(channel.RX_Fre);
    const std::string txText = TxText(channel);
    const auto& list = WorkingData().Channels;
    for (size_t i = 0; i < list.size(); ++i) {
        if (static_cast<int64_t>(i) == except) continue;
        const ChannelRecord& c = list[i];
        if (IsUsed(c.Valid) && c.Name.Trimmed() == want && FormatFreqMHz(c.RX_Fre) == rxText && TxText(c) == txText)
            return false;
    }
    return true;
}

// ---- Pick lists ----

std::vector<std::string> RadioIdChoices() { return UsedNames(WorkingData().RadioIds); }

std::vector<std::string> ZoneChoices() { return UsedNames(WorkingData().Zones); }

std::vector<std::string> ScanListChoices() {
    // The "none" text takes position 0, so the first used scan list is at position 1.
    std::vector<std::string> out{ListLangText(kNoneText)};
    for (std::string& n : UsedNames(WorkingData().ScanLists)) out.push_back(std::move(n));
    return out;
}

std::vector<std::string> GroupListChoices() {
    std::vector<std::string> out{ListLangText(kNoneText)};
    for (const GroupListRecord& g : WorkingData().GroupLists)
        if (IsUsed(g.Valid) && g.Member_Count > 0) out.push_back(g.Name.Str());
    return out;
}

std::vector<std::string> FmChoices() {
    std::vector<std::string> out;
    const auto& fm = WorkingData().FmChannels;
    // The last FM slot is not offered. The texts are 1-based slot numbers, so unused slots leave
    // gaps in them.
    for (int i = 0; i < kFmChannelCount - 1; ++i)
        if (IsUsed(fm[static_cast<size_t>(i)].Valid)) out.push_back(std::to_string(i + 1));
    return out;
}

namespace {

// The 1-based numbers of the codes in use, as texts.
template <typename Code, typename InUse>
std::vector<std::string> CodeNumbers(const Code* codes, int count, InUse inUse) {
    // The numbers follow the slots, not the count of codes found: with slots 0 and 2 in use the
    // result is "1" and "3".
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        if (inUse(codes[i])) out.push_back(std::to_string(i + 1));
    return out;
}

}  // namespace

std::vector<std::string> DtmfNumbers() {
    return CodeNumbers(WorkingData().RadioSettings.Dtmf.Dtmf_Codes, kDtmfCodeCount,
                       [](const DtmfCode& c) { return c.Code_Len > 0; });
}

std::vector<std::string> TwoToneNumbers() {
    return CodeNumbers(WorkingData().RadioSettings.TwoTone.Tone_Codes, kTwoToneCodeCount,
                       [](const TwoToneCode& c) { return IsUsed(c.Valid); });
}

std::vector<std::string> FiveToneNumbers() {
    return CodeNumbers(WorkingData().RadioSettings.FiveTone.Tone_Codes, kFiveToneCodeCount,
                       [](const FiveToneCode& c) { return IsUsed(c.Valid); });
}

// n is the 1-based channel number. The used flag is not tested here, callers do that; a number
// outside the list gives a row with an empty name.
ChannelPickRow MakeChannelPickRow(int32_t n) {
    ChannelPickRow row;
    row.key = "N" + std::to_string(n);
    row.text = std::to_string(n);
    row.nameKey = "C" + std::to_string(n);
    row.name = InRange(WorkingData().Channels, n - 1) ? WorkingData().Channels[static_cast<size_t>(n - 1)].Name.Str()
                                                      : std::string();
    row.orderKey = "S" + std::to_string(n);
    char buf[16];
    // Padded to four digits so that sorting as text gives number order: "0002" comes before
    // "0010", while "2" would come after "10".
    std::snprintf(buf, sizeof buf, "%04d", n);
    row.order = buf;
    return row;
}

std::vector<ChannelPickRow> AllChannelPickRows() {
    std::vector<ChannelPickRow> rows;
    const auto& ch = WorkingData().Channels;
    for (int32_t i = 0; i < kMemoryChannelCount; ++i)
        if (IsUsed(ch[static_cast<size_t>(i)].Valid)) rows.push_back(MakeChannelPickRow(i + 1));
    return rows;
}

std::vector<ChannelChoice> ChannelChoices(int typeFilter) {
    std::vector<ChannelChoice> out;
    const auto& ch = WorkingData().Channels;
    for (int32_t i = 0; i < kMemoryChannelCount; ++i) {
        const ChannelRecord& c = ch[static_cast<size_t>(i)];
        // A negative filter takes all channels. Otherwise the remainder by 2 decides: filter 0
        // takes types 0 and 2, filter 1 takes types 1 and 3.
        if (IsUsed(c.Valid) && (typeFilter < 0 || c.CH_Type % 2 == typeFilter)) out.push_back({c.Name.Str(), c.ID});
    }
    // Equal IDs (only a damaged list has them) keep their channel order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ChannelChoice& a, const ChannelChoice& b) { return a.id < b.id; });
    return out;
}

// Splits the used memory channels into the zone's members, in the zone's order, and the rest, in
// channel order. Both vectors are emptied first, so what they held is lost.
void ZoneMemberPickRows(const ZoneRecord& zone, std::vector<ChannelPickRow>& available,
                        std::vector<ChannelPickRow>& members) {
    available.clear();
    members.clear();
    const auto& ch = WorkingData().Channels;
    // The stored count is limited to the size of Members, so a damaged count cannot lead the loop
    // outside the array.
    const int count = std::clamp<int>(zone.Member_Count, 0, kZoneMemberCount);
    std::vector<bool> isMember(kChannelCount, false);
    for (int i = 0; i < count; ++i) {
        int32_t m = zone.Members[i];
        // Only memory channels are offered; another value is skipped.
        if (m < 0 || m >= kMemoryChannelCount) continue;
        // Marked even when the channel is not in use; such a member appears in neither list.
        isMember[static_cast<size_t>(m)] = true;
        if (IsUsed(ch[static_cast<size_t>(m)].Valid)) members.push_back(MakeChannelPickRow(m + 1));
    }
    for (int32_t i = 0; i < kMemoryChannelCount; ++i)
        if (!isMember[static_cast<size_t>(i)] && IsUsed(ch[static_cast<size_t>(i)].Valid))
            available.push_back(MakeChannelPickRow(i + 1));
}

// ---- Text forms ----

std::string NormalizeNumberText(std::string_view text, int width) {
    int32_t v = 0;
    if (!NumberTextToLong(TrimFixedString(text), v)) return {};
    if (width <= 0) return std::to_string(v);
    char buf[48];
    std::snprintf(buf, sizeof buf, v < 0 ? "-%0*lld" : "%0*lld", width,
                  v < 0 ? -static_cast<long long>(v) : static_cast<long long>(v));
    return buf;
}

void SplitNumberAndText(std::string_view text, int32_t& number, std::string& rest) {
    const std::string t = TrimFixedString(text);
    const size_t blank = t.find(' ');
    if (blank != std::string::npos) {
        if (!NumberTextToLong(std::string_view(t).substr(0, blank), number)) number = -1;
        // Only the first blank divides, so "1234 Group Call" gives 1234 and "Group Call".
        rest = t.substr(blank + 1);
        return;
    }
    // Without a blank the whole text is either the number, with an empty rest, or the rest, with
    // number -1.
    if (NumberTextToLong(t, number)) {
        rest.clear();
    } else {
        number = -1;
        rest = t;
    }
}

void ParseContactCaption(std::string_view caption, int32_t& number, int32_t& callType) {
    std::string rest;
    SplitNumberAndText(caption, number, rest);
    callType = CallTypeFromText(rest);
}

// The reverse of GetCallTypeText: the position of the matching text among keys 20550 to 20552 is
// the call type. The match is exact and in the language of `source`, so a caption written in
// another language gives -1.
int32_t CallTypeFromText(std::string_view text, LangTextSource source) {
    if (!source) source = ListLangText;
    const std::string t = TrimFixedString(text);
    for (int32_t k = 0; k < 3; ++k)
        if (t == source(20550 + k)) return k;
    return -1;
}

}  // namespace vq
