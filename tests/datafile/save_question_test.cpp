// Texts the data file's code page cannot hold (contact texts: characters
// beyond the 7-bit codes): the save asks once, Yes stores them with "?" in
// their place and the document keeps them, No stores nothing; without a
// window to ask, the save is refused as before.
#include <gtest/gtest.h>

#include <filesystem>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/fixture.h"
#include "datamodel/lang_text.h"
#include "platform/codepage.h"

namespace vq {
namespace {

using test::ReadFile;

// A document with the given texts: channel 5's name, zone 3's name and the
// city of contact 2, each when not empty, and `sameNames` more channels named
// "中".
struct Texts {
    std::string channel, zone, city;
    int sameNames = 0;
};

// Only the texts that are set touch the document, and nothing is cleared. So a second call on the
// same document replaces the texts it names and leaves the rest, which is how the expected file is
// built below. The array indexes count from zero: Channels[4] is the record a message calls
// "Channel 5".
void Put(Codeplug& doc, const Texts& t) {
    if (!t.channel.empty()) {
        doc.Channels[4].Valid = 1;
        doc.Channels[4].Name.Set(t.channel);
    }
    if (!t.zone.empty()) {
        doc.Zones[2].Valid = 1;
        doc.Zones[2].Name.Set(t.zone);
    }
    if (!t.city.empty()) {
        doc.Contacts[1].ID = 2;
        doc.Contacts[1].Valid = 1;
        doc.Contacts[1].City.Set(t.city);
    }
    // These start at index 10, clear of the channel set above. Seven of them fill indexes 10 to 16
    // and are reported as Channel 11 to Channel 17.
    for (int i = 0; i < t.sameNames; ++i) {
        doc.Channels[static_cast<size_t>(10 + i)].Valid = 1;
        doc.Channels[static_cast<size_t>(10 + i)].Name.Set("中");
    }
}

class SaveQuestionTest : public test::DataFileFixture {
protected:
    void SetUp() override {
        DataFileFixture::SetUp();
        messages.canAsk = true;
    }
    void TearDown() override {
        // The code page and the language outlive a single test, so both are put back before the
        // next one runs.
        ResetSystemCodePage();
        SelectLanguage(1);
        DataFileFixture::TearDown();
    }
    // Builds the whole question as the save should word it. `count` is the total, including the
    // `more` texts that are only counted, and it alone picks the singular or plural wording at
    // both ends. With 7, five names and 2 more, the text opens with "7 texts hold", lists five
    // lines and closes the list with "and 2 more".
    std::string Question(int count, const std::string& codePage, const std::vector<std::string>& named, int more) {
        const bool one = count == 1;
        std::string text = std::to_string(count) + (one ? " text holds" : " texts hold") +
                           " characters that this data file cannot store in its code page (" + codePage + "):";
        for (const std::string& n : named) text += "\n" + n;
        if (more > 0) text += "\nand " + std::to_string(more) + " more";
        return text +
               (one ? "\n\nSave it with \"?\" in place of those characters? The document keeps it as it is."
                    : "\n\nSave them with \"?\" in place of those characters? The document keeps them as "
                      "they are.") +
               " With No, nothing is saved.";
    }
};

TEST_F(SaveQuestionTest, AskedForExactlyTheTextsTheCodePageLacks) {
    struct Case {
        const char* what;
        Texts texts;
        CodePage codePage;
        std::vector<std::string> named;  // none: nothing is asked
        Texts stored;                    // what the file holds instead (Yes)
        // Texts that are affected but not listed by name; they still count in the question's
        // total.
        int more = 0;
    };
    const Texts plain{"Alpha", "Zone A", "Springfield"};
    const Texts latin{"Straße", "Zone é", ""};
    // The city is asked about under each of the three code pages, even Windows-1252, which has
    // "ü", because contact texts are held to the 7-bit codes. The channel and zone names depend on
    // the code page: Big5 has both characters of "中文" but not "们".
    const Texts chinese{"中文", "们", "Zürich"};
    const std::vector<std::string> allThree = {"Channel 5: Name", "Zone 3: Name", "Contact 2: City"};
    const Case cases[] = {
        {"plain texts, Windows-1252", plain, CodePage::Windows1252, {}, plain},
        {"plain texts, GBK", plain, CodePage::Gbk, {}, plain},
        {"plain texts, Big5", plain, CodePage::Big5, {}, plain},
        {"Latin letters, Windows-1252", latin, CodePage::Windows1252, {}, latin},
        {"Latin letters, GBK", latin, CodePage::Gbk, {"Channel 5: Name"}, {"Stra?e", "Zone é", ""}},
        {"Latin letters, Big5", latin, CodePage::Big5, {"Channel 5: Name", "Zone 3: Name"}, {"Stra?e", "Zone ?", ""}},
        {"Chinese, Windows-1252", chinese, CodePage::Windows1252, allThree, {"??", "?", "Z?rich"}},
        {"Chinese, GBK", chinese, CodePage::Gbk, {"Contact 2: City"}, {"中文", "们", "Z?rich"}},
        {"Chinese, Big5", chinese, CodePage::Big5, {"Zone 3: Name", "Contact 2: City"}, {"中文", "?", "Z?rich"}},
        {"seven channels, Windows-1252",
         {"", "", "", 7},
         CodePage::Windows1252,
         {"Channel 11: Name", "Channel 12: Name", "Channel 13: Name", "Channel 14: Name", "Channel 15: Name"},
         {"", "", "", 0},
         2},
    };
    for (const Case& c : cases) {
        // Where nothing should be asked, the answer plays no part and both rounds must save.
        for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
            SCOPED_TRACE(std::string(c.what) + (answer == MsgResult::Yes ? ", Yes" : ", No"));
            SetSystemCodePage(c.codePage);
            CopyCodeplug(Fresh(), WorkingData());
            // Working and saved copies start out equal, so the texts put in below are the only
            // unsaved change, and IsDataChanged tells whether the save went through.
            CopyCodeplug(Fresh(), SavedData());
            DataFilePath = dir.File("question.rdt");
            IsUntitled = true;
            // A file left by the previous case's Yes round would otherwise be found by the check
            // that No writes nothing.
            std::filesystem::remove(DataFilePath);
            Put(WorkingData(), c.texts);
            auto working = NewCodeplug();
            CopyCodeplug(WorkingData(), *working);
            const bool asked = !c.named.empty();
            messages.Clear();
            messages.QueueAnswer(answer);
            const bool saved = StoreDataFile();
            // For the seven channels this is 5 named + 2 more = 7.
            const int count = static_cast<int>(c.named.size()) + c.more;
            if (asked) {
                // This stops the test before the first message is read from an empty list.
                ASSERT_FALSE(messages.Messages().empty());
                const auto& question = messages.Messages()[0];
                EXPECT_EQ(question.text, Question(count, CodePageName(c.codePage), c.named, c.more));
                EXPECT_EQ(question.buttons, MsgButtons::YesNo);
            }
            // The document keeps its texts whatever the answer.
            working->RadioSettings.Identity = WorkingData().RadioSettings.Identity;
            // The identity is carried over first because a save stamps a new one into the working
            // copy. Any other difference, such as a "?" that found its way into a name, fails
            // here.
            EXPECT_TRUE(WorkingData() == *working);
            if (asked && answer == MsgResult::No) {
                EXPECT_FALSE(saved);
                EXPECT_EQ(messages.Messages().size(), 1u);  // nothing after the question
                EXPECT_FALSE(std::filesystem::exists(DataFilePath));
                EXPECT_TRUE(IsDataChanged());
                EXPECT_TRUE(IsUntitled);
                continue;
            }
            ASSERT_TRUE(saved);
            EXPECT_EQ(messages.Texts().back(), "Save File OK");
            // The question and then the success message, or the success message alone.
            EXPECT_EQ(messages.Messages().size(), asked ? 2u : 1u);
            EXPECT_FALSE(IsDataChanged());
            // The file holds "?" in exactly those texts: it is the file of the
            // document with those texts as the code page gives them.
            auto expected = NewCodeplug();
            // Starting from the working copy after the save brings along the identity that the
            // save stamped, without which the files could not match.
            CopyCodeplug(WorkingData(), *expected);
            Put(*expected, c.stored);
            // The `stored` texts have no repeated channels, so these names are set here, by the
            // count in `texts`.
            for (int i = 0; i < c.texts.sameNames; ++i)
                expected->Channels[static_cast<size_t>(10 + i)].Name.Set(c.codePage == CodePage::Windows1252 ? "?"
                                                                                                             : "中");
            // Comparing the complete file also catches a "?" put into a text that the code page
            // could hold.
            EXPECT_EQ(ReadFile(DataFilePath), MakeDataFileImage("V1238", test::Body(*expected)));
        }
    }
}

// One text and several, in each language of the program.
TEST_F(SaveQuestionTest, TheQuestionReadsRightForOneTextAndForMany) {
    struct Case {
        int language;
        int count;
        // What stands before and after the list of names.
        std::string head, tail;
    };
    const Case cases[] = {
        {1, 1, "1 text holds characters that this data file cannot store in its code page (Windows-1252):",
         "Save it with \"?\" in place of those characters? The document keeps it as it is. With No, nothing is "
         "saved."},
        {1, 2, "2 texts hold characters that this data file cannot store in its code page (Windows-1252):",
         "Save them with \"?\" in place of those characters? The document keeps them as they are. With No, nothing "
         "is saved."},
        {2, 1, "有一处文本含有本数据文件的代码页（Windows-1252）无法保存的字符：",
         "是否以“?”代替这些字符进行保存？程序中的数据保持不变。选择“否”则不保存。"},
        {2, 2, "有 2 处文本含有本数据文件的代码页（Windows-1252）无法保存的字符：",
         "是否以“?”代替这些字符进行保存？程序中的数据保持不变。选择“否”则不保存。"},
        {3, 1, "有一處文字含有本資料檔的字碼頁（Windows-1252）無法儲存的字元：",
         "是否以「?」代替這些字元進行儲存？程式中的資料保持不變。選擇「否」則不儲存。"},
        {3, 2, "有 2 處文字含有本資料檔的字碼頁（Windows-1252）無法儲存的字元：",
         "是否以「?」代替這些字元進行儲存？程式中的資料保持不變。選擇「否」則不儲存。"},
    };
    SetSystemCodePage(CodePage::Windows1252);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + ", " + std::to_string(c.count));
        SelectLanguage(c.language);
        // Without a fresh document, zone 3 from a two-text round would still be there in the next
        // language's one-text round.
        CopyCodeplug(Fresh(), WorkingData());
        // An empty zone name leaves zone 3 untouched, so the count is 1 with the channel alone and
        // 2 with both. Windows-1252 has none of these characters.
        Put(WorkingData(), {"中文", c.count > 1 ? "们" : "", ""});
        messages.Clear();
        // Answering No ends the save at the question, which leaves it as the only message to
        // compare.
        messages.QueueAnswer(MsgResult::No);
        EXPECT_FALSE(StoreDataFile());
        // The record and field names are expected in English whichever language is selected.
        const std::string names = c.count > 1 ? "\nChannel 5: Name\nZone 3: Name" : "\nChannel 5: Name";
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.head + names + "\n\n" + c.tail});
    }
}

// Without a window nobody can answer: the first such text refuses the save,
// as it always did, and nothing is asked or written.
TEST_F(SaveQuestionTest, WithoutAWindowTheSaveIsRefused) {
    // This undoes what SetUp allowed for the other tests.
    messages.canAsk = false;
    SetSystemCodePage(CodePage::Windows1252);
    Put(WorkingData(), {"中文", "们", "Zürich"});
    EXPECT_FALSE(StoreDataFile());
    // All three texts are unfit, yet only channel 5 is reported, with its text quoted, and no
    // second message follows.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"SerializeData_Error: Channel 5: Name \"中文\" has characters the data file "
                                       "cannot hold in its code page (Windows-1252)"});
    EXPECT_FALSE(std::filesystem::exists(DataFilePath));
    EXPECT_TRUE(IsDataChanged());
}

}  // namespace
}  // namespace vq
