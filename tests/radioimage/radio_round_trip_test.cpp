// Writes to the simulated radio and reads from it through the real link
// engine, the radio's transfer plan and the memory image; the frames go to
// the radio in the process, as whole images are moved here many times.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "image_state.h"
#include "long_read_texts.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/channel_image.h"
#include "radioimage/image_drivers.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "read_notice.h"
#include "support/full_codeplug.h"
#include "support/full_document.h"
#include "support/full_settings.h"
#include "support/link_harness.h"
#include "support/radio_loading.h"
#include "support/radio_sim.h"
#include "support/scoped_locale.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

using test::SimFrame;

// The document's part of an exchange, as the windows' hooks do it.
class DocumentHooks : public test::RecordingHooks {
public:
    bool PackImage() override {
        ++packs;
        return vq::PackImage(*this);
    }
    bool ApplyRead() override {
        ++applied;
        return ApplyRadioRead();
    }
    void ReadDataToWrite(bool over) override { phases.push_back(over ? "read over" : "read"); }
    void OrderDataToWrite(bool over) override { phases.push_back(over ? "order over" : "order"); }
    std::vector<std::string> phases;
};

class RadioRoundTrip : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        SetSystemCodePage(CodePage::Windows1252);
        test::ResetLinkGlobals();
        comPort = radio_.DevicePath();
        before_ = NewCodeplug();
        ASSERT_TRUE(CopyCodeplug(WorkingData(), *before_));
        // The radio holds what a write of factory data leaves in it.
        InitAllData();
        ASSERT_TRUE(test::LoadRadioWith(radio_, WorkingData()));
        test::ResetImageState();
    }
    void TearDown() override {
        CopyCodeplug(*before_, WorkingData());
        TakeDataSnapshot();
        test::ResetLinkGlobals();
        BandText = GetBandRangeText(0);
        ParseBandString();
        ResetSystemCodePage();
        ImageStateTest::TearDown();
    }
    bool Run(int kind) {
        ClearImage();
        return test::RunInProcessExchange(kind, plan_, CommData(), hooks_);
    }
    std::string Text(int key) { return GetLangText(key); }
    // Writes the document to the radio, which takes it with no other word.
    void WriteCompletes() {
        messages_.Clear();
        ASSERT_TRUE(Run(SessionWriteRadio));
        EXPECT_EQ(messages_.Texts(), std::vector<std::string>{Text(2005)});
    }
    // Saves what was read without a question, loads it again without a word
    // and checks it with `expectRead` once more.
    void SaveAndLoadAgain(const std::function<void(const char*)>& expectRead) {
        const std::string path = folder_.File("read.rdt");
        DataFilePath = path;
        messages_.Clear();
        ASSERT_TRUE(StoreDataFile());
        EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Save File OK"});
        InitAllData();
        messages_.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        EXPECT_TRUE(messages_.Texts().empty());
        expectRead("loaded");
    }

    test::TempProgramFolder folder_;
    ScopedRecordingMessages messages_;
    test::RadioSim radio_;
    BlockPassPlan plan_;
    DocumentHooks hooks_;
    std::unique_ptr<Codeplug> before_;
};

void Normalise(Codeplug& cp) {
    test::NormaliseFourKindNames(cp);
    test::NormaliseSettingTexts(cp);
    test::NormaliseContactTexts(cp.Contacts);
    test::NormaliseContactTexts(cp.DigitalContactList);
}

