#include "radioimage/write_texts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "datafile/group_lists.h"
#include "datamodel/conversions.h"
#include "platform/codepage.h"
#include "radioimage/text_rooms.h"

namespace vq {
namespace {

// What one UTF-16 unit takes in the image code page when it comes back from
// the radio as it went: its byte count, kLost when it does not (the code
// page lacks it), kAskConverter for a unit the table cannot judge alone (half
// of a surrogate pair, or no converter).
constexpr uint8_t kLost = 0;
constexpr uint8_t kAskConverter = 0xFF;

// One unit's entry, converted on its own.
uint8_t UnitEntry(char16_t c, CodePage cp) {
    if (c == 0 || (c >= 0xD800 && c < 0xE000)) return kAskConverter;
    std::array<char, 8> bytes{};
    const size_t n = EncodeUtf16Prefix(std::u16string_view(&c, 1), cp, bytes.data(), bytes.size());
    if (n == kNotConverted || n == 0) return kAskConverter;
    std::array<char16_t, 8> back{};
    const size_t m = DecodeBytesToUtf16(std::string_view(bytes.data(), n), cp, back.data(), back.size());
    if (m == kNotConverted) return kAskConverter;
    return m == 1 && back[0] == c ? static_cast<uint8_t>(n) : kLost;
}

// The entries of one image code page, each converted when a text first
// holds its unit: a document holds few distinct characters.
class UnitBytes {
public:
    static constexpr uint8_t kUnknown = 0xFE;
    // The entry as far as it is known: kUnknown for a unit not met yet.
    uint8_t Known(char16_t c) const { return entries_[c]; }
    uint8_t operator[](char16_t c) {
        uint8_t& entry = entries_[c];
        if (entry == kUnknown) entry = UnitEntry(c, cp_);
        return entry;
    }
    static UnitBytes& ForImage() {
        static std::unique_ptr<UnitBytes> table;
        if (!table || table->cp_ != ImageCodePage()) table.reset(new UnitBytes(ImageCodePage()));
        return *table;
    }

private:
    explicit UnitBytes(CodePage cp) : cp_(cp) {
        entries_.fill(kUnknown);
        // ASCII is itself in every code page the radio may use.
        for (char16_t c = 1; c < 0x80; ++c) entries_[c] = 1;
    }
    CodePage cp_;
    std::array<uint8_t, 0x10000> entries_;
};

// The field's characters ORed four at a time: the check looks at a million
// fields, nearly all of plain ASCII.
template <size_t N>
inline uint64_t OrOfChars(const FixedText<N>& field) {
    const char16_t* chars = field.chars.data();
    constexpr size_t kWhole = N / 4 * 4;
    uint64_t any = 0;
    for (size_t i = 0; i < kWhole; i += 4) {
        uint64_t four;
        std::memcpy(&four, chars + i, sizeof four);
        any |= four;
    }
    for (size_t i = kWhole; i < N; ++i) any |= chars[i];
    return any;
}
constexpr uint64_t kBeyondAscii = 0xFF80FF80FF80FF80u;

template <size_t N>
bool AllAscii(const FixedText<N>& field) {
    return (OrOfChars(field) & kBeyondAscii) == 0;
}

template <typename Field>
struct FieldWidth;
template <size_t N>
struct FieldWidth<FixedText<N>> {
    static constexpr int value = static_cast<int>(N);
};
// A contact field of plain ASCII fits its room only when it is no wider.
static_assert(FieldWidth<decltype(ContactRecord::Name)>::value <= kContactNameRoom &&
              FieldWidth<decltype(ContactRecord::City)>::value <= kContactCityRoom &&
              FieldWidth<decltype(ContactRecord::Call_Sign)>::value <= kContactCallSignRoom &&
              FieldWidth<decltype(ContactRecord::State)>::value <= kContactTextRoom &&
              FieldWidth<decltype(ContactRecord::Country)>::value <= kContactTextRoom &&
              FieldWidth<decltype(ContactRecord::Remarks)>::value <= kContactTextRoom);

class Finder {
public:
    Finder(ChangedWriteTexts& out, size_t named) : out_(out), named_(named) {}

