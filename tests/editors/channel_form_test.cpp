// The channel editor's form: what it shows, how its controls depend on one
// another, what its boxes turn typed text into, and what a store writes.
#include "editors/channel_form.h"

#include "datamodel/channel_template.h"
#include "editors/editor_fixture.h"
#include "lists/contact_picker.h"
#include "platform/program_folder.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

using F = ChannelForm;

// A test fills rows of the working data, opens the form on one of them, calls the handlers that a
// click or typed text would call, and then checks the controls, the edit buffer or the record.
// Edits collect in the form and reach the working data when SaveEntry runs, so rows are prepared
// before Open. References to records taken earlier still point at the live data and show what a
// store wrote, which is why tests copy a record first when they need its old state.
class ChannelFormTest : public test::EditorFixture {
protected:
    // The form opened on a row, as a double click opens it.
    std::unique_ptr<ChannelForm> Open(int row) {
        // The form takes no row argument. It finds its row through these globals, so they have to
        // be set before Load runs.
        CurrentListType = 0;
        CurrentRowByList[0] = row;
        auto form = std::make_unique<ChannelForm>();
        form->Load();
        return form;
    }
    static std::vector<std::string> Items(const ChoiceBox& c) { return c.items; }
};

// Rows 4001 and 4002 are the two VFOs and end the list, so Next works on the first and is off on
// the second.
TEST_F(ChannelFormTest, VfoRowShowsItsLabelInADisabledNameBox) {
    UseChannel(4001, "");  // a VFO in use without a name
    auto form = Open(4001);
    EXPECT_EQ(form->Caption(), Text(20000) + "---VFO A");
    EXPECT_EQ(form->Text3, "VFO A");
    EXPECT_FALSE(form->NameEnabled);
    EXPECT_TRUE(form->PrevEnabled());
    EXPECT_TRUE(form->NextEnabled());

    // Next stores VFO A under its label and opens VFO B, the last row.
    EXPECT_EQ(form->SaveEntry(EditMode::Next), StoreOutcome::Moved);
    // The record went in with an empty name. The store writes the label into it although the name
    // box is disabled.
    EXPECT_EQ(Channel(4001).Valid, 1);
    EXPECT_EQ(Channel(4001).Name.Str(), "VFO A");
    EXPECT_EQ(form->Row(), 4002);
    EXPECT_EQ(form->Caption(), Text(20000) + "---VFO B");
    EXPECT_FALSE(form->NextEnabled());
}