TEST_F(RadioRoundTrip, AWholeCodeplugAtCapacityReadsBackEqual) {
    test::FillFourKinds(WorkingData());
    test::FillEverySetting(WorkingData());
    auto sent = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *sent));

    ASSERT_TRUE(Run(SessionWriteRadio));
    ASSERT_EQ(messages_.Texts(), std::vector<std::string>{Text(2005)});
    // Exactly the blocks the packers marked went to the radio.
    const auto marked = std::count(BlockPass.begin(), BlockPass.end(), uint8_t{RecordPass});
    EXPECT_EQ(radio_.Count(SimFrame::Write), marked);
    const std::vector<uint8_t> written(BlockPass.begin(), BlockPass.end());
    EXPECT_EQ(hooks_.packs, 1);

    // Another document, then the read.
    test::FillFourKinds(WorkingData(), 11);
    test::FillEverySetting(WorkingData(), 11);
    WorkingData().Channels[4000].Name = sent->Channels[4000].Name;
    WorkingData().Channels[4001].Name = sent->Channels[4001].Name;
    auto before = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *before));
    ASSERT_TRUE(Run(SessionReadRadio));
    // Between the two, what the read took in (below).
    const std::vector<std::string> said = messages_.Texts();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said.front(), Text(2005));
    EXPECT_EQ(said.back(), Text(2004));
    // Every block written with data in it was read back (with the index areas
    // of the kinds still to come, which the erased radio shows as all in use),
    // but for what only the radio uses: the slot-table entries of free
    // contacts (a read fetches those of used ones) and the contact search table.
    const auto notRead = [](uint32_t b) {
        const uint32_t a = 16 * b;
        return (a >= 0x2600010 && a < 0x2600000 + 4 * 10000) || (a >= 0x4280000 && a < 0x4280000 + 8 * 10000);
    };
    for (uint32_t b = 0; b < kImageBlockCount; ++b) {
        if (written[b] != RecordPass || notRead(b)) continue;
        const auto block = radio_.Peek(16 * b, 16);
        if (std::all_of(block.begin(), block.end(), [](uint8_t v) { return v == 0; })) continue;
        ASSERT_GE(radio_.CountAt(SimFrame::Read, 16 * b), 1) << std::hex << 16 * b;
    }

    auto got = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *got));
    test::KeepWhatTheImageDoesNotCarry(*sent, *before);
    // Channels naming a contact the radio holds have taken it; the others
    // still wait for theirs.
    for (ChannelRecord& c : sent->Channels)
        if (IsUsed(sent->Contacts[static_cast<size_t>(c.Call_ID_Index)].Valid)) c.Contact_Ref = -1;
    // The read takes in what an open of its data file would take (the fill's
    // values stand for bits, such as a scan list option of 2) and names it.
    EXPECT_EQ(said[1], test::TakenAsARead(*sent).at(0));
    Normalise(*got);
    Normalise(*sent);
    for (int n = 0; n < kChannelCount; ++n) ASSERT_EQ(got->Channels[n], sent->Channels[n]) << "channel " << n;
    EXPECT_EQ(got->RadioIds, sent->RadioIds);
    EXPECT_EQ(got->Zones, sent->Zones);
    EXPECT_EQ(got->ScanLists, sent->ScanLists);
    EXPECT_EQ(got->PresetMessages, sent->PresetMessages);
    EXPECT_EQ(got->FmChannels, sent->FmChannels);
    EXPECT_EQ(got->EncryptionCodes, sent->EncryptionCodes);
    EXPECT_EQ(got->AutoRepeaterOffsets, sent->AutoRepeaterOffsets);
    EXPECT_EQ(got->RoamChannels, sent->RoamChannels);
    EXPECT_EQ(got->TwoToneDecodes, sent->TwoToneDecodes);
    EXPECT_EQ(got->AlertTones, sent->AlertTones);
    EXPECT_EQ(got->AutoRepeaterRanges, sent->AutoRepeaterRanges);
    EXPECT_EQ(got->Aprs, sent->Aprs);
    EXPECT_EQ(got->GpsTemplateText, sent->GpsTemplateText);
    const RadioSettingsRecord& g = got->RadioSettings;
    const RadioSettingsRecord& e = sent->RadioSettings;
    EXPECT_EQ(g.Options, e.Options);
    EXPECT_EQ(g.Alarm, e.Alarm);
    EXPECT_EQ(g.Dtmf, e.Dtmf);
    EXPECT_EQ(g.TwoTone, e.TwoTone);
    EXPECT_EQ(g.FiveTone, e.FiveTone);
    // And nothing else of the document moved.
    EXPECT_TRUE(static_cast<const CodeplugLists&>(*got) == *sent);
    EXPECT_TRUE(IsUntitled);
    EXPECT_EQ(SavedData().Channels, WorkingData().Channels);
}

TEST_F(RadioRoundTrip, ARadioImageThatCannotBeReadLeavesTheDocument) {
    // Radio ID 3 in use, its digits damaged.
    radio_.Fill(0x24C1320, 1, 0x08);
    radio_.Fill(0x2580060, 4, 0x9A);
    WorkingData().Zones[0].Name.Set("Mine");
    auto mine = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *mine));
    ASSERT_TRUE(Run(SessionReadRadio));
    ASSERT_EQ(messages_.Texts().size(), 2u);
    EXPECT_EQ(messages_.Texts()[0].substr(0, 43), "GetPersonFromCommData_Error:3---2580060\r\n9A");
    EXPECT_EQ(messages_.Texts()[1], Text(2006));
    EXPECT_TRUE(WorkingData() == *mine);
    EXPECT_EQ(SessionKind, SessionIdle);
    EXPECT_EQ(PortHandle, 0);

    // The program goes on: the next read of a sound radio is taken.
    radio_.Fill(0x2580060, 4, 0x12);
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(messages_.Texts().back(), Text(2004));
    EXPECT_EQ(WorkingData().RadioIds[3].Radio_ID, 12121212);
}

