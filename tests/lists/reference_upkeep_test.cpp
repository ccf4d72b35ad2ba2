/*
 * Checks that references between the lists stay correct when an entry is stored, deleted, swapped
 * or renumbered. The caller changes the record first and then calls the update routine with the
 * entry's number and its former state; the routine compares that with the present record and mends
 * zones, scan lists, channels, keys and settings. A recorded hook shows which grids are asked to
 * refill. The last tests cover the renumbering of contacts, one at a time and in a single pass.
 */
#include "lists/reference_upkeep.h"

#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "datamodel/main_window_hooks.h"
#include "lists/record_lookups.h"
#include "support/clear_lists.h"
#include "support/test_seed.h"

namespace vq {
namespace {

// Works on WorkingData, the document the grids show, and records which grids
// the upkeep asks the main window to refill.
class UpkeepTest : public ::testing::Test {
protected:
    Codeplug& cp = WorkingData();
    std::vector<int> refills;

    void SetUp() override {
        test::ClearLists(cp);
        // The hook refers to this fixture, so TearDown must remove it before the object goes.
        MainWindow().ReShow_GridData = [this](int t) { refills.push_back(t); };
    }
    void TearDown() override {
        MainWindow().ReShow_GridData = nullptr;
        test::ClearLists(cp);
    }
    // Takes a channel number starting at 1, whereas the helpers below take an index. CH_Type 1 and
    // 3 count as digital, 0 and 2 as analog.
    ChannelRecord& Channel(int number, int16_t type = 1) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(number - 1)];
        c.ID = static_cast<int16_t>(number);
        c.Valid = 1;
        c.CH_Type = type;
        return c;
    }
    // Members are channel indexes from 0, so channel 5 is written as 4. The copy has no limit of
    // its own: the list must fit the record's places.
    ZoneRecord& Zone(int i, std::initializer_list<int16_t> members) {
        ZoneRecord& z = cp.Zones[static_cast<size_t>(i)];
        z.Valid = 1;
        z.Member_Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), z.Members);
        return z;
    }
    ScanListRecord& Scan(int i, std::initializer_list<int16_t> members) {
        ScanListRecord& s = cp.ScanLists[static_cast<size_t>(i)];
        s.Valid = 1;
        s.Member_Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), s.Members);
        return s;
    }
    GroupListRecord& Group(int i, std::initializer_list<int32_t> members) {
        GroupListRecord& g = cp.GroupLists[static_cast<size_t>(i)];
        g.Valid = 1;
        g.Member_Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), g.Members);
        return g;
    }
    ContactRecord& Contact(int i, int16_t callType) {
        ContactRecord& k = cp.Contacts[static_cast<size_t>(i)];
        k.Valid = 1;
        k.Call_Type = callType;
        return k;
    }
    template <typename R>
    static std::vector<int> Members(const R& r) {
        // A negative count is read as no members.
        return std::vector<int>(r.Members, r.Members + std::max<int>(r.Member_Count, 0));
    }
    // Deletes in the order the upkeep relies on: the record goes out of use first, then the
    // routine gets the former state. Called before the change, it would see no difference.
    void DeleteChannel(int number) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(number - 1)];
        const int16_t old = c.Valid;
        c.Valid = 0;
        UpdateChannelRefs(number, old);
    }
};

