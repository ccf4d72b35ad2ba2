// The reader of the older record-format files. The files are written here,
// byte by byte, from the packed layout of their records.
#include "datafile/legacy_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/document_intake.h"
#include "datafile/field_io.h"
#include "datafile/fixture.h"
#include "datafile/packed_contact_bytes.h"
#include "datamodel/packed_contact.h"

namespace vq {
namespace {

using test::WriteFile;

// One record of its packed size, fields put at their offsets, little-endian.
struct Rec {
    std::string b;
    explicit Rec(size_t size) : b(size, '\0') {}
    template <class T>
    Rec& Put(size_t at, T v) {
        std::memcpy(&b[at], &v, sizeof v);
        return *this;
    }
    Rec& I2(size_t at, int v) { return Put(at, static_cast<int16_t>(v)); }
    Rec& L4(size_t at, int32_t v) { return Put(at, v); }
    Rec& D(size_t at, double v) { return Put(at, v); }
    Rec& Text(size_t at, std::string_view t) {
        b.replace(at, t.size(), t);
        return *this;
    }
    operator const std::string&() const { return b; }
};

// Offsets in the settings record.
constexpr size_t kFiveTone = 14, kOptions = 7382, kAlarm = 7622, kOneKey = 8707, kFormat = kOptions + 235;

struct Format {
    uint8_t scanPriority = 1, groupList = 1, contactsPacked = 0, digitalPacked = 0, counted = 1;
};

Rec Settings(const Format& f, std::string_view model = "VQ-RK8") {
    Rec r(kLegacySettingsBytes);
    r.Text(0, model).I2(8, 2).Text(10, "V100");
    r.b[kFiveTone + 2] = 3;            // Standard
    r.I2(kOptions, 1);                 // Key_Beep
    r.Text(kAlarm + 48, "Alarm man");  // the alarm contact's name
    r.I2(kOneKey, 2);                  // the first quick call's type
    r.b[kFormat] = static_cast<char>(f.scanPriority);
    r.b[kFormat + 1] = static_cast<char>(f.groupList);
    r.b[kFormat + 2] = static_cast<char>(f.contactsPacked);
    r.b[kFormat + 3] = static_cast<char>(f.digitalPacked);
    r.b[kFormat + 4] = static_cast<char>(f.counted);
    return r;
}

std::string Counts(const std::map<int, int>& counts) {
    Rec r(400);
    for (auto [k, n] : counts) r.L4(static_cast<size_t>(k) * 4, n);
    return r;
}

// A channel calls contact 10, has radio ID 8 and scan list 1, as the lists
// of the counted file hold them (a load takes a reference to no entry in use
// as the list import does).
Rec Channel(int number, double rx, std::string_view name) {
    return Rec(216)
        .I2(0, number)
        .I2(2, 1)
        .D(4, rx)
        .I2(22, 1)
        .L4(50, 9)
        .I2(54, 7)
        .I2(90, 1)
        .Text(92, name)
        .L4(108, 99)
        .I2(116, 3);
}
Rec RadioId(int number, std::string_view name) {
    return Rec(37).I2(0, number).I2(2, 1).L4(4, 8000 + number).Text(10, name);
}
// Channel 1 is its member.
Rec ScanList(int number, int priority1) {
    return Rec(298).I2(0, number).I2(2, 1).Text(4, "Scan").I2(22, priority1).I2(31, 1).I2(133, 0);
}
Rec Contact(int number, int radioId, std::string_view name, int callType = 0) {
    return Rec(172).L4(0, number).I2(4, 1).I2(6, callType).Text(8, name).L4(39, radioId);
}
Rec OldGroupList(int number, std::initializer_list<int> members) {
    Rec r(82);
    r.I2(0, number).I2(2, 1).Text(4, "Old group").I2(24, static_cast<int>(members.size()));
    size_t at = 26;
    for (int m : members) r.L4((at += 4) - 4, m);
    return r;
}

// The fixed tables that end a counted file: keys, offsets, two-tone decode
// entries, alert tones, GPS text, repeater ranges.
std::string Tail() {
    std::string t;
    for (int i = 0; i < kEncryptionCodeCount; ++i) t += Rec(8).L4(0, 65535).L4(4, i == 2 ? 7 : 65535).b;
    t += Rec(250 * 8).D(8, 0.6).b;
    t += Rec(16 * 53).I2(53, 1).I2(55, 1).Text(53 + 21, "Decode").b;
    t += Rec(120).L4(0, 1234).b;
    t += Rec(32).Text(0, "GPS text").b;
    t += Rec(133).D(0, 144.5).b;
    return t;
}

std::string PackedImage(std::initializer_list<ContactRecord> contacts) {
    std::vector<uint8_t> image(contacts.size() * kPackedContactMaxBytes + 1);
    int32_t at = 0;
    for (const ContactRecord& c : contacts) EXPECT_TRUE(PackContactInto(image, at, c));
    std::string bytes(reinterpret_cast<const char*>(image.data()), static_cast<size_t>(at + 1));
    return Rec(4).L4(0, static_cast<int32_t>(bytes.size())).b + bytes;
}

ContactRecord Packable(int number, const char* name) {
    ContactRecord c;
    c.ID = number;
    c.Valid = 1;
    c.Radio_ID = 1000 + number;
    c.Name.Set(name);
    return c;
}

// A counted file with one or more entries in most lists.
std::string CountedFile() {
    Format f;
    f.scanPriority = 0;
    f.groupList = 0;
    f.digitalPacked = 1;
    std::string file = Settings(f);
    file += Counts({{0, 3}, {1, 1}, {3, 2}, {5, 3}, {6, 2}, {15, 1}, {16, 1}});
    // Channels 9, 1, 5, in no order.
    file += Channel(9, 440.5, "Nine").b + Channel(1, 430.125, "One").b + Channel(5, 145.5, "Five").b;
    file += RadioId(8, "Eight").b;
    file += ScanList(2, 0).b + ScanList(1, 1).b;
    // The members of the old group list, group calls.
    file += Contact(10, 4321, "Ten").b + Contact(12, 4322, "Twelve", 1).b + Contact(13, 4323, "Thirteen", 1).b;
    file += PackedImage({Packable(3, "Three"), Packable(1, "One")});
    file += Rec(46).L4(0, 4).I2(4, 1).L4(10, 3).b + Rec(4 + 8 + 3).I2(0, 1).I2(2, 1).L4(4, 3).Text(12, "abc").b;
    file += OldGroupList(6, {11, 12}).b;
    return file + Tail();
}

class LegacyReaderTest : public test::DataFileFixture {
protected:
    void SetUp() override {
        DataFileFixture::SetUp();
        path = dir.File("legacy.dat");
    }
    std::string path;
};

TEST_F(LegacyReaderTest, ACountedFileIsPlacedByNumber) {
    WriteFile(path, CountedFile());
    WorkingData().Channels[4].Name.Set("before");
    ASSERT_TRUE(LoadDataFile(path, false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Load File OK"});
    EXPECT_EQ(DataFilePath, path);
    EXPECT_FALSE(IsUntitled);
    EXPECT_FALSE(IsDataChanged());
    const Codeplug& w = WorkingData();

    // The settings record.
    EXPECT_EQ(w.RadioSettings.Identity.BandVariant, 2);
    EXPECT_EQ(BandVariant, 2);
    EXPECT_EQ(w.RadioSettings.FiveTone.Standard, 3);
    EXPECT_EQ(w.RadioSettings.Options.Key_Beep, 1);
    EXPECT_EQ(w.RadioSettings.Alarm.Name.Str(), "Alarm man");
    EXPECT_EQ(w.RadioSettings.OneKey.Quick_Calls[0].QC_Type, 2);

    // Channels 1, 5 and 9 at indexes 0, 4 and 8; every channel numbered by its place.
    for (size_t i = 0; i < w.Channels.size(); ++i) {
        EXPECT_EQ(w.Channels[i].ID, static_cast<int16_t>(i + 1));
        EXPECT_EQ(w.Channels[i].Valid, (i == 0 || i == 4 || i == 8) ? 1 : 0) << i;
        EXPECT_EQ(w.Channels[i].Contact_Ref, -1);
    }
    EXPECT_EQ(w.Channels[0].Name.Str(), "One");
    EXPECT_EQ(w.Channels[0].RX_Fre, 430.125);
    EXPECT_EQ(w.Channels[4].Name.Str(), "Five");
    EXPECT_EQ(w.Channels[8].Name.Str(), "Nine");
    EXPECT_EQ(w.Channels[8].CH_Type, 1);
    EXPECT_EQ(w.Channels[8].Own_ID, 7);
    EXPECT_EQ(w.Channels[8].Encrypt_Type, 1);
    EXPECT_EQ(w.Channels[8].R2ToneDecGroup, 3);

    // The older priority coding: 0 stays, 1 becomes 2.
    EXPECT_EQ(w.ScanLists[0].Priority_CH1, 2);
    EXPECT_EQ(w.ScanLists[1].Priority_CH1, 0);
    EXPECT_EQ(w.ScanLists[2].Valid, 0);

    // Contacts as records and as a packed image, by their numbers.
    EXPECT_EQ(w.Contacts[9].Valid, 1);
    EXPECT_EQ(w.Contacts[9].Radio_ID, 4321);
    EXPECT_EQ(w.Contacts[9].Name.Str(), "Ten");
    EXPECT_EQ(w.Contacts[0].Valid, 0);
    EXPECT_EQ(w.DigitalContactList[0].Name.Str(), "One");
    EXPECT_EQ(w.DigitalContactList[2].Name.Str(), "Three");
    EXPECT_EQ(w.DigitalContactList[2].Radio_ID, 1003);
    EXPECT_EQ(w.DigitalContactList[1].Valid, 0);
    EXPECT_EQ(w.DigitalContactList[1].ID, 2);

    // The recording moves with its content; the old group list is converted.
    EXPECT_EQ(w.Recordings[3].Valid, 1);
    EXPECT_EQ(w.Recordings[3].Data_Len, 3);
    EXPECT_EQ(w.RecordingContents[3].Data, (std::vector<uint8_t>{'a', 'b', 'c'}));
    const GroupListRecord& g = w.GroupLists[5];
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(g.Name.Str(), "Old group");
    EXPECT_EQ(std::vector<int32_t>(g.Members, g.Members + 3), (std::vector<int32_t>{11, 12, -1}));
    EXPECT_EQ(g.Member_Count, 2);

    // The fixed tables at the end.
    EXPECT_EQ(w.EncryptionCodes[2].Enhanced_Key, 7);
    EXPECT_EQ(w.AutoRepeaterOffsets[1].Offset_Fre, 0.6);
    EXPECT_EQ(w.TwoToneDecodes[1].Name.Str(), "Decode");
    EXPECT_EQ(w.AlertTones.Talk_Tone[0].Fre, 1234);
    EXPECT_EQ(w.GpsTemplateText.Str(), "GPS text");
    EXPECT_EQ(w.AutoRepeaterRanges.VHF_Min, 144.5);
}

TEST_F(LegacyReaderTest, ZeroCountsLeaveEveryCountedListFree) {
    WriteFile(path, Settings({}).b + Counts({}) + Tail());
    WorkingData().Zones[3].Valid = 1;
    WorkingData().GroupLists[4].Valid = 1;
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_TRUE(messages.Texts().empty());
    const Codeplug& w = WorkingData();
    for (size_t i : {size_t{0}, size_t{3}, size_t{249}}) {
        EXPECT_EQ(w.Zones[i].Valid, 0);
        EXPECT_EQ(w.Zones[i].ID, static_cast<int16_t>(i + 1));
        EXPECT_EQ(w.GroupLists[i + 1].Valid, 0);
        EXPECT_EQ(w.DigitalContactList[i * 600].ID, static_cast<int32_t>(i * 600 + 1));
    }
}

// Only a file of exactly 33,032,348 bytes begins with the older head: its
// 400 unused bytes come between the identity and the five-tone settings.
TEST_F(LegacyReaderTest, TheOlderHeadIsKnownByTheFileSize) {
    Format f;
    std::string head = Settings(f).b;
    head.insert(14, std::string(400, '\0'));
    head[14] = 0x11;   // the first unused byte: the five-tone Option0 of a current record
    head[414] = 0x22;  // the five-tone Option0 after the older head
    // Read with the current record, the file must still be a counted one.
    head[kFormat + 4] = 1;
    std::string file = head + Counts({}) + Tail();
    for (long delta : {0L, 1L, -1L}) {
        SCOPED_TRACE(delta);
        std::string sized = file;
        sized.resize(static_cast<size_t>(static_cast<long>(kOlderHeadFileSize) + delta), '\0');
        WriteFile(path, sized);
        ASSERT_TRUE(LoadDataFile(path, true));
        EXPECT_EQ(WorkingData().RadioSettings.FiveTone.Option0, delta == 0 ? 0x22 : 0x11);
        EXPECT_EQ(WorkingData().RadioSettings.FiveTone.Standard, delta == 0 ? 3 : 0);
    }
}

TEST_F(LegacyReaderTest, TheFullFormHoldsEveryEntry) {
    Format f;
    f.counted = 0;
    std::string file = Settings(f);
    auto every = [&file](size_t count, const std::string& record, const std::map<size_t, std::string>& set = {}) {
        for (size_t i = 0; i < count; ++i) {
            auto it = set.find(i);
            file += it == set.end() ? record : it->second;
        }
    };
    every(kChannelCount, Rec(216), {{7, Channel(3, 440.5, "Own place")}});
    every(kRadioIdCount, Rec(37));
    every(kZoneCount, Rec(611));
    every(kScanListCount, Rec(298), {{0, ScanList(1, 1)}});
    every(kAddressBookCount, Rec(52));
    // The old group list's members, group calls.
    every(kContactCount, Rec(172),
          {{5, Contact(6, 6, "Six", 1)}, {6, Contact(7, 7, "Seven", 1)}, {7, Contact(8, 8, "Eight", 1)}});
    every(kDigitalContactCount, Rec(172), {{159999, Contact(160000, 77, "Last")}});
    every(3 * kCallLogCount, Rec(44));
    every(4 * kMessageCount, Rec(306));
    every(kFmChannelCount, Rec(30));
    every(kRecordingCount, Rec(46));
    every(kRecordingCount, Rec(4));
    every(kGroupListCount, OldGroupList(0, {}), {{1, OldGroupList(2, {5, 6, 7})}});
    every(kEncryptionCodeCount, Rec(8));
    every(kAutoRepeaterOffsetCount, Rec(8));
    every(kTwoToneDecodeCount, Rec(53));
    WriteFile(path, file);
    SavedData().AlertTones.Idle_Tone[2].Fre = 4321;
    SavedData().GpsTemplateText.Set("kept");
    ASSERT_TRUE(LoadDataFile(path, true));
    const Codeplug& w = WorkingData();
    // Entries at their own places, numbers as stored; no priority raised.
    EXPECT_EQ(w.Channels[7].Name.Str(), "Own place");
    EXPECT_EQ(w.Channels[7].ID, 3);
    EXPECT_EQ(w.ScanLists[0].Priority_CH1, 1);
    EXPECT_EQ(w.DigitalContactList[159999].Name.Str(), "Last");
    EXPECT_EQ(w.GroupLists[1].Member_Count, 3);
    EXPECT_EQ(w.GroupLists[1].Members[2], 7);
    EXPECT_EQ(w.GroupLists[1].Members[3], -1);
    // What the full form does not hold keeps its values; one option is set.
    EXPECT_EQ(w.AlertTones.Idle_Tone[2].Fre, 4321);
    EXPECT_EQ(w.GpsTemplateText.Str(), "kept");
    EXPECT_EQ(w.RadioSettings.Options.Call_Contact_Select, 1);
    EXPECT_FALSE(IsDataChanged());

    // An old group list of 15 members refuses the file.
    const size_t groups = file.size() - 16 * 53 - 250 * 8 - 32 * 8 - 250 * 82;
    file.replace(groups + 82 + 24, 2, std::string("\x0F\0", 2));
    WriteFile(path, file);
    messages.Clear();
    EXPECT_FALSE(LoadDataFile(path, true));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{FileError(path, DataFileFault::Damaged)});
}

// Every refusal shows the one reason that holds once (a file too short for
// the identity, or another radio's, is no data file of this radio; this
// radio's, cut short or holding what the lists cannot take, is damaged) and
// leaves both copies, the file name and the change state as they were.
TEST_F(LegacyReaderTest, RefusedFilesChangeNothing) {
    const std::string good = CountedFile();
    const size_t channels = kLegacySettingsBytes + 400;
    auto patched = [&](size_t at, const std::string& with) {
        std::string f = good;
        f.replace(at, with.size(), with);
        return f;
    };
    Format f;
    f.contactsPacked = 1;
    const DataFileFault notOurs = DataFileFault::NotOfThisRadio, damaged = DataFileFault::Damaged;
    const struct {
        const char* what;
        std::string file;
        DataFileFault fault;
    } cases[] = {
        {"wrong model", patched(0, "VQ-RK9"), notOurs},
        {"wrong data version", patched(10, "V102"), notOurs},
        {"wrong model, cut short", patched(0, "VQ-RK9").substr(0, 5000), notOurs},
        {"a text file", "Name,Number\r\nBase,100\r\n", notOurs},
        {"shorter than the identity", good.substr(0, 13), notOurs},
        {"unknown band variant", patched(8, std::string("\x0D\0", 2)), damaged},
        {"ends inside the settings", good.substr(0, 5000), damaged},
        {"ends right after the identity", good.substr(0, 14), damaged},
        {"ends inside a channel", good.substr(0, channels + 300), damaged},
        {"ends inside the tail", good.substr(0, good.size() - 1), damaged},
        {"a channel numbered 4003", patched(channels, std::string("\xA3\x0F", 2)), damaged},
        {"a channel numbered 0", patched(channels, std::string("\0\0", 2)), damaged},
        {"two channels numbered 9", patched(channels + 216, std::string("\x09\0", 2)), damaged},
        {"a count beyond its list", patched(kLegacySettingsBytes, std::string("\xA3\x0F\0\0", 4)), damaged},
        {"a negative count", patched(kLegacySettingsBytes, std::string("\xFF\xFF\xFF\xFF", 4)), damaged},
        {"an image longer than the contact image",
         Settings(f).b + Counts({{5, 1}}) + Rec(4).L4(0, 14240002).b + std::string(14240002, '\0') + Tail(), damaged},
    };
    WorkingData().Channels[3].Valid = 1;  // an unsaved change
    auto working = NewCodeplug(), saved = NewCodeplug();
    CopyCodeplug(WorkingData(), *working);
    CopyCodeplug(SavedData(), *saved);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, c.file);
        DataFilePath = "previous.rdt";
        messages.Clear();
        EXPECT_FALSE(LoadDataFile(path, false));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{FileError(path, c.fault)});
        EXPECT_TRUE(WorkingData() == *working);
        EXPECT_TRUE(SavedData() == *saved);
        EXPECT_EQ(DataFilePath, "previous.rdt");
        EXPECT_TRUE(IsDataChanged());
        EXPECT_EQ(refills, 0);
    }
}

