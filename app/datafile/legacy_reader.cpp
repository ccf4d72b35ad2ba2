#include "datafile/legacy_reader.h"

#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "datafile/body_sections.h"
#include "datafile/data_file.h"
#include "datafile/file_body.h"
#include "datamodel/band.h"
#include "datamodel/fixed_text.h"
#include "datamodel/identity.h"
#include "datamodel/lang_text.h"
#include "datamodel/old_group_list.h"
#include "datamodel/packed_contact.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// Reads packed fields from the file; reading past its end fails the load.
class Cursor {
public:
    explicit Cursor(std::string_view file) : file_(file) {}

    size_t Position() const { return pos_; }

    std::string_view Take(size_t n) {
        if (n > file_.size() - pos_) throw BodyError("the file ends early");
        std::string_view r = file_.substr(pos_, n);
        pos_ += n;
        return r;
    }
    void Skip(size_t n) { Take(n); }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Field(T& v) {
        std::string_view b = Take(sizeof(T));
        // Little-endian, as this machine is.
        std::memcpy(&v, b.data(), sizeof(T));
    }
    template <size_t N>
    void Field(FixedText<N>& t) {
        t.Set(DecodeBytes(Take(N), SystemCodePage()));
    }
    template <class T, size_t N>
    void Field(T (&a)[N]) {
        for (T& e : a) Field(e);
    }
    template <class... T>
    void Fields(T&... f) {
        (Field(f), ...);
    }

private:
    std::string_view file_;
    size_t pos_ = 0;
};

static_assert(std::endian::native == std::endian::little);

// One record in its packed form: the fields this program keeps, then the
// rest of its packed size, which is passed over.
template <class R, class F>
void Packed(Cursor& in, R& r, size_t bytes, F fields) {
    const size_t start = in.Position();
    fields(r);
    in.Skip(bytes - (in.Position() - start));
}

// The layouts. Each reads from the record's start; a Skip stands for a field
// the format names in that place without this program keeping it.
void Read(Cursor& in, ChannelRecord& c) {
    Packed(in, c, 216, [&](ChannelRecord& c) {
        in.Fields(c.ID, c.Valid, c.RX_Fre, c.Offset_Dir, c.Offset_Fre, c.CH_Type, c.Power, c.Band_Width, c.Reverse,
                  c.TX_Forbid, c.Call_Confirm, c.Talk_Around, c.Dec_Type, c.Dec_CTCSS, c.Dec_DCS, c.Enc_Type,
                  c.Enc_CTCSS, c.Enc_DCS, c.Define_CTCSS, c.Call_ID_Index, c.Own_ID, c.Ptt_ID, c.RepLock, c.SQLCON,
                  c.ScanList, c.GroupID, c.RPGA, c.RPGRCODE_2T, c.RPGRCODE_5T, c.DTMFCode, c.CC, c.Slot, c.TDMA,
                  c.TDMA_Adaptive, c.Relay, c.EMG_Key, c.Lone_Work);
        in.Skip(2);  // the Integer between Lone_Work and Encrypt_Type
        in.Fields(c.Encrypt_Type, c.Name, c.Contact_Ref);
        in.Skip(4);  // the Long after Contact_Ref
        in.Fields(c.R2ToneDecGroup, c.Ranging, c.Direct_Mode);
    });
}

void Read(Cursor& in, RadioIdRecord& r) {
    Packed(in, r, 37, [&](RadioIdRecord& r) { in.Fields(r.ID, r.Valid, r.Radio_ID, r.Radio_ID_Flag, r.Name); });
}

void Read(Cursor& in, ZoneRecord& z) {
    Packed(in, z, 611,
           [&](ZoneRecord& z) { in.Fields(z.ID, z.Valid, z.Member_Count, z.Members, z.Cur_CH, z.Cur_Sub_CH, z.Name); });
}

void Read(Cursor& in, ScanListRecord& s) {
    Packed(in, s, 298, [&](ScanListRecord& s) {
        in.Fields(s.ID, s.Valid, s.Name, s.Scan_Mode, s.Priority_Mode, s.Priority_CH1, s.Priority_CH2, s.Return_CH,
                  s.Back_Scan_A, s.Back_Scan_B, s.RX_Resume, s.TX_Resume, s.Member_Count, s.Member_Flags, s.Members);
    });
}

