// The address book editor's form: numbers are digit strings, kept and
// compared as typed; names may be empty, but only once.
#include "editors/address_book_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

using F = AddressBookForm;

class AddressBookFormTest : public test::EditorFixture {
protected:
    static AddressBookRecord& Book(int row) { return WorkingData().AddressBook[static_cast<size_t>(row - 1)]; }
    static std::unique_ptr<AddressBookForm> Open(int row) {
        CurrentListType = 4;
        CurrentRowByList[4] = row;
        auto form = std::make_unique<AddressBookForm>();
        form->Load();
        return form;
    }
    // Stores the number and name at `row`.
    StoreOutcome Store(int row, const std::string& number, const std::string& name) {
        auto form = Open(row);
        form->Text1 = {number, name};
        return form->SaveEntry(EditMode::Close);
    }
};

TEST_F(AddressBookFormTest, LeadingZerosArePartOfTheNumber) {
    ASSERT_EQ(Store(1, "0012", "Office"), StoreOutcome::Closed);
    EXPECT_EQ(Book(1).Number_Len, 4);
    EXPECT_EQ(Book(1).Number.Str(), "0012");
    EXPECT_EQ(Open(1)->Text1, (std::array<std::string, 2>{"0012", "Office"}));

    EXPECT_EQ(Store(2, "12", "Home"), StoreOutcome::Closed);
    // Fourteen digits are more than a 32-bit number: still a number here.
    EXPECT_EQ(Store(3, "12345678901234", "Far"), StoreOutcome::Closed);
    EXPECT_EQ(Open(3)->Text1[F::kNumberBox], "12345678901234");
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_EQ(Store(4, "12", "Again"), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99001)});
    EXPECT_EQ(Book(4).Valid, 0);
}

TEST_F(AddressBookFormTest, OnlyOneEntryMayHaveAnEmptyName) {
    EXPECT_EQ(Store(1, "1", ""), StoreOutcome::Closed);
    EXPECT_EQ(Store(2, "2", ""), StoreOutcome::Refused);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99000)});
}

TEST_F(AddressBookFormTest, ANonNumberEmptiesTheBoxAndFreesTheEntry) {
    Store(5, "555", "Desk");
    auto form = Open(5);
    form->Text1[F::kNumberBox] = "5a5";
    form->Text1_LostFocus(F::kNumberBox);
    EXPECT_EQ(form->Text1[F::kNumberBox], "");
    form->Text1[F::kNumberBox] = "5a5";  // the store runs the leave rule itself
    EXPECT_EQ(form->SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(Book(5).Valid, 0);
    EXPECT_EQ(Book(5).Name.Str(), "Desk");
}

TEST_F(AddressBookFormTest, TheLastRowHasNoNext) {
    auto form = Open(128);
    EXPECT_FALSE(form->NextEnabled());
    EXPECT_TRUE(form->PrevEnabled());
}

}  // namespace
}  // namespace vq
