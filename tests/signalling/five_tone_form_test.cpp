// The five-tone editor's form: its lists, what the show repairs and what it
// keeps, the OK road with its checks, in-cell editing of the code grid, the
// own ID and the PTT-ID boxes.
#include "signalling/five_tone_form.h"

#include <tuple>

#include "five_tone_fixture.h"
#include "signalling/five_tone_standards.h"

namespace vq {
namespace {

using F = FiveToneForm;

// Drives a FiveToneForm through the calls and fields its controls stand for. A test seeds Data()
// first, because Open() loads the form from it and the edits then go into the form's fields and
// FiveToneEditCopy; values seeded later need another load. The edits reach Data() when CommandOK
// returns Closed, while a Refused one leaves it as it was. Grid row n stands for Tone_Codes[n -
// 1], with the headings in row 0, and the choosers take zero-based list positions. The last tests
// do without the form and run ShowInfoCode and SaveInfoCode on a single record.
class FiveToneFormTest : public test::FiveToneFixture {};

TEST_F(FiveToneFormTest, OptionListsRunAsTheirFieldsNeed) {
    F form = Open();
    const auto& o = form.Lists.options;
    // The two time lists end alike but start apart: the pre-carrier list has no "0", so a stored
    // Pre_Carrier_Time of 0 has no entry to select.
    EXPECT_EQ(o[kPauseTime].front(), "0");
    EXPECT_EQ(o[kPreCarrierTime].front(), "10");
    EXPECT_EQ(o[kPauseTime].back(), "2550");
    EXPECT_EQ(o[kPreCarrierTime].back(), "2550");
    EXPECT_EQ(o[kDecodeTime].back(), "2000");
    EXPECT_EQ(o[kFirstCodeDelay].back(), "2500");
    EXPECT_EQ(o[kAutoResetTime].front(), "0.0");
    ASSERT_EQ(o[kPttIdPause].size(), 72u);
    EXPECT_EQ(o[kPttIdPause][0], GetLangText(1755));
    // The list goes from the text of entry 0 straight to 5, so a stored pause of 3 has no entry of
    // its own.
    EXPECT_EQ(o[kPttIdPause][1], "5");
    // Fifteen named standards and the user-defined set.
    ASSERT_EQ(form.Lists.standards.size(), 16u);
    // The position in this list is the number stored as the standard: choosing "EIA" stores 14.
    // Reordering the names would change the meaning of stored data.
    EXPECT_EQ(form.Lists.standards[14], "EIA");
    EXPECT_EQ(form.Lists.standards[15], GetLangText(3102));
    EXPECT_EQ(o[kEncodeStandard], form.Lists.standards);
    EXPECT_EQ(form.Cell(0, F::kCodeCol), Option(60079));
    EXPECT_EQ(form.Cell(1, F::kNumberCol), "1");
    EXPECT_EQ(form.Cell(100, F::kNumberCol), "100");
}

TEST_F(FiveToneFormTest, UntouchedOkKeepsValuesWithoutAnEntry) {
    FiveToneData& d = Data();
    // The tone length and period lists start at 30, an entry's position being its value less 30. A
    // stored 20 would give position -10, so the form shows 70 instead.
    d.Dec_Tone_Len = 20;
    d.PTT_ID_Pause = 3;
    d.Dec_Response = 5;
    d.Pre_Carrier_Time = 0;
    d.Dec_Time = 220;
    d.Side_Tone = 2;
    d.Pause_Code_Range = 7;
    d.PTT_ID_End.Period = 20;
    d.PTT_ID_End.Standard = 40;
    UseCode(1, "123", 0, 20);
    UseCode(2, "456", 0, 100);
    UseCode(3, "789", kUserToneStandard, 70);
    // The code has three characters but claims 50. Its standard, 30, is also past the last entry,
    // 15, so this one entry tests both the length and the standard fallback.
    UseCode(4, "111", 30, 70).Code_Len = 50;
    d.Tone_Codes[9].Period = 10;  // free
    // A copy by value is needed: d refers to the working data, which OK writes, so comparing with
    // d would compare the data with itself.
    const FiveToneData before = d;

    F form = Open();
    EXPECT_EQ(form.OptionText(kDecodeToneLength), "70");
    // The fallback differs by field: a pause without an entry shows entry 0, while an unknown
    // response shows no selection at all, -1.
    EXPECT_EQ(form.Combo1[kPttIdPause], 0);
    EXPECT_EQ(form.Combo1[kDecodeResponse], -1);
    EXPECT_EQ(form.OptionText(kPreCarrierTime), "10");
    EXPECT_EQ(form.Cell(1, F::kPeriodCol), "70");
    EXPECT_EQ(form.Cell(2, F::kPeriodCol), "100");
    EXPECT_EQ(form.Cell(3, F::kStandardCol), GetLangText(3102));
    EXPECT_EQ(form.Cell(4, F::kStandardCol), "ZVEI1");
    EXPECT_EQ(form.Cell(4, F::kCodeCol), "");
    // Combo5[1] belongs to PTT_ID_End. Its stored period of 20 is shown as 70, position 40, and
    // must still be 20 after OK.
    EXPECT_EQ(form.Combo5[1], 70 - 30);
    ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);