void Read(Cursor& in, AddressBookRecord& a) {
    Packed(in, a, 52, [&](AddressBookRecord& a) { in.Fields(a.ID, a.Valid, a.Number, a.Number_Len, a.Name); });
}

void Read(Cursor& in, ContactRecord& c) {
    Packed(in, c, 172, [&](ContactRecord& c) {
        in.Fields(c.ID, c.Valid, c.Call_Type, c.Name, c.City, c.Radio_ID, c.Ring_Flag, c.Call_Sign, c.State, c.Country,
                  c.Remarks, c.Friend);
    });
}

void Read(Cursor& in, CallLogRecord& l) {
    Packed(in, l, 44, [&](CallLogRecord& l) {
        in.Fields(l.ID, l.Valid, l.Call_Number);
        in.Skip(2);  // the Integer before the date
        in.Fields(l.Year, l.Month, l.Day, l.Hour, l.Minute, l.Second, l.Duration);
    });
}

void Read(Cursor& in, MessageRecord& m) {
    Packed(in, m, 306, [&](MessageRecord& m) {
        in.Fields(m.ID, m.Valid, m.Status, m.Head, m.Text_Slot, m.Send_Type, m.Number, m.Text);
    });
}

void Read(Cursor& in, FmChannel& f) {
    Packed(in, f, 30, [&](FmChannel& f) { in.Fields(f.ID, f.Valid, f.Scan, f.Fre); });
}

void Read(Cursor& in, RecordingEntry& r) {
    Packed(in, r, 46, [&](RecordingEntry& r) {
        in.Fields(r.ID, r.Valid, r.Record_No, r.Data_Len, r.Duration, r.Year, r.Month, r.Day, r.Hour, r.Minute,
                  r.Direction, r.Call_Type, r.Aux_Value, r.Call_ID, r.Reserved_1, r.Reserved_2);
    });
}

// Its 16-bit field, then the byte array: the number of dimensions (16-bit),
// per dimension the element count and the lower bound (32-bit each), then the
// bytes. An array of no dimensions holds nothing.
void Read(Cursor& in, RecordingContent& c) {
    int16_t dimensions = 0;
    in.Fields(c.Loaded, dimensions);
    if (dimensions < 0 || dimensions > 1) throw BodyError("a recording of more than one dimension");
    c.Data.clear();
    if (dimensions == 0) return;
    int32_t count = 0, lowerBound = 0;
    in.Fields(count, lowerBound);
    if (count < 0) throw BodyError("a recording of negative length");
    std::string_view bytes = in.Take(static_cast<size_t>(count));
    c.Data.assign(bytes.begin(), bytes.end());
}

void Read(Cursor& in, GroupListRecord& g) {
    Packed(in, g, 297, [&](GroupListRecord& g) { in.Fields(g.ID, g.Valid, g.Name, g.Member_Count, g.Members); });
}

void Read(Cursor& in, OldGroupListRecord& g) {
    Packed(in, g, 82, [&](OldGroupListRecord& g) { in.Fields(g.ID, g.Valid, g.Name, g.Member_Count, g.Members); });
}

void Read(Cursor& in, EncryptionCode& e) { in.Fields(e.Key, e.Enhanced_Key); }
void Read(Cursor& in, AutoRepeaterOffset& o) { in.Fields(o.Offset_Fre); }

void Read(Cursor& in, TwoToneDecodeEntry& t) {
    Packed(in, t, 53, [&](TwoToneDecodeEntry& t) { in.Fields(t.ID, t.Valid, t.Tone_A, t.Tone_B, t.Response, t.Name); });
}

void Read(Cursor& in, AlertToneBlock& a) {
    for (AlertTone* seq : {a.Talk_Tone, a.Idle_Tone, a.Reset_Tone})
        for (int i = 0; i < kAlertToneSteps; ++i) in.Fields(seq[i].Fre, seq[i].Time);
}

void Read(Cursor& in, AutoRepeaterRangeBlock& r) {
    Packed(in, r, 133,
           [&](AutoRepeaterRangeBlock& r) { in.Fields(r.VHF_Min, r.VHF_Max, r.UHF_Min, r.UHF_Max, r.Reset); });
}

// The format bytes at the end of the option record.
struct FormatBytes {
    uint8_t ScanPriorityFormat = 0;
    uint8_t GroupListFormat = 0;
    uint8_t ContactsPacked = 0;
    uint8_t DigitalContactsPacked = 0;
    uint8_t ListCountsPresent = 0;
};