// Both contact lists, the group lists and the address book at capacity, with
// every text at its full width, through the radio and back.
TEST_F(RadioRoundTrip, FullContactListsComeBackThroughTheRadio) {
    auto full = NewCodeplug();
    test::FillEveryList(*full);
    Codeplug& doc = WorkingData();
    doc.Contacts = full->Contacts;
    doc.DigitalContactList = full->DigitalContactList;
    doc.GroupLists = full->GroupLists;
    doc.AddressBook = full->AddressBook;
    // Half the contacts are not in the digital list, so both search tables
    // are full of keys.
    for (int i = 0; i < kContactCount; i += 2) doc.Contacts[i].Radio_ID = 1000000 + i;
    OneKeyEntry& key = doc.RadioSettings.OneKey.One_Keys[3];
    key.Key_Choice = 2;
    key.Contact_No = 10000;
    doc.Channels[1].Call_ID_Index = doc.Channels[1].Contact_Ref = 9999;
    auto sent = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(doc, *sent));

    TransferTargets = {1, 1};
    ASSERT_TRUE(Run(SessionWriteRadio));
    ASSERT_EQ(messages_.Texts(), std::vector<std::string>{Text(2005)});
    EXPECT_EQ(hooks_.phases, (std::vector<std::string>{"read", "read over", "order", "order over"}));

    // A read into the factory data. It takes in what an open of its data
    // file would take (group lists hold contacts that are no group calls)
    // and names it.
    InitAllData();
    ASSERT_TRUE(Run(SessionReadRadio));
    std::vector<std::string> said{Text(2005)};
    for (const std::string& text : test::TakenAsARead(*sent)) said.push_back(text);
    said.push_back(Text(2004));
    ASSERT_EQ(messages_.Texts(), said);

    auto got = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *got));
    for (Codeplug* cp : {got.get(), sent.get()}) {
        Normalise(*cp);
        // Only the first 16 bytes of a group list's name travel.
        for (GroupListRecord& g : cp->GroupLists) g.Name.SetU16(g.Name.U16().substr(0, 16));
    }
    for (int i = 0; i < kContactCount; ++i) ASSERT_EQ(got->Contacts[i], sent->Contacts[i]) << "contact " << i;
    for (int i = 0; i < kDigitalContactCount; ++i)
        ASSERT_EQ(got->DigitalContactList[i], sent->DigitalContactList[i]) << "digital contact " << i;
    EXPECT_EQ(got->GroupLists, sent->GroupLists);
    EXPECT_EQ(got->AddressBook, sent->AddressBook);
    EXPECT_EQ(got->RadioSettings.OneKey.One_Keys[3], sent->RadioSettings.OneKey.One_Keys[3]);
    EXPECT_EQ(got->Channels[1].Call_ID_Index, 9999);
    EXPECT_EQ(got->Channels[1].Contact_Ref, -1);
}

