// The list, contact and block sections: their bytes, what a save refuses,
// what a damaged body is, the version defaults and a full round trip.
#include <gtest/gtest.h>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/document_intake.h"
#include "datafile/fixture.h"
#include "datamodel/packed_contact.h"
#include "platform/codepage.h"
#include "support/full_document.h"

namespace vq {
namespace {

using test::Body;
using test::ReadFile;
using test::SectionStart;
using test::WriteFile;

// The bytes of section n of the body of `doc`.
std::string SectionBytes(Codeplug& doc, int n) {
    size_t from = SectionStart(doc, n), to = SectionStart(doc, n + 1);
    std::string body = Body(doc);
    return body.substr(from, to - from);
}

std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
}

class ListSectionsTest : public test::DataFileFixture {
protected:
    // A small document to change: the factory state of the fixture.
    std::unique_ptr<Codeplug> doc = NewCodeplug();
};

TEST_F(ListSectionsTest, SectionBytes) {
    // Only the two VFO channels: count 2, indexes 4000 and 4001.
    ChannelRecord& a = doc->Channels[4000];
    a.Valid = 1;
    a.RX_Fre = 440.12345;
    a.Name.Set("VFO A");
    doc->Channels[4001].Valid = 1;
    std::string channels = SectionBytes(*doc, 13);
    EXPECT_EQ(channels.substr(0, 8), Bytes({0x02, 0x00, 0xA0, 0x0F, 0x39, 0x93, 0x9F, 0x02}));
    ASSERT_GT(channels.size(), 61u);
    EXPECT_EQ(channels.substr(59, 2), Bytes({0xA1, 0x0F}));  // after a record of 55 bytes
    EXPECT_EQ(channels.substr(50, 6), std::string("VFO A\0", 6));

    // A zone without members: index, count 0, the two current channels, the name.
    ZoneRecord& z = doc->Zones[2];
    z.Valid = 1;
    z.Cur_CH = 5;
    z.Cur_Sub_CH = 6;
    z.Name.Set("Z");
    EXPECT_EQ(SectionBytes(*doc, 15), Bytes({1, 2, 0, 5, 0, 6, 0, 'Z', 0}));

    // Address book: an 8-digit number takes its 8 bytes after its length; an
    // empty number of length 0 one 0 byte.
    AddressBookRecord& n8 = doc->AddressBook[1];
    n8.Valid = 1;
    n8.Number.Set("12345678");
    n8.Number_Len = 8;
    n8.Name.Set("Eight");
    AddressBookRecord& empty = doc->AddressBook[5];
    empty.Valid = 1;
    empty.Name.Set("E");
    EXPECT_EQ(SectionBytes(*doc, 17), Bytes({2, 1, 8}) + "12345678Eight" + Bytes({0, 5, 0, 0, 'E', 0}));

    // Group members 5, 9, -1, 12: the three members in their order.
    GroupListRecord& g = doc->GroupLists[3];
    g.Valid = 1;
    g.Name.Set("G");
    g.Member_Count = 4;
    g.Members[0] = 5;
    g.Members[1] = 9;
    g.Members[2] = -1;
    g.Members[3] = 12;
    EXPECT_EQ(SectionBytes(*doc, 23), Bytes({1, 3, 'G', 0, 3, 5, 0, 9, 0, 12, 0}));

    // Keys 65535 / 7 are stored, 65535 / 65535 are not.
    for (EncryptionCode& e : doc->EncryptionCodes) e.Key = e.Enhanced_Key = 65535;
    doc->EncryptionCodes[6].Enhanced_Key = 7;
    EXPECT_EQ(SectionBytes(*doc, 24), Bytes({1, 6, 0xFF, 0xFF, 7, 0}));

    // An offset of 0.001 MHz is 100; one of 0.0009 MHz is empty.
    doc->AutoRepeaterOffsets[3].Offset_Fre = 0.001;
    doc->AutoRepeaterOffsets[4].Offset_Fre = 0.0009;
    EXPECT_EQ(SectionBytes(*doc, 25), Bytes({1, 3, 0x64, 0, 0}));

    // FM 76.00 MHz is 7600.
    FmChannel& fm = doc->FmChannels[0];
    fm.Valid = 1;
    fm.Scan = 1;
    fm.Fre = 76.00;
    doc->FmChannels[100].Valid = 0;
    EXPECT_EQ(SectionBytes(*doc, 22), Bytes({1, 0, 1, 0xB0, 0x1D}));

    // Without contacts each image is its length 1 and one byte, 0 whatever an
    // earlier packing left in the shared image; friend marks count only on
    // used private contacts.
    ContactImage()[0] = 0xEA;
    EXPECT_EQ(SectionBytes(*doc, 18), Bytes({1, 0, 0, 0}));
    EXPECT_EQ(SectionBytes(*doc, 19), Bytes({1, 0, 0, 0}));
    for (int i : {4, 5, 6}) {
        doc->DigitalContactList[i].ID = i + 1;
        doc->DigitalContactList[i].Valid = 1;
        doc->DigitalContactList[i].Friend = 1;
    }
    doc->DigitalContactList[5].Call_Type = 1;
    doc->DigitalContactList[6].Valid = 0;
    EXPECT_EQ(SectionBytes(*doc, 20), Bytes({1, 0, 4, 0, 0}));
    EXPECT_TRUE(messages.Texts().empty());
}

// A group list is stored with the members it has, and the working copy keeps
// that same form, so the save leaves no change and a reload loses nothing.
TEST_F(ListSectionsTest, GroupListsAreSavedPacked) {
    // Its members are group calls in use (a load leaves out one that is not).
    for (int n : {3, 5, 9, 12}) {
        ContactRecord& c = WorkingData().Contacts[static_cast<size_t>(n)];
        c.ID = n + 1;
        c.Valid = 1;
        c.Call_Type = 1;
        c.Radio_ID = 100 + n;
        c.Name.Set("Group " + std::to_string(n + 1));
    }
    GroupListRecord& g = WorkingData().GroupLists[7];
    g.Valid = 1;
    g.Name.Set("Team");
    g.Member_Count = 6;
    const int32_t members[] = {-1, 5, 9, -1, 12, 3};
    for (int j = 0; j < 6; ++j) g.Members[j] = members[j];
    GroupListRecord& none = WorkingData().GroupLists[8];
    none.Valid = 1;
    none.Member_Count = 2;
    none.Members[0] = none.Members[1] = -1;
    ASSERT_TRUE(StoreDataFile());
    EXPECT_FALSE(IsDataChanged());
    for (Codeplug* cp : {&WorkingData(), &SavedData()}) {
        const GroupListRecord& p = cp->GroupLists[7];
        EXPECT_EQ(p.Valid, 1);
        ASSERT_EQ(p.Member_Count, 4);
        EXPECT_EQ(std::vector<int32_t>(p.Members, p.Members + 5), (std::vector<int32_t>{5, 9, 12, 3, -1}));
        EXPECT_EQ(cp->GroupLists[8].Valid, 0);
    }
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    const GroupListRecord& back = WorkingData().GroupLists[7];
    EXPECT_EQ(std::vector<int32_t>(back.Members, back.Members + back.Member_Count),
              (std::vector<int32_t>{5, 9, 12, 3}));
    EXPECT_EQ(back.Name.Str(), "Team");
    EXPECT_EQ(WorkingData().GroupLists[8].Valid, 0);
    EXPECT_FALSE(IsDataChanged());
}

// What the format cannot hold refuses the save with a message naming it, and
// nothing changes: the file, the saved copy, the working copy.
TEST_F(ListSectionsTest, SavesRefuseWhatTheFileCannotHold) {
    struct Case {
        const char* what;
        void (*prepare)(Codeplug&);
        std::string message;
    };
    const Case cases[] = {
        {"65 group members",
         [](Codeplug& cp) {
             cp.GroupLists[9].Valid = 1;
             cp.GroupLists[9].Member_Count = 65;
         },
         "SerializeData_Error: Group list 10: 65 members; a group list holds at most 64"},
        {"65536 friends",
         [](Codeplug& cp) {
             for (int i = 0; i < 65536; ++i) {
                 ContactRecord& c = cp.DigitalContactList[static_cast<size_t>(i)];
                 c.ID = i + 1;
                 c.Valid = 1;
                 c.Friend = 1;
             }
         },
         "SerializeData_Error: Friend marks: 65536 contacts are marked as friends; the data file holds at most 65535"},
        {"two contacts with one number",
         [](Codeplug& cp) {
             cp.Contacts[0].Valid = cp.Contacts[1].Valid = 1;
             cp.Contacts[0].ID = cp.Contacts[1].ID = 1;
         },
         "SerializeData_Error: Contact 2: ID = 1 is the number of another contact"},
        {"a number outside the list",
         [](Codeplug& cp) {
             cp.DigitalContactList[3].Valid = 1;
             cp.DigitalContactList[3].ID = 160001;
         },
         "SerializeData_Error: Digital contact 4: ID = 160001 lies outside the list (1 to 160000)"},
        {"a call type beyond two bits",
         [](Codeplug& cp) {
             cp.Contacts[2].Valid = 1;
             cp.Contacts[2].ID = 3;
             cp.Contacts[2].Call_Type = 4;
         },
         "SerializeData_Error: Contact 3: Call_Type = 4 does not fit the data file (0 to 3)"},
        {"a zone member left empty",
         [](Codeplug& cp) {
             cp.Zones[0].Valid = 1;
             cp.Zones[0].Member_Count = 1;
             cp.Zones[0].Members[0] = -1;
         },
         "SerializeData_Error: Zone 1: member = -1 does not fit the data file (0 to 32767)"},
        {"an address-book number longer than its length",
         [](Codeplug& cp) {
             cp.AddressBook[0].Valid = 1;
             cp.AddressBook[0].Number.Set("123");
             cp.AddressBook[0].Number_Len = 2;
         },
         "SerializeData_Error: Address book entry 1: Number \"123\" is 3 bytes long; the data file holds 2"},
        {"a channel name the code page lacks",
         [](Codeplug& cp) {
             cp.Channels[4].Valid = 1;
             cp.Channels[4].Name.Set("中文");
         },
         "SerializeData_Error: Channel 5: Name \"中文\" has characters the data file cannot hold in its code page "
         "(Windows-1252)"},
        {"a contact text beyond plain ASCII",
         [](Codeplug& cp) {
             cp.Contacts[5].Valid = 1;
             cp.Contacts[5].ID = 6;
             cp.Contacts[5].City.Set("Zürich");
         },
         "SerializeData_Error: Contact 6: City = \"Zürich\" has characters the data file cannot hold (contact texts "
         "are plain ASCII)"},
        // Characters nobody can see are written out, so the message says what to mend.
        {"a channel name the code page lacks, with control codes",
         [](Codeplug& cp) {
             cp.Channels[4].Valid = 1;
             cp.Channels[4].Name.Set("中\x7F\x01");
         },
         "SerializeData_Error: Channel 5: Name \"中<U+007F><U+0001>\" has characters the data file cannot hold in "
         "its code page (Windows-1252)"},
        {"a digital contact's call sign with code 127 beside a character beyond 7 bits",
         [](Codeplug& cp) {
             cp.DigitalContactList[96551].Valid = 1;
             cp.DigitalContactList[96551].ID = 96552;
             cp.DigitalContactList[96551].Call_Sign.Set("K\x7Fü\x1B");
         },
         "SerializeData_Error: Digital contact 96552: Call_Sign = \"K<U+007F>ü<U+001B>\" has characters the data "
         "file cannot hold (contact texts are plain ASCII)"},
        {"an address-book number with a tab, longer than its length",
         [](Codeplug& cp) {
             cp.AddressBook[0].Valid = 1;
             cp.AddressBook[0].Number.Set("1\t3");
             cp.AddressBook[0].Number_Len = 2;
         },
         "SerializeData_Error: Address book entry 1: Number \"1<U+0009>3\" is 3 bytes long; the data file holds 2"},
    };
    SetSystemCodePage(CodePage::Windows1252);
    ASSERT_TRUE(StoreDataFile());
    const std::string before = ReadFile(DataFilePath);
    auto saved = NewCodeplug();
    CopyCodeplug(SavedData(), *saved);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyCodeplug(*saved, WorkingData());
        c.prepare(WorkingData());
        auto working = NewCodeplug();
        CopyCodeplug(WorkingData(), *working);
        messages.Clear();
        EXPECT_FALSE(StoreDataFile());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(ReadFile(DataFilePath), before);
        EXPECT_TRUE(SavedData() == *saved);
        EXPECT_TRUE(WorkingData() == *working);
    }
    // Under a Chinese locale the same channel name has its form in the file.
    SetSystemCodePage(CodePage::Gbk);
    CopyCodeplug(*saved, WorkingData());
    WorkingData().Channels[4].Valid = 1;
    WorkingData().Channels[4].Name.Set("中文");
    EXPECT_TRUE(StoreDataFile());
    EXPECT_TRUE(LoadDataFile(DataFilePath, true));
    EXPECT_EQ(WorkingData().Channels[4].Name.Str(), "中文");
    ResetSystemCodePage();
}

