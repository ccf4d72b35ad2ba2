/*
 * Checks the read-only lookups on the working document: texts and values of an entry by its index,
 * searches for an entry by name, number or caption, checks for duplicates, and the choices offered
 * in pick lists. Each test fills a few records of a cleared document and then queries them. Much
 * of what is pinned down is numbering, since some references count from 0 and others from 1 or 2,
 * and what comes back for an entry that is out of use or out of range.
 */
#include "lists/record_lookups.h"

#include <gtest/gtest.h>

#include "datamodel/codeplug.h"
#include "support/clear_lists.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class RecordLookupsTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() { test::ClearLists(WorkingData()); }
    // Here the channel is given by its index from 0. With dir 1 the offset is added to the receive
    // frequency: 145.5 and 5 transmit on 150.5.
    static ChannelRecord& Channel(int i, const char* name, double rx, int dir = 0, double off = 0) {
        ChannelRecord& c = WorkingData().Channels[static_cast<size_t>(i)];
        c.Valid = 1;
        c.Name.Set(name);
        c.RX_Fre = rx;
        c.Offset_Dir = static_cast<int16_t>(dir);
        c.Offset_Fre = off;
        return c;
    }
    static ContactRecord& Contact(int i, const char* name, int32_t id, int type) {
        ContactRecord& c = WorkingData().Contacts[static_cast<size_t>(i)];
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
        return c;
    }
};

TEST_F(RecordLookupsTest, ChannelValues) {
    Channel(0, "One", 145.5, 1, 5);
    Channel(4000, "VFO A", 438.5);
    WorkingData().Channels[1].Name.Set("Free");  // stored but not used

    EXPECT_EQ(GetChannelName(0, "x"), "One");
    EXPECT_EQ(GetChannelName(1, "x"), "x");
    // Indexes 4000 and 4001 are the VFOs, so 4002 is the first one past the table.
    EXPECT_EQ(GetChannelName(4002, "x"), "x");
    EXPECT_EQ(GetChannelName(-1, "x"), "x");

    // A channel reference uses 0 and 1 for fixed choices and the channel index plus 2 from there
    // on, so 2 names index 0.
    EXPECT_EQ(GetChannelRefText(0, "x"), "Off");
    EXPECT_EQ(GetChannelRefText(1, "x"), "Selected Channel");
    EXPECT_EQ(GetChannelRefText(2, "x"), "One");
    EXPECT_EQ(GetChannelRefText(3, "x"), "x");
    EXPECT_EQ(GetChannelRefText(-4, "x"), "x");

    EXPECT_DOUBLE_EQ(GetChannelRx(0), 145.5);
    EXPECT_DOUBLE_EQ(GetChannelTx(0), 150.5);
    // A channel out of use has no frequency: the number is -1 and the text is empty.
    EXPECT_EQ(GetChannelTx(1), -1);
    EXPECT_EQ(GetChannelTxText(0), "150.50000");
    EXPECT_EQ(GetChannelTxText(1), "");
    EXPECT_EQ(GetChannelRxText(4000), "438.50000");
}