// A packed image that ends before its count is reported, and what it held
// is kept.
TEST_F(LegacyReaderTest, AShortContactImageKeepsWhatItHeld) {
    Format f;
    f.contactsPacked = 1;
    WriteFile(path, Settings(f).b + Counts({{5, 3}}) + PackedImage({Packable(2, "Two"), Packable(1, "One")}) + Tail());
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Open file RX_Contact Error!"});
    EXPECT_EQ(WorkingData().Contacts[0].Name.Str(), "One");
    EXPECT_EQ(WorkingData().Contacts[1].Name.Str(), "Two");
    EXPECT_EQ(WorkingData().Contacts[2].Valid, 0);
}

// A contact record whose name holds code 127, which the data file writes
// as "?", is taken with that "?" and named as it was; control codes stay;
// the document saves without a question.
TEST_F(LegacyReaderTest, ContactTextsWithCode127AreTakenAsTheDataFileHoldsThem) {
    std::string file = CountedFile();
    const std::string ten = Contact(10, 4321, "Ten");
    ASSERT_NE(file.find(ten), std::string::npos);
    file.replace(file.find(ten), ten.size(),
                 Contact(10, 4321,
                         "T\x7F"
                         "n\x01"));
    WriteFile(path, file);
    ASSERT_TRUE(LoadDataFile(path, true));
    EXPECT_EQ(WorkingData().Contacts[9].Name.Str(), "T?n\x01");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{TakenValuesHeading(1, UnstorableTexts::kCode127) +
                                                         "\nContact 10: Name \"T<U+007F>n<U+0001>\"" +
                                                         std::string(kNowArrow) + "\"T?n<U+0001>\""});
    DataFilePath = dir.File("legacy.rdt");
    messages.Clear();
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
}