// Texts a radio hands over that the data file cannot hold as they are: code
// 127 in contact texts, and a name filling all 17 bytes the read takes where
// the file holds 16. The read takes them as the file holds them and names
// them as they were; control codes stay. The document then saves without a
// question and loads again as read.
TEST_F(RadioRoundTrip, TextsTheDataFileCannotHoldAreTakenAsItHoldsThem) {
    SetSystemCodePage(CodePage::Gbk);
    Codeplug& doc = WorkingData();
    ContactRecord& contact = doc.Contacts[0];
    contact.Valid = 1;
    contact.ID = 1;
    contact.Radio_ID = 1001;
    contact.Name.Set(
        "A\x7F"
        "B");
    contact.City.Set("x\x01y\x1F");
    contact.Call_Sign.Set("\tQ");
    ContactRecord& digital = doc.DigitalContactList[0];
    digital.Valid = 1;
    digital.ID = 1;
    digital.Radio_ID = 96552;
    digital.City.Set("C\x7F\x02ty");
    RadioIdRecord& radioId = doc.RadioIds[0];
    radioId.Valid = 1;
    radioId.Radio_ID = 1234567;
    radioId.Name.Set("Mine");
    TransferTargets = {1, 1};
    ASSERT_TRUE(Run(SessionWriteRadio));
    const std::string name = EncodeText("a一二三四五六七八", CodePage::Gbk);
    ASSERT_EQ(name.size(), 17u);
    radio_.Poke(0x2580005, std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));

    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(
        messages_.Texts(),
        (std::vector<std::string>{
            test::ReadNotice(3, {test::kReadTextCut, test::kReadCode127},
                             "\nRadio ID 1: Name \"a一二三四五六七八\" \u2192 \"a一二三四五六七\"\nContact 1: Name "
                             "\"A<U+007F>B\" \u2192 \"A?B\"\nDigital contact 1: City \"C<U+007F><U+0002>ty\" \u2192 "
                             "\"C?<U+0002>ty\""),
            Text(2004)}));
    auto expectRead = [&](const char* when) {
        SCOPED_TRACE(when);
        const Codeplug& read = WorkingData();
        EXPECT_EQ(read.RadioIds[0].Name.Str(), "a一二三四五六七");
        EXPECT_EQ(read.Contacts[0].Name.Str(), "A?B");
        EXPECT_EQ(read.Contacts[0].City.Str(), "x\x01y\x1F");
        EXPECT_EQ(read.Contacts[0].Call_Sign.Str(), "\tQ");
        EXPECT_EQ(read.DigitalContactList[0].City.Str(), "C?\x02ty");
        EXPECT_FALSE(IsDataChanged());
    };
    expectRead("read");
    SaveAndLoadAgain(expectRead);
}

// Numbers a radio hands over that the data file cannot hold: a contact's call
// type and ring style beyond their two bits, a radio ID of eight digits
// beyond the file's 24 bits. The read takes what a new document holds there
// and names them as read; the document then saves and loads again as read.
TEST_F(RadioRoundTrip, NumbersTheDataFileCannotHoldAreTakenAsANewDocumentHoldsThem) {
    Codeplug& doc = WorkingData();
    ContactRecord& contact = doc.Contacts[1];
    contact.Valid = 1;
    contact.ID = 2;
    contact.Call_Type = 5;
    contact.Ring_Flag = 9;
    contact.Radio_ID = 20000000;
    contact.Name.Set("Wide");
    ContactRecord& digital = doc.DigitalContactList[0];
    digital.Valid = 1;
    digital.ID = 1;
    digital.Radio_ID = 30000000;
    digital.Name.Set("Far");
    TransferTargets = {1, 1};
    ASSERT_TRUE(Run(SessionWriteRadio));

    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(
        messages_.Texts(),
        (std::vector<std::string>{
            test::ReadNotice(4, {test::kReadNewValue},
                             "\nContact 2: Call Type = 5 \u2192 Private Call\nContact 2: Call Alert = 9 \u2192 "
                             "None\nContact 2: Radio ID = 20000000 \u2192 2\nDigital contact 1: Radio ID = 30000000 "
                             "\u2192 1"),
            Text(2004)}));
    auto expectRead = [&](const char* when) {
        SCOPED_TRACE(when);
        const Codeplug& read = WorkingData();
        // What a new document holds: contact 2 a private call to radio ID 2,
        // digital contact 1 radio ID 1.
        EXPECT_EQ(read.Contacts[1].Call_Type, 0);
        EXPECT_EQ(read.Contacts[1].Ring_Flag, 0);
        EXPECT_EQ(read.Contacts[1].Radio_ID, 2);
        EXPECT_EQ(read.Contacts[1].Name.Str(), "Wide");
        EXPECT_EQ(read.DigitalContactList[0].Radio_ID, 1);
        EXPECT_EQ(read.DigitalContactList[0].Name.Str(), "Far");
        EXPECT_FALSE(IsDataChanged());
    };
    expectRead("read");
    SaveAndLoadAgain(expectRead);
}

