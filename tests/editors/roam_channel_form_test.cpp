// The roaming channel editor's form: freeing, the order of its refusals, both
// frequencies held to the receive limits, and what a new entry shows.
#include "editors/roam_channel_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

class RoamChannelFormTest : public test::EditorFixture {
protected:
    static RoamChannel& Roam(int row) { return WorkingData().RoamChannels[static_cast<size_t>(row - 1)]; }
    static RoamChannel& UseRoam(int row) {
        RoamChannel& r = Roam(row);
        r.Valid = 1;
        r.RX_Fre = 438.5;
        r.TX_Fre = 430.5;
        r.CC = 3;
        r.Slot = 1;
        r.Name.Set("Hill");
        return r;
    }
};

TEST_F(RoamChannelFormTest, NewEntryOpensEmptyOnTheFollowChoices) {
    // Row 249 is the last but one of 250, so the move at the end lands on the last row and Next
    // goes off.
    CurrentRowByList[19] = 249;
    RoamChannelForm form;
    form.Load();
    EXPECT_EQ(form.Text1, (std::array<std::string, 3>{}));
    // Entries 0 to 15 are the colour codes at their own index, and the follow choice comes after
    // them at 16. In the slot box it is entry 2, after the two slots.
    EXPECT_EQ(form.Combo1[0].size(), 17u);
    EXPECT_EQ(form.Combo1[0][15], "15");
    EXPECT_EQ(form.Combo1[0][16], Text(11912));
    EXPECT_EQ(form.Combo1[1], (std::vector<std::string>{Text(11910), Text(11911), Text(11912)}));
    EXPECT_EQ(form.Combo1Index, (std::array<int, 2>{16, 2}));
    EXPECT_EQ(form.Caption(), Text(21900) + "---249");
    // A name alone does not make an entry: with both frequencies empty the row counts as emptied,
    // so the save moves on instead of refusing.
    form.Text1[RoamChannelForm::kNameBox] = "Only a name";
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(Roam(249).Valid, 0);
    EXPECT_FALSE(form.NextEnabled());  // row 250
}

TEST_F(RoamChannelFormTest, BothFrequenciesEmptyFreesWhateverTheName) {
    UseRoam(3);
    CurrentRowByList[19] = 3;
    RoamChannelForm form;
    form.Load();
    EXPECT_EQ(form.Text1, (std::array<std::string, 3>{"438.50000", "430.50000", "Hill"}));
    EXPECT_EQ(form.Combo1Index, (std::array<int, 2>{3, 1}));
    form.Text1[0] = form.Text1[1] = "";
    form.SaveEntry(EditMode::Close);
    EXPECT_EQ(Roam(3).Valid, 0);
    // Freeing clears Valid and leaves the name and frequencies in the record, so code that reads a
    // roaming channel has to look at Valid first.
    EXPECT_EQ(Roam(3).Name.Str(), "Hill");
    EXPECT_DOUBLE_EQ(Roam(3).RX_Fre, 438.5);
}

TEST_F(RoamChannelFormTest, RefusalsComeInOrderAndStoreNothing) {
    struct Case {
        const char* rx;
        const char* tx;
        int message;
        int box;
    };
    // A box of -1 means the refusal points at no single box. A lone "." is treated like an empty
    // frequency. In the last case 438.50001 is 10 Hz above 438.5, so the 50 Hz step brings it back
    // to 438.5 and the two are equal.
    const Case cases[] = {
        {"", "430.5", 99122, RoamChannelForm::kRxBox},
        {".", "430.5", 99122, RoamChannelForm::kRxBox},
        {"438.5", "", 99123, RoamChannelForm::kTxBox},
        {"438.5", "438.5", 99124, -1},
        {"438.50001", "438.5", 99124, -1},  // equal once snapped to 50 Hz
    };
    UseRoam(5);
    // A copy, not a reference, because the cases share row 5. Each refused save must leave even
    // the name as it was, so the record needs no resetting between cases.
    const RoamChannel before = Roam(5);
    for (const Case& c : cases) {
        messages.Clear();
        CurrentRowByList[19] = 5;
        RoamChannelForm form;
        form.Load();
        form.Text1[0] = c.rx;
        form.Text1[1] = c.tx;
        form.Text1[2] = "Changed";
        EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Refused) << c.rx << " " << c.tx;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(c.message)}) << c.rx << " " << c.tx;
        EXPECT_EQ(form.LastRefusal()->box, c.box);
        EXPECT_EQ(Roam(5), before);
    }
}

TEST_F(RoamChannelFormTest, BothFrequenciesAreHeldToTheReceiveLimits) {
    // The transmit band is narrowed to 420 to 450 so that the two sets of limits differ at 405;
    // with equal bands the test could not tell which one the form applies.
    BandRanges.BandTxLow[0] = 420;
    BandRanges.BandTxHigh[0] = 450;
    CurrentRowByList[19] = 1;
    RoamChannelForm form;
    form.Load();
    // Transmit 405 is outside the transmit band but inside the receive one.
    form.Text1 = {"438.5", "405", "Rpt"};
    // The chosen indexes are stored unchanged: 15 becomes CC 15, and 0 becomes Slot 0.
    form.Combo1Index = {15, 0};
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    const RoamChannel& r = Roam(1);
    EXPECT_EQ(r.Valid, 1);
    EXPECT_DOUBLE_EQ(r.RX_Fre, 438.5);
    EXPECT_DOUBLE_EQ(r.TX_Fre, 405);
    EXPECT_EQ(r.CC, 15);
    EXPECT_EQ(r.Slot, 0);
    EXPECT_EQ(r.Name.Str(), "Rpt");
    EXPECT_TRUE(messages.Texts().empty());

    // Out of band on a new entry: the nearest receive limit, with 2001, and
    // the corrected text stays in its box.
    CurrentRowByList[19] = 2;
    // The same form is used again: Load() picks up the new row and replaces the texts and choices
    // left from row 1.
    form.Load();
    form.Text1 = {"500", "430", ""};
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(2001)});
    EXPECT_EQ(form.Text1[0], "480.00000");
    EXPECT_DOUBLE_EQ(Roam(2).RX_Fre, 480);

    // ... and the equality test comes after it.
    messages.Clear();
    CurrentRowByList[19] = 3;
    form.Load();
    // The typed values differ, but 500 is first brought down to 480 and then equals the transmit
    // frequency. The user sees both messages, the corrected text stays in its box, and row 3
    // remains free.
    form.Text1 = {"500", "480", ""};
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{Text(2001), Text(99124)}));
    EXPECT_EQ(form.Text1[0], "480.00000");
    EXPECT_EQ(Roam(3).Valid, 0);
}

}  // namespace
}  // namespace vq
