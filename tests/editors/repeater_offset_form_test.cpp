// The repeater offset editor's form: the offsets it keeps, corrects and
// frees, and the options' references to a freed offset.
#include "editors/repeater_offset_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

using RepeaterOffsetFormTest = test::EditorFixture;

TEST_F(RepeaterOffsetFormTest, OffsetsAreKeptCorrectedOrFreed) {
    struct Case {
        const char* typed;
        double stored;
        int message;
    };
    // A message of 0 means none is shown. 0.0005 is too small and is freed with 99023, while 0.001
    // is kept; 90.5 is cut to 90 with 99024; -5 loses its sign silently, and "x" counts as zero.
    const Case cases[] = {
        {"0", 0, 0},   {"", 0, 0},          {"0.000001", 0, 0}, {"0.0005", 0, 99023}, {"0.001", 0.001, 0},
        {"90", 90, 0}, {"90.5", 90, 99024}, {"-5", 5, 0},       {"12.5", 12.5, 0},    {"x", 0, 0},
    };
    // Index 9 is row 10 of list 18, the row opened below.
    double& offset = WorkingData().AutoRepeaterOffsets[9].Offset_Fre;
    for (const Case& c : cases) {
        messages.Clear();
        // No case expects 7, so a save that failed to write the offset would show up.
        offset = 7;
        CurrentRowByList[18] = 10;
        RepeaterOffsetForm form;
        form.Load();
        EXPECT_EQ(form.Text1, "7.00000");
        form.Text1 = c.typed;
        EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed) << c.typed;
        EXPECT_DOUBLE_EQ(offset, c.stored) << c.typed;
        EXPECT_EQ(messages.Texts(), c.message ? std::vector<std::string>{Text(c.message)} : std::vector<std::string>{})
            << c.typed;
    }
}

TEST_F(RepeaterOffsetFormTest, EmptyingAnOffsetInUseClearsTheOptionsReference) {
    auto& offsets = WorkingData().AutoRepeaterOffsets;
    offsets[0].Offset_Fre = 5;
    offsets[1].Offset_Fre = 0.6;
    OptionRecord& o = WorkingData().RadioSettings.Options;
    // The options refer to offsets by 1-based row, with 0 for none: 2 is offsets[1]. Freeing row 2
    // therefore resets the UHF reference, while the VHF reference to row 1 stays.
    o.Auto_Rep_Offset_UHF = 2;
    o.Auto_Rep_Offset_VHF = 1;
    CurrentRowByList[18] = 2;
    RepeaterOffsetForm form;
    form.Load();
    EXPECT_EQ(form.Text1, "0.60000");
    form.Text1 = "";
    EXPECT_EQ(form.SaveEntry(EditMode::Previous), StoreOutcome::Moved);
    EXPECT_EQ(o.Auto_Rep_Offset_UHF, 0);
    EXPECT_EQ(o.Auto_Rep_Offset_VHF, 1);
    EXPECT_EQ(form.Text1, "5.00000");
}

}  // namespace
}  // namespace vq