// A radio holding values its lists can neither show nor carry in their list
// files (a choice beyond its field's choices, a reference to no entry in
// use): the read takes and names them exactly as an open of a data file
// holding the same values does, so what was read saves and opens again
// without a word. A setting naming a zone out of use is kept by both. The
// factory data holds none of them.
TEST_F(RadioRoundTrip, AReadTakesAndNamesWhatAnOpenOfTheSameValuesTakes) {
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{Text(2004)});

    Codeplug& doc = WorkingData();
    ASSERT_TRUE(IsUsed(doc.Channels[0].Valid));
    ZoneRecord& zone = doc.Zones[0];
    zone.Valid = 1;
    zone.Name.Set("Zone 1");
    zone.Member_Count = 1;
    zone.Members[0] = zone.Cur_CH = zone.Cur_Sub_CH = 0;
    doc.Channels[0].Offset_Dir = 3;
    doc.Channels[0].ScanList = 7;
    FiveToneCode& code = doc.RadioSettings.FiveTone.Tone_Codes[0];
    code.Valid = 1;
    code.Code.Set("123");
    code.Code_Len = 3;
    code.Standard = 20;
    doc.RadioSettings.Options.Zone_A = 249;
    ASSERT_TRUE(test::LoadRadioWith(radio_, doc));

    const std::string named =
        "\nChannel 1: Tx Freq[MHz] = 440.00000 MHz (offset direction 3) \u2192 440.00000 MHz\nFive-tone code 1: "
        "Standard = 20 \u2192 ZVEI1\nChannel 1: Scan List = "
        "8 "
        "\u2192 None";
    std::string body, error;
    ASSERT_TRUE(SerializeData(doc, body, error)) << error;
    const std::string path = folder_.File("same.rdt");
    test::WriteFile(path, MakeDataFileImage(kFileVersionText, body));
    messages_.Clear();
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_EQ(test::WithoutKindLines(messages_.Texts()),
              std::vector<std::string>{test::LoadNotice(3, named) + test::RadioValuesCheck()});
    auto opened = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *opened));

    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(messages_.Texts(),
              (std::vector<std::string>{test::ReadNotice(3, {test::kReadUnlisted}, named) + test::RadioValuesCheck(),
                                        Text(2004)}));
    auto expectRead = [&](const char* when) {
        SCOPED_TRACE(when);
        const Codeplug& read = WorkingData();
        EXPECT_EQ(read.Channels[0].Offset_Dir, opened->Channels[0].Offset_Dir);
        EXPECT_EQ(read.Channels[0].ScanList, opened->Channels[0].ScanList);
        EXPECT_EQ(read.RadioSettings.FiveTone.Tone_Codes[0].Standard,
                  opened->RadioSettings.FiveTone.Tone_Codes[0].Standard);
        EXPECT_EQ(read.RadioSettings.Options.Zone_A, 249);
        EXPECT_FALSE(IsDataChanged());
    };
    expectRead("read");
    SaveAndLoadAgain(expectRead);
}

// What tools/demo-read.sh offers: a radio filled from a data file holds every
// list of it, the digital contact list included.
TEST_F(RadioRoundTrip, ARadioFilledFromADataFileHoldsEveryList) {
    Codeplug& doc = WorkingData();
    doc.Channels[0].Name.Set("Filed");
    ContactRecord& digital = doc.DigitalContactList[0];
    digital.Valid = 1;
    digital.Radio_ID = 4600123;
    digital.Name.Set("Far away");
    const std::string path = folder_.File("mine.rdt");
    DataFilePath = path;
    ASSERT_TRUE(StoreDataFile());

    InitAllData();
    ASSERT_EQ(test::FillRadioAsWritten(radio_, path), test::FillFailure::None);
    InitAllData();
    TransferTargets = {1, 1};
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(WorkingData().Channels[0].Name.Str(), "Filed");
    EXPECT_EQ(WorkingData().DigitalContactList[0].Radio_ID, 4600123);
    EXPECT_EQ(WorkingData().DigitalContactList[0].Name.Str(), "Far away");
}

