// The scan list editor's form: the settings choices and how the return
// channel follows the priority mode, the name and what it enables, and what a
// store writes from the members and priority choices the window hands over.
#include "editors/scan_list_form.h"

#include "editors/editor_fixture.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

using F = ScanListForm;

class ScanListFormTest : public test::EditorFixture {
protected:
    static ScanListRecord& Scan(int row) { return WorkingData().ScanLists[static_cast<size_t>(row - 1)]; }
    static ScanListRecord& UseScan(int row, const std::string& name, std::initializer_list<int> members) {
        ScanListRecord& s = Scan(row);
        s.ID = static_cast<int16_t>(row);
        s.Valid = 1;
        s.Name.Set(name);
        s.Back_Scan_A = 20;
        s.Back_Scan_B = 30;
        s.RX_Resume = s.TX_Resume = 31;
        s.Member_Count = static_cast<int16_t>(members.size());
        std::fill(std::begin(s.Members), std::end(s.Members), int16_t{-1});
        int i = 0;
        for (int m : members) s.Members[i++] = static_cast<int16_t>(m - 1);
        return s;
    }
    static std::unique_ptr<ScanListForm> Open(int row) {
        CurrentListType = 3;
        CurrentRowByList[3] = row;
        auto form = std::make_unique<ScanListForm>();
        form->Load();
        return form;
    }
    static std::vector<int> Codes(const ScanListForm& f) { return f.ReturnCodes; }
};

TEST_F(ScanListFormTest, TimeChoicesAndTheirStoredValues) {
    UseChannel(1, "One");
    ScanListRecord& s = UseScan(1, "Scan", {1});
    s.Back_Scan_A = 5;
    s.Back_Scan_B = 0;  // below the list: shown as 0.5 s, kept until chosen
    s.RX_Resume = 50;
    s.TX_Resume = 51;  // beyond the list
    auto form = Open(1);
    const ChoiceBox& back = form->Combo1[F::kBackScanA];
    ASSERT_EQ(back.items.size(), 46u);
    EXPECT_EQ(back.items.front(), "0.5");
    EXPECT_EQ(back.items.back(), "5.0");
    const ChoiceBox& resume = form->Combo1[F::kRxResume];
    ASSERT_EQ(resume.items.size(), 50u);
    EXPECT_EQ(resume.items.front(), "0.1");
    EXPECT_EQ(resume.items.back(), "5.0");
    EXPECT_EQ(back.index, 0);
    EXPECT_EQ(form->Combo1[F::kBackScanB].Text(), "0.5");
    EXPECT_EQ(resume.Text(), "5.0");
    EXPECT_EQ(form->Combo1[F::kTxResume].Text(), "0.1");

    form->Combo1_Click(F::kBackScanA, 45);
    form->Members = {1};
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(s.Back_Scan_A, 50);
    EXPECT_EQ(s.Back_Scan_B, 0);
    EXPECT_EQ(s.RX_Resume, 50);
    EXPECT_EQ(s.TX_Resume, 51);
}

