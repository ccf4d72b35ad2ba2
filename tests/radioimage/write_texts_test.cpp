// The texts a write changes on their way to the radio, found before anything
// is sent.
#include "radioimage/write_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datamodel/defaults.h"
#include "image_state.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"
#include "support/full_document.h"
#include "support/full_settings.h"

namespace vq {
namespace {

constexpr TransferTargetFlags kBoth{1, 1};

// A record text put into a document, what the radio is to hold of it, and
// where the question names it.
struct TextCase {
    const char* where;
    const char* text;
    const char* radio;
    void (*set)(Codeplug&, const std::string&);
    std::string (*get)(const Codeplug&);
};

#define AT(field) \
    [](Codeplug& cp, const std::string& t) { cp.field.Set(t); }, [](const Codeplug& cp) { return cp.field.Str(); }

// Every list holds one text the radio cannot keep as it stands: a letter
// GBK lacks, or a name GBK makes longer than the field's room.
std::vector<TextCase> RecordTextCases() {
    return {
        {"Channel 3: Name", "Straße", "Stra?e", AT(Channels[2].Name)},
        {"Radio ID 5: Name", "Malmö Hbf", "Malm? Hbf", AT(RadioIds[4].Name)},
        {"Zone 7: Name", "Café Zürich Nord", "Café Zürich No", AT(Zones[6].Name)},
        {"Scan list 2: Name", "Øresund", "?resund", AT(ScanLists[1].Name)},
        {"Address book entry 4: Name", "São Paulo", "S?o Paulo", AT(AddressBook[3].Name)},
        {"Contact 9: City", "Zürich Süd Ost", "Zürich Süd Os", AT(Contacts[8].City)},
        {"Contact 9: Call_Sign", "DL1ÄB", "DL1?B", AT(Contacts[8].Call_Sign)},
        {"Preset message 2: Text", nullptr, nullptr, AT(PresetMessages[1].Text)},
        {"Group list 3: Name", "Grüße", "Grü?e", AT(GroupLists[2].Name)},
        {"Digital contact 12: Name", "約翰‧史密斯", "約翰?史密斯", AT(DigitalContactList[11].Name)},
        {"Digital contact 160000: Remarks", "Ærøskøbing", "?r?sk?bing", AT(DigitalContactList[159999].Remarks)},
        {"Roaming channel 4: Name", "Ærø Havn", "?r? Havn", AT(RoamChannels[3].Name)},
        {"Status message 1: Text", "Außer Dienst", "Au?er Dienst", AT(RadioSettings.OneKey.Status_Messages[0].Text)},
        {"Alarm: Name", "Øystein", "?ystein", AT(RadioSettings.Alarm.Name)},
    };
}

// 199 letters and an "é", which takes two bytes in GBK: the radio keeps the
// 199 letters of a 200-character message.
const std::string kLongMessage = std::string(199, 'x') + "é";

class WriteTexts : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        SetSystemCodePage(CodePage::Windows1252);
        cp_ = NewCodeplug();
        test::FillEveryList(*cp_);
        test::FillEverySetting(*cp_);
        // Group-list names within the radio's 16 bytes, a status message in use.
        for (GroupListRecord& g : cp_->GroupLists) g.Name.SetU16(g.Name.U16().substr(0, 16));
        cp_->RadioSettings.OneKey.Status_Messages[0].Valid = 1;
        cp_->RadioSettings.OneKey.Status_Messages[0].Text.Set("On duty");
    }
    void TearDown() override {
        ResetSystemCodePage();
        ImageStateTest::TearDown();
    }
    void PutCases() {
        for (const TextCase& c : RecordTextCases()) c.set(*cp_, c.text ? c.text : kLongMessage);
    }
    std::unique_ptr<Codeplug> cp_;
};

std::vector<std::string> Wheres(const ChangedWriteTexts& found) {
    std::vector<std::string> r;
    for (const ChangedWriteText& t : found.first) r.push_back(t.where);
    return r;
}

TEST_F(WriteTexts, EveryListNamesWhatTheRadioWillHoldAndAReadBringsItBack) {
    ASSERT_EQ(FindChangedWriteTexts(*cp_, kBoth).count, 0);
    PutCases();
    const std::vector<TextCase> cases = RecordTextCases();
    const ChangedWriteTexts found = FindChangedWriteTexts(*cp_, kBoth, 100);
    ASSERT_EQ(found.count, static_cast<int64_t>(cases.size()));
    ASSERT_EQ(found.first.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].where);
        EXPECT_EQ(found.first[i].where, cases[i].where);
        EXPECT_EQ(found.first[i].text, cases[i].text ? cases[i].text : kLongMessage);
        EXPECT_EQ(found.first[i].radio, cases[i].radio ? cases[i].radio : std::string(199, 'x'));
    }
    // Five are named unless asked for more; the count is of all.
    EXPECT_EQ(FindChangedWriteTexts(*cp_, kBoth).first.size(), ChangedWriteTexts::kNamed);

    // What the packers send and a read brings back is what was foretold.
    ImageJob job{*cp_, CommData().Bytes(), kBoth, {}};
    ASSERT_TRUE(PackImage(job));
    auto read = NewCodeplug();
    *read = *cp_;
    ModelReadOK = true;
    ImageJob back{*read, CommData().Bytes(), kBoth, {}};
    ASSERT_TRUE(UnpackImage(back));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].where);
        EXPECT_EQ(cases[i].get(*read), found.first[i].radio);
    }
}

