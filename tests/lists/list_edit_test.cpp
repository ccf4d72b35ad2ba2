/*
 * Checks copying, cutting, pasting, deleting, inserting and swapping of list rows on the shared
 * working document. A list is named by a type number, and most calls take a row number that starts
 * at 1. The copied record sits in ListClipboard, and ListClipboardFlags says for which list it
 * holds one, so a paste depends on the copy or cut before it. Beside the records themselves, the
 * tests follow the references to them, such as zone members, priority channels and alarm channels,
 * and the requests to refill grids.
 */
#include "lists/list_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "datamodel/main_window_hooks.h"
#include "lists/list_state.h"
#include "platform/message_box.h"
#include "support/clear_lists.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

// The document and the clipboard are globals that outlive a test, so both are reset before and
// after each one; otherwise a flag left at -1 would let a later paste succeed without a copy.
class ListEditTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;  // the language files of the messages
    Codeplug& cp = WorkingData();
    // Records the texts of message boxes, which lets a test check both that a refusal was reported
    // and that a success stayed silent.
    ScopedRecordingMessages messages;

    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset() {
        test::ClearLists(cp);
        ListClipboardFlags.fill(0);
        ListClipboard = {};
        // The page decides which digital contact a row of list 17 means, so a leftover page would
        // redirect the rows of the next test.
        ContactListPage = 0;
    }
    // Takes a channel number starting at 1 and fills slot number - 1, so channel 4001 lands in
    // Channels[4000]. The ID is set to the number because the edits are expected to keep the two
    // equal.
    ChannelRecord& Channel(int number, const std::string& name) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(number - 1)];
        c.ID = static_cast<int16_t>(number);
        c.Valid = 1;
        c.RX_Fre = 400 + number;
        c.Name.Set(name);
        return c;
    }
    template <typename R>
    static std::vector<int> Members(const R& r) {
        // A negative Member_Count is read as 0, which gives an empty vector instead of a reversed
        // pointer range.
        return std::vector<int>(r.Members, r.Members + std::max<int>(r.Member_Count, 0));
    }
};

TEST_F(ListEditTest, CopyAndPasteAChannel) {
    Channel(1, "Channel 1").Power = 2;
    Channel(4001, "VFO A");
    CopyListEntry(0, 1);
    // -1 marks a list whose record is on the clipboard, 0 one without.
    EXPECT_EQ(ListClipboardFlags[0], -1);

    ASSERT_TRUE(PasteListEntry(0, 7));
    const ChannelRecord& pasted = cp.Channels[6];
    EXPECT_EQ(pasted.ID, 7);
    // The name "Channel 1" is taken by the source row, so the paste counts its number up to the
    // next free name.
    EXPECT_EQ(pasted.Name.Str(), "Channel 2");
    EXPECT_EQ(pasted.Power, 2);

    ASSERT_TRUE(PasteListEntry(0, 4001));  // a VFO keeps its name
    EXPECT_EQ(cp.Channels[4000].Name.Str(), "VFO A");
    EXPECT_EQ(cp.Channels[4000].ID, 4001);
    EXPECT_EQ(cp.Channels[4000].Power, 2);

    CopyListEntry(0, 20);  // a channel out of use: not pasted onto a VFO
    // Puts a record in use with Power 2 into the second VFO slot, which the refused paste has to
    // leave alone.
    cp.Channels[4001] = cp.Channels[4000];
    EXPECT_FALSE(PasteListEntry(0, 4002));
    EXPECT_EQ(cp.Channels[4001].Power, 2);
    ASSERT_TRUE(PasteListEntry(0, 7));  // but onto a memory row it frees the row
    EXPECT_EQ(cp.Channels[6].Valid, 0);
}