    const FiveToneData& after = Data();
    EXPECT_EQ(after.Dec_Tone_Len, 20);
    EXPECT_EQ(after.PTT_ID_Pause, 3);
    EXPECT_EQ(after.Dec_Response, 5);
    EXPECT_EQ(after.Pre_Carrier_Time, 0);
    EXPECT_EQ(after.Dec_Time, 220);
    EXPECT_EQ(after.Side_Tone, 2);
    EXPECT_EQ(after.Pause_Code_Range, 7);
    EXPECT_EQ(after.PTT_ID_End.Period, 20);
    EXPECT_EQ(after.PTT_ID_End.Standard, 40);
    EXPECT_EQ(after.Tone_Codes[0].Period, 20);
    EXPECT_EQ(after.Tone_Codes[1].Period, 100);
    EXPECT_EQ(after.Tone_Codes[2].Standard, kUserToneStandard);
    EXPECT_EQ(after.Tone_Codes[3].Standard, 30);
    // A length beyond the field shows nothing; the store counts the code.
    EXPECT_EQ(after.Tone_Codes[3].Code_Len, 3);
    EXPECT_EQ(after.Tone_Codes[9].Period, 10);
    // Values with an entry come back as they were.
    EXPECT_EQ(after.Pre_Carrier_Time, before.Pre_Carrier_Time);
    EXPECT_EQ(after.Auto_Reset_Time, before.Auto_Reset_Time);
    EXPECT_EQ(after.Pause_Time, before.Pause_Time);
    EXPECT_EQ(after.Info_Codes[0], before.Info_Codes[0]);
}

// Counterpart of the untouched OK: the same kind of stored values, but now the user picks entries,
// and the pick must win over the value kept.
TEST_F(FiveToneFormTest, ChoosingAnEntryStoresIt) {
    Data().Dec_Tone_Len = 20;
    Data().PTT_ID_Pause = 3;
    Data().Dec_Response = 5;
    UseCode(1, "123", 0, 20);
    F form = Open();
    // The box already shows 70 for the stored 20, so this choice does not move the selection. It
    // must still count as a choice; a form that compared positions before and after would keep 20.
    form.ChooseOption(kDecodeToneLength, 70 - 30);
    // Entry 0 is also what the stored pause of 3 was shown as. Choosing it has to store 0.
    form.ChooseOption(kPttIdPause, 0);
    form.ChooseOption(kDecodeResponse, 1);
    form.SetCurrentCell(1, F::kPeriodCol);
    // Position 25 is period 55. The choice applies to the cell made current just before, so the
    // order of these two calls matters.
    form.ChooseCellPeriod(55 - 30);
    ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);
    EXPECT_EQ(Data().Dec_Tone_Len, 70);
    EXPECT_EQ(Data().PTT_ID_Pause, 0);
    EXPECT_EQ(Data().Dec_Response, 1);
    EXPECT_EQ(Data().Tone_Codes[0].Period, 55);
}