TEST_F(ChannelFormTest, FreeRowShowsTheTemplateAndOkStoresANewChannel) {
    UseChannel(1, "Channel 1");
    auto form = Open(7);
    // The suggestion goes by names in use, not by the row: "Channel 1" is taken, so row 7 is
    // offered "Channel 2".
    EXPECT_EQ(form->Text3, "Channel 2");
    EXPECT_TRUE(form->Frame1Enabled);
    EXPECT_EQ(form->Combo1[F::kType].index, 1);  // the factory template is digital
    EXPECT_FALSE(form->Combo1[F::kRxToneType].enabled);
    EXPECT_TRUE(form->ContactEnabled);
    EXPECT_EQ(form->RxText, "440.00000");

    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    // Starting from the whole template makes the comparison fail if the store alters anything
    // besides the ID, the valid mark and the name.
    ChannelRecord expected = ChannelTemplate;
    expected.ID = 7;
    expected.Valid = 1;
    StoreFixedText(expected.Name, "Channel 2");
    EXPECT_EQ(Channel(7), expected);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ChannelFormTest, EnablingFollowsTheChannelType) {
    // Per type: tones and squelch, signalling, PTT ID, reverse, the digital
    // group, TDMA, relay.
    struct Case {
        int type;
        bool tones, signalling, pttId, reverse, digital, tdma, relay;
    };
    // Types 2 and 3 are the mixed ones. Both keep the tones and the digital group and lose
    // signalling and PTT ID; they differ in Reverse, enabled for 2, and Relay, enabled for 3.
    const Case cases[] = {
        {0, true, true, true, true, false, false, false},
        {1, false, false, false, false, true, true, true},
        {2, true, false, false, true, true, true, false},
        {3, true, false, false, false, true, true, true},
    };
    UseChannel(3, "Three", 438.5, 0);
    auto form = Open(3);
    // One form runs through all the types in order, so controls must also come back: the tone
    // boxes go off at type 1 and have to be on again at type 2.
    for (const Case& c : cases) {
        form->Combo1_Click(F::kType, c.type);
        EXPECT_EQ(form->ChannelEditBuffer.CH_Type, c.type);
        EXPECT_EQ(form->Combo1[F::kRxToneType].enabled, c.tones) << c.type;
        EXPECT_EQ(form->Combo3[F::kTxDcs].enabled, c.tones) << c.type;
        EXPECT_EQ(form->UserToneEnabled, c.tones) << c.type;
        EXPECT_EQ(form->Combo1[F::kSquelch].enabled, c.tones) << c.type;
        EXPECT_EQ(form->Combo1[F::kSignalling].enabled, c.signalling) << c.type;
        EXPECT_EQ(form->Combo1[F::kPttId].enabled, c.pttId) << c.type;
        // The decode group has no column of its own and must follow PTT ID; call confirm follows
        // TDMA in the same way further down.
        EXPECT_EQ(form->Combo1[F::kDecodeGroup].enabled, c.pttId) << c.type;
        EXPECT_EQ(form->Check1[F::kReverse].enabled, c.reverse) << c.type;
        EXPECT_EQ(form->ContactEnabled, c.digital) << c.type;
        for (int k : {F::kOwnId, F::kColourCode, F::kSlot, F::kGroupList, F::kEncryptionKey, F::kEncryptType})
            EXPECT_EQ(form->Combo1[static_cast<size_t>(k)].enabled, c.digital) << c.type << " combo " << k;
        EXPECT_EQ(form->Check1[F::kTdma].enabled, c.tdma) << c.type;
        EXPECT_EQ(form->Check1[F::kCallConfirm].enabled, c.tdma) << c.type;
        EXPECT_EQ(form->Check1[F::kRelay].enabled, c.relay) << c.type;
        // These four combos, like talk-around and direct mode below, must stay enabled whatever
        // the type.
        for (int k : {F::kPower, F::kBandwidth, F::kBusyLock, F::kScanList})
            EXPECT_TRUE(form->Combo1[static_cast<size_t>(k)].enabled) << c.type << " combo " << k;
        EXPECT_TRUE(form->Check1[F::kTalkAround].enabled);
        EXPECT_TRUE(form->Check1[F::kDirectMode].enabled);
    }
}

