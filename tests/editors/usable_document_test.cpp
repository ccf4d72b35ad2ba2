// The document build/tools/fullfile writes for users: every list at capacity,
// and nothing in it the editors would show as a bare number or a reference to
// nothing, after a save and a load as the program makes them.
#include "support/usable_document.h"

#include <algorithm>
#include <set>

#include "datafile/data_file.h"
#include "datamodel/document_state.h"
#include "datamodel/field_rules.h"
#include "editors/channel_form.h"
#include "editors/editor_fixture.h"
#include "lists/list_text_cache.h"

namespace vq {
namespace {

class UsableDocumentTest : public test::EditorFixture {
protected:
    // Fills every list in memory, saves it and loads it back, so the tests look at what survived
    // the file and not at the filled memory itself. A failed ASSERT here also keeps the test body
    // from running.
    void SetUp() override {
        EditorFixture::SetUp();
        test::FillEveryListAsEdited();
        // StoreDataFile() is given no path, so the target has to be set before the call.
        DataFilePath = folder.File("full.rdt");
        ASSERT_TRUE(StoreDataFile());
        messages.Clear();  // the save's own report
        ASSERT_TRUE(LoadDataFile(folder.File("full.rdt"), true));
        ASSERT_TRUE(messages.Texts().empty()) << messages.Texts().front();
    }
};

// Works for lists whose records have a Valid field. The repeater offsets are counted separately
// below, by a frequency other than 0.
template <class List>
size_t UsedCount(const List& list) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](const auto& r) { return IsUsed(r.Valid); }));
}

// Tests the range before indexing, and takes a signed 64-bit index so that a -1 is still negative
// here: -1 and list.size() both give false without touching the list.
template <class List>
bool UsedAt(const List& list, int64_t index) {
    return index >= 0 && index < static_cast<int64_t>(list.size()) && IsUsed(list[static_cast<size_t>(index)].Valid);
}

// Valid values run from 0 to count - 1, as they are used as indexes into the table.
bool InTable(TextTable table, int64_t value) { return value >= 0 && value < table.count; }

TEST_F(UsableDocumentTest, EveryListIsFull) {
    const Codeplug& cp = WorkingData();
    const struct {
        const char* list;
        size_t used, capacity;
    } lists[] = {
        {"channels", UsedCount(cp.Channels), cp.Channels.size()},
        {"radio IDs", UsedCount(cp.RadioIds), cp.RadioIds.size()},
        {"zones", UsedCount(cp.Zones), cp.Zones.size()},
        {"scan lists", UsedCount(cp.ScanLists), cp.ScanLists.size()},
        {"address book", UsedCount(cp.AddressBook), cp.AddressBook.size()},
        {"contacts", UsedCount(cp.Contacts), cp.Contacts.size()},
        {"digital contacts", UsedCount(cp.DigitalContactList), cp.DigitalContactList.size()},
        {"preset messages", UsedCount(cp.PresetMessages), cp.PresetMessages.size()},
        {"FM channels", UsedCount(cp.FmChannels), cp.FmChannels.size()},
        {"group lists", UsedCount(cp.GroupLists), cp.GroupLists.size()},
        {"roaming channels", UsedCount(cp.RoamChannels), cp.RoamChannels.size()},
        {"repeater offsets",
         static_cast<size_t>(std::count_if(cp.AutoRepeaterOffsets.begin(), cp.AutoRepeaterOffsets.end(),
                                           [](const auto& o) { return o.Offset_Fre != 0; })),
         cp.AutoRepeaterOffsets.size()},
    };
    // The expected number is the container's own size, so the check follows a change of capacity.
    for (const auto& l : lists) EXPECT_EQ(l.used, l.capacity) << l.list;
    for (const ZoneRecord& z : cp.Zones) EXPECT_EQ(z.Member_Count, kZoneMemberCount);
    for (const ScanListRecord& s : cp.ScanLists) EXPECT_EQ(s.Member_Count, kScanMemberCount);
    for (const GroupListRecord& g : cp.GroupLists) EXPECT_EQ(g.Member_Count, kGroupMemberCount);
}