// Contacts land by their numbers; a number given twice or outside the list
// is a damaged file, as are a friend index or a member beyond its list.
TEST_F(ListSectionsTest, ContactsByNumberAndDamagedBodies) {
    ContactRecord& seven = doc->Contacts[0];
    seven.ID = 7;
    seven.Valid = 1;
    seven.Radio_ID = 1234;
    doc->Contacts[1].ID = 2;
    doc->Contacts[1].Valid = 1;
    const std::string body = Body(*doc);
    auto read = NewCodeplug();
    ASSERT_TRUE(DeserializeData(body, kCurrentFileVersion, *read));
    EXPECT_EQ(read->Contacts[6].Valid, 1);
    EXPECT_EQ(read->Contacts[6].Radio_ID, 1234);
    EXPECT_EQ(read->Contacts[0].Valid, 0);
    EXPECT_EQ(read->Contacts[0].Radio_ID, 1);  // an entry not in the file: its own number
    EXPECT_EQ(read->Contacts[9999].Radio_ID, 10000);

    // The image: length (3 bytes), the contact numbered 7 (12 bytes: no texts),
    // then the one numbered 2.
    const size_t image = SectionStart(*doc, 18) + 3;
    const size_t friends = SectionStart(*doc, 20);
    auto patched = [&](size_t at, std::string with) {
        std::string b = body;
        b.replace(at, with.size(), with);
        return b;
    };
    const struct {
        const char* what;
        std::string body;
    } damaged[] = {
        {"two contacts numbered 7", patched(image + 12 + 3, Bytes({7}))},
        {"a contact numbered 0", patched(image + 3, Bytes({0}))},
        {"a contact numbered 10001", patched(image + 3, Bytes({0x11, 0x27}))},
        {"an image longer than the body", patched(image - 3, Bytes({0xFF, 0xFF, 0x7F}))},
        {"a friend index 160000", patched(friends, Bytes({1, 0, 0x00, 0x71, 0x02}))},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        messages.Clear();
        EXPECT_FALSE(DeserializeData(d.body, kCurrentFileVersion, *read));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Get_FileData_Ver_Error"});
    }

    // A group list of 65 members cannot be read.
    GroupListRecord& g = doc->GroupLists[0];
    g.Valid = 1;
    g.Member_Count = 64;
    for (int32_t& m : g.Members) m = 1;
    std::string full = Body(*doc);
    const size_t count = SectionStart(*doc, 23) + 3;  // list count, index, empty name
    ASSERT_EQ(full[count], 64);
    full[count] = 65;
    messages.Clear();
    EXPECT_FALSE(DeserializeData(full, kCurrentFileVersion, *read));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Get_FileData_Ver_Error"});
}

