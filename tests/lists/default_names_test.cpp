/*
 * Checks how the program finds a name that no other entry of a list uses. A wanted name is trimmed
 * and kept if free; otherwise a number at its end is counted up until the name is free, within a
 * byte budget. The tests place names in the shared working codeplug with Use() and ask for the
 * name of a given slot, whose own current name does not count against it. Two more globals steer
 * results: CurrentListType selects which contact list is searched, and the system code page
 * decides how many bytes a character takes.
 */
#include "lists/default_names.h"

#include <gtest/gtest.h>

#include "datamodel/codeplug.h"
#include "lists/list_state.h"
#include "platform/codepage.h"
#include "support/clear_lists.h"

namespace vq {
namespace {

class DefaultNamesTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override {
        Clear();
        // Both settings outlive a test, so they are put back here or they would change the names
        // later tests expect.
        CurrentListType = 0;
        ResetSystemCodePage();
    }
    static void Clear() { test::ClearLists(WorkingData()); }
    // A template because channels, zones, contacts and the other records share only the Valid and
    // Name members. Both are needed: a name in a record that is not valid does not count as taken.
    template <typename Record>
    static void Use(Record& r, const std::string& name) {
        r.Valid = 1;
        r.Name.Set(name);
    }
};

TEST_F(DefaultNamesTest, CountingRule) {
    auto& ch = WorkingData().Channels;
    EXPECT_EQ(MakeNewChannelName(0), "Channel 1");
    for (int i = 0; i < 9; ++i) Use(ch[i], "Channel " + std::to_string(i + 1));
    EXPECT_EQ(MakeNewChannelName(20), "Channel10");  // the blank gives way to the second digit
    EXPECT_EQ(MakeNewChannelName(4), "Channel 5");   // the entry itself does not count
    Use(ch[9], "Channel10");
    EXPECT_EQ(MakeNewChannelName(20), "Channel11");

    Use(ch[30], "Home");
    // The arguments are the list, the slot being named, the wanted name and the byte limit. A name
    // without a number gets a 1 appended.
    EXPECT_EQ(NextFreeName(0, 31, "Home", 16), "Home1");
    Use(ch[31], "Home1");
    EXPECT_EQ(NextFreeName(0, 32, "Home", 16), "Home2");
    EXPECT_EQ(NextFreeName(0, 32, "Home1  ", 16), "Home2");  // trimmed first
    EXPECT_EQ(NextFreeName(0, 32, "Free name", 16), "Free name");

    Use(ch[40], "ABCDEFGHIJKLMNOP");
    // All 16 bytes are in use, so the first letter is dropped to make room for the digit.
    EXPECT_EQ(NextFreeName(0, 41, "ABCDEFGHIJKLMNOP", 16), "BCDEFGHIJKLMNOP1");

    Use(ch[4001], "VFO name");  // the VFO channels take part
    EXPECT_EQ(NextFreeName(0, 50, "VFO name", 16), "VFO name1");
    EXPECT_FALSE(IsNameFree(0, "VFO name ", 50));
    EXPECT_TRUE(IsNameFree(0, "vfo name", 50));   // case-sensitive
    EXPECT_TRUE(IsNameFree(0, " VFO name", 50));  // a leading blank counts
    // The text stays in the record, but once it is no longer valid its name is free again.
    ch[4001].Valid = 0;
    EXPECT_TRUE(IsNameFree(0, "VFO name", 50));
}

TEST_F(DefaultNamesTest, CountingPastManyTakenNamesSkipsOnlyOtherEntries) {
    auto& contacts = WorkingData().DigitalContactList;
    // The names the counter itself makes: "Contact 1".."Contact 9",
    // "Contact10".."Contact99", "Contac100".."Contac120".
    std::string name = "Contact 1";
    // Slot 1000 + i gets number i + 1. The -1 stands for no slot, so no entry is exempt from the
    // search. A longer number takes the place of the character before it, which is why "Contact99"
    // is followed by "Contac100".
    for (int i = 0; i < 120; ++i) {
        Use(contacts[static_cast<size_t>(1000 + i)], name);
        name = NextFreeName(17, -1, name, 16);
    }
    EXPECT_EQ(name, "Contac121");
    CurrentListType = 17;
    EXPECT_EQ(MakeNewContactName(5), "Contac121");
    // The entry being named does not count against itself while counting.
    EXPECT_EQ(MakeNewContactName(1000 + 57), "Contact58");
}

TEST_F(DefaultNamesTest, NamesForAWholeListMatchNamingEachEntry) {
    auto& ch = WorkingData().Channels;
    // Counter names, repeats, a name alone early in the count, free slots in
    // between, and names the counter never reaches.
    const char* names[] = {"Channel 1", "Channel 2", "Channel 2", "Channel 4", "Other", "", "Channel 3", "Channel 1"};
    for (size_t i = 0; i < std::size(names); ++i)
        if (*names[i]) Use(ch[i * 3], names[i]);
    // From 10 on these names keep the blank, as in "Channel 10", while the counter makes
    // "Channel10". They therefore never block it.
    for (int k = 5; k < 40; ++k) Use(ch[static_cast<size_t>(100 + k)], "Channel " + std::to_string(k));
    Use(ch[4001], "Channel 40");
    for (const char* start : {"Channel 1", "Channel 2", "Other", "Fresh"}) {
        // One call must give every slot the answer a separate search would. With "Channel 1" as
        // start, slot 9, the only holder of "Channel 4", keeps that name, while slot 0 cannot keep
        // "Channel 1" because slot 21 has it too, and moves on to "Channel10".
        const std::vector<std::string> all = NextFreeNames(0, start, 16, WorkingData());
        ASSERT_EQ(all.size(), ch.size());
        // Every named slot and the VFOs, and free slots across the list.
        for (int32_t i = 0; i < static_cast<int32_t>(ch.size()); i += (i < 150 || i >= 4000) ? 1 : 97)
            ASSERT_EQ(all[static_cast<size_t>(i)], NextFreeName(0, i, start, 16)) << start << " at " << i;
    }
    EXPECT_TRUE(NextFreeNames(6, "Call", 16, WorkingData()).empty());  // call logs have no names to search
}

TEST_F(DefaultNamesTest, CounterLongerThanTheName) {
    auto& zones = WorkingData().Zones;
    for (int i = 0; i < 10; ++i) Use(zones[i], std::to_string(i));  // "0" to "9"
    // From "5" the count passes 6 to 9, all taken. There is no character before the digit to
    // replace, so the name grows to "10".
    EXPECT_EQ(NextFreeName(2, 200, "5", 16), "10");
    Use(zones[10], "10");
    EXPECT_EQ(NextFreeName(2, 200, "5", 16), "11");
}

TEST_F(DefaultNamesTest, DefaultNamesOfEachList) {
    Codeplug& cp = WorkingData();
    Use(cp.RadioIds[0], "Radio 1");
    Use(cp.Zones[0], "Zone 1");
    Use(cp.ScanLists[0], "Scan List 1");
    Use(cp.GroupLists[0], "Group List 1");
    Use(cp.Contacts[0], "Contact 1");
    EXPECT_EQ(MakeNewRadioIdName(1), "Radio 2");
    EXPECT_EQ(MakeNewZoneName(1), "Zone 2");
    EXPECT_EQ(MakeNewZoneName(0), "Zone 1");
    EXPECT_EQ(MakeNewScanListName(1), "Scan List 2");
    EXPECT_EQ(MakeNewGroupListName(1), "Group List 2");
    // The same function searches Contacts under list type 5 and the digital contact list under 17.
    // The latter is still empty, so "Contact 1" is free there.
    CurrentListType = 5;
    EXPECT_EQ(MakeNewContactName(1), "Contact 2");
    CurrentListType = 17;
    EXPECT_EQ(MakeNewContactName(1), "Contact 1");
    // The last slot of the list, so the search must run to its very end.
    Use(cp.DigitalContactList[159999], "Contact 1");
    EXPECT_EQ(MakeNewContactName(1), "Contact 2");
}

TEST_F(DefaultNamesTest, NameChecksOfTheEditors) {
    Codeplug& cp = WorkingData();
    Use(cp.AddressBook[3], "Office");
    EXPECT_TRUE(IsNameFree(4, "Office", 0));  // the default-name rule skips the address book
    // Mind the argument order: here the slot comes first, then the list and the name, while
    // IsNameFree takes list, name, slot.
    EXPECT_FALSE(IsNameUnique(0, 4, "Office"));
    EXPECT_TRUE(IsNameUnique(3, 4, "Office"));
    Use(cp.RadioIds[5], "Radio");
    EXPECT_TRUE(IsNameUnique(5, 1, "Radio"));
    EXPECT_FALSE(IsNameUnique(4, 1, "Radio  "));
    EXPECT_TRUE(IsNameUnique(0, 13, "anything"));

    std::string name = "Office";
    // Changes the name in place. It follows the default-name rule, which skips the address book,
    // so "Office" stays although slot 3 has it.
    MakeUniqueName(4, name, 0, 16);
    EXPECT_EQ(name, "Office");
    Use(cp.GroupLists[1], "Team");
    FixedText<35> field;
    field.Set("Team   ");
    MakeUniqueName(15, field, 0, 16);
    EXPECT_EQ(field.Str(), "Team1");
}

TEST_F(DefaultNamesTest, TheByteBudgetCountsInTheSystemCodePage) {
    SetSystemCodePage(CodePage::Gbk);
    auto& ch = WorkingData().Channels;
    Use(ch[0], "频道一二三四五六");  // 16 bytes
    // Eight characters of two bytes fill the budget of 16. Adding "1" would make 17, so the first
    // character goes as a whole, leaving 14 + 1 = 15 bytes.
    EXPECT_EQ(NextFreeName(0, 1, "频道一二三四五六", 16), "道一二三四五六1");
}

}  // namespace
}  // namespace vq