// Choosing a standard also sets the tone length or period that goes with it: 100 for CCIR1, 70 for
// CCIR2 and 33 for EIA.
TEST_F(FiveToneFormTest, StandardChoicesSetTheirPeriods) {
    F form = Open();
    form.ChooseOption(kEncodeStandard, ToneStandardOfName("CCIR1"));
    EXPECT_EQ(form.OptionText(kDecodeToneLength), "100");
    EXPECT_TRUE(form.Text1.starts_with("CCIR1\r\n"));
    form.ChooseOption(kEncodeStandard, ToneStandardOfName("CCIR2"));
    EXPECT_EQ(form.OptionText(kDecodeToneLength), "70");
    // Index 1 is the PTT-ID end code, as the stored result below shows, and its period box follows
    // its own standard, not the encode standard.
    form.ChoosePttStandard(1, ToneStandardOfName("EIA"));
    EXPECT_EQ(form.Combo5[1], 33 - 30);
    // The user-defined set is a standard of its own.
    form.ChooseOption(kEncodeStandard, kUserToneStandard);
    ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);
    EXPECT_EQ(Data().Standard, kUserToneStandard);
    // This is the length CCIR2 set. Going on to the user-defined set must not bring back the 100
    // of CCIR1.
    EXPECT_EQ(Data().Dec_Tone_Len, 70);
    EXPECT_EQ(Data().PTT_ID_End.Period, 33);
    EXPECT_EQ(Data().PTT_ID_End.Standard, 14);
}

// Range 0 means no pause code and disables the pause time box; a range such as 13, shown as the
// hex digit "D", enables it. The state has to be right after loading as well as after a choice.
TEST_F(FiveToneFormTest, PauseRangeSwitchesThePauseTime) {
    for (auto [range, text, enabled] : {std::tuple{0, GetLangText(1755), false}, {13, std::string("D"), true}}) {
        Data().Pause_Code_Range = static_cast<int16_t>(range);
        F form = Open();
        EXPECT_EQ(form.OptionText(kPauseCodeRange), text);
        EXPECT_EQ(form.Combo1_9Enabled, enabled);
        // Flips the state the form was loaded with: 13 goes to 0 and disables the box, 0 goes to 1
        // and enables it.
        form.ChooseOption(kPauseCodeRange, enabled ? 0 : 1);
        EXPECT_EQ(form.Combo1_9Enabled, !enabled);
    }
}

// Each case gives a typed own ID, the information codes to plant and the exact messages expected,
// in order. Whatever the reason for the refusal, the working data must stay as they were.
TEST_F(FiveToneFormTest, OkChecksShowTheirMessagesAndStoreNothing) {
    struct Info {
        int function;
        const char* code;
    };
    struct Case {
        const char* own;
        std::vector<Info> infos;
        std::vector<std::string> messages;
    };
    const auto M = [](int key) { return GetLangText(key, "OPTION"); };
    // A wrong own ID gives its message alone. Function 4 without a function 5 gives 60300, and the
    // same code under two functions adds 60301, so the checks go on after a first failure. A code
    // equal to the own ID gives 60350.
    const Case cases[] = {
        {"1234", {}, {OwnIdLengthMessage()}},
        {"12345", {{4, "111"}, {1, "222"}}, {M(60300)}},
        {"12345", {{4, "111"}, {1, "111"}}, {M(60300), M(60301)}},
        {"12345", {{3, "12345"}, {5, "999"}}, {M(60350)}},
        // An empty code equals the empty code of another function.
        {"12345", {{3, ""}, {5, "999"}, {0, ""}}, {M(60301)}},
    };
    for (const Case& c : cases) {
        // The framework calls SetUp once per test, not once per case. Without this call the
        // information codes of one case would still be there in the next.
        SetUp();
        // Fills the sixteen codes with distinct texts, "A0" to "A15", under one function, so that
        // a clash can come only from the codes the case plants.
        for (size_t i = 0; i < 16; ++i) {
            InfoCode& k = Data().Info_Codes[i];
            k.Function = 1;
            k.Code.Set("A" + std::to_string(i));
            k.Code_Len = static_cast<uint8_t>(k.Code.Str().size());
        }
        // Planting starts at the second code, so the first keeps "A0" and function 1 in every
        // case.
        for (size_t i = 0; i < c.infos.size(); ++i) {
            InfoCode& k = Data().Info_Codes[i + 1];
            k.Function = static_cast<uint8_t>(c.infos[i].function);
            k.Code.Set(c.infos[i].code);
            k.Code_Len = static_cast<uint8_t>(std::string(c.infos[i].code).size());
        }
        const FiveToneData before = Data();
        F form = Open();
        form.Text2 = c.own;
        // Leaves a change waiting in the form. If a refused OK stored part of the form before its
        // checks, the comparison with the earlier data would show it.
        form.ChooseOption(kDecodeToneLength, 0);
        messages.Clear();
        EXPECT_EQ(form.CommandOK(), F::Outcome::Refused);
        EXPECT_EQ(messages.Texts(), c.messages) << c.own << " " << c.infos.size();
        // The focus request belongs to the own ID check alone; a refusal over information codes
        // must not send the user to that box.
        EXPECT_EQ(form.FocusOwnId, std::string(c.own).size() != 5);
        EXPECT_TRUE(Data() == before);
    }
}

