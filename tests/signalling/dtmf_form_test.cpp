// The DTMF editor's form: what it shows of a stored block, the rewrites of
// composed codes, the pause list, and what OK stores (and keeps).
#include "signalling/dtmf_form.h"

#include "datamodel/lang_text.h"
#include "signalling_fixture.h"

namespace vq {
namespace {

using F = DtmfForm;

// Tests work on the DTMF block of the shared codeplug: they set stored values, load them with
// Open, act on the boxes as a user would and look at the outcome. Stored saves into a separate
// record and leaves the codeplug alone, whereas CommandOK writes to it and also adjusts references
// to the codes.
class DtmfFormTest : public test::SignallingFixture {
protected:
    DtmfRecord& Dtmf() { return cp.RadioSettings.Dtmf; }
    F Open() {
        F form;
        form.Load(Dtmf());
        return form;
    }
    // What an untouched OK would store.
    DtmfRecord Stored(const F& form) {
        // The record starts out zeroed, so a comparison with the loaded block also shows a field
        // that the form failed to carry over.
        DtmfRecord r{};
        form.SaveDtmfData(r);
        return r;
    }
    // Keeps digits and length in step. Tests of blocks where the two disagree set the fields one
    // by one instead.
    static void SetCode(DtmfCode& c, const std::string& digits) {
        c.Code.Set(digits);
        c.Code_Len = static_cast<int16_t>(digits.size());
    }
};

TEST_F(DtmfFormTest, UntouchedOkOfTheResetBlockChangesNothing) {
    const DtmfRecord before = Dtmf();
    F form = Open();
    EXPECT_EQ(form.CurDTMFEditID, 0);
    // The pause list holds nothing but off here, so the stored 10 has no entry to show, yet OK
    // must keep it.
    EXPECT_EQ(form.Combo1[F::kPauseTime].items, std::vector<std::string>{GetLangText(1755)});
    EXPECT_EQ(form.Combo1[F::kPauseTime].index, 0);  // the initial 10 shows off
    EXPECT_FALSE(form.Check1[F::kPttIdOn].on);       // the initial 10 shows unticked
    ASSERT_TRUE(form.CommandOK(cp));
    EXPECT_EQ(Dtmf(), before);
}

// An edited own ID is completed at its end; one the user leaves alone keeps
// its stored bytes, however short or unreadable.
TEST_F(DtmfFormTest, OwnIdIsCompletedAtTheEndWhenEditedAndANonNumberShowsEmpty) {
    // Completion adds zeros at the end up to three digits: "5" over "000" becomes "500", and a
    // cleared "789" becomes "000". Typing the text already shown is no edit, so "5" over "5" stays
    // "5" even after the box is left. A null typed text means that the box is not entered at all.
    struct Case {
        const char* stored;
        const char* shown;
        const char* typed;  // then the box is left
        const char* saved;
    } cases[] = {
        {"000", "000", "5", "500"}, {"5", "5", nullptr, "5"},  {"12A", "", nullptr, "12A"},
        {"", "", nullptr, ""},      {"789", "789", "", "000"}, {"12345", "123", nullptr, "123"},
        {"5", "5", "5", "5"},       {"12A", "", "4", "400"},   {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Dtmf().Own_ID.Set(c.stored);
        F form = Open();
        EXPECT_EQ(form.Text3, c.shown);
        if (c.typed) {
            form.Text3 = c.typed;
            form.Text3_LostFocus();
        }
        EXPECT_EQ(Stored(form).Own_ID.Str(), c.saved);
    }
}

// Codes as files and radios may hold them, beyond what a box shows: digits
// past the length, a length above 16. Only the box the user changes stores.
TEST_F(DtmfFormTest, CodeBoxesTheUserLeavesAloneKeepTheirStoredBytes) {
    // These fields are set directly because SetCode would make the length fit the digits. The box
    // shows "12", but "34" must survive an untouched save.
    DtmfCode& cut = Dtmf().Dtmf_Codes[0];
    cut.Code.Set("1234");
    cut.Code_Len = 2;
    DtmfCode& unused = Dtmf().Dtmf_Codes[1];
    unused.Code.Set("77");
    unused.Code_Len = 0;
    DtmfCode& longer = Dtmf().Kill_Code;
    longer.Code.Set("123");
    longer.Code_Len = 20;
    const DtmfRecord before = Dtmf();
    F form = Open();
    EXPECT_EQ(form.Text2[0], "12");
    EXPECT_EQ(form.Text2[1], "");
    EXPECT_EQ(Stored(form), before);

    // One edited box must not cause the others to be stored again: code 0 keeps "1234" with length
    // 2, and the kill code keeps its length of 20.
    form.Text2[1] = "9";
    DtmfRecord want = before;
    SetCode(want.Dtmf_Codes[1], "9");
    EXPECT_EQ(Stored(form), want);
}

TEST_F(DtmfFormTest, SameKillAndStunCodesStoreNothing) {
    SetCode(Dtmf().Dtmf_Codes[0], "1");
    const DtmfRecord before = Dtmf();
    F form = Open();
    // This edit is valid by itself. It must be dropped too, which shows that a clash stops the
    // whole save and not just the two remote codes.
    form.Text2[0] = "2";
    form.Text2[F::kRemoteKill] = "1234";
    form.Text2[F::kRemoteStun] = "1234";
    EXPECT_TRUE(form.RemoteCodesClash());
    EXPECT_FALSE(form.CommandOK(cp));
    EXPECT_EQ(Dtmf(), before);

    // An empty kill code never clashes, not even with an empty stun code.
    for (const char* stun : {"", "1234"}) {
        form.Text2[F::kRemoteKill] = "";
        form.Text2[F::kRemoteStun] = stun;
        EXPECT_FALSE(form.RemoteCodesClash()) << stun;
    }
    // The codes are compared as a whole, so one that merely begins with the other is no clash.
    form.Text2[F::kRemoteKill] = "1234";
    form.Text2[F::kRemoteStun] = "12345";
    EXPECT_TRUE(form.CommandOK(cp));
    EXPECT_EQ(Dtmf().Kill_Code.Code.Str(), "1234");
}

// A code counts as composed when it is a separator plus the own ID, either alone or after exactly
// three characters. "12*456" has two in front and "123*789" has another ID, so both stay.
// "123A456" is rewritten although "*" was the separator, so here the old separator need not match.
TEST_F(DtmfFormTest, SeparatorChangeRewritesTheComposedCodesOfTheOwnId) {
    Dtmf().Own_ID.Set("456");
    Dtmf().Separator = 14;  // "*"
    F form = Open();
    const std::array<const char*, F::kCodeBoxCount> before = {
        "123*456", "*456", "123*789", "12*456", "123A456", "1234567", "",        "*45",  "",        "",
        "",        "",     "",        "",       "",        "",        "123*456", "*456", "123*456", "*456"};
    for (size_t i = 0; i < before.size(); ++i) form.Text2[i] = before[i];
    // The stored value is the entry's position plus 10: entry 4 is 14, "*", and entry 5 is 15,
    // "#".
    form.Combo1_Click(F::kSeparator, 5);  // "#"
    const std::array<const char*, F::kCodeBoxCount> after = {"123#456", "#456",    "123*789",
                                                             "12*456",  "123#456", "1234567",
                                                             "",        "*45",     "",
                                                             "",        "",        "",
                                                             "",        "",        "",
                                                             "",        "123#456", "#456",
                                                             "123*456", "*456"};  // the remote kill and stun codes stay
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(form.Text2[i], after[i]) << i;
    EXPECT_EQ(Stored(form).Separator, 15);
}

// Here the separator has to match the current one, unlike after a separator change: "123#456"
// stays because "*" is set. "12*4567" stays as well, since it does not end in the separator and
// the old ID.
TEST_F(DtmfFormTest, LeavingTheOwnIdRewritesTheCodesOfTheSeparator) {
    Dtmf().Own_ID.Set("456");
    F form = Open();  // separator "*"
    for (auto [i, code] : {std::pair{0, "123*456"},
                           {1, "*456"},
                           {2, "123#456"},
                           {3, "12*4567"},
                           {F::kPttIdEnd, "*456"},
                           {F::kRemoteStun, "*456"}})
        form.Text2[static_cast<size_t>(i)] = code;
    form.Text3 = "789";
    // The rewrite runs when the box is left and has to look for the ID from before the edit, 456,
    // as Text3 already holds the new one.
    form.Text3_LostFocus();
    EXPECT_EQ(form.Text2[0], "123*789");
    EXPECT_EQ(form.Text2[1], "*789");
    EXPECT_EQ(form.Text2[2], "123#456");
    EXPECT_EQ(form.Text2[3], "12*4567");
    EXPECT_EQ(form.Text2[F::kPttIdEnd], "*789");
    EXPECT_EQ(form.Text2[F::kRemoteStun], "*456");
}

// Reset time counts in tenths and pause time in whole units, so the pause may go up to a tenth of
// the stored reset time, rounded down: 250 allows 25, and 79 allows 7. The pause entries are off
// and then 5 upwards.
TEST_F(DtmfFormTest, ResetTimeLimitsThePauseList) {
    Dtmf().Reset_Time = 250;
    Dtmf().Pause_Time = 12;
    F form = Open();
    EXPECT_EQ(form.Combo1[F::kPauseTime].Text(), "12");
    EXPECT_EQ(form.Combo1[F::kPauseTime].items.size(), 22u);  // off, 5 to 25

    form.Combo1_Click(F::kResetTime, 79);  // "7.9"
    EXPECT_EQ(form.Combo1[F::kResetTime].Text(), "7.9");
    EXPECT_EQ(form.Combo1[F::kPauseTime].items, (std::vector<std::string>{GetLangText(1755), "5", "6", "7"}));
    EXPECT_EQ(form.Combo1[F::kPauseTime].index, 0);
    // The pause of 12 had an entry until the list shrank. It therefore falls to off and stores 0,
    // unlike a value that had no entry at loading, which is kept.
    EXPECT_EQ(Stored(form).Pause_Time, 0);
    EXPECT_EQ(Stored(form).Reset_Time, 79);

    // A pause that still fits stays chosen.
    form.Combo1_Click(F::kPauseTime, 2);  // "6"
    // A longer reset time fills the list again, and the choice has to be found in it by value.
    form.Combo1_Click(F::kResetTime, 150);
    EXPECT_EQ(form.Combo1[F::kPauseTime].Text(), "6");
    EXPECT_EQ(Stored(form).Pause_Time, 6);
}

// The stored letters E and F appear as "*" and "#", while A to D appear as themselves. "A1FED"
// thus shows as "A1#*D", and saving turns it back.
TEST_F(DtmfFormTest, CodesShowStarsAndHashesAndStoreLetters) {
    SetCode(Dtmf().Dtmf_Codes[3], "A1FED");
    SetCode(Dtmf().PTT_ID_Begin, "12345");
    Dtmf().PTT_ID_Begin.Code_Len = 3;  // only the first three are the code
    Dtmf().PTT_ID_End.Code.Set("9");
    // A negative length is read like 0, so the box is empty although a digit is stored.
    Dtmf().PTT_ID_End.Code_Len = -2;  // out of use
    F form = Open();
    EXPECT_EQ(form.Text2[3], "A1#*D");
    EXPECT_EQ(form.Text2[F::kPttIdBegin], "123");
    EXPECT_EQ(form.Text2[F::kPttIdEnd], "");

    form.Text2[0] = "A1#*D";
    form.Text2[3] = "";
    const DtmfRecord r = Stored(form);
    // The field is filled up with spaces to 16 characters, so the five digits are followed by
    // eleven spaces. The length tells where the code ends.
    EXPECT_EQ(std::u16string(r.Dtmf_Codes[0].Code.Raw()), u"A1FED           ");
    EXPECT_EQ(r.Dtmf_Codes[0].Code_Len, 5);
    // Emptying a used box clears the old digits as well as the length.
    EXPECT_EQ(std::u16string(r.Dtmf_Codes[3].Code.Raw()), std::u16string(16, u' '));
    EXPECT_EQ(r.Dtmf_Codes[3].Code_Len, 0);
    EXPECT_EQ(r.PTT_ID_End, Dtmf().PTT_ID_End);  // its box untouched: kept as stored
}

// A stored value that no entry stands for marks its choice as kept: the fallback is display only,
// and saving returns the old value. A click ends this, even on the entry already shown.
TEST_F(DtmfFormTest, ValuesWithoutAnEntryShowAFallbackAndAreKeptUntilChosen) {
    DtmfRecord& d = Dtmf();
    d.Send_Time = 7;
    d.Separator = 3;
    d.Group_Code = 9;
    d.Dec_Response = 5;
    d.First_Delay = 300;
    d.Pre_Delay = 0;
    d.Reset_Time = 300;
    d.Post_Delay = 251;
    d.Pause_Time = 3;
    d.D_Pause = 20;
    d.Side_Tone = 4;
    d.PTT_ID_On = 10;
    const DtmfRecord before = d;
    F form = Open();
    // Each shows its fallback entry: "50", "*", off, the first response, "0",
    // "10", "0.0", "10", off, off.
    for (int k : F::kComboIndexes) {
        const SignalChoice& c = form.Combo1[static_cast<size_t>(k)];
        EXPECT_TRUE(c.kept) << k;
        // Separator falls back to entry 4, "*", and the other choices to their first entry.
        EXPECT_EQ(c.index, k == F::kSeparator ? 4 : 0) << k;
    }
    EXPECT_FALSE(form.Check1[F::kSideTone].on);
    EXPECT_FALSE(form.Check1[F::kPttIdOn].on);
    EXPECT_EQ(Stored(form), before);

    // Choosing an entry, the shown one included, stores its value.
    form.Combo1_Click(F::kPreDelay, 0);
    form.Combo1_Click(F::kFirstDelay, 0);
    form.Combo1_Click(F::kGroupCode, 0);
    form.Combo1_Click(F::kSeparator, 5);
    // The box already shows unticked. Clicking it to off still replaces the stored 10 by 0.
    form.Check1_Click(F::kPttIdOn, false);
    const DtmfRecord r = Stored(form);
    EXPECT_EQ(r.Pre_Delay, 1);
    EXPECT_EQ(r.First_Delay, 0);
    EXPECT_EQ(r.Group_Code, 255);
    EXPECT_EQ(r.Separator, 15);
    EXPECT_EQ(r.PTT_ID_On, 0);
    EXPECT_EQ(r.Send_Time, 7);  // still untouched
}

TEST_F(DtmfFormTest, GroupCodeOffStaysOffAndLettersCountFromTen) {
    // Off is stored as 255 and sits at entry 0. The letters follow at value minus 9, so 10 is
    // entry 1 and 15 is entry 6.
    for (auto [stored, index] : {std::pair{255, 0}, {10, 1}, {15, 6}}) {
        Dtmf().Group_Code = static_cast<int16_t>(stored);
        F form = Open();
        EXPECT_EQ(form.Combo1[F::kGroupCode].index, index);
        EXPECT_FALSE(form.Combo1[F::kGroupCode].kept);
        EXPECT_EQ(Stored(form).Group_Code, stored);
    }
}

// The called code is filled up with zeros at its end to three digits, so "7" gives "700" and an
// empty one "000". The own ID is taken as it is, and an empty one leaves the separator last.
TEST_F(DtmfFormTest, SpecialCallJoinsTheCalledCodeSeparatorAndOwnId) {
    EXPECT_EQ(ComposeSpecialCall("7", "*", "123"), "700*123");
    EXPECT_EQ(ComposeSpecialCall("", "#", "456"), "000#456");
    EXPECT_EQ(ComposeSpecialCall("123", "*", ""), "123*");
}

// Channels hold a code's index from 0, quick calls its number from 1, so DTMFCode 1 and QC_Code 2
// both mean the code emptied below. The channel moves to code 4, which is still in use, while the
// quick call goes to 0.
TEST_F(DtmfFormTest, OkMovesReferencesOffEmptiedCodes) {
    SetCode(Dtmf().Dtmf_Codes[1], "11");
    SetCode(Dtmf().Dtmf_Codes[4], "44");
    UseChannel(1).DTMFCode = 1;
    UseChannel(2).DTMFCode = 4;
    cp.RadioSettings.OneKey.Quick_Calls[0].QC_Type = 1;
    cp.RadioSettings.OneKey.Quick_Calls[0].QC_Code = 2;  // 1-based
    F form = Open();
    form.Text2[1] = "";
    ASSERT_TRUE(form.CommandOK(cp));
    EXPECT_EQ(cp.Channels[0].DTMFCode, 4);
    // This channel's code is still in use, so its reference must not move.
    EXPECT_EQ(cp.Channels[1].DTMFCode, 4);
    EXPECT_EQ(cp.RadioSettings.OneKey.Quick_Calls[0].QC_Code, 0);
}

}  // namespace
}  // namespace vq
