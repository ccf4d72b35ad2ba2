#include "radioimage/write_texts.h"

#include <algorithm>

#include "datafile/group_lists.h"
#include "datamodel/conversions.h"
#include "platform/codepage.h"
#include "radioimage/settings_text.h"

namespace vq {
namespace {

// The rooms the packers give the record texts in the image, in bytes.
constexpr int kNameRoom = 16;
constexpr int kAlarmNameRoom = 18;
constexpr int kAlarmCityRoom = 16;
constexpr int kStatusTextRoom = 31;
constexpr int kPresetTextRoom = kMessageTextLength;
struct ContactTextRoom {
    const char* field;
    int width;
    std::u16string_view (*get)(const ContactRecord&);
};
#define CONTACT_TEXT(name, width)                                             \
    ContactTextRoom {                                                         \
#name, width, [](const ContactRecord& c) { return c.name.Trimmed(); } \
    }
constexpr ContactTextRoom kContactTexts[] = {
    CONTACT_TEXT(Name, 16),  CONTACT_TEXT(City, 15),    CONTACT_TEXT(Call_Sign, 8),
    CONTACT_TEXT(State, 16), CONTACT_TEXT(Country, 16), CONTACT_TEXT(Remarks, 16),
};
#undef CONTACT_TEXT

// The rooms of the settings texts, in characters of one byte each.
constexpr int kTwoToneCodeNameRoom = 8;
constexpr int kTwoToneDecodeNameRoom = 17;
constexpr int kInfoNameRoom = 7;
constexpr int kFiveToneTextRoom = 7;
constexpr int kPowerOnLineRoom = 16;
constexpr int kPasswordRoom = 8;
constexpr int kGpsTextRoom = 33;

bool AsciiWithin(std::u16string_view text, int width) {
    if (text.size() > static_cast<size_t>(width)) return false;
    char16_t any = 0;
    for (char16_t c : text) any |= c;
    return any < 0x80;
}

std::string Quoted(std::u16string_view text) { return "\"" + Utf16ToUtf8(text) + "\""; }

class Finder {
public:
    Finder(ChangedWriteTexts& out, size_t named) : out_(out), named_(named) {}

    // Plain ASCII that fits, nearly every text, is settled without a look
    // at the code page.
    void Check(const char* list, int64_t entry, const char* field, std::u16string_view text, int width) {
        if (AsciiWithin(text, width)) return;
        std::u16string radio = RadioFormOfText(text, width);
        if (radio == text) return;
        if (out_.first.size() < named_) {
            std::string where = list;
            if (entry > 0) where += " " + std::to_string(entry);
            out_.first.push_back({where + ": " + field, Utf16ToUtf8(text), Utf16ToUtf8(radio)});
        }
        ++out_.count;
    }

    template <typename Records, typename Sent>
    void List(const char* list, const Records& records, const char* field, int width, Sent sent) {
        for (size_t i = 0; i < records.size(); ++i)
            if (sent(records[i])) Check(list, static_cast<int64_t>(i) + 1, field, records[i].Name.Trimmed(), width);
    }

