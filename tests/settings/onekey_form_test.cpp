/*
 * Drives the one-touch key editor through its public fields, with no mouse or window. A test fills
 * the settings block and the contacts, then calls Form_Load, which builds the grids and the
 * working copy OneKeyEditCopy. A cell is opened with MSFlexGrid1_DblClick, the editor fields are
 * set by hand, and StoreCellEdit puts the result into the copy and the grid text. The block itself
 * changes only through CommandOK_Click, so many tests compare copy and block separately. Data set
 * after Form_Load needs another Form_Load to show.
 */
#include "settings/onekey_form.h"

#include <gtest/gtest.h>

#include <tuple>

#include "datamodel/lang_text.h"
#include "lists/contact_picker.h"
#include "platform/codepage.h"
#include "settings_fixture.h"

namespace vq {
namespace {

class OneKeyFormTest : public test::SettingsEditorTest {
protected:
    OneKeyForm form;
    // A reference into the document, so it sees what OK stores without being fetched again.
    OneKeySettings& block = cp.RadioSettings.OneKey;
    // Rows count from 1 because grid row 0 is the header: row 3 is One_Keys[2].
    OneKeyEntry& Key(int row) { return block.One_Keys[row - 1]; }
    const OneKeyEntry& EditKey(int row) const { return form.OneKeyEditCopy.One_Keys[row - 1]; }
    const std::string& Cell(int grid, int row, int col) const { return form.Grids[grid].Text(row, col); }
    // Opens a cell, chooses the entry with the text, and moves the focus on.
    void Choose(int grid, int row, int col, const std::string& text) {
        // A failed ASSERT leaves only this helper, so the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(form.MSFlexGrid1_DblClick(grid, row, col)) << grid << "," << row << "," << col;
        // Finds the first entry with the text; -1 stops the helper below before a selection
        // outside the list could be stored.
        const int at = [&] {
            for (size_t i = 0; i < form.EditorList.size(); ++i)
                if (form.EditorList[i].text == text) return static_cast<int>(i);
            return -1;
        }();
        ASSERT_GE(at, 0) << text;
        form.EditorSelection = at;
        form.StoreCellEdit();
    }
    // Element 0 stands for column 1, so the expected lists read from column 1 to column 6.
    std::vector<bool> KeyCellStates(int row) const {
        std::vector<bool> s;
        for (int c = 1; c <= 6; ++c) s.push_back(form.IsCellEnabled(kKeyGrid, row, c));
        return s;
    }
    // Makes the row a call key aimed at a contact. The target is the contact's index plus one, so
    // 5 means Contacts[4] and 0 means none.
    void ContactKey(int row, int32_t target, int16_t action) {
        OneKeyEntry& k = Key(row);
        k.Key_Setting1 = 0;
        k.Key_Choice = 2;
        k.Contact_No = target;
        k.Call_Kind = action;
    }
};

TEST_F(OneKeyFormTest, ANewBlockShowsFunctionKeysWithTheCallCellsGrey) {
    form.Form_Load();
    struct Case {
        int row, functionKey;
    };
    // The function texts run from 30370 at row 1 to 30382 at row 13, then start again: row 14
    // shows 30370 and row 18 shows 30374.
    for (Case c : {Case{1, 30370}, {13, 30382}, {14, 30370}, {18, 30374}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Cell(kKeyGrid, c.row, 1), GetLangText(30355));
        EXPECT_EQ(Cell(kKeyGrid, c.row, 2), GetLangText(c.functionKey));
    }
    for (int row = 1; row <= kOneKeyCount; ++row) {
        EXPECT_EQ(KeyCellStates(row), (std::vector<bool>{true, true, false, false, false, false})) << row;
        for (int col = 3; col <= 6; ++col) EXPECT_FALSE(form.MSFlexGrid1_DblClick(kKeyGrid, row, col));
    }
    // A refused double-click must leave no cell open, or a later store would have a target.
    EXPECT_EQ(form.EditGrid, -1);
    EXPECT_FALSE(form.MSFlexGrid1_DblClick(kKeyGrid, 0, 1));  // header
    EXPECT_FALSE(form.MSFlexGrid1_DblClick(kKeyGrid, 1, 0));  // row label
    EXPECT_EQ(form.EditGrid, -1);
    EXPECT_EQ(Cell(kQuickCallGrid, 0, 1), GetLangText(30311));
    EXPECT_EQ(Cell(kKeyGrid, 0, 0), GetLangText(30330));
}

TEST_F(OneKeyFormTest, TheKindDecidesWhichCellsOpen) {
    form.Form_Load();
    Choose(kKeyGrid, 2, 1, GetLangText(30354));  // call: call mode 1 of a new block
    EXPECT_EQ(EditKey(2).Key_Setting1, 0);
    EXPECT_EQ(KeyCellStates(2), (std::vector<bool>{true, false, true, true, false, false}));
    // Taken while the key is a call, to show that going back to a function key changes
    // Key_Setting1 alone and the call fields survive.
    const OneKeyEntry before = EditKey(2);
    Choose(kKeyGrid, 2, 1, GetLangText(30355));
    EXPECT_EQ(KeyCellStates(2), (std::vector<bool>{true, true, false, false, false, false}));
    OneKeyEntry expected = before;
    expected.Key_Setting1 = 1;
    EXPECT_EQ(EditKey(2), expected);
}

TEST_F(OneKeyFormTest, AContactKeysCallActionFollowsTheContactInTheCopyOnly) {
    UseContact(4, 0, 1001, "Pat");  // private
    // Action 1 is not offered for a private contact, so loading turns it into 2 in the copy.
    ContactKey(3, 5, 1);
    const OneKeySettings before = block;
    form.Form_Load();
    EXPECT_EQ(Cell(kKeyGrid, 3, 4), "Pat");
    EXPECT_EQ(Cell(kKeyGrid, 3, 5), GetLangText(30359));
    EXPECT_EQ(EditKey(3).Call_Kind, 2);
    EXPECT_EQ(KeyCellStates(3), (std::vector<bool>{true, false, true, true, true, false}));
    EXPECT_EQ(block, before);  // not stored without OK
    // The action list offers none, the private call and actions 4 to 6.
    ASSERT_TRUE(form.MSFlexGrid1_DblClick(kKeyGrid, 3, 5));
    std::vector<int32_t> codes;
    for (const OptionChoice& c : form.EditorList) codes.push_back(c.code);
    EXPECT_EQ(codes, (std::vector<int32_t>{0, 2, 4, 5, 6}));
    // Stored with the selection the list opened with, so action 2 stays and OK then carries it
    // into the block.
    form.StoreCellEdit();
    form.CommandOK_Click();
    EXPECT_EQ(Key(3).Call_Kind, 2);

    // A contact no longer in use: empty target, the action becomes 0.
    cp.Contacts[4].Valid = 0;
    // Loading again rebuilds the copy from the block and looks the contact up afresh. The cell
    // goes empty, yet Contact_No keeps 5.
    form.Form_Load();
    EXPECT_EQ(Cell(kKeyGrid, 3, 4), "");
    EXPECT_EQ(EditKey(3).Call_Kind, 0);
    EXPECT_EQ(EditKey(3).Contact_No, 5);
}

TEST_F(OneKeyFormTest, APickedContactIsStoredByItsIndex) {
    UseContact(2, 1, 500, "Ops");
    // Only the index can tell these two contacts apart, so a lookup by ID and call type would not
    // be enough: picking index 7 must store 8.
    UseContact(7, 1, 500, "Ops 2");  // same radio ID and call type
    ContactKey(1, 3, 4);
    form.Form_Load();
    ASSERT_TRUE(form.MSFlexGrid1_DblClick(kKeyGrid, 1, 4));
    EXPECT_EQ(form.OpenEditor, CellEditor::KeyContact);
    EXPECT_EQ(form.ContactCaption, "Ops");
    EXPECT_EQ(form.ContactTip, "500 " + GetLangText(20551));
    // Hands the current contact to the picker's shared variables. The test then plays the picker
    // by setting them itself, with ContactPickDone -1 for a choice made, before EndContactPick
    // reads them.
    form.BeginContactPick();
    EXPECT_EQ(ContactPickId, 500);
    EXPECT_EQ(ContactPickAllowNone, -1);
    ContactPickDone = -1;
    ContactPickName = "Ops 2";
    ContactPickIndex = 7;
    form.EndContactPick();
    form.StoreCellEdit();
    EXPECT_EQ(EditKey(1).Contact_No, 8);
    EXPECT_EQ(Cell(kKeyGrid, 1, 4), "Ops 2");

    // The none entry clears the target; leaving the picker without a choice
    // changes nothing.
    ASSERT_TRUE(form.MSFlexGrid1_DblClick(kKeyGrid, 1, 4));
    // The round before left ContactPickDone at -1; it must not count as a choice here.
    form.BeginContactPick();
    form.EndContactPick();  // ContactPickDone 0
    form.StoreCellEdit();
    EXPECT_EQ(EditKey(1).Contact_No, 8);
    ASSERT_TRUE(form.MSFlexGrid1_DblClick(kKeyGrid, 1, 4));
    form.BeginContactPick();
    ContactPickDone = -1;
    ContactPickName = "";
    ContactPickId = -1;
    ContactPickCallType = "";
    // The none entry has index -1, which the plus-one rule turns into a stored 0.
    ContactPickIndex = -1;
    form.EndContactPick();
    form.StoreCellEdit();
    EXPECT_EQ(EditKey(1).Contact_No, 0);
    EXPECT_EQ(Cell(kKeyGrid, 1, 4), GetLangText(30350));
}

TEST_F(OneKeyFormTest, AQuickCallKeepsItsCodeOnlyWhenInUseInTheNewSystem) {
    for (bool twoToneFiveUsed : {true, false}) {
        SCOPED_TRACE(twoToneFiveUsed);
        // Code 5 refers to Tone_Codes[4]. Changing the type from 1 to 2 keeps the 5 while that
        // entry is in use, and otherwise resets it to 0.
        cp.RadioSettings.TwoTone.Tone_Codes[4].Valid = twoToneFiveUsed ? 1 : 0;
        block.Quick_Calls[0] = {1, 5};
        form.Form_Load();
        Choose(kQuickCallGrid, 1, 1, GetLangText(30352));
        EXPECT_EQ(form.OneKeyEditCopy.Quick_Calls[0].QC_Type, 2);
        EXPECT_EQ(form.OneKeyEditCopy.Quick_Calls[0].QC_Code, twoToneFiveUsed ? 5 : 0);
    }
    // No type: the code cell does not open and shows none.
    block.Quick_Calls[1] = {0, 0};
    form.Form_Load();
    EXPECT_FALSE(form.MSFlexGrid1_DblClick(kQuickCallGrid, 2, 2));
    EXPECT_EQ(Cell(kQuickCallGrid, 2, 2), GetLangText(30350));
}

TEST_F(OneKeyFormTest, ChangingTheActionKeepsTheMessageNumber) {
    block.Status_Messages[2].Valid = 1;
    block.Status_Messages[2].Text.Set("On my way");
    cp.PresetMessages[2].Valid = 1;
    cp.PresetMessages[2].ID = 3;
    cp.PresetMessages[2].Text.Set("Preset three");
    UseContact(0, 1, 9, "G");
    ContactKey(5, 1, 4);
    // Reference 3 names index 2 in both message lists. The action decides which list is read, so
    // the same number shows the preset text under action 4 and the status text under action 6.
    Key(5).Msg_Ref = 3;
    form.Form_Load();
    EXPECT_EQ(Cell(kKeyGrid, 5, 6), "Preset three");
    Choose(kKeyGrid, 5, 5, GetLangText(30362));
    EXPECT_EQ(EditKey(5).Call_Kind, 6);
    EXPECT_EQ(EditKey(5).Msg_Ref, 3);
    EXPECT_EQ(Cell(kKeyGrid, 5, 6), "On my way");
    Choose(kKeyGrid, 5, 6, GetLangText(30350));
    EXPECT_EQ(EditKey(5).Msg_Ref, 0);
}

TEST_F(OneKeyFormTest, StatusMessagesAreLimitedTo32Bytes) {
    // The 32-byte limit counts bytes in this code page, where a Chinese character takes two,
    // though the editor text holds three bytes for it. The setting outlives the form, hence the
    // reset at the end.
    SetSystemCodePage(CodePage::Gbk);
    form.Form_Load();
    auto type = [&](int row, const std::string& text) {
        ASSERT_TRUE(form.MSFlexGrid1_DblClick(kStatusGrid, row, 1));
        form.EditorText = text;
        form.Text1_Change();
        form.StoreCellEdit();
    };
    const std::string full(32, 'a');
    type(1, full);
    EXPECT_EQ(form.OneKeyEditCopy.Status_Messages[0].Text.Raw(), std::u16string(32, u'a'));
    type(2, "short");
    // A short text is followed by a zero and then blanks. The explicit length 7 is needed because
    // a plain literal would end at the zero.
    EXPECT_EQ(form.OneKeyEditCopy.Status_Messages[1].Text.Raw().substr(0, 7), std::u16string_view(u"short\0 ", 7));
    form.MSFlexGrid1_DblClick(kStatusGrid, 3, 1);
    form.EditorText = std::string(33, 'b');
    form.Text1_Change();
    EXPECT_EQ(form.EditorText, std::string(32, 'b'));
    std::string wide;
    for (int i = 0; i < 17; ++i) wide += "\xE4\xB8\xAD";  // 17 double-byte characters
    form.EditorText = wide;
    form.Text1_Change();
    // 17 characters make 34 bytes in the code page; 16 make exactly 32 and stay, which is 48 bytes
    // of the string here.
    EXPECT_EQ(form.EditorText, wide.substr(0, 16 * 3));
    std::string odd = "x" + wide;  // 35 bytes: the cut never halves a character
    form.EditorText = odd;
    form.Text1_Change();
    // One byte for the x and 15 characters make 31; a sixteenth would make 33, so one byte stays
    // unused.
    EXPECT_EQ(form.EditorText, odd.substr(0, 1 + 15 * 3));
    form.StoreCellEdit();

    // Blanks only: the message is freed and keeps its text.
    type(2, "   ");
    EXPECT_EQ(form.OneKeyEditCopy.Status_Messages[1].Valid, 0);
    EXPECT_EQ(form.OneKeyEditCopy.Status_Messages[1].Text.Str(), "short");
    EXPECT_EQ(Cell(kStatusGrid, 2, 1), "");
    ResetSystemCodePage();
}

TEST_F(OneKeyFormTest, ValuesWithoutAnEntryAreShownAndKept) {
    // None of these numbers has an entry in its list: choice 7, action 9, kind 5, and quick call
    // type 7 with code 300.
    Key(4).Key_Setting1 = 0;
    Key(4).Key_Choice = 7;
    Key(4).Contact_No = 12345;
    Key(4).Call_Kind = 9;
    Key(6).Key_Setting1 = 5;
    block.Quick_Calls[3] = {7, 300};
    const OneKeySettings before = block;
    form.Form_Load();
    EXPECT_EQ(Cell(kKeyGrid, 4, 3), GetLangText(30350));
    EXPECT_FALSE(form.MSFlexGrid1_DblClick(kKeyGrid, 4, 4));
    // Opened and left as they are, the lists store nothing.
    for (auto [grid, row, col] : std::initializer_list<std::tuple<int, int, int>>{
             {kKeyGrid, 4, 3}, {kKeyGrid, 4, 5}, {kKeyGrid, 6, 1}, {kQuickCallGrid, 4, 1}, {kQuickCallGrid, 4, 2}}) {
        // Storing without a choice must not replace the odd number with some entry of the list.
        ASSERT_TRUE(form.MSFlexGrid1_DblClick(grid, row, col)) << row << "," << col;
        form.StoreCellEdit();
    }
    form.CommandOK_Click();
    // Compares the whole block after OK, so a silent correction of a single field would show.
    EXPECT_EQ(block, before);
}

TEST_F(OneKeyFormTest, WithoutOkTheBlockStaysAsItWas) {
    UseContact(0, 0, 7, "P");
    ContactKey(2, 1, 1);
    const OneKeySettings before = block;
    form.Form_Load();
    // One edit in each of the three grids, all stored in the copy.
    Choose(kKeyGrid, 1, 2, GetLangText(30375));
    Choose(kQuickCallGrid, 1, 1, GetLangText(30351));
    form.MSFlexGrid1_DblClick(kStatusGrid, 1, 1);
    form.EditorText = "hello";
    form.StoreCellEdit();
    EXPECT_EQ(block, before);
    // Proves that the edits did reach the copy; without it the check above would also pass if
    // nothing had been stored.
    EXPECT_NE(form.OneKeyEditCopy, before);
}

}  // namespace
}  // namespace vq