TEST_F(ChannelFormTest, SignallingCodesAndSquelchModes) {
    ChannelRecord& c = UseChannel(3, "Three", 438.5, 0);
    // This writes to the live record, so it has to happen before Open for the form to pick it up.
    c.Dec_Type = 1;  // receive CTCSS, no transmit tone
    auto form = Open(3);
    const std::vector<std::string> toneOnly = {Text(20068), Text(20069)};
    // The squelch list is built from what the channel can decode. A receive tone without
    // signalling offers modes 0 and 1.
    EXPECT_EQ(Items(form->Combo1[F::kSquelch]), toneOnly);
    EXPECT_TRUE(form->Combo3[F::kRxCtcss].visible);
    EXPECT_FALSE(form->Combo3[F::kRxDcs].visible);
    EXPECT_FALSE(form->Combo3[F::kTxCtcss].visible);

    // DTMF: all five modes, only the DTMF code choice.
    form->Combo1_Click(F::kSignalling, 1);
    EXPECT_EQ(form->Combo1[F::kSquelch].items.size(), 5u);
    EXPECT_TRUE(form->Combo1[F::kDtmfCode].enabled);
    EXPECT_FALSE(form->Combo1[F::kTwoToneCode].enabled);
    // With all five modes listed, index and mode are the same number. In a shortened list they can
    // differ: in the two-entry list at the end of this test, mode 2 sits at index 1.
    form->Combo1_Click(F::kSquelch, 4);
    EXPECT_EQ(form->ChannelEditBuffer.SQLCON, 4);

    // A mixed type takes the signalling away and keeps at most modes 0 and 1.
    for (int mixed : {3, 2}) {
        // Signalling is available on type 0 alone, so each round goes back there and picks DTMF
        // and mode 4 again. Without this the second round would start with both already cleared
        // and prove nothing.
        form->Combo1_Click(F::kType, 0);
        form->Combo1_Click(F::kSignalling, 1);
        form->Combo1_Click(F::kSquelch, 4);
        form->Combo1_Click(F::kType, mixed);
        EXPECT_EQ(form->ChannelEditBuffer.RPGA, 0) << mixed;
        EXPECT_EQ(form->Combo1[F::kSignalling].index, 0) << mixed;
        // The receive tone survives the type change, so the tone-only list returns. Mode 4 is not
        // in it, and the choice falls to 0 rather than to the nearest remaining mode.
        EXPECT_EQ(Items(form->Combo1[F::kSquelch]), toneOnly) << mixed;
        EXPECT_EQ(form->ChannelEditBuffer.SQLCON, 0) << mixed;
        EXPECT_FALSE(form->Combo1[F::kDtmfCode].enabled) << mixed;
    }

    // Reverse follows the transmit tone, which is none: one mode left.
    form->Combo1_Click(F::kSquelch, 1);
    // Mode 1 is stored first so that the fall to 0 after Reverse is a visible change.
    EXPECT_EQ(form->ChannelEditBuffer.SQLCON, 1);
    form->Check1_Click(F::kReverse, 1);
    EXPECT_EQ(Items(form->Combo1[F::kSquelch]), std::vector<std::string>{Text(20068)});
    EXPECT_EQ(form->Combo1[F::kSquelch].index, 0);
    EXPECT_EQ(form->ChannelEditBuffer.SQLCON, 0);

    // No tone, no signalling, but signalling alone offers mode 2.
    form->Combo1_Click(F::kType, 0);
    form->Check1_Click(F::kReverse, 0);
    form->Combo1_Click(F::kRxToneType, 0);
    form->Combo1_Click(F::kSignalling, 3);
    EXPECT_EQ(Items(form->Combo1[F::kSquelch]), (std::vector<std::string>{Text(20068), Text(20070)}));
    EXPECT_TRUE(form->Combo1[F::kFiveToneCode].enabled);
}

TEST_F(ChannelFormTest, StoredValuesOutsideTheirListsShowTheFirstEntryAndStay) {
    ChannelRecord& c = UseChannel(3, "Three", 438.5, 0);
    c.SQLCON = 4;      // no tone: the list offers mode 0 only
    c.Dec_CTCSS = 60;  // beyond the tone list
    c.Power = 9;
    c.RepLock = 7;
    // A copy, because c refers to the live record that the store below writes to.
    const ChannelRecord stored = c;
    auto form = Open(3);
    // Load shows index 0 for each value it can't find in a list, but leaves the value itself
    // alone. Writing the shown index back would turn, for example, Power 9 into 0 on a store the
    // user changed nothing for.
    EXPECT_EQ(form->Combo1[F::kSquelch].index, 0);
    EXPECT_EQ(form->Combo3[F::kRxCtcss].index, 0);
    EXPECT_EQ(form->Combo1[F::kPower].index, 0);
    EXPECT_EQ(form->Combo1[F::kBusyLock].index, 0);
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    ChannelRecord expected = stored;
    // The store writes the name box's text back, so the expected name is filled by StoreFixedText
    // rather than by the fixture's Name.Set.
    StoreFixedText(expected.Name, "Three");
    EXPECT_EQ(Channel(3), expected);
}

TEST_F(ChannelFormTest, BusyLockListFollowsTheFamily) {
    ChannelRecord& c = UseChannel(3, "Three", 438.5, 1);
    // Index 3 is the last of the four entries a digital channel has. Type 0 has three, 0 to 2, so
    // the switch must reset both the box and the buffer to 0. An out-of-range value merely loaded
    // from a record is kept instead.
    c.RepLock = 3;
    auto form = Open(3);
    EXPECT_EQ(form->BusyLockLabelKey, 20081);
    EXPECT_EQ(form->Combo1[F::kBusyLock].items.size(), 4u);
    EXPECT_EQ(form->Combo1[F::kBusyLock].index, 3);
    form->Combo1_Click(F::kType, 0);
    EXPECT_EQ(form->BusyLockLabelKey, 20027);
    EXPECT_EQ(form->Combo1[F::kBusyLock].items.size(), 3u);
    EXPECT_EQ(form->Combo1[F::kBusyLock].index, 0);
    EXPECT_EQ(form->ChannelEditBuffer.RepLock, 0);
}