    // A field of plain ASCII no wider than its room, nearly every field, is
    // settled by one look at its characters; others by their lengths in the
    // image code page; only a text that changes is converted.
    template <size_t N>
    void Check(const char* list, int64_t entry, const char* field, const FixedText<N>& value, int width) {
        if (N <= static_cast<size_t>(width) && AllAscii(value)) return;
        CheckWhole(list, entry, field, value, width);
    }
    template <size_t N>
    void CheckWhole(const char* list, int64_t entry, const char* field, const FixedText<N>& value, int width) {
        if (!Kept(value, width)) Note(list, entry, field, value.Trimmed(), width);
    }

    template <typename Records, typename Sent>
    void List(const char* list, const Records& records, const char* field, int width, Sent sent) {
        for (size_t i = 0; i < records.size(); ++i)
            if (sent(records[i])) Check(list, static_cast<int64_t>(i) + 1, field, records[i].Name, width);
    }

    template <typename Records>
    void Contacts(const char* list, const Records& contacts) {
        for (size_t i = 0; i < contacts.size(); ++i) {
            const ContactRecord& c = contacts[i];
            if (!IsUsed(c.Valid)) continue;
            // A field of plain ASCII is no wider than its room, so it reaches
            // the radio as it stands: most contacts are settled here.
            const uint64_t name = OrOfChars(c.Name), city = OrOfChars(c.City), sign = OrOfChars(c.Call_Sign),
                           state = OrOfChars(c.State), country = OrOfChars(c.Country), remarks = OrOfChars(c.Remarks);
            if (((name | city | sign | state | country | remarks) & kBeyondAscii) == 0) continue;
            const int64_t number = static_cast<int64_t>(i) + 1;
            auto beyondAscii = [](uint64_t any) { return (any & kBeyondAscii) != 0; };
            if (beyondAscii(name)) CheckWhole(list, number, "Name", c.Name, kContactNameRoom);
            if (beyondAscii(city)) CheckWhole(list, number, "City", c.City, kContactCityRoom);
            if (beyondAscii(sign)) CheckWhole(list, number, "Call_Sign", c.Call_Sign, kContactCallSignRoom);
            if (beyondAscii(state)) CheckWhole(list, number, "State", c.State, kContactTextRoom);
            if (beyondAscii(country)) CheckWhole(list, number, "Country", c.Country, kContactTextRoom);
            if (beyondAscii(remarks)) CheckWhole(list, number, "Remarks", c.Remarks, kContactTextRoom);
        }
    }

private:
    // ReachesRadioAsItStands of the field's text (Trimmed()) in one pass
    // over its characters: the text ends before its trailing blanks, or at a
    // NUL.
    template <size_t N>
    bool Kept(const FixedText<N>& value, int width) {
        if (!unitBytes_) unitBytes_ = &UnitBytes::ForImage();
        const char16_t* chars = value.chars.data();
        // Trailing blanks four at a time, then one by one.
        constexpr uint64_t kFourBlanks = 0x0020002000200020u;
        size_t end = N;
        while (end >= 4) {
            uint64_t four;
            std::memcpy(&four, chars + end - 4, sizeof four);
            if (four != kFourBlanks) break;
            end -= 4;
        }
        while (end > 0 && chars[end - 1] == u' ') --end;
        size_t bytes = 0;
        for (size_t i = 0; i < end; ++i) {
            const char16_t c = chars[i];
            const uint8_t n = unitBytes_->Known(c);
            // One test for the usual one or two bytes.
            if (static_cast<uint8_t>(n - 1) >= 2) {
                if (c == u'\0') break;
                if (n == kLost) return false;
                // A unit not met yet, or one the converter must judge.
                return ReachesRadioAsItStands(value.Trimmed(), width);
            }
            bytes += n;
        }
        return bytes <= static_cast<size_t>(width);
    }