TEST_F(ListEditTest, TheVfoRowsAreOnlyCopied) {
    ChannelRecord& vfoB = Channel(4002, "VFO B");
    const ChannelRecord before = vfoB;
    // The cut of a VFO row returns false and frees nothing, yet it still copies: the clipboard
    // holds the record afterwards.
    EXPECT_FALSE(CutListEntry(0, 4002));
    DeleteListEntry(0, 4002);
    EXPECT_EQ(vfoB, before);
    EXPECT_EQ(ListClipboard.Channel, before);
    // The FM VFO likewise.
    cp.FmChannels[100].Valid = 1;
    // Row 101 is FmChannels[100], the slot of the FM VFO.
    EXPECT_FALSE(CutListEntry(13, 101));
    DeleteListEntry(13, 101);
    EXPECT_EQ(cp.FmChannels[100].Valid, 1);
    EXPECT_EQ(ListClipboard.Fm.Valid, 1);
}

TEST_F(ListEditTest, PasteByListType) {
    // Which lists take a pasted record, each after a Copy of its own row 1.
    cp.RadioIds[0].Valid = 1;
    cp.AddressBook[0].Valid = 1;
    cp.Contacts[0].Valid = 1;
    cp.DigitalContactList[0].Valid = 1;
    cp.Zones[0].Valid = 1;
    cp.Zones[0].Name.Set("Zone 1");
    cp.ScanLists[0].Valid = 1;
    cp.GroupLists[0].Valid = 1;
    cp.GroupLists[0].Name.Set("Team");
    cp.FmChannels[0].Valid = 1;
    cp.PresetMessages[0].Valid = 1;
    struct Case {
        int listType;
        bool pastes;
    };
    // Each case copies row 1 and pastes onto row 5. The copy sets the flag even for the lists that
    // refuse the paste, so the refusal comes from the list type and not from an empty clipboard.
    for (Case c : {Case{1, false}, Case{4, false}, Case{5, false}, Case{17, false}, Case{2, true}, Case{3, true},
                   Case{12, true}, Case{13, true}, Case{15, true}}) {
        CopyListEntry(c.listType, 1);
        EXPECT_EQ(ListClipboardFlags[static_cast<size_t>(c.listType)], -1) << c.listType;
        EXPECT_EQ(PasteListEntry(c.listType, 5), c.pastes) << c.listType;
    }
    // A refused paste leaves row 5, index 4, out of use.
    EXPECT_EQ(cp.RadioIds[4].Valid, 0);
    EXPECT_EQ(cp.Contacts[4].Valid, 0);
    EXPECT_EQ(cp.Zones[4].ID, 5);
    // A name that ends in a number counts up, "Zone 1" to "Zone 2", while "Team" has no number and
    // gets a 1 appended.
    EXPECT_EQ(cp.Zones[4].Name.Str(), "Zone 2");
    EXPECT_EQ(cp.GroupLists[4].Name.Str(), "Team1");
    EXPECT_EQ(cp.FmChannels[4].ID, 5);
    // Nothing was copied in list 0: nothing to paste.
    EXPECT_FALSE(PasteListEntry(0, 3));
    EXPECT_EQ(cp.Channels[2].Valid, 0);
}

// Lists 9, 10 and 12 use one clipboard record between them, so a copy in one takes the flag away
// from the one that held it. List 12 takes a message copied in list 9 or 10; list 9 does not take
// back its own.
TEST_F(ListEditTest, TheMessageListsShareOneRecord) {
    cp.Messages1[0].Valid = 1;
    cp.Messages1[0].Text.Set("Hello");
    cp.Messages2[3].Valid = 1;
    cp.Messages2[3].Text.Set("Later");

    CopyListEntry(9, 1);
    EXPECT_FALSE(PasteListEntry(9, 2));
    ASSERT_TRUE(PasteListEntry(12, 8));
    EXPECT_EQ(cp.PresetMessages[7].Text.Str(), "Hello");
    // The pasted record gets the number of its new row, not that of its source.
    EXPECT_EQ(cp.PresetMessages[7].ID, 8);

    CopyListEntry(10, 4);
    EXPECT_EQ(ListClipboardFlags[9], 0);
    EXPECT_EQ(ListClipboardFlags[10], -1);
    ASSERT_TRUE(PasteListEntry(12, 8));
    EXPECT_EQ(cp.PresetMessages[7].Text.Str(), "Later");
    // A Cut of a message copies it and frees it, without upkeep.
    EXPECT_TRUE(CutListEntry(12, 8));
    EXPECT_EQ(cp.PresetMessages[7].Valid, 0);
    // The cut moved the flag from list 10 to list 12.
    EXPECT_EQ(ListClipboardFlags[10], 0);
    EXPECT_EQ(ListClipboardFlags[12], -1);
}