TEST_F(RecordLookupsTest, NamesOfOtherLists) {
    Codeplug& cp = WorkingData();
    cp.RadioIds[3].Valid = 1;
    cp.RadioIds[3].Name.Set("Me");
    cp.Zones[0].Valid = 1;
    cp.Zones[0].Name.Set("Z");
    cp.ScanLists[2].Valid = 1;
    cp.ScanLists[2].Name.Set("S");
    cp.GroupLists[0].Valid = 1;
    cp.GroupLists[0].Name.Set("A group list with a long name 35ch");
    Contact(7, "Bob", 100, 1);

    EXPECT_EQ(GetRadioIdName(3), "Me");
    EXPECT_EQ(GetRadioIdName(4), "");
    EXPECT_EQ(GetRadioIdName(250), "");
    EXPECT_EQ(GetZoneName(0), "Z");
    EXPECT_EQ(GetScanListName(2), "S");
    // 255 is the stored value for no scan list.
    EXPECT_EQ(GetScanListName(255), "None");
    // Group list numbers start at 1, so 1 reads GroupLists[0] and 0 means none.
    EXPECT_EQ(GetGroupListName(1), "A group list with a long name 35ch");
    for (int n : {0, 2, 251}) EXPECT_EQ(GetGroupListName(n), "None") << n;
    EXPECT_EQ(GetContactName(7), "Bob");
    EXPECT_EQ(GetContactName(10000), "");
    EXPECT_EQ(GetContactNumber(7), 100);
    EXPECT_EQ(GetContactNumber(8), -1);
    EXPECT_EQ(GetContactCallType(7), 1);
    EXPECT_EQ(GetContactCallTypeText(7), "Group Call");
    // A call type without a text of its own gives an empty string, not a neighbouring text.
    cp.Contacts[7].Call_Type = 5;
    EXPECT_EQ(GetContactCallTypeText(7), "");
    EXPECT_EQ(GetCallTypeText(2), "All Call");
    EXPECT_EQ(GetCallTypeText(-1), "");

    // Codes 7 to 16 are the digit keys, so the digit is the code less 7. The codes on either side
    // of the table, 0 and 19, have no name.
    struct Key {
        int code;
        const char* name;
    } keys[] = {{1, "Side Key 1"}, {6, "P2 Key"}, {7, "Key0"}, {16, "Key9"},
                {17, "Key*"},      {18, "Key#"},  {0, ""},     {19, ""}};
    for (const Key& k : keys) EXPECT_EQ(GetKeyName(k.code), k.name) << k.code;

    EXPECT_EQ(LeftOfTrimmed("0123456   ", 4), "0123");
    // The length is an upper limit: a trimmed text shorter than it comes back whole.
    EXPECT_EQ(LeftOfTrimmed("12  ", 9), "12");
    EXPECT_EQ(LongText(-42), "-42");
}

TEST_F(RecordLookupsTest, FindingEntries) {
    Channel(5, "Dup", 145.5);
    // Same name and receive frequency as index 5, but it transmits on 146.1, which is what
    // FindChannel tells them apart by.
    Channel(9, "Dup", 145.5, 1, 0.6);
    Channel(4001, "VfoOnly", 438);
    // Trailing blanks are ignored, while leading blanks and upper or lower case count. Of two
    // equal names the lower index wins.
    EXPECT_EQ(FindChannelByName("Dup  "), 5);
    EXPECT_EQ(FindChannelByName(" Dup"), -1);
    EXPECT_EQ(FindChannelByName("dup"), -1);
    EXPECT_EQ(FindChannelByName("VfoOnly"), 4001);
    EXPECT_EQ(FindChannel("Dup", 145.5, 146.1), 9);
    EXPECT_EQ(FindChannel("Dup", 145.500001, 145.5), 5);  // agrees to 10 Hz
    EXPECT_EQ(FindChannel("Dup", 145.5, 147), -1);

    Codeplug& cp = WorkingData();
    // The given default comes back while no radio ID is in use. Once some are, an unknown name
    // gives the first used one instead, index 2 below.
    EXPECT_EQ(FindRadioId("nobody", 7), 7);
    cp.RadioIds[2].Valid = 1;
    cp.RadioIds[2].Name.Set("R2");
    cp.RadioIds[4].Valid = 1;
    cp.RadioIds[4].Name.Set("R4");
    EXPECT_EQ(FindRadioId("R4", 7), 4);
    EXPECT_EQ(FindRadioId("nobody", 7), 2);

    cp.Zones[1].Valid = 1;
    cp.Zones[1].Name.Set("Z");
    EXPECT_EQ(FindZone("Z", -1), 1);
    EXPECT_EQ(FindZone("Y", -1), -1);
    cp.ScanLists[3].Valid = 1;
    cp.ScanLists[3].Name.Set("S");
    EXPECT_EQ(FindScanList("S", 255), 3);
    EXPECT_EQ(FindScanList("T", 255), 255);
    cp.GroupLists[4].Valid = 1;
    cp.GroupLists[4].Name.Set("G");
    // The result is a group list number and not an index: GroupLists[4] gives 5, which leaves 0
    // free for none.
    EXPECT_EQ(FindGroupList("G", 0), 5);
    EXPECT_EQ(FindGroupList("H", 0), 0);

    EXPECT_EQ(LookupContact("x", -3, 1, 0, -1), -3);  // nothing used
    Contact(2, "Ann", 200, 0);
    Contact(4, "Ann", 201, 1);
    Contact(6, "Grp", 300, 1);
    // A number of 0 and a call type of -1 leave that condition out, so the name alone decides and
    // the lower index wins.
    EXPECT_EQ(LookupContact("Ann", -3, 0, 0, -1), 2);
    EXPECT_EQ(LookupContact("Ann", -3, 0, 0, 1), 4);
    EXPECT_EQ(LookupContact("Ann", -3, 0, 201, -1), 4);
    EXPECT_EQ(LookupContact("Ann", -3, 0, 999, -1), -3);
    // With 1 as the third argument a failed search falls back on a contact in use, here index 2,
    // instead of the default -3. With no contact in use, as above, the default still comes back.
    EXPECT_EQ(LookupContact("Ann", -3, 1, 999, -1), 2);
    EXPECT_EQ(FindContactByNumber(300), 6);
    EXPECT_EQ(FindContactByNumber(200), -1);  // a private call
    EXPECT_EQ(FindContactByCaption("201 Group Call"), 4);
    EXPECT_EQ(FindContactByCaption("200 Private Call"), 2);
    // The number and the call type of a caption must both match: 200 exists, but as a private
    // call.
    EXPECT_EQ(FindContactByCaption("200 Group Call"), -1);
}

