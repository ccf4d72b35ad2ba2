/*
 * Fills the working document's lists with values computed from each row's index, so each run gives
 * the same content. The factory data and the channel template are reset first, because the
 * channels are copied from that template. References between lists are index arithmetic with a
 * modulus that keeps them in range, so the counts and the formulas must be changed together. Text
 * supplies names of full width.
 */
#include "support/usable_document.h"

#include <cstdio>
#include <span>
#include <string>

#include "datamodel/band.h"
#include "datamodel/channel_template.h"
#include "datamodel/defaults.h"

namespace vq::test {
namespace {

// A text of exactly `width` characters that tells its entry apart.
std::string Text(const char* prefix, size_t i, size_t width) {
    // Text("Contact ", 3, 16) starts as "Contact 3", 9 characters; the first pad letter is 'a' +
    // (9 + 3) % 26 = 'm', giving "Contact 3mnopqrs".
    std::string t = std::string(prefix) + std::to_string(i);
    while (t.size() < width) t += static_cast<char>('a' + (t.size() + i) % 26);
    // Cuts what is too long, digits included: with the prefix "C" and width 8, numbers of up to 7
    // digits stay whole.
    return t.substr(0, width);
}

// Contacts alternate private (even rows) and group calls (odd rows), so that
// group lists have group contacts to name.
constexpr int16_t kPrivateCall = 0;
constexpr int16_t kGroupCall = 1;
constexpr size_t kMostFriends = 65535;

// Even row i is private contact number i / 2, so in the digital list the friends end at row 131068
// at the latest.
void FillContacts(std::span<ContactRecord> list, bool digital) {
    for (size_t i = 0; i < list.size(); ++i) {
        ContactRecord& c = list[i];
        ResetContactEntry(c, static_cast<int>(i));
        c.Valid = 1;
        c.Call_Type = i % 2 == 0 ? kPrivateCall : kGroupCall;
        c.Radio_ID = static_cast<int32_t>(i + 1);
        // Changes every two rows, so both private and group contacts get both values: rows 0 and 1
        // have 0, rows 2 and 3 have 1.
        c.Ring_Flag = static_cast<int16_t>(i / 2 % 2);
        c.Name.Set(Text("Contact ", i, 16));
        c.City.Set(Text("City ", i, 15));
        c.Call_Sign.Set(Text("C", i, 8));
        c.State.Set(Text("State ", i, 16));
        c.Country.Set(Text("Country ", i, 16));
        c.Remarks.Set(Text("Remarks ", i, 16));
        // Only the digital list keeps friends, only private ones, and the
        // data file counts them in two bytes.
        c.Friend = digital && c.Call_Type == kPrivateCall && i / 2 < kMostFriends ? 1 : 0;
    }
}

}  // namespace

void FillEveryListAsEdited() {
    InitAllData();
    Codeplug& cp = WorkingData();
    ResetChannelTemplate();
    const double lowest = BandRanges.BandRxLow[0];
    for (int n = 1; n <= kChannelCount; ++n) {
        // 12.5 kHz apart from the bottom of the receive range: 4002 channels
        // span 50 MHz.
        const double rx = lowest + 0.0125 * n;
        // The channel number counts from 1 while the record below sits at n - 1.
        CreateChannelFromTemplate(n, rx, 0, 0);
        ChannelRecord& c = cp.Channels[static_cast<size_t>(n - 1)];
        const size_t i = static_cast<size_t>(n - 1);
        c.CH_Type = static_cast<int16_t>(i % 2);  // analog, digital
        // Only digital channels get a contact, a radio ID and a group list; analog ones keep what
        // the template gave them.
        if (c.CH_Type == 1) {
            c.Call_ID_Index = static_cast<int32_t>(i % kContactCount);
            c.Own_ID = static_cast<int16_t>(i % kRadioIdCount);
            // Runs from 1 to kGroupListCount, unlike the contact and radio ID indices, which start
            // at 0.
            c.GroupID = static_cast<int16_t>(i % kGroupListCount + 1);
        }
        c.ScanList = static_cast<int16_t>(i % kScanListCount);
    }
    for (size_t i = 0; i < cp.RadioIds.size(); ++i) {
        RadioIdRecord& r = cp.RadioIds[i];
        r.ID = static_cast<int16_t>(i + 1);
        r.Valid = 1;
        r.Radio_ID = static_cast<int32_t>(1000 + i);
        r.Name.Set(Text("Radio ID ", i, 16));
    }
    for (size_t i = 0; i < cp.Zones.size(); ++i) {
        ZoneRecord& z = cp.Zones[i];
        ResetZoneEntry(z, static_cast<int>(i));
        z.Valid = 1;
        z.Name.Set(Text("Zone ", i, 16));
        z.Member_Count = kZoneMemberCount;
        // Zone i takes consecutive channels from index i * 7, wrapping at 4000: zone 2 starts 14,
        // 15, 16. Consecutive indices keep a zone from naming a channel twice while it has at most
        // 4000 members.
        for (int j = 0; j < kZoneMemberCount; ++j)
            z.Members[j] = static_cast<int16_t>((i * 7 + static_cast<size_t>(j)) % 4000);
        // The two current channels are taken from the zone's own members, so they must be set
        // after the loop.
        z.Cur_CH = z.Members[0];
        z.Cur_Sub_CH = z.Members[1];
    }
    for (size_t i = 0; i < cp.ScanLists.size(); ++i) {
        ScanListRecord& s = cp.ScanLists[i];
        ResetScanListEntry(s, static_cast<int>(i));
        s.Valid = 1;
        s.Name.Set(Text("Scan ", i, 16));
        s.Member_Count = kScanMemberCount;
        // The same scheme as for zones, with a step of 11: scan list 2 starts at channel index 22.
        for (int j = 0; j < kScanMemberCount; ++j) {
            s.Member_Flags[j] = 0;
            s.Members[j] = static_cast<int16_t>((i * 11 + static_cast<size_t>(j)) % 4000);
        }
    }
    for (size_t i = 0; i < cp.AddressBook.size(); ++i) {
        AddressBookRecord& a = cp.AddressBook[i];
        ResetAddressBookEntry(a, static_cast<int>(i));
        a.Valid = 1;
        // Stays at 14 digits and differs in each row: row 2 gets 10000000015838.
        const std::string number = std::to_string(10000000000000 + i * 7919);
        a.Number.Set(number);
        a.Number_Len = static_cast<int16_t>(number.size());
        a.Name.Set(Text("Address ", i, 15));
    }
    FillContacts(cp.Contacts, false);
    FillContacts(cp.DigitalContactList, true);
    for (size_t i = 0; i < cp.PresetMessages.size(); ++i) {
        MessageRecord& m = cp.PresetMessages[i];
        ResetPresetMessageEntry(m, static_cast<int>(i));
        m.Valid = 1;
        m.Text.Set(Text("Message ", i, kMessageTextLength));
    }
    for (size_t i = 0; i < cp.FmChannels.size(); ++i) {
        FmChannel& f = cp.FmChannels[i];
        ResetFmChannelEntry(f, static_cast<int>(i));
        f.Valid = 1;
        f.Scan = 1;
        // Counts in whole hundredths and divides once, so no rounding error builds up from row to
        // row: row 1 gives 7630 / 100 = 76.3.
        f.Fre = static_cast<double>(7600 + 30 * i) / 100;  // 76.00 - 106.00 MHz
    }
    for (size_t i = 0; i < cp.GroupLists.size(); ++i) {
        GroupListRecord& g = cp.GroupLists[i];
        ResetGroupListEntry(g, static_cast<int>(i));
        g.Valid = 1;
        g.Name.Set(Text("Group list ", i, 35));
        // Each member is an odd row, which FillContacts makes a group call: list 2, member 0 gives
        // 26 * 2 + 1 = 53 when half the contacts number more than 26. Members stay distinct while
        // kGroupMemberCount is at most kContactCount / 2.
        g.Member_Count = kGroupMemberCount;
        // Group contacts only, each once.
        for (int j = 0; j < kGroupMemberCount; ++j)
            g.Members[j] = static_cast<int32_t>((i * 13 + static_cast<size_t>(j)) % (kContactCount / 2) * 2 + 1);
    }
    for (size_t i = 0; i < cp.AutoRepeaterOffsets.size(); ++i)
        cp.AutoRepeaterOffsets[i].Offset_Fre = static_cast<double>(10 + 10 * i) / 100;  // 0.1 - 25 MHz
    for (size_t i = 0; i < cp.RoamChannels.size(); ++i) {
        RoamChannel& r = cp.RoamChannels[i];
        r.Valid = 1;
        // Steps of 12.5 kHz from 430 MHz, with transmit 5 MHz above receive: row 1 has 430.0125
        // and 435.0125.
        r.RX_Fre = static_cast<double>(43000000 + 1250 * i) / 100000;
        r.TX_Fre = static_cast<double>(43500000 + 1250 * i) / 100000;
        // The cycles of 17 and 3 share no factor, so a pair of CC and Slot repeats only after 51
        // rows.
        r.CC = static_cast<uint8_t>(i % 17);   // 16 follows the channel
        r.Slot = static_cast<uint8_t>(i % 3);  // 2 follows the channel
        r.Name.Set(Text("Roam ", i, 16));
    }
}

}  // namespace vq::test
