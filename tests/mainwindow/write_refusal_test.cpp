// The checks before a write: lists that must not be empty, settings texts
// the radio cannot take, texts the radio would hold changed.
#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "mainwindow/radio_commands.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radiolink/link_state.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

TEST(WriteRefusal, OnlyOtherDataNeedsRadioIdsContactsAndZones) {
    test::TempProgramFolder folder;
    auto cp = NewCodeplug();
    const auto empty = [](int32_t list) { return GetLangText(list) + " " + GetLangText(99125); };
    TransferTargets = {0, 1};
    // Every empty list at once, in the order the kinds are packed: radio
    // IDs, zones, then the contacts, whose packer runs last.
    EXPECT_EQ(WriteRefusal(*cp), empty(12001) + "\n\n" + empty(12002) + "\n\n" + empty(12005));
    cp->RadioIds[249].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), empty(12002) + "\n\n" + empty(12005));
    cp->Contacts[9999].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), empty(12002));
    cp->Zones[0].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), "");
    cp->Contacts[9999].Valid = 0;
    EXPECT_EQ(WriteRefusal(*cp), empty(12005));
    // The digital contact list alone: nothing is checked.
    TransferTargets = {1, 0};
    EXPECT_EQ(WriteRefusal(*NewCodeplug()), "");
    EXPECT_TRUE(AnyTransferTarget());
    TransferTargets = {0, 0};
    EXPECT_FALSE(AnyTransferTarget());
    TransferTargets = {0, 1};
}

// Empty lists are named in the one message with every value the packers
// refuse, each list where its kind is packed: a channel's refusal before
// the radio IDs, an address-book entry's between the zones and the
// contacts. The check changes nothing of the document.
TEST(WriteRefusal, NamesEmptyListsWithEveryOtherRefusal) {
    test::TempProgramFolder folder;
    auto cp = NewCodeplug();
    cp->AddressBook[1].Valid = 1;
    cp->AddressBook[1].Number.Set("555F");
    cp->AddressBook[1].Number_Len = 4;
    auto before = NewCodeplug();
    *before = *cp;
    const auto empty = [](int32_t list) { return GetLangText(list) + " " + GetLangText(99125); };
    const std::string addressBook = "SetCommDataByCBError_CallID\nAddress book entry 2: Number \"555F\" (length 4)";
    TransferTargets = {0, 1};
    cp->Contacts[0].Valid = 1;
    before->Contacts[0].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), empty(12001) + "\n\n" + empty(12002) + "\n\n" + addressBook);
    EXPECT_TRUE(*cp == *before);
    cp->Contacts[0].Valid = 0;
    cp->Channels[2].Valid = 1;
    cp->Channels[2].Power = -1;
    EXPECT_EQ(WriteRefusal(*cp), "SetCommDataByChannelError\nChannel 3: Power -1\n\n" + empty(12001) + "\n\n" +
                                     empty(12002) + "\n\n" + addressBook + "\n\n" + empty(12005));
    TransferTargets = {1, 0};
    EXPECT_EQ(WriteRefusal(*cp), "");
    TransferTargets = {0, 1};
}

// A settings text the radio cannot take refuses the write as its packer
// would, once the lists hold what a write needs; not without "Other Data",
// which the digital contact list alone does not send.
TEST(WriteRefusal, NamesASettingsTextTheWriteCannotSend) {
    test::TempProgramFolder folder;
    SetSystemCodePage(CodePage::Windows1252);
    auto cp = NewCodeplug();
    cp->RadioSettings.TwoTone.Tone_Codes[2].Valid = 1;
    cp->RadioSettings.TwoTone.Tone_Codes[2].Name.Set("北京");
    TransferTargets = {0, 1};
    const auto empty = [](int32_t list) { return GetLangText(list) + " " + GetLangText(99125); };
    EXPECT_EQ(WriteRefusal(*cp), empty(12001) + "\n\n" + empty(12002) +
                                     "\n\nSetCommDataBy2ToneError\nTwo-tone code 3: Name \"北京\"\n\n" + empty(12005));
    cp->RadioIds[0].Valid = 1;
    cp->Contacts[0].Valid = 1;
    cp->Zones[0].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), "SetCommDataBy2ToneError\nTwo-tone code 3: Name \"北京\"");
    TransferTargets = {1, 0};
    EXPECT_EQ(WriteRefusal(*cp), "");
    TransferTargets = {0, 1};
    cp->RadioSettings.TwoTone.Tone_Codes[2].Name.Set("Beijing");
    EXPECT_EQ(WriteRefusal(*cp), "");
    // An address-book entry without digits is refused with what to do, and
    // the refusals of every packer come together.
    cp->AddressBook[1].Valid = 1;
    cp->RadioSettings.TwoTone.Tone_Codes[2].Name.Set("北京");
    EXPECT_EQ(WriteRefusal(*cp), "SetCommDataByCBError_CallID\nAddress book entry 2: Number \"\" (length 0)\n" +
                                     GetLangText(97050) +
                                     "\n\nSetCommDataBy2ToneError\nTwo-tone code 3: Name \"北京\"");
    TransferTargets = {1, 0};
    EXPECT_EQ(WriteRefusal(*cp), "");
    TransferTargets = {0, 1};
    ResetSystemCodePage();
}

}  // namespace
}  // namespace vq

namespace vq {
namespace {

// The question about texts the radio will hold changed: asked only when there
// are any; Yes goes on, No stops; a question nobody can answer stops.
TEST(ConfirmWriteTexts, AsksOnlyAboutChangedTextsAndNoStops) {
    test::TempProgramFolder folder;
    auto cp = NewCodeplug();
    TransferTargets = {0, 1};
    {
        ScopedRecordingMessages messages;
        EXPECT_TRUE(ConfirmWriteTexts(*cp));
        EXPECT_TRUE(messages.Messages().empty());
    }
    cp->Channels[0].Valid = 1;
    cp->Channels[0].Name.Set("Straße");
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        ScopedRecordingMessages messages;
        messages.QueueAnswer(answer);
        EXPECT_EQ(ConfirmWriteTexts(*cp), answer == MsgResult::Yes);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNoDefaultNo);
        EXPECT_NE(messages.Texts()[0].find("Channel 1: Name \"Straße\" \xE2\x86\x92 \"Stra?e\""), std::string::npos);
    }
    // Only the digital contact list chosen: the channel's name is not sent.
    TransferTargets = {1, 0};
    {
        ScopedRecordingMessages messages;
        EXPECT_TRUE(ConfirmWriteTexts(*cp));
        EXPECT_TRUE(messages.Messages().empty());
    }
    TransferTargets = {0, 1};
    // Without windows nobody answers: the write does not go on.
    MessageService* windows = SetMessageService(nullptr);
    EXPECT_FALSE(ConfirmWriteTexts(*cp));
    SetMessageService(windows);
}

}  // namespace
}  // namespace vq
