// Everything a write's packers refuse is found before the port opens, by
// their own code packing a copy: every value named, as the user numbers the
// entries, with the words the write's packing shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "datamodel/lang_text.h"
#include "image_state.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"
#include "radioimage/write_packing.h"
#include "support/full_document.h"
#include "support/full_settings.h"
#include "support/pack_refusal_cases.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class PackRefusalTest : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        SetSystemCodePage(CodePage::Windows1252);
        base_ = NewCodeplug();
        test::FillEveryList(*base_);
        test::FillEverySetting(*base_);
        for (GroupListRecord& g : base_->GroupLists) g.Name.SetU16(g.Name.U16().substr(0, 16));
        // A short digital contact list keeps the many packings quick.
        for (size_t i = 100; i < base_->DigitalContactList.size(); ++i) base_->DigitalContactList[i].Valid = 0;
    }
    void TearDown() override {
        ResetSystemCodePage();
        ImageStateTest::TearDown();
    }
    // What the write's own packing shows for `doc`, packed as a write packs
    // a copy of the working data; each refusal is shown as a warning.
    std::vector<std::string> WritePackingSays(const Codeplug& doc, const TransferTargetFlags& targets) {
        auto copy = NewCodeplug();
        *copy = doc;
        ScopedRecordingMessages messages;
        ImageJob job{*copy, CommData().Bytes(), targets, {}};
        job.shown = &doc;
        EXPECT_FALSE(PackImage(job));
        for (const RecordingMessageService::Entry& m : messages.Messages()) EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        return messages.Texts();
    }
    test::TempProgramFolder folder_;
    std::unique_ptr<Codeplug> base_;
};

// One case per way a packer refuses a value: the trial names it as the
// write's packing does, leaves the document, the transfer plan and PackOK as
// they were, and a write of only the digital contact list
// still goes when the refused value is not in it.
TEST_F(PackRefusalTest, EveryPackerRefusalIsNamedWithItsValue) {
    ASSERT_EQ(PackRefusal(*base_, {1, 1}), "");
    auto doc = NewCodeplug();
    auto before = NewCodeplug();
    for (const test::PackRefusalCase& c : test::PackRefusalCases()) {
        SCOPED_TRACE(c.refusal);
        const test::ScopedExtendedSwitches switches;
        *doc = *base_;
        c.put(*doc);
        *before = *doc;
        PackOK = true;
        EXPECT_EQ(PackRefusal(*doc, c.targets), c.refusal);
        EXPECT_TRUE(*doc == *before);
        EXPECT_TRUE(PackOK);
        if (c.targets[0] == 0) {
            EXPECT_EQ(PackRefusal(*doc, {1, 0}), "");
        }
        test::ResetImageState();
        EXPECT_EQ(WritePackingSays(*doc, c.targets), std::vector<std::string>{c.refusal});
        test::ResetImageState();
    }
    // The trial marks no block to send.
    *doc = *base_;
    test::PackRefusalCases()[0].put(*doc);
    ASSERT_NE(PackRefusal(*doc, {1, 1}), "");
    EXPECT_TRUE(std::all_of(BlockPass.begin(), BlockPass.end(), [](uint8_t p) { return p == 0; }));
    EXPECT_TRUE(std::all_of(EpmBlockMap.begin(), EpmBlockMap.end(), [](uint8_t p) { return p == 0; }));
}

// Texts and values of several kinds are refused at once, each packer's under
// its name in packing order; the address book's entries are numbered as the
// user sees them, though packing moves them to the front.
TEST_F(PackRefusalTest, SeveralKindsAreRefusedInOneMessage) {
    Codeplug& cp = *base_;
    cp.Channels[2].RX_Fre = -1;
    cp.Channels[7].Power = -1;
    cp.AddressBook[0].Valid = 0;
    cp.AddressBook[1].Valid = 0;
    cp.AddressBook[2].Number.Set("");
    cp.AddressBook[2].Number_Len = 0;
    cp.AddressBook[5].Number.Set("12A4");
    cp.AddressBook[5].Number_Len = 4;
    cp.RadioSettings.Options.Power_On_Text2.Set("你好");
    cp.GpsTemplateText.Set("位置");
    cp.RadioSettings.FiveTone.Tone_Codes[5].Valid = 1;
    cp.RadioSettings.FiveTone.Tone_Codes[5].Text.Set("Ab中");
    cp.RadioSettings.TwoTone.Tone_Codes[2].Valid = 1;
    cp.RadioSettings.TwoTone.Tone_Codes[2].Name.Set("张三");
    cp.TwoToneDecodes[1].Valid = 1;
    cp.TwoToneDecodes[1].Name.Set("Decode 张");
    const std::string expected =
        "SetCommDataByChannelError\nChannel 3: RX_Fre -1\nChannel 8: Power -1\n\n"
        "SetCommDataByCBError_CallID\nAddress book entry 3: Number \"\" (length 0)\n"
        "Address book entry 6: Number \"12A4\" (length 4)\n" +
        GetLangText(97050) +
        "\n\n"
        "SetCommDataByOptionError\nOptions: Power_On_Text2 \"你好\"\nGPS template: Text \"位置\"\n\n"
        "SetCommDataBy5ToneError\nFive-tone code 6: Text \"Ab中\"\n\n"
        "SetCommDataBy2ToneError\nTwo-tone code 3: Name \"张三\"\nTwo-tone decode entry 2: Name \"Decode 张\"";
    EXPECT_EQ(PackRefusal(cp, {1, 1}), expected);
    EXPECT_EQ(PackRefusal(cp, {1, 0}), "");
}