TEST_F(UsableDocumentTest, EveryValueHasItsTextAndEveryReferenceAnEntry) {
    const Codeplug& cp = WorkingData();
    for (const ChannelRecord& c : cp.Channels) {
        SCOPED_TRACE("channel " + std::to_string(c.ID));
        EXPECT_TRUE(InTable(kChannelTypeTexts, c.CH_Type));
        EXPECT_TRUE(InTable(kPowerTexts, c.Power));
        EXPECT_TRUE(InTable(kBandwidthTexts, c.Band_Width));
        EXPECT_TRUE(InTable(kSignalTypeTexts, c.RPGA));
        EXPECT_TRUE(IsInBand(c.RX_Fre, true));
        EXPECT_TRUE(c.Dec_Type >= 0 && c.Dec_Type <= 2 && c.Enc_Type >= 0 && c.Enc_Type <= 2);
        // A signalling code names a code of its list (kept 0-based).
        const int code = c.RPGA == 1 ? c.DTMFCode : c.RPGA == 2 ? c.RPGRCODE_2T : c.RPGRCODE_5T;
        // Indexed by RPGA. Stored codes count from 0 and the ranges from 1, hence code + 1. The
        // expectation on RPGA above does not stop the test, so the clamp keeps a bad value from
        // reading outside the array. The first range is a placeholder, since RPGA 0 passes before
        // it is consulted.
        const WholeRange codes[] = {{0, 0}, kDtmfCodeNumbers, kTwoToneCodeNumbers, kFiveToneCodeNumbers};
        EXPECT_TRUE(c.RPGA == 0 || codes[std::clamp<int>(c.RPGA, 0, 3)].Holds(code + 1));
        // 255 stands for no scan list; other values are 0-based indexes.
        EXPECT_TRUE(c.ScanList == 255 || UsedAt(cp.ScanLists, c.ScanList));
        // Contact, radio ID, group list and colour code are checked for channels of type 1 only.
        if (c.CH_Type == 1) {
            EXPECT_TRUE(UsedAt(cp.Contacts, c.Call_ID_Index));
            EXPECT_TRUE(UsedAt(cp.RadioIds, c.Own_ID));
            // Unlike the two indexes above, GroupID is 1-based with 0 for none: 1 means
            // GroupLists[0].
            EXPECT_TRUE(c.GroupID == 0 || UsedAt(cp.GroupLists, c.GroupID - 1));
            EXPECT_TRUE(kColourCodes.Holds(c.CC));
        }
    }
    for (const ZoneRecord& z : cp.Zones) {
        // A set drops repeats, so a smaller size than Member_Count means that a channel occurs
        // twice: 3, 5, 3 would give 2 against 3.
        const std::set<int16_t> members(z.Members, z.Members + z.Member_Count);
        EXPECT_EQ(members.size(), static_cast<size_t>(z.Member_Count)) << "zone " << z.ID << " names a channel twice";
        for (int16_t m : members) EXPECT_TRUE(UsedAt(cp.Channels, m)) << "zone " << z.ID;
        // Cur_CH and Cur_Sub_CH use the same 0-based channel indexes as Members, so they can be
        // looked up in the set directly.
        EXPECT_TRUE(members.count(z.Cur_CH) && members.count(z.Cur_Sub_CH)) << "zone " << z.ID;
    }
    for (const ScanListRecord& s : cp.ScanLists) {
        const std::set<int16_t> members(s.Members, s.Members + s.Member_Count);
        EXPECT_EQ(members.size(), static_cast<size_t>(s.Member_Count)) << "scan list " << s.ID;
        for (int16_t m : members) EXPECT_TRUE(UsedAt(cp.Channels, m)) << "scan list " << s.ID;
        EXPECT_TRUE(InTable(kScanModeTexts, s.Scan_Mode)) << "scan list " << s.ID;
    }
    for (const GroupListRecord& g : cp.GroupLists) {
        const std::set<int32_t> members(g.Members, g.Members + g.Member_Count);
        EXPECT_EQ(members.size(), static_cast<size_t>(g.Member_Count)) << "group list " << g.ID;
        // UsedAt() comes first because it also guards the index into Contacts that follows it.
        for (int32_t m : members)
            EXPECT_TRUE(UsedAt(cp.Contacts, m) && cp.Contacts[static_cast<size_t>(m)].Call_Type == 1)
                << "group list " << g.ID << " names " << m << ", no group contact";
    }
    // ASSERT ends the test at the first bad contact here and in the next loop, where EXPECT would
    // report each one.
    for (const ContactRecord& c : cp.DigitalContactList) {
        ASSERT_TRUE(InTable(kCallTypeTexts, c.Call_Type) && c.Ring_Flag >= 0 && c.Ring_Flag <= 1) << c.ID;
        ASSERT_TRUE(IsContactId(c.Radio_ID)) << c.ID;
    }
    for (const ContactRecord& c : cp.Contacts) {
        ASSERT_TRUE(InTable(kCallTypeTexts, c.Call_Type) && c.Ring_Flag >= 0 && c.Ring_Flag <= 1) << c.ID;
        ASSERT_TRUE(IsContactId(c.Radio_ID) && c.Friend == 0) << c.ID;
    }
    for (const RadioIdRecord& r : cp.RadioIds) EXPECT_TRUE(kOwnRadioIds.Holds(r.Radio_ID)) << r.ID;
    for (const RoamChannel& r : cp.RoamChannels)
        EXPECT_TRUE(kRoamColourCodes.Holds(r.CC) && InTable(kTimeSlotTexts, r.Slot) && IsInBand(r.RX_Fre, true) &&
                    IsInBand(r.TX_Fre, false));
    for (const FmChannel& f : cp.FmChannels) EXPECT_TRUE(InTable(kFmScanTexts, f.Scan)) << f.ID;
    for (const auto& o : cp.AutoRepeaterOffsets)
        EXPECT_TRUE(o.Offset_Fre >= kSmallestRepeaterOffset && o.Offset_Fre <= kLargestRepeaterOffset);
}

// OK in the channel editor, untouched, keeps every channel as it is, without a
// message: nothing in the channel lies outside what its boxes hold.
TEST_F(UsableDocumentTest, ChannelEditorKeepsChannelsAsTheyAre) {
    // Both ends of the list and rows between them; 4001 is the row captioned "VFO A", and 4002 is
    // the last.
    for (int row : {1, 2, 1999, 4000, 4001, 4002}) {
        SCOPED_TRACE("channel " + std::to_string(row));
        // Has to be a copy, since SaveEntry() writes to the record that Channel(row) refers to.
        const ChannelRecord stored = Channel(row);
        CurrentListType = 0;
        CurrentRowByList[0] = row;
        ChannelForm form;
        form.Load();
        EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
        ChannelRecord after = Channel(row);
        EXPECT_EQ(after.Name.Str(), stored.Name.Str());
        // A store may change what lies behind the NUL in the name field without changing the name.
        // The names are therefore compared as strings, then made equal so that the whole-record
        // comparison covers the other fields.
        after.Name = stored.Name;
        EXPECT_EQ(after, stored);
        EXPECT_TRUE(messages.Texts().empty());
    }
}

}  // namespace
}  // namespace vq