void Read(Cursor& in, FiveToneCode& c) {
    in.Fields(c.ID, c.Valid, c.Carried, c.Standard, c.Code_Len, c.Period, c.Code, c.Text);
}
void Read(Cursor& in, DtmfCode& c) { in.Fields(c.Code, c.Code_Len); }

// The fields of the record, the bytes of fields it does not keep, then the
// five format bytes that end it.
void Read(Cursor& in, OptionRecord& o, FormatBytes& format) {
    const size_t start = in.Position();
    {
        in.Fields(o.Key_Beep, o.Display_Mode, o.Key_Lock, o.Auto_Power_Off, o.TOT, o.Language, o.Power_On_Screen,
                  o.Power_On_Password_On, o.Step, o.SQL_Level_A, o.SQL_Level_B, o.Power_Save, o.VOX_Level, o.VOX_Delay,
                  o.Scan_Mode, o.Mic_Gain, o.Key_Func, o.Work_Mode_A, o.Work_Mode_B, o.Tail_Elim_Mode, o.Tail_Elim_Fre,
                  o.Group_Call_Hold, o.Private_Call_Hold, o.Pre_Carrier, o.Wake_Head_Len, o.FM_Channel, o.FM_Work_Mode,
                  o.Zone_A, o.Zone_B, o.FM_Radio, o.Record_Func, o.Man_Down, o.Mon_Key_Func, o.Backlight_Level,
                  o.Backlight_Time, o.GPS, o.SMS_Alert, o.Fre_Display, o.FM_Mon_Key_Func, o.Main_CH_Set, o.Sub_CH_Mode,
                  o.TBST, o.Call_Alert, o.Time_Zone, o.Talk_Permit_Tone, o.Digital_Reset_Tone, o.VOX_Headset);
        in.Fields(o.Power_On_Text1, o.Power_On_Password, o.Voice_Prompt, o.Idle_CH_Tone, o.Standby_Time,
                  o.Missed_Call_Filter, o.Power_On_Tone, o.Call_End_Prompt, o.Max_Volume, o.Remote_Stun_Kill,
                  o.Remote_Disable, o.Remote_Monitor, o.GPS_Fix, o.Call_Contact_Select, o.Power_On_Text2,
                  o.Long_Press_Time, o.Volume_Prompt, o.Auto_Repeater_A, o.Digital_Monitor, o.APRS_Report, o.APRS_Fre,
                  o.Man_Down_Delay, o.Analog_Call_Hold, o.Time_Display, o.VFO_Scan_UHF_Start, o.VFO_Scan_UHF_End,
                  o.VFO_Scan_VHF_Start, o.VFO_Scan_VHF_End);
        in.Fields(o.Auto_Rep_Offset_UHF, o.Auto_Rep_Offset_VHF, o.Talk_CH_Hold, o.Priority_Zone_A, o.Priority_Zone_B,
                  o.Audio_Enhance, o.SMS_Confirm, o.Monitor_CC, o.Monitor_ID, o.Monitor_Slot_Hold, o.Last_Caller,
                  o.Earphone_Max_Volume, o.GPS_Template, o.Record_Delay, o.Call_Screen_Mode, o.Bluetooth,
                  o.BT_Local_Mic, o.BT_Local_Speaker, o.Ext_Record_Tone, o.Ranging_Interval, o.BT_Mic_Gain,
                  o.BT_Volume_Gain, o.CH_Number_Display, o.Show_Contact, o.Roam_Timer, o.Lock_Bits, o.Misc_Bits);
    }
    in.Skip(kLegacyOptionBytes - sizeof(FormatBytes) - (in.Position() - start));
    in.Fields(format.ScanPriorityFormat, format.GroupListFormat, format.ContactsPacked, format.DigitalContactsPacked,
              format.ListCountsPresent);
}
static_assert(sizeof(FormatBytes) == 5);

void Read(Cursor& in, FiveToneData& f) {
    in.Fields(f.Option0, f.Dec_Response, f.Standard, f.Own_ID_Len, f.Dec_Tone_Len, f.Own_ID, f.Pre_Carrier_Time,
              f.Post_Send_Delay, f.PTT_ID_Pause, f.Auto_Reset_Time, f.First_Digit_Delay, f.Side_Tone, f.Option26,
              f.Pause_Code_Range, f.Pause_Time, f.Dec_Time, f.Pause_First_Delay);
    for (InfoCode& c : f.Info_Codes) in.Fields(c.Function, c.Answer, c.Code_Len, c.Code, c.Name);
    Read(in, f.PTT_ID_Begin);
    Read(in, f.PTT_ID_End);
    for (FiveToneCode& c : f.Tone_Codes) Read(in, c);
    in.Fields(f.User_Tones);
}