// Numbers an older file holds that the data file cannot: a frequency below
// 0 or not a number at all (the older records keep raw doubles), a radio ID
// beyond 24 bits. Each is taken as a new document holds it and named as it
// was; the document saves.
TEST_F(LegacyReaderTest, NumbersTheDataFileCannotHoldAreTakenAsANewDocumentHoldsThem) {
    std::string file = CountedFile();
    const auto replace = [&file](const std::string& from, const std::string& to) {
        ASSERT_NE(file.find(from), std::string::npos);
        file.replace(file.find(from), from.size(), to);
    };
    replace(Channel(1, 430.125, "One"), Channel(1, -430.125, "One"));
    replace(Channel(9, 440.5, "Nine"), Channel(9, std::nan(""), "Nine"));
    replace(Contact(10, 4321, "Ten"), Contact(10, 20000000, "Ten"));
    WriteFile(path, file);
    ASSERT_TRUE(LoadDataFile(path, true));
    const std::string now(kNowArrow);
    // What a new document holds there: channel 1 in the middle of the UHF
    // receive range, channel 9 nothing, contact 10 radio ID 10. A channel in
    // use at 0 MHz, which no list file carries, then takes channel 1's.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{TakenValuesHeading(4, UnstorableTexts::kNewValue | UnstorableTexts::kUnlisted) +
                                       "\nChannel 1: Rx Freq[MHz] = -430.12500 MHz" + now +
                                       "440.00000 MHz\nChannel 9: Rx Freq[MHz] = nan MHz" + now +
                                       "0.00000 MHz\nContact 10: Radio ID = 20000000" + now +
                                       "10\nChannel 9: Rx Freq[MHz] = 0.00000 MHz" + now + "440.00000 MHz\n\n" +
                                       GetLangText(97004, "OTHER")});
    EXPECT_EQ(WorkingData().Channels[0].RX_Fre, 440);
    EXPECT_EQ(WorkingData().Channels[8].RX_Fre, 440);
    EXPECT_EQ(WorkingData().Contacts[9].Radio_ID, 10);
    EXPECT_EQ(WorkingData().Channels[8].Name.Str(), "Nine");
    DataFilePath = dir.File("legacy.rdt");
    messages.Clear();
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
}