    // A text that changes: counted, and named while there is room.
    [[gnu::noinline]] void Note(const char* list, int64_t entry, const char* field, std::u16string_view text,
                                int width) {
        ++out_.count;
        if (out_.first.size() >= named_) return;
        std::string where = list;
        if (entry > 0) where += " " + std::to_string(entry);
        out_.first.push_back({where + ": " + field, Utf16ToUtf8(text), Utf16ToUtf8(RadioFormOfText(text, width))});
    }

    ChangedWriteTexts& out_;
    size_t named_;
    // The image code page's table, once a text needs it.
    UnitBytes* unitBytes_ = nullptr;
};

template <typename Record>
bool Used(const Record& r) {
    return IsUsed(r.Valid);
}

// A group list goes with its members; one left without any is not sent.
bool GroupListSent(const GroupListRecord& g) {
    if (!IsUsed(g.Valid)) return false;
    GroupListRecord trimmed = g;
    return !TrimGroupListMembers(trimmed) || IsUsed(trimmed.Valid);
}

}  // namespace

std::u16string RadioFormOfText(std::u16string_view text, int width) {
    const CodePage cp = ImageCodePage();
    const std::string bytes = EncodeText(Utf16ToUtf8(text), cp);
    const size_t kept = FitToCharBoundary(bytes, static_cast<size_t>(std::max(width, 0)), cp);
    std::u16string radio = Utf8ToUtf16(DecodeBytes(std::string_view(bytes).substr(0, kept), cp));
    while (!radio.empty() && radio.back() == u' ') radio.pop_back();
    return radio;
}

bool ReachesRadioAsItStands(std::u16string_view text, int width) {
    UnitBytes& unitBytes = UnitBytes::ForImage();
    size_t bytes = 0;
    for (char16_t c : text) {
        const uint8_t n = unitBytes[c];
        if (n == kLost) return false;
        if (n == kAskConverter) return RadioFormOfText(text, width) == text;
        bytes += n;
    }
    return bytes <= static_cast<size_t>(std::max(width, 0));
}

ChangedWriteTexts FindChangedWriteTexts(const Codeplug& doc, const TransferTargetFlags& targets, size_t named) {
    ChangedWriteTexts out;
    Finder find(out, named);
    const bool other = targets[1] >= 1;
    if (other) {
        find.List("Channel", doc.Channels, "Name", kChannelNameRoom, Used<ChannelRecord>);
        find.List("Radio ID", doc.RadioIds, "Name", kRadioIdNameRoom, Used<RadioIdRecord>);
        find.List("Zone", doc.Zones, "Name", kZoneNameRoom, Used<ZoneRecord>);
        find.List("Scan list", doc.ScanLists, "Name", kScanListNameRoom, Used<ScanListRecord>);
        find.List("Address book entry", doc.AddressBook, "Name", kAddressBookNameRoom, Used<AddressBookRecord>);
        find.Contacts("Contact", doc.Contacts);
        for (size_t i = 0; i < doc.PresetMessages.size(); ++i)
            if (IsUsed(doc.PresetMessages[i].Valid))
                find.Check("Preset message", static_cast<int64_t>(i) + 1, "Text", doc.PresetMessages[i].Text,
                           kPresetTextRoom);
        find.List("Group list", doc.GroupLists, "Name", kGroupListNameRoom, GroupListSent);
    }
    if (targets[0] >= 1) find.Contacts("Digital contact", doc.DigitalContactList);
    if (other) {
        find.List("Roaming channel", doc.RoamChannels, "Name", kRoamChannelNameRoom, Used<RoamChannel>);
        const auto& status = doc.RadioSettings.OneKey.Status_Messages;
        for (size_t i = 0; i < std::size(status); ++i)
            if (IsUsed(status[i].Valid))
                find.Check("Status message", static_cast<int64_t>(i) + 1, "Text", status[i].Text, kStatusTextRoom);
        const AlarmSettings& alarm = doc.RadioSettings.Alarm;
        find.Check("Alarm", 0, "Name", alarm.Name, kAlarmNameRoom);
        find.Check("Alarm", 0, "City", alarm.City, kAlarmCityRoom);
    }
    return out;
}

}  // namespace vq