void Read(Cursor& in, DtmfRecord& d) {
    for (DtmfCode& c : d.Dtmf_Codes) Read(in, c);
    for (DtmfCode* c : {&d.PTT_ID_Begin, &d.PTT_ID_End, &d.Kill_Code, &d.Stun_Code}) Read(in, *c);
    in.Fields(d.Separator, d.Group_Code, d.Dec_Response, d.Pre_Delay, d.First_Delay, d.Reset_Time, d.Own_ID,
              d.Side_Tone, d.Post_Delay, d.Pause_Time, d.Send_Time, d.PTT_ID_On, d.D_Pause);
}

void Read(Cursor& in, TwoToneRecord& t) {
    in.Fields(t.Tone_1, t.Tone_2, t.Dec_Response, t.First_Tone_Time, t.Second_Tone_Time, t.Long_Tone_Time,
              t.Tone_Interval, t.Auto_Reset_Time, t.Option22, t.Option23);
    for (TwoToneCode& c : t.Tone_Codes) in.Fields(c.ID, c.Valid, c.Tone_A, c.Tone_B, c.Name);
}

void Read(Cursor& in, AlarmSettings& a) {
    in.Fields(a.Alarm_Type, a.ID_Code_Type, a.ID_Code_No, a.Alarm_Time, a.Alarm_TX_Time, a.Alarm_RX_Time, a.Alarm_CH,
              a.CH_Select, a.Cycles, a.D_Alarm_Type, a.D_Alarm_CH, a.D_Alarm_Time, a.D_TX_Time, a.D_RX_Time,
              a.D_CH_Select, a.D_Cycles, a.LW_Response_Time, a.LW_Pre_Alert, a.LW_Response, a.RX_Alarm);
    in.Skip(6);  // three Integers this program does not keep
    in.Fields(a.Call_Type, a.Name, a.City, a.Number, a.Ring_Flag, a.Alarm_SMS, a.Stun_SMS, a.Kill_SMS, a.Wake_SMS);
}

void Read(Cursor& in, OneKeySettings& k) {
    for (QuickCall& q : k.Quick_Calls) in.Fields(q.QC_Type, q.QC_Code);
    for (StatusMessage& m : k.Status_Messages) in.Fields(m.Valid, m.ID, m.Text);
    for (OneKeyEntry& e : k.One_Keys)
        in.Fields(e.Key_Setting1, e.Key_Setting2, e.Key_Choice, e.Contact_No, e.Call_Kind, e.Msg_Ref, e.Option16,
                  e.Option18);
}

// The settings record: the identity, `unused` bytes that are dropped, then
// its parts; the bytes after the one-touch settings are passed over.
void ReadSettings(Cursor& in, RadioSettingsRecord& rs, FormatBytes& format, size_t unused = 0) {
    const size_t start = in.Position();
    in.Fields(rs.Identity.Model, rs.Identity.BandVariant, rs.Identity.DataVersion);
    in.Skip(unused);
    Read(in, rs.FiveTone);
    Read(in, rs.Dtmf);
    Read(in, rs.TwoTone);
    Read(in, rs.Options, format);
    Read(in, rs.Alarm);
    Read(in, rs.OneKey);
    in.Skip(kLegacySettingsBytes + unused - (in.Position() - start));
}

// The older head of the oldest files into the settings record: the same
// parts, with 400 bytes after the identity that no field takes; they are
// dropped.
void ConvertOldHead(Cursor& in, RadioSettingsRecord& rs, FormatBytes& format) {
    ReadSettings(in, rs, format, kLegacyOlderHeadBytes - kLegacySettingsBytes);
}

// The counts of the counted form, by list.
enum ListIndex {
    kChannels,
    kRadioIds,
    kZones,
    kScanLists,
    kAddressBook,
    kContacts,
    kDigitalContacts,
    kCallLog1,
    kCallLog2,
    kCallLog3,
    kMessages1,
    kMessages2,
    kMessages3,
    kPresetMessages,
    kFmChannels,
    kRecordings,
    kGroupLists,
    kListCounts = 100
};

