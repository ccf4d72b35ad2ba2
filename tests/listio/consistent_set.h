// A document whose lists a set of list files carries back exactly: the lists
// of FillLists with every reference pointing at an entry in use that its
// name finds first, members distinct, and names that the conflict check
// lets pass. And the comparison of two documents over what list files carry.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/extended_switches.h"
#include "list_fill.h"
#include "platform/codepage.h"

namespace vq::test {

// A name of the entry: the texts of FillLists less "|", which member cells
// put between names.
inline std::string MemberName(const char* stem, size_t i, size_t bytes, bool ascii = false) {
    std::string t = Text(stem, i, bytes, ascii);
    std::replace(t.begin(), t.end(), '|', '/');
    return t;
}

// Fills the first `rows` entries of every list (all of them by default);
// the others are not in use. With `repeatNames` channels and contacts come
// in pairs of one name, told apart by their frequencies and radio IDs, as
// SameName allows.
inline void FillConsistentSet(Codeplug& d, bool repeatNames, size_t rows = 1u << 20) {
    FillLists(d);
    auto used = [rows](size_t count) { return std::min(count, rows); };
    const size_t channels = used(kMemoryChannelCount);
    const size_t contacts = used(kContactCount);
    const size_t radioIds = used(kRadioIdCount);
    const size_t lists = used(kZoneCount);
    // Group-call contacts are those of index 3k + 1.
    const size_t groupContacts = std::max<size_t>(1, (contacts + 1) / 3);

    for (size_t i = 0; i < d.Channels.size(); ++i) {
        ChannelRecord& c = d.Channels[i];
        const bool vfo = i >= static_cast<size_t>(kMemoryChannelCount);
        c.Valid = vfo || i < channels ? 1 : 0;
        c.Name.Set(MemberName("Ch", repeatNames ? i / 2 : i, 16));
        c.Call_ID_Index = static_cast<int32_t>(i * 3 % contacts);
        c.Own_ID = static_cast<int16_t>(i % radioIds);
        c.ScanList = static_cast<int16_t>(i % 5 == 0 ? 255 : i % lists);
        c.GroupID = static_cast<int16_t>(i % (lists + 1));
    }
    for (size_t i = 0; i < d.Contacts.size(); ++i) {
        ContactRecord& c = d.Contacts[i];
        c.Valid = i < contacts ? 1 : 0;
        c.Name.Set(MemberName("Contact", repeatNames ? i / 2 : i, 16, true));
    }
    for (size_t i = radioIds; i < d.RadioIds.size(); ++i) d.RadioIds[i].Valid = 0;
    for (size_t i = used(kAddressBookCount); i < d.AddressBook.size(); ++i) d.AddressBook[i].Valid = 0;
    for (size_t i = used(kDigitalContactCount); i < d.DigitalContactList.size(); ++i) d.DigitalContactList[i].Valid = 0;

    for (size_t i = 0; i < d.Zones.size(); ++i) {
        ZoneRecord& z = d.Zones[i];
        z.Valid = i < lists ? 1 : 0;
        z.Name.Set(Text("Zone", i, 16));
        const int count = static_cast<int>(std::min<size_t>(i * 37 % kZoneMemberCount + 1, channels));
        z.Member_Count = static_cast<int16_t>(count);
        for (int j = 0; j < kZoneMemberCount; ++j)
            z.Members[j] = j < count ? static_cast<int16_t>((i * 7 + static_cast<size_t>(j) * 13) % channels) : -1;
        z.Cur_CH = z.Members[i % static_cast<size_t>(count)];
        z.Cur_Sub_CH = z.Members[(i + 1) % static_cast<size_t>(count)];
    }
    for (size_t i = 0; i < d.ScanLists.size(); ++i) {
        ScanListRecord& s = d.ScanLists[i];
        s.Valid = i < lists ? 1 : 0;
        const int count = static_cast<int>(std::min<size_t>(i * 7 % kScanMemberCount + 1, channels));
        s.Member_Count = static_cast<int16_t>(count);
        for (int j = 0; j < kScanMemberCount; ++j) {
            s.Members[j] = j < count ? static_cast<int16_t>((i * 11 + static_cast<size_t>(j) * 17) % channels) : -1;
            s.Member_Flags[j] = 0;
        }
        auto priority = [&](size_t k) {
            switch (k % 4) {
                case 0: return int16_t{0};
                case 1: return int16_t{1};
                default: return static_cast<int16_t>(k * 5 % channels + 2);
            }
        };
        s.Priority_CH1 = priority(i);
        s.Priority_CH2 = priority(i + 2);
        s.Scan_Mode = static_cast<uint8_t>(i % 2);
        s.Priority_Mode = static_cast<uint8_t>(i % 4);
        s.Return_CH = static_cast<uint8_t>(i % 8);
        s.Back_Scan_A = static_cast<uint8_t>(i % 256);
        s.Back_Scan_B = static_cast<uint8_t>((i + 1) % 256);
        s.RX_Resume = static_cast<uint8_t>((i + 2) % 256);
        s.TX_Resume = static_cast<uint8_t>((i + 3) % 256);
    }
    for (size_t i = 0; i < d.GroupLists.size(); ++i) {
        GroupListRecord& g = d.GroupLists[i];
        g.Valid = i < lists ? 1 : 0;
        const int count = static_cast<int>(std::min<size_t>(i % kGroupMemberCount + 1, groupContacts));
        g.Member_Count = static_cast<int16_t>(count);
        for (int j = 0; j < kGroupMemberCount; ++j)
            g.Members[j] =
                j < count ? static_cast<int32_t>(3 * ((i * 5 + static_cast<size_t>(j)) % groupContacts) + 1) : -1;
    }
    OneKeySettings& keys = d.RadioSettings.OneKey;
    for (size_t i = 0; i < kOneKeyCount; ++i) {
        OneKeyEntry& e = keys.One_Keys[i];
        if (e.Key_Choice == 1)
            e.Contact_No = static_cast<int32_t>(i % 3 + 1);  // quick calls 1 to 3 are set up
        else if (e.Key_Choice == 2)
            e.Contact_No = static_cast<int32_t>(i * 401 % contacts + 1);
        else
            e.Contact_No = 0;
    }
}

namespace carried {

template <std::size_t N>
void Canon(FixedText<N>& t) {
    t.Set(t.Str());
}

// Members beyond the count are no members.
template <typename T>
void DropStaleMembers(T* members, int16_t count, int capacity) {
    for (int j = std::max<int>(count, 0); j < capacity; ++j) members[j] = -1;
}

// Entries not in use: what they hold is no list's business.
template <typename List>
void ClearUnused(List& list) {
    for (auto& e : list)
        if (!IsUsed(e.Valid)) e = {};
}

// Clears what list files do not carry, and writes texts as the lists read
// them (trimmed, cut at a NUL).
inline void Canon(Codeplug& d) {
    ClearUnused(d.Channels);
    ClearUnused(d.RadioIds);
    ClearUnused(d.Zones);
    ClearUnused(d.ScanLists);
    ClearUnused(d.AddressBook);
    ClearUnused(d.Contacts);
    ClearUnused(d.DigitalContactList);
    ClearUnused(d.PresetMessages);
    ClearUnused(d.FmChannels);
    ClearUnused(d.GroupLists);
    ClearUnused(d.RadioSettings.FiveTone.Tone_Codes);
    ClearUnused(d.RadioSettings.TwoTone.Tone_Codes);
    ClearUnused(d.RadioSettings.OneKey.Status_Messages);
    ClearUnused(d.RoamChannels);
    for (ChannelRecord& c : d.Channels) {
        c.ID = 0;
        c.Contact_Ref = 0;
        Canon(c.Name);
    }
    for (RadioIdRecord& r : d.RadioIds) {
        r.ID = 0;
        Canon(r.Name);
    }
    for (ZoneRecord& z : d.Zones) {
        z.ID = 0;
        DropStaleMembers(z.Members, z.Member_Count, kZoneMemberCount);
        Canon(z.Name);
    }
    for (ScanListRecord& s : d.ScanLists) {
        s.ID = 0;
        for (int16_t& f : s.Member_Flags) f = 0;
        DropStaleMembers(s.Members, s.Member_Count, kScanMemberCount);
        Canon(s.Name);
    }
    for (AddressBookRecord& a : d.AddressBook) {
        a.ID = 0;
        Canon(a.Number);
        Canon(a.Name);
    }
    for (std::span<ContactRecord> list :
         {std::span<ContactRecord>(d.Contacts), std::span<ContactRecord>(d.DigitalContactList)}) {
        const bool digital = list.data() == d.DigitalContactList.data();
        for (ContactRecord& c : list) {
            c.ID = 0;
            // The contact list keeps no friend marks.
            if (!digital) c.Friend = 0;
            for (auto* t : {&c.Name, &c.State, &c.Country, &c.Remarks}) Canon(*t);
            Canon(c.City);
            Canon(c.Call_Sign);
        }
    }
    for (MessageRecord& m : d.PresetMessages) {
        const MessageRecord keep = m;
        m = MessageRecord{};
        m.Valid = keep.Valid;
        m.Text = keep.Text;
        Canon(m.Text);
    }
    for (FmChannel& f : d.FmChannels) f.ID = 0;
    d.FmChannels.back() = FmChannel{};  // the FM VFO
    for (GroupListRecord& g : d.GroupLists) {
        g.ID = 0;
        DropStaleMembers(g.Members, g.Member_Count, kGroupMemberCount);
        Canon(g.Name);
    }
    RadioSettingsRecord& rs = d.RadioSettings;
    for (FiveToneCode& c : rs.FiveTone.Tone_Codes) {
        c.ID = 0;
        c.Carried = 0;
        Canon(c.Code);
        Canon(c.Text);
    }
    for (TwoToneCode& c : rs.TwoTone.Tone_Codes) {
        c.ID = 0;
        Canon(c.Name);
    }
    for (DtmfCode& c : rs.Dtmf.Dtmf_Codes) Canon(c.Code);
    for (StatusMessage& m : rs.OneKey.Status_Messages) {
        m.ID = 0;
        Canon(m.Text);
    }
    for (OneKeyEntry& e : rs.OneKey.One_Keys) {
        e.Option16 = 0;
        e.Option18 = 0;
    }
    for (RoamChannel& r : d.RoamChannels) Canon(r.Name);
}

template <typename List>
std::string FirstDifference(const char* name, const List& a, const List& b) {
    for (size_t i = 0; i < std::size(a); ++i)
        if (!(a[i] == b[i])) return std::string(name) + "[" + std::to_string(i) + "]";
    return {};
}

}  // namespace carried

// The first entry, over every list that list files carry, whose carried
// fields differ between the two documents; "" when none does.
inline std::string CarriedDifference(const Codeplug& original, const Codeplug& imported) {
    const auto a = std::make_unique<Codeplug>(original);
    const auto b = std::make_unique<Codeplug>(imported);
    carried::Canon(*a);
    carried::Canon(*b);
    const RadioSettingsRecord& x = a->RadioSettings;
    const RadioSettingsRecord& y = b->RadioSettings;
    using carried::FirstDifference;
    for (const std::string& d : {
             FirstDifference("Channels", a->Channels, b->Channels),
             FirstDifference("RadioIds", a->RadioIds, b->RadioIds),
             FirstDifference("Zones", a->Zones, b->Zones),
             FirstDifference("ScanLists", a->ScanLists, b->ScanLists),
             FirstDifference("AddressBook", a->AddressBook, b->AddressBook),
             FirstDifference("Contacts", a->Contacts, b->Contacts),
             FirstDifference("PresetMessages", a->PresetMessages, b->PresetMessages),
             FirstDifference("FmChannels", a->FmChannels, b->FmChannels),
             FirstDifference("GroupLists", a->GroupLists, b->GroupLists),
             FirstDifference("FiveToneCodes", x.FiveTone.Tone_Codes, y.FiveTone.Tone_Codes),
             FirstDifference("TwoToneCodes", x.TwoTone.Tone_Codes, y.TwoTone.Tone_Codes),
             FirstDifference("DtmfCodes", x.Dtmf.Dtmf_Codes, y.Dtmf.Dtmf_Codes),
             FirstDifference("QuickCalls", x.OneKey.Quick_Calls, y.OneKey.Quick_Calls),
             FirstDifference("StatusMessages", x.OneKey.Status_Messages, y.OneKey.Status_Messages),
             FirstDifference("OneKeys", x.OneKey.One_Keys, y.OneKey.One_Keys),
             FirstDifference("DigitalContacts", a->DigitalContactList, b->DigitalContactList),
             FirstDifference("AutoRepeaterOffsets", a->AutoRepeaterOffsets, b->AutoRepeaterOffsets),
             FirstDifference("RoamChannels", a->RoamChannels, b->RoamChannels),
         })
        if (!d.empty()) return d;
    return {};
}

// The document of the tests that export a row of every kind: the first
// `rows` entries of every list in use, in GBK, every contact column's switch
// on so that the exports write every column.
inline void FillEveryKindForExport(size_t rows) {
    SetSystemCodePage(CodePage::Gbk);
    ExtendedSwitches.fill(1);
    InitAllData();
    FillConsistentSet(WorkingData(), false, rows);
}

}  // namespace vq::test
