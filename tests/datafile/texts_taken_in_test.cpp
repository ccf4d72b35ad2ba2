// Texts a file brings in that the data file cannot hold as they are (code
// 127 in contact texts, a text longer than its field): they are taken as the
// file holds them and named as they were, so the document can always be saved.
#include <gtest/gtest.h>

#include <array>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/document_intake.h"
#include "datafile/fixture.h"
#include "platform/codepage.h"

namespace vq {
namespace {

using test::Body;
using test::ReadFile;
using test::SectionStart;
using test::WriteFile;

// One contact in the packed form, its texts written code by code as they
// stand, so the image can hold codes the program's own packer never writes.
std::string PackedContact(int32_t number, int32_t radioId, const std::array<std::string, 6>& texts) {
    std::string out = {static_cast<char>(radioId & 0xFF),         static_cast<char>((radioId >> 8) & 0xFF),
                       static_cast<char>((radioId >> 16) & 0xFF), static_cast<char>(number & 0xFF),
                       static_cast<char>((number >> 8) & 0xFF),   static_cast<char>((number >> 16) & 0x0F)};
    std::string stream;
    int bits = 0;
    auto code = [&](unsigned c) {
        for (int b = 0; b < 7; ++b, ++bits) {
            if (bits % 8 == 0) stream.push_back('\0');
            if ((c >> b) & 1) stream.back() = static_cast<char>(stream.back() | (1 << (bits % 8)));
        }
    };
    for (const std::string& t : texts) {
        for (unsigned char c : t) code(c);
        code(0);
    }
    return out + stream;
}

// A whole contact image: the contacts, then the byte that ends every image,
// after its 3-byte length.
std::string ContactImage(const std::string& contacts) {
    const std::string image = contacts + std::string(1, '\0');
    const auto n = image.size();
    return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                       static_cast<char>((n >> 16) & 0xFF)} +
           image;
}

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
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Filled(97001, "6") +
                                                         "\nContact 1: Name \"A<U+007F>B\""
                                                         "\nContact 1: Call_Sign \"<U+0009>Q<U+007F>\""
                                                         "\nContact 1: Country \"<U+007F>\""
                                                         "\nContact 3: Name \"Pl<U+007F>ain\""
                                                         "\nDigital contact 96552: City \"C<U+007F><U+0002>ty\"\n" +
                                                         Filled(98261, "1")});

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
        {"Options: Power_On_Text1", [](const Codeplug& d) { return d.RadioSettings.Options.Power_On_Text1.U16(); },
         [](Codeplug& d, const std::string& t) { d.RadioSettings.Options.Power_On_Text1.Set(t); }, 14},
        {"Status message 3: Text",
         [](const Codeplug& d) { return d.RadioSettings.OneKey.Status_Messages[2].Text.U16(); },
         [](Codeplug& d, const std::string& t) {
             d.RadioSettings.OneKey.Status_Messages[2].Valid = 1;
             d.RadioSettings.OneKey.Status_Messages[2].Text.Set(t);
         },
         32},
        {"Channel 5: Name", [](const Codeplug& d) { return d.Channels[4].Name.U16(); },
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
        {"Zone 4: Name", [](const Codeplug& d) { return d.Zones[3].Name.U16(); },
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
        {"Group list 7: Name", [](const Codeplug& d) { return d.GroupLists[6].Name.U16(); },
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
    // The first few are named, as the save names them, with the text as it was.
    for (size_t i = 0; i < taken.first.size(); ++i)
        EXPECT_EQ(taken.first[i], std::string(fields[i].where) + " \"" + before[i] + "\"");
    DataFilePath = dir.File("cut.rdt");
    messages.Clear();
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
    // What the file holds needs nothing more.
    EXPECT_EQ(TakeAsTheFileHoldsIt(WorkingData()).count, 0);
}

}  // namespace
}  // namespace vq