// The counted lists as the file holds them: each list's stored entries in the
// order of the file, until CompactLists puts them in their places.
struct CountedLists {
    std::vector<ChannelRecord> channels;
    std::vector<RadioIdRecord> radioIds;
    std::vector<ZoneRecord> zones;
    std::vector<ScanListRecord> scanLists;
    std::vector<AddressBookRecord> addressBook;
    std::vector<ContactRecord> contacts;
    std::vector<ContactRecord> digitalContacts;
    // The packed contacts with texts longer than their fields, by their place
    // in `contacts` and `digitalContacts`.
    std::vector<std::pair<size_t, LongContactTexts>> longContacts;
    std::vector<std::pair<size_t, LongContactTexts>> longDigitalContacts;
    std::array<std::vector<CallLogRecord>, 3> callLogs;
    std::array<std::vector<MessageRecord>, 3> messages;
    std::vector<MessageRecord> presetMessages;
    std::vector<FmChannel> fmChannels;
    // A recording and its content at the same index.
    std::vector<RecordingEntry> recordings;
    std::vector<RecordingContent> recordingContents;
    std::vector<GroupListRecord> groupLists;
};

// A counted list's stored records placed by the numbers they carry into the
// list, whose other entries are free and numbered by their place. Free
// records need no place; used ones must have a number of the list that no
// other used record has.
template <class R, size_t N>
void PlaceByNumber(std::array<R, N>& list, std::vector<R>& read, std::vector<size_t>* places = nullptr) {
    for (size_t j = 0; j < N; ++j) {
        list[j].Valid = 0;
        list[j].ID = static_cast<decltype(list[j].ID)>(j + 1);
    }
    std::vector<bool> taken(N);
    for (size_t k = 0; k < read.size(); ++k) {
        const R& r = read[k];
        if (!IsUsed(r.Valid)) continue;
        if (r.ID < 1 || static_cast<size_t>(r.ID) > N) throw BodyError("an entry numbered outside its list");
        const size_t j = static_cast<size_t>(r.ID - 1);
        if (taken[j]) throw BodyError("two entries with one number");
        taken[j] = true;
        list[j] = r;
        if (places) places->push_back(k);
    }
}

size_t CheckedCount(int32_t count, size_t capacity) {
    if (count < 0 || static_cast<size_t>(count) > capacity) throw BodyError("a count beyond its list");
    return static_cast<size_t>(count);
}

// `count` records of a list of `capacity` entries.
template <class R, class Adjust>
void CountedList(Cursor& in, std::vector<R>& read, int32_t count, size_t capacity, Adjust adjust) {
    read.resize(CheckedCount(count, capacity));
    for (R& r : read) {
        Read(in, r);
        adjust(r);
    }
}

template <class R>
void CountedList(Cursor& in, std::vector<R>& read, int32_t count, size_t capacity) {
    CountedList(in, read, count, capacity, [](R&) {});
}

// The contacts of the counted form: records, or a packed image of them,
// whose texts longer than their fields go to `longer`.
void CountedContacts(Cursor& in, std::vector<ContactRecord>& read, int32_t count, size_t capacity, bool packed,
                     std::vector<std::pair<size_t, LongContactTexts>>& longer) {
    if (!packed) return CountedList(in, read, count, capacity);
    read.resize(CheckedCount(count, capacity));
    int32_t length = 0;
    in.Fields(length);
    std::vector<uint8_t>& image = ContactImage();
    if (length < 0 || static_cast<size_t>(length) > image.size()) throw BodyError("a contact image too long");
    std::string_view bytes = in.Take(static_cast<size_t>(length));
    std::memcpy(image.data(), bytes.data(), bytes.size());
    ContactImageLength = length;
    // An image that ends before the count is reported there; the contacts
    // unpacked so far stay.
    ReadContactRecordsInto(
        read, count, {}, [&longer](size_t entry, const LongContactTexts& texts) { longer.emplace_back(entry, texts); });
}

// Notes the long texts of the contacts `read` held, at the entries of `list`
// their numbers placed them in.
template <size_t N>
void NoteLongTexts(LongTexts& noted, std::array<ContactRecord, N>& list, const std::vector<ContactRecord>& read,
                   const std::vector<std::pair<size_t, LongContactTexts>>& longer, const char* label) {
    for (const auto& [k, texts] : longer) {
        const ContactRecord& r = read[k];
        if (IsUsed(r.Valid) && r.ID >= 1 && static_cast<size_t>(r.ID) <= N)
            NoteLongContactTexts(noted, list[static_cast<size_t>(r.ID - 1)], label, texts);
    }
}

