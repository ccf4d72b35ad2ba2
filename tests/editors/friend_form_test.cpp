// The friends editor's form: the search's messages and result, adding and
// removing rows, and the marks OK writes (Cancel is the form never asked).
#include "editors/friend_form.h"

#include "editors/editor_fixture.h"

namespace vq {
namespace {

class FriendFormTest : public test::EditorFixture {
protected:
    static ContactRecord& Digital(int index) { return WorkingData().DigitalContactList[static_cast<size_t>(index)]; }
    static ContactRecord& UseDigital(int index, const std::string& name, int32_t id, int type, int mark = 0) {
        ContactRecord& c = Digital(index);
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
        c.Friend = static_cast<uint8_t>(mark);
        return c;
    }
    static std::vector<int32_t> Indexes(const std::vector<FriendEntry>& rows) {
        std::vector<int32_t> out;
        for (const FriendEntry& r : rows) out.push_back(r.index);
        return out;
    }
    static std::vector<int32_t> Marked() {
        std::vector<int32_t> out;
        const auto& list = WorkingData().DigitalContactList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Friend != 0) out.push_back(static_cast<int32_t>(i));
        return out;
    }
};

TEST_F(FriendFormTest, SearchReportsWhatItFindsOrWhyNot) {
    UseDigital(2, "Group", 321, 1);
    UseDigital(6, "Ann", 500, 0);
    FriendForm form;
    form.Load();
    EXPECT_FALSE(form.CommandInEnabled);

    struct Case {
        const char* id;
        const char* name;
        int message;  // 0: found
    };
    const Case cases[] = {
        {"", "", 99126}, {"x1", "", 99126}, {"321", "", 99127}, {"", "Nobody", 99127}, {"500", "", 0}};
    for (const Case& c : cases) {
        messages.Clear();
        form.Text1 = {c.id, c.name};
        form.Command_Search_Click();
        EXPECT_EQ(messages.Texts(), c.message ? std::vector<std::string>{Text(c.message)} : std::vector<std::string>{})
            << c.id << "|" << c.name;
        EXPECT_EQ(form.CommandInEnabled, c.message == 0);
    }
    EXPECT_EQ(form.Text2, Text(10500) + ":7\r\n" + Text(10501) + ":500\r\n" + Text(10503) + ":Ann");

    // A failed search empties the result and switches Add off again.
    form.Text1 = {"999", ""};
    form.Command_Search_Click();
    EXPECT_EQ(form.Text2, "");
    EXPECT_FALSE(form.CommandInEnabled);
}

TEST_F(FriendFormTest, AddRemoveAndOkMarkExactlyTheListedRows) {
    UseDigital(1, "Old", 100, 0, 1);
    UseDigital(4, "Ann", 500, 0);
    UseDigital(5, "Bob", 600, 0, 1);
    UseDigital(8, "Group", 700, 1, 1);  // a mark on a group call counts for nothing
    FriendForm form;
    form.Load();
    EXPECT_EQ(Indexes(form.Rows), (std::vector<int32_t>{1, 5}));

    form.Text1 = {"500", ""};
    form.Command_Search_Click();
    form.CommandIn_Click();
    EXPECT_EQ(Indexes(form.Rows), (std::vector<int32_t>{1, 5, 4}));
    EXPECT_EQ(form.Text2, "");
    EXPECT_FALSE(form.CommandInEnabled);

    // The same contact found again cannot be listed twice.
    form.Text1 = {"", "Bob"};
    form.Command_Search_Click();
    form.CommandIn_Click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99128)});
    EXPECT_EQ(Indexes(form.Rows), (std::vector<int32_t>{1, 5, 4}));
    EXPECT_TRUE(form.CommandInEnabled);

    messages.Clear();
    form.CommandOut_Click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99026)});
    form.Selected = 0;
    form.CommandOut_Click();
    EXPECT_EQ(Indexes(form.Rows), (std::vector<int32_t>{5, 4}));
    EXPECT_EQ(form.Selected, 0);
    form.Selected = 1;
    form.CommandOut_Click();
    EXPECT_EQ(form.Selected, 0);  // the last row gone: the first is selected

    EXPECT_EQ(Marked(), (std::vector<int32_t>{1, 5, 8}));  // nothing written before OK
    form.CommandOK_Click();
    EXPECT_EQ(Marked(), std::vector<int32_t>{5});
    EXPECT_EQ(Digital(5).Friend, 1);
}

TEST_F(FriendFormTest, ListHoldsAThousandRows) {
    for (int i = 0; i < 1001; ++i) UseDigital(i, "F" + std::to_string(i), 1000 + i, 0);
    FriendForm form;
    form.Load();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(form.AddFriendRow({1, i, "F", 1000 + i}), FriendForm::kAdded);
    EXPECT_TRUE(messages.Texts().empty());
    form.Text1 = {"2000", ""};
    form.Command_Search_Click();
    form.CommandIn_Click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99129)});
    EXPECT_EQ(form.Rows.size(), 1000u);
}

// More friends than the list shows: one message, and OK keeps the marks of
// those it could not list; only a removed row loses its mark.
TEST_F(FriendFormTest, FriendsBeyondTheListKeepTheirMarks) {
    for (int i = 0; i < 1500; ++i) UseDigital(2 * i, "F" + std::to_string(i), 1000 + i, 0, 1);
    FriendForm form;
    form.Load();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Text(99129)});
    ASSERT_EQ(form.Rows.size(), 1000u);
    EXPECT_EQ(form.Rows.back().index, 1998);  // the first ones by index
    form.Selected = 0;
    form.CommandOut_Click();
    form.CommandOK_Click();
    const std::vector<int32_t> marked = Marked();
    EXPECT_EQ(marked.size(), 1499u);
    EXPECT_EQ(marked.front(), 2);
    EXPECT_EQ(marked.back(), 2998);
}

}  // namespace
}  // namespace vq