TEST_F(ChannelFormTest, ExclusiveBoxes) {
    // Type 2 is the type that has both Reverse and TDMA enabled, so both exclusive pairs can be
    // tried on one channel.
    UseChannel(3, "Three", 438.5, 2);
    auto form = Open(3);
    form->Check1_Click(F::kTalkAround, 1);
    // Ticking one box of a pair clears the other, in the control and in the buffer alike. Both are
    // checked, since a store depends on the buffer and the user sees the control.
    form->Check1_Click(F::kReverse, 1);
    EXPECT_EQ(form->Check1[F::kTalkAround].value, 0);
    EXPECT_EQ(form->ChannelEditBuffer.Talk_Around, 0);
    form->Check1_Click(F::kTalkAround, 1);
    EXPECT_EQ(form->ChannelEditBuffer.Reverse, 0);
    EXPECT_EQ(form->Check1[F::kReverse].value, 0);
    form->Check1_Click(F::kTdma, 1);
    form->Check1_Click(F::kDirectMode, 1);
    EXPECT_EQ(form->ChannelEditBuffer.TDMA, 0);
    form->Check1_Click(F::kTdma, 1);
    EXPECT_EQ(form->ChannelEditBuffer.Direct_Mode, 0);
    EXPECT_EQ(form->Check1[F::kDirectMode].value, 0);
}

TEST_F(ChannelFormTest, FrequencyBoxes) {
    UseChannel(3, "Three", 438.5, 0);
    auto form = Open(3);
    struct Case {
        const char *rx, *tx;
        const char *rxShown, *txShown;
        // 0 when both frequencies are equal, 1 when transmit lies above receive, 2 when it lies
        // below. The offset itself is never negative.
        int dir;
        double offset;
        int warnings;
    };
    // The cases share one form and build on each other: "500" and the empty receive box both fall
    // back to the 438.12345 left by earlier cases. In the fifth, 490 is cut to 480, which gives an
    // offset of 480 - 438.12345 = 41.87655. In the last, 438.12345 - 438.1 = 0.02345 with
    // direction 2.
    const Case cases[] = {
        {"438.12346", "438.12346", "438.12345", "438.12345", 0, 0, 0},
        {"438.12345", "443.12345", "438.12345", "443.12345", 1, 5, 0},
        {"438.12345", "433.12345", "438.12345", "433.12345", 2, 5, 0},
        {"500", "433.12345", "438.12345", "433.12345", 2, 5, 1},         // receive outside: the previous value
        {"438.12345", "490", "438.12345", "480.00000", 1, 41.87655, 1},  // transmit: the nearest limit
        {"438.12345", "", "438.12345", "400.00000", 2, 38.12345, 0},     // empty: band 0's lowest
        {"", "438.1", "438.12345", "438.10000", 2, 0.02345, 0},          // empty receive: unchanged
    };
    for (const Case& c : cases) {
        messages.Clear();
        // Ticked anew for each case, so the checks below show that the tick survives equal
        // frequencies and is cleared by differing ones.
        form->Check1_Click(F::kTalkAround, 1);
        form->ApplyFrequencies(c.rx, c.tx);
        EXPECT_EQ(form->RxText, c.rxShown) << c.rx << " " << c.tx;
        EXPECT_EQ(form->TxText, c.txShown) << c.rx << " " << c.tx;
        EXPECT_EQ(form->ChannelEditBuffer.Offset_Dir, c.dir) << c.rx << " " << c.tx;
        EXPECT_DOUBLE_EQ(form->ChannelEditBuffer.Offset_Fre, c.offset) << c.rx << " " << c.tx;
        EXPECT_EQ(form->ChannelEditBuffer.Talk_Around, c.dir == 0 ? 1 : 0) << c.rx << " " << c.tx;
        EXPECT_EQ(form->Check1[F::kTalkAround].value, c.dir == 0 ? 1 : 0);
        // Asserted rather than expected, because the next check reads the first message.
        ASSERT_EQ(messages.Texts().size(), static_cast<size_t>(c.warnings)) << c.rx << " " << c.tx;
        if (c.warnings) {
            EXPECT_EQ(messages.Texts()[0], Text(2001));
        }
    }
    EXPECT_DOUBLE_EQ(form->ChannelEditBuffer.RX_Fre, 438.12345);
}