void ReadOld(Cursor& in, GroupListRecord& g) {
    OldGroupListRecord old;
    Read(in, old);
    std::optional<GroupListRecord> converted = ConvertOldGroupList(old);
    if (!converted) throw BodyError("an old group list of more than 14 members");
    g = *converted;
}

void CountedGroupLists(Cursor& in, std::vector<GroupListRecord>& read, int32_t count, bool current) {
    read.resize(CheckedCount(count, kGroupListCount));
    for (GroupListRecord& g : read) {
        if (current)
            Read(in, g);
        else
            ReadOld(in, g);
    }
}

// The recordings, then as many contents.
void CountedRecordings(Cursor& in, CountedLists& lists, int32_t count) {
    lists.recordings.resize(CheckedCount(count, kRecordingCount));
    for (RecordingEntry& r : lists.recordings) Read(in, r);
    lists.recordingContents.resize(lists.recordings.size());
    for (RecordingContent& c : lists.recordingContents) Read(in, c);
}

// Every counted list into its place in the document, in the order of the
// list counts; a recording's content moves with it.
void CompactLists(Codeplug& doc, CountedLists& lists) {
    PlaceByNumber(doc.Channels, lists.channels);
    PlaceByNumber(doc.RadioIds, lists.radioIds);
    PlaceByNumber(doc.Zones, lists.zones);
    PlaceByNumber(doc.ScanLists, lists.scanLists);
    PlaceByNumber(doc.AddressBook, lists.addressBook);
    PlaceByNumber(doc.Contacts, lists.contacts);
    PlaceByNumber(doc.DigitalContactList, lists.digitalContacts);
    PlaceByNumber(doc.CallLog1, lists.callLogs[0]);
    PlaceByNumber(doc.CallLog2, lists.callLogs[1]);
    PlaceByNumber(doc.CallLog3, lists.callLogs[2]);
    PlaceByNumber(doc.Messages1, lists.messages[0]);
    PlaceByNumber(doc.Messages2, lists.messages[1]);
    PlaceByNumber(doc.Messages3, lists.messages[2]);
    PlaceByNumber(doc.PresetMessages, lists.presetMessages);
    PlaceByNumber(doc.FmChannels, lists.fmChannels);
    std::vector<size_t> places;
    PlaceByNumber(doc.Recordings, lists.recordings, &places);
    for (size_t k : places)
        doc.RecordingContents[static_cast<size_t>(lists.recordings[k].ID - 1)] = std::move(lists.recordingContents[k]);
    PlaceByNumber(doc.GroupLists, lists.groupLists);
}

template <class R, size_t N>
void Every(Cursor& in, std::array<R, N>& list) {
    for (R& r : list) Read(in, r);
}

void ReadCountedForm(Cursor& in, Codeplug& doc, const FormatBytes& format, LongTexts* longTexts) {
    int32_t counts[kListCounts];
    for (int32_t& c : counts) in.Fields(c);
    CountedLists lists;
    CountedList(in, lists.channels, counts[kChannels], kChannelCount);
    CountedList(in, lists.radioIds, counts[kRadioIds], kRadioIdCount);
    CountedList(in, lists.zones, counts[kZones], kZoneCount);
    // The older coding of the priority channels counts one less.
    CountedList(in, lists.scanLists, counts[kScanLists], kScanListCount, [&](ScanListRecord& s) {
        if (format.ScanPriorityFormat != 0) return;
        for (int16_t* p : {&s.Priority_CH1, &s.Priority_CH2})
            if (*p > 0) ++*p;
    });
    CountedList(in, lists.addressBook, counts[kAddressBook], kAddressBookCount);
    CountedContacts(in, lists.contacts, counts[kContacts], kContactCount, format.ContactsPacked == 1,
                    lists.longContacts);
    CountedContacts(in, lists.digitalContacts, counts[kDigitalContacts], kDigitalContactCount,
                    format.DigitalContactsPacked == 1, lists.longDigitalContacts);
    CountedList(in, lists.callLogs[0], counts[kCallLog1], kCallLogCount);
    CountedList(in, lists.callLogs[1], counts[kCallLog2], kCallLogCount);
    CountedList(in, lists.callLogs[2], counts[kCallLog3], kCallLogCount);
    CountedList(in, lists.messages[0], counts[kMessages1], kMessageCount);
    CountedList(in, lists.messages[1], counts[kMessages2], kMessageCount);
    CountedList(in, lists.messages[2], counts[kMessages3], kMessageCount);
    CountedList(in, lists.presetMessages, counts[kPresetMessages], kMessageCount);
    CountedList(in, lists.fmChannels, counts[kFmChannels], kFmChannelCount);
    CountedRecordings(in, lists, counts[kRecordings]);
    CountedGroupLists(in, lists.groupLists, counts[kGroupLists], format.GroupListFormat == 1);
    Every(in, doc.EncryptionCodes);
    Every(in, doc.AutoRepeaterOffsets);
    Every(in, doc.TwoToneDecodes);
    Read(in, doc.AlertTones);
    in.Field(doc.GpsTemplateText);
    Read(in, doc.AutoRepeaterRanges);
    CompactLists(doc, lists);
    if (longTexts) {
        NoteLongTexts(*longTexts, doc.Contacts, lists.contacts, lists.longContacts, kContactLabel);
        NoteLongTexts(*longTexts, doc.DigitalContactList, lists.digitalContacts, lists.longDigitalContacts,
                      kDigitalContactLabel);
    }
}

