// Sections 13-17: channels, radio IDs, zones, scan lists and the address book.
#include "datafile/body_sections.h"
#include "datafile/editor_names.h"
#include "datafile/saved_lists.h"
#include "datamodel/defaults.h"
#include "datamodel/visible_text.h"

namespace vq {
namespace {

// A member list: `count` members from the first place on, each written by
// `member`. The reader gives up at the first place the list does not have.
template <class T, size_t N, class Member>
void Members(FieldIo& io, int16_t& count, T (&members)[N], Member member) {
    // The count goes ahead of the members, so on a read the loop below runs on the value just
    // taken from the file. A count of 0 or less makes no pass and leaves `members` untouched.
    io.B("Member_Count", count);
    if (!io.Reading())
        io.AtMost("Member_Count", count, static_cast<int64_t>(N),
                  [&] { return "= " + std::to_string(count) + "; the list holds at most " + std::to_string(N); });
    for (int j = 0; j < count; ++j) {
        // Checked before `member(j)` indexes the array: with a count of N + 1, places 0 to N - 1
        // are handled and j == N stops here instead of running past the end.
        if (j >= static_cast<int>(N)) io.Fail("more members than the list holds");
        member(j);
    }
}

}  // namespace

// One field list serves both directions, so the order of the calls is the order in the file:
// moving, adding or dropping a call changes what is read as well as what is written.
void ChannelsSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.Channels), ListForm{"Channel", 2, 2, 0}, CountSavedChannels, kUsedEntry,
        EachEntry([](ChannelRecord& c, int i) {
            c.ID = static_cast<int16_t>(i + 1);
            // An entry is free after this reset and in use only once the next callback has set
            // Valid to 1.
            c.Valid = 0;
            c.Contact_Ref = -1;
        }),
        [](ChannelRecord& c) { c.Valid = 1; },
        [&io](ChannelRecord& c) {
            io.S("RX_Fre", c.RX_Fre, 5, 4);
            io.B("Offset_Dir", c.Offset_Dir);
            // Carries no field itself. It stands after RX_Fre and Offset_Dir, so on a read the
            // channel already holds both when `io` is given it.
            io.InChannel(c);
            // Offset_Dir decides how this applies: 1 adds it to RX_Fre, 2 subtracts it. With 439.0
            // received, an offset of 7.6 and direction 2, the channel transmits on 431.4.
            io.S("Offset_Fre", c.Offset_Fre, 5, 4);
            io.B("CH_Type", c.CH_Type);
            io.B("Power", c.Power);
            io.B("Band_Width", c.Band_Width);
            io.B("Reverse", c.Reverse);
            io.B("TX_Forbid", c.TX_Forbid);
            io.B("Call_Confirm", c.Call_Confirm);
            io.B("Talk_Around", c.Talk_Around);
            // Both tones are carried whatever the type: type 1 uses the CTCSS field, type 2 the
            // DCS field, and the other keeps its value.
            io.B("Dec_Type", c.Dec_Type);
            io.B("Dec_CTCSS", c.Dec_CTCSS);
            io.I2("Dec_DCS", c.Dec_DCS);
            io.B("Enc_Type", c.Enc_Type);
            io.B("Enc_CTCSS", c.Enc_CTCSS);
            io.I2("Enc_DCS", c.Enc_DCS);
            io.I2("Define_CTCSS", c.Define_CTCSS);
            // A position in `doc.Contacts` counted from 0, as Own_ID is in `doc.RadioIds`;
            // reordering either list means renumbering these.
            io.L("Call_ID_Index", c.Call_ID_Index, 2);
            io.B("Own_ID", c.Own_ID);
            io.B("Ptt_ID", c.Ptt_ID);
            // Its choices depend on CH_Type: odd types take the digital busy-lock choices, even
            // ones the analog.
            io.B("RepLock", c.RepLock);
            io.B("SQLCON", c.SQLCON);
            // Counted from 0 with 255 for none, while GroupID counts from 1 with 0 for none: a 4
            // in both means `ScanLists[4]` but `GroupLists[3]`.
            io.B("ScanList", c.ScanList);
            io.B("GroupID", c.GroupID);
            io.B("RPGA", c.RPGA);
            io.B("RPGRCODE_2T", c.RPGRCODE_2T);
            io.B("RPGRCODE_5T", c.RPGRCODE_5T);
            io.B("DTMFCode", c.DTMFCode);
            io.B("CC", c.CC);
            io.B("Slot", c.Slot);
            io.B("TDMA", c.TDMA);
            io.B("TDMA_Adaptive", c.TDMA_Adaptive);
            io.B("Relay", c.Relay);
            io.B("EMG_Key", c.EMG_Key);
            io.B("Lone_Work", c.Lone_Work);
            io.B("Encrypt_Type", c.Encrypt_Type);
            io.Z("Name", c.Name, 16);
            io.B("R2ToneDecGroup", c.R2ToneDecGroup);
            if (io.Has(1237)) {
                io.B("Ranging", c.Ranging);
                io.B("Direct_Mode", c.Direct_Mode);
            } else if (io.Reading()) {
                // Without this, a file lacking the two fields would leave in them whatever the
                // entry held before.
                c.Ranging = c.Direct_Mode = 0;
            }
        });
}

void RadioIdsSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.RadioIds), ListForm{"Radio ID", 1, 1, 0}, CountSavedRadioIds, kUsedEntry,
        EachEntry([](RadioIdRecord& r, int i) {
            r.ID = static_cast<int16_t>(i + 1);
            r.Valid = 0;
        }),
        [](RadioIdRecord& r) { r.Valid = 1; },
        [&io](RadioIdRecord& r) {
            io.L("Radio_ID", r.Radio_ID, 3);
            io.Z("Name", r.Name, 16);
        });
}

void ZonesSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.Zones), ListForm{"Zone", 1, 1, 0}, CountSavedZones, kUsedEntry, EachEntry(ResetZoneEntry),
        [](ZoneRecord& z) { z.Valid = 1; },
        [&io](ZoneRecord& z) {
            Members(io, z.Member_Count, z.Members, [&](int j) { io.I2("member", z.Members[j]); });
            // A channel number like those in Members, not a place in the list: with members 4 and
            // 9, a value of 9 selects the second member.
            io.I2("Cur_CH", z.Cur_CH);
            io.I2("Cur_Sub_CH", z.Cur_Sub_CH);
            io.Z("Name", z.Name, 16);
        });
}

void ScanListsSection(FieldIo& io, Codeplug& doc) {
    // A read leaves the per-member values as they were.
    ListSection(
        io, std::span(doc.ScanLists), ListForm{"Scan list", 1, 1, 0}, CountSavedScanLists, kUsedEntry,
        EachEntry(ResetScanListEntry), [](ScanListRecord& s) { s.Valid = 1; },
        [&io](ScanListRecord& s) {
            io.Z("Name", s.Name, 16);
            io.B("Scan_Mode", s.Scan_Mode);
            io.B("Priority_Mode", s.Priority_Mode);
            // Shifted by two against Members: the first channel is 2 here and 0 there.
            io.I2("Priority_CH1", s.Priority_CH1);
            io.I2("Priority_CH2", s.Priority_CH2);
            io.B("Return_CH", s.Return_CH);
            io.B("Back_Scan_A", s.Back_Scan_A);
            io.B("Back_Scan_B", s.Back_Scan_B);
            io.B("RX_Resume", s.RX_Resume);
            io.B("TX_Resume", s.TX_Resume);
            Members(io, s.Member_Count, s.Members, [&](int j) {
                // The value precedes its member, and both arrays share the index j, so code that
                // moves a member must move its value too.
                io.B("member value", s.Member_Flags[j]);
                io.I2("member", s.Members[j]);
            });
        });
}

void AddressBookSection(FieldIo& io, Codeplug& doc) {
    ListSection(
        io, std::span(doc.AddressBook), ListForm{"Address book entry", 1, 1, 0}, CountSavedAddressBook, kUsedEntry,
        EachEntry(ResetAddressBookEntry), [](AddressBookRecord& a) { a.Valid = 1; },
        [&io](AddressBookRecord& a) {
            // Goes first because the size of the number below is taken from it.
            io.B("Number_Len", a.Number_Len);
            io.MendCode("Number", a.Number, CodeField::AddressBookNumber, "Number_Len", a.Number_Len);
            // An entry that sends no digits stays (only the user knows its
            // number) but is named: no write can send it.
            if (io.Mending() && a.Number_Len < 1) [[unlikely]]
                io.WithoutDigits("Number", CodeWithLength("\"" + VisibleText(a.Number.U16()) + "\"", a.Number_Len));
            // The number takes exactly Number_Len bytes. With a length of 0 the
            // format has one byte for it: an empty number is that one 0 byte.
            io.F("Number", a.Number, a.Number_Len > 0 ? a.Number_Len : 1);
            io.Z("Name", a.Name, 15);
        });
}

}  // namespace vq