// A packer that refuses many entries names the first few and counts the rest.
TEST_F(PackRefusalTest, ManyRefusedEntriesAreCounted) {
    for (ChannelRecord& c : base_->Channels) {
        c.Valid = 1;
        c.Offset_Fre = -2;
    }
    std::string expected = "SetCommDataByChannelError";
    for (int n = 1; n <= static_cast<int>(PackRefusals::kNamed); ++n)
        expected += "\nChannel " + std::to_string(n) + ": Offset_Fre -2";
    std::string more = GetLangText(98261);
    more.replace(more.find("%1"), 2, std::to_string(kChannelCount - static_cast<int>(PackRefusals::kNamed)));
    EXPECT_EQ(PackRefusal(*base_, {0, 1}), expected + "\n" + more);
}

// Every refused value is named at its place in the lists as the user sees
// them, whichever order the packer meets it in: every group list too long,
// not only the first; contacts refused by their records and by the search
// table (written in key order) in one order, the contacts before the digital
// ones, numbered as shown though packing moves them to the front.
TEST_F(PackRefusalTest, RefusedValuesAreNamedInListOrder) {
    // Radio IDs whose search keys pass four bytes, in an order of their own.
    auto beyondKey = [](size_t i) { return 80000000 + static_cast<int32_t>((37 * i) % 100); };
    auto digitalBeyondKey = [=](Codeplug& cp) {
        for (size_t i = 0; i < 100; ++i) cp.DigitalContactList[i].Radio_ID = beyondKey(i);
    };
    auto named = [&](std::vector<int> entries) {
        std::vector<std::string> lines;
        for (int n : entries)
            lines.push_back("Digital contact " + std::to_string(n) + ": Radio_ID " +
                            std::to_string(beyondKey(static_cast<size_t>(n - 1))));
        return lines;
    };
    struct Case {
        std::string what;
        std::function<void(Codeplug&)> put;
        TransferTargetFlags targets;
        std::string heading;
        std::vector<std::string> named;
        int64_t more = 0;
    };
    const std::string contactError = "SetCommDataByContactError";
    std::vector<std::string> mixed = named({1, 2});
    mixed.push_back("Digital contact 3: Call_Type 300");
    for (const std::string& line : named({3, 4})) mixed.push_back(line);
    mixed.push_back("Digital contact 5: Call_Type 300");
    for (const std::string& line : named({5, 6})) mixed.push_back(line);
    const Case cases[] = {
        {"two group lists too long",
         [](Codeplug& cp) {
             cp.GroupLists[5].Member_Count = 80;
             cp.GroupLists[1].Member_Count = 70;
         },
         {0, 1},
         "SetCommDataByGCallError",
         {"Group list 2: 70 members; a group list holds at most 64",
          "Group list 6: 80 members; a group list holds at most 64"}},
        {"every digital contact's search key too long",
         digitalBeyondKey,
         {1, 0},
         contactError,
         named({1, 2, 3, 4, 5, 6, 7, 8}),
         92},
        {"digital contacts refused by their records and by the search table",
         [=](Codeplug& cp) {
             digitalBeyondKey(cp);
             cp.DigitalContactList[4].Call_Type = 300;
             cp.DigitalContactList[2].Call_Type = 300;
         },
         {1, 0},
         contactError,
         mixed,
         94},
        {"contacts numbered as shown",
         [](Codeplug& cp) {
             cp.Contacts[0].Valid = 0;
             cp.Contacts[2].Call_Type = 300;
             cp.Contacts[3].Radio_ID = 85000000;
             cp.Contacts[5].Radio_ID = -1;
         },
         {0, 1},
         contactError,
         {"Contact 3: Call_Type 300", "Contact 4: Radio_ID 85000000", "Contact 6: Radio_ID -1"}},
        {"contacts before the digital list",
         [](Codeplug& cp) {
             cp.DigitalContactList[1].Radio_ID = 90000000;
             cp.Contacts[9000].Radio_ID = 100000000;
         },
         {1, 1},
         contactError,
         {"Contact 9001: Radio_ID 100000000", "Digital contact 2: Radio_ID 90000000"}},
    };
    auto doc = NewCodeplug();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *doc = *base_;
        c.put(*doc);
        std::string expected = c.heading;
        for (const std::string& line : c.named) expected += "\n" + line;
        if (c.more > 0) {
            std::string more = GetLangText(98261);
            more.replace(more.find("%1"), 2, std::to_string(c.more));
            expected += "\n" + more;
        }
        EXPECT_EQ(PackRefusal(*doc, c.targets), expected);
        test::ResetImageState();
        EXPECT_EQ(WritePackingSays(*doc, c.targets), std::vector<std::string>{expected});
        test::ResetImageState();
    }
}

}  // namespace
}  // namespace vq
