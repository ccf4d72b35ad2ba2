// Texts a file brings in that the data file cannot hold as they are (code
// 127 in contact texts, a text longer than its field): they are taken as the
// file holds them and named as they were, so the document can always be saved.
#include <gtest/gtest.h>

#include <array>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/document_intake.h"
#include "datafile/fixture.h"
#include "datafile/packed_contact_bytes.h"
#include "platform/codepage.h"

namespace vq {
namespace {

using test::Body;
using test::ContactImage;
using test::PackedContact;
using test::ReadFile;
using test::SectionStart;
using test::WriteFile;

class TextsTakenIn : public test::DataFileFixture {
protected:
    void SetUp() override {
        DataFileFixture::SetUp();
        SetSystemCodePage(CodePage::Windows1252);
    }
    void TearDown() override {
        ResetSystemCodePage();
        DataFileFixture::TearDown();
    }
};

// A file whose contact texts hold code 127 (a 7-bit code the packed form can
// carry, which the save never writes) and control codes loads, saves without
// a question (no window is there to ask) and loads again as it was: code 127
// is taken as the "?" the save writes for it, the control codes stay.
TEST_F(TextsTakenIn, ContactTextsWithCode127AndControlCodesLoadSaveAndLoadAgain) {
    auto doc = NewCodeplug();
    CopyCodeplug(Fresh(), *doc);
    const std::string body = Body(*doc);
    // An empty document stores each contact list as its length 1 and the end byte.
    const size_t at = SectionStart(*doc, 18);
    ASSERT_EQ(body.substr(at, 8), std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    const std::string contacts = PackedContact(1, 1001,
                                               {"A\x7F"
                                                "B",
                                                "x\x01y\x1F", "\tQ\x7F", "", "\x7F", "Re\rmarks"}) +
                                 PackedContact(3, 1003,
                                               {"Pl\x7F"
                                                "ain",
                                                "", "", "", "", ""});
    const std::string digital = PackedContact(96552, 96552, {"Digital", "C\x7F\x02ty", "", "St\nate", "", "\x7F\x7F"});
    WriteFile(DataFilePath, MakeDataFileImage("V1238", body.substr(0, at) + ContactImage(contacts) +
                                                           ContactImage(digital) + body.substr(at + 8)));

    struct Text {
        const char* where;
        std::string (*get)(const Codeplug&);
        std::string expected;
    };
    const Text texts[] = {
        {"contact 1 Name", [](const Codeplug& d) { return d.Contacts[0].Name.Str(); }, "A?B"},
        {"contact 1 City", [](const Codeplug& d) { return d.Contacts[0].City.Str(); }, "x\x01y\x1F"},
        {"contact 1 Call_Sign", [](const Codeplug& d) { return d.Contacts[0].Call_Sign.Str(); }, "\tQ?"},
        {"contact 1 Country", [](const Codeplug& d) { return d.Contacts[0].Country.Str(); }, "?"},
        {"contact 1 Remarks", [](const Codeplug& d) { return d.Contacts[0].Remarks.Str(); }, "Re\rmarks"},
        {"contact 3 Name", [](const Codeplug& d) { return d.Contacts[2].Name.Str(); }, "Pl?ain"},
        {"digital 96552 City", [](const Codeplug& d) { return d.DigitalContactList[96551].City.Str(); }, "C?\x02ty"},
        {"digital 96552 State", [](const Codeplug& d) { return d.DigitalContactList[96551].State.Str(); }, "St\nate"},
        {"digital 96552 Remarks", [](const Codeplug& d) { return d.DigitalContactList[96551].Remarks.Str(); }, "??"},
    };
    auto expectTexts = [&](const char* when) {
        for (const Text& t : texts) {
            SCOPED_TRACE(std::string(when) + ", " + t.where);
            EXPECT_EQ(TrimFixedString(t.get(WorkingData())), t.expected);
            EXPECT_EQ(TrimFixedString(t.get(SavedData())), t.expected);
        }
    };

    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    expectTexts("loaded");
    EXPECT_FALSE(IsDataChanged());
    // The load names what it changed, as it was, in file order.
    const std::string now(kNowArrow);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  TakenValuesHeading(6, UnstorableTexts::kCode127) + "\nContact 1: Name \"A<U+007F>B\"" + now +
                  "\"A?B\"\nContact 1: Call Sign \"<U+0009>Q<U+007F>\"" + now +
                  "\"<U+0009>Q?\"\nContact 1: Country \"<U+007F>\"" + now + "\"?\"\nContact 3: Name \"Pl<U+007F>ain\"" +
                  now + "\"Pl?ain\"\nDigital contact 96552: City \"C<U+007F><U+0002>ty\"" + now +
                  "\"C?<U+0002>ty\"\nDigital contact 96552: Remarks \"<U+007F><U+007F>\"" + now + "\"??\""});