// A packed contact whose text is longer than its field keeps the field's
// first characters and is named as the file held it; the document saves.
TEST_F(LegacyReaderTest, PackedContactTextsLongerThanTheirFieldsAreNamed) {
    Format f;
    f.contactsPacked = 1;
    const std::string packed =
        test::PackedContact(3, 1003, {"Three", "", "VR2XYZ/PORTABLE", "", "", ""}) +
        test::PackedContact(1, 1001, {"One", "", "", "", "", "Remarks of thirty-two characters"}) +
        std::string(1, '\0');
    WriteFile(path,
              Settings(f).b + Counts({{5, 2}}) + Rec(4).L4(0, static_cast<int32_t>(packed.size())).b + packed + Tail());
    ASSERT_TRUE(LoadDataFile(path, true));
    // In file order of the data file the document is saved to.
    const std::string now(kNowArrow);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{TakenValuesHeading(2, UnstorableTexts::kTextCut) +
                                       "\nContact 1: Remarks \"Remarks of thirty-two characters\"" + now +
                                       "\"Remarks of thirt\"\nContact 3: Call Sign \"VR2XYZ/PORTABLE\"" + now +
                                       "\"VR2XYZ/P\""});
    EXPECT_EQ(WorkingData().Contacts[2].Call_Sign.Str(), "VR2XYZ/P");
    EXPECT_EQ(WorkingData().Contacts[0].Remarks.Str(), "Remarks of thirt");
    DataFilePath = dir.File("legacy.rdt");
    messages.Clear();
    EXPECT_TRUE(StoreDataFile());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save File OK"});
}

}  // namespace
}  // namespace vq