// References count codes from 0, so 0 means code 1 and 2 means code 3. OK moves a reference when
// its code was in use before and no longer is; one that already pointed at an unused code is left
// alone.
TEST_F(FiveToneFormTest, OkStoresTheCopyAndMovesReferencesOffTheCodesItTookOutOfUse) {
    UseCode(1, "111");
    UseCode(3, "123");
    // The channel is held by reference, so the checks after OK read the record as OK left it.
    ChannelRecord& ch = WorkingData().Channels[0];
    ch.Valid = 1;
    ch.RPGA = 3;
    ch.RPGRCODE_5T = 0;  // code 1, emptied below
    ChannelRecord& dangling = WorkingData().Channels[1];
    dangling.RPGRCODE_5T = 49;  // code 50, not in use before
    dangling.DTMFCode = 5;      // a DTMF code not in use: not the five-tone window's
    WorkingData().RadioSettings.Alarm.ID_Code_Type = 2;
    WorkingData().RadioSettings.Alarm.ID_Code_No = 0;
    F form = Open();
    // Neither the own ID nor the emptied cell is confirmed by Enter or by leaving the box. OK has
    // to take up both by itself.
    form.Text2 = "54321";
    form.SetCurrentCell(1, F::kCodeCol);
    form.Text3.clear();
    ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);
    EXPECT_EQ(Data().Own_ID.Str(), "54321");
    EXPECT_EQ(Data().Own_ID_Len, 5);
    // Code 1 went out of use, so the reference now names code 3, the one code still in use. The
    // alarm's reference follows the same rule.
    EXPECT_EQ(ch.RPGRCODE_5T, 2);
    EXPECT_EQ(WorkingData().RadioSettings.Alarm.ID_Code_No, 2);
    EXPECT_EQ(dangling.RPGRCODE_5T, 49);
    EXPECT_EQ(dangling.DTMFCode, 5);
    EXPECT_TRUE(messages.Texts().empty());
}

// The own ID must have five digits once the user changes it; a stored one of
// another length (new data have none) stays as it is, and so does its length.
TEST_F(FiveToneFormTest, AnOwnIdTheUserLeavesAloneIsKeptWhateverItsLength) {
    // The IDs have 0, 3 and 6 digits, and the length of 9 fits none of them. Recomputing it from
    // the text would make the comparison after OK fail.
    for (const char* stored : {"", "123", "123456"}) {
        SCOPED_TRACE(stored);
        Data().Own_ID.Set(stored);
        Data().Own_ID_Len = 9;
        const FiveToneData before = Data();
        F form = Open();
        EXPECT_EQ(form.Text2, stored);
        messages.Clear();
        EXPECT_TRUE(form.Text2_LostFocus());
        EXPECT_FALSE(form.OwnIdRefused());
        ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_TRUE(Data() == before);

        // Typed over, the rule applies: the box keeps the focus.
        form.Form_Load();
        form.Text2 = "9";
        EXPECT_FALSE(form.Text2_LostFocus());
        EXPECT_EQ(form.CommandOK(), F::Outcome::Refused);
        EXPECT_TRUE(form.FocusOwnId);
        // One message comes from leaving the box and one from OK; the untouched pass before them
        // added none.
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{OwnIdLengthMessage(), OwnIdLengthMessage()}));
    }
}

