// The two-tone editor's form: the code grid and the decode table edited
// through their in-cell editors, the timing lists and the single decode pair,
// and what OK writes back.
#include "signalling/two_tone_form.h"

#include "datamodel/lang_text.h"
#include "signalling_fixture.h"

namespace vq {
namespace {

using F = TwoToneForm;

// Row numbers are 1-based, as in the grids, and the helpers subtract one for the arrays. UseCode
// and UseEntry write to the document, so a test calls them before form.Load; Code and Entry read
// the form's edit copies, which show an edit before CommandOK writes it back.
class TwoToneFormTest : public test::SignallingFixture {
protected:
    TwoToneRecord& TwoTone() { return cp.RadioSettings.TwoTone; }
    TwoToneCode& Code(int row) { return form.TwoToneEditCopy.Tone_Codes[row - 1]; }
    TwoToneDecodeEntry& Entry(int row) { return form.TwoToneDecodeEditCopy[static_cast<size_t>(row - 1)]; }
    std::string CodeCell(int row, int col) { return form.MSHFlexGrid1.Text(row, col); }
    std::string DecodeCell(int row, int col) { return form.MSHFlexGrid2.Text(row, col); }
    void UseCode(int row, double a, double b, const char* name) {
        TwoToneCode& c = TwoTone().Tone_Codes[row - 1];
        c.Valid = 1;
        c.Tone_A = a;
        c.Tone_B = b;
        c.Name.Set(name);
    }
    void UseEntry(int row, double a, double b, int response, const char* name) {
        TwoToneDecodeEntry& e = cp.TwoToneDecodes[static_cast<size_t>(row - 1)];
        e.Valid = 1;
        e.Tone_A = a;
        e.Tone_B = b;
        e.Response = static_cast<uint8_t>(response);
        e.Name.Set(name);
    }
    // Opens the code cell's editor and types into it (the editor's text as a
    // whole, as the window hands it over).
    void TypeCode(int row, int col, const std::string& text) {
        // Leaves the editor open: the text reaches the edit copy only through a later step, such
        // as entering another cell, Text1_Enter or CommandOK. A failed ASSERT here ends only this
        // helper, not the test that called it.
        ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(row, col));
        (col == 3 ? form.Text3 : form.Text1).text = text;
    }
    // Unlike TypeCode, commits at once. Column 3 is not for this helper, since its response is
    // chosen through Combo2 rather than typed.
    void TypeDecode(int row, int col, const std::string& text) {
        // The double click returns the column whose editor it opened. On an unused row that is
        // column 1 whatever was clicked, so this check fails if a test types into another column
        // before tone A exists.
        ASSERT_EQ(form.MSHFlexGrid2_DblClick(row, col), col);
        CellBox& box = col == 1 ? form.Text2[2] : col == 2 ? form.Text2[3] : form.Text4;
        box.text = text;
        form.CommitDecodeCell();
    }

    F form;
};

TEST_F(TwoToneFormTest, UntouchedOkOfResetBlocksChangesNothing) {
    UseCode(3, 1000, 1500.5, "Base");
    UseEntry(2, 800, 0.5, 2, "Depot");
    // Both snapshots are taken after the rows are filled and before Load, so the comparison at the
    // end covers the whole round trip. The second tone of 0.5 is shown as an empty cell, and it
    // would be lost if OK rebuilt the entry from the displayed text.
    const TwoToneRecord before = TwoTone();
    const auto decodes = cp.TwoToneDecodes;
    form.Load(cp);
    EXPECT_EQ(CodeCell(3, 1), "1000.0");
    EXPECT_EQ(CodeCell(3, 2), "1500.5");
    EXPECT_EQ(DecodeCell(2, 2), "");  // below 1 Hz: no second tone
    EXPECT_EQ(DecodeCell(2, 3), GetLangText(60059, "OPTION"));
    // A visit to a cell without typing writes nothing back.
    ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(3, 2));
    ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(3, 1));
    form.CommandOK(cp);
    EXPECT_EQ(TwoTone(), before);
    EXPECT_EQ(cp.TwoToneDecodes, decodes);
}