TEST_F(UpkeepTest, AChannelOutOfUseLeavesZonesAndScanLists) {
    for (int n = 1; n <= 12; ++n) Channel(n, static_cast<int16_t>(n % 2));  // odd numbers digital
    ZoneRecord& moved = Zone(0, {2, 4, 6, 4});
    moved.Cur_CH = 4;
    moved.Cur_Sub_CH = 2;
    // After the loss of index 4 both remaining members are 7, so no second, different channel is
    // left to choose.
    ZoneRecord& allEqual = Zone(1, {4, 7, 7});
    allEqual.Cur_CH = allEqual.Cur_Sub_CH = 4;
    ZoneRecord& subMoves = Zone(2, {4, 9, 8});
    subMoves.Cur_CH = 9;
    subMoves.Cur_Sub_CH = 4;
    ZoneRecord& emptied = Zone(3, {4});
    OptionRecord& o = cp.RadioSettings.Options;
    o.Zone_A = 3;
    // Zone_A and Zone_B hold a zone index, the priority zones an index plus 1 with 0 for none.
    o.Zone_B = 2;
    o.Priority_Zone_A = 1;
    o.Priority_Zone_B = 4;  // zone index 3
    ScanListRecord& scan = Scan(0, {4, 1, 3});
    // Priority values are the channel index plus 2: 6 names the channel that goes.
    scan.Priority_CH1 = 6;  // channel index 4
    scan.Priority_CH2 = 3;  // channel index 1, still a member
    ScanListRecord& scanEmptied = Scan(1, {4});
    scanEmptied.Priority_CH1 = 1;
    ScanListRecord& scanKept = Scan(2, {0, 4});
    scanKept.Priority_CH1 = 1;
    scanKept.Priority_CH2 = 0;
    cp.Channels[9].ScanList = 1;
    cp.Channels[10].ScanList = 2;
    AlarmSettings& alarm = cp.RadioSettings.Alarm;
    alarm.Alarm_CH = 4;    // channel 5, which goes
    alarm.D_Alarm_CH = 2;  // channel 3, digital, stays

    DeleteChannel(5);  // index 4

    EXPECT_EQ(Members(moved), (std::vector<int>{2, 6, 4}));  // only the first place goes
    // The current channel was the deleted one and falls back to the first remaining member, 2. The
    // second one named index 2 all along and is left alone, even though both are now equal.
    EXPECT_EQ(moved.Cur_CH, 2);
    EXPECT_EQ(moved.Cur_Sub_CH, 2);
    EXPECT_EQ(Members(allEqual), (std::vector<int>{7, 7}));
    EXPECT_EQ(allEqual.Cur_CH, 7);
    EXPECT_EQ(allEqual.Cur_Sub_CH, 7);  // no member differs from A
    EXPECT_EQ(subMoves.Cur_CH, 9);
    // The replacement for the second channel is the first member other than the current channel:
    // from {9, 8} with 9 current, that is 8.
    EXPECT_EQ(subMoves.Cur_Sub_CH, 8);
    // A zone that loses its last member goes out of use, and this in turn sets off the upkeep of
    // the zone references.
    EXPECT_EQ(emptied.Valid, 0);
    // Nothing names the zone that went out of use.
    EXPECT_EQ(o.Zone_A, 0);
    EXPECT_EQ(o.Zone_B, 2);
    EXPECT_EQ(o.Priority_Zone_A, 1);
    EXPECT_EQ(o.Priority_Zone_B, 0);

    EXPECT_EQ(Members(scan), (std::vector<int>{1, 3}));
    EXPECT_EQ(scan.Priority_CH1, 0);
    EXPECT_EQ(scan.Priority_CH2, 3);
    EXPECT_EQ(scanEmptied.Valid, 0);
    // The emptied scan list loses its priority value 1 as well, while the list that keeps its
    // members also keeps its 1.
    EXPECT_EQ(scanEmptied.Priority_CH1, 0);
    EXPECT_EQ(scanKept.Priority_CH1, 1);
    EXPECT_EQ(scanKept.Priority_CH2, 0);
    // The channel named the scan list that was emptied; 255 means none.
    EXPECT_EQ(cp.Channels[9].ScanList, 255);
    EXPECT_EQ(cp.Channels[10].ScanList, 2);

    EXPECT_EQ(alarm.Alarm_CH, 1);  // the first analog channel, channel 2
    EXPECT_EQ(alarm.D_Alarm_CH, 2);
    // One request for the zone grid, although several zones changed.
    EXPECT_EQ(refills, std::vector<int>{2});
}

TEST_F(UpkeepTest, StoringAChannelInTheSameStateOnlyMovesTheAlarmChannels) {
    Channel(1, 0);
    Channel(2, 3);
    ChannelRecord& stored = Channel(3, 1);
    Zone(0, {2, 0});
    ScanListRecord& s = Scan(0, {0});
    s.Priority_CH1 = 40;                    // not a member, but left while nothing left use
    cp.RadioSettings.Alarm.Alarm_CH = 2;    // channel 3 is digital: not an alarm channel of the analog list
    cp.RadioSettings.Alarm.D_Alarm_CH = 7;  // not used
    stored.CH_Type = 1;

    // The former state 1 equals the present one, so nothing entered or left use, and zones and
    // priority channels are not looked at.
    UpdateChannelRefs(3, 1);

    // The first channel of the analog family is channel 1, index 0.
    EXPECT_EQ(cp.RadioSettings.Alarm.Alarm_CH, 0);
    EXPECT_EQ(cp.RadioSettings.Alarm.D_Alarm_CH, 1);  // channel 2, mixed of the digital family
    EXPECT_EQ(Members(cp.Zones[0]), (std::vector<int>{2, 0}));
    EXPECT_EQ(s.Priority_CH1, 40);
    EXPECT_TRUE(refills.empty());

    // A VFO that enters use revalidates the priority channels and refills the zones.
    cp.Channels[4000].Valid = 1;
    // The former state 0 against a record now in use makes this an entry into use.
    UpdateChannelRefs(4001, 0);
    // 40 means index 38, which is not a member of the scan list.
    EXPECT_EQ(s.Priority_CH1, 0);
    EXPECT_EQ(refills, std::vector<int>{2});
}

TEST_F(UpkeepTest, ChannelsFollowTheirRadioId) {
    // Channels 1 to 3 name the radio ID at index 2. Channel 4 names index 0, which is not in use.
    for (int n = 1; n <= 4; ++n) Channel(n).Own_ID = static_cast<int16_t>(n == 4 ? 0 : 2);
    for (int i : {1, 2}) cp.RadioIds[static_cast<size_t>(i)].Valid = 1;

    cp.RadioIds[2].Valid = 0;  // radio ID 3 deleted
    UpdateRadioIdRefs(3, 1);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(cp.Channels[static_cast<size_t>(n - 1)].Own_ID, 1);
    // Channel 4 did not name the deleted entry, so its reference stays even though it points to an
    // entry out of use.
    EXPECT_EQ(cp.Channels[3].Own_ID, 0);
    EXPECT_EQ(refills, std::vector<int>{0});

    cp.RadioIds[1].Valid = 0;  // the last one: the channels keep their value
    UpdateRadioIdRefs(2, 1);
    EXPECT_EQ(cp.Channels[0].Own_ID, 1);
    // No channel changed, so the channel grid is not asked for a second refill.
    EXPECT_EQ(refills, std::vector<int>{0});

    // No other radio ID is in use at this point, so there is a single possible choice and channel
    // 4 is moved to it as well.
    cp.RadioIds[7].Valid = 1;  // the only used one takes every channel
    UpdateRadioIdRefs(8, 0);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(cp.Channels[static_cast<size_t>(n - 1)].Own_ID, 7);
    cp.RadioIds[9].Valid = 1;  // a second one changes nothing
    UpdateRadioIdRefs(10, 0);
    EXPECT_EQ(cp.Channels[0].Own_ID, 7);
}