TEST_F(FiveToneFormTest, CodeEditorCommitsInRepeatToneForm) {
    F form = Open();
    form.SetCurrentCell(5, F::kCodeCol);
    ASSERT_EQ(form.ShownEditor, F::Editor::Code);
    EXPECT_TRUE(form.EditorPlaced);
    form.Text3 = "1123";
    form.Text3_Enter();
    // A reference into the form's copy, so the later checks on c see each commit without fetching
    // the entry again.
    const FiveToneCode& c = form.FiveToneEditCopy.Tone_Codes[4];
    // The second 1 repeats the tone before it and is written "E". The count of characters stays 4.
    EXPECT_EQ(c.Code.Str(), "1E23");
    EXPECT_EQ(c.Code_Len, 4);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(form.Cell(5, F::kCodeCol), "1E23");
    // After a code, Enter goes on to the standard of the same row. After an empty code there is
    // nothing to set a standard for, so it goes to the code of the next row.
    EXPECT_EQ(std::pair(form.Row, form.Col), std::pair(5, int(F::kStandardCol)));
    EXPECT_EQ(form.ShownEditor, F::Editor::Standard);

    // An emptied code takes the entry out of use.
    form.SetCurrentCell(5, F::kCodeCol);
    form.Text3.clear();
    form.Text3_Enter();
    EXPECT_EQ(c.Code_Len, 0);
    EXPECT_EQ(c.Valid, 0);
    EXPECT_EQ(std::pair(form.Row, form.Col), std::pair(6, int(F::kCodeCol)));
    // From the last row Enter wraps to row 1.
    form.SetCurrentCell(100, F::kCodeCol);
    form.Text3_Enter();
    EXPECT_EQ(std::pair(form.Row, form.Col), std::pair(1, int(F::kCodeCol)));
}

// A cell that may not be edited does not open an editor, and the attempt must not close or move
// the one already open. CurTone5Row and CurTone5Col name the cell that editor belongs to, so a
// later commit still reaches the right entry.
TEST_F(FiveToneFormTest, CellEditorsOpenOnlyWhereTheyMayEdit) {
    UseCode(7, "123", 0, 50);
    UseCode(8, "E6SelfID");
    UseCode(9, "9E9E912345");
    F form = Open();
    form.SetCurrentCell(7, F::kTextCol);
    ASSERT_EQ(form.ShownEditor, F::Editor::Text);
    // The standard of an entry without a code: the text editor stays open.
    form.SetCurrentCell(6, F::kStandardCol);
    EXPECT_EQ(form.ShownEditor, F::Editor::Text);
    EXPECT_EQ(std::pair(form.CurTone5Row, form.CurTone5Col), std::pair(7, int(F::kTextCol)));
    // The code of a special call is not typed.
    form.SetCurrentCell(9, F::kCodeCol);
    EXPECT_EQ(form.CurTone5Row, 7);
    // A PTT-ID special has no code cell but has a standard.
    form.SetCurrentCell(8, F::kStandardCol);
    EXPECT_EQ(form.ShownEditor, F::Editor::Standard);
    // Entering a standard cell chooses its standard: ZVEI1 takes period 70.
    form.SetCurrentCell(7, F::kStandardCol);
    EXPECT_EQ(form.FiveToneEditCopy.Tone_Codes[6].Period, 70);
    EXPECT_EQ(form.Cell(7, F::kPeriodCol), "70");
    // Enter walks a row from standard to period, then to the code cell of the next row.
    form.Combo2_Enter();
    EXPECT_EQ(std::pair(form.Row, form.Col), std::pair(7, int(F::kPeriodCol)));
    ASSERT_EQ(form.ShownEditor, F::Editor::Period);
    form.ChooseCellPeriod(45 - 30);
    form.Combo3_Enter();
    EXPECT_EQ(std::pair(form.Row, form.Col), std::pair(8, int(F::kCodeCol)));
    EXPECT_EQ(form.FiveToneEditCopy.Tone_Codes[6].Period, 45);

    // The first form has its own copy and would not see this entry, so a second one is opened. It
    // starts from Data(), which the first form never stored into.
    UseCode(100, "1");
    F last = Open();
    last.SetCurrentCell(100, F::kPeriodCol);
    last.Combo3_Enter();
    EXPECT_EQ(std::pair(last.Row, last.Col), std::pair(1, int(F::kCodeCol)));
    // Row 1 has no code here, yet its code cell opens: typing a code is how a free entry comes
    // into use.
    EXPECT_EQ(last.ShownEditor, F::Editor::Code);
}

