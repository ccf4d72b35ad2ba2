// The frame every record editor shares: rows, captions, and the store step's
// order (refusal, freeing, write-back, move).
#include "editors/record_form.h"

#include "datamodel/lang_text.h"
#include "editors/editor_fixture.h"
#include "lists/list_grid.h"

namespace vq {
namespace {

// A form over a list of plain strings: empty frees, "bad" is refused.
class StubForm : public RecordForm {
public:
    explicit StubForm(int listType) : RecordForm(listType) {}
    std::string text;
    // Row() is 1-based and indexes these vectors directly, so slot 0 stays unused and this stub
    // can store rows 1 to 7 only.
    std::vector<std::string> stored = std::vector<std::string>(8);
    std::vector<bool> used = std::vector<bool>(8);
    std::vector<std::string> shown;

protected:
    EntryBefore NoteBefore() const override { return {}; }
    bool IsEmptied() const override { return text.empty(); }
    void Free() override { used[static_cast<size_t>(Row())] = false; }
    std::optional<StoreRefusal> Check() override {
        if (text == "bad") return StoreRefusal{99000, 1};
        return std::nullopt;
    }
    void WriteBack() override {
        stored[static_cast<size_t>(Row())] = text;
        used[static_cast<size_t>(Row())] = true;
    }
    // Logs the row instead of drawing, which shows both that a move redisplays the form and that
    // Row() has already changed by then.
    void ShowEntry() override { shown.push_back(std::to_string(Row())); }
};

using RecordFormTest = test::EditorFixture;

TEST_F(RecordFormTest, PreviousAndNextAtTheEndsOfEveryList) {
    struct Case {
        int listType;
        int32_t lastRow;
    };
    const Case cases[] = {{0, 4002}, {1, 250},  {2, 250},  {3, 250}, {4, 128},    {5, 10000}, {9, 100},
                          {12, 100}, {13, 101}, {15, 250}, {16, 32}, {17, 20000}, {18, 250},  {19, 250}};
    for (const Case& c : cases) {
        StubForm form(c.listType);
        EXPECT_EQ(form.List().lastRow, c.lastRow) << c.listType;
        // The form takes its row from CurrentRowByList at each call, so changing the shared entry
        // is enough to put an existing form on another row.
        auto at = [&](int32_t row) {
            CurrentRowByList[static_cast<size_t>(c.listType)] = row;
            return std::pair(form.PrevEnabled(), form.NextEnabled());
        };
        EXPECT_EQ(at(1), std::pair(false, true)) << c.listType;
        EXPECT_EQ(at(2), std::pair(true, true)) << c.listType;
        EXPECT_EQ(at(c.lastRow), std::pair(true, false)) << c.listType;
    }
    // A list type without an editor gives a null pointer, which a caller has to test before using
    // the result.
    EXPECT_EQ(FindEditorList(6), nullptr);
    EXPECT_EQ(FindEditorList(14), nullptr);
}

TEST_F(RecordFormTest, CaptionIsTheKeyTextAndTheRowLabel) {
    CurrentRowByList[0] = 4001;
    EXPECT_EQ(StubForm(0).Caption(), Text(20000) + "---VFO A");
    CurrentRowByList[17] = 1;
    // The page counts from 0 and the rows from 1: page 1, row 1 is record 20001 in the caption and
    // 20000 as the 0-based RecordIndex.
    ContactListPage = 1;
    EXPECT_EQ(StubForm(17).Caption(), Text(20599) + "---20001");
    EXPECT_EQ(StubForm(17).RecordIndex(), 20000);
    CurrentRowByList[11] = 7;
    EXPECT_EQ(StubForm(11).Caption(), Text(20902) + "---7");
    // Without this check a missing text would go unnoticed, since both sides of the comparison
    // above would then read "---7".
    EXPECT_FALSE(Text(20902).empty());
}

TEST_F(RecordFormTest, StoreStepRefusesFreesStoresAndMoves) {
    CurrentRowByList[3] = 2;
    // One form goes through all four saves, so each block depends on the row the last one left: 2,
    // still 2 after the refusal, then 3, then 2 again.
    StubForm form(3);

    form.text = "bad";
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99000)});
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::Ok);
    ASSERT_TRUE(form.LastRefusal());
    EXPECT_EQ(form.LastRefusal()->box, 1);
    EXPECT_EQ(form.Row(), 2);
    EXPECT_EQ(form.stored[2], "");
    EXPECT_TRUE(form.shown.empty());

    form.text = "good";
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(form.stored[2], "good");
    EXPECT_EQ(form.Row(), 3);
    EXPECT_EQ(form.shown, std::vector<std::string>{"3"});
    EXPECT_FALSE(form.LastRefusal());

    // Row 3 was never stored, so its flag is raised by hand; otherwise the check below would pass
    // even if Free() were never called.
    form.used[3] = true;
    form.text.clear();  // emptied: freed without a question, and on
    EXPECT_EQ(form.SaveEntry(EditMode::Previous), StoreOutcome::Moved);
    EXPECT_FALSE(form.used[3]);
    EXPECT_EQ(form.Row(), 2);

    form.text = "ok";
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(form.Row(), 2);
    EXPECT_EQ(form.stored[2], "ok");
    // The one message is the refusal from the first save; freeing, moving and closing add none.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(RecordFormTest, MovingRepaintsTheRowLeft) {
    ListGrid& grid = MainGrid(0);
    // One row more than there are channels lets grid row n stand for channel n.
    grid.Resize(kChannelCount + 1, 12);
    UseChannel(5, "Stored");
    CurrentRowByList[0] = 5;
    StubForm form(0);
    form.text = "x";
    form.SaveEntry(EditMode::Next);
    // The repaint reads the channel record, which the stub's WriteBack leaves alone, so the cell
    // shows "Stored" and not the "x" typed.
    EXPECT_EQ(grid.Text(5, 8), "Stored");
    EXPECT_EQ(grid.Text(6, 8), "");
}

TEST_F(RecordFormTest, FixedTextsEndWithOneNulUnlessFull) {
    FixedText<16> field;
    StoreFixedText(field, "Base  ");
    // The trailing spaces are trimmed and one NUL follows at index 4; index 5 holds a space, not a
    // second NUL. The explicit length 6 is needed because a plain literal would end at the NUL.
    EXPECT_EQ(field.Raw().substr(0, 6), std::u16string(u"Base\0 ", 6));
    EXPECT_EQ(field.Str(), "Base");
    StoreFixedText(field, "0123456789abcdef");
    EXPECT_EQ(field.Raw(), u"0123456789abcdef");
}

}  // namespace
}  // namespace vq