TEST_F(ListEditTest, TheLastGroupCallContactIsKept) {
    ContactRecord& a = cp.Contacts[2];
    a.Valid = 1;
    a.Call_Type = 1;
    cp.Contacts[5].Valid = 1;  // a private call does not count
    // This check takes an index starting at 0, while the edits take a row: index 2 is row 3.
    EXPECT_TRUE(IsLastType1Contact(2));
    DeleteListEntry(5, 3);
    EXPECT_EQ(a.Valid, 1);
    // The cut reports true although the contact stays in use, so its result does not tell whether
    // the row was freed.
    EXPECT_TRUE(CutListEntry(5, 3));  // copied and kept
    EXPECT_EQ(a.Valid, 1);
    EXPECT_EQ(ListClipboardFlags[5], -1);

    ContactRecord& b = cp.Contacts[7];
    b.Valid = 1;
    b.Call_Type = 1;
    // With a second group call contact in use the guard lifts. Once row 8 is deleted, row 3 is the
    // last one again and its deletion does nothing.
    EXPECT_FALSE(IsLastType1Contact(2));
    DeleteListEntry(5, 8);
    EXPECT_EQ(b.Valid, 0);
    DeleteListEntry(5, 3);
    EXPECT_EQ(a.Valid, 1);
    // The digital contact list has no guard.
    cp.DigitalContactList[40002].Valid = 1;
    cp.DigitalContactList[40002].Call_Type = 1;
    // Page 2 with row 3 gives index 2 * 20000 + 3 - 1 = 40002.
    ContactListPage = 2;
    CutListEntry(17, 3);
    EXPECT_EQ(cp.DigitalContactList[40002].Valid, 0);
    EXPECT_EQ(ListClipboard.DigitalContact.Valid, 1);
}