TEST_F(FiveToneFormTest, TextEditorTrimsAndMovesToTheNextRow) {
    UseCode(2, "12");
    UseCode(3, "34");
    F form = Open();
    form.SetCurrentCell(2, F::kTextCol);
    form.Text6 = "Base  ";
    form.Text6_Enter();
    EXPECT_EQ(form.FiveToneEditCopy.Tone_Codes[1].Text.Str(), "Base");
    // Enter in the text cell leads to the word column of the next row, which has no editor, so
    // none is shown there.
    EXPECT_EQ(std::pair(form.Row, form.Col), std::pair(3, int(F::kWordCol)));
    EXPECT_EQ(form.ShownEditor, F::Editor::None);
}

TEST_F(FiveToneFormTest, DoubleClickResetsASpecialCallWhenConfirmed) {
    UseCode(4, "9E9E912345");
    F form = Open();
    form.SetCurrentCell(4, F::kCodeCol);
    // Queues one answer only: the first question gets Cancel and must leave the call as it is, the
    // second gets the recorder's OK.
    messages.QueueAnswer(MsgResult::Cancel);
    form.MSHFlexGrid1_DblClick();
    EXPECT_EQ(form.Cell(4, F::kWordCol), "ANI");
    form.MSHFlexGrid1_DblClick();  // answered OK
    EXPECT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(form.Cell(4, F::kWordCol), "");
    EXPECT_EQ(form.ShownEditor, F::Editor::Code);
    EXPECT_EQ(form.Text3, "");
    const FiveToneCode& c = form.FiveToneEditCopy.Tone_Codes[3];
    EXPECT_EQ(c.Code_Len, 0);
    // The reset empties the code but leaves the entry in use while its editor is open. Leaving the
    // cell commits the empty code, and that clears Valid.
    EXPECT_EQ(c.Valid, 1);
    form.SetCurrentCell(5, F::kCodeCol);
    EXPECT_EQ(c.Valid, 0);
}