TEST_F(UpkeepTest, AGroupCallContactTurnedPrivateLeavesTheGroupLists) {
    Contact(0, 1);
    ContactRecord& changed = Contact(5, 1);
    // The contact is listed twice, but one call removes its first place and leaves the second.
    GroupListRecord& twice = Group(0, {5, 7, 5});
    GroupListRecord& only = Group(1, {5});
    GroupListRecord& empty = Group(2, {});
    Channel(1).GroupID = 2;  // names `only`
    Channel(2).GroupID = 1;
    Channel(3).Call_ID_Index = 5;
    OneKeyEntry* keys = cp.RadioSettings.OneKey.One_Keys;
    // Contact_No counts from 1, so 6 names Contacts[5]. The three keys differ in one field each: a
    // group call to the contact, another kind of call, and a key that does not call a contact.
    keys[0] = {.Key_Choice = kContactCallKey, .Contact_No = 6, .Call_Kind = 1};
    keys[1] = {.Key_Choice = kContactCallKey, .Contact_No = 6, .Call_Kind = 4};
    keys[2] = {.Key_Choice = 1, .Contact_No = 6, .Call_Kind = 1};

    changed.Call_Type = 0;
    // The arguments are the contact number, its former use and its former call type. The call type
    // must be changed before the call, since the routine compares it with the former one.
    UpdateContactRefs(6, 1, 1);

    EXPECT_EQ(Members(twice), (std::vector<int>{7, 5}));
    EXPECT_EQ(only.Valid, 0);
    EXPECT_EQ(empty.Valid, 0);  // every used group list without members goes
    // GroupID 2 named GroupLists[1], which went out of use when it lost its one member.
    EXPECT_EQ(cp.Channels[0].GroupID, 0);
    EXPECT_EQ(cp.Channels[1].GroupID, 1);
    EXPECT_EQ(cp.Channels[2].Call_ID_Index, 5);  // still used: the channel keeps it
    // Kind 1 does not fit a private contact and becomes 2. Kind 4 on the next key and the key with
    // another choice stay.
    EXPECT_EQ(keys[0].Call_Kind, 2);
    EXPECT_EQ(keys[1].Call_Kind, 4);
    EXPECT_EQ(keys[2].Call_Kind, 1);
    // The channel grid and the group list grid show what changed.
    EXPECT_EQ(refills, (std::vector<int>{0, 15}));

    // Then deleted: keys aimed at it lose their target, channels move to the
    // first used contact; with no contact left they keep their value.
    changed.Valid = 0;
    UpdateContactRefs(6, 1, 0);
    // 0 means that the key has no contact.
    EXPECT_EQ(keys[0].Contact_No, 0);
    EXPECT_EQ(keys[2].Contact_No, 6);
    // The first contact in use is index 0.
    EXPECT_EQ(cp.Channels[2].Call_ID_Index, 0);
    cp.Channels[2].Call_ID_Index = 0;
    cp.Contacts[0].Valid = 0;
    UpdateContactRefs(1, 1, 0);  // not a group call any more: the group lists stay
    // With no contact in use there is nothing to fall back on, so the channel keeps its old index.
    EXPECT_EQ(cp.Channels[2].Call_ID_Index, 0);
    EXPECT_EQ(Members(twice), (std::vector<int>{7, 5}));
}

