// Numbers and codes the radio cannot take as the document holds them (a
// character the radio does not take, a length the write refuses or its
// record cannot hold), from a data file or from a radio: the load and the
// read cut each, name it as it was and as it is now, length and all, and say
// what to check; the packing the write runs then sends exactly what was
// kept. Codes the packing fills out to their length stay as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/document_intake.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "image_state.h"
#include "long_read_texts.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"
#include "radioimage/write_packing.h"
#include "read_notice.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

constexpr TransferTargetFlags kBoth{1, 1};
// What the write's refusal of a short five-tone own ID says to do.
constexpr int32_t kShortOwnIdAdvice = 97051;
// Bytes of the image, each run at its address.
using ImageRuns = std::vector<std::pair<uint32_t, std::vector<uint8_t>>>;

// Five-tone digit bytes: `first`, then repeat tones "EE" to `bytes` in all.
std::vector<uint8_t> RepeatTonesAfter(std::vector<uint8_t> first, size_t bytes) {
    first.resize(bytes, 0xEE);
    return first;
}

// A code's text and length; no text with length 0 (a data file does not
// carry it then).
template <class Code>
std::pair<std::string, int> TextAndLength(const Code& c) {
    return {c.Code_Len > 0 ? c.Code.Str() : std::string(), c.Code_Len};
}

// Puts a code text and its length into a code record: a list code, a PTT-ID
// code or an information code.
template <typename Code>
void PutCode(Code& code, const char* text, int length) {
    code.Code.Set(text);
    code.Code_Len = static_cast<decltype(code.Code_Len)>(length);
}

// The same for the first code of the list, put in use.
void PutListCode(FiveToneData& f, const char* text, int length) {
    f.Tone_Codes[0].Valid = 1;
    PutCode(f.Tone_Codes[0], text, length);
}

class MendedCodes : public test::DocumentKeepingTest {
protected:
    void SetUp() override {
        DocumentKeepingTest::SetUp();
        InitAllData();
    }
    // Loads a data file that holds `doc` as a save writes it, but for the
    // bytes `from` of the save, which the file holds as `to`; the messages
    // of the load.
    std::vector<std::string> LoadFileHolding(Codeplug& doc, const std::string& from = {}, const std::string& to = {}) {
        std::string body, error;
        EXPECT_TRUE(SerializeData(doc, body, error)) << error;
        if (!from.empty()) {
            EXPECT_EQ(body.find(from), body.rfind(from));
            body.replace(body.find(from), from.size(), to);
        }
        const std::string path = folder_.File("loaded.rdt");
        {
            std::ofstream file(path, std::ios::binary);
            file << MakeDataFileImage("V1238", body);
        }
        ScopedRecordingMessages messages;
        EXPECT_TRUE(LoadDataFile(path, true));
        return test::WithoutKindLines(messages.Texts());
    }
    // The write's packing of the working document puts `runs` in the image,
    // refusing nothing.
    static void ExpectPacked(const ImageRuns& runs) {
        ClearImage();
        auto doc = NewCodeplug();
        ASSERT_TRUE(CopyCodeplug(WorkingData(), *doc));
        ScopedRecordingMessages messages;
        ImageJob job{*doc, CommData().Bytes(), kBoth, {}};
        ASSERT_TRUE(PackImage(job)) << testing::PrintToString(messages.Texts());
        for (const auto& [address, bytes] : runs) {
            const uint8_t* at = CommData().data() + address;
            EXPECT_EQ(std::vector<uint8_t>(at, at + bytes.size()), bytes) << std::hex << address;
        }
    }
    test::TempProgramFolder folder_;
};