// Leaving the box first stores the codes, then swaps the old own ID for the new one in those that
// carry it. "9E9E911111" becomes "9999922222" in the copy, and OK puts the repeat tones back.
TEST_F(FiveToneFormTest, OwnIdBoxNeedsFiveDigitsAndRewritesTheCodes) {
    Data().Own_ID.Set("11111");
    UseCode(1, "9E9E911111");
    UseCode(2, "E611111");
    UseCode(3, "12345A1E1E1");
    UseCode(4, "22222");
    Data().PTT_ID_Begin.Code.Set("E211111");
    Data().PTT_ID_Begin.Code_Len = 7;
    F form = Open();
    form.Text2 = "2222";
    EXPECT_FALSE(form.Text2_LostFocus());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{OwnIdLengthMessage()});
    // The refused ID must not reach the copy: the rewrite needs the old ID to find the codes that
    // carry it.
    EXPECT_EQ(form.FiveToneEditCopy.Own_ID.Str(), "11111");

    form.Text2 = "22222";
    EXPECT_TRUE(form.Text2_LostFocus());
    const FiveToneData& f = form.FiveToneEditCopy;
    EXPECT_EQ(f.Tone_Codes[0].Code.Str(), "9999922222");
    EXPECT_EQ(f.Tone_Codes[1].Code.Str(), "E622222");
    EXPECT_EQ(f.Tone_Codes[2].Code.Str(), "12345A22222");
    EXPECT_EQ(f.Tone_Codes[3].Code.Str(), "2E2E2");  // the store before the rewrite
    EXPECT_EQ(f.PTT_ID_Begin.Code.Str(), "E222222");
    // An ANI call is recognised by the own ID at its end. The entry keeps its word because the
    // code and the ID changed together.
    EXPECT_EQ(form.Cell(1, F::kWordCol), "ANI");
    EXPECT_EQ(form.Cell(1, F::kCodeCol), "99999");
    ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);
    // Repeat tones: the 6th and 7th characters of an own-ID code stay.
    EXPECT_EQ(Data().Tone_Codes[0].Code.Str(), "9E9E922E2E");
    EXPECT_EQ(Data().Tone_Codes[1].Code.Str(), "E62E2E2");
    EXPECT_EQ(Data().Tone_Codes[2].Code.Str(), "12345A2E2E2");
}

TEST_F(FiveToneFormTest, PttIdBoxesWriteRepeatTones) {
    F form = Open();
    form.Text4[0] = "1222";
    form.Text4_LostFocus(0);
    // The third character repeats the 2 and becomes "E"; the fourth follows an "E", so it is
    // written as a digit again.
    EXPECT_EQ(form.Text4[0], "12E2");
    form.Text4[1] = "E6";  // a code carries no rule of its prefix here
    ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);
    EXPECT_EQ(Data().PTT_ID_Begin.Code.Str(), "12E2");
    EXPECT_EQ(Data().PTT_ID_Begin.Code_Len, 4);
    EXPECT_EQ(Data().PTT_ID_End.Code.Str(), "E6");
}

TEST_F(FiveToneFormTest, InformationCodesFollowTheirFunctions) {
    InfoCode& one = Data().Info_Codes[0];
    one.Function = 1;
    one.Answer = 1;
    one.Code.Set("ABC");
    one.Code_Len = 0;
    InfoCode& three = Data().Info_Codes[2];
    three.Function = 3;
    three.Answer = 2;
    three.Name.Set("Kill");
    three.Code.Set("1234");
    three.Code_Len = 4;
    Data().Info_Codes[4].Function = 5;  // a waken code, so OK may store
    Data().Info_Codes[4].Code.Set("5");
    Data().Info_Codes[4].Code_Len = 1;

    F form = Open();
    // One set of controls serves whichever information code is selected, so c shows another code
    // after each Combo6_Click.
    InfoCodeControls& c = form.InfoCode;
    EXPECT_EQ(form.CurInfoCodeID, 1);
    EXPECT_EQ(form.Frame3Caption, GetLangText(3005) + "1");
    EXPECT_TRUE(c.shortAnswers);
    EXPECT_EQ(c.answer, 1);  // its own answer, not the rule's
    EXPECT_EQ(c.code, "");   // length 0
    // Choosing a function puts in that function's default answer, 0 here, even when the function
    // itself does not change. The stored 1 is replaced, as the last check confirms.
    c.ChooseFunction(1);
    EXPECT_EQ(c.answer, 0);
    EXPECT_EQ(c.AnswerCount(), 2);

    // The selector counts from 0 while CurInfoCodeID counts from 1, so this selects code 3.
    form.Combo6_Click(2);
    EXPECT_EQ(c.function, 3);
    EXPECT_EQ(c.answer, 2);
    EXPECT_FALSE(c.answerEnabled);
    EXPECT_EQ(c.name, "Kill");
    c.ChooseFunction(0);
    EXPECT_EQ(c.answer, 2);
    EXPECT_TRUE(c.answerEnabled);
    EXPECT_FALSE(c.nameEnabled);
    EXPECT_EQ(c.name, "");
    c.ChooseFunction(3);
    c.code = "77a";
    c.name = "Off  ";
    // Codes 3 -> 7 -> 3 show what was typed last.
    form.Combo6_Click(6);
    EXPECT_EQ(c.function, 0);
    form.Combo6_Click(2);
    // Letters become capitals, but the two 7s stay: unlike the codes of the list, an information
    // code is not stored with repeat tones.
    EXPECT_EQ(c.code, "77A");
    EXPECT_EQ(c.name, "Off");
    EXPECT_EQ(form.FiveToneEditCopy.Info_Codes[2].Code_Len, 3);
    c.ChooseFunction(6);
    EXPECT_EQ(c.name, "");
    // Function 6 was chosen with no move to another code, so OK itself must save the controls on
    // show.
    ASSERT_EQ(form.CommandOK(), F::Outcome::Closed);
    EXPECT_EQ(Data().Info_Codes[2].Function, 6);
    EXPECT_EQ(Data().Info_Codes[2].Name.Str(), "");
    EXPECT_EQ(Data().Info_Codes[0].Answer, 0);
}

