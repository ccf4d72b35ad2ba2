// The special-call dialog: what each call type writes into a code of the list
// or into a PTT-ID box, and the separator it stores only on OK.
#include "signalling/five_tone_special.h"

#include "five_tone_fixture.h"

namespace vq {
namespace {

using F = FiveToneForm;
using S = SpecialCallForm;

// Runs the special-call dialog against an open five-tone editor. Target 0 writes the call into the
// editor's current row, while targets 1 and 2 write into the PTT-ID begin and end boxes. The
// dialog changes the editor's copy, and the working data follow only when the editor's own
// CommandOK succeeds. The editor must therefore outlive the dialog.
class SpecialCallTest : public test::FiveToneFixture {
protected:
    // The dialog opened for `target` from an editor on `row`.
    static S OpenSpecial(F& editor, int target, int row = 1) {
        // The row has to be current before PrepareSpecialCall, which is given the target but no
        // row.
        editor.SetCurrentCell(row, F::kNumberCol);
        editor.PrepareSpecialCall(target);
        S dialog(editor);
        dialog.Form_Load();
        return dialog;
    }
};

TEST_F(SpecialCallTest, AniCallForAListCode) {
    F editor = Open();
    S d = OpenSpecial(editor, 0, 6);
    // The dialog counts list codes from 0, so row 6 is 5.
    EXPECT_EQ(d.Combo1_0, 5);
    EXPECT_TRUE(d.ListNumberVisible);
    EXPECT_TRUE(d.Frame2Visible);
    d.ChooseCallType(S::kAniCall);
    EXPECT_TRUE(d.Frame4Visible);
    EXPECT_FALSE(d.Frame2Visible);
    d.Text1[1] = "12345";
    d.Combo3 = 1;  // "A"
    ASSERT_TRUE(d.CommandOK());
    EXPECT_EQ(editor.Cell(6, F::kCodeCol), "12345A");
    EXPECT_EQ(editor.Cell(6, F::kWordCol), "ANI");
    const FiveToneCode& c = editor.FiveToneEditCopy.Tone_Codes[5];
    // Five digits, the separator and the six letters of "SelfID" make 12. Once the token is
    // resolved to five digits the length is 11.
    EXPECT_EQ(c.Code_Len, 12);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_TRUE(c.Code.Str().ends_with("SelfID"));
    // The separator is stored as its hex value, so list entry 1, "A", is kept as 10.
    EXPECT_EQ(editor.FiveToneEditCopy.Option26, 10);
    // The store resolves the token with the own ID.
    ASSERT_EQ(editor.CommandOK(), F::Outcome::Closed);
    EXPECT_EQ(Data().Tone_Codes[5].Code.Str(), "12345A12345");
    EXPECT_EQ(Data().Tone_Codes[5].Code_Len, 11);
}

TEST_F(SpecialCallTest, CallsIntoThePttIdBoxes) {
    F editor = Open();
    // The new own ID is only typed, and the box is not left. The dialog must use it all the same.
    editor.Text2 = "67890";
    S ani = OpenSpecial(editor, 1);
    EXPECT_FALSE(ani.ListNumberVisible);
    EXPECT_EQ(ani.ListLabelKey, 60302);
    ani.ChooseCallType(S::kAniCall);
    ani.Combo3 = 0;  // no separator
    ani.Text1[1] = "12345";
    ASSERT_TRUE(ani.CommandOK());
    // A PTT-ID box gets the digits of the own ID at once, where a list code keeps the token until
    // it is stored.
    EXPECT_EQ(editor.Text4[0], "1234567890");

    S ptt = OpenSpecial(editor, 2);
    EXPECT_EQ(ptt.ListLabelKey, 60303);
    ptt.ChooseCallType(S::kPttIdCall);
    const std::string cellsBefore = editor.Cell(1, F::kCodeCol) + editor.Cell(1, F::kWordCol);
    ASSERT_TRUE(ptt.CommandOK());
    EXPECT_EQ(editor.Text4[1], "E6E7890");  // "E6" then 67890, in repeat-tone form
    EXPECT_EQ(editor.Cell(1, F::kCodeCol) + editor.Cell(1, F::kWordCol), cellsBefore);

    editor.Text2 = "66666";
    S repeat = OpenSpecial(editor, 2);
    repeat.ChooseCallType(S::kPttIdCall);
    ASSERT_TRUE(repeat.CommandOK());
    // "E6" and 66666 make seven characters, in which every second 6 turns into "E".
    EXPECT_EQ(editor.Text4[1], "E6E6E6E");
}

TEST_F(SpecialCallTest, PttIdCallForAListCode) {
    F editor = Open();
    S d = OpenSpecial(editor, 0, 3);
    d.ChooseCallType(S::kPttIdCall);
    EXPECT_FALSE(d.Frame2Visible || d.Frame4Visible);
    ASSERT_TRUE(d.CommandOK());
    EXPECT_EQ(editor.FiveToneEditCopy.Tone_Codes[2].Code.Str(), "E6SelfID");
    EXPECT_EQ(editor.FiveToneEditCopy.Tone_Codes[2].Code_Len, 8);
    // A PTT-ID call has no code to show in the grid, so the word column alone identifies it.
    EXPECT_EQ(editor.Cell(3, F::kCodeCol), "");
    EXPECT_EQ(editor.Cell(3, F::kWordCol), "PTTID");
    ASSERT_EQ(editor.CommandOK(), F::Outcome::Closed);
    EXPECT_EQ(Data().Tone_Codes[2].Code.Str(), "E612345");
}

TEST_F(SpecialCallTest, DataCallCarriesTheTextAsCharacterCodes) {
    // Each character becomes the two hex digits of its ASCII code: "A" is 41 and "1" is 31.
    EXPECT_EQ(S::DataDigits("AB12"), "41423132");
    F editor = Open();
    S d = OpenSpecial(editor, 0, 2);
    d.Text1[0] = "12345";
    d.Text2 = "AB12";
    ASSERT_TRUE(d.CommandOK());
    const FiveToneCode& c = editor.FiveToneEditCopy.Tone_Codes[1];
    // "E1", the called ID, "E" and the data digits. The ID's first 1 repeats the 1 of the prefix,
    // so it is written "E".
    EXPECT_EQ(c.Code.Str(), "E1E2345E41423132");
    EXPECT_EQ(c.Code_Len, 16);
    EXPECT_EQ(editor.Cell(2, F::kCodeCol), "12345 " + editor.DataCallSeparator + "AB12");
    EXPECT_EQ(editor.Cell(2, F::kWordCol), Option(60073));

    S full = OpenSpecial(editor, 1);
    full.Text1[0] = "1234A";
    full.Text2 = "ABCDEFGHIJKLMNOP";
    ASSERT_TRUE(full.CommandOK());
    // Sixteen characters give 32 digits; with the prefix, five ID digits and the separating "E"
    // that is 40.
    EXPECT_EQ(editor.Text4[0].size(), 40u);
    // Shown again, the data call reads back its text.
    editor.ShowDataOnForm();
    EXPECT_EQ(editor.Cell(2, F::kCodeCol), "12345" + std::string(8, ' ') + editor.DataCallSeparator + "AB12");
}

TEST_F(SpecialCallTest, SeparatorIsStoredOnlyByASuccessfulOk) {
    Data().Option26 = 11;
    F editor = Open();
    S d = OpenSpecial(editor, 0);
    d.ChooseCallType(S::kAniCall);
    EXPECT_EQ(d.Combo3, 2);  // "B"
    d.Combo3 = 3;            // "C", not confirmed
    // Going to another call type and back loads the separator from the stored value again, which
    // drops the unconfirmed "C".
    d.ChooseCallType(S::kDataCall);
    d.ChooseCallType(S::kAniCall);
    EXPECT_EQ(d.Combo3, 2);

    d.Combo3 = 3;
    d.Text1[1] = "123";
    EXPECT_FALSE(d.CommandOK());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{OwnIdLengthMessage()});
    EXPECT_EQ(editor.FiveToneEditCopy.Option26, 11);
    // The refused call wrote neither the separator nor the code, so the entry is still free.
    EXPECT_EQ(editor.FiveToneEditCopy.Tone_Codes[0].Valid, 0);
    d.Combo3 = 0;
    d.Text1[1] = "12345";
    ASSERT_TRUE(d.CommandOK());
    EXPECT_EQ(editor.FiveToneEditCopy.Option26, 0);
}

}  // namespace
}  // namespace vq