// A contact that runs past the end of its image is dropped, the contacts
// before it are kept, and the sections after the image are read; an image of
// length 0 holds no contacts.
TEST_F(ListSectionsTest, AContactCutByTheEndOfItsImageIsDropped) {
    // Contacts numbered 7 and 2, 12 bytes each (no texts), then the last byte.
    for (int i : {0, 1}) {
        doc->Contacts[static_cast<size_t>(i)].ID = i == 0 ? 7 : 2;
        doc->Contacts[static_cast<size_t>(i)].Valid = 1;
    }
    doc->DigitalContactList[4].ID = 5;
    doc->DigitalContactList[4].Valid = 1;
    doc->DigitalContactList[4].Name.Set("After");
    const std::string body = Body(*doc);
    const size_t at = SectionStart(*doc, 18);
    const std::string packed = body.substr(at + 3, 24);
    ASSERT_EQ(body.substr(at, 3), Bytes({25, 0, 0}));
    // The body with another contact image in place of the first one.
    auto withImage = [&](const std::string& contacts) {
        std::string image = contacts.empty() ? "" : contacts + std::string(1, '\0');
        const auto n = static_cast<int>(image.size());
        return body.substr(0, at) + Bytes({n, 0, 0}) + image + body.substr(at + 3 + 25);
    };
    const struct {
        const char* what;
        std::string body;
        bool seven, two;
    } cases[] = {
        {"cut inside the last contact", withImage(packed.substr(0, 17)), true, false},
        {"cut at the end of the first", withImage(packed.substr(0, 12)), true, false},
        {"cut inside the first contact", withImage(packed.substr(0, 8)), false, false},
        {"an image of length 0", withImage(""), false, false},
        {"whole", body, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto read = NewCodeplug();
        messages.Clear();
        ASSERT_TRUE(DeserializeData(c.body, kCurrentFileVersion, *read));
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(read->Contacts[6].Valid, c.seven ? 1 : 0);
        EXPECT_EQ(read->Contacts[1].Valid, c.two ? 1 : 0);
        EXPECT_EQ(read->Contacts[1].Radio_ID, c.two ? 0 : 2);
        EXPECT_EQ(read->DigitalContactList[4].Name.Str(), "After");
    }

    // Through the load road the document takes the contacts before the cut.
    WriteFile(DataFilePath, MakeDataFileImage("V1238", cases[0].body));
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    // The contact kept has no name, which the lists find it by: it takes a
    // new contact's.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{TakenValuesHeading(1, UnstorableTexts::kUnlisted) + "\nContact 7: Name \"\"" +
                                       std::string(kNowArrow) + "\"Contact 1\"\n\n" + GetLangText(97004, "OTHER")});
    EXPECT_EQ(WorkingData().Contacts[6].Valid, 1);
    EXPECT_EQ(WorkingData().Contacts[1].Valid, 0);
    EXPECT_EQ(WorkingData().DigitalContactList[4].Name.Str(), "After");
    EXPECT_FALSE(IsDataChanged());
}

