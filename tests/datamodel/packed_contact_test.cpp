#include "datamodel/packed_contact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "datamodel/codeplug.h"
#include "platform/message_box.h"
#include "support/test_seed.h"

namespace vq {
namespace {

std::vector<uint8_t> Packed(const ContactRecord& c) {
    std::vector<uint8_t> image(200, 0xEE);
    int32_t pos = 0;
    EXPECT_TRUE(PackContactInto(image, pos, c));
    image.resize(static_cast<size_t>(pos));
    return image;
}

ContactRecord Contact(int32_t id, int32_t radioId, int16_t callType, int16_t ring) {
    ContactRecord c;
    c.ID = id;
    c.Radio_ID = radioId;
    c.Call_Type = callType;
    c.Ring_Flag = ring;
    c.Valid = 1;
    for (auto* t : {&c.Name, &c.State, &c.Country, &c.Remarks}) t->Set("");
    c.City.Set("");
    c.Call_Sign.Set("");
    return c;
}

class PackedContactTest : public ::testing::Test {
protected:
    void TearDown() override {
        SavedData().Contacts.fill({});
        SavedData().DigitalContactList.fill({});
        ContactImageLength = 0;
    }
    ScopedRecordingMessages messages;
};

TEST_F(PackedContactTest, HeadAndTextStreamLayout) {
    EXPECT_EQ(Packed(Contact(5, 0x123456, 1, 2)),
              (std::vector<uint8_t>{0x56, 0x34, 0x12, 0x05, 0x00, 0x90, 0, 0, 0, 0, 0, 0}));

    ContactRecord a = Contact(5, 0x123456, 1, 2);
    a.Name.Set("A");
    std::vector<uint8_t> bytes = Packed(a);
    ASSERT_EQ(bytes.size(), 13u);  // 49 stream bits
    EXPECT_EQ(bytes[6], 0x41);
    for (size_t i = 7; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << i;

    // Codes follow one another without gaps: "AB" then the end codes.
    ContactRecord ab = Contact(0xABCDE, 0xFFFFFF, 3, 3);
    ab.Name.Set("AB");
    bytes = Packed(ab);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xDE, 0xBC, 0xFA, 0x41, 0x21}));
    EXPECT_EQ(bytes.size(), 6u + (7 * 8 + 7) / 8);

    // Numbers beyond their fields keep their low bits.
    bytes = Packed(Contact(0x1FFFFF, 0x1234567, 0, 0));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6),
              (std::vector<uint8_t>{0x67, 0x45, 0x23, 0xFF, 0xFF, 0x0F}));
}

TEST_F(PackedContactTest, UnpacksWhatWasPacked) {
    ContactRecord c = Contact(159999, 16776415, 2, 1);
    c.Name.Set("Name with 16 chr");
    c.City.Set("City of 15 char");
    c.Call_Sign.Set("CALLSIGN");
    c.State.Set("");
    c.Country.Set("Country");
    c.Remarks.Set("  leading blanks");
    c.Friend = 1;  // not packed
    std::vector<uint8_t> image = Packed(c);
    image.push_back(0);  // the byte that follows every packed list
    int32_t pos = 0;
    ContactRecord back;
    ASSERT_TRUE(UnpackContact(image, pos, back));
    EXPECT_EQ(pos, static_cast<int32_t>(image.size()) - 1);
    c.Friend = 0;
    EXPECT_TRUE(back == c);

    // Accented and Chinese characters travel as "?".
    ContactRecord wide = Contact(1, 1, 0, 0);
    wide.Name.Set("Zoë 中");
    image = Packed(wide);
    pos = 0;
    ASSERT_TRUE(UnpackContact(image, pos, back));
    EXPECT_EQ(back.Name.Str(), "Zo? ?");
}

