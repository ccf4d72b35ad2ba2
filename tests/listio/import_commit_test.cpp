// Committing an import: the flagged kinds replace their lists, references
// between lists follow by name, and only references the run can have changed
// are looked up again; a failed commit leaves the document as it was.
#include "listio/import/import_commit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "datamodel/copy_steps.h"
#include "datamodel/lang_text.h"
#include "list_fill.h"
#include "listio/columns/list_columns.h"
#include "listio/import/commit_steps.h"
#include "listio/import/import_cost.h"
#include "listio/import/import_refs.h"
#include "listio/list_export.h"
#include "listio/list_transfer.h"
#include "listio_fixture.h"
#include "lists/record_lookups.h"
#include "lists/reference_upkeep.h"
#include "lists/value_formatters.h"
#include "support/clear_lists.h"
#include "support/test_seed.h"

namespace vq {
namespace {

// The commit fails as an exhausted memory would once it has done this many
// steps (0: never); copies of a document fail while g_failCopies is set.
int g_failAfterSteps = 0;
bool g_failCopies = false;

}  // namespace

// The program's own do nothing; these stand in for them in these tests.
void AfterCommitStep(int steps) {
    if (g_failAfterSteps > 0 && steps >= g_failAfterSteps) throw std::bad_alloc();
}
void BeforeContentsCopy() {
    if (g_failCopies) throw std::bad_alloc();
}

namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Commit : public test::ListIoTest {
protected:
    void SetUp() override {
        test::ListIoTest::SetUp();
        test::ClearLists(WorkingData());
    }
    void TearDown() override {
        g_failAfterSteps = 0;
        g_failCopies = false;
        test::ListIoTest::TearDown();
    }
    Codeplug& W() { return WorkingData(); }
    ImportStaging& S() { return run.Staging(); }
    void Flag(int kind) { run.Staging().ImportedKindFlags[static_cast<size_t>(kind)] = true; }

    static void SetContact(ContactRecord& c, const char* name, int32_t id, int16_t callType) {
        c = ContactRecord{};
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = callType;
    }
    static void SetChannel(ChannelRecord& c, const char* name, double rx, int16_t type = 0) {
        c.Valid = 1;
        c.Name.Set(name);
        c.RX_Fre = rx;
        c.Offset_Dir = 0;
        c.Offset_Fre = 0;
        c.CH_Type = type;
        c.ScanList = 255;
    }
    // Stages channel i of the file as a channel with the name and frequency.
    void StageChannel(size_t i, const char* name, double rx) {
        SetChannel(S().Channels[i], name, rx);
        S().ChannelRefs[i].scanListName = T(20089);
        S().ChannelRefs[i].groupListName = T(20089);
    }
    // Runs the commit and expects it to succeed.
    void Finish() {
        ASSERT_TRUE(FinishImport(run));
        ASSERT_TRUE(Messages().empty()) << Messages()[0];
    }
    // The same, where the commit tells what it dropped or could not find:
    // the end-of-run report is the one message.
    void FinishTelling(const std::string& report) {
        ASSERT_TRUE(FinishImport(run));
        EXPECT_EQ(Messages(), std::vector<std::string>{report});
        messages.Clear();
    }
    // The report's parts: references that found no entry, lists dropped;
    // entries staged without a file are named by their list and number.
    static std::string Lost(int count, int kind, int32_t row, const std::string& caption, const std::string& name) {
        return T(97132) + " " + std::to_string(count) + "\n" + T(97133) + " " + KindName(kind) + " " +
               std::to_string(row) + ", \"" + caption + "\": \"" + name + "\"";
    }
    static std::string Dropped(int count, int kind, int32_t row, const std::string& name) {
        return T(97130) + " " + std::to_string(count) + "\n" + T(97131) + " \"" + name + "\", " + KindName(kind) + " " +
               std::to_string(row);
    }
};

TEST_F(Commit, NothingFlaggedChangesNothingNotEvenRepeatedMembers) {
    SetChannel(W().Channels[0], "A", 430);
    ZoneRecord& z = W().Zones[0];
    z.Valid = 1;
    z.Member_Count = 2;
    z.Members[0] = 0;
    z.Members[1] = 0;
    const auto before = std::make_unique<Codeplug>(W());
    Finish();
    EXPECT_TRUE(W() == *before);
}

TEST_F(Commit, ImportedContactsRepointChannelsGroupMembersAndKeysByName) {
    SetContact(W().Contacts[0], "A", 10, 1);
    SetContact(W().Contacts[1], "B", 20, 1);
    SetContact(W().Contacts[2], "C", 30, 0);
    SetChannel(W().Channels[0], "Ch B", 430);
    W().Channels[0].Call_ID_Index = 1;
    SetChannel(W().Channels[1], "Ch C", 431);
    W().Channels[1].Call_ID_Index = 2;
    GroupListRecord& g = W().GroupLists[0];
    g.Valid = 1;
    g.Name.Set("Team");
    g.Member_Count = 2;
    g.Members[0] = 1;
    g.Members[1] = 0;
    OneKeyEntry* keys = W().RadioSettings.OneKey.One_Keys;
    keys[0].Key_Choice = 2;
    keys[0].Contact_No = 2;  // B
    keys[1].Key_Choice = 2;
    keys[1].Contact_No = 3;  // C
    keys[2].Key_Choice = 1;
    keys[2].Contact_No = 3;  // a quick call: not the contacts' business
    const auto before = std::make_unique<Codeplug>(W());

    // The new list: B first, then A; C is gone.
    SetContact(S().Contacts[0], "B", 20, 1);
    SetContact(S().Contacts[1], "A", 10, 1);
    Flag(kPortContacts);
    // Channel 2 and key 2 named C.
    FinishTelling(Lost(2, kPortChannels, 2, T(20025), "C"));

    EXPECT_EQ(W().Channels[0].Call_ID_Index, 0);
    // A contact no longer there: the first contact in use.
    EXPECT_EQ(W().Channels[1].Call_ID_Index, 0);
    EXPECT_EQ(W().GroupLists[0].Member_Count, 2);
    EXPECT_EQ(W().GroupLists[0].Members[0], 0);
    EXPECT_EQ(W().GroupLists[0].Members[1], 1);
    EXPECT_EQ(keys[0].Contact_No, 1);
    EXPECT_EQ(keys[1].Contact_No, 0);
    EXPECT_EQ(keys[2].Contact_No, 3);
    // Everything else as it was.
    W().Channels[0].Call_ID_Index = before->Channels[0].Call_ID_Index;
    W().Channels[1].Call_ID_Index = before->Channels[1].Call_ID_Index;
    W().GroupLists = before->GroupLists;
    W().Contacts = before->Contacts;
    W().RadioSettings.OneKey = before->RadioSettings.OneKey;
    EXPECT_TRUE(W() == *before);
}

TEST_F(Commit, ReferencesCompareAsTheStoredNames) {
    // A file naming "Zoë" means the contact stored as "Zoe".
    SetContact(S().Contacts[0], "First", 1, 0);
    SetContact(S().Contacts[1], "Zoe", 2, 0);
    Flag(kPortContacts);
    StageChannel(0, "Ch", 430);
    S().ChannelRefs[0].contactName = "Zoë";
    // A name longer than the field names the entry holding its first bytes.
    StageChannel(1, "Ch2", 431);
    S().ChannelRefs[1].contactName = "Zoe" + std::string(20, ' ') + "tail";
    Flag(kPortChannels);
    Finish();
    EXPECT_EQ(W().Channels[0].Call_ID_Index, 1);
    EXPECT_EQ(W().Channels[1].Call_ID_Index, 1);
}

TEST_F(Commit, ZonesFollowTheirChannelsAndGoWhenNoneIsLeft) {
    SetChannel(W().Channels[0], "A", 430);
    SetChannel(W().Channels[1], "B", 431);
    SetChannel(W().Channels[2], "C", 432);
    SetChannel(W().Channels[3], "X", 433);
    for (size_t i = 0; i < 3; ++i) {
        ZoneRecord& z = W().Zones[i];
        z.Valid = 1;
        z.Name.Set("Z" + std::to_string(i));
    }
    ZoneRecord& kept = W().Zones[0];
    kept.Member_Count = 2;
    kept.Members[0] = 0;
    kept.Members[1] = 1;
    kept.Members[2] = 3;  // stale, beyond the count
    kept.Cur_CH = 2;      // not a member
    kept.Cur_Sub_CH = 1;
    ZoneRecord& gone = W().Zones[1];
    gone.Member_Count = 1;
    gone.Members[0] = 3;
    W().Zones[2].Member_Count = 1;
    W().Zones[2].Members[0] = 2;
    W().RadioSettings.Options.Zone_A = 1;
    W().RadioSettings.Options.Zone_B = 2;

    // The new channel list: C, A, B; X is gone.
    StageChannel(0, "C", 432);
    StageChannel(1, "A", 430);
    StageChannel(2, "B", 431);
    Flag(kPortChannels);
    // The zone whose only member is gone, the current channels that are no
    // members (zone 1's, and both of zone 3's, channel A), and the selection
    // of the zone that goes are told.
    FinishTelling(Dropped(1, kPortZones, 2, "Z1") + "\n\n" + Lost(4, kPortZones, 1, T(20221), "C"));

    EXPECT_EQ(kept.Valid, 1);
    EXPECT_EQ(kept.Member_Count, 2);
    EXPECT_EQ(kept.Members[0], 1);
    EXPECT_EQ(kept.Members[1], 2);
    EXPECT_EQ(kept.Cur_CH, 0);
    EXPECT_EQ(kept.Cur_Sub_CH, 2);
    EXPECT_EQ(gone.Valid, 0);
    EXPECT_EQ(W().Zones[2].Members[0], 0);
    // The zone selection that named the dropped zone moves to one in use.
    EXPECT_EQ(W().RadioSettings.Options.Zone_A, 0);
    EXPECT_EQ(W().RadioSettings.Options.Zone_B, 2);
}

TEST_F(Commit, ImportedZonesKeepTheSelectionsByName) {
    SetChannel(W().Channels[0], "A", 430);
    for (size_t i = 0; i < 2; ++i) {
        ZoneRecord& z = W().Zones[i];
        z.Valid = 1;
        z.Name.Set(i ? "Second" : "First");
        z.Member_Count = 1;
        z.Members[0] = 0;
    }
    W().RadioSettings.Options.Zone_A = 1;
    for (size_t i = 0; i < 3; ++i) {
        S().Zones[i].Valid = 1;
        S().Zones[i].Name.Set(i == 2 ? "Second" : "New" + std::to_string(i));
        S().ZoneChannelRefs[i][2].name = "A";
    }
    Flag(kPortZones);
    // The lower zone's "First" is gone: it moves to the first zone.
    FinishTelling(T(97132) + " 1\n" + T(97133) + " " + T(30168) + ": \"First\"");
    EXPECT_EQ(W().RadioSettings.Options.Zone_A, 2);
    EXPECT_EQ(W().RadioSettings.Options.Zone_B, 0);
    EXPECT_EQ(run.remembered.zoneA, "Second");
}

TEST_F(Commit, ScanListPriorityChannels) {
    SetChannel(W().Channels[0], "A", 430);
    SetChannel(W().Channels[1], "B", 431);
    const std::string selected = GetChannelRefText(1, "");
    struct Case {
        int16_t sameName;
        std::string name;
        double rx;
        int16_t want;
    } cases[] = {
        {0, T(2430), -1, 0},  {0, selected, -1, 1}, {0, "B", -1, 3},  {0, "Gone", -1, 0},  {1, T(2430), -1, 0},
        {1, selected, -1, 1}, {1, "B", 431, 3},     {1, "B", 430, 0}, {1, "Gone", 430, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name + " " + std::to_string(k.sameName));
        SameName = k.sameName;
        run = BeginImportRun();
        ScanListRecord& s = S().ScanLists[0];
        s.Valid = 1;
        s.Name.Set("Scan");
        S().ScanChannelRefs[0][2] = ChannelRef{"A", 430, 430};
        S().ScanChannelRefs[0][0] = ChannelRef{k.name, k.rx, k.rx};
        S().ScanChannelRefs[0][1] = ChannelRef{"A", 430, 430};
        Flag(kPortScanLists);
        // A name that finds no channel is told; the texts of none and of the
        // selected channel find theirs.
        if (k.want == 0 && k.name != T(2430))
            FinishTelling(Lost(1, kPortScanLists, 1, T(2404), k.name));
        else
            Finish();
        EXPECT_EQ(W().ScanLists[0].Priority_CH1, k.want);
        EXPECT_EQ(W().ScanLists[0].Priority_CH2, 2);
        EXPECT_EQ(W().ScanLists[0].Members[0], 0);
    }
}

TEST_F(Commit, OneTouchQuickCallTargets) {
    struct Case {
        const char* text;
        int32_t want;
    } cases[] = {{"QuickCall 3", 3}, {"QuickCall 5", 0}, {"QuickCall 4 ", 4}, {"QuickCall 2.5", 2},
                 {"QuickCall3", 0},  {"QuickCall x", 0}, {"QuickCall -1", 0}, {"Quickcall 1", 0}};
    for (const Case& k : cases) {
        run = BeginImportRun();
        S().OneKeys[0].Key_Choice = 1;
        S().OneKeyRefs[0].text = k.text;
        Flag(kPortOneKeys);
        if (k.want == 0)
            FinishTelling(Lost(1, kPortOneKeys, 1, T(30334), k.text));
        else
            Finish();
        EXPECT_EQ(W().RadioSettings.OneKey.One_Keys[0].Contact_No, k.want) << k.text;
    }
}

TEST_F(Commit, SignallingCodeReferencesFallBackToCodesInUse) {
    RadioSettingsRecord& rs = W().RadioSettings;
    rs.TwoTone.Tone_Codes[2].Valid = 1;
    rs.FiveTone.Tone_Codes[1].Valid = 1;
    S().QuickCalls[0] = QuickCall{2, 5};  // a two-tone code not in use
    S().QuickCalls[1] = QuickCall{2, 3};
    S().QuickCalls[2] = QuickCall{3, 2};
    Flag(kPortQuickCalls);
    StageChannel(0, "A", 430);
    S().Channels[0].RPGRCODE_5T = 7;  // not in use: the first code in use
    S().Channels[0].RPGRCODE_2T = 2;
    Flag(kPortChannels);
    // The five-tone code 8 and the quick call's two-tone code 5 are told.
    FinishTelling(Lost(2, kPortChannels, 1, T(20032), "8"));
    EXPECT_EQ(rs.OneKey.Quick_Calls[0].QC_Code, 0);
    EXPECT_EQ(rs.OneKey.Quick_Calls[1].QC_Code, 3);
    EXPECT_EQ(rs.OneKey.Quick_Calls[2].QC_Code, 2);
    EXPECT_EQ(W().Channels[0].RPGRCODE_5T, 1);
    EXPECT_EQ(W().Channels[0].RPGRCODE_2T, 2);

    rs.FiveTone.Tone_Codes[1].Valid = 0;
    run = BeginImportRun();
    StageChannel(0, "A", 430);
    S().Channels[0].RPGRCODE_5T = 7;
    Flag(kPortChannels);
    // The template's two-tone code 1 is not in use either.
    FinishTelling(Lost(2, kPortChannels, 1, T(20031), "1"));
    EXPECT_EQ(W().Channels[0].RPGRCODE_5T, 0);
}

TEST_F(Commit, GroupMembersUnderSameName) {
    SameName = 1;
    SetContact(W().Contacts[0], "Ops", 100, 1);
    SetContact(W().Contacts[1], "Ops", 200, 1);
    SetContact(W().Contacts[2], "Ops", 300, 0);  // no group call
    GroupMemberRefs& m = S().GroupMembers[0];
    m.names[0] = "Ops";
    m.numbers[0] = 200;
    m.names[1] = "Ops";
    m.numbers[1] = -1;  // no number: by name alone
    m.names[2] = "Ops";
    m.numbers[2] = 300;  // only a private call has it
    S().GroupLists[0].Name.Set("G");
    // A group list whose members are all unknown goes out of use.
    S().GroupLists[1].Valid = 1;
    S().GroupMembers[1].names[0] = "Nobody";
    Flag(kPortGroupLists);
    // The list that goes, and the member only a private call has.
    FinishTelling(Dropped(1, kPortGroupLists, 2, "") + ", \"" + T(11503) + "\": \"\"\n\n" +
                  Lost(1, kPortGroupLists, 1, T(11503), "Ops"));
    const GroupListRecord& g = W().GroupLists[0];
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(g.Member_Count, 2);
    EXPECT_EQ(g.Members[0], 1);
    EXPECT_EQ(g.Members[1], 0);
    EXPECT_EQ(W().GroupLists[1].Valid, 0);
}

TEST_F(Commit, ChannelFileWithoutVfoRowsKeepsTheVfosAndTheirReferences) {
    SetContact(W().Contacts[0], "A", 10, 1);
    SetContact(W().Contacts[1], "B", 20, 1);
    SetChannel(W().Channels[0], "A", 430);
    W().ScanLists[4].Valid = 1;
    W().ScanLists[4].Name.Set("S");
    W().ScanLists[4].Member_Count = 1;
    W().ScanLists[4].Members[0] = 0;
    W().RadioIds[3].Valid = 1;
    W().RadioIds[3].Name.Set("Me");
    for (size_t v = kMemoryChannelCount; v < kChannelCount; ++v) {
        SetChannel(W().Channels[v], "VFO", 430);
        W().Channels[v].Call_ID_Index = 1;
        W().Channels[v].ScanList = 4;
        W().Channels[v].Own_ID = 3;
        W().Channels[v].GroupID = 0;
    }
    const ChannelRecord vfoA = W().Channels[kMemoryChannelCount];
    StageChannel(0, "A", 430);
    Flag(kPortChannels);
    Finish();
    EXPECT_EQ(W().Channels[kMemoryChannelCount], vfoA);
    EXPECT_EQ(W().Channels[0].Call_ID_Index, 0);

    // With the contacts imported too, the VFO's contact follows its name.
    run = BeginImportRun();
    StageChannel(0, "A", 430);
    Flag(kPortChannels);
    SetContact(S().Contacts[0], "B", 20, 1);
    SetContact(S().Contacts[1], "A", 10, 1);
    Flag(kPortContacts);
    Finish();
    EXPECT_EQ(W().Channels[kMemoryChannelCount].Call_ID_Index, 0);
    EXPECT_EQ(W().Channels[kMemoryChannelCount].ScanList, 4);
    EXPECT_EQ(W().Channels[kMemoryChannelCount].Own_ID, 3);
}

TEST_F(Commit, RepeaterOffsetSelectionsFollowTheirValues) {
    W().AutoRepeaterOffsets[0].Offset_Fre = 0.6;
    W().AutoRepeaterOffsets[1].Offset_Fre = 5.0;
    W().RadioSettings.Options.Auto_Rep_Offset_UHF = 2;
    W().RadioSettings.Options.Auto_Rep_Offset_VHF = 0;
    S().AutoRepeaterOffsets[0].Offset_Fre = 1.0;
    S().AutoRepeaterOffsets[1].Offset_Fre = 0.6;
    S().AutoRepeaterOffsets[2].Offset_Fre = 5.000001;  // the same in the file's 10 Hz steps
    Flag(kPortRepeaterOffsets);
    Finish();
    EXPECT_EQ(W().RadioSettings.Options.Auto_Rep_Offset_UHF, 3);
    EXPECT_EQ(W().RadioSettings.Options.Auto_Rep_Offset_VHF, 0);
}

// With every list filled at capacity.
class CommitFull : public Commit {
protected:
    void SetUp() override {
        Commit::SetUp();
        SetSystemCodePage(CodePage::Gbk);
        test::FillLists(W());
    }
};

TEST_F(CommitFull, FmChannelsAloneLeaveEveryOtherListAsItWas) {
    const auto before = std::make_unique<Codeplug>(W());
    for (size_t i = 0; i < S().FmChannels.size(); ++i) {
        S().FmChannels[i].Valid = i % 2 ? 1 : 0;
        S().FmChannels[i].Fre = 88.0 + static_cast<double>(i) / 10;
    }
    Flag(kPortFmChannels);
    Finish();
    for (size_t i = 0; i < S().FmChannels.size(); ++i) EXPECT_EQ(W().FmChannels[i], S().FmChannels[i]);
    std::copy(before->FmChannels.begin(), before->FmChannels.end(), W().FmChannels.begin());
    EXPECT_TRUE(W() == *before);
}

TEST_F(CommitFull, AFailedCommitLeavesWorkingDataAsItWas) {
    // A channel file from the document with the names changed: a commit
    // would change most references.
    const std::string path = folder.File("channels.csv");
    ASSERT_TRUE(ExportToFile(kPortChannels, path));
    const auto before = std::make_unique<Codeplug>(W());
    run = BeginImportRun();
    ASSERT_TRUE(ImportFromFile(run, kPortChannels, path));
    for (size_t i = 0; i < S().Channels.size(); i += 3) S().Channels[i].Valid = 0;
    ASSERT_TRUE(Taken(kPortChannels));
    messages.Clear();

    g_failCopies = true;
    EXPECT_FALSE(FinishImport(run));
    g_failCopies = false;
    EXPECT_TRUE(W() == *before);
    for (int step : {1, 17, 18, 19, 25, 37}) {
        g_failAfterSteps = step;
        EXPECT_FALSE(FinishImport(run)) << step;
        ASSERT_TRUE(W() == *before) << "fault after step " << step;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(7, T(98232)));
    g_failAfterSteps = 0;
    messages.Clear();
    ASSERT_TRUE(FinishImport(run));
    // Only the commit that took effect tells what lost its channel.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Holds(Messages()[0], T(97132) + " ")) << Messages()[0];
    EXPECT_FALSE(W() == *before);
}

TEST_F(Commit, AScanListWhoseMembersNameNoChannelIsNamedAsDroppedAndSoAreTheChannelsThatLoseIt) {
    // A spreadsheet turned the members cell into an error text.
    std::string channels = test::Line({T(10000), T(20001), T(20010), T(20036)});
    for (int i = 1; i <= 6; ++i) channels += test::Line({std::to_string(i), "CH" + std::to_string(i), "430", "Scan 1"});
    channels += test::Line({"7", "CH7", "431", T(20089)});
    ListFileBoxes boxes;
    boxes[kPortChannels] = Write("channels.csv", channels);
    boxes[kPortScanLists] =
        Write("scan.csv", test::Line({T(10300), T(20301), T(20303)}) + test::Line({"1", "Scan 1", "Err:501"}));
    const ImportRunResult r = RunBoxImport(boxes);
    EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    // What is committed is as before: the list out of use, no channel in it.
    EXPECT_EQ(W().ScanLists[0].Valid, 0);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(W().Channels[i].ScanList, 255) << i;
    ASSERT_EQ(Messages().size(), 1u);
    const std::string m = Messages()[0];
    EXPECT_TRUE(Holds(m, T(97130) + " 1\n" + T(97131) + " \"Scan 1\", " + boxes[kPortScanLists] + ", " + T(98224) +
                             " 2, \"" + T(20303) + "\": \"Err:501\""))
        << m;
    EXPECT_TRUE(Holds(m, T(97132) + " 6\n" + T(97133) + " " + boxes[kPortChannels] + ", " + T(98224) + " 2, \"" +
                             T(20036) + "\": \"Scan 1\""))
        << m;
}

// Every list the commit drops and every reference it leaves out or lets
// fall back is named in the report, with the place and text of the first:
// one row per kind, each the only one of its run.
TEST_F(Commit, EveryDroppedListAndEveryReferenceThatFallsBackIsNamed) {
    const std::string none = T(20089);
    const std::string channelHeader =
        test::Line({T(10000), T(20001), T(20010), T(20025), T(20026), T(20036), T(20037)});
    auto channel = [&](const std::string& contact, const std::string& radioId, const std::string& scan,
                       const std::string& group) {
        return channelHeader + test::Line({"1", "A", "430", contact, radioId, scan, group});
    };
    auto codeChannel = [&](int32_t caption) {
        return test::Line({T(10000), T(20001), T(20010), T(caption)}) + test::Line({"1", "A", "430", "3"});
    };
    const std::string good = channel("", "", none, none);
    const std::string zoneHeader = test::Line({T(10200), T(20211), T(20202), T(20221)});
    const std::string groupHeader = test::Line({T(11500), T(11501), T(11503)});
    const std::string contactsOfBob = test::Line({"No.", "Radio ID", "Name"}) + test::Line({"1", "1002", "Bob"});
    // The report's paragraph of one reference or list, by its place: the
    // cell of a file's line 2, an entry of the document, or a setting.
    auto inFile = [&](const char* file, const std::string& caption, const std::string& name) {
        return T(97132) + " 1\n" + T(97133) + " " + folder.File(file) + ", " + T(98224) + " 2, \"" + caption +
               "\": \"" + name + "\"";
    };
    auto inSetting = [&](int count, int32_t setting, const std::string& name) {
        return T(97132) + " " + std::to_string(count) + "\n" + T(97133) + " " + T(setting) + ": \"" + name + "\"";
    };
    auto droppedInFile = [&](const std::string& list, const char* file, const std::string& caption,
                             const std::string& cell) {
        return T(97130) + " 1\n" + T(97131) + " \"" + list + "\", " + folder.File(file) + ", " + T(98224) + " 2, \"" +
               caption + "\": \"" + cell + "\"";
    };
    auto annCalledBy = [](Codeplug& cp) { SetContact(cp.Contacts[0], "Ann", 1001, 1); };
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> files;
        std::function<void(Codeplug&)> document;
        std::string told;
    } cases[] = {
        // Lists that go out of use.
        {"a zone none of whose members names a channel",
         {{kPortChannels, good}, {kPortZones, zoneHeader + test::Line({"1", "Z", "Nope", ""})}},
         {},
         droppedInFile("Z", "zones.csv", T(20202), "Nope")},
        {"a scan list none of whose members names a channel",
         {{kPortChannels, good},
          {kPortScanLists, test::Line({T(10300), T(20301), T(20303)}) + test::Line({"1", "S", "Err:501"})}},
         {},
         droppedInFile("S", "scan.csv", T(20303), "Err:501")},
        {"a group list none of whose members names a group-call contact",
         {{kPortGroupLists, groupHeader + test::Line({"1", "Ops", "Err:501"})}},
         {},
         droppedInFile("Ops", "groups.csv", T(11503), "Err:501")},
        {"a group list without members",
         {{kPortGroupLists, groupHeader + test::Line({"1", "Empty", ""})}},
         {},
         droppedInFile("Empty", "groups.csv", T(11503), "")},
        {"a zone of the document whose channels the channel file lacks",
         {{kPortChannels, good}},
         [](Codeplug& cp) {
             SetChannel(cp.Channels[0], "Old", 430);
             cp.Zones[0].Valid = 1;
             cp.Zones[0].Name.Set("Z");
             cp.Zones[0].Member_Count = 1;
             cp.Zones[0].Members[0] = 0;
         },
         Dropped(1, kPortZones, 1, "Z")},
        // References of channels.
        {"a channel's contact", {{kPortChannels, channel("Nobody", "", none, none)}}, {},
         inFile("channels.csv", T(20025), "Nobody")},
        {"a channel's radio ID", {{kPortChannels, channel("", "Me2", none, none)}}, {},
         inFile("channels.csv", T(20026), "Me2")},
        {"a channel's scan list", {{kPortChannels, channel("", "", "Nope", none)}}, {},
         inFile("channels.csv", T(20036), "Nope")},
        {"a channel's group list", {{kPortChannels, channel("", "", none, "GL")}}, {},
         inFile("channels.csv", T(20037), "GL")},
        {"a channel's DTMF code", {{kPortChannels, codeChannel(20030)}}, {}, inFile("channels.csv", T(20030), "3")},
        {"a channel's two-tone code", {{kPortChannels, codeChannel(20031)}}, {},
         inFile("channels.csv", T(20031), "3")},
        {"a channel's five-tone code", {{kPortChannels, codeChannel(20032)}}, {},
         inFile("channels.csv", T(20032), "3")},
        {"a channel of the document whose contact the contact file lacks",
         {{kPortContacts, contactsOfBob}},
         [&](Codeplug& cp) {
             SetChannel(cp.Channels[0], "A", 430);
             annCalledBy(cp);
             cp.Channels[0].Call_ID_Index = 0;
         },
         Lost(1, kPortChannels, 1, T(20025), "Ann")},
        {"a channel of the document whose group list the group file drops",
         {{kPortGroupLists, groupHeader + test::Line({"1", "Ops", "Err:501"})}},
         [](Codeplug& cp) {
             SetChannel(cp.Channels[0], "A", 430);
             cp.GroupLists[0].Valid = 1;
             cp.GroupLists[0].Name.Set("Ops");
             cp.Channels[0].GroupID = 1;
         },
         Lost(1, kPortChannels, 1, T(20037), "Ops")},
        // Members and single references of zones and scan lists.
        {"a zone member", {{kPortChannels, good}, {kPortZones, zoneHeader + test::Line({"1", "Z", "A|B", ""})}}, {},
         inFile("zones.csv", T(20202), "B")},
        {"a zone's current channel",
         {{kPortChannels, good}, {kPortZones, zoneHeader + test::Line({"1", "Z", "A", "B"})}},
         {},
         inFile("zones.csv", T(20221), "B")},
        {"a scan list's priority channel",
         {{kPortChannels, good},
          {kPortScanLists, test::Line({T(10300), T(20301), T(20303), T(2404)}) + test::Line({"1", "S", "A", "B"})}},
         {},
         inFile("scan.csv", T(2404), "B")},
        // Members of group lists.
        {"a group-list member of the file that names no contact",
         {{kPortGroupLists, groupHeader + test::Line({"1", "Base", "Contact 1|Nobody"})}},
         [](Codeplug& cp) { SetContact(cp.Contacts[0], "Contact 1", 1, 1); },
         inFile("groups.csv", T(11503), "Nobody")},
        {"a group-list member of a file of one column per member",
         {{kPortGroupLists, test::Line({T(11500), T(11501), T(11516) + "1", T(11516) + "2"}) +
                                test::Line({"1", "Base", "Contact 1", "Nobody"})}},
         [](Codeplug& cp) { SetContact(cp.Contacts[0], "Contact 1", 1, 1); },
         inFile("groups.csv", T(11516) + "2", "Nobody")},
        {"the same with a file of another list read after it",
         {{kPortGroupLists, test::Line({T(11500), T(11501), T(11516) + "1", T(11516) + "2"}) +
                                test::Line({"1", "Base", "Contact 1", "Nobody"})},
          {kPortRepeaterOffsets, test::Line({T(11800), T(11801)}) + test::Line({"1", "7"})}},
         [](Codeplug& cp) { SetContact(cp.Contacts[0], "Contact 1", 1, 1); },
         inFile("groups.csv", T(11516) + "2", "Nobody")},
        {"a group-list member of the document whose contact the contact file lacks",
         {{kPortContacts, contactsOfBob}},
         [&](Codeplug& cp) {
             annCalledBy(cp);
             cp.GroupLists[0].Valid = 1;
             cp.GroupLists[0].Name.Set("G");
             cp.GroupLists[0].Member_Count = 1;
             cp.GroupLists[0].Members[0] = 0;
         },
         Lost(1, kPortGroupLists, 1, T(11503), "Ann")},
        // Quick calls and one-touch keys.
        {"a quick call's code",
         {{kPortQuickCalls, test::Line({T(30310), T(30311), T(30312)}) + test::Line({"1", T(30351), "5"})}},
         {},
         inFile("quick.csv", T(30312), "5")},
        {"a one-touch key's contact of the document",
         {{kPortContacts, contactsOfBob}},
         [&](Codeplug& cp) {
             annCalledBy(cp);
             cp.RadioSettings.OneKey.One_Keys[0].Key_Choice = kContactCallKey;
             cp.RadioSettings.OneKey.One_Keys[0].Contact_No = 1;
         },
         Lost(1, kPortOneKeys, 1, T(30334), "Ann")},
        // The radio's selections.
        {"the selected zones",
         {{kPortChannels, good}, {kPortZones, zoneHeader + test::Line({"1", "Away", "A", ""})}},
         [](Codeplug& cp) {
             cp.Zones[0].Valid = 1;
             cp.Zones[0].Name.Set("Home");
             cp.RadioSettings.Options.Zone_A = 0;
             cp.RadioSettings.Options.Zone_B = 0;
         },
         inSetting(2, 30122, "Home")},
        {"the priority zone",
         {{kPortChannels, good}},
         [](Codeplug& cp) {
             SetChannel(cp.Channels[0], "Old", 430);
             SetChannel(cp.Channels[1], "A", 430);
             for (int16_t z = 0; z < 2; ++z) {
                 cp.Zones[z].Valid = 1;
                 cp.Zones[z].Name.Set(z ? "Q" : "P");
                 cp.Zones[z].Member_Count = 1;
                 cp.Zones[z].Members[0] = z;
                 cp.Zones[z].Cur_CH = cp.Zones[z].Cur_Sub_CH = z;
             }
             OptionRecord& o = cp.RadioSettings.Options;
             o.Zone_A = o.Zone_B = 1;
             o.Priority_Zone_A = 1;  // P, which loses its channel
         },
         inSetting(1, 39100, "P")},
        {"the selected repeater offset",
         {{kPortRepeaterOffsets, test::Line({T(11800), T(11801)}) + test::Line({"1", "7"})}},
         [](Codeplug& cp) {
             cp.AutoRepeaterOffsets[0].Offset_Fre = 5;
             cp.RadioSettings.Options.Auto_Rep_Offset_UHF = 1;
         },
         inSetting(1, 30197, FormatFreqUnit(5))},
    };
    const std::map<int, const char*> fileNames = {{kPortChannels, "channels.csv"},      {kPortZones, "zones.csv"},
                                                  {kPortScanLists, "scan.csv"},         {kPortContacts, "contacts.csv"},
                                                  {kPortGroupLists, "groups.csv"},      {kPortQuickCalls, "quick.csv"},
                                                  {kPortRepeaterOffsets, "offsets.csv"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::ClearLists(W());
        if (k.document) k.document(W());
        messages.Clear();
        ListFileBoxes boxes;
        for (const auto& [kind, bytes] : k.files) boxes[static_cast<size_t>(kind)] = Write(fileNames.at(kind), bytes);
        ASSERT_EQ(RunBoxImport(boxes).outcome, ImportOutcome::Completed);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_TRUE(Holds(Messages()[0], k.told)) << Messages()[0] << "\n--- wanted ---\n" << k.told;
    }
}

// The indexed searches of a whole import answer as the linear ones do.
TEST(RefLookupsTest, AgreeWithTheLinearSearches) {
    const auto cp = NewCodeplug();
    std::mt19937 rng(test::TestSeed(7));
    const char* const names[] = {"a", "b", "c", "a ", "", "d"};
    auto name = [&] { return names[rng() % 6]; };
    auto fill = [&](auto& list) {
        for (auto& e : list) {
            e.Valid = static_cast<int16_t>(rng() % 3 == 0 ? 0 : 1);
            e.Name.Set(name());
        }
    };
    fill(cp->Channels);
    fill(cp->Contacts);
    fill(cp->RadioIds);
    fill(cp->Zones);
    fill(cp->ScanLists);
    fill(cp->GroupLists);
    for (ChannelRecord& c : cp->Channels) {
        c.RX_Fre = 430 + static_cast<double>(rng() % 3);
        c.Offset_Dir = static_cast<int16_t>(rng() % 3);
        c.Offset_Fre = 5;
    }
    for (ContactRecord& c : cp->Contacts) {
        c.Call_Type = static_cast<int16_t>(rng() % 3);
        c.Radio_ID = static_cast<int32_t>(rng() % 4);
    }
    cp->Contacts[0].Valid = 0;
    const RefLookups lookups(*cp);
    for (int round = 0; round < 200; ++round) {
        const std::string n = name();
        const double rx = 430 + static_cast<double>(rng() % 3);
        const double tx = rx + 5.0 * static_cast<double>(rng() % 3) - 5.0;
        const auto radioId = static_cast<int32_t>(rng() % 4) - 1;
        const auto callType = static_cast<int32_t>(rng() % 4) - 1;
        const int fallBack = static_cast<int>(rng() % 2);
        SCOPED_TRACE(n);
        EXPECT_EQ(lookups.FindChannelByName(n), FindChannelByName(n, *cp));
        EXPECT_EQ(lookups.FindChannel(n, rx, tx), FindChannel(n, rx, tx, *cp));
        EXPECT_EQ(lookups.LookupContact(n, -5, fallBack, radioId, callType),
                  LookupContact(n, -5, fallBack, radioId, callType, *cp));
        EXPECT_EQ(lookups.FindRadioId(n, -5), FindRadioId(n, -5, *cp));
        EXPECT_EQ(lookups.FindZone(n, -5), FindZone(n, -5, *cp));
        EXPECT_EQ(lookups.FindScanList(n, -5), FindScanList(n, -5, *cp));
        EXPECT_EQ(lookups.FindGroupList(n, -5), FindGroupList(n, -5, *cp));
    }
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

// What the question before a commit counts, worked out on the built copy.
class Cost : public Commit {
protected:
    static const ImportLoss* Loss(const ImportCost& c, int32_t key) {
        for (const ImportLoss& l : c.losses)
            if (l.textKey == key) return &l;
        return nullptr;
    }
};

TEST_F(Cost, AContactImportCostsChannelsTheirContactAndGroupListsTheirMembers) {
    SetContact(W().Contacts[0], "Ann", 1, 1);
    SetContact(W().Contacts[1], "Ben", 2, 1);
    for (size_t i = 0; i < 7; ++i) {
        SetChannel(W().Channels[i], ("Ch" + std::to_string(i)).c_str(), 430 + static_cast<double>(i));
        W().Channels[i].Call_ID_Index = 1;
    }
    GroupListRecord& both = W().GroupLists[0];
    both.Valid = 1;
    both.Name.Set("Both");
    both.Member_Count = 2;
    both.Members[0] = 0;
    both.Members[1] = 1;
    GroupListRecord& onlyBen = W().GroupLists[1];
    onlyBen = both;
    onlyBen.Name.Set("Ben only");
    onlyBen.Member_Count = 1;
    onlyBen.Members[0] = 1;
    // The file keeps Ann only.
    SetContact(S().Contacts[0], "Ann", 1, 1);
    Flag(kPortContacts);
    const auto before = std::make_unique<Codeplug>(W());
    messages.canAsk = true;
    // The report of the seven channels whose contact is gone opens the
    // question.
    messages.QueueAnswer(MsgResult::No);
    ASSERT_EQ(CommitImport(run), CommitOutcome::Declined);
    ASSERT_TRUE(W() == *before);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string question = Messages()[0];
    // Seven channels, and Ben in both group lists.
    EXPECT_TRUE(question.starts_with(Lost(9, kPortChannels, 1, T(20025), "Ben") + "\n\n" + T(98300))) << question;
    messages.QueueAnswer(MsgResult::Yes);
    ASSERT_EQ(CommitImport(run), CommitOutcome::Committed);
    const ImportCost cost = WorkOutImportCost(run, *before, W());
    ASSERT_EQ(cost.kinds.size(), 1u);
    EXPECT_EQ(cost.kinds[0].kind, kPortContacts);
    EXPECT_EQ(cost.kinds[0].inUseNow, 2);
    EXPECT_EQ(cost.kinds[0].inFiles, 1);
    // A group list the run did not take stays in use even with no member
    // left (the lists' rule): both lose members.
    const ImportLoss* lose = Loss(cost, 98306);
    const ImportLoss* contact = Loss(cost, 98310);
    ASSERT_TRUE(lose && contact);
    EXPECT_EQ(lose->firstNames, (std::vector<std::string>{"Both", "Ben only"}));
    EXPECT_EQ(Loss(cost, 98307), nullptr);
    // Seven channels: the first five by name, then how many more.
    EXPECT_EQ(contact->count, 7);
    EXPECT_EQ(contact->firstNames.size(), kLossNamesShown);
    std::string more = T(98311);
    more.replace(more.find("%1"), 2, "2");
    EXPECT_NE(question.find(T(98310) + " 7: \"Ch0\", \"Ch1\", \"Ch2\", \"Ch3\", \"Ch4\" " + more), std::string::npos)
        << question;
    EXPECT_EQ(Loss(cost, 98308), nullptr);
}

// A group-list file a spreadsheet broke: "Ops" and "Net" name no contact
// at all and "Base" one it lacks. What the import will drop opens the
// question; No takes none of it, Yes all of it.
TEST_F(Cost, WhatTheCommitWillDropOpensTheQuestionAndNoTakesNoneOfIt) {
    SetContact(W().Contacts[0], "Contact 1", 1, 1);
    SavedData() = W();
    ImportCompleted = false;
    const auto before = std::make_unique<Codeplug>(W());
    ListFileBoxes boxes;
    boxes[kPortGroupLists] = Write(
        "groups.csv", test::Line({T(11500), T(11501), T(11503)}) + test::Line({"1", "Ops", "Err:501"}) +
                          test::Line({"2", "Net", "Nobody|Err:502"}) + test::Line({"3", "Base", "Contact 1|Nobody"}));
    const std::string place = boxes[kPortGroupLists] + ", " + T(98224) + " ";
    const std::string report = T(97130) + " 2\n" + T(97131) + " \"Ops\", " + place + "2, \"" + T(11503) +
                               "\": \"Err:501\"\n\n" + T(97132) + " 1\n" + T(97133) + " " + place + "4, \"" + T(11503) +
                               "\": \"Nobody\"";
    messages.canAsk = true;
    messages.QueueAnswer(MsgResult::No);
    EXPECT_EQ(RunBoxImport(boxes).outcome, ImportOutcome::Declined);
    EXPECT_TRUE(W() == *before);
    EXPECT_TRUE(SavedData() == *before);
    EXPECT_FALSE(ImportCompleted);
    // One question, the report at its head and whether to replace at its end.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNo);
    const std::string question = Messages()[0];
    EXPECT_TRUE(question.starts_with(report + "\n\n" + T(98300))) << question;
    EXPECT_TRUE(question.ends_with(T(98312))) << question;
    EXPECT_TRUE(Holds(question, T(98307) + " 2: \"Ops\", \"Net\"")) << question;

    messages.Clear();
    messages.QueueAnswer(MsgResult::Yes);
    EXPECT_EQ(RunBoxImport(boxes).outcome, ImportOutcome::Completed);
    EXPECT_EQ(Messages(), std::vector<std::string>{question});
    EXPECT_FALSE(IsUsed(W().GroupLists[0].Valid));
    EXPECT_FALSE(IsUsed(W().GroupLists[1].Valid));
    EXPECT_TRUE(IsUsed(W().GroupLists[2].Valid));
    EXPECT_EQ(W().GroupLists[2].Member_Count, 1);
    EXPECT_EQ(W().GroupLists[2].Members[0], 0);
}

// A run whose only file was refused took nothing, and says so.
TEST_F(Cost, ARunThatTookNoFileSaysNothingWasImported) {
    SetContact(W().Contacts[0], "Ann", 1, 1);
    const auto before = std::make_unique<Codeplug>(W());
    messages.canAsk = true;
    ListFileBoxes boxes;
    boxes[kPortRadioIds] = Write("broken.csv", "no header here\r\n1,2\r\n");
    const ImportRunResult r = RunBoxImport(boxes);
    EXPECT_EQ(r.outcome, ImportOutcome::Completed);
    EXPECT_TRUE(r.tookNothing);
    EXPECT_TRUE(W() == *before);
    // The refusal, and no question: nothing would change.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with(T(98285))) << Messages()[0];
    EXPECT_EQ(ImportResultText(r), T(98238) + "\n" + T(98230) + "\n" + boxes[kPortRadioIds]);

    // A run that took one of its files completes as before.
    boxes[kPortContacts] =
        Write("contacts.csv", test::Line({"No.", "Radio ID", "Name"}) + test::Line({"1", "1", "Ann"}));
    messages.Clear();
    messages.QueueAnswer(MsgResult::Yes);
    const ImportRunResult some = RunBoxImport(boxes);
    EXPECT_FALSE(some.tookNothing);
    EXPECT_EQ(ImportResultText(some), "Import Complete!\n" + T(98230) + "\n" + boxes[kPortRadioIds]);
}

TEST_F(Cost, WithoutAPersonToAskTheCommitRunsAsBefore) {
    SetContact(S().Contacts[0], "Ann", 1, 0);
    Flag(kPortContacts);
    EXPECT_EQ(CommitImport(run), CommitOutcome::Committed);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(W().Contacts[0].Name.Str(), "Ann");
}

}  // namespace
}  // namespace vq