TEST_F(ScanListFormTest, ReturnChannelFollowsThePriorityMode) {
    UseChannel(1, "One");
    ScanListRecord& s = UseScan(1, "Scan", {1});
    s.Priority_Mode = 3;
    s.Return_CH = 6;
    auto form = Open(1);
    EXPECT_EQ(Codes(*form), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(form->Combo1[F::kReturnChannel].Text(), Text(2403) + "1 + " + Text(2433));
    EXPECT_TRUE(form->Combo1[F::kPriority1].enabled);
    EXPECT_TRUE(form->Combo1[F::kPriority2].enabled);

    // Mode 1 still offers code 6; mode 0 does not, and code 0 takes over.
    form->Combo1_Click(F::kPriorityMode, 1);
    EXPECT_EQ(Codes(*form), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(form->Settings.Return_CH, 6);
    EXPECT_EQ(form->Combo1[F::kReturnChannel].index, 5);
    // No box is disabled by a mode change: channel 2 stays usable.
    EXPECT_TRUE(form->Combo1[F::kPriority2].enabled);
    form->Combo1_Click(F::kPriorityMode, 0);
    EXPECT_EQ(Codes(*form), (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(form->Settings.Return_CH, 0);
    EXPECT_EQ(form->Combo1[F::kReturnChannel].index, 0);
    form->Combo1_Click(F::kPriorityMode, 2);
    EXPECT_EQ(Codes(*form), (std::vector<int>{0, 1, 3, 4, 5, 7}));
    EXPECT_EQ(form->Settings.Return_CH, 0);

    form->Combo1_Click(F::kReturnChannel, 5);
    form->Members = {1};
    form->PriorityValues = {0, 2};
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(s.Priority_Mode, 2);
    EXPECT_EQ(s.Return_CH, 7);
    EXPECT_EQ(s.Priority_CH2, 2);
}

TEST_F(ScanListFormTest, StoredSettingsOutsideTheirChoicesShowTheFirstAndStay) {
    UseChannel(1, "One");
    struct Case {
        int mode, code;
        int shownMode;
    };
    const Case cases[] = {
        {0, 6, 0},  // a code mode 0 does not offer
        {9, 3, 0},  // a mode beyond the list
        {2, 9, 2},  // a code beyond the list
        {2, 7, 2},
    };
    for (const Case& c : cases) {
        ScanListRecord& s = UseScan(1, "Scan", {1});
        s.Priority_Mode = static_cast<uint8_t>(c.mode);
        s.Return_CH = static_cast<uint8_t>(c.code);
        auto form = Open(1);
        EXPECT_EQ(form->Combo1[F::kPriorityMode].index, c.shownMode) << c.mode << "/" << c.code;
        form->Members = {1};
        form->SaveEntry(EditMode::Close);
        // Untouched, both stay as stored.
        EXPECT_EQ(s.Priority_Mode, c.mode) << c.mode << "/" << c.code;
        EXPECT_EQ(s.Return_CH, c.code) << c.mode << "/" << c.code;
    }
}

TEST_F(ScanListFormTest, ReturnChoicesWithEqualTextsKeepTheirCodes) {
    // A language file without the return-channel texts: codes 0, 4 and 5
    // all read "".
    test::WriteFile(folder.File("language/english.ini"), "[OTHER]\r\n2403=P\r\n");
    UseChannel(1, "One");
    ScanListRecord& s = UseScan(1, "Scan", {1});
    s.Return_CH = 5;
    auto form = Open(1);
    const ChoiceBox& box = form->Combo1[F::kReturnChannel];
    EXPECT_EQ(box.items[0], box.items[3]);
    EXPECT_EQ(box.index, 3);
    form->Combo1_Click(F::kPriorityMode, 1);
    EXPECT_EQ(form->Settings.Return_CH, 5);
    form->Combo1_Click(F::kReturnChannel, 3);  // code 4, text "" as well
    form->Members = {1};
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(s.Return_CH, 4);
}

TEST_F(ScanListFormTest, NameRulesAndTheEnablingThatFollowsTheName) {
    UseChannel(1, "One");
    UseScan(1, "Scan List 1", {1});
    UseScan(2, "Mixed", {1});
    auto form = Open(3);
    EXPECT_EQ(form->Text1, "Scan List 2");
    EXPECT_TRUE(form->Frame1Enabled);

    // Clearing the name disables the rest; a new name shows the settings copy
    // again, dropping picks that were not stored.
    form->Combo1_Click(F::kBackScanA, 10);
    form->Text1_Change(" ");
    EXPECT_FALSE(form->Frame1Enabled);
    const int shown = form->SettingsShown;
    form->Text1_Change("M");
    EXPECT_TRUE(form->Frame1Enabled);
    EXPECT_EQ(form->SettingsShown, shown + 1);
    EXPECT_EQ(form->Combo1[F::kBackScanA].index, 0);  // the free entry's 0 shows as 0.5

    form->Members = {1};
    form->Text1_Change("Mixed");
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99000)});
    form->Text1_Change("MIXED");  // names differ by case
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(Scan(3).Name.Str(), "MIXED");
    EXPECT_EQ(Scan(3).Name.Raw()[5], u'\0');

    // Sixteen characters fill the field without a NUL; more are cut.
    auto again = Open(3);
    again->Text1_Change("ABCDEFGHIJKLMNOPQR");
    again->Members = {1};
    again->SaveEntry(EditMode::Close);
    EXPECT_EQ(Scan(3).Name.Raw(), u"ABCDEFGHIJKLMNOP");
}

TEST_F(ScanListFormTest, FreeingKeepsTheEntryAsLoaded) {
    UseChannel(1, "One");
    ScanListRecord& s = UseScan(1, "Scan", {1});
    s.Priority_Mode = 1;
    s.Priority_CH1 = 2;
    const ScanListRecord stored = s;
    for (bool noName : {true, false}) {
        s = stored;
        auto form = Open(1);
        form->Combo1_Click(F::kPriorityMode, 0);
        form->Members = {1};
        if (noName) {
            form->Text1_Change("");
        } else {
            form->Members.clear();
        }
        form->SaveEntry(EditMode::Close);
        ScanListRecord expected = stored;
        expected.Valid = 0;
        EXPECT_EQ(s, expected) << noName;
    }
}

TEST_F(ScanListFormTest, MembersAreStoredInListOrderWithTheirValues) {
    for (int ch : {2, 4, 6, 8}) UseChannel(ch, "Ch " + std::to_string(ch));
    ScanListRecord& s = UseScan(1, "Scan", {2, 4, 6});
    s.Member_Flags[0] = 11;
    s.Member_Flags[1] = 22;
    s.Member_Flags[2] = 33;
    s.Member_Flags[7] = 77;  // beyond the members: left alone
    s.Scan_Mode = 1;
    s.Priority_Mode = 1;
    s.Priority_CH1 = 7;
    auto form = Open(1);
    EXPECT_EQ(form->PriorityWanted(1), (ChoiceEntry{"Ch 6", 7}));
    EXPECT_EQ(form->PriorityWanted(2), (ChoiceEntry{Text(2430), 0}));

    // Channel 4 left, 8 came in, 6 moved up: each value goes with its channel.
    form->Members = {6, 2, 8};
    form->PriorityValues = {3, 9};
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(s.Member_Count, 3);
    const int16_t members[] = {5, 1, 7, -1};
    const int16_t values[] = {33, 11, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Members[i], members[i]) << i;
        EXPECT_EQ(s.Member_Flags[i], values[i]) << i;
    }
    EXPECT_EQ(s.Member_Flags[7], 77);
    EXPECT_EQ(s.Priority_CH1, 3);
    EXPECT_EQ(s.Priority_CH2, 9);  // stored though its choice is disabled
    EXPECT_EQ(s.Scan_Mode, 1);
}

TEST_F(ScanListFormTest, MemberButtonsNeedASelectionAndStopAt50) {
    EXPECT_FALSE(F::CanAddMember(false, 3));
    EXPECT_FALSE(F::CanRemoveMember(false));
    EXPECT_FALSE(F::CanMoveMember(false));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{Text(99002), Text(99003), Text(99002)}));
    messages.Clear();
    EXPECT_TRUE(F::CanAddMember(true, 49));
    EXPECT_FALSE(F::CanAddMember(true, 50));
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
}  // namespace vq