// A table of cases, each of which arranges a cleared document, runs one update and checks it. The
// lambdas capture nothing, as they must to convert to plain function pointers, so the document is
// passed in.
TEST_F(UpkeepTest, ReferencesIntoAListAreRevalidated) {
    struct Case {
        const char* what;
        void (*arrange)(Codeplug&);
        void (*run)(Codeplug&);
        void (*check)(const Codeplug&);
    };
    const Case cases[] = {
        {"scan lists",
         [](Codeplug& c) {
             c.ScanLists[3].Valid = 1;
             c.Channels[0].ScanList = 3;
             c.Channels[1].ScanList = 4;
             c.Channels[2].ScanList = 255;
         },
         [](Codeplug& c) { UpdateScanListRefs(c); },
         [](const Codeplug& c) {
             EXPECT_EQ(c.Channels[0].ScanList, 3);
             EXPECT_EQ(c.Channels[1].ScanList, 255);
             EXPECT_EQ(c.Channels[2].ScanList, 255);
         }},
        {"group lists",
         [](Codeplug& c) {
             c.GroupLists[0].Valid = 1;
             c.Channels[0].GroupID = 1;
             c.Channels[1].GroupID = 2;
             // A negative number is left as it is, while 300, beyond the list, becomes 0.
             c.Channels[2].GroupID = -3;
             c.Channels[3].GroupID = 300;
         },
         [](Codeplug& c) { UpdateGroupListRefs(false, c); },
         [](const Codeplug& c) {
             EXPECT_EQ(c.Channels[0].GroupID, 1);
             EXPECT_EQ(c.Channels[1].GroupID, 0);
             EXPECT_EQ(c.Channels[2].GroupID, -3);
             EXPECT_EQ(c.Channels[3].GroupID, 0);
         }},
        {"zones",
         [](Codeplug& c) {
             c.Zones[6].Valid = 1;
             c.Zones[9].Valid = 1;
             OptionRecord& o = c.RadioSettings.Options;
             // Zone 9 is in use and stays; 4 is not and falls back to the first used zone, 6.
             // Priority value 10 means index 9 and stays, and 251 lies past the last zone.
             o.Zone_A = 9;
             o.Zone_B = 4;
             o.Priority_Zone_A = 10;
             o.Priority_Zone_B = 251;
         },
         [](Codeplug& c) { UpdateZoneRefs(c); },
         [](const Codeplug& c) {
             const OptionRecord& o = c.RadioSettings.Options;
             EXPECT_EQ(o.Zone_A, 9);
             EXPECT_EQ(o.Zone_B, 6);
             EXPECT_EQ(o.Priority_Zone_A, 10);
             EXPECT_EQ(o.Priority_Zone_B, 0);
         }},
        {"FM channel",
         [](Codeplug& c) {
             c.FmChannels[100].Valid = 1;  // the FM VFO never counts
             c.FmChannels[42].Valid = 1;
             c.RadioSettings.Options.FM_Channel = 100;
         },
         [](Codeplug& c) { UpdateFmRefs(c); },
         [](const Codeplug& c) { EXPECT_EQ(c.RadioSettings.Options.FM_Channel, 42); }},
        {"repeater offsets",
         [](Codeplug& c) {
             c.AutoRepeaterOffsets[0].Offset_Fre = 0.6;
             // An offset this small counts as no offset, so number 2, which names it, becomes 0.
             c.AutoRepeaterOffsets[1].Offset_Fre = 0.0005;
             c.RadioSettings.Options.Auto_Rep_Offset_UHF = 1;
             c.RadioSettings.Options.Auto_Rep_Offset_VHF = 2;
         },
         [](Codeplug& c) { UpdateAutoRepeaterRefs(c); },
         [](const Codeplug& c) {
             EXPECT_EQ(c.RadioSettings.Options.Auto_Rep_Offset_UHF, 1);
             EXPECT_EQ(c.RadioSettings.Options.Auto_Rep_Offset_VHF, 0);
         }},
        {"signalling codes",
         [](Codeplug& c) {
             RadioSettingsRecord& rs = c.RadioSettings;
             rs.Dtmf.Dtmf_Codes[3].Code_Len = 2;
             rs.TwoTone.Tone_Codes[5].Valid = 1;
             c.TwoToneDecodes[2].Valid = 1;
             ChannelRecord& ch = c.Channels[4001];  // the VFOs too
             ch.Valid = 1;
             // DTMFCode is an index from 0 and falls back to index 3, whereas R2ToneDecGroup
             // counts its entries from 1.
             ch.DTMFCode = 7;     // emptied: the first DTMF code in use
             ch.RPGRCODE_2T = 5;  // in use: kept
             ch.RPGRCODE_5T = 9;  // no five-tone code in use: 0
             ch.R2ToneDecGroup = 40;
             c.Channels[0].Valid = 1;
             c.Channels[0].R2ToneDecGroup = 3;  // entry 2, in use
             rs.Alarm.ID_Code_Type = 2;
             // Code type 2 refers to the five-tone list, where no code is in use, so the number
             // becomes 0.
             rs.Alarm.ID_Code_No = 5;
             // A quick call holds a code list and a code number from 1: {1, 4} is Dtmf_Codes[3]. A
             // number whose code is gone becomes 0 instead of moving to another code.
             rs.OneKey.Quick_Calls[0] = {1, 4};  // DTMF code 4, in use
             rs.OneKey.Quick_Calls[1] = {1, 8};
             rs.OneKey.Quick_Calls[2] = {2, 6};
             rs.OneKey.Quick_Calls[3] = {9, 8};  // no code list: unchanged
         },
         // Each window after a store that took every code but these out of use.
         [](Codeplug& c) {
             // States that every code was in use before, so each reference inside its table counts
             // as broken by the store if its code is not in use now.
             SignalCodesInUse before;
             before.dtmf.set();
             before.twoTone.set();
             before.twoToneDecodes.set();
             before.fiveTone.set();
             for (SignalList list : {SignalList::Dtmf, SignalList::TwoTone, SignalList::FiveTone})
                 UpdateSignalingRefs(list, before, c);
         },
         [](const Codeplug& c) {
             const ChannelRecord& ch = c.Channels[4001];
             EXPECT_EQ(ch.DTMFCode, 3);
             EXPECT_EQ(ch.RPGRCODE_2T, 5);
             EXPECT_EQ(ch.RPGRCODE_5T, 0);
             EXPECT_EQ(ch.R2ToneDecGroup, 40);  // beyond the table: it named no entry in use
             EXPECT_EQ(c.Channels[0].R2ToneDecGroup, 3);
             EXPECT_EQ(c.RadioSettings.Alarm.ID_Code_No, 0);
             const QuickCall* q = c.RadioSettings.OneKey.Quick_Calls;
             EXPECT_EQ(q[0].QC_Code, 4);
             EXPECT_EQ(q[1].QC_Code, 0);
             EXPECT_EQ(q[2].QC_Code, 6);
             EXPECT_EQ(q[3].QC_Code, 8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ClearLists(cp);
        // Channels out of use are passed over by the updates, so the ones the cases refer to are
        // put in use here.
        for (int i = 0; i < 4; ++i) cp.Channels[static_cast<size_t>(i)].Valid = 1;
        c.arrange(cp);
        c.run(cp);
        c.check(cp);
    }
}

// A signalling window's store mends the references into its own list that
// the store left dangling, and no others: not those into another window's
// list, not those that named a code out of use (or beyond the list) before.
TEST_F(UpkeepTest, SignallingUpkeepMendsOnlyWhatItsOwnStoreLeftDangling) {
    struct Refs {
        int16_t dtmf, twoTone, fiveTone, decode;
        bool operator==(const Refs&) const = default;
    };
    struct Case {
        const char* what;
        SignalList list;
        void (*store)(Codeplug&);  // the window's store
        // The four codes expected on a channel that named codes which were in use until the store.
        // The alarm code and the quick calls follow below.
        Refs mended;               // the channel whose codes the store took away
        int16_t alarm;
        std::array<int16_t, 4> quickCalls;
    };
    // The first three are indexes from 0; the decode value counts from 1, so 3 is entry index 2.
    // The stores below take exactly these codes away.
    const Refs named{3, 5, 7, 3};
    const Case cases[] = {
        {"DTMF",
         SignalList::Dtmf,
         [](Codeplug& c) {
             // Code 0 is emptied too, so the fallback must really look for the first code in use,
             // index 1, and cannot pass by simply returning 0.
             for (int i : {0, 3}) c.RadioSettings.Dtmf.Dtmf_Codes[i].Code_Len = 0;
             c.RadioSettings.Alarm.ID_Code_Type = 1;
         },
         {1, 5, 7, 3},
         1,
         {0, 6, 8, 10}},
        {"DTMF, every code emptied",
         SignalList::Dtmf,
         [](Codeplug& c) {
             // With no code left there is no fallback, and the references become 0.
             for (DtmfCode& d : c.RadioSettings.Dtmf.Dtmf_Codes) d.Code_Len = 0;
             c.RadioSettings.Alarm.ID_Code_Type = 1;
         },
         {0, 5, 7, 3},
         0,
         {0, 6, 8, 10}},
        {"two-tone",
         SignalList::TwoTone,
         [](Codeplug& c) {
             for (int i : {0, 5}) c.RadioSettings.TwoTone.Tone_Codes[i].Valid = 0;
             // The two-tone window covers the decode entries as well. With entry indexes 0 and 2
             // gone, the first one left is index 1, written as 2.
             for (int i : {0, 2}) c.TwoToneDecodes[static_cast<size_t>(i)].Valid = 0;
         },
         {3, 1, 7, 2},
         3,
         {4, 0, 8, 10}},
        {"five-tone",
         SignalList::FiveTone,
         [](Codeplug& c) {
             for (int i : {0, 7}) c.RadioSettings.FiveTone.Tone_Codes[i].Valid = 0;
             c.RadioSettings.Alarm.ID_Code_Type = 2;
         },
         {3, 5, 1, 3},
         1,
         {4, 6, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ClearLists(cp);
        RadioSettingsRecord& rs = cp.RadioSettings;
        // Every code in use but DTMF 10, two-tone 11, decode entry 12 and
        // five-tone 13.
        for (DtmfCode& d : rs.Dtmf.Dtmf_Codes) d.Code_Len = 2;
        for (TwoToneCode& t : rs.TwoTone.Tone_Codes) t.Valid = 1;
        for (TwoToneDecodeEntry& e : cp.TwoToneDecodes) e.Valid = 1;
        for (FiveToneCode& f : rs.FiveTone.Tone_Codes) f.Valid = 1;
        rs.Dtmf.Dtmf_Codes[9].Code_Len = 0;
        rs.TwoTone.Tone_Codes[10].Valid = 0;
        cp.TwoToneDecodes[11].Valid = 0;
        rs.FiveTone.Tone_Codes[12].Valid = 0;
        auto set = [](ChannelRecord& ch, const Refs& r) {
            ch.DTMFCode = r.dtmf;
            ch.RPGRCODE_2T = r.twoTone;
            ch.RPGRCODE_5T = r.fiveTone;
            ch.R2ToneDecGroup = r.decode;
        };
        auto refs = [](const ChannelRecord& ch) {
            return Refs{ch.DTMFCode, ch.RPGRCODE_2T, ch.RPGRCODE_5T, ch.R2ToneDecGroup};
        };
        // These name the codes that were already out of use before the store: DTMF index 9,
        // two-tone index 10, five-tone index 12 and decode entry index 11. No store may touch
        // them.
        const Refs dangling{9, 10, 12, 12};
        const Refs beyond{40, -1, 300, 17};
        set(Channel(1), named);
        set(Channel(2), dangling);
        set(Channel(4002), beyond);
        set(cp.Channels[2], named);  // not in use
        rs.Alarm.ID_Code_No = 3;
        rs.Alarm.ID_Code_Type = 9;  // the store names the list it refers to
        // The five-tone case empties indexes 0 and 7, so the alarm has to name 7 to be affected; 3
        // serves the DTMF cases.
        if (c.list == SignalList::FiveTone) rs.Alarm.ID_Code_No = 7;
        QuickCall* q = rs.OneKey.Quick_Calls;
        q[0] = {1, 4};   // DTMF code 4
        q[1] = {2, 6};   // two-tone code 6
        q[2] = {3, 8};   // five-tone code 8
        q[3] = {1, 10};  // DTMF code 10, not in use before
        // Must be taken before the store: afterwards a reference the store broke looks the same as
        // one that was broken before.
        const SignalCodesInUse before = SignalCodesInUseOf(cp);
        c.store(cp);
        refills.clear();
        UpdateSignalingRefs(c.list, before, cp);

        EXPECT_EQ(refs(cp.Channels[0]), c.mended);
        EXPECT_EQ(refs(cp.Channels[1]), dangling);
        EXPECT_EQ(refs(cp.Channels[4001]), beyond);
        // A channel out of use keeps its codes even though the store took them away.
        EXPECT_EQ(refs(cp.Channels[2]), named);
        EXPECT_EQ(rs.Alarm.ID_Code_No, c.alarm);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(q[i].QC_Code, c.quickCalls[i]) << i;
        // The channel grid is asked to refill once for each store.
        EXPECT_EQ(refills, std::vector<int>{0});
    }
}

// The checks take a code number from 1 and return it if that code is in use, otherwise 0. So 100
// reads Tone_Codes[99] and comes back as 100, while 101 lies beyond the table.
TEST_F(UpkeepTest, CodeNumberChecks) {
    cp.RadioSettings.FiveTone.Tone_Codes[99].Valid = 1;
    cp.RadioSettings.Dtmf.Dtmf_Codes[0].Code_Len = 1;
    cp.RadioSettings.TwoTone.Tone_Codes[23].Valid = 1;
    cp.RadioSettings.TwoTone.Tone_Codes[0].Valid = 0;
    struct Case {
        int (*check)(int, const Codeplug&);
        int n, expected;
    };
    const Case cases[] = {
        {IsFiveToneIndexValid, 0, 0},  {IsFiveToneIndexValid, 101, 0}, {IsFiveToneIndexValid, 100, 100},
        {IsFiveToneIndexValid, 99, 0}, {IsDtmfIndexValid, 1, 1},       {IsDtmfIndexValid, 17, 0},
        {IsDtmfIndexValid, -1, 0},     {IsTwoToneIndexValid, 24, 24},  {IsTwoToneIndexValid, 1, 0},
        {IsTwoToneIndexValid, 25, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.n, cp), c.expected) << c.n;
    EXPECT_EQ(MapModeCode(0), 1);
    EXPECT_EQ(MapModeCode(1), 0);
    EXPECT_EQ(MapModeCode(2), 2);
    // A value outside 0 to 2 is mapped like 0.
    EXPECT_EQ(MapModeCode(7), 1);
}

TEST_F(UpkeepTest, SwappedRowsExchangeTheirReferences) {
    ScanListRecord& s = Scan(0, {0, 1, 5});
    s.Priority_CH1 = 2;
    s.Priority_CH2 = 3;
    // Index 1 appears twice, and both places must follow. Each place is exchanged once: {1, 0, 1}
    // becomes {0, 1, 0}.
    ZoneRecord& z = Zone(0, {1, 0, 1});
    z.Cur_CH = 0;
    z.Cur_Sub_CH = 4;
    cp.RadioSettings.Alarm.Alarm_CH = 1;
    OptionRecord& o = cp.RadioSettings.Options;
    o.Zone_A = 1;
    o.Zone_B = 0;
    o.Priority_Zone_A = 1;

    SwapEntryRefs(0, 1, 0);
    // The values 2 and 3 name indexes 0 and 1 and are exchanged like the members.
    EXPECT_EQ(s.Priority_CH1, 3);
    EXPECT_EQ(s.Priority_CH2, 2);
    EXPECT_EQ(Members(s), (std::vector<int>{1, 0, 5}));
    EXPECT_EQ(Members(z), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(z.Cur_CH, 1);
    // Index 4 takes no part in the swap.
    EXPECT_EQ(z.Cur_Sub_CH, 4);
    EXPECT_EQ(cp.RadioSettings.Alarm.Alarm_CH, 0);
    EXPECT_EQ(o.Zone_A, 1);  // channels only

    SwapEntryRefs(0, 1, 2);
    EXPECT_EQ(o.Zone_A, 0);
    EXPECT_EQ(o.Zone_B, 1);
    EXPECT_EQ(o.Priority_Zone_A, 1);  // the zone choices stay

    // A swap in list 1 touches neither the zone nor the channel references.
    SwapEntryRefs(0, 1, 1);
    EXPECT_EQ(o.Zone_A, 0);
    EXPECT_EQ(z.Cur_CH, 1);
}

// References outside their lists name nothing: no routine reads or writes
// beyond a list for them (the sanitizer build checks the accesses).
TEST_F(UpkeepTest, ReferencesOutsideTheirListsCountAsNone) {
    for (int n = 1; n <= 3; ++n) Channel(n);
    ChannelRecord& far = Channel(4);
    far.GroupID = 300;
    far.ScanList = 9000;
    far.R2ToneDecGroup = 17;
    far.DTMFCode = -4;
    far.Own_ID = 900;
    far.Call_ID_Index = 20000;
    ZoneRecord& z = Zone(0, {5000, 2, -7});
    // The count is cut down to the 250 places of the record. Removing one member then leaves 249.
    z.Member_Count = 300;  // beyond the member places
    z.Cur_CH = 9000;
    z.Cur_Sub_CH = 2;
    ScanListRecord& s = Scan(0, {2, 6000});
    // A negative count is read as an empty list, although two places are filled.
    s.Member_Count = -2;
    s.Priority_CH1 = 6002;
    GroupListRecord& g = Group(0, {77777});
    g.Member_Count = 500;
    OptionRecord& o = cp.RadioSettings.Options;
    o.Priority_Zone_A = 255;
    o.Auto_Rep_Offset_UHF = 251;
    o.Zone_A = -5;
    o.FM_Channel = 3000;
    cp.RadioSettings.Alarm.Alarm_CH = -1;
    cp.Contacts[3].Valid = 1;
    cp.Contacts[3].Call_Type = 1;
    cp.RadioIds[0].Valid = 1;

    DeleteChannel(3);  // index 2
    UpdateGroupListRefs(false);
    UpdateScanListRefs();
    UpdateZoneRefs();
    UpdateFmRefs();
    UpdateAutoRepeaterRefs();
    // Every bit is set, so the codes that a channel names inside the tables count as used before.
    const SignalCodesInUse everyCode{.dtmf = ~std::bitset<kDtmfCodeCount>(),
                                     .twoTone = ~std::bitset<kTwoToneCodeCount>(),
                                     .twoToneDecodes = ~std::bitset<kTwoToneDecodeCount>(),
                                     .fiveTone = ~std::bitset<kFiveToneCodeCount>()};
    for (SignalList list : {SignalList::Dtmf, SignalList::TwoTone, SignalList::FiveTone})
        UpdateSignalingRefs(list, everyCode, cp);
    cp.Contacts[3].Valid = 0;
    UpdateContactRefs(4, 1, 1);
    UpdateRadioIdRefs(1, 0);
    // 0 and -1 lie before the first entry and 4003 after the last channel; such calls must return
    // without touching a record.
    for (int32_t bad : {0, -1, 4003, 100000}) {
        UpdateChannelRefs(bad, 1);
        UpdateRadioIdRefs(bad, 1);
        UpdateContactRefs(bad, 1, 1);
    }

    EXPECT_EQ(z.Members[0], 5000);  // left as it is, matched by nothing
    EXPECT_EQ(z.Members[1], -7);    // channel index 2 removed
    EXPECT_EQ(z.Member_Count, 249);
    EXPECT_EQ(s.Priority_CH1, 0);
    EXPECT_EQ(far.GroupID, 0);
    EXPECT_EQ(far.ScanList, 255);
    EXPECT_EQ(far.R2ToneDecGroup, 17);  // beyond the table: it named no entry in use
    // Negative, so it named no code before the store and is not mended.
    EXPECT_EQ(far.DTMFCode, -4);
    // Index 2 was deleted. The replacement search passes over 5000 and -7 and takes the next
    // place, which holds 0.
    EXPECT_EQ(z.Cur_Sub_CH, 0);  // the first member that is a channel
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(o.Priority_Zone_A, 0);
    EXPECT_EQ(o.Auto_Rep_Offset_UHF, 0);
    EXPECT_EQ(o.Zone_A, 0);
    EXPECT_EQ(o.FM_Channel, 0);
    // The channels in use are all digital, so there is no analog one to choose and the value
    // becomes 0.
    EXPECT_EQ(cp.RadioSettings.Alarm.Alarm_CH, 0);
    SwapEntryRefs(0, 1, 0);
    EXPECT_EQ(z.Members[0], 5000);
    // 9000 equals neither swapped index, so it stays.
    EXPECT_EQ(z.Cur_CH, 9000);
}

TEST_F(UpkeepTest, ChannelChoicesOfTheAlarmListsByFamily) {
    Channel(9, 3).Name.Set("Nine");
    // The trailing blanks are there to show that the choice carries the trimmed name.
    Channel(2, 1).Name.Set("Two  ");
    Channel(5, 0).Name.Set("Five");
    Channel(7, 2);
    Channel(4001, 1);            // a VFO is never offered
    cp.Channels[2].CH_Type = 1;  // not used
    EXPECT_EQ(ChannelChoices(1), (std::vector<ChannelChoice>{{"Two", 2}, {"Nine", 9}}));
    // A channel without a name is still offered, with an empty text beside its number.
    EXPECT_EQ(ChannelChoices(0), (std::vector<ChannelChoice>{{"Five", 5}, {"", 7}}));
    // -1 asks for both families: the four used memory channels, without the VFO.
    EXPECT_EQ(ChannelChoices(-1).size(), 4u);
    // Ordered by ID, not by slot.
    cp.Channels[8].ID = 1;
    EXPECT_EQ(ChannelChoices(1), (std::vector<ChannelChoice>{{"Nine", 1}, {"Two", 2}}));
}

TEST(RemapContactIndex, WaitingChannelsOneTouchKeysAndGroupMembersFollow) {
    auto cp = NewCodeplug();
    ChannelRecord& waiting = cp->Channels[4001];  // a VFO follows too
    waiting.Valid = 1;
    // A Contact_Ref of 0 or more marks a channel that still waits for the final index of its
    // contact; -1 says it has been settled.
    waiting.Contact_Ref = 7;
    waiting.Call_ID_Index = 7;
    ChannelRecord& free = cp->Channels[3];
    free.Contact_Ref = 7;
    free.Call_ID_Index = 7;
    ChannelRecord& other = cp->Channels[5];
    other.Valid = 1;
    other.Contact_Ref = -1;
    other.Call_ID_Index = 7;  // no longer waiting: not moved
    OneKeyEntry* keys = cp->RadioSettings.OneKey.One_Keys;
    // Keys count contacts from 1: 8 names index 7 and must follow, whereas the 7 in keys[2] names
    // index 6 and must not.
    keys[0] = {.Key_Choice = kContactCallKey, .Contact_No = 8};
    keys[1] = {.Key_Choice = 1, .Contact_No = 8};
    keys[2] = {.Key_Choice = kContactCallKey, .Contact_No = 7};
    GroupListRecord& g = cp->GroupLists[9];
    g.Valid = 1;
    g.Member_Count = 3;
    g.Members[0] = 7;
    g.Members[1] = 1;
    g.Members[2] = 7;
    g.Members[3] = 7;  // beyond the count
    // The same members in a group list out of use, which must stay untouched.
    cp->GroupLists[10] = g;
    cp->GroupLists[10].Valid = 0;

    RemapContactIndex(7, 2, *cp);

    EXPECT_EQ(waiting.Contact_Ref, -1);
    EXPECT_EQ(waiting.Call_ID_Index, 2);
    EXPECT_EQ(free.Call_ID_Index, 7);
    EXPECT_EQ(free.Contact_Ref, 7);
    EXPECT_EQ(other.Call_ID_Index, 7);
    // The new index 2, written as a contact number, is 3.
    EXPECT_EQ(keys[0].Contact_No, 3);
    EXPECT_EQ(keys[1].Contact_No, 8);
    EXPECT_EQ(keys[2].Contact_No, 7);
    // Both places inside the count change from 7 to 2, and the fourth place behind it keeps its 7.
    EXPECT_EQ(std::vector<int32_t>(g.Members, g.Members + 4), (std::vector<int32_t>{2, 1, 2, 7}));
    EXPECT_EQ(cp->GroupLists[10].Members[0], 7);

    // A channel follows one remapping only.
    RemapContactIndex(2, 5, *cp);
    // The first remapping set Contact_Ref to -1, so this one passes the channel by. Without that
    // mark, index 2 would be taken for an old index and moved again.
    EXPECT_EQ(waiting.Call_ID_Index, 2);
}

// The one-pass remapping of a read against the remapping contact by contact
// in ascending order, on a document whose references name records that move,
// merge into one contact, stay, vanish, or move onto a later record's number
// (which then moves again).
TEST(RemapContactIndexes, EqualsTheRemappingContactByContact) {
    constexpr int kRecords = 40;
    // The generator starts from the test seed, so a failing round can be produced again with the
    // same seed.
    std::mt19937 random(test::TestSeed(7));
    const auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 20; ++round) {
        std::vector<int32_t> newIndexOf(kRecords);
        for (int32_t& n : newIndexOf) {
            switch (any(0, 3)) {
                case 0: n = -1; break;                                            // vanishes
                // The distance from the start of the vector is the element's own index, so this
                // record keeps its number.
                case 1: n = static_cast<int32_t>(&n - newIndexOf.data()); break;  // stays
                default: n = any(0, kRecords + 5); break;  // moves or merges, maybe onto a record still to come
            }
        }
        auto cp = NewCodeplug();
        // References inside, at the edges of and outside the table.
        const auto reference = [&] { return any(-2, kRecords + 2); };
        for (ChannelRecord& c : cp->Channels) {
            c.Valid = static_cast<int16_t>(any(0, 3) > 0);
            c.Contact_Ref = reference();
            c.Call_ID_Index = any(0, 99);
        }
        for (OneKeyEntry& k : cp->RadioSettings.OneKey.One_Keys) {
            k.Key_Choice = static_cast<int16_t>(any(1, 3));
            // Keys count from 1, so the same range of references is shifted by one.
            k.Contact_No = reference() + 1;
        }
        for (GroupListRecord& g : cp->GroupLists) {
            g.Valid = static_cast<int16_t>(any(0, 3) > 0);
            // Runs from -1 to one more than there are places, so that both routines must limit the
            // count in the same way.
            g.Member_Count = static_cast<int16_t>(any(-1, kGroupMemberCount + 1));
            for (int32_t& m : g.Members) m = reference();
        }
        // Copied before either remapping, so both start from the same document.
        auto expected = std::make_unique<Codeplug>(*cp);
        // The order matters where a target is itself a later record. With 3 to 8 and 8 to 12, a
        // group member 3 becomes 8 and then 12, while a waiting channel is settled at 8. The
        // single pass has to give both results. Contacts that vanish, -1, are skipped and their
        // references stay.
        for (int32_t a = 0; a < kRecords; ++a)
            if (newIndexOf[static_cast<size_t>(a)] >= 0)
                RemapContactIndex(a, newIndexOf[static_cast<size_t>(a)], *expected);

        RemapContactIndexes(newIndexOf, *cp);

        for (size_t i = 0; i < cp->Channels.size(); ++i) {
            ASSERT_EQ(cp->Channels[i].Contact_Ref, expected->Channels[i].Contact_Ref)
                << "round " << round << " channel " << i;
            ASSERT_EQ(cp->Channels[i].Call_ID_Index, expected->Channels[i].Call_ID_Index)
                << "round " << round << " channel " << i;
        }
        for (size_t k = 0; k < std::size(cp->RadioSettings.OneKey.One_Keys); ++k)
            ASSERT_EQ(cp->RadioSettings.OneKey.One_Keys[k].Contact_No,
                      expected->RadioSettings.OneKey.One_Keys[k].Contact_No)
                << "round " << round << " key " << k;
        // Compares every place, also those beyond the count, so a write past the members in use
        // would show.
        for (size_t g = 0; g < cp->GroupLists.size(); ++g)
            ASSERT_EQ(std::vector<int32_t>(std::begin(cp->GroupLists[g].Members), std::end(cp->GroupLists[g].Members)),
                      std::vector<int32_t>(std::begin(expected->GroupLists[g].Members),
                                           std::end(expected->GroupLists[g].Members)))
                << "round " << round << " group list " << g;
    }
}

}  // namespace
}  // namespace vq