TEST_F(FiveToneFormTest, InformationCodeStoreKeepsHexDigitsOnly) {
    InfoCodeControls c;
    c.function = 2;
    c.ApplyFunctionRules();
    c.code = "1g2-a F";
    InfoCode k;
    SaveInfoCode(c, k);
    // "g", "-" and the space are dropped and "a" becomes "A", which leaves four digits for the
    // length to count.
    EXPECT_EQ(k.Code.Str(), "12AF");
    EXPECT_EQ(k.Code_Len, 4);
    // A stored function no entry stands for stays until one is chosen.
    k.Function = 9;
    k.Name.Set("Keep");
    ShowInfoCode(k, c);
    EXPECT_EQ(c.function, 0);
    SaveInfoCode(c, k);
    EXPECT_EQ(k.Function, 9);
    EXPECT_EQ(k.Name.Str(), "Keep");
    c.ChooseFunction(2);
    SaveInfoCode(c, k);
    EXPECT_EQ(k.Function, 2);
}

// A code shorter than its length (from a data file) shows filled out with
// the repeat tone "E", as the write sends it; left so, it is stored as it
// was; changed, it takes what the box holds.
TEST_F(FiveToneFormTest, AnInformationCodeShorterThanItsLengthShowsFilledOut) {
    InfoCode k;
    k.Function = 2;
    k.Code.Set("12");
    k.Code_Len = 3;
    InfoCodeControls c;
    ShowInfoCode(k, c);
    EXPECT_EQ(c.code, "12E");
    // Only "12E", the text as shown, keeps the stored "12" with length 3. Even "12", equal to the
    // stored digits, counts as a change and takes length 2.
    for (auto [box, stored, length] : {std::tuple{"12E", "12", 3}, std::tuple{"125", "125", 3},
                                       std::tuple{"12", "12", 2}, std::tuple{"12EE", "12EE", 4}}) {
        // Each round saves into a fresh copy, so the result of one box cannot affect the next.
        InfoCode saved = k;
        c.code = box;
        SaveInfoCode(c, saved);
        EXPECT_EQ(saved.Code.Str(), stored) << box;
        EXPECT_EQ(saved.Code_Len, length) << box;
    }
}

// The code's field and the radio hold 13 digits: a code of 13 shown and
// stored again is the same code; more digits than that are cut to 13.
TEST_F(FiveToneFormTest, InformationCodesOfThirteenDigitsStoreBackWhole) {
    InfoCode k;
    k.Function = 2;
    k.Code.Set("1234567890ABC");
    k.Code_Len = 13;
    k.Name.Set("Gate");
    const InfoCode before = k;
    InfoCodeControls c;
    ShowInfoCode(k, c);
    EXPECT_EQ(c.code, "1234567890ABC");
    SaveInfoCode(c, k);
    EXPECT_EQ(k, before);
    // Sixteen digits lose "DEF", which leaves the original code, so the record must again equal
    // the one saved before.
    c.code = "1234567890ABCDEF";
    SaveInfoCode(c, k);
    EXPECT_EQ(k, before);
}

}  // namespace
}  // namespace vq