// A radio whose texts are longer than the document's fields (written by other
// software, or damaged): the read keeps their first characters and names them
// as the radio held them, the first few and how many more; what was read
// saves and loads again without a word. A radio whose texts all fill their
// fields exactly reads with nothing but "Read complete!".
TEST_F(RadioRoundTrip, TextsLongerThanTheirFieldsAreNamedAfterARead) {
    const auto& fields = test::LongReadFields();
    test::UseOneEntryOfEach(WorkingData());
    ASSERT_TRUE(test::LoadRadioWith(radio_, WorkingData(), {1, 1}));
    const test::PutBytes poke = [&](uint32_t address, std::span<const uint8_t> bytes) { radio_.Poke(address, bytes); };
    std::vector<std::string> longer, filling;
    for (size_t k = 0; k < fields.size(); ++k) {
        longer.push_back(test::LettersFor(k, fields[k].room + 1));
        filling.push_back(test::LettersFor(k, fields[k].room));
    }
    test::PutTexts(poke, longer);

    TransferTargets = {1, 1};
    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    std::string named;
    for (size_t k = 0; k < 5; ++k)
        named += "\n" + std::string(fields[k].where) + " \"" + longer[k] + "\" \u2192 \"" +
                 longer[k].substr(0, fields[k].room) + "\"";
    std::string more = GetLangText(98261, "OTHER");
    more.replace(more.find("%1"), 2, std::to_string(fields.size() - 5));
    EXPECT_EQ(
        messages_.Texts(),
        (std::vector<std::string>{
            test::ReadNotice(static_cast<int>(fields.size()), {test::kReadTextCut}, named + "\n" + more), Text(2004)}));
    auto expectRead = [&](const char* when) {
        SCOPED_TRACE(when);
        const Codeplug& read = WorkingData();
        EXPECT_EQ(read.RadioIds[0].Name.Str(), longer[0].substr(0, 16));
        EXPECT_EQ(read.AddressBook[0].Name.Str(), longer[3].substr(0, 15));
        EXPECT_EQ(read.Contacts[0].Call_Sign.Str(), longer[6].substr(0, 8));
        EXPECT_EQ(read.DigitalContactList[0].City.Str(), longer[11].substr(0, 15));
        EXPECT_EQ(read.DigitalContactList[0].Remarks.Str(), longer[15].substr(0, 16));
        EXPECT_EQ(read.Aprs.TX_Text.Str(), longer[18].substr(0, 60));
        EXPECT_FALSE(IsDataChanged());
    };
    expectRead("read");
    SaveAndLoadAgain(expectRead);

    test::PutTexts(poke, filling);
    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{Text(2004)});
    EXPECT_EQ(WorkingData().Zones[0].Name.Str(), filling[1]);
    EXPECT_EQ(WorkingData().DigitalContactList[0].Call_Sign.Str(), filling[12]);
    EXPECT_EQ(WorkingData().RadioSettings.Alarm.City.Str(), filling[20]);
}

