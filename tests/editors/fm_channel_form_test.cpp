// The FM channel editor's form: the frequency box's rule, freeing, the FM VFO,
// and the options' FM channel following a freed channel.
#include "editors/fm_channel_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

// Drives the FM channel form without a window. A test fills rows of the working data, names the
// row to edit in CurrentRowByList[13], loads the form, sets its boxes as a user would and saves,
// then compares the stored record and the messages. The row has to be set before Load, which picks
// up the record from it. Rows count from 1, and row 101 is the VFO, which cannot be freed and is
// stored with scanning off.
class FmChannelFormTest : public test::EditorFixture {
protected:
    // Takes the 1-based row the form uses, so the VFO's row 101 is element 100.
    static FmChannel& Fm(int row) { return WorkingData().FmChannels[static_cast<size_t>(row - 1)]; }
    // Writes the values as given, past the form's limits and rounding, so a test can plant a
    // record the form itself would not store.
    static FmChannel& UseFm(int row, double mhz, int scan) {
        FmChannel& c = Fm(row);
        c.ID = static_cast<int16_t>(row);
        c.Valid = 1;
        c.Fre = mhz;
        c.Scan = static_cast<int16_t>(scan);
        return c;
    }
};

TEST_F(FmChannelFormTest, FrequencyIsClampedWithAWarningAndStored) {
    struct Case {
        const char* typed;
        double stored;
        bool warned;
    };
    // The range is 76 to 108, both ends included: 120 is stored as 108.0 and 60.5 as 76.0, each
    // with message 2001, while 108 itself draws no warning.
    const Case cases[] = {{"120", 108.0, true}, {"60.5", 76.0, true}, {"88.1", 88.1, false}, {"108", 108.0, false}};
    for (const Case& c : cases) {
        messages.Clear();
        CurrentRowByList[13] = 5;
        FmChannelForm form;
        form.Load();
        form.Text1 = c.typed;  // typed, the box not left
        EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed) << c.typed;
        EXPECT_EQ(Fm(5).Valid, 1);
        EXPECT_DOUBLE_EQ(Fm(5).Fre, c.stored) << c.typed;
        EXPECT_EQ(messages.Texts(), c.warned ? std::vector<std::string>{Text(2001)} : std::vector<std::string>{})
            << c.typed;
    }
    // Left first, the box shows the clamped value, and the store warns no more.
    messages.Clear();
    FmChannelForm form;
    form.Load();
    form.Text1_LostFocus("120");
    EXPECT_EQ(form.Text1, "108.00");
    form.SaveEntry(EditMode::Close);
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(FmChannelFormTest, AStoredFrequencyOrScanTheBoxesCannotShowStaysUntilEdited) {
    UseFm(5, 100.125, 5);  // between the box's 10 kHz steps; no scan entry 5
    CurrentRowByList[13] = 5;
    {
        FmChannelForm form;
        form.Load();
        // Scan 5 matches no entry, so the box falls back to entry 0. If the save wrote back what
        // the box shows, the stored 5 would turn into 0.
        EXPECT_EQ(form.Combo1Index, 0);
        form.SaveEntry(EditMode::Close);
    }
    EXPECT_DOUBLE_EQ(Fm(5).Fre, 100.125);
    EXPECT_EQ(Fm(5).Scan, 5);
    FmChannelForm form;
    form.Load();
    // Now both boxes count as edited and replace the stored values. Choosing entry 0 is an edit
    // even though the box already showed it.
    form.Text1_LostFocus("100.1");
    form.Combo1_Click(0);
    form.SaveEntry(EditMode::Close);
    EXPECT_DOUBLE_EQ(Fm(5).Fre, 100.1);
    EXPECT_EQ(Fm(5).Scan, 0);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FmChannelFormTest, TextThatIsNoNumberFreesAChannelButNeverTheVfo) {
    UseFm(7, 99.5, 0);
    UseFm(101, 91.0, 0);
    for (int row : {7, 101}) {
        CurrentRowByList[13] = row;
        FmChannelForm form;
        form.Load();
        // Two dots make this no number. Row 7 loses its Valid flag but keeps 99.5, row 101 stays
        // valid at 91.0, and the box ends up empty for both.
        form.Text1 = "9.1.2";
        form.SaveEntry(EditMode::Close);
        EXPECT_EQ(form.Text1, "");
    }
    EXPECT_EQ(Fm(7).Valid, 0);
    EXPECT_DOUBLE_EQ(Fm(7).Fre, 99.5);
    EXPECT_EQ(Fm(101).Valid, 1);
    EXPECT_DOUBLE_EQ(Fm(101).Fre, 91.0);
}

TEST_F(FmChannelFormTest, ScanChoiceOfNewChannelsAndOfTheVfo) {
    CurrentRowByList[13] = 9;
    FmChannelForm form;
    form.Load();
    EXPECT_EQ(form.Text1, "");
    EXPECT_EQ(form.Combo1, (std::vector<std::string>{Text(21350), Text(21351)}));
    EXPECT_EQ(form.Combo1Index, 1);
    EXPECT_TRUE(form.Combo1Enabled);

    UseFm(100, 95.0, 0);
    UseFm(101, 88.0, 1);
    form.Text1 = "90";
    // The move stores row 9 first, so the scan choice proposed for a new channel lands in its
    // record without having been touched.
    EXPECT_EQ(form.SaveEntry(EditMode::Previous), StoreOutcome::Moved);
    EXPECT_EQ(Fm(9).Scan, 1);
    CurrentRowByList[13] = 100;
    form.Load();
    EXPECT_EQ(form.Text1, "95.00");
    EXPECT_EQ(form.Combo1Index, 0);
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(form.Caption(), Text(21300) + "---VFO1");
    EXPECT_FALSE(form.NextEnabled());
    // The VFO shows and stores scanning off, whatever it was loaded with.
    EXPECT_EQ(form.Combo1Index, 0);
    EXPECT_FALSE(form.Combo1Enabled);
    // Sets the index behind the disabled box, so the 0 stored below has to come from the save
    // itself.
    form.Combo1Index = 1;
    form.SaveEntry(EditMode::Close);
    EXPECT_EQ(Fm(101).Scan, 0);
}

TEST_F(FmChannelFormTest, FreeingTheOptionsChannelMovesTheirReference) {
    UseFm(3, 90.0, 1);
    UseFm(6, 95.0, 1);
    int16_t& ref = WorkingData().RadioSettings.Options.FM_Channel;
    ref = 5;  // 0-based: channel 6
    CurrentRowByList[13] = 6;
    FmChannelForm form;
    form.Load();
    form.Text1.clear();
    form.SaveEntry(EditMode::Close);
    // Channel 3 is the one still in use, so the reference becomes its 0-based number, 3 - 1 = 2.
    EXPECT_EQ(ref, 2);

    CurrentRowByList[13] = 3;
    form.Load();
    form.Text1.clear();
    form.SaveEntry(EditMode::Close);
    // With channel 3 freed as well, there is no used channel to point to and the reference falls
    // back to 0.
    EXPECT_EQ(ref, 0);
}

}  // namespace
}  // namespace vq