    messages.Clear();
    ASSERT_TRUE(StoreDataFile()) << testing::PrintToString(messages.Texts());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
    const std::string saved = ReadFile(DataFilePath);

    CopyCodeplug(Fresh(), WorkingData());
    CopyCodeplug(Fresh(), SavedData());
    messages.Clear();
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    EXPECT_TRUE(messages.Texts().empty());
    expectTexts("loaded again");
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(ReadFile(DataFilePath), saved);
}

// A text longer than the file holds (a radio's field can take a byte more
// than the file's) is cut, on whole characters, to what the file holds, in
// every section that stores a text; the document then saves without a word.
TEST_F(TextsTakenIn, TextsLongerThanTheFileHoldsAreCutToIt) {
    SetSystemCodePage(CodePage::Gbk);
    struct Field {
        const char* where;
        std::u16string (*get)(const Codeplug&);
        void (*set)(Codeplug&, const std::string&);
        size_t room;
    };
    // In file order, as the mending names them.
    const Field fields[] = {
        {"Options: Power-on Text", [](const Codeplug& d) { return d.RadioSettings.Options.Power_On_Text1.U16(); },
         [](Codeplug& d, const std::string& t) { d.RadioSettings.Options.Power_On_Text1.Set(t); }, 14},
        {"Status message 3: Text",
         [](const Codeplug& d) { return d.RadioSettings.OneKey.Status_Messages[2].Text.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.RadioSettings.OneKey.Status_Messages[2].Valid = 1;
             d.RadioSettings.OneKey.Status_Messages[2].Text.Set(t);
         },
         32},
        {"Channel 5: Channel Name", [](const Codeplug& d) { return d.Channels[4].Name.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.Channels[4].Valid = 1;
             d.Channels[4].Name.Set(t);
         },
         16},
        {"Radio ID 2: Name", [](const Codeplug& d) { return d.RadioIds[1].Name.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.RadioIds[1].Valid = 1;
             d.RadioIds[1].Name.Set(t);
         },
         16},
        {"Zone 4: Zone Name", [](const Codeplug& d) { return d.Zones[3].Name.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.Zones[3].Valid = 1;
             d.Zones[3].Name.Set(t);
         },
         16},
        {"Address book entry 1: Name", [](const Codeplug& d) { return d.AddressBook[0].Name.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.AddressBook[0].Valid = 1;
             d.AddressBook[0].Number.Set("12");
             d.AddressBook[0].Number_Len = 2;
             d.AddressBook[0].Name.Set(t);
         },
         15},
        {"Preset message 2: Text", [](const Codeplug& d) { return d.PresetMessages[1].Text.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.PresetMessages[1].Valid = 1;
             d.PresetMessages[1].Text.Set(t);
         },
         kMessageTextLength},
        {"Group list 7: Group List Name", [](const Codeplug& d) { return d.GroupLists[6].Name.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.GroupLists[6].Valid = 1;
             d.GroupLists[6].Member_Count = 1;
             d.GroupLists[6].Members[0] = 3;
             d.GroupLists[6].Name.Set(t);
         },
         35},
        {"Roaming channel 9: Name", [](const Codeplug& d) { return d.RoamChannels[8].Name.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.RoamChannels[8].Valid = 1;
             d.RoamChannels[8].Name.Set(t);
         },
         16},
    };
    std::string longText;
    for (int i = 0; i < kMessageTextLength; ++i) longText += "中";
    CopyCodeplug(Fresh(), WorkingData());
    std::vector<std::string> before;
    for (const Field& f : fields) {
        f.set(WorkingData(), longText);
        before.push_back(Utf16ToUtf8(f.get(WorkingData())));
    }

    const UnstorableTexts taken = TakeAsTheFileHoldsIt(WorkingData());
    ASSERT_EQ(taken.count, static_cast<int>(std::size(fields)));
    for (const Field& f : fields) {
        SCOPED_TRACE(f.where);
        // The most whole characters of two bytes that the room holds.
        EXPECT_EQ(f.get(WorkingData()), std::u16string(f.room / 2, u'中'));
    }
    // The first few are named, as the save names them, with the text as it
    // was and as it is now.
    for (size_t i = 0; i < taken.first.size(); ++i)
        EXPECT_EQ(taken.first[i], std::string(fields[i].where) + " \"" + before[i] + "\"" + std::string(kNowArrow) +
                                      "\"" + Utf16ToUtf8(fields[i].get(WorkingData())) + "\"");
    DataFilePath = dir.File("cut.rdt");
    messages.Clear();
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
    // What the file holds needs nothing more.
    EXPECT_EQ(TakeAsTheFileHoldsIt(WorkingData()).count, 0);
}

// The six texts of a contact in the order the packed form holds them.
std::string ContactText(const ContactRecord& c, int field) {
    switch (field) {
        case 0: return c.Name.Str();
        case 1: return c.City.Str();
        case 2: return c.Call_Sign.Str();
        case 3: return c.State.Str();
        case 4: return c.Country.Str();
        default: return c.Remarks.Str();
    }
}

// A contact text a damaged file holds longer than its field.
struct LongContactText {
    const char* where;  // as the load names it
    bool digital;       // in the digital contact list, else in the contact list
    int field;          // 0 Name, 1 City, 2 Call_Sign, 3 State, 4 Country, 5 Remarks
    std::string text;   // as the file holds it
    std::string kept;   // what the field keeps: its first characters
    std::string shown;  // as the message shows it, when not `text`
};

// Contact 2 and digital contact 5 of the small file, their texts in file order.
const std::array<std::string, 6> kContactTexts = {"Base", "Town", "VR2AB", "State", "Land", "Note"};
const std::array<std::string, 6> kDigitalTexts = {"Digi", "", "BV2XY", "", "", "Far"};

const LongContactText kLongTexts[] = {
    {"Contact 2: Name", false, 0, "Name of twenty chars", "Name of twenty c", ""},
    {"Contact 2: City", false, 1, "Kowloon City North", "Kowloon City No", ""},
    {"Contact 2: Call Sign", false, 2, "VR2XYZ/PORTABLE", "VR2XYZ/P", ""},
    {"Contact 2: State/Prov", false, 3, "NewTerritoriesEast", "NewTerritoriesEa", ""},
    {"Contact 2: Country", false, 4, "People's Republic of China", "People's Republi", ""},
    {"Contact 2: Remarks", false, 5, "Remarks of thirty-two characters", "Remarks of thirt", ""},
    {"Digital contact 5: Name", true, 0, "Digital name of 22 chr", "Digital name of", ""},
    {"Digital contact 5: City", true, 1, "Taipei City Xinyi", "Taipei City Xin", ""},
    {"Digital contact 5: Call Sign", true, 2, "BV2ABC/M1234", "BV2ABC/M", ""},
    {"Digital contact 5: State/Prov", true, 3, "Taiwan Province North", "Taiwan Province", ""},
    {"Digital contact 5: Country", true, 4, "Republic of China (Taiwan)", "Republic of Chin", ""},
    {"Digital contact 5: Remarks", true, 5, "Remarks of thirty-two characters", "Remarks of thirt", ""},
    // Code 127 in what the field keeps: taken as "?" and named once, as held.
    {"Contact 2: Name", false, 0, "N\x7Fme of twenty chars", "N?me of twenty c", "N<U+007F>me of twenty chars"},
};

// Each file of the table differs from a small saved file in one packed
// contact, whose one text is longer than its field. The load keeps the
// field's first characters and names the text as the file held it; the
// document saves, and what it saved loads without a word and saves to the
// same bytes.
TEST_F(TextsTakenIn, ContactTextsLongerThanTheirFieldsAreNamed) {
    auto doc = NewCodeplug();
    CopyCodeplug(Fresh(), *doc);
    auto fill = [](ContactRecord& c, int number, const std::array<std::string, 6>& t) {
        c.Valid = 1;
        c.ID = number;
        c.Radio_ID = 1000 + number;
        c.Name.Set(t[0]);
        c.City.Set(t[1]);
        c.Call_Sign.Set(t[2]);
        c.State.Set(t[3]);
        c.Country.Set(t[4]);
        c.Remarks.Set(t[5]);
    };
    fill(doc->Contacts[1], 2, kContactTexts);
    fill(doc->DigitalContactList[4], 5, kDigitalTexts);
    CopyCodeplug(*doc, WorkingData());
    DataFilePath = dir.File("small.rdt");
    ASSERT_TRUE(StoreDataFile());
    const std::string small = ReadFile(DataFilePath);
    const std::string body = Body(*doc);
    ASSERT_EQ(small.substr(9, body.size()), body);
    // The two images as the save wrote them, one after the other.
    const size_t at = SectionStart(*doc, 18);
    const std::string contacts = ContactImage(PackedContact(2, 1002, kContactTexts));
    const std::string digital = ContactImage(PackedContact(5, 1005, kDigitalTexts));
    ASSERT_EQ(body.substr(at, contacts.size() + digital.size()), contacts + digital);
    auto fileWith = [&](const std::array<std::string, 6>& contactTexts,
                        const std::array<std::string, 6>& digitalTexts) {
        return MakeDataFileImage("V1238", body.substr(0, at) + ContactImage(PackedContact(2, 1002, contactTexts)) +
                                              ContactImage(PackedContact(5, 1005, digitalTexts)) +
                                              body.substr(at + contacts.size() + digital.size()));
    };
    auto contactOf = [](const Codeplug& d, bool isDigital) -> const ContactRecord& {
        return isDigital ? d.DigitalContactList[4] : d.Contacts[1];
    };

    for (const LongContactText& t : kLongTexts) {
        SCOPED_TRACE(t.where + (" " + t.text));
        std::array<std::string, 6> contactTexts = kContactTexts, digitalTexts = kDigitalTexts;
        (t.digital ? digitalTexts : contactTexts)[static_cast<size_t>(t.field)] = t.text;
        const std::string path = dir.File("long.rdt");
        WriteFile(path, fileWith(contactTexts, digitalTexts));
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        const std::string shown = t.shown.empty() ? t.text : t.shown;
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{
                      TakenValuesHeading(
                          1, UnstorableTexts::kTextCut | (t.shown.empty() ? 0u : unsigned{UnstorableTexts::kCode127})) +
                      "\n" + t.where + " \"" + shown + "\"" + std::string(kNowArrow) + "\"" + t.kept + "\""});
        EXPECT_EQ(ContactText(contactOf(WorkingData(), t.digital), t.field), t.kept);
        EXPECT_EQ(ContactText(contactOf(SavedData(), t.digital), t.field), t.kept);
        EXPECT_FALSE(IsDataChanged());

        messages.Clear();
        ASSERT_TRUE(StoreDataFile()) << testing::PrintToString(messages.Texts());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
        const std::string saved = ReadFile(path);
        messages.Clear();
        ASSERT_TRUE(LoadDataFile(path, true));
        EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
        EXPECT_EQ(ContactText(contactOf(WorkingData(), t.digital), t.field), t.kept);
        ASSERT_TRUE(StoreDataFile());
        EXPECT_EQ(ReadFile(path), saved);
    }