TEST_F(RecordLookupsTest, NumbersAndChannelsThatAreFree) {
    Codeplug& cp = WorkingData();
    cp.RadioIds[5].Valid = 1;
    cp.RadioIds[5].Radio_ID = 1234;
    EXPECT_FALSE(IsNumberUnique(0, 1, "1234", 0));
    // The first argument is the entry being edited. It is left out of the comparison, so an entry
    // does not collide with its own number.
    EXPECT_TRUE(IsNumberUnique(5, 1, "1234", 0));
    EXPECT_FALSE(IsNumberUnique(0, 1, " 1233.6 ", 0));  // rounds to 1234
    // A text that is not a number is refused in these lists even though nothing equals it.
    for (int type : {1, 5, 17, 13}) EXPECT_FALSE(IsNumberUnique(0, type, "abc", 0)) << type;
    EXPECT_TRUE(IsNumberUnique(0, 13, "1234", 0));

    Contact(0, "G", 100, 1);
    // In list 5 the call type belongs to the key: number 100 is taken for group calls but free for
    // private ones.
    EXPECT_TRUE(IsNumberUnique(-1, 5, "100", 0));
    EXPECT_FALSE(IsNumberUnique(-1, 5, "100", 1));
    // The last index of the table, which shows that the search runs to its end.
    cp.DigitalContactList[159999].Valid = 1;
    cp.DigitalContactList[159999].Radio_ID = 100;
    EXPECT_FALSE(IsNumberUnique(-1, 17, "100", 0));
    EXPECT_TRUE(IsNumberUnique(159999, 17, "100", 0));

    cp.AddressBook[1].Valid = 1;
    cp.AddressBook[1].Number.Set("0071234");
    // Just the first 3 characters of the stored text count, so this number is "007". It is
    // compared as text, which keeps "7" different from it.
    cp.AddressBook[1].Number_Len = 3;
    EXPECT_FALSE(IsNumberUnique(-1, 4, "007", 0));
    EXPECT_TRUE(IsNumberUnique(-1, 4, "7", 0));
    EXPECT_TRUE(IsNumberUnique(1, 4, "007", 0));
    cp.AddressBook[2].Valid = 1;
    cp.AddressBook[2].Number.Set("A*B");
    cp.AddressBook[2].Number_Len = 3;
    // List 4 accepts characters that are not digits, so this is refused because it is a duplicate.
    EXPECT_FALSE(IsNumberUnique(-1, 4, "A*B", 0));

    ChannelRecord probe;
    probe.RX_Fre = 145.5;
    probe.Offset_Dir = 1;
    probe.Offset_Fre = 0.6;
    // A VFO slot takes part in the check as well.
    Channel(4000, "Twin", 145.5, 1, 0.6);
    EXPECT_FALSE(IsChannelUnique(0, "Twin", probe));
    EXPECT_TRUE(IsChannelUnique(4000, "Twin", probe));
    // Without the offset the probe transmits on 145.5 instead of 146.1, and one differing
    // frequency is enough to make it unique.
    probe.Offset_Dir = 0;
    EXPECT_TRUE(IsChannelUnique(0, "Twin", probe));
}