TEST_F(ChannelFormTest, UserTone) {
    UseChannel(3, "Three");
    auto form = Open(3);
    // The tone is stored in tenths: 88.5 becomes 885. Typed values are held between 50.0 and
    // 260.0, so 45 is stored as 500 and 300 as 2600, while an empty box gives 251.1.
    for (auto [typed, shown, stored] : {std::tuple{"45", "50.0", 500}, std::tuple{"300", "260.0", 2600},
                                        std::tuple{"", "251.1", 2511}, std::tuple{"88.5", "88.5", 885}}) {
        form->Text2_LostFocus(typed);
        EXPECT_EQ(form->UserToneText, shown);
        EXPECT_EQ(form->ChannelEditBuffer.Define_CTCSS, stored);
    }
}

TEST_F(ChannelFormTest, NameBoxSwitchesTheParameters) {
    UseChannel(3, "Three");
    UseChannel(1, "Channel 1");
    auto form = Open(3);
    form->Text3_Change("");
    EXPECT_FALSE(form->Frame1Enabled);
    // Entering an empty name box fills in the next unused name, which also switches the parameters
    // back on.
    form->Text3_GotFocus();
    EXPECT_EQ(form->Text3, "Channel 2");
    EXPECT_TRUE(form->Frame1Enabled);
}

TEST_F(ChannelFormTest, EmptiedNameFreesTheChannelAndItLeavesZonesAndScanLists) {
    ChannelRecord& c = UseChannel(12, "Twelve");
    UseChannel(3, "Three");
    const ChannelRecord stored = c;
    // Members hold 0-based channel indexes: 11 is row 12, the one being freed, and 2 is row 3. The
    // zone has it first and the scan list has it last, so removal is tried with and without an
    // entry to move up.
    ZoneRecord& zone = WorkingData().Zones[0];
    zone.Valid = 1;
    zone.Member_Count = 2;
    zone.Members[0] = 11;
    zone.Members[1] = 2;
    ScanListRecord& scan = WorkingData().ScanLists[0];
    scan.Valid = 1;
    scan.Member_Count = 2;
    scan.Members[0] = 2;
    scan.Members[1] = 11;

    auto form = Open(12);
    // A name of blanks alone counts as empty.
    form->Text3_Change("  ");
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    ChannelRecord expected = stored;
    expected.Valid = 0;
    EXPECT_EQ(Channel(12), expected);  // nothing else of it changes
    EXPECT_EQ(zone.Member_Count, 1);
    EXPECT_EQ(zone.Members[0], 2);
    EXPECT_EQ(scan.Member_Count, 1);
    EXPECT_EQ(scan.Members[0], 2);

    // A free row emptied stays free, and Next moves on.
    form = Open(13);
    form->Text3_Change("");
    EXPECT_EQ(form->SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(Channel(13).Valid, 0);
    EXPECT_EQ(form->Row(), 14);
}

TEST_F(ChannelFormTest, DuplicateNames) {
    // The other holder of the name is a VFO row, so the duplicate check has to cover the VFOs as
    // well as the channels.
    UseChannel(4002, "Base", 438.5);
    UseChannel(5, "Five", 438.5);
    auto form = Open(5);
    form->Text3_Change("Base");
    EXPECT_EQ(form->SaveEntry(EditMode::Next), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99000)});
    // A refused store must not move on, touch the record or throw away the typed name.
    EXPECT_EQ(form->Row(), 5);
    EXPECT_EQ(Channel(5).Name.Str(), "Five");
    EXPECT_EQ(form->Text3, "Base");

    // With shared names allowed, only the same frequencies are refused.
    SameName = 1;
    messages.Clear();
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99013)});
    // Both channels come from the same template with the same receive frequency. Moving transmit
    // by 0.00005 is enough to tell them apart, with receive still equal.
    form->ApplyFrequencies(form->RxText, "438.50005");
    EXPECT_EQ(form->TxText, "438.50005");
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(Channel(5).Name.Str(), "Base");
}