// Every entry of every list at its own place. The alert tones, the GPS text
// and the repeater ranges are not in this form and keep their values.
void ReadFullForm(Cursor& in, Codeplug& doc) {
    Every(in, doc.Channels);
    Every(in, doc.RadioIds);
    Every(in, doc.Zones);
    Every(in, doc.ScanLists);
    Every(in, doc.AddressBook);
    Every(in, doc.Contacts);
    Every(in, doc.DigitalContactList);
    Every(in, doc.CallLog1);
    Every(in, doc.CallLog2);
    Every(in, doc.CallLog3);
    Every(in, doc.Messages1);
    Every(in, doc.Messages2);
    Every(in, doc.Messages3);
    Every(in, doc.PresetMessages);
    Every(in, doc.FmChannels);
    Every(in, doc.Recordings);
    for (RecordingContent& c : doc.RecordingContents) Read(in, c);
    for (GroupListRecord& g : doc.GroupLists) ReadOld(in, g);
    Every(in, doc.EncryptionCodes);
    Every(in, doc.AutoRepeaterOffsets);
    Every(in, doc.TwoToneDecodes);
    doc.RadioSettings.Options.Call_Contact_Select = 1;
}

// The identity leads the settings record in either head: a file too short
// to hold it, or whose identity is another's, is no data file of this radio
// (any file whose first bytes are not a version text comes here, a text file
// among them).
bool HoldsThisRadiosIdentity(std::string_view file) {
    Cursor in(file);
    IdentityHeader id;
    try {
        in.Fields(id.Model, id.BandVariant, id.DataVersion);
    } catch (const BodyError&) {
        return false;
    }
    return CheckDataIdentity(id.Model.Str(), id.DataVersion.Str()) == kIdentityOk;
}

bool ReadLegacyFile(std::string_view file, Codeplug& doc, LongTexts* longTexts) {
    Cursor in(file);
    FormatBytes format;
    RadioSettingsRecord& rs = doc.RadioSettings;
    if (file.size() == kOlderHeadFileSize)
        ConvertOldHead(in, rs, format);
    else
        ReadSettings(in, rs, format);
    if (rs.Identity.BandVariant < 0 || rs.Identity.BandVariant >= kBandVariantCount) return false;
    if (format.ListCountsPresent == 1)
        ReadCountedForm(in, doc, format, longTexts);
    else
        ReadFullForm(in, doc);
    // Nothing waits for a contact to be resolved.
    for (ChannelRecord& c : doc.Channels) c.Contact_Ref = -1;
    return true;
}

}  // namespace

bool LoadLegacyDataFile(std::string_view file, Codeplug& doc, std::string_view path, LongTexts* longTexts) {
    if (!HoldsThisRadiosIdentity(file)) {
        MsgBox(DataFileErrorText(path, DataFileFault::NotOfThisRadio));
        return false;
    }
    bool ok = false;
    try {
        ok = ReadLegacyFile(file, doc, longTexts);
    } catch (const BodyError&) {
    } catch (const std::bad_alloc&) {
    }
    if (!ok) MsgBox(DataFileErrorText(path, DataFileFault::Damaged));
    return ok;
}

}  // namespace vq