// The packer and the contact unpacker gather the 7-bit codes a word at a time;
// the code-by-code stream writer and reader must agree with them on texts of
// every length the fields hold, wherever in a byte each text starts, and an
// unpacked contact must hold exactly what was packed ("?" for wide characters).
TEST_F(PackedContactTest, WordAtATimeAgreesWithCodeByCode) {
    std::mt19937 random(test::TestSeed(20261212));
    const char16_t wide[] = {u'\u00e9', u'\u4e2d', 127};
    auto text = [&](size_t most) {
        std::u16string t(random() % (most + 1), u'a');
        // Now and then a NUL that ends the text early, the characters after
        // it (wide ones too) not part of it.
        for (char16_t& ch : t)
            ch = random() % 20 == 0   ? wide[random() % 3]
                 : random() % 40 == 0 ? u'\0'
                                      : static_cast<char16_t>(1 + random() % 126);
        return t;
    };
    for (int k = 0; k < 3000; ++k) {
        ContactRecord c = Contact(k + 1, static_cast<int32_t>(k * 7919 % 0x1000000), static_cast<int16_t>(k % 3),
                                  static_cast<int16_t>(k % 4));
        c.Name.SetU16(text(16));
        c.City.SetU16(text(15));
        c.Call_Sign.SetU16(text(8));
        c.State.SetU16(text(16));
        c.Country.SetU16(text(16));
        c.Remarks.SetU16(text(16));
        SCOPED_TRACE(k);

        uint8_t packed[kPackedContactMaxBytes + 8];
        std::fill(std::begin(packed), std::end(packed), uint8_t{0xEE});
        bool replaced = false;
        const int n = PackContactBytes(c, packed, replaced);
        // Only the contact's own bytes are written.
        EXPECT_TRUE(std::all_of(packed + n, std::end(packed), [](uint8_t b) { return b == 0xEE; }));
        std::vector<uint8_t> reference(120, 0);
        int32_t pos = kPackedContactHead;
        int bit = 0;
        bool anyWide = false;
        for (std::u16string_view t : {c.Name.Trimmed(), c.City.Trimmed(), c.Call_Sign.Trimmed(), c.State.Trimmed(),
                                      c.Country.Trimmed(), c.Remarks.Trimmed()}) {
            ASSERT_TRUE(NameToAnsiBytes(reference, pos, bit, t));
            anyWide |= std::any_of(t.begin(), t.end(), [](char16_t ch) { return ch >= 127; });
        }
        if (bit > 0) ++pos;
        ASSERT_EQ(n, pos);
        EXPECT_TRUE(std::equal(packed + kPackedContactHead, packed + n, reference.begin() + kPackedContactHead));
        EXPECT_EQ(replaced, anyWide);

        // Unpacked from data that go on past it, as a contact inside a list is:
        // a few bytes (the last contacts of a list) and many (the others).
        ContactRecord expected = c;
        auto asPacked = [](auto& field) {
            std::u16string t(field.Trimmed());
            for (char16_t& ch : t) ch = ch >= 127 ? u'?' : ch;
            field.SetU16(t);
        };
        asPacked(expected.Name);
        asPacked(expected.City);
        asPacked(expected.Call_Sign);
        asPacked(expected.State);
        asPacked(expected.Country);
        asPacked(expected.Remarks);
        for (size_t tail : {5, 120}) {
            std::vector<uint8_t> data(packed, packed + n);
            for (size_t b = 0; b < tail; ++b) data.push_back(static_cast<uint8_t>(0x7F + b * 37));
            int32_t at = 0;
            ContactRecord back;
            back.Friend = 1;
            ASSERT_TRUE(UnpackContact(data, at, back)) << tail;
            EXPECT_EQ(at, n) << tail;
            EXPECT_TRUE(back == expected) << tail;

            // Cut anywhere inside, it is not read.
            for (int cut = 0; cut < n; ++cut) {
                int32_t from = 0;
                EXPECT_FALSE(UnpackContact(std::span(data).first(static_cast<size_t>(cut)), from, back)) << cut;
                EXPECT_EQ(from, 0);
            }
        }
    }
}

