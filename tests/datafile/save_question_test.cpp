// Texts the data file's code page cannot hold (contact texts: characters
// beyond the 7-bit codes): the save asks once, Yes stores them with "?" in
// their place and the document keeps them, No stores nothing; without a
// window to ask, the save is refused as before.
#include <gtest/gtest.h>

#include <filesystem>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/fixture.h"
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
        ResetSystemCodePage();
        DataFileFixture::TearDown();
    }
    std::string Question(int count, const std::string& codePage, const std::vector<std::string>& named, int more) {
        std::string text = std::to_string(count) +
                           " texts hold characters that this data file cannot store in its code page (" + codePage +
                           "):";
        for (const std::string& n : named) text += "\n" + n;
        if (more > 0) text += "\nand " + std::to_string(more) + " more";
        return text +
               "\n\nSave them with \"?\" in place of those characters? The document keeps them as they "
               "are. With No, nothing is saved.";
    }
};

TEST_F(SaveQuestionTest, AskedForExactlyTheTextsTheCodePageLacks) {
    struct Case {
        const char* what;
        Texts texts;
        CodePage codePage;
        std::vector<std::string> named;  // none: nothing is asked
        Texts stored;                    // what the file holds instead (Yes)
        int more = 0;
    };
    const Texts plain{"Alpha", "Zone A", "Springfield"};
    const Texts latin{"Straße", "Zone é", ""};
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
        for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
            SCOPED_TRACE(std::string(c.what) + (answer == MsgResult::Yes ? ", Yes" : ", No"));
            SetSystemCodePage(c.codePage);
            CopyCodeplug(Fresh(), WorkingData());
            CopyCodeplug(Fresh(), SavedData());
            DataFilePath = dir.File("question.rdt");
            IsUntitled = true;
            std::filesystem::remove(DataFilePath);
            Put(WorkingData(), c.texts);
            auto working = NewCodeplug();
            CopyCodeplug(WorkingData(), *working);
            const bool asked = !c.named.empty();
            messages.Clear();
            messages.QueueAnswer(answer);
            const bool saved = StoreDataFile();
            const int count = static_cast<int>(c.named.size()) + c.more;
            if (asked) {
                ASSERT_FALSE(messages.Messages().empty());
                const auto& question = messages.Messages()[0];
                EXPECT_EQ(question.text, Question(count, CodePageName(c.codePage), c.named, c.more));
                EXPECT_EQ(question.buttons, MsgButtons::YesNo);
            }
            // The document keeps its texts whatever the answer.
            working->RadioSettings.Identity = WorkingData().RadioSettings.Identity;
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
            EXPECT_EQ(messages.Messages().size(), asked ? 2u : 1u);
            EXPECT_FALSE(IsDataChanged());
            // The file holds "?" in exactly those texts: it is the file of the
            // document with those texts as the code page gives them.
            auto expected = NewCodeplug();
            CopyCodeplug(WorkingData(), *expected);
            Put(*expected, c.stored);
            for (int i = 0; i < c.texts.sameNames; ++i)
                expected->Channels[static_cast<size_t>(10 + i)].Name.Set(c.codePage == CodePage::Windows1252 ? "?"
                                                                                                             : "中");
            EXPECT_EQ(ReadFile(DataFilePath), MakeDataFileImage("V1238", test::Body(*expected)));
        }
    }
}

// Without a window nobody can answer: the first such text refuses the save,
// as it always did, and nothing is asked or written.
TEST_F(SaveQuestionTest, WithoutAWindowTheSaveIsRefused) {
    messages.canAsk = false;
    SetSystemCodePage(CodePage::Windows1252);
    Put(WorkingData(), {"中文", "们", "Zürich"});
    EXPECT_FALSE(StoreDataFile());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"SerializeData_Error: Channel 5: Name \"中文\" has characters the data file "
                                       "cannot hold in its code page (Windows-1252)"});
    EXPECT_FALSE(std::filesystem::exists(DataFilePath));
    EXPECT_TRUE(IsDataChanged());
}

}  // namespace
}  // namespace vq