TEST_F(WriteTexts, OnlyTheChosenTargetsTextsCount) {
    PutCases();
    const ChangedWriteTexts digital = FindChangedWriteTexts(*cp_, {1, 0});
    EXPECT_EQ(Wheres(digital),
              (std::vector<std::string>{"Digital contact 12: Name", "Digital contact 160000: Remarks"}));
    EXPECT_EQ(digital.count, 2);
    const ChangedWriteTexts other = FindChangedWriteTexts(*cp_, {0, 1}, 100);
    EXPECT_EQ(other.count, static_cast<int64_t>(RecordTextCases().size()) - 2);
    for (const std::string& where : Wheres(other)) EXPECT_EQ(where.find("Digital"), std::string::npos) << where;
    EXPECT_EQ(FindChangedWriteTexts(*cp_, {0, 0}).count, 0);
}

TEST_F(WriteTexts, EntriesNotSentAndTextsThatArriveAsTheyStandCountNothing) {
    // Free entries and a group list without members are not sent.
    PutCases();
    cp_->Channels[2].Valid = 0;
    cp_->GroupLists[2].Member_Count = 0;
    const ChangedWriteTexts found = FindChangedWriteTexts(*cp_, kBoth, 100);
    for (const std::string& where : Wheres(found)) {
        EXPECT_NE(where, "Channel 3: Name");
        EXPECT_NE(where, "Group list 3: Name");
    }
    EXPECT_EQ(found.count, static_cast<int64_t>(RecordTextCases().size()) - 2);

    // Names GBK holds within the room: Chinese names of 8 characters (16
    // bytes), "é" and "ü" that fit, a text that fills its field exactly.
    auto plain = NewCodeplug();
    *plain = *cp_;
    for (CodePage system : {CodePage::Windows1252, CodePage::Gbk, CodePage::Big5}) {
        SetSystemCodePage(system);
        *cp_ = *plain;
        cp_->Channels[2].Valid = 1;
        cp_->GroupLists[2].Member_Count = 1;
        for (const TextCase& c : RecordTextCases())
            c.set(*cp_, std::string(c.where).find("Call_Sign") != std::string::npos ? "中文联系" : "中文联系人名字测");
        cp_->Zones[6].Name.Set("Café Zürich");
        cp_->RadioSettings.Alarm.Name.Set("José Müller");
        cp_->Contacts[8].City.Set("ABCDEFGHIJKLMNO");
        const ChangedWriteTexts found = FindChangedWriteTexts(*cp_, kBoth);
        EXPECT_EQ(found.count, 0) << CodePageName(system) << " " << (found.first.empty() ? "" : found.first[0].where);
    }
}

TEST(RadioFormOfText, CutsOnWholeCharactersAndMarksMissingOnes) {
    EXPECT_EQ(RadioFormOfText(u"Straße", 16), u"Stra?e");
    EXPECT_EQ(RadioFormOfText(u"Café Zürich Nord", 16), u"Café Zürich No");
    EXPECT_EQ(RadioFormOfText(u"中文中文中文中文中", 16), u"中文中文中文中文");
    // The cut leaves a blank at the end, which the document would not keep.
    EXPECT_EQ(RadioFormOfText(u"ééééééé Abc", 15), u"ééééééé");
    EXPECT_EQ(RadioFormOfText(u"", 16), u"");
}

// The look-up by character lengths says what converting the text says, for
// every character on its own (in a room of two bytes and of one) and next
// to its neighbour. Texts come trimmed: none ends in a blank.
TEST(RadioFormOfText, TheLookUpAgreesWithTheConverterForEveryCharacter) {
    for (uint32_t u = 1; u < 0x10000; ++u) {
        if (u == ' ') continue;
        const char16_t pair[2] = {static_cast<char16_t>(u), static_cast<char16_t>(u == 0xFFFF ? u'A' : u + 1)};
        for (int width : {1, 2}) {
            const std::u16string_view one(pair, 1);
            ASSERT_EQ(ReachesRadioAsItStands(one, width), RadioFormOfText(one, width) == one)
                << std::hex << u << " in " << width;
        }
        if (u % 97 == 0) {
            const std::u16string_view two(pair, 2);
            ASSERT_EQ(ReachesRadioAsItStands(two, 4), RadioFormOfText(two, 4) == two) << std::hex << u;
        }
    }
    // A character beyond the basic plane, as its two halves.
    const std::u16string emoji = u"A\U0001F600";
    EXPECT_EQ(ReachesRadioAsItStands(emoji, 16), RadioFormOfText(emoji, 16) == emoji);
}

}  // namespace
}  // namespace vq