// Every code field in a data file: a number or code holding a character the
// radio does not take (an address-book number "555FFFFFFF" once opened
// without a word, was exported as it was, refused by the import, and failed
// every write), a length beyond the characters it holds where the write
// refuses it (a length of 10 or 200 for "555" once made every write fail),
// or a five-tone or information code length beyond the digits its record
// holds (40, 13). The load keeps what comes before that character, cuts the
// length to what is kept (to the record's digits, which the write fills out
// as before), and names each value once, text and length, as it was and as
// it is now, then says what to check; the packing the write runs then sends
// what was kept. Small letters a-f are tones the write sends as A-F. A
// five-tone code ending in the own-ID token is sent as the own ID and stays.
TEST_F(MendedCodes, ALoadCutsEveryCodeFieldAndNamesItAsItWasAndIsNow) {
    const struct Case {
        const char* what;
        std::function<void(Codeplug&)> put;  // on a new document
        std::string from, to;                // the bytes a save wrote, and the file's instead
        int count;                           // values named
        std::string named;                   // each after a line break
        std::function<void(const Codeplug&)> expect;
        ImageRuns sent;
    } cases[] = {
        {"an address-book number 555 followed by F",
         [](Codeplug& d) {
             AddressBookRecord& a = d.AddressBook[0];
             a.Valid = 1;
             a.Number.Set("555FFFFFFF");
             a.Number_Len = 10;
             a.Name.Set("Office");
         },
         {},
         {},
         1,
         "\nAddress book entry 1: Number \"555FFFFFFF\" (length 10) \u2192 \"555\" (length 3)",
         [](const Codeplug& d) {
             EXPECT_EQ(d.AddressBook[0].Number.Str(), "555");
             EXPECT_EQ(d.AddressBook[0].Number_Len, 3);
         },
         {{0x2940000, {0x55, 0x50, 0, 0, 0, 0, 0, 3}}}},
        {"an address-book number with a star",
         [](Codeplug& d) {
             AddressBookRecord& a = d.AddressBook[0];
             a.Valid = 1;
             a.Number.Set("12*4");
             a.Number_Len = 4;
         },
         {},
         {},
         1,
         "\nAddress book entry 1: Number \"12*4\" (length 4) \u2192 \"12\" (length 2)",
         [](const Codeplug& d) { EXPECT_EQ(d.AddressBook[0].Number.Str(), "12"); },
         {{0x2940000, {0x12, 0}}, {0x2940007, {2}}}},
        // A character cut and a length beyond it: one value, named once.
        {"an address-book number with X and a length beyond it",
         [](Codeplug& d) {
             AddressBookRecord& a = d.AddressBook[0];
             a.Valid = 1;
             a.Number.Set("12X");
             a.Number_Len = 5;
         },
         {},
         {},
         1,
         "\nAddress book entry 1: Number \"12X\" (length 5) \u2192 \"12\" (length 2)",
         [](const Codeplug& d) { EXPECT_EQ(d.AddressBook[0].Number_Len, 2); },
         {{0x2940000, {0x12, 0}}, {0x2940007, {2}}}},
        {"an address-book number of 3 digits with length 10",
         [](Codeplug& d) {
             AddressBookRecord& a = d.AddressBook[0];
             a.Valid = 1;
             a.Number.Set("555");
             a.Number_Len = 10;
         },
         {},
         {},
         1,
         "\nAddress book entry 1: Number \"555\" (length 10) \u2192 \"555\" (length 3)",
         [](const Codeplug& d) { EXPECT_EQ(d.AddressBook[0].Number_Len, 3); },
         {{0x2940000, {0x55, 0x50}}, {0x2940007, {3}}}},
        {"an address-book number of 3 digits with length 200",
         [](Codeplug& d) {
             AddressBookRecord& a = d.AddressBook[0];
             a.Valid = 1;
             a.Number.Set("555");
             a.Number_Len = 200;
         },
         {},
         {},
         1,
         "\nAddress book entry 1: Number \"555\" (length 200) \u2192 \"555\" (length 3)",
         [](const Codeplug& d) { EXPECT_EQ(d.AddressBook[0].Number_Len, 3); },
         {{0x2940007, {3}}}},
        // One digit more than the entry keeps: the file's 15 digits are
        // named, the entry's 14 kept.
        {"an address-book number of 15 digits",
         [](Codeplug& d) {
             AddressBookRecord& a = d.AddressBook[0];
             a.Valid = 1;
             a.Number.Set("12345678901234");
             a.Number_Len = 14;
         },
         "\x0E"
         "12345678901234",
         "\x0F"
         "123456789012345",
         1,
         "\nAddress book entry 1: Number \"123456789012345\" (length 15) \u2192 \"12345678901234\" "
         "(length 14)",
         [](const Codeplug& d) { EXPECT_EQ(d.AddressBook[0].Number.Str(), "12345678901234"); },
         {{0x2940000, {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 14}}}},
        {"DTMF codes with G, small letters and #",
         [](Codeplug& d) {
             DtmfRecord& dtmf = d.RadioSettings.Dtmf;
             PutCode(dtmf.Dtmf_Codes[0], "12G4", 4);
             PutCode(dtmf.Dtmf_Codes[1], "1a2b", 4);
             PutCode(dtmf.Stun_Code, "9#", 2);
         },
         {},
         {},
         3,
         "\nDTMF code 1: Code \"12G4\" (length 4) \u2192 \"12\" (length 2)\nDTMF code 2: Code \"1a2b\" "
         "(length 4) \u2192 \"1A2B\" (length 4)\nDTMF remote stun code: Code \"9#\" (length 2) \u2192 \"9\" "
         "(length 1)",
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.Dtmf.Dtmf_Codes[1].Code.Str(), "1A2B"); },
         {{0x2500500, {1, 2, 0xFF}}, {0x2500510, {1, 0xA, 2, 0xB, 0xFF}}, {0x24C10C0, {9, 0xFF}}}},
        {"DTMF codes of 2 digits with lengths 5 and 16",
         [](Codeplug& d) {
             DtmfRecord& dtmf = d.RadioSettings.Dtmf;
             PutCode(dtmf.Dtmf_Codes[0], "12", 5);
             PutCode(dtmf.Kill_Code, "9E", 16);
         },
         {},
         {},
         2,
         "\nDTMF code 1: Code \"12\" (length 5) \u2192 \"12\" (length 2)\nDTMF remote kill code: Code \"9E\" "
         "(length 16) \u2192 \"9E\" (length 2)",
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.Dtmf.Kill_Code.Code_Len, 2); },
         {{0x2500500, {1, 2, 0xFF}}, {0x24C10B0, {9, 0xE, 0xFF}}}},
        {"a DTMF own ID with X",
         [](Codeplug& d) { d.RadioSettings.Dtmf.Own_ID.Set("1X3"); },
         {},
         {},
         1,
         "\nDTMF: Own ID \"1X3\" \u2192 \"1\"",
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.Dtmf.Own_ID.Str(), "1"); },
         {{0x24C1086, {1, 0, 0}}}},
        {"a five-tone own ID with X",
         [](Codeplug& d) {
             d.RadioSettings.FiveTone.Own_ID.Set("12X45");
             d.RadioSettings.FiveTone.Own_ID_Len = 5;
         },
         {},
         {},
         1,
         "\nFive-tone: Own ID \"12X45\" (length 5) \u2192 \"12\" (length 2)",
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.FiveTone.Own_ID.Str(), "12"); },
         {{0x24C1023, {2}}, {0x24C1025, {1, 2, 0}}}},
        {"five-tone codes with G and Z, an information code with K",
         [](Codeplug& d) {
             FiveToneData& f = d.RadioSettings.FiveTone;
             PutListCode(f, "12G45", 5);
             PutCode(f.PTT_ID_End, "1Z", 2);
             PutCode(f.Info_Codes[0], "12K", 3);
         },
         {},
         {},
         3,
         "\nInformation code 1: Code \"12K\" (length 3) \u2192 \"12\" (length 2)\nFive-tone PTT-ID end code: "
         "Code \"1Z\" (length 2) \u2192 \"1\" (length 1)\nFive-tone code 1: Code \"12G45\" (length 5) \u2192 "
         "\"12\" (length 2)",
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.FiveTone.PTT_ID_End.Code.Str(), "1"); },
         {{0x24C0002, {2}}, {0x24C0004, {0x12, 0}}, {0x24C1062, {1}}, {0x24C1064, {0x1E}}, {0x24C0D02, {2, 1, 2, 0}}}},
        {"five-tone and information codes with lengths beyond their records",
         [](Codeplug& d) {
             FiveToneData& f = d.RadioSettings.FiveTone;
             PutListCode(f, "12", 60);
             PutCode(f.PTT_ID_End, "1", 41);
             PutCode(f.Info_Codes[0], "12", 14);
         },
         {},
         {},
         3,
         "\nInformation code 1: Code \"12\" (length 14) \u2192 \"12\" (length 13)\nFive-tone PTT-ID end code: "
         "Code \"1\" (length 41) \u2192 \"1\" (length 40)\nFive-tone code 1: Code \"12\" (length 60) \u2192 "
         "\"12\" (length 40)",
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.FiveTone.Tone_Codes[0].Code.Str(), "12"); },
         {{0x24C0002, {40}},
          {0x24C0004, RepeatTonesAfter({0x12}, 20)},
          {0x24C1062, {40}},
          {0x24C1064, RepeatTonesAfter({0x1E}, 20)},
          {0x24C0D02, {13, 1, 2, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE}}}},
        {"a five-tone code ending in the own-ID token",
         [](Codeplug& d) {
             FiveToneData& f = d.RadioSettings.FiveTone;
             f.Own_ID.Set("67890");
             f.Own_ID_Len = 5;
             PutListCode(f, "123SelfID", 9);
         },
         {},
         {},
         0,
         "",
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.FiveTone.Tone_Codes[0].Code.Str(), "123SelfID"); },
         {{0x24C0002, {8}}, {0x24C0004, {0x12, 0x36, 0x78, 0x90}}}},
        {"an alarm number of 9 digits",
         [](Codeplug& d) { d.RadioSettings.Alarm.Number = 123456789; },
         {},
         {},
         1,
         "\nAlarm: ID = 123456789 \u2192 " + std::to_string(NewDocument()->RadioSettings.Alarm.Number),
         [](const Codeplug& d) { EXPECT_EQ(d.RadioSettings.Alarm.Number, NewDocument()->RadioSettings.Alarm.Number); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDocument();
        c.put(*doc);
        EXPECT_EQ(LoadFileHolding(*doc, c.from, c.to),
                  c.count ? std::vector<std::string>{test::LoadNotice(c.count, c.named) + test::RadioValuesCheck()}
                          : std::vector<std::string>{});
        c.expect(WorkingData());
        ExpectPacked(c.sent);
    }
}

