// The message editor's form: freeing a blank preset message, what a store
// writes, the byte limit, and the lists that are only viewed.
#include "editors/message_form.h"

#include <tuple>

#include "editors/editor_fixture.h"

namespace vq {
namespace {

// Drives the message editor's form without a window: a test fills a record, selects its row in
// CurrentRowByList, loads the form, edits the text and stores. It then compares the record in the
// working data with what the store should have written or left alone. List type 12 is the editable
// preset list, while 9, 10 and 11 are view-only. Rows count from 1 and the arrays from 0.
class MessageFormTest : public test::EditorFixture {
protected:
    static MessageRecord& Preset(int row) { return WorkingData().PresetMessages[static_cast<size_t>(row - 1)]; }
    static MessageRecord Message(int16_t status, int16_t sendType, int32_t number, const std::string& text) {
        MessageRecord m;
        m.Valid = 1;
        m.Status = status;
        m.Send_Type = sendType;
        m.Number = number;
        // A nonzero marker in a field the form does not show, so that a store overwriting the
        // whole record would be noticed.
        m.Head = 7;
        m.Text.Set(text);
        return m;
    }
};

TEST_F(MessageFormTest, BlankTextFreesThePresetAndKeepsItsOtherFields) {
    Preset(4) = Message(1, 2, 555, "Hello");
    CurrentRowByList[12] = 4;
    MessageForm form(12);
    form.Load();
    EXPECT_EQ(form.Text1, "Hello");
    EXPECT_FALSE(form.ViewOnly);
    EXPECT_FALSE(form.StatusVisible);
    EXPECT_EQ(form.Caption(), Text(20903) + "---4");

    // Spaces and line breaks alone count as blank, so the store takes the freeing path.
    form.Text1_Change("  \r\n \r\n  ");
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    const MessageRecord& m = Preset(4);
    EXPECT_EQ(m.Valid, 0);
    // Freeing clears only the valid mark among the fields checked here; number, status and send
    // type keep their old values, unlike in a store with text.
    EXPECT_EQ(m.Number, 555);
    EXPECT_EQ(m.Status, 1);
    EXPECT_EQ(m.Send_Type, 2);
}

TEST_F(MessageFormTest, StoreClearsNumberAndSendTypeAndEndsShortTextsWithNul) {
    Preset(1) = Message(1, 2, 555, "old");
    CurrentRowByList[12] = 1;
    MessageForm form(12);
    form.Load();
    form.Text1_Change("Line one\r\nLine two  ");
    EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
    // This reference stays on preset 1 and is used again after the second store below.
    MessageRecord& m = Preset(1);
    EXPECT_EQ(m.Valid, 1);
    EXPECT_EQ(m.Number, 0);
    EXPECT_EQ(m.Status, 0);
    EXPECT_EQ(m.Send_Type, 0);
    EXPECT_EQ(m.Head, 7);  // fields the editor does not show stay
    // 8 characters, 2 for the line break, 8 more and the NUL make 19; the two trailing spaces are
    // gone. The length is passed explicitly because the string would otherwise end before the NUL.
    EXPECT_EQ(m.Text.Raw().substr(0, 19), std::u16string(u"Line one\r\nLine two\0", 19));
    EXPECT_EQ(m.Text.Str(), "Line one\r\nLine two");

    // 200 characters fill the field: no NUL, and all of it reads back.
    CurrentRowByList[12] = 1;
    // The store with Next moved the form off row 1, so the row is selected again and reloaded
    // before the full-length text is entered.
    form.Load();
    const std::string full(200, 'x');
    form.Text1_Change(full);
    EXPECT_EQ(form.SaveEntry(EditMode::Close), StoreOutcome::Closed);
    EXPECT_EQ(m.Text.Raw().find(u'\0'), std::u16string::npos);
    EXPECT_EQ(m.Text.Str(), full);
}

TEST_F(MessageFormTest, TextIsCutTo200BytesAtACharacterBoundary) {
    // The byte count depends on the system code page: the same character takes two bytes in GBK
    // but three in UTF-8.
    SetSystemCodePage(CodePage::Gbk);
    CurrentRowByList[12] = 2;
    MessageForm form(12);
    form.Load();
    // 199 single bytes then two-byte characters: the first of them no longer
    // fits whole and is left out.
    const std::string han = "\xE4\xB8\xAD";  // one character, two bytes in GBK
    // 199 + 2 would be 201 bytes, one over the limit, so both characters go.
    form.Text1_Change(std::string(199, 'a') + han + han);
    EXPECT_EQ(form.Text1, std::string(199, 'a'));
    // 198 + 2 is exactly 200 bytes, so the first character stays and the second is dropped.
    form.Text1_Change(std::string(198, 'a') + han + han);
    EXPECT_EQ(form.Text1, std::string(198, 'a') + han);
    // Line breaks count as the two bytes they are stored as.
    form.Text1_Change(std::string(100, 'a') + "\r\n" + std::string(100, 'b'));
    // 100 + 2 for the line break leaves room for 98 of the 100 trailing letters.
    EXPECT_EQ(form.Text1, std::string(100, 'a') + "\r\n" + std::string(98, 'b'));
}

TEST_F(MessageFormTest, ReceivedAndSentListsAreOnlyViewed) {
    struct Case {
        int listType;
        bool statusVisible;
        std::vector<std::string> status;
    };
    const Case cases[] = {
        {9, true, {Text(20950), Text(20951)}},
        {10, true, {Text(20952), Text(20953)}},
        {11, false, {"0", "1"}},
    };
    for (const Case& c : cases) {
        Codeplug& cp = WorkingData();
        auto& list = c.listType == 9 ? cp.Messages1 : c.listType == 10 ? cp.Messages2 : cp.Messages3;
        // Index 1 is row 2. Status 1 should select the second entry of the status choice, index 1.
        list[1] = Message(1, 1, 42, "kept");
        // The tuple holds copies of the four lists, so the snapshot taken next does not follow
        // later changes.
        const auto lists = [&cp] { return std::tuple(cp.Messages1, cp.Messages2, cp.Messages3, cp.PresetMessages); };
        const auto before = lists();
        CurrentRowByList[static_cast<size_t>(c.listType)] = 2;
        MessageForm form(c.listType);
        form.Load();
        EXPECT_TRUE(form.ViewOnly);
        EXPECT_EQ(form.StatusVisible, c.statusVisible);
        EXPECT_EQ(form.Combo1, c.status);
        EXPECT_EQ(form.Combo1Index, 1);
        // The caption keys run on from the list type: 9 gives 20900, 10 gives 20901 and 11 gives
        // 20902.
        EXPECT_EQ(form.Caption(), Text(20891 + c.listType) + "---2");
        // Blank text would free a preset; here the store must just move on and leave the record as
        // it was.
        form.Text1 = "";
        EXPECT_EQ(form.SaveEntry(EditMode::Next), StoreOutcome::Moved);
        EXPECT_EQ(form.Text1, "");  // row 3 is empty
        EXPECT_EQ(form.Combo1Index, 0);
        // Going back to row 2 loads the text from the record again, which shows that the blanked
        // box was never written.
        EXPECT_EQ(form.SaveEntry(EditMode::Previous), StoreOutcome::Moved);
        EXPECT_EQ(form.Text1, "kept");
        EXPECT_TRUE(lists() == before) << c.listType;
    }
}

}  // namespace
}  // namespace vq