    // Every text of both contacts too long at once: one message, in file order.
    std::array<std::string, 6> contactTexts, digitalTexts;
    for (size_t k = 0; k < 12; ++k) (kLongTexts[k].digital ? digitalTexts : contactTexts)[k % 6] = kLongTexts[k].text;
    const std::string path = dir.File("all.rdt");
    WriteFile(path, fileWith(contactTexts, digitalTexts));
    messages.Clear();
    ASSERT_TRUE(LoadDataFile(path, true));
    // The first ten in the text, every one in the details.
    std::string expected = TakenValuesHeading(12, UnstorableTexts::kTextCut), details;
    for (size_t k = 0; k < 12; ++k) {
        const std::string line = std::string(kLongTexts[k].where) + " \"" + kLongTexts[k].text + "\"" +
                                 std::string(kNowArrow) + "\"" + kLongTexts[k].kept + "\"";
        if (k < 10) expected += "\n" + line;
        details += (k ? "\n" : "") + line;
    }
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{expected + "\n" + Filled(98261, "2") + "\n\n" + GetLangText(97018, "OTHER")});
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].details, details);
    for (size_t k = 0; k < 12; ++k)
        EXPECT_EQ(ContactText(contactOf(WorkingData(), kLongTexts[k].digital), kLongTexts[k].field),
                  kLongTexts[k].kept);
    messages.Clear();
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
}

