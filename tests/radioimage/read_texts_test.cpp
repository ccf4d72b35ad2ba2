// Texts a radio holds longer than the document's fields: the read keeps their
// first characters and names each, as the radio held it, with the other
// values it took in; a text that fills its field exactly is kept whole
// without a word.
#include "radioimage/read_texts.h"

#include <gtest/gtest.h>

#include "datafile/field_io.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "image_state.h"
#include "long_read_texts.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"
#include "read_notice.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

constexpr TransferTargetFlags kBoth{1, 1};

// The text each field of test::LongReadFields() keeps after a read.
std::string Kept(const Codeplug& d, size_t k) {
    const ContactRecord& c = d.Contacts[0];
    const ContactRecord& g = d.DigitalContactList[0];
    const std::string texts[] = {
        d.RadioIds[0].Name.Str(),
        d.Zones[0].Name.Str(),
        d.ScanLists[0].Name.Str(),
        d.AddressBook[0].Name.Str(),
        c.Name.Str(),
        c.City.Str(),
        c.Call_Sign.Str(),
        c.State.Str(),
        c.Country.Str(),
        c.Remarks.Str(),
        g.Name.Str(),
        g.City.Str(),
        g.Call_Sign.Str(),
        g.State.Str(),
        g.Country.Str(),
        g.Remarks.Str(),
        d.TwoToneDecodes[0].Name.Str(),
        d.Aprs.Path.Str(),
        d.Aprs.TX_Text.Str(),
        d.RadioSettings.Alarm.Name.Str(),
        d.RadioSettings.Alarm.City.Str(),
    };
    return texts[k];
}

class ReadTexts : public test::DocumentKeepingTest {
protected:
    void SetUp() override {
        DocumentKeepingTest::SetUp();
        SetSystemCodePage(CodePage::Windows1252);
        InitAllData();
    }
    void TearDown() override {
        ResetSystemCodePage();
        DocumentKeepingTest::TearDown();
    }
    // The image a write of one entry of each list leaves, with `texts` put
    // where the radio holds them.
    static void ImageHolding(const std::vector<std::string>& texts) {
        ClearImage();
        auto doc = NewDocument();
        test::UseOneEntryOfEach(*doc);
        ImageJob job{*doc, CommData().Bytes(), kBoth, {}};
        ASSERT_TRUE(PackImage(job));
        test::PutTexts(
            [](uint32_t address, std::span<const uint8_t> bytes) {
                std::copy(bytes.begin(), bytes.end(), CommData().data() + address);
            },
            texts);
    }
    test::TempProgramFolder folder_;
};

// Each field on its own: one character more than the field keeps is named as
// the radio held it, and the field keeps the first characters; a text that
// fills the field is kept whole, and the read says nothing.
TEST_F(ReadTexts, EachTextLongerThanItsFieldIsNamedAndOneThatFillsItIsNot) {
    const auto& fields = test::LongReadFields();
    for (size_t k = 0; k < fields.size(); ++k) {
        const test::LongReadField& f = fields[k];
        SCOPED_TRACE(f.where);
        std::vector<std::string> texts(fields.size());
        const std::string longer = test::LettersFor(k, f.room + 1);
        texts[k] = longer;
        ImageHolding(texts);
        {
            ScopedRecordingMessages messages;
            ASSERT_TRUE(ApplyRadioRead(kBoth, 0, GetBandRangeText(0)));
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{test::ReadNotice(
                                            1, {test::kReadTextCut},
                                            std::string("\n") + f.where + " \"" + longer + "\"" +
                                                std::string(kNowArrow) + "\"" + longer.substr(0, f.room) + "\"")});
            EXPECT_EQ(Kept(WorkingData(), k), longer.substr(0, f.room));
        }
        texts[k] = test::LettersFor(k, f.room);
        ImageHolding(texts);
        {
            ScopedRecordingMessages messages;
            ASSERT_TRUE(ApplyRadioRead(kBoth, 0, GetBandRangeText(0)));
            EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
            EXPECT_EQ(Kept(WorkingData(), k), texts[k]);
        }
    }
}

// Names in the image code page are counted in characters, as the field keeps
// them: 16 characters in 17 bytes fit a zone's name, a contact's 18 bytes
// can hold 17 characters, the last a Chinese one; blanks after the last
// character do not make a text longer.
TEST_F(ReadTexts, CharactersAreCountedAsTheFieldKeepsThem) {
    const auto& fields = test::LongReadFields();
    const struct Case {
        size_t field;
        std::string bytes;
        const char* named;  // the text as named, null when not
    } cases[] = {
        {1, EncodeText("区", CodePage::Gbk) + std::string(15, 'a'), nullptr},
        {1, "a" + EncodeText("一二三四五六七八", CodePage::Gbk), nullptr},
        {1, std::string(16, 'z') + " ", nullptr},
        {4, std::string(16, 'z') + "  ", nullptr},
        {4, std::string(16, 'a') + EncodeText("区", CodePage::Gbk), "aaaaaaaaaaaaaaaa区"},
        {10, std::string(16, 'a') + EncodeText("区", CodePage::Gbk), "aaaaaaaaaaaaaaaa区"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fields[c.field].where + (" " + c.bytes));
        std::vector<std::string> texts(fields.size());
        texts[c.field] = c.bytes;
        ImageHolding(texts);
        ScopedRecordingMessages messages;
        ASSERT_TRUE(ApplyRadioRead(kBoth, 0, GetBandRangeText(0)));
        if (!c.named) {
            EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
            continue;
        }
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{test::ReadNotice(
                                        1, {test::kReadTextCut},
                                        std::string("\n") + fields[c.field].where + " \"" + c.named + "\"" +
                                            std::string(kNowArrow) + "\"" + std::string(16, 'a') + "\"")});
        EXPECT_EQ(Kept(WorkingData(), c.field), std::string(16, 'a'));
    }
}

}  // namespace
}  // namespace vq