// Data written elsewhere may hold texts longer than their fields: the
// reader keeps what fits, goes on to the text's end code and, when asked,
// hands the longer texts over as they were (blanks past the field do not
// count; a text of damaged data is held to its first 256 characters).
TEST_F(PackedContactTest, TextsLongerThanTheirFieldsAreCutPassedAndNoted) {
    struct Case {
        const char* name;
        std::u16string remarks;
        std::u16string remarksKept;
        std::u16string remarksNoted;
    } cases[] = {
        {"short remarks", u"R", u"R", u""},
        {"remarks of damaged data", std::u16string(300, u'R'), std::u16string(16, u'R'),
         std::u16string(256, u'R') + u"\u2026"},
    };
    for (const Case& k : cases) {
        std::vector<uint8_t> data(400, 0);
        int32_t pos = kPackedContactHead;
        int bit = 0;
        const std::u16string texts[] = {std::u16string(40, u'N'), u"City",  std::u16string(9, u'S'), u"",
                                        u"Country            ",   k.remarks};
        for (const std::u16string& t : texts) ASSERT_TRUE(NameToAnsiBytes(data, pos, bit, t));
        const int32_t end = pos + (bit > 0 ? 1 : 0);
        // With few bytes after the contact and with many, noted or not.
        for (size_t tail : {3, 120}) {
            for (bool noting : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + ", tail " + std::to_string(tail) + (noting ? ", noted" : ""));
                data.resize(static_cast<size_t>(end) + tail, 0x55);
                int32_t at = 0;
                ContactRecord c;
                LongContactTexts longer;
                ASSERT_TRUE(UnpackContact(data, at, c, noting ? &longer : nullptr));
                EXPECT_EQ(at, end);
                EXPECT_EQ(c.Name.U16(), std::u16string(16, u'N'));
                EXPECT_EQ(c.City.U16(), u"City");
                EXPECT_EQ(c.Call_Sign.U16(), std::u16string(8, u'S'));
                EXPECT_EQ(c.State.U16(), u"");
                EXPECT_EQ(c.Country.U16(), u"Country");
                EXPECT_EQ(c.Remarks.U16(), k.remarksKept);
                const std::array<std::u16string, 6> noted = {noting ? std::u16string(40, u'N') : u"",
                                                             u"",
                                                             noting ? std::u16string(9, u'S') : u"",
                                                             u"",
                                                             u"",
                                                             noting ? k.remarksNoted : u""};
                EXPECT_EQ(longer.texts, noted);
                EXPECT_EQ(longer.any, noting);
            }
        }
    }
}

TEST_F(PackedContactTest, ContactsThatDoNotFitTheirBitsAreRefusedAndReported) {
    std::vector<uint8_t> image(200, 0xEE);
    int32_t pos = 0;
    EXPECT_FALSE(PackContactInto(image, pos, Contact(1, 1, 4, 0)));  // would become a ring style
    EXPECT_FALSE(PackContactInto(image, pos, Contact(1, 1, 0, 4)));
    EXPECT_FALSE(PackContactInto(image, pos, Contact(1, 1, -1, 0)));
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(image[0], 0xEE);  // nothing written
    std::vector<uint8_t> small(88, 0);
    EXPECT_FALSE(PackContactInto(small, pos, Contact(1, 1, 0, 0)));  // no room for the longest contact

    auto& list = SavedData().Contacts;
    list[0] = Contact(1, 100, 0, 0);
    list[1] = Contact(2, 200, 1, 5);
    list[2] = Contact(3, 300, 1, 0);
    list[3] = Contact(4, 400, 9, 0);
    list[5] = Contact(6, 600, 0, 0);
    list[5].Valid = 0;  // free: not packed
    ContactPackResult r = CompressContacts();
    EXPECT_EQ(r.packed, 2);
    EXPECT_EQ(r.refused, 2);
    ASSERT_EQ(messages.Messages().size(), 1u);  // one report for the list
    EXPECT_EQ(messages.Messages()[0].text.rfind("SetContacts_Compression_Error", 0), 0u);
    EXPECT_NE(messages.Messages()[0].text.find("entry 2"), std::string::npos);
    EXPECT_EQ(ContactImageLength, 2 * 12 + 1);

    // The image holds exactly the packed contacts, readable in order.
    ASSERT_TRUE(ReadContactRecords(2));
    EXPECT_EQ(list[0].Radio_ID, 100);
    EXPECT_EQ(list[1].Radio_ID, 300);

    messages.Clear();
    int32_t p = 0;
    EXPECT_FALSE(PackContact(p, Contact(1, 1, 0, 7)));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"SetContacts_Compression_Error"});
}