// Limiting and rounding are separate: 5000 is stored as 3106, while 1234.56 is stored in full and
// only its display is rounded to 1234.6. For tone B a typed 0 is raised to 288, but an empty text
// means no second tone and stores 0.
TEST_F(TwoToneFormTest, CodeTonesAreLimitedAndShownWithOneDecimal) {
    form.Load(cp);
    struct Case {
        const char* typedA;
        double storedA;
        const char* shownA;
        const char* typedB;
        double storedB;
        const char* shownB;
    } cases[] = {
        {"100", 288.0, "288.0", "0", 288.0, "288.0"},
        {"5000", 3106.0, "3106.0", "287.9", 288.0, "288.0"},
        {"1234.56", 1234.56, "1234.6", "", 0.0, ""},
    };
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedA);
        TypeCode(row, 1, c.typedA);
        EXPECT_EQ(form.Text1_Enter().col, 2);  // commits tone A, moves on
        TypeCode(row, 2, c.typedB);
        // Entering the name cell commits tone B, so the stored and shown values can be checked
        // from here on.
        ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(row, 3));
        EXPECT_EQ(Code(row).Valid, 1);
        EXPECT_EQ(Code(row).Tone_A, c.storedA);
        EXPECT_EQ(CodeCell(row, 1), c.shownA);
        EXPECT_EQ(Code(row).Tone_B, c.storedB);
        EXPECT_EQ(CodeCell(row, 2), c.shownB);
        ++row;
    }
}

TEST_F(TwoToneFormTest, CellsOfAnUnusedCodeOpenToneA) {
    form.Load(cp);
    // An unused code refuses its tone B and name cells and opens no editor; only tone A can bring
    // the row into use.
    EXPECT_FALSE(form.MSHFlexGrid1_EnterCell(5, 2));
    EXPECT_FALSE(form.MSHFlexGrid1_EnterCell(5, 3));
    EXPECT_FALSE(form.Text1.visible);
    ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(5, 1));
    EXPECT_TRUE(form.Text1.visible);
    // Leaving a typed tone A for its own row's next cell stores it first.
    form.Text1.text = "1000";
    // The same call was refused above. It succeeds now because the pending 1000 is committed
    // before the target cell is checked, which makes row 5 valid in time.
    ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(5, 3));
    EXPECT_EQ(Code(5).Valid, 1);
    EXPECT_TRUE(form.Text3.visible);
    EXPECT_FALSE(form.Text1.visible);
    EXPECT_EQ(form.CurCodeCol, 3);
}

TEST_F(TwoToneFormTest, EmptyingToneATakesTheCodeOutOfUseWithAllItHeld) {
    UseCode(4, 1000, 1200, "Yard");
    UseCode(5, 1000, 1200, "Gate");
    form.Load(cp);
    // Only an emptied tone B cell removes the second tone.
    TypeCode(5, 2, "");
    ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(5, 3));
    EXPECT_EQ(Code(5).Tone_B, 0);
    EXPECT_EQ(CodeCell(5, 2), "");
    EXPECT_EQ(Code(5).Valid, 1);

    TypeCode(4, 1, "");
    ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(7, 1));
    EXPECT_EQ(Code(4).Valid, 0);
    EXPECT_EQ(Code(4).Tone_B, 0);
    EXPECT_EQ(Code(4).Name.Str(), "");
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(CodeCell(4, col), "") << col;
    // A new tone A brings nothing of the old code back.
    TypeCode(4, 1, "900");
    ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(7, 1));
    EXPECT_EQ(CodeCell(4, 2), "");
    EXPECT_EQ(CodeCell(4, 3), "");
}

TEST_F(TwoToneFormTest, EnterMovesThroughTheCodeGridAndWrapsAtTheEnd) {
    UseCode(24, 1000, 0, "");
    form.Load(cp);
    // With tone A left empty there is no tone B to go to, so Enter moves down to the next row's
    // tone A instead of to the right.
    TypeCode(2, 1, "");
    EXPECT_EQ(form.Text1_Enter().row, 3);
    TypeCode(24, 1, "1000.0");
    const GridCell toB = form.Text1_Enter();
    EXPECT_EQ(toB.row, 24);
    EXPECT_EQ(toB.col, 2);
    // Row 24 is the grid's last, so Enter in its name cell wraps to row 1, tone A. Enter on an
    // emptied tone A in that row wraps the same way.
    TypeCode(24, 3, "Last");
    const GridCell afterName = form.Text3_Enter();
    EXPECT_EQ(afterName.row, 1);
    EXPECT_EQ(afterName.col, 1);
    TypeCode(24, 1, "");
    const GridCell down = form.Text1_Enter();
    EXPECT_EQ(down.row, 1);
    EXPECT_EQ(down.col, 1);
}