// Codes whose length goes beyond their characters where the write fills
// them out (a five-tone or information code with the repeat tone "E", "E"
// once more for an odd count of five-tone digits; the five-tone own ID with
// one "0"): the load keeps them as they are, without a word, and the write
// sends the fill, up to the digits the records hold. A file holding "12" of
// length 3 once opened as "12" of length 2, and the radio got 2 digits.
TEST_F(MendedCodes, ALoadKeepsTheCodesTheWriteFillsOut) {
    const struct Case {
        const char* what;
        std::function<void(FiveToneData&)> put;  // on a new document
        ImageRuns sent;
    } cases[] = {
        {"a five-tone code of 3 digits with length 5",
         [](FiveToneData& f) { PutListCode(f, "123", 5); },
         {{0x24C0002, {5}}, {0x24C0004, {0x12, 0x3E, 0xEE}}}},
        {"a five-tone code with a repeat tone among its digits",
         [](FiveToneData& f) { PutListCode(f, "12E45", 5); },
         {{0x24C0002, {5}}, {0x24C0004, {0x12, 0xE4, 0x5E}}}},
        {"five-tone, PTT-ID and information codes one digit short",
         [](FiveToneData& f) {
             PutListCode(f, "12", 3);
             PutCode(f.PTT_ID_End, "1", 3);
             PutCode(f.Info_Codes[0], "12", 3);
         },
         {{0x24C0002, {3}},
          {0x24C0004, {0x12, 0xEE}},
          {0x24C1062, {3}},
          {0x24C1064, {0x1E, 0xEE}},
          {0x24C0D02, {3, 1, 2, 0xE}}}},
        {"codes filled out to the digits their records hold",
         [](FiveToneData& f) {
             PutListCode(f, "1", 40);
             PutCode(f.PTT_ID_Begin, "12", 40);
             PutCode(f.Info_Codes[0], "5", 13);
         },
         {{0x24C0002, {40}},
          {0x24C0004, RepeatTonesAfter({0x1E}, 20)},
          {0x24C1042, {40}},
          {0x24C1044, RepeatTonesAfter({0x12}, 20)},
          {0x24C0D02, {13, 5, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE, 0xE}}}},
        {"a five-tone own ID of 4 digits with length 5",
         [](FiveToneData& f) {
             f.Own_ID.Set("1234");
             f.Own_ID_Len = 5;
         },
         {{0x24C1023, {5}}, {0x24C1025, {1, 2, 3, 4, 0}}}},
        {"a five-tone own ID of 4 digits with length 3",
         [](FiveToneData& f) {
             f.Own_ID.Set("1234");
             f.Own_ID_Len = 3;
         },
         {{0x24C1023, {3}}, {0x24C1025, {1, 2, 3, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDocument();
        FiveToneData& put = doc->RadioSettings.FiveTone;
        c.put(put);
        EXPECT_EQ(LoadFileHolding(*doc), std::vector<std::string>{});
        const FiveToneData& loaded = WorkingData().RadioSettings.FiveTone;
        EXPECT_EQ(TextAndLength(loaded.Tone_Codes[0]), TextAndLength(put.Tone_Codes[0]));
        EXPECT_EQ(TextAndLength(loaded.PTT_ID_Begin), TextAndLength(put.PTT_ID_Begin));
        EXPECT_EQ(TextAndLength(loaded.PTT_ID_End), TextAndLength(put.PTT_ID_End));
        EXPECT_EQ(TextAndLength(loaded.Info_Codes[0]), TextAndLength(put.Info_Codes[0]));
        EXPECT_EQ(loaded.Own_ID.Str(), put.Own_ID.Str());
        EXPECT_EQ(loaded.Own_ID_Len, put.Own_ID_Len);
        EXPECT_FALSE(IsDataChanged());
        ExpectPacked(c.sent);
    }
}

// A five-tone own ID two or more digits short of its length: the write
// cannot send it (it fills out one digit) and only the user knows the
// digits, so the load keeps it as it is and names it with what to do, after
// the values it changed; the write's check refuses it before the port opens,
// naming it as the load did, with what to do.
TEST_F(MendedCodes, AShortFiveToneOwnIdIsKeptNamedAndRefusedByTheWrite) {
    const struct Case {
        const char* id;
        uint8_t length;
        bool alsoChanged;  // with an address-book number the load cuts
    } cases[] = {{"12", 5, false}, {"123", 5, false}, {"", 2, false}, {"12", 4, true}};
    for (const Case& c : cases) {
        const std::string named = std::string("Own ID \"") + c.id + "\" (length " + std::to_string(c.length) + ")";
        SCOPED_TRACE(named);
        auto doc = NewDocument();
        doc->RadioSettings.FiveTone.Own_ID.Set(c.id);
        doc->RadioSettings.FiveTone.Own_ID_Len = c.length;
        std::string expected;
        if (c.alsoChanged) {
            AddressBookRecord& a = doc->AddressBook[0];
            a.Valid = 1;
            a.Number.Set("555FFFFFFF");
            a.Number_Len = 10;
            expected = test::LoadNotice(1,
                                        "\nAddress book entry 1: Number \"555FFFFFFF\" (length 10) \u2192 "
                                        "\"555\" (length 3)") +
                       test::RadioValuesCheck();
        }
        expected += test::ShortOwnIdNotice("\nFive-tone: " + named, c.alsoChanged);
        EXPECT_EQ(LoadFileHolding(*doc), std::vector<std::string>{expected});
        EXPECT_EQ(WorkingData().RadioSettings.FiveTone.Own_ID.Str(), c.id);
        EXPECT_EQ(WorkingData().RadioSettings.FiveTone.Own_ID_Len, c.length);
        EXPECT_EQ(PackRefusal(WorkingData(), kBoth),
                  "SetCommDataBy5ToneError\nFive-tone: " + named + "\n" + GetLangText(kShortOwnIdAdvice));
    }
}

// In every language the write's refusal of a short own ID names it with the
// very line the load names it with, and says in that language what is wrong
// and what to do, as the load does.
TEST_F(MendedCodes, AShortFiveToneOwnIdIsRefusedInTheChosenLanguage) {
    struct EnglishAfter {
        ~EnglishAfter() { SelectLanguage(1); }
    } englishAfter;
    auto doc = NewDocument();
    doc->RadioSettings.FiveTone.Own_ID.Set("12");
    doc->RadioSettings.FiveTone.Own_ID_Len = 5;
    std::vector<std::string> advice;
    for (const int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SelectLanguage(language);
        const std::vector<std::string> opened = LoadFileHolding(*doc);
        // The load's notice: what is wrong and what to do, then the own ID.
        const std::string told = GetLangText(97005) + "\n";
        ASSERT_EQ(opened.size(), 1u);
        ASSERT_EQ(opened[0].substr(0, told.size()), told);
        const std::string named = opened[0].substr(told.size());
        ASSERT_NE(named, "");
        advice.push_back(GetLangText(kShortOwnIdAdvice));
        ASSERT_NE(advice.back(), "");
        EXPECT_EQ(PackRefusal(WorkingData(), kBoth), "SetCommDataBy5ToneError\n" + named + "\n" + advice.back());
    }
    // Each language says it in its own words, not in another's.
    EXPECT_NE(advice[0], advice[1]);
    EXPECT_NE(advice[0], advice[2]);
    EXPECT_NE(advice[1], advice[2]);
}

// The load names a five-tone own ID exactly where the write's packing
// refuses it, and keeps it either way: every count of digits the field
// holds against every length around the five digits the radio keeps. The
// refusal names it as the load does, with what to do.
TEST_F(MendedCodes, AFiveToneOwnIdIsNamedExactlyWhereThePackingRefusesIt) {
    ClearImage();
    auto fresh = NewDocument();
    auto doc = NewDocument();
    FiveToneData& f = doc->RadioSettings.FiveTone;
    for (size_t held = 0; held <= decltype(f.Own_ID)::kLength; ++held)
        for (uint8_t length = 0; length <= 8; ++length) {
            SCOPED_TRACE(std::to_string(held) + " digits, length " + std::to_string(length));
            const std::string id = std::string("123456").substr(0, held);
            f.Own_ID.Set(id);
            f.Own_ID_Len = length;
            const UnstorableTexts taken = TakeAsTheFileHoldsIt(*doc, *fresh);
            EXPECT_EQ(f.Own_ID.Str(), id);
            EXPECT_EQ(f.Own_ID_Len, length);
            ImageJob job{*doc, CommData().Bytes(), kBoth, {}};
            EXPECT_EQ(taken.shortOwnId.empty(), SetCommDataBy5Tone(job));
            if (!taken.shortOwnId.empty()) {
                EXPECT_EQ(job.refusals.Message("SetCommDataBy5Tone"),
                          "SetCommDataBy5ToneError\n" + taken.shortOwnId + "\n" + GetLangText(kShortOwnIdAdvice));
            }
        }
}

// An address-book entry without digits: the load keeps it (only the user
// knows its number) and names it with what to do; with a length of 5 the
// length is named and cut as well.
TEST_F(MendedCodes, ADataFileAddressBookEntryWithoutDigitsIsNamed) {
    const std::string named = "\nAddress book entry 2: Number \"\" (length 0)";
    for (const int16_t length : {0, 5}) {
        SCOPED_TRACE(length);
        auto doc = NewDocument();
        AddressBookRecord& a = doc->AddressBook[1];
        a.Valid = 1;
        a.Number_Len = length;
        a.Name.Set("Nobody");
        const std::string expected =
            length == 0 ? test::WithoutDigitsNotice(1, named, false)
                        : test::LoadNotice(1,
                                           "\nAddress book entry 2: Number \"\" (length 5) \u2192 \"\" "
                                           "(length 0)") +
                              test::RadioValuesCheck() + test::WithoutDigitsNotice(1, named, true);
        EXPECT_EQ(LoadFileHolding(*doc), std::vector<std::string>{expected});
        const AddressBookRecord& loaded = WorkingData().AddressBook[1];
        EXPECT_EQ(loaded.Valid, 1);
        EXPECT_EQ(loaded.Number_Len, 0);
        EXPECT_EQ(loaded.Name.Str(), "Nobody");
        EXPECT_FALSE(IsDataChanged());
    }
}

// What a radio can hold that a write of it never sends: digits of an
// address-book number followed by F nibbles or a hexadecimal digit, and
// lengths beyond the digits a record holds (an address-book number's 20 of
// 14, a five-tone code's 60 of 40, an information code's 20 of 13). The read
// names each as the radio held it and as it is now, and the next write sends
// what was kept.
TEST_F(MendedCodes, AReadCutsWhatTheRadioHeldAndNamesItAsItWasAndIsNow) {
    const std::string fiveTone = "12345E" + std::string(34, '0');
    const std::string pttId = "12" + std::string(38, '0');
    const struct Case {
        ImageRuns put;  // over what a write of the document below leaves
        int kind;       // the kind of change the message names
        std::string named;
        ImageRuns sent;
    } cases[] = {
        {{{0x2940000, {0x72, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 9}}},
         test::kReadCodeCut,
         "Address book entry 1: Number \"72FFFFFFF\" (length 9) \u2192 \"72\" (length 2)",
         {{0x2940000, {0x72, 0}}, {0x2940007, {2}}}},
        {{{0x2940000, {0x12, 0xA4, 0, 0, 0, 0, 0, 4}}},
         test::kReadCodeCut,
         "Address book entry 1: Number \"12A4\" (length 4) \u2192 \"12\" (length 2)",
         {{0x2940000, {0x12, 0}}, {0x2940007, {2}}}},
        {{{0x2940007, {20}}},
         test::kReadLengthCut,
         "Address book entry 1: Number \"12300000000000\" (length 20) \u2192 \"12300000000000\" (length 14)",
         {{0x2940007, {14}}}},
        {{{0x24C0002, {60}}},
         test::kReadLengthCut,
         "Five-tone code 1: Code \"" + fiveTone + "\" (length 60) \u2192 \"" + fiveTone + "\" (length 40)",
         {{0x24C0002, {40}}}},
        {{{0x24C1042, {60}}},
         test::kReadLengthCut,
         "Five-tone PTT-ID begin code: Code \"" + pttId + "\" (length 60) \u2192 \"" + pttId + "\" (length 40)",
         {{0x24C1042, {40}}}},
        {{{0x24C0D02, {20}}},
         test::kReadLengthCut,
         "Information code 1: Code \"1230000000000\" (length 20) \u2192 \"1230000000000\" (length 13)",
         {{0x24C0D02, {13, 1, 2, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        ClearImage();
        {
            auto doc = NewDocument();
            test::UseOneEntryOfEach(*doc);
            FiveToneData& f = doc->RadioSettings.FiveTone;
            PutListCode(f, "12345", 5);
            PutCode(f.PTT_ID_Begin, "12", 2);
            PutCode(f.Info_Codes[0], "123", 3);
            ImageJob job{*doc, CommData().Bytes(), kBoth, {}};
            ASSERT_TRUE(PackImage(job));
        }
        for (const auto& [address, bytes] : c.put) std::copy(bytes.begin(), bytes.end(), CommData().data() + address);
        {
            ScopedRecordingMessages messages;
            ASSERT_TRUE(ApplyRadioRead(kBoth, 0, GetBandRangeText(0)));
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{test::ReadNotice(1, {c.kind}, "\n" + c.named) +
                                                                 test::RadioValuesCheck()});
        }
        ExpectPacked(c.sent);
    }
}

}  // namespace
}  // namespace vq