TEST_F(PackedContactTest, AnEmptyListGivesLengthOne) {
    ContactImage()[0] = 0x77;
    ContactPackResult r = CompressRxContacts();
    EXPECT_EQ(r.packed, 0);
    EXPECT_EQ(ContactImageLength, 1);
    EXPECT_TRUE(ReadRxContactRecords(0));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(PackedContactTest, ReadingStopsAtTheEndOfTheImage) {
    auto& list = SavedData().Contacts;
    for (int i = 0; i < 3; ++i) list[i] = Contact(i + 1, 1000 + i, 0, 0);
    CompressContacts();
    for (int i = 0; i < 6; ++i) list[i] = Contact(50 + i, 1, 0, 0);
    int steps = 0;
    EXPECT_FALSE(ReadContactRecords(5, [&] { ++steps; }));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Open file RX_Contact Error!"});
    EXPECT_EQ(list[0].Radio_ID, 1000);
    EXPECT_EQ(list[2].Radio_ID, 1002);
    EXPECT_EQ(list[2].Valid, 1);
    EXPECT_EQ(list[3].Valid, 0);  // from the one that ran out up to count - 1
    EXPECT_EQ(list[4].Valid, 0);
    EXPECT_EQ(list[5].Valid, 1);  // beyond the count: untouched
    EXPECT_EQ(steps, 4);

    // A count beyond the list changes nothing.
    messages.Clear();
    EXPECT_FALSE(ReadContactRecords(10001));
    EXPECT_FALSE(ReadContactRecords(-1));
    EXPECT_EQ(list[5].Valid, 1);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(PackedContactTest, DamagedDataIsNotReadPastItsEnd) {
    // A text without its end code runs to the end of the data.
    std::vector<uint8_t> data = {1, 0, 0, 1, 0, 0, 0x41, 0x41, 0x41, 0x41};
    int32_t pos = 0;
    ContactRecord c;
    EXPECT_FALSE(UnpackContact(data, pos, c));
    EXPECT_EQ(pos, 0);
    std::vector<uint8_t> head = {1, 0, 0, 1, 0};
    EXPECT_FALSE(UnpackContact(head, pos, c));

    // A damaged length in the image never reads past the image.
    ContactImage().assign(kContactImageSize, 0x41);
    ContactImageLength = 0x7FFFFFFF;
    EXPECT_FALSE(ReadRxContactRecords(3));
    ContactImage().assign(kContactImageSize, 0);

    // Foreign data may hold longer texts than the fields: the fields keep their start.
    std::vector<uint8_t> image(200, 0);
    int32_t w = 6;
    int bit = 0;
    ASSERT_TRUE(NameToAnsiBytes(image, w, bit, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(NameToAnsiBytes(image, w, bit, u""));
    pos = 0;
    ASSERT_TRUE(UnpackContact(image, pos, c));
    EXPECT_EQ(c.Name.Str(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(pos, w + (bit > 0 ? 1 : 0));
    std::vector<uint8_t> tiny(3, 0);
    w = 0;
    bit = 0;
    EXPECT_FALSE(NameToAnsiBytes(tiny, w, bit, u"ABCD"));
}

TEST_F(PackedContactTest, TwoDeep) {
    EXPECT_EQ(Get_2Deep(0), 1);
    EXPECT_EQ(Get_2Deep(7), 128);
    EXPECT_EQ(Get_2Deep(8), 1);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Get_2Deep Error"});
}

TEST_F(PackedContactTest, AFullDigitalContactListRoundTrips) {
    auto& list = SavedData().DigitalContactList;
    for (size_t i = 0; i < list.size(); ++i) {
        ContactRecord& c = list[i];
        c = Contact(static_cast<int32_t>(i + 1), static_cast<int32_t>(i * 97 % 16776415 + 1),
                    static_cast<int16_t>(i % 3), static_cast<int16_t>(i % 4));
        c.Name.Set("Contact " + std::to_string(i + 1));
        c.City.Set(i % 2 ? "Springfield" : "");
        c.Call_Sign.Set("K" + std::to_string(i % 100000));
        c.State.Set("ST");
        c.Country.Set("Country with 16c");
        c.Remarks.Set(std::string(i % 17, 'r'));
    }
    const std::vector<ContactRecord> before(list.begin(), list.end());  // heap: the list is large
    ContactPackResult r = CompressRxContacts();
    EXPECT_EQ(r.packed, kDigitalContactCount);
    EXPECT_EQ(r.refused, 0);
    EXPECT_LE(static_cast<size_t>(ContactImageLength), kContactImageSize);
    for (ContactRecord& c : list) c = ContactRecord{};
    ASSERT_TRUE(ReadRxContactRecords(kDigitalContactCount));
    EXPECT_TRUE(std::equal(list.begin(), list.end(), before.begin(), before.end()));
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace vq
