// The radio-ID editor's form: the number box's leave rule, the default name,
// the checks of a store and what it writes, and freeing.
#include "editors/radio_id_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

using F = RadioIdForm;

// Exercises the radio-ID form on list type 1 by typing into its two text boxes, leaving or
// entering them, and storing. Open selects the row through the globals and loads a new form, so
// records must be prepared before it is called. Results are read back from the working data
// through references, or from the form's boxes where the display matters. A store can move on,
// close or be refused, and the tests check the record after each.
class RadioIdFormTest : public test::EditorFixture {
protected:
    static RadioIdRecord& Id(int row) { return WorkingData().RadioIds[static_cast<size_t>(row - 1)]; }
    static RadioIdRecord& UseId(int row, const std::string& name, int32_t id) {
        RadioIdRecord& r = Id(row);
        r.ID = static_cast<int16_t>(row);
        r.Valid = 1;
        r.Radio_ID = id;
        r.Name.Set(name);
        return r;
    }
    static std::unique_ptr<RadioIdForm> Open(int row) {
        CurrentListType = 1;
        CurrentRowByList[1] = row;
        auto form = std::make_unique<RadioIdForm>();
        form->Load();
        return form;
    }
};

TEST_F(RadioIdFormTest, LeavingTheNumberBoxNormalisesAndClamps) {
    // Zero is raised to 1 and 99999999 lowered to the maximum, 16776415. Leading zeros are
    // dropped, and text that is not a number empties the box.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1"}, {"99999999", "16776415"}, {"16776415", "16776415"}, {"0042", "42"}, {"4x2", ""}, {"", ""},
    };
    auto form = Open(1);
    for (const auto& [typed, shown] : cases) {
        form->Text1_Change(F::kNumberBox, typed);
        form->Text1_LostFocus(F::kNumberBox);
        EXPECT_EQ(form->Text1[F::kNumberBox], shown) << typed;
    }
}

TEST_F(RadioIdFormTest, AnEmptyNameGetsTheDefaultNameOnEnteringAndOnStoring) {
    UseId(1, "Radio 1", 100);
    auto form = Open(2);
    EXPECT_EQ(form->Text1, (std::array<std::string, 2>{"", ""}));
    form->Text1_GotFocus(F::kNameBox);
    EXPECT_EQ(form->Text1[F::kNameBox], "Radio 2");

    // Emptied again so that the store itself has to supply the name, without the box being
    // entered.
    form->Text1_Change(F::kNameBox, "");
    form->Text1_Change(F::kNumberBox, "200");
    EXPECT_EQ(form->SaveEntry(EditMode::Next), StoreOutcome::Moved);
    EXPECT_EQ(Id(2).Valid, 1);
    EXPECT_EQ(Id(2).Radio_ID, 200);
    EXPECT_EQ(Id(2).Name.Str(), "Radio 2");
    EXPECT_EQ(form->Row(), 3);
    // The next row gets its own default name.
    form->Text1_Change(F::kNumberBox, "300");
    // After Next the form stands on row 3, so the default name must follow the row and not repeat
    // "Radio 2".
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(Id(3).Name.Str(), "Radio 3");
}

TEST_F(RadioIdFormTest, DuplicatesAreRefusedAndWriteNothing) {
    UseId(1, "Base", 100);
    // A copy, not a reference, so it still holds the old values when the record is compared after
    // the refused store.
    const RadioIdRecord before = UseId(2, "Mobile", 200);
    SameName = 1;  // does not relax the name check here
    struct Case {
        const char* number;
        const char* name;
        int message;
    };
    // Each case collides with row 1 in one field only: number 100 gives message 99001, name "Base"
    // gives 99000.
    const Case cases[] = {{"100", "Other", 99001}, {"300", "Base", 99000}};
    for (const Case& c : cases) {
        messages.Clear();
        // A new form per case reloads row 2, so the text refused before does not carry over.
        auto form = Open(2);
        form->Text1_Change(F::kNumberBox, c.number);
        form->Text1_Change(F::kNameBox, c.name);
        EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Refused);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(c.message)});
        EXPECT_EQ(Id(2), before);
    }
}

TEST_F(RadioIdFormTest, FreeingKeepsTheOldValuesBehindEmptyBoxes) {
    RadioIdRecord& r = UseId(5, "Base", 123);
    r.Radio_ID_Flag = 7;
    {
        auto form = Open(5);
        EXPECT_EQ(form->Combo1.index, 7);
        // The box is not left before the store, so the store meets the raw text; with no usable
        // number it frees the entry, although the name is still filled in.
        form->Text1_Change(F::kNumberBox, "abc");  // a pasted non-number
        EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    }
    EXPECT_EQ(r.Valid, 0);
    EXPECT_EQ(r.Radio_ID, 123);
    EXPECT_EQ(r.Name.Str(), "Base");
    EXPECT_EQ(r.Radio_ID_Flag, 7);
    // The record still holds 123 and "Base", but the cleared valid mark makes a reopened form show
    // empty boxes.
    auto form = Open(5);
    EXPECT_EQ(form->Text1, (std::array<std::string, 2>{"", ""}));
}

TEST_F(RadioIdFormTest, TheHiddenColourCodeIsWrittenBackAsStored) {
    // Nothing shows the colour code, so a value outside the choice stays.
    const std::pair<int16_t, int16_t> cases[] = {{3, 3}, {20, 20}, {-1, -1}};
    // 20 and -1 must come back unchanged, neither clamped nor reset to 0, when nothing was edited.
    for (const auto& [stored, written] : cases) {
        RadioIdRecord& r = UseId(1, "Base", 100);
        r.Radio_ID_Flag = stored;
        auto form = Open(1);
        form->SaveEntry(EditMode::Close);
        EXPECT_EQ(r.Radio_ID_Flag, written) << stored;
    }
    // The entry is not marked valid here, so its leftover 9 must not pass into the new record.
    // Only a number is typed; the store fills in the default name.
    RadioIdRecord& freed = Id(2);
    freed.Radio_ID_Flag = 9;  // a free entry shows and stores 0
    auto form = Open(2);
    form->Text1_Change(F::kNumberBox, "5");
    form->SaveEntry(EditMode::Close);
    EXPECT_EQ(freed.Radio_ID_Flag, 0);
}

}  // namespace
}  // namespace vq