TEST_F(ListEditTest, DeleteAndCutKeepTheOtherListsInStep) {
    Channel(1, "A");
    // Own_ID holds an index into RadioIds, so 2 names the radio ID of row 3, which is cut below.
    Channel(2, "B").Own_ID = 2;
    ZoneRecord& z = cp.Zones[0];
    z.Valid = 1;
    z.Member_Count = 2;
    z.Members[0] = 0;
    z.Members[1] = 1;
    cp.RadioIds[0].Valid = 1;
    cp.RadioIds[2].Valid = 1;
    cp.GroupLists[3].Valid = 1;
    // GroupID counts from 1 with 0 for none, so 4 names GroupLists[3]. FM_Channel below counts
    // from 0.
    cp.Channels[0].GroupID = 4;
    cp.FmChannels[6].Valid = 1;
    cp.FmChannels[9].Valid = 1;
    cp.RadioSettings.Options.FM_Channel = 6;
    std::vector<int> refills;
    MainWindow().ReShow_GridData = [&](int t) { refills.push_back(t); };

    DeleteListEntry(0, 1);
    EXPECT_EQ(Members(z), std::vector<int>{1});
    EXPECT_TRUE(CutListEntry(1, 3));
    // The first radio ID still in use, index 0, takes over the channel.
    EXPECT_EQ(cp.Channels[1].Own_ID, 0);
    DeleteListEntry(15, 4);
    EXPECT_EQ(cp.Channels[0].GroupID, 4);  // channel 1 is out of use: not revalidated
    cp.Channels[1].GroupID = 4;
    // The first deletion freed this group list, so it has to be in use again before a second
    // deletion can do anything.
    cp.GroupLists[3].Valid = 1;
    DeleteListEntry(15, 4);
    EXPECT_EQ(cp.Channels[1].GroupID, 0);
    DeleteListEntry(13, 7);
    // Index 6 went out of use and index 9 is the one FM channel left.
    EXPECT_EQ(cp.RadioSettings.Options.FM_Channel, 9);
    // The hook refers to the local vector, so it must be gone before the test returns.
    MainWindow().ReShow_GridData = nullptr;
    // Deleting the channel refills the zone grid, type 2; the later requests are for the channel
    // grid, type 0.
    EXPECT_EQ(refills, (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(ListEditTest, InsertMovesTheChannelsAndEveryReferenceDownOneSlot) {
    for (int n = 1; n <= kChannelCount; ++n) cp.Channels[static_cast<size_t>(n - 1)].ID = static_cast<int16_t>(n);
    // Channels 1 to 3999 are in use and 4000 stays free, which is the room the insert needs.
    for (int n = 1; n <= 3999; ++n) Channel(n, "Ch" + std::to_string(n));
    ZoneRecord& z = cp.Zones[0];
    z.Valid = 1;
    z.Member_Count = 4;
    // The same index twice: both places must move, and each by one slot.
    z.Members[0] = 4;
    z.Members[1] = 4;
    z.Members[2] = 0;
    // Index 3998 is the last channel in use and moves into the last memory slot, 3999.
    z.Members[3] = 3998;
    z.Cur_CH = 4;
    z.Cur_Sub_CH = 0;
    ScanListRecord& s = cp.ScanLists[0];
    s.Valid = 1;
    s.Member_Count = 2;
    s.Members[0] = 9;
    s.Members[1] = 1;
    s.Priority_CH1 = 11;  // channel index 9
    s.Priority_CH2 = 1;   // the selected channel: no channel
    cp.RadioSettings.Alarm.Alarm_CH = 0;
    cp.RadioSettings.Alarm.D_Alarm_CH = 3998;
    Channel(4001, "VFO A");

    ASSERT_TRUE(InsertListEntry(0, 1));

    EXPECT_EQ(cp.Channels[0].Valid, 0);  // nothing copied: the row stays free
    for (int n = 2; n <= 4000; ++n) {
        const ChannelRecord& c = cp.Channels[static_cast<size_t>(n - 1)];
        ASSERT_EQ(c.Name.Str(), "Ch" + std::to_string(n - 1)) << n;
        ASSERT_EQ(c.ID, n);
    }
    // The shift ends at channel 4000; the VFO rows behind it stay where they are.
    EXPECT_EQ(cp.Channels[4000].Name.Str(), "VFO A");
    EXPECT_EQ(Members(z), (std::vector<int>{5, 5, 1, 3999}));
    EXPECT_EQ(z.Cur_CH, 5);
    EXPECT_EQ(z.Cur_Sub_CH, 1);
    EXPECT_EQ(Members(s), (std::vector<int>{10, 2}));
    // Priority values are the channel index plus 2, so 11 becomes 12. The value 1 stands for the
    // selected channel, which has no slot and stays.
    EXPECT_EQ(s.Priority_CH1, 12);
    EXPECT_EQ(s.Priority_CH2, 1);
    EXPECT_EQ(cp.RadioSettings.Alarm.Alarm_CH, 1);
    EXPECT_EQ(cp.RadioSettings.Alarm.D_Alarm_CH, 3999);
    EXPECT_TRUE(messages.Texts().empty());

    // With a channel copied, the freed row takes it under a free name.
    cp.Channels[3999].Valid = 0;
    CopyListEntry(0, 3);  // "Ch2"
    ASSERT_TRUE(InsertListEntry(0, 2));
    EXPECT_EQ(cp.Channels[1].Valid, 1);
    EXPECT_EQ(cp.Channels[1].ID, 2);
    // When the number passes 9, its second digit replaces a letter, so the name keeps its three
    // characters.
    EXPECT_EQ(cp.Channels[1].Name.Str(), "C10");  // "Ch1" to "Ch9" are taken
    EXPECT_EQ(cp.Channels[3].Name.Str(), "Ch2");
}

TEST_F(ListEditTest, InsertIsRefusedWhileChannel4000IsUsed) {
    Channel(1, "First");
    Channel(4000, "Last");
    cp.Zones[0].Valid = 1;
    cp.Zones[0].Member_Count = 1;
    cp.Zones[0].Members[0] = 3999;
    // A full copy of the document lets the test show that a refusal changed nothing at all,
    // references included.
    auto before = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(cp, *before));

    EXPECT_FALSE(InsertListEntry(0, 1));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{GetLangText(98140)});
    // Without this check, a missing language text would make the comparison above pass with two
    // empty strings.
    EXPECT_FALSE(GetLangText(98140).empty());
    EXPECT_TRUE(cp == *before);
    // Rows the operation does not take, and other lists.
    for (int row : {0, 4000, 4001}) EXPECT_FALSE(InsertListEntry(0, row)) << row;
    EXPECT_FALSE(InsertListEntry(2, 1));
    EXPECT_TRUE(cp == *before);
}

TEST_F(ListEditTest, ShiftAfterInsertMovesOneIndex) {
    ZoneRecord& z = cp.Zones[4];
    z.Valid = 1;
    z.Member_Count = 3;
    z.Members[0] = 5;
    z.Members[1] = 6;
    z.Members[2] = 5;
    // One call moves one index: 5 becomes 6, and the 6 already there stays. A whole insert
    // therefore has to work from the highest slot down, or a reference moved to 6 would be moved
    // again to 7.
    ShiftChannelRefsAfterInsert(6);
    EXPECT_EQ(Members(z), (std::vector<int>{6, 6, 6}));
    ShiftChannelRefsAfterInsert(0);  // nothing before index 0
    ShiftChannelRefsAfterInsert(kChannelCount);
    EXPECT_EQ(Members(z), (std::vector<int>{6, 6, 6}));
}

TEST_F(ListEditTest, SwappedRowsKeepTheirNumbers) {
    Channel(1, "One").Power = 1;
    Channel(2, "Two").Power = 2;
    ScanListRecord& s = cp.ScanLists[0];
    s.Valid = 1;
    s.Member_Count = 1;
    s.Members[0] = 0;
    s.Priority_CH1 = 2;
    // Takes two indexes starting at 0 and then the list type, unlike the edits that take the type
    // first and a row.
    SwapListEntries(0, 1, 0);
    EXPECT_EQ(cp.Channels[0].Name.Str(), "Two");
    // The records change places but the IDs belong to the slots, so each record takes the number
    // of its new row.
    EXPECT_EQ(cp.Channels[0].ID, 1);
    EXPECT_EQ(cp.Channels[1].Power, 1);
    EXPECT_EQ(cp.Channels[1].ID, 2);
    EXPECT_EQ(s.Members[0], 1);
    // 2 named index 0; after the swap the same channel is at index 1, written as 3.
    EXPECT_EQ(s.Priority_CH1, 3);

    cp.Zones[248].Valid = 1;
    cp.Zones[248].ID = 249;
    cp.Zones[249].ID = 250;
    cp.RadioSettings.Options.Zone_A = 248;
    SwapListEntries(248, 249, 2);
    EXPECT_EQ(cp.Zones[249].Valid, 1);
    EXPECT_EQ(cp.Zones[249].ID, 250);
    // The selected zone follows its record from index 248 to the last index, 249.
    EXPECT_EQ(cp.RadioSettings.Options.Zone_A, 249);
    SwapListEntries(249, 250, 2);  // beyond the list: nothing
    SwapListEntries(0, 1, 1);
    EXPECT_EQ(cp.Zones[249].Valid, 1);
}

TEST_F(ListEditTest, RowsOutsideAListChangeNothing) {
    auto before = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(cp, *before));
    // Runs one past the last list type, so an unknown type is covered too.
    for (int t = 0; t < kListTypeCount + 1; ++t)
        for (int32_t row : {-1, 0, 20001, 160001}) {
            CopyListEntry(t, row);
            CutListEntry(t, row);
            PasteListEntry(t, row);
            DeleteListEntry(t, row);
        }
    ContactListPage = 7;
    // Page 7 with row 20000 gives index 7 * 20000 + 19999 = 159999.
    CopyListEntry(17, 20000);  // the last entry of the last page
    EXPECT_EQ(ListClipboardFlags[17], -1);
    EXPECT_TRUE(cp == *before);
    for (int t = 0; t < kListTypeCount; ++t)
        if (t != 17) {
            EXPECT_EQ(ListClipboardFlags[static_cast<size_t>(t)], 0) << t;
        }
}

}  // namespace
}  // namespace vq