TEST_F(RecordLookupsTest, PickLists) {
    Codeplug& cp = WorkingData();
    cp.RadioIds[1] = {2, 1, 5, 0, {}};
    cp.RadioIds[1].Name.Set("R");
    cp.GroupLists[0].Valid = 1;
    cp.GroupLists[0].Name.Set("Empty");
    cp.GroupLists[1].Valid = 1;
    cp.GroupLists[1].Name.Set("Full");
    cp.GroupLists[1].Member_Count = 1;
    cp.FmChannels[0].Valid = 1;
    cp.FmChannels[99].Valid = 1;
    cp.FmChannels[100].Valid = 1;  // the FM VFO
    // A DTMF code is in use when it has a length; the other two code tables have a Valid field.
    cp.RadioSettings.Dtmf.Dtmf_Codes[15].Code_Len = 3;
    cp.RadioSettings.TwoTone.Tone_Codes[0].Valid = 1;
    // Valid is tested for being nonzero, so 2 counts as used.
    cp.RadioSettings.FiveTone.Tone_Codes[99].Valid = 2;

    EXPECT_EQ(RadioIdChoices(), std::vector<std::string>{"R"});
    EXPECT_EQ(ZoneChoices(), std::vector<std::string>{});
    EXPECT_EQ(ScanListChoices(), std::vector<std::string>{"None"});
    // A group list in use but without members is not offered.
    EXPECT_EQ(GroupListChoices(), (std::vector<std::string>{"None", "Full"}));
    EXPECT_EQ(FmChoices(), (std::vector<std::string>{"1", "100"}));
    EXPECT_EQ(DtmfNumbers(), std::vector<std::string>{"16"});
    EXPECT_EQ(TwoToneNumbers(), std::vector<std::string>{"1"});
    EXPECT_EQ(FiveToneNumbers(), std::vector<std::string>{"100"});

    Channel(4, "Five", 145);
    Channel(6, "Seven", 145);
    Channel(9, "Ten", 145);
    Channel(4000, "VFO", 145);
    // Takes a channel number starting at 1, so 5 describes Channels[4].
    ChannelPickRow row = MakeChannelPickRow(5);
    EXPECT_EQ(row.key, "N5");
    EXPECT_EQ(row.text, "5");
    EXPECT_EQ(row.nameKey, "C5");
    EXPECT_EQ(row.name, "Five");
    EXPECT_EQ(row.orderKey, "S5");
    // Padded to four digits, so that sorting by text gives the order by number: "0005" comes
    // before "0010".
    EXPECT_EQ(row.order, "0005");
    EXPECT_EQ(AllChannelPickRows().size(), 3u);  // never the VFOs

    ZoneRecord zone;
    zone.Member_Count = 3;
    zone.Members[0] = 9;
    zone.Members[1] = 8;  // a member whose channel is not in use
    zone.Members[2] = 4;
    std::vector<ChannelPickRow> available, members;
    // Members keep the order of the zone, here 10 before 5. Index 8 is a member out of use and
    // appears in neither list.
    ZoneMemberPickRows(zone, available, members);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].text, "10");
    EXPECT_EQ(members[1].text, "5");
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].text, "7");
}

TEST_F(RecordLookupsTest, TextForms) {
    EXPECT_EQ(NormalizeNumberText("12", 4), "0012");
    // Blanks and leading zeros are dropped before padding; a width of 0 asks for no padding.
    EXPECT_EQ(NormalizeNumberText(" 0042", 0), "42");
    EXPECT_EQ(NormalizeNumberText("42", 5), "00042");
    EXPECT_EQ(NormalizeNumberText("x1", 3), "");
    // A number too large for 32 bits is treated like a text that is no number.
    EXPECT_EQ(NormalizeNumberText("99999999999", 0), "");

    struct Split {
        const char* text;
        int32_t number;
        const char* rest;
    } splits[] = {{"123", 123, ""},
                  {"abc", -1, "abc"},
                  {"123 Group Call", 123, "Group Call"},
                  {"5  two blanks ", 5, " two blanks"},
                  {"x 1", -1, "1"}};
    // The text is split at its first blank. What stands before it must be a number or -1 is given,
    // and the rest loses its trailing blanks but keeps a second leading one. Without a blank, a
    // text that is no number is returned whole as the rest.
    for (const Split& s : splits) {
        int32_t n = 0;
        std::string rest;
        SplitNumberAndText(s.text, n, rest);
        EXPECT_EQ(n, s.number) << s.text;
        EXPECT_EQ(rest, s.rest) << s.text;
    }
    int32_t n = 0, type = 0;
    ParseContactCaption("123 Group Call", n, type);
    EXPECT_EQ(n, 123);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(CallTypeFromText("All Call  "), 2);
    // The search for the call type ignores trailing blanks but not upper and lower case.
    EXPECT_EQ(CallTypeFromText("all call"), -1);
}

}  // namespace
}  // namespace vq