// A radio whose address-book entries hold digits followed by F nibbles, or a
// hexadecimal digit A-E, or no digits at all: the read keeps the digits
// before the first other one, cuts the length to them and names each as the
// radio held it, and the write that follows completes; saved and opened
// again, not a word. The entry without digits is kept and named.
TEST_F(RadioRoundTrip, RadioAddressBookNumbersWithNibblesThatAreNoDigitsAreMendedAndNamed) {
    Codeplug& doc = WorkingData();
    test::UseOneEntryOfEach(doc);
    for (int i = 1; i < 3; ++i) {
        doc.AddressBook[i] = doc.AddressBook[0];
        doc.AddressBook[i].Name.Set("Entry " + std::to_string(i + 1));
    }
    ASSERT_TRUE(test::LoadRadioWith(radio_, doc, {0, 1}));
    // Records 0..2: "555" then F nibbles with length 10, "12A4" with length 4,
    // and length 0.
    radio_.Poke(0x2940000, std::vector<uint8_t>{0x55, 0x5F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 10});
    radio_.Poke(0x2940018, std::vector<uint8_t>{0x12, 0xA4, 0x00, 0x00, 0x00, 0x00, 0x00, 4});
    radio_.Poke(0x2940037, std::vector<uint8_t>{0});

    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(messages_.Texts(),
              (std::vector<std::string>{
                  test::ReadNotice(2, {test::kReadCodeCut},
                                   "\nAddress book entry 1: Number \"555FFFFFFF\" (length 10) \u2192 \"555\" "
                                   "(length 3)\nAddress book entry 2: Number \"12A4\" (length 4) \u2192 "
                                   "\"12\" (length 2)") +
                      test::RadioValuesCheck() +
                      test::WithoutDigitsNotice(1, "\nAddress book entry 3: Number \"\" (length 0)", true),
                  Text(2004)}));
    auto expectRead = [&](const char* when) {
        SCOPED_TRACE(when);
        const Codeplug& read = WorkingData();
        EXPECT_EQ(read.AddressBook[0].Number.Str(), "555");
        EXPECT_EQ(read.AddressBook[0].Number_Len, 3);
        EXPECT_EQ(read.AddressBook[1].Number.Str(), "12");
        EXPECT_EQ(read.AddressBook[1].Number_Len, 2);
        EXPECT_EQ(read.AddressBook[2].Valid, 1);
        EXPECT_EQ(read.AddressBook[2].Number_Len, 0);
        EXPECT_EQ(read.AddressBook[2].Name.Str(), "Entry 3");
    };
    expectRead("read");

    // Without the entry that has no number, the write sends what was kept.
    WorkingData().AddressBook[2].Valid = 0;
    ASSERT_NO_FATAL_FAILURE(WriteCompletes());
    EXPECT_EQ(radio_.Peek(0x2940000, 8), (std::vector<uint8_t>{0x55, 0x50, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(radio_.Peek(0x2940018, 8), (std::vector<uint8_t>{0x12, 0, 0, 0, 0, 0, 0, 2}));

    WorkingData().AddressBook[2].Valid = 1;
    TakeDataSnapshot();
    const std::string path = folder_.File("read.rdt");
    DataFilePath = path;
    messages_.Clear();
    ASSERT_TRUE(StoreDataFile());
    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{test::WithoutDigitsNotice(
                                     1, "\nAddress book entry 3: Number \"\" (length 0)", false)});
    expectRead("loaded");
}

// Five-tone codes, a PTT-ID code, an information code and the five-tone own
// ID shorter than their lengths, as a data file holds them: the file opens
// without a word and the write fills each out as the packing does, a code
// with the repeat tone "E" (once more for an odd count of five-tone digits),
// the own ID with one "0". Read back, the radio gives the codes with their
// fill and the own ID as long as its length.
TEST_F(RadioRoundTrip, CodesShorterThanTheirLengthsReachTheRadioFilledOut) {
    test::UseOneEntryOfEach(WorkingData());
    FiveToneData& f = WorkingData().RadioSettings.FiveTone;
    const std::pair<const char*, uint8_t> codes[] = {{"123", 5}, {"12E45", 5}, {"12", 3}};
    for (size_t k = 0; k < std::size(codes); ++k) {
        FiveToneCode& c = f.Tone_Codes[k];
        c.Valid = 1;
        c.Code.Set(codes[k].first);
        c.Code_Len = codes[k].second;
    }
    f.PTT_ID_Begin.Code.Set("1");
    f.PTT_ID_Begin.Code_Len = 3;
    f.Info_Codes[0].Code.Set("12");
    f.Info_Codes[0].Code_Len = 3;
    f.Own_ID.Set("1234");
    const std::string path = folder_.File("short codes.rdt");
    const struct {
        uint8_t length;
        std::vector<uint8_t> digits;
    } ownIds[] = {{5, {1, 2, 3, 4, 0}}, {3, {1, 2, 3, 0, 0}}};
    for (const auto& ownId : ownIds) {
        SCOPED_TRACE(ownId.length);
        WorkingData().RadioSettings.FiveTone.Own_ID_Len = ownId.length;
        DataFilePath = path;
        ASSERT_TRUE(StoreDataFile());
        InitAllData();
        messages_.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        EXPECT_TRUE(messages_.Texts().empty()) << testing::PrintToString(messages_.Texts());
        ASSERT_NO_FATAL_FAILURE(WriteCompletes());
        // Code_Len and the digits of each code record, the PTT-ID code's,
        // the information code's length and digits, the own ID's.
        EXPECT_EQ(radio_.Peek(0x24C0002, 1), std::vector<uint8_t>{5});
        EXPECT_EQ(radio_.Peek(0x24C0004, 3), (std::vector<uint8_t>{0x12, 0x3E, 0xEE}));
        EXPECT_EQ(radio_.Peek(0x24C0022, 1), std::vector<uint8_t>{5});
        EXPECT_EQ(radio_.Peek(0x24C0024, 3), (std::vector<uint8_t>{0x12, 0xE4, 0x5E}));
        EXPECT_EQ(radio_.Peek(0x24C0042, 1), std::vector<uint8_t>{3});
        EXPECT_EQ(radio_.Peek(0x24C0044, 2), (std::vector<uint8_t>{0x12, 0xEE}));
        EXPECT_EQ(radio_.Peek(0x24C1042, 1), std::vector<uint8_t>{3});
        EXPECT_EQ(radio_.Peek(0x24C1044, 2), (std::vector<uint8_t>{0x1E, 0xEE}));
        EXPECT_EQ(radio_.Peek(0x24C0D02, 4), (std::vector<uint8_t>{3, 1, 2, 0xE}));
        EXPECT_EQ(radio_.Peek(0x24C1023, 1), std::vector<uint8_t>{ownId.length});
        EXPECT_EQ(radio_.Peek(0x24C1025, 5), ownId.digits);
    }

    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(Run(SessionReadRadio));
    EXPECT_EQ(messages_.Texts(), std::vector<std::string>{Text(2004)});
    const FiveToneData& read = WorkingData().RadioSettings.FiveTone;
    EXPECT_EQ(read.Tone_Codes[0].Code.Str(), "123EE");
    EXPECT_EQ(read.Tone_Codes[1].Code.Str(), "12E45");
    EXPECT_EQ(read.Tone_Codes[2].Code.Str(), "12E");
    EXPECT_EQ(read.PTT_ID_Begin.Code.Str(), "1EE");
    EXPECT_EQ(read.Info_Codes[0].Code.Str(), "12E");
    EXPECT_EQ(read.Own_ID.Str(), "123");
}

// A data file written on a Russian system holds its names in Windows-1251.
// Loaded under a Russian locale and written to the radio, the names that GBK
// holds in their fields reach the radio as the user typed them, in GBK; the
// power-on text goes one byte a letter, in the file's code page. A read gives
// the names back.
TEST_F(RadioRoundTrip, ARussianDataFileReachesTheRadioAsTyped) {
    const struct {
        std::function<void(Codeplug&, const std::string&)> set;
        std::function<std::string(const Codeplug&)> get;
        std::string standIn, name, cp1251;
    } texts[] = {
        {[](Codeplug& d, const std::string& t) { d.Channels[0].Name.Set(t); },
         [](const Codeplug& d) { return d.Channels[0].Name.Str(); }, "#A~~~~", "Москва", "\xCC\xEE\xF1\xEA\xE2\xE0"},
        {[](Codeplug& d, const std::string& t) { d.Channels[1].Name.Set(t); },
         [](const Codeplug& d) { return d.Channels[1].Name.Str(); }, "#B~~", "Ёжик", "\xA8\xE6\xE8\xEA"},
        {[](Codeplug& d, const std::string& t) {
             ZoneRecord& z = d.Zones[0];
             z.Valid = 1;
             z.Member_Count = 2;
             z.Members[0] = 0;
             z.Members[1] = 1;
             z.Name.Set(t);
         },
         [](const Codeplug& d) { return d.Zones[0].Name.Str(); }, "#C~~~", "Север", "\xD1\xE5\xE2\xE5\xF0"},
        {[](Codeplug& d, const std::string& t) { d.RadioSettings.Options.Power_On_Text1.Set(t); },
         [](const Codeplug& d) { return d.RadioSettings.Options.Power_On_Text1.Str(); }, "#D~~~~", "Привет",
         "\xCF\xF0\xE8\xE2\xE5\xF2"},
    };
    for (const auto& t : texts) t.set(WorkingData(), t.standIn);
    const std::string path = folder_.File("moscow.rdt");
    DataFilePath = path;
    ASSERT_TRUE(StoreDataFile());
    std::string file = test::ReadFile(path);
    for (const auto& t : texts) {
        const size_t at = file.find(t.standIn);
        ASSERT_NE(at, std::string::npos) << t.name;
        file.replace(at, t.standIn.size(), t.cp1251);
    }
    test::WriteFile(path, file);

    test::ScopedLocale locale("ru_RU.UTF-8");
    InitAllData();
    messages_.Clear();
    ASSERT_TRUE(LoadDataFile(path, true));
    for (const auto& t : texts) EXPECT_EQ(t.get(WorkingData()), t.name);
    ASSERT_TRUE(Run(SessionWriteRadio));
    ASSERT_EQ(messages_.Texts(), std::vector<std::string>{Text(2005)});

    constexpr uint32_t kChannelName = 35;  // the name's place in a channel record
    auto gbkName = [](std::initializer_list<uint8_t> bytes) {
        std::vector<uint8_t> field(bytes);
        field.resize(16, 0x00);
        return field;
    };
    EXPECT_EQ(radio_.Peek(ChannelAddress(0) + kChannelName, 16),
              gbkName({0xA7, 0xAE, 0xA7, 0xE0, 0xA7, 0xE3, 0xA7, 0xDC, 0xA7, 0xD3, 0xA7, 0xD1}));
    EXPECT_EQ(radio_.Peek(ChannelAddress(1) + kChannelName, 16),
              gbkName({0xA7, 0xA7, 0xA7, 0xD8, 0xA7, 0xDA, 0xA7, 0xDC}));
    EXPECT_EQ(radio_.Peek(0x2500600, 7), (std::vector<uint8_t>{0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2, 0x00}));

    InitAllData();
    ASSERT_TRUE(Run(SessionReadRadio));
    for (const auto& t : texts) EXPECT_EQ(t.get(WorkingData()), t.name);
}

}  // namespace
}  // namespace vq