TEST_F(ChannelFormTest, NextThreeTimesKeepsTheStoredRows) {
    auto form = Open(1);
    // Each Next stores a free row under its suggested name, which takes that name, so the
    // suggestions count up with the rows.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(form->SaveEntry(EditMode::Next), StoreOutcome::Moved);
    form->Text3_Change("Typed");  // the fourth row's input, dropped by Cancel
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(Channel(row).Valid, 1) << row;
    EXPECT_EQ(Channel(1).Name.Str(), "Channel 1");
    EXPECT_EQ(Channel(3).Name.Str(), "Channel 3");
    EXPECT_EQ(Channel(4).Valid, 0);
    // Next also moves the shared row of the list.
    EXPECT_EQ(CurrentRowByList[0], 4);
}

TEST_F(ChannelFormTest, ContactComesFromTheButtonAtTheStore) {
    UseContact(0, "Old", 1, 0);
    // Two contacts share the name "Desk", so the name can't tell them apart; the picked index has
    // to decide what is stored.
    UseContact(4, "Desk", 200, 1);
    UseContact(5, "Desk", 201, 1);
    ChannelRecord& c = UseChannel(3, "Three", 438.5, 1);
    c.Call_ID_Index = 0;
    WorkingData().Contacts[0].Valid = 0;  // no longer used
    auto form = Open(3);
    EXPECT_EQ(form->ContactCaption, "");
    // The tip is the ID, a blank and the call type text. Without a contact that is -1 and an empty
    // text.
    EXPECT_EQ(form->ContactTip, "-1 ");

    form->BeginContactPick();
    EXPECT_EQ(ContactPickAllowNone, 0);
    EXPECT_EQ(ContactPickId, -1);
    EXPECT_EQ(ContactPickCallType, "");
    ContactPickDone = 0;
    form->EndContactPick();  // left without a choice
    EXPECT_EQ(form->ContactTip, "-1 ");

    form->SaveEntry(EditMode::Close);
    // Index 0 is no longer in use and index 4 is the lowest one that is.
    EXPECT_EQ(Channel(3).Call_ID_Index, 4);  // the first used contact

    form = Open(3);
    form->BeginContactPick();
    // The picker's result: name, ID, call type text and contact index. The index, 5, is what the
    // store writes.
    PickContactChoice({"Desk", 201, Text(20551), 5});
    form->EndContactPick();
    EXPECT_EQ(form->ContactCaption, "Desk");
    EXPECT_EQ(form->ContactTip, "201 " + Text(20551));
    EXPECT_EQ(Channel(3).Call_ID_Index, 4);  // not before the store
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(Channel(3).Call_ID_Index, 5);

    // This empties the channels along with the contacts, so row 3 has to be set up again.
    test::ClearLists(WorkingData());
    UseChannel(3, "Three");
    form = Open(3);
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(Channel(3).Call_ID_Index, 0);  // no contact at all
}

TEST_F(ChannelFormTest, TemplateModeStoresAnEmptyNameAndSavesIt) {
    // In this mode a store goes to ChannelTemplate. Row 9 is only nominal and must still be free
    // afterwards.
    DefaultChannelMode = -1;
    auto form = Open(9);
    EXPECT_EQ(form->Caption(), "Default Channel");
    EXPECT_FALSE(form->PrevNextVisible);
    EXPECT_EQ(form->Text3, "Channel 1");
    form->Combo1_Click(F::kPower, 0);
    // On a normal row an empty name would free the channel; here it is a valid value and gets
    // saved.
    form->Text3_Change("");
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(ChannelTemplate.Name.Str(), "");
    EXPECT_EQ(ChannelTemplate.Power, 0);
    EXPECT_EQ(WorkingData().Channels[8].Valid, 0);

    // Cleared so that the values below have to come from the saved copy. The type is the telling
    // one, since an empty name and power 0 also fit a cleared template.
    ChannelTemplate = {};
    LoadChannelTemplate();
    EXPECT_EQ(ChannelTemplate.Name.Str(), "");
    EXPECT_EQ(ChannelTemplate.Power, 0);
    EXPECT_EQ(ChannelTemplate.CH_Type, 1);
}

}  // namespace
}  // namespace vq