    template <typename Records>
    void Contacts(const char* list, const Records& contacts) {
        for (size_t i = 0; i < contacts.size(); ++i) {
            const ContactRecord& c = contacts[i];
            if (!IsUsed(c.Valid)) continue;
            for (const ContactTextRoom& t : kContactTexts)
                Check(list, static_cast<int64_t>(i) + 1, t.field, t.get(c), t.width);
        }
    }

private:
    ChangedWriteTexts& out_;
    size_t named_;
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

// The first characters WriteSettingsText sends of `text`, or nothing.
bool Sendable(std::u16string_view text, int room) {
    uint8_t code = 0;
    for (char16_t c : text.substr(0, static_cast<size_t>(room)))
        if (!SettingsCharCode(c, code)) return false;
    return true;
}

// Notes the first settings text that cannot go.
class SettingsFinder {
public:
    void Check(const std::string& entry, const char* field, std::u16string_view text, int room) {
        if (!found.empty() || Sendable(text, room)) return;
        found = entry + ": " + field + " " + Quoted(text);
    }
    std::string found;
};

}  // namespace

std::u16string RadioFormOfText(std::u16string_view text, int width) {
    const CodePage cp = ImageCodePage();
    const std::string bytes = EncodeText(Utf16ToUtf8(text), cp);
    const size_t kept = FitToCharBoundary(bytes, static_cast<size_t>(std::max(width, 0)), cp);
    std::u16string radio = Utf8ToUtf16(DecodeBytes(std::string_view(bytes).substr(0, kept), cp));
    while (!radio.empty() && radio.back() == u' ') radio.pop_back();
    return radio;
}

ChangedWriteTexts FindChangedWriteTexts(const Codeplug& doc, const TransferTargetFlags& targets, size_t named) {
    ChangedWriteTexts out;
    Finder find(out, named);
    const bool other = targets[1] >= 1;
    if (other) {
        find.List("Channel", doc.Channels, "Name", kNameRoom, Used<ChannelRecord>);
        find.List("Radio ID", doc.RadioIds, "Name", kNameRoom, Used<RadioIdRecord>);
        find.List("Zone", doc.Zones, "Name", kNameRoom, Used<ZoneRecord>);
        find.List("Scan list", doc.ScanLists, "Name", kNameRoom, Used<ScanListRecord>);
        find.List("Address book entry", doc.AddressBook, "Name", kNameRoom, Used<AddressBookRecord>);
        find.Contacts("Contact", doc.Contacts);
        for (size_t i = 0; i < doc.PresetMessages.size(); ++i)
            if (IsUsed(doc.PresetMessages[i].Valid))
                find.Check("Preset message", static_cast<int64_t>(i) + 1, "Text", doc.PresetMessages[i].Text.Trimmed(),
                           kPresetTextRoom);
        find.List("Group list", doc.GroupLists, "Name", kNameRoom, GroupListSent);
    }
    if (targets[0] >= 1) find.Contacts("Digital contact", doc.DigitalContactList);
    if (other) {
        find.List("Roaming channel", doc.RoamChannels, "Name", kNameRoom, Used<RoamChannel>);
        const auto& status = doc.RadioSettings.OneKey.Status_Messages;
        for (size_t i = 0; i < std::size(status); ++i)
            if (IsUsed(status[i].Valid))
                find.Check("Status message", static_cast<int64_t>(i) + 1, "Text", status[i].Text.Trimmed(),
                           kStatusTextRoom);
        const AlarmSettings& alarm = doc.RadioSettings.Alarm;
        find.Check("Alarm", 0, "Name", alarm.Name.Trimmed(), kAlarmNameRoom);
        find.Check("Alarm", 0, "City", alarm.City.Trimmed(), kAlarmCityRoom);
    }
    return out;
}

std::string UnsendableSettingsText(const Codeplug& doc, ImageKind kind) {
    SettingsFinder find;
    auto numbered = [](const char* label, size_t i) { return std::string(label) + " " + std::to_string(i + 1); };
    if (kind == KindTwoTone) {
        const TwoToneRecord& t = doc.RadioSettings.TwoTone;
        for (size_t e = 0; e < std::size(t.Tone_Codes); ++e)
            if (IsUsed(t.Tone_Codes[e].Valid))
                find.Check(numbered("Two-tone code", e), "Name", t.Tone_Codes[e].Name.U16(), kTwoToneCodeNameRoom);
        for (size_t h = 0; h < doc.TwoToneDecodes.size(); ++h)
            if (IsUsed(doc.TwoToneDecodes[h].Valid))
                find.Check(numbered("Two-tone decode entry", h), "Name", doc.TwoToneDecodes[h].Name.U16(),
                           kTwoToneDecodeNameRoom);
    } else if (kind == KindFiveTone) {
        const FiveToneData& f = doc.RadioSettings.FiveTone;
        for (size_t j = 0; j < std::size(f.Info_Codes); ++j)
            find.Check(numbered("Information code", j), "Name", f.Info_Codes[j].Name.U16(), kInfoNameRoom);
        for (size_t k = 0; k < std::size(f.Tone_Codes); ++k)
            if (IsUsed(f.Tone_Codes[k].Valid))
                find.Check(numbered("Five-tone code", k), "Text", f.Tone_Codes[k].Text.Trimmed(), kFiveToneTextRoom);
    } else if (kind == KindOptions) {
        const OptionRecord& o = doc.RadioSettings.Options;
        find.Check("Options", "Power_On_Text1", o.Power_On_Text1.U16(), kPowerOnLineRoom);
        find.Check("Options", "Power_On_Text2", o.Power_On_Text2.U16(), kPowerOnLineRoom);
        find.Check("Options", "Power_On_Password", o.Power_On_Password.U16(), kPasswordRoom);
        find.Check("GPS template", "Text", doc.GpsTemplateText.U16(), kGpsTextRoom);
        const AprsSettings& a = doc.Aprs;
        find.Check("APRS", "Dest_Call", a.Dest_Call.U16(), 6);
        find.Check("APRS", "Own_Call", a.Own_Call.U16(), 6);
        find.Check("APRS", "Path", a.Path.U16(), 21);
        find.Check("APRS", "TX_Text", a.TX_Text.U16(), 61);
        find.Check("APRS", "Symbol_Table", a.Symbol_Table.U16(), 1);
        find.Check("APRS", "Symbol", a.Symbol.U16(), 1);
    }
    return find.found;
}

}  // namespace vq