// In GBK each of these ideographs takes two bytes. "A" and three of them make 7 bytes, and a
// fourth would need 9 of the 8 available, so the code name stops there; in the 16-byte decode name
// "A" and seven make 15.
TEST_F(TwoToneFormTest, NamesAreCutToTheFieldsBytesAtACharacterBoundary) {
    UseCode(1, 1000, 0, "");
    UseEntry(1, 1000, 0, 0, "");
    // Must follow SetUp, which selects Windows-1252, and is undone by TearDown.
    SetSystemCodePage(CodePage::Gbk);
    form.Load(cp);
    struct Case {
        const char* typed;
        const char* code;    // 8 bytes
        const char* decode;  // 16 bytes
    } cases[] = {
        {"ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGHIJ"},
        {"一二三四五六七八", "一二三四", "一二三四五六七八"},
        {"A一二三四五六七八九", "A一二三", "A一二三四五六七"},
        {"Twenty characters!!", "Twenty c", "Twenty character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeCode(1, 3, c.typed);
        ASSERT_TRUE(form.MSHFlexGrid1_EnterCell(2, 1));
        EXPECT_EQ(Code(1).Name.Str(), c.code);
        EXPECT_EQ(CodeCell(1, 3), c.code);
        TypeDecode(1, 4, c.typed);
        EXPECT_EQ(Entry(1).Name.Str(), c.decode);
        EXPECT_EQ(DecodeCell(1, 4), c.decode);
    }
}

TEST_F(TwoToneFormTest, TimingsOutsideTheirListsShowFallbacksAndAreKept) {
    TwoToneRecord& t = TwoTone();
    t.First_Tone_Time = 200;
    t.Second_Tone_Time = 0;
    t.Long_Tone_Time = 3;
    t.Tone_Interval = 50;
    t.Auto_Reset_Time = 255;
    t.Option22 = 7;
    t.Dec_Response = 9;
    // Each value above lies outside what its control can show. The fallback on display must not
    // count as an edit, so OK without a click has to leave this snapshot intact.
    const TwoToneRecord before = t;
    form.Load(cp);
    const char* shown[] = {"0.5", "0.5", "1.0", "1000", "0.0"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(form.Combo1[static_cast<size_t>(k)].Text(), shown[k]) << k;
    EXPECT_FALSE(form.Check1.on);
    EXPECT_EQ(form.Combo2[0].index, 0);
    form.CommandOK(cp);
    EXPECT_EQ(TwoTone(), before);

    // A chosen entry, the shown one included, is stored as its value.
    form.Load(cp);
    // Clicking the entry already shown still counts as a choice: index 0 of the first list
    // replaces 200 with 5, which is the 0.5 on display in tenths. In the same way Check1 already
    // looks off for 7, yet clicking it off stores 0.
    form.Combo1_Click(0, 0);
    form.Combo1_Click(2, 5);
    form.Combo1_Click(3, 10);
    form.Combo1_Click(4, 250);
    form.Check1_Click(false);
    form.CommandOK(cp);
    EXPECT_EQ(t.First_Tone_Time, 5);
    EXPECT_EQ(t.Second_Tone_Time, 0);  // untouched
    EXPECT_EQ(t.Long_Tone_Time, 10);
    EXPECT_EQ(t.Tone_Interval, 10);
    EXPECT_EQ(t.Auto_Reset_Time, 250);
    EXPECT_EQ(t.Option22, 0);
}

// The two checks have different lower limits and fallbacks. Leaving the box raises 100 to 288,
// while CheckTwoToneFreq lets 285 stand, raises 279.9 to 280 and turns the unreadable 1.2.3 into
// 2000.
TEST_F(TwoToneFormTest, SingleDecodeTonesAreLimitedOnLeavingAndAtOk) {
    form.Load(cp);
    EXPECT_EQ(form.Text2[0].text, "321.7");
    for (auto [typed, left] :
         {std::pair{"", "288"}, {"100", "288"}, {"9999", "3106"}, {"1000.5", "1000.5"}, {".", "288"}}) {
        form.Text2[0].text = typed;
        form.Text2_LostFocus(0);
        EXPECT_EQ(form.Text2[0].text, left) << typed;
    }
    for (auto [typed, checked] : {std::pair{"285", "285"}, {"279.9", "280"}, {"1.2.3", "2000"}, {"4000", "3106"}})
        EXPECT_EQ(F::CheckTwoToneFreq(typed), checked) << typed;
    // The texts are set without Text2_LostFocus, so only the check at OK applies: 100 ends as 280,
    // not 288.
    form.Text2[0].text = "100";
    form.Text2[1].text = "1.2.3";
    form.CommandOK(cp);
    EXPECT_EQ(TwoTone().Tone_1, 280.0);
    EXPECT_EQ(TwoTone().Tone_2, 2000.0);
}

TEST_F(TwoToneFormTest, DecodeEntriesGoIntoUseWithToneAAndOutWithAllTheyHeld) {
    form.Load(cp);
    // Any cell of an empty row opens its tone A.
    for (int col : {2, 3, 4}) {
        // Where the code grid refuses such a cell, the decode table redirects to column 1.
        // Committing the empty editor leaves the row unused, which is why the next column tried is
        // redirected again.
        EXPECT_EQ(form.MSHFlexGrid2_DblClick(6, col), 1) << col;
        EXPECT_TRUE(form.Text2[2].visible);
        form.CommitDecodeCell();
        EXPECT_FALSE(form.Text2[2].visible);
    }
    TypeDecode(6, 1, "100");
    EXPECT_EQ(Entry(6).Valid, 1);
    EXPECT_EQ(Entry(6).Tone_A, 288.0);
    EXPECT_EQ(DecodeCell(6, 1), "288.0");
    EXPECT_EQ(DecodeCell(6, 2), "");
    EXPECT_EQ(DecodeCell(6, 3), GetLangText(60057, "OPTION"));

    // A typed 0.5 is kept as it is but shown as empty, while 100 is raised to 288.
    for (auto [typed, stored, shown] :
         {std::tuple{"0.5", 0.5, ""}, {"100", 288.0, "288.0"}, {"4000", 3106.0, "3106.0"}, {"", 0.0, ""}}) {
        TypeDecode(6, 2, typed);
        EXPECT_EQ(Entry(6).Tone_B, stored) << typed;
        EXPECT_EQ(DecodeCell(6, 2), shown) << typed;
    }
    ASSERT_EQ(form.MSHFlexGrid2_DblClick(6, 3), 3);
    EXPECT_TRUE(form.Combo2Visible);
    // Index 1 is the combo box of the decode cell; Combo2[0] belongs to the window's own decode
    // response.
    form.Combo2_Click(1, 2);
    form.CommitDecodeCell();
    EXPECT_EQ(Entry(6).Response, 2);
    EXPECT_EQ(DecodeCell(6, 3), GetLangText(60059, "OPTION"));
    // Fills tone B and the name again, so that emptying tone A below has something to clear in
    // every field.
    TypeDecode(6, 2, "1500");
    TypeDecode(6, 4, "Gate");

    TypeDecode(6, 1, "");
    EXPECT_EQ(Entry(6).Valid, 0);
    EXPECT_EQ(Entry(6).Tone_B, 0);
    EXPECT_EQ(Entry(6).Response, 0);
    EXPECT_EQ(Entry(6).Name.Str(), "");
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(DecodeCell(6, col), "") << col;
}

// The two channel references count differently: RPGRCODE_2T is zero-based, so 1 means code 2,
// while R2ToneDecGroup is one-based and 0 means no entry.
TEST_F(TwoToneFormTest, OkCommitsOpenEditorsAndMovesReferencesOffUnusedEntries) {
    UseCode(2, 1000, 0, "");
    UseEntry(3, 1000, 0, 0, "");
    UseEntry(9, 1100, 0, 0, "");
    ChannelRecord& a = UseChannel(1);
    a.RPGRCODE_2T = 1;     // code 2
    a.R2ToneDecGroup = 3;  // entry 3
    ChannelRecord& b = UseChannel(2);
    b.R2ToneDecGroup = 0;
    form.Load(cp);
    TypeCode(2, 1, "");  // code 2 goes; the editor is still open at OK
    TypeDecode(3, 1, "");
    // Opened after the code cell's editor, so OK finds one pending edit in each grid and has to
    // commit both before it looks for unused entries.
    ASSERT_EQ(form.MSHFlexGrid2_DblClick(9, 4), 4);
    form.Text4.text = "Open";
    form.CommandOK(cp);
    EXPECT_EQ(cp.RadioSettings.TwoTone.Tone_Codes[1].Valid, 0);
    EXPECT_EQ(cp.TwoToneDecodes[8].Name.Str(), "Open");
    EXPECT_EQ(a.RPGRCODE_2T, 0);
    // Entry 3 is gone, so the channel moves to entry 9, the one still in use. Channel 2 named no
    // entry and is not given one.
    EXPECT_EQ(a.R2ToneDecGroup, 9);
    EXPECT_EQ(b.R2ToneDecGroup, 0);

    // With no entry in use the channel names none.
    form.Load(cp);
    TypeDecode(9, 1, "");
    form.CommandOK(cp);
    EXPECT_EQ(a.R2ToneDecGroup, 0);
}

}  // namespace
}  // namespace vq