// A damaged file read through the load road changes nothing.
TEST_F(ListSectionsTest, ADamagedContactImageChangesNothing) {
    for (int i : {0, 1}) {
        WorkingData().Contacts[static_cast<size_t>(i)].ID = i + 1;
        WorkingData().Contacts[static_cast<size_t>(i)].Valid = 1;
    }
    ASSERT_TRUE(StoreDataFile());
    std::string file = ReadFile(DataFilePath);
    const size_t image = 9 + SectionStart(WorkingData(), 18) + 3;
    file[image + 12 + 3] = 1;  // the second contact takes the first one's number
    WriteFile(DataFilePath, file);
    WorkingData().Contacts[5].Valid = 1;  // an unsaved change
    auto working = NewCodeplug(), saved = NewCodeplug();
    CopyCodeplug(WorkingData(), *working);
    CopyCodeplug(SavedData(), *saved);
    messages.Clear();
    EXPECT_FALSE(LoadDataFile(DataFilePath, false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{FileError(DataFilePath, DataFileFault::Damaged)});
    EXPECT_TRUE(WorkingData() == *working);
    EXPECT_TRUE(SavedData() == *saved);
    EXPECT_TRUE(IsDataChanged());
}

// Files of older versions give the newer fields their defaults.
TEST_F(ListSectionsTest, OlderVersionsGiveTheNewerFieldsTheirDefaults) {
    ChannelRecord& c = doc->Channels[0];
    c.Valid = 1;
    c.Name.Set("Channel 1");
    c.RX_Fre = 430.5;
    c.ScanList = 255;
    c.Ranging = c.Direct_Mode = 1;
    RoamChannel& r = doc->RoamChannels[2];
    r.Valid = 1;
    r.RX_Fre = 430.5;
    r.CC = 3;
    r.Slot = 1;
    r.Name.Set("Roam");
    doc->Aprs.TX_Power = 2;
    doc->Aprs.APRS_Pre_Carrier = 3;
    doc->DigitalContactList[0].ID = 1;
    doc->DigitalContactList[0].Valid = 1;
    doc->DigitalContactList[0].Friend = 1;
    doc->AutoRepeaterRanges = {144.5, 146.5, 430.5, 440.5, 7};
    for (int version = 1231; version <= 1238; ++version) {
        SCOPED_TRACE(version);
        const std::string path = dir.File("v" + std::to_string(version) + ".rdt");
        WriteFile(path, MakeDataFileImage("V" + std::to_string(version), Body(*doc, version)));
        // The copy the file loads into holds other values in those fields.
        for (Codeplug* cp : {&WorkingData(), &SavedData()}) {
            cp->Channels[0].Ranging = 9;
            cp->RoamChannels[2] = RoamChannel{1, 1, 1, 9, 9, {}};
            cp->Aprs.TX_Power = 9;
            cp->DigitalContactList[0].Friend = 9;
            cp->AutoRepeaterRanges.Reset = 9;
        }
        ASSERT_TRUE(LoadDataFile(path, true));
        const Codeplug& w = WorkingData();
        EXPECT_EQ(w.Channels[0].Ranging + w.Channels[0].Direct_Mode, version >= 1237 ? 2 : 0);
        const RoamChannel& rr = w.RoamChannels[2];
        EXPECT_EQ(rr.Valid, version >= 1233 ? 1 : 0);
        if (version >= 1233) {
            EXPECT_EQ(rr.RX_Fre, 430.5);
            EXPECT_EQ(rr.CC, version >= 1234 ? 3 : 16);
            EXPECT_EQ(rr.Slot, version >= 1234 ? 1 : 2);
            EXPECT_EQ(rr.Name.Str(), version >= 1236 ? "Roam" : "");
        }
        EXPECT_EQ(w.Aprs.TX_Power + w.Aprs.APRS_Pre_Carrier, version >= 1233 ? 5 : 0);
        EXPECT_EQ(w.DigitalContactList[0].Friend, version >= 1236 ? 1 : 0);
        const AutoRepeaterRangeBlock& ranges = w.AutoRepeaterRanges;
        if (version >= 1237)
            EXPECT_EQ(ranges,
                      (AutoRepeaterRangeBlock{144.5, 146.5, 430.5, 440.5, version >= 1238 ? uint8_t{7} : uint8_t{0}}));
        else
            EXPECT_EQ(ranges, (AutoRepeaterRangeBlock{136, 174, 400, 480, 0}));  // the band limits of variant 0
        EXPECT_FALSE(IsDataChanged());
    }
    EXPECT_TRUE(messages.Texts().empty()) << testing::PrintToString(messages.Texts());
}

// Record `got` after taking from `want` the fields the file does not carry.
template <class R, size_t N, class Unstored>
void ExpectStoredEqual(const std::array<R, N>& want, const std::array<R, N>& got, const char* list, Unstored unstored) {
    int wrong = 0;
    for (size_t i = 0; i < N && wrong < 3; ++i) {
        R w = want[i], g = got[i];
        unstored(w, g);
        if (!(w == g)) {
            ADD_FAILURE() << list << " entry " << i + 1 << " did not come back";
            ++wrong;
        }
    }
}

constexpr auto kAllStored = [](auto&, auto&) {};

TEST_F(ListSectionsTest, AFullDocumentComesBackFieldByField) {
    test::FillSettings(WorkingData(), 5);
    test::FillEveryList(WorkingData());
    ASSERT_TRUE(StoreDataFile());
    EXPECT_FALSE(IsDataChanged());
    const std::string first = ReadFile(DataFilePath);
    auto want = NewCodeplug();
    CopyCodeplug(WorkingData(), *want);

    // Read over another document, so every stored field must come from the
    // file. (The fill's values stand for bits, many of them no choice the
    // lists show, which an open takes as a new entry holds them: below.)
    CopyCodeplug(Fresh(), WorkingData());
    test::FillSettings(WorkingData(), 9);
    const std::string body = first.substr(9, first.size() - 14);
    ASSERT_TRUE(DeserializeData(body, kCurrentFileVersion, WorkingData()));
    const Codeplug& got = WorkingData();

    ExpectStoredEqual(want->Channels, got.Channels, "Channel",
                      [](ChannelRecord& w, ChannelRecord& g) { g.Contact_Ref = w.Contact_Ref; });
    ExpectStoredEqual(want->RadioIds, got.RadioIds, "Radio ID",
                      [](RadioIdRecord& w, RadioIdRecord& g) { g.Radio_ID_Flag = w.Radio_ID_Flag; });
    ExpectStoredEqual(want->Zones, got.Zones, "Zone", kAllStored);
    ExpectStoredEqual(want->ScanLists, got.ScanLists, "Scan list", kAllStored);
    ExpectStoredEqual(want->AddressBook, got.AddressBook, "Address book", kAllStored);
    ExpectStoredEqual(want->Contacts, got.Contacts, "Contact",
                      [](ContactRecord& w, ContactRecord& g) { g.Friend = w.Friend; });
    ExpectStoredEqual(want->DigitalContactList, got.DigitalContactList, "Digital contact", kAllStored);
    ExpectStoredEqual(want->PresetMessages, got.PresetMessages, "Preset message",
                      [](MessageRecord& w, MessageRecord& g) {
                          g.Status = w.Status;
                          g.Head = w.Head;
                          g.Send_Type = w.Send_Type;
                          g.Number = w.Number;
                      });
    ExpectStoredEqual(want->FmChannels, got.FmChannels, "FM channel", kAllStored);
    ExpectStoredEqual(want->GroupLists, got.GroupLists, "Group list", kAllStored);
    ExpectStoredEqual(want->EncryptionCodes, got.EncryptionCodes, "Encryption code", kAllStored);
    ExpectStoredEqual(want->AutoRepeaterOffsets, got.AutoRepeaterOffsets, "Repeater offset", kAllStored);
    ExpectStoredEqual(want->TwoToneDecodes, got.TwoToneDecodes, "Two-tone decode entry", kAllStored);
    ExpectStoredEqual(want->RoamChannels, got.RoamChannels, "Roaming channel", kAllStored);
    EXPECT_EQ(got.AlertTones, want->AlertTones);
    EXPECT_EQ(got.GpsTemplateText, want->GpsTemplateText);
    EXPECT_EQ(got.Aprs, want->Aprs);
    EXPECT_EQ(got.AutoRepeaterRanges, want->AutoRepeaterRanges);
    std::string again, error;
    ASSERT_TRUE(SerializeData(WorkingData(), again, error)) << error;
    EXPECT_TRUE(again == body);

    // Opened, the document is what the file holds as an open takes it, and
    // saved again it gives that document's bytes.
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    EXPECT_FALSE(IsDataChanged());
    EXPECT_GT(TakeAsAFileOpens(*want).count, 0);
    DataFilePath = dir.File("again.rdt");
    ASSERT_TRUE(StoreDataFile());
    std::string opened;
    ASSERT_TRUE(SerializeData(*want, opened, error)) << error;
    EXPECT_TRUE(ReadFile(DataFilePath).substr(9, opened.size()) == opened);
}

}  // namespace
}  // namespace vq