// An address-book number is as long as the length stored before it: one
// longer than the 14 characters the entry keeps is cut to them, and its
// length becomes the 14 digits kept; both are named in one line.
TEST_F(TextsTakenIn, AnAddressBookNumberLongerThanItsFieldIsNamed) {
    auto doc = NewCodeplug();
    CopyCodeplug(Fresh(), *doc);
    AddressBookRecord& a = doc->AddressBook[2];
    a.Valid = 1;
    a.Number.Set("12345678901234");
    a.Number_Len = 14;
    a.Name.Set("Office");
    std::string body = Body(*doc);
    const std::string stored = std::string(1, '\x0E') + "12345678901234";
    ASSERT_EQ(body.find(stored), body.rfind(stored));
    body.replace(body.find(stored), stored.size(), std::string(1, '\x14') + "12345678901234567890");
    const std::string path = dir.File("number.rdt");
    WriteFile(path, MakeDataFileImage("V1238", body));
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{TakenValuesHeading(1, UnstorableTexts::kTextCut | UnstorableTexts::kLengthCut) +
                                       "\nAddress book entry 3: Number \"12345678901234567890\" (length 20)" +
                                       std::string(kNowArrow) + "\"12345678901234\" (length 14)\n\n" +
                                       GetLangText(97004, "OTHER")});
    EXPECT_EQ(WorkingData().AddressBook[2].Number.Str(), "12345678901234");
    EXPECT_EQ(WorkingData().AddressBook[2].Number_Len, 14);
    messages.Clear();
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
    const std::string saved = ReadFile(path);
    messages.Clear();
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(ReadFile(path), saved);
}

}  // namespace
}  // namespace vq
