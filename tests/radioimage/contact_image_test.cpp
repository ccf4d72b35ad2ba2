/*
 * Checks how a codeplug's contacts, digital contacts and address book are packed into the radio's
 * memory image, and how contacts are read back. The fixture's Pack writes its codeplug into the
 * shared buffer behind CommData, and Unpack reads that buffer into a second codeplug. Tests mostly
 * fill records, pack, and then compare image bytes, block marks and global counts with values
 * worked out by hand. Packing also moves records inside the source codeplug, so indices used after
 * a Pack are the new ones. Buffer, marks and counts outlive a call, so a test that starts over
 * with another codeplug resets them first.
 */
#include "radioimage/contact_image.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "datamodel/conversions.h"
#include "image_state.h"
#include "lists/reference_upkeep.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"
#include "radioimage/search_table_order.h"
#include "radiolink/exchange_hooks.h"
#include "support/test_seed.h"

namespace vq {
namespace {

// The first flag selects the digital contact list, the second the other data, which includes the
// ordinary contacts. The two parts can be packed and unpacked apart.
constexpr TransferTargetFlags kOtherData{0, 1};
constexpr TransferTargetFlags kDigital{1, 0};
constexpr TransferTargetFlags kBoth{1, 1};

using Bytes = std::vector<uint8_t>;
using test::ImageAt;

// Builds a used contact from the fields that decide its search key, plus a name. Nothing is
// range-checked here, so tests can pass values the packer must refuse, such as a radio ID of -5 or
// a call type of 256.
ContactRecord Contact(int32_t radioId, int16_t callType = 0, const std::string& name = "") {
    ContactRecord c;
    c.Valid = 1;
    c.Radio_ID = radioId;
    c.Call_Type = callType;
    c.Name.Set(name);
    return c;
}

// Every text at its full width in the image (ASCII), each telling its
// contact apart: such a record takes the longest 99 bytes of the stream.
ContactRecord LongContact(int32_t radioId, int i) {
    // The number follows the head directly, so it survives the cut to the field's width, and the x
    // padding then fills the text up. For i = 12, fill("C", 8) gives "C12xxxxx".
    const std::string n = std::to_string(i);
    auto fill = [&](const std::string& head, size_t width) {
        return (head + n + std::string(width, 'x')).substr(0, width);
    };
    ContactRecord c = Contact(radioId, static_cast<int16_t>(i % 3), fill("Name", 16));
    c.City.Set(fill("City", 15));
    c.Call_Sign.Set(fill("C", 8));
    c.State.Set(fill("State", 16));
    c.Country.Set(fill("Country", 16));
    c.Remarks.Set(fill("Remarks", 16));
    // Ring style and friend flag share one byte of the stream, so the ring value is kept within
    // four bits and the flag within 0 and 1.
    c.Ring_Flag = static_cast<int16_t>(i % 16);
    c.Friend = static_cast<uint8_t>(i % 2);
    return c;
}

// Texts as the change test compares them.
ContactRecord Trimmed(ContactRecord c) {
    // Sets each text again from its own U16 value, so both sides of a comparison have gone through
    // the same conversion. The braced list needs pointers of one type, which is why the two
    // narrower texts are set on their own below.
    for (auto* t : {&c.Name, &c.State, &c.Country, &c.Remarks}) t->SetU16(t->U16());
    c.City.SetU16(c.City.U16());
    c.Call_Sign.SetU16(c.Call_Sign.U16());
    return c;
}

// Writes the calls of all three hooks into one list, so a test can check their order across hooks
// and not just how often each came. A flag of true marks the end of a phase and is recorded with
// "over".
class PhaseHooks : public ExchangeHooks {
public:
    void SetProgressValue(int percent) override { events.push_back(std::to_string(percent)); }
    void ReadDataToWrite(bool over) override { events.push_back(over ? "read over" : "read"); }
    void OrderDataToWrite(bool over) override { events.push_back(over ? "order over" : "order"); }
    std::vector<std::string> events;
};

class ContactImage : public test::ImageStateTest {
protected:
    // Packs cp_ in place: used records move to the front and references to them are rewritten. A
    // test that needs the original positions must note them before this call.
    bool Pack(const TransferTargetFlags& targets, ExchangeHooks* hooks = nullptr) {
        ImageJob job{*cp_, CommData().Bytes(), targets, {}, hooks};
        return PackImage(job);
    }
    // Unpacks into `doc`; the failure text when it fails.
    std::string Unpack(Codeplug& doc, const TransferTargetFlags& targets) {
        // A failed read leaves this flag false, so it is set again here; otherwise one failure
        // would carry over into the next Unpack of the same test.
        ModelReadOK = true;
        ImageJob job{doc, CommData().Bytes(), targets, {}};
        return UnpackImage(job) ? "" : job.failure;
    }
    // Marks are kept per block of 16 bytes, so an address counts as marked when its whole block
    // is. Neighbouring data in the same block cannot be told apart this way.
    bool Marked(uint32_t address) const { return BlockPass[address / 16] == RecordPass; }

    std::unique_ptr<Codeplug> cp_ = NewCodeplug();
};

// The key is the radio ID's decimal digits read as hexadecimal, doubled, plus 1 for call type 1
// only. 1234567 becomes 0x01234567, doubled 0x02468ACE, and 0x02468ACF for a group call. An ID
// that is negative or longer than eight digits has no key. 99999999 has one, although it no longer
// fits 32 bits.
TEST_F(ContactImage, SearchKeysOrderByRadioIdThenGroupCalls) {
    struct Case {
        int32_t id;
        int16_t callType;
        std::optional<uint64_t> key;
    } cases[] = {
        {1234567, 1, 0x02468ACF},  // H = 0x01234567
        {1234567, 0, 0x02468ACE},
        {1234567, 2, 0x02468ACE},  // an all call sorts with the private calls
        {0, 0, 0},
        {16776415, 1, 2 * uint64_t{0x16776415} + 1},
        {99999999, 0, 2 * uint64_t{0x99999999}},
        {-1, 0, std::nullopt},
        {100000000, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ContactSearchKey(Contact(c.id, c.callType)), c.key) << c.id;
}

TEST_F(ContactImage, CompactionMovesUsedContactsToTheFrontInOrderAndReferencesFollow) {
    cp_->Contacts[3] = Contact(30, 0, "Third");
    cp_->Contacts[7] = Contact(70, 1, "Seventh");
    cp_->Contacts[9] = Contact(90, 0, "Ninth");
    for (int n : {0, 1, 2, 4001}) cp_->Channels[n].Valid = 1;
    // Channel and group references are 0-based indices into Contacts, while the one-key entries
    // below hold 1-based numbers. Index 7 here and Contact_No 8 there name the same contact, which
    // ends at index 1 and number 2.
    cp_->Channels[0].Call_ID_Index = 7;
    cp_->Channels[1].Call_ID_Index = 3;
    cp_->Channels[2].Call_ID_Index = 5;  // a free contact: left alone
    cp_->Channels[4001].Call_ID_Index = 9;
    cp_->Channels[3].Call_ID_Index = 7;  // a free channel: left alone
    GroupListRecord& g = cp_->GroupLists[0];
    g.Valid = 1;
    g.Member_Count = 3;
    g.Members[0] = 9;
    g.Members[1] = 7;
    g.Members[2] = 3;
    OneKeyEntry* keys = cp_->RadioSettings.OneKey.One_Keys;
    keys[0] = {.Key_Choice = kContactCallKey, .Contact_No = 8};
    // Same number but another Key_Choice: the entry does not call a contact, so its number must
    // stay 8 when contacts move.
    keys[1] = {.Key_Choice = 1, .Contact_No = 8};

    ASSERT_TRUE(Pack(kOtherData));

    const auto& c = cp_->Contacts;
    EXPECT_EQ(c[0].Name.Str(), "Third");
    EXPECT_EQ(c[1].Name.Str(), "Seventh");
    EXPECT_EQ(c[2].Name.Str(), "Ninth");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c[i].ID, i + 1);
    // The vacated positions are free but still carry an ID equal to their index plus 1, so
    // numbering follows the position and does not travel with the record.
    for (int i : {3, 7, 9}) {
        EXPECT_EQ(c[i].Valid, 0);
        EXPECT_EQ(c[i].ID, i + 1);
    }
    EXPECT_EQ(cp_->Channels[0].Call_ID_Index, 1);
    EXPECT_EQ(cp_->Channels[1].Call_ID_Index, 0);
    EXPECT_EQ(cp_->Channels[2].Call_ID_Index, 5);
    EXPECT_EQ(cp_->Channels[4001].Call_ID_Index, 2);
    EXPECT_EQ(cp_->Channels[3].Call_ID_Index, 7);
    // The members keep their order within the group; only the values change, from 9, 7, 3 to 2, 1,
    // 0.
    EXPECT_EQ(std::vector<int32_t>(g.Members, g.Members + 3), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(keys[0].Contact_No, 2);
    EXPECT_EQ(keys[1].Contact_No, 8);

    // The image holds them in slots 0 to 2.
    EXPECT_EQ(ImageAt(kContactSlotTable, 16), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // A clear bit means a used slot, lowest bit first: slots 0 to 2 in use give binary 11111000,
    // which is 0xF8.
    EXPECT_EQ(CommData()[kContactBitmap], 0xF8);
    EXPECT_EQ(ImageAt(ContactAddress(1), 8), (Bytes{1, 'S', 'e', 'v', 'e', 'n', 't', 'h'}));
    // Slot 3 held a contact before packing. Its record must be all zeros, which shows that the
    // image is written from the compacted list.
    EXPECT_EQ(ImageAt(ContactAddress(3), kContactRecordSize), Bytes(kContactRecordSize, 0));
}

TEST_F(ContactImage, CompactionKeepsTheOrderOfScatteredEntries) {
    std::mt19937 random(test::TestSeed(7));
    std::vector<int32_t> ids, digitalIds;
    for (int i = 0; i < kContactCount; ++i)
        if (random() % 3 == 0) {
            // The radio ID carries the original index, and the IDs are collected in list order.
            // After packing, position i must therefore hold ids[i], which proves that no record
            // was lost, doubled or overtaken.
            cp_->Contacts[i] = Contact(100000 + i);
            ids.push_back(100000 + i);
        }
    for (int i = 0; i < 5000; ++i)
        if (random() % 4 == 0) {
            cp_->DigitalContactList[i] = Contact(200000 + i);
            digitalIds.push_back(200000 + i);
        }
    std::vector<std::string> numbers;
    for (int i = 0; i < kAddressBookCount; i += 3) {
        AddressBookRecord& a = cp_->AddressBook[i];
        a.Valid = 1;
        numbers.push_back(std::to_string(1000 + i));
        a.Number.Set(numbers.back());
        a.Number_Len = 4;
    }
    ASSERT_TRUE(Pack(kBoth));
    for (size_t i = 0; i < kContactCount; ++i) {
        ASSERT_EQ(cp_->Contacts[i].Valid, i < ids.size() ? 1 : 0) << i;
        if (i < ids.size()) {
            ASSERT_EQ(cp_->Contacts[i].Radio_ID, ids[i]) << i;
        }
    }
    for (size_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(cp_->DigitalContactList[i].Valid, i < digitalIds.size() ? 1 : 0) << i;
        if (i < digitalIds.size()) {
            ASSERT_EQ(cp_->DigitalContactList[i].Radio_ID, digitalIds[i]) << i;
        }
    }
    for (size_t i = 0; i < kAddressBookCount; ++i) {
        const AddressBookRecord& a = cp_->AddressBook[i];
        ASSERT_EQ(a.Valid, i < numbers.size() ? 1 : 0) << i;
        if (i < numbers.size()) {
            ASSERT_EQ(a.Number.Str(), numbers[i]) << i;
        }
    }
    // Contact IDs start at 100000 and digital ones at 200000, with fewer than 100000 contacts
    // between them, so no key is shared and no contact is left out of the contact table. The key
    // count covers both lists.
    EXPECT_EQ(ContactKeptCount, static_cast<int32_t>(ids.size()));
    EXPECT_EQ(ContactKeyCount, static_cast<int32_t>(ids.size() + digitalIds.size()));
}

TEST_F(ContactImage, ContactRecordBytes) {
    ContactRecord c = Contact(1234567, 1, "ABCDEFGHIJKLMNOP");
    c.City.Set("Shenzhen");
    c.Ring_Flag = 0x13;  // only the low four bits travel
    c.Call_Sign.Set("BG7ABCDE");
    c.State.Set("GD");
    c.Country.Set("中国");
    c.Remarks.Set("r");
    c.Friend = 1;  // not in this record
    cp_->Contacts[0] = c;
    ASSERT_TRUE(Pack(kOtherData));

    // Builds the record by offset: call type at 0, name from 1, city from 19, radio ID at 35 to
    // 38, ring style at 39, call sign from 40, state from 49, country from 66 and remarks from 83.
    // Bytes not set here must be 0.
    Bytes expected(kContactRecordSize, 0);
    expected[0] = 1;
    for (int i = 0; i < 16; ++i) expected[1 + i] = static_cast<uint8_t>('A' + i);
    const std::string city = "Shenzhen";
    std::copy(city.begin(), city.end(), expected.begin() + 19);
    // The ID is stored as two decimal digits a byte with the highest first, unlike the
    // little-endian numbers in the tables.
    expected[35] = 0x01, expected[36] = 0x23, expected[37] = 0x45, expected[38] = 0x67;
    expected[39] = 0x03;
    const std::string sign = "BG7ABCDE";
    std::copy(sign.begin(), sign.end(), expected.begin() + 40);
    expected[49] = 'G', expected[50] = 'D';
    // Texts are stored in GBK, where these two characters take two bytes each, so the country
    // covers offsets 66 to 69.
    const std::string country = EncodeText("中国", CodePage::Gbk);
    std::copy(country.begin(), country.end(), expected.begin() + 66);
    expected[83] = 'r';
    EXPECT_EQ(ImageAt(ContactAddress(0), kContactRecordSize), expected);
    EXPECT_TRUE(Marked(ContactAddress(0)) && Marked(ContactAddress(0) + 99));

    // One kept contact: its entry and one filler entry.
    EXPECT_EQ(ImageAt(kContactSearchTable, 24), (Bytes{0xCF, 0x8A, 0x46, 0x02, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                                       0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0,    0,    0,    0}));
    // The filler entry is included in this count, while ContactKeptCount in other tests leaves it
    // out.
    EXPECT_EQ(ContactTableCount, 2);

    // Read back: the texts, the ID and the ring style's low bits.
    auto doc = NewCodeplug();
    ASSERT_EQ(Unpack(*doc, kOtherData), "");
    // The expected contact differs from the packed one where the record loses data: ring style
    // 0x13 comes back as 3, and the friend flag as 0.
    ContactRecord sent = c;
    sent.Ring_Flag = 3;
    sent.Friend = 0;
    EXPECT_EQ(Trimmed(doc->Contacts[0]), Trimmed(sent));
}

TEST_F(ContactImage, NoUsedContactSendsEverySlotAsFree) {
    ASSERT_TRUE(Pack(kOtherData));
    // 10000 slot bits fill 1250 bytes, yet the run of 0xFF is 1251 bytes long; the 0 behind it
    // pins down where the run ends.
    EXPECT_EQ(ImageAt(kContactBitmap, 1252), [] {
        Bytes b(1251, 0xFF);
        b.push_back(0);
        return b;
    }());
    EXPECT_EQ(ImageAt(kContactSlotTable, 40000), Bytes(40000, 0xFF));
    // Steps by 16 because there is one mark per 16-byte block. The free table must be marked as
    // well, while the empty records and search table further down stay unmarked.
    for (uint32_t a = kContactSlotTable; a < kContactSlotTable + 40000; a += 16)
        ASSERT_TRUE(Marked(a)) << std::hex << a;
    EXPECT_TRUE(Marked(kContactBitmap + 1249));
    EXPECT_EQ(ImageAt(ContactAddress(0), kContactRecordSize), Bytes(kContactRecordSize, 0));
    EXPECT_FALSE(Marked(ContactAddress(0)));
    EXPECT_EQ(ImageAt(kContactSearchTable, 8), Bytes(8, 0));
    EXPECT_FALSE(Marked(kContactSearchTable));
    EXPECT_EQ(ContactTableCount, 0);
}

// A search table with an odd number of entries is followed by one entry of eight 0xFF bytes; an
// even or empty one gets none. With 4 contacts and 1 digital contact, only the digital table is
// filled up.
TEST_F(ContactImage, OddCountsGetOneFillerEntry) {
    struct Case {
        int contacts, digital;
    } cases[] = {{1, 0}, {2, 2}, {3, 3}, {4, 1}, {0, 5}};
    for (const Case& c : cases) {
        cp_ = NewCodeplug();
        // Without the reset, entries and marks from the previous round would still lie behind a
        // shorter table and spoil the checks for zeros.
        test::ResetImageState();
        for (int i = 0; i < c.contacts; ++i) cp_->Contacts[i] = Contact(10 + i);
        for (int i = 0; i < c.digital; ++i) cp_->DigitalContactList[i] = Contact(500 + i);
        ASSERT_TRUE(Pack(kBoth));
        const Bytes filler(8, 0xFF), none(8, 0);
        EXPECT_EQ(ImageAt(kContactSearchTable + 8 * c.contacts, 8), c.contacts % 2 ? filler : none) << c.contacts;
        EXPECT_EQ(ImageAt(kContactSearchTable + 8 * (c.contacts + 1), 8), none);
        EXPECT_EQ(ImageAt(DigitalSearchEntryAddress(c.digital), 8), c.digital % 2 ? filler : none) << c.digital;
        EXPECT_EQ(Marked(DigitalSearchEntryAddress(c.digital)), c.digital % 2 == 1);
    }
}

TEST_F(ContactImage, AContactTheDigitalListHoldsIsFoundThroughThatListOnly) {
    cp_->Contacts[0] = Contact(5000, 1);
    cp_->Contacts[1] = Contact(6000, 1);
    cp_->Contacts[2] = Contact(7000, 0);
    cp_->DigitalContactList[0] = Contact(6000, 1);  // the same as contact 1
    cp_->DigitalContactList[1] = Contact(7000, 1);  // another call type than contact 2
    ASSERT_TRUE(Pack(kBoth));
    EXPECT_EQ(ContactKeptCount, 2);
    // 5000 with call type 1 gives 2 * 0x5000 + 1 = 0xA001, and 7000 with call type 0 gives 0xE000.
    // Contact 1 is left out, so the second entry points to slot 2. Contact 2 stays because the
    // digital 7000 is a group call with key 0xE001.
    EXPECT_EQ(ImageAt(kContactSearchTable, 24),
              (Bytes{0x01, 0xA0, 0, 0, 0, 0, 0, 0, 0x00, 0xE0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Its record and slot go to the radio all the same.
    EXPECT_EQ(ImageAt(kContactSlotTable + 4, 4), (Bytes{1, 0, 0, 0}));
    // 6000 is stored as the bytes 00 00 60 00, so the third of them is 0x60.
    EXPECT_EQ(CommData()[ContactAddress(1) + 35 + 2], 0x60);

    // Without the digital list it is in the contact table.
    test::ResetImageState();
    ASSERT_TRUE(Pack(kOtherData));
    EXPECT_EQ(ContactKeptCount, 3);
    EXPECT_EQ(ImageAt(kContactSearchTable + 8, 8), (Bytes{0x01, 0xC0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(ImageAt(kContactSearchTable + 16, 8), (Bytes{0x00, 0xE0, 0, 0, 2, 0, 0, 0}));
}

// The tables of the image equal a step-by-step selection sort of the keys,
// with many contacts sharing a key.
TEST_F(ContactImage, SearchTablesHoldTheSelectionSortOrder) {
    std::mt19937 random(test::TestSeed(99));
    // Few distinct IDs and call types make many equal keys: types 0 and 2 share one, so 200 IDs
    // give at most 400 keys for 3000 contacts. Only then does the order among equals show.
    for (int i = 0; i < 3000; ++i)
        cp_->Contacts[i] = Contact(static_cast<int32_t>(random() % 200), static_cast<int16_t>(random() % 3));
    for (int i = 0; i < 3001; ++i)
        cp_->DigitalContactList[i] =
            Contact(static_cast<int32_t>(1000 + random() % 300), static_cast<int16_t>(random() % 3));
    ASSERT_TRUE(Pack(kBoth));

    // Selection sort is not stable: the swap can carry an entry past others with the same key.
    // Keys 2a, 2b, 1 become 1, 2b, 2a. A stable sort, or one that breaks ties by index, would give
    // other tables and fail here.
    auto slowOrder = [](std::vector<std::pair<uint64_t, uint32_t>> entries) {
        for (size_t p = 0; p < entries.size(); ++p) {
            size_t m = p;
            // The strict comparison takes the first of several equal smallest keys; using <= would
            // take the last and change the order.
            for (size_t j = p + 1; j < entries.size(); ++j)
                if (entries[j].first < entries[m].first) m = j;
            std::swap(entries[p], entries[m]);
        }
        return entries;
    };
    std::vector<std::pair<uint64_t, uint32_t>> contacts, digital;
    for (uint32_t i = 0; i < 3000; ++i) contacts.emplace_back(*ContactSearchKey(cp_->Contacts[i]), i);
    // Digital records of these texts are 12 bytes each.
    for (uint32_t i = 0; i < 3001; ++i) digital.emplace_back(*ContactSearchKey(cp_->DigitalContactList[i]), 12 * i);
    // Contacts whose key the digital list holds are left out (none here:
    // their radio IDs differ).
    const auto expectTable = [&](const std::vector<std::pair<uint64_t, uint32_t>>& sorted, auto address) {
        for (uint32_t m = 0; m < sorted.size(); ++m) {
            Bytes entry(8);
            for (int b = 0; b < 4; ++b) {
                entry[b] = static_cast<uint8_t>(sorted[m].first >> (8 * b));
                entry[4 + b] = static_cast<uint8_t>(sorted[m].second >> (8 * b));
            }
            ASSERT_EQ(ImageAt(address(m), 8), entry) << m;
        }
    };
    expectTable(slowOrder(contacts), [](uint32_t m) { return kContactSearchTable + 8 * m; });
    expectTable(slowOrder(digital), DigitalSearchEntryAddress);
}

TEST_F(ContactImage, DigitalRecordsRunOnAcrossTheEndOfABank) {
    // Records of 99 bytes: record 1010 starts 10 bytes before the end of the
    // first bank's 100000 used bytes and goes on in the next bank.
    constexpr int kCount = 1012;
    for (int i = 0; i < kCount; ++i) cp_->DigitalContactList[i] = LongContact(100 + i, i);
    ASSERT_TRUE(Pack(kDigital));

    // 1010 records of 99 bytes come to 99990. A record has 6 leading bytes, 87 of text (16 + 15 +
    // 8 + 16 + 16 + 16) and 6 end bytes.
    const uint32_t start = kDigitalStream + 99990;
    const ContactRecord& r = cp_->DigitalContactList[1010];
    // Radio ID 100 + 1010 = 1110 is stored as 00 00 11 10. The ten bytes left in the bank end
    // after "Name", so the name itself is split and goes on with "1010" in the next bank.
    EXPECT_EQ(ImageAt(start, 10), (Bytes{static_cast<uint8_t>(r.Call_Type), 0x00, 0x00, 0x11, 0x10,
                                         static_cast<uint8_t>(r.Friend << 4 | r.Ring_Flag), 'N', 'a', 'm', 'e'}));
    EXPECT_EQ(ImageAt(start + 10, 4), Bytes(4, 0));  // the unused rest of the bank
    // Banks start 0x40000 apart although only 100000 bytes of each are used. The jump applies to
    // image addresses; the search table's offsets count the used bytes only.
    EXPECT_EQ(ImageAt(kDigitalStream + 0x40000, 13),
              (Bytes{'1', '0', '1', '0', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 0x00}));
    EXPECT_TRUE(Marked(start) && Marked(kDigitalStream + 0x40000 + 80));
    // The search table gives its linear offset.
    EXPECT_EQ(ImageAt(DigitalSearchEntryAddress(1010) + 4, 4), (Bytes{0x96, 0x86, 0x01, 0x00}));  // 99990
    EXPECT_EQ(ImageAt(DigitalSearchEntryAddress(1011) + 4, 4), (Bytes{0xF9, 0x86, 0x01, 0x00}));  // 100089
    // The head: the count and the address after the last record.
    EXPECT_EQ(ImageAt(kDigitalHead, 8), (Bytes{0xF4, 0x03, 0, 0, 0xBC, 0x00, 0x54, 0x04}));  // 0x45400BC
    EXPECT_TRUE(Marked(kDigitalHead));

    auto doc = NewCodeplug();
    ASSERT_EQ(Unpack(*doc, kDigital), "");
    for (int i = 0; i < kCount; ++i) {
        ContactRecord sent = cp_->DigitalContactList[i];
        ASSERT_EQ(Trimmed(doc->DigitalContactList[i]), Trimmed(sent)) << i;
    }
    // The record after the last one must stay free, so reading stops at the count in the head.
    EXPECT_EQ(doc->DigitalContactList[kCount].Valid, 0);
}

TEST_F(ContactImage, ASixteenCharacterNameTakesSixteenBytesAndOneEndByteInTheStream) {
    cp_->DigitalContactList[0] = Contact(1, 0, "ABCDEFGHIJKLMNOP");
    ASSERT_TRUE(Pack(kDigital));
    Bytes expected = {0, 0, 0, 0, 1, 0};
    for (int i = 0; i < 16; ++i) expected.push_back(static_cast<uint8_t>('A' + i));
    // Each text is closed by a 0 byte, even one of full width, so the record takes 6 + 16 + 6 = 28
    // bytes. The head's end address 0x450001C below confirms it.
    for (int i = 0; i < 6; ++i) expected.push_back(0);  // the name's end byte and five empty texts
    expected.push_back(0);                              // nothing after the record
    EXPECT_EQ(ImageAt(kDigitalStream, expected.size()), expected);
    EXPECT_EQ(ImageAt(kDigitalHead, 8), (Bytes{1, 0, 0, 0, 0x1C, 0x00, 0x50, 0x04}));
}

TEST_F(ContactImage, PackingPhasesShowOnlyForMoreThan3000DigitalContacts) {
    // Takes the last count that reports nothing and the first that reports. With 3001, reading
    // runs from 1 to 100 and closes before ordering starts and runs from 1 to 100 again.
    for (int count : {3000, 3001}) {
        cp_ = NewCodeplug();
        test::ResetImageState();
        for (int i = 0; i < count; ++i) cp_->DigitalContactList[i] = Contact(i + 1);
        PhaseHooks hooks;
        ASSERT_TRUE(Pack(kDigital, &hooks));
        if (count == 3000) {
            EXPECT_TRUE(hooks.events.empty());
            continue;
        }
        std::vector<std::string> expected = {"read"};
        for (int p = 1; p <= 100; ++p) expected.push_back(std::to_string(p));
        expected.push_back("read over");
        expected.push_back("order");
        for (int p = 1; p <= 100; ++p) expected.push_back(std::to_string(p));
        expected.push_back("order over");
        EXPECT_EQ(hooks.events, expected);
    }
}

TEST_F(ContactImage, AKeyOrRecordTheImageCannotHoldFailsThePacker) {
    ScopedRecordingMessages messages;
    // The ID's digits give 0x80000000, which doubled is 2^32, one more than a 32-bit table entry
    // can hold. The key itself exists, so it is the packer that has to refuse it.
    cp_->Contacts[4] = Contact(80000000);  // its key needs 33 bits
    EXPECT_FALSE(Pack(kOtherData));
    cp_->Contacts[4] = Contact(123, 256);  // Call_Type beyond a byte
    EXPECT_FALSE(Pack(kOtherData));
    // Replaces the contact with the unusable ID, now at the front. The one with call type 256 is
    // still in the list, but the digital pack must not report it.
    cp_->Contacts[0] = Contact(1);
    cp_->DigitalContactList[2] = Contact(-5);
    EXPECT_FALSE(Pack(kDigital));
    // Each names what cannot go, in list order though the search table comes
    // after the records; the first packing moved contact 5 to the front,
    // where the second meets it again.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "SetCommDataByContactError\nContact 1: Radio_ID 80000000",
                                    "SetCommDataByContactError\nContact 1: Radio_ID 80000000\nContact 2: Call_Type 256",
                                    "SetCommDataByContactError\nDigital contact 1: Radio_ID -5",
                                }));
    EXPECT_FALSE(PackOK);
}

TEST_F(ContactImage, UnpackingTakesUsedSlotsAndResolvesWaitingChannels) {
    // A set bit means free, so the bitmap is filled with ones before single slots are opened. A
    // slot counts as used only when its bit is clear and its table entry is not marked free; slots
    // 1 and 5 each fail one of the two.
    std::fill_n(CommData().data() + kContactBitmap, 1250, uint8_t{0xFF});
    CommData()[kContactBitmap] = 0xF8;      // slots 0, 1 and 2 in use by the bitmap
    CommData()[kContactBitmap + 1] = 0xFE;  // and slot 8
    for (uint32_t a : {0u, 1u, 2u, 8u}) {
        StoreLe32(CommData().Bytes(), kContactSlotTable + 4 * a, a);
        StoreBcd(CommData().Bytes(), ContactAddress(a) + 35, 4000 + a, 4);
        CommData()[ContactAddress(a) + 1] = static_cast<uint8_t>('a' + a);
    }
    CommData()[kContactSlotTable + 4 * 1 + 3] = 0x80;             // slot 1's entry is free
    StoreLe32(CommData().Bytes(), kContactSlotTable + 4 * 5, 5);  // slot 5's bit is set: free

    auto doc = NewCodeplug();
    doc->Contacts[1].Name.Set("kept");
    doc->Contacts[1].Valid = 1;
    doc->Contacts[5].Valid = 1;
    doc->Contacts[9].Valid = 1;
    ChannelRecord& toSlot2 = doc->Channels[0];
    toSlot2.Valid = 1;
    toSlot2.Call_ID_Index = toSlot2.Contact_Ref = 2;
    ChannelRecord& toSlot1 = doc->Channels[1];
    toSlot1.Valid = 1;
    toSlot1.Call_ID_Index = toSlot1.Contact_Ref = 1;
    // The contact unpacker alone: the channel unpacker would start the
    // channels afresh.
    ModelReadOK = true;
    ImageJob job{*doc, CommData().Bytes(), kOtherData, {}};
    ASSERT_TRUE(GetContactFromCommData(job));

    // Contacts that the image does not hold are freed even if the document had them in use, as 1,
    // 5 and 9 here. Freeing clears Valid but leaves the texts, so contact 1 keeps its name.
    for (int a = 0; a < 10; ++a) EXPECT_EQ(doc->Contacts[a].Valid, (a == 0 || a == 2 || a == 8) ? 1 : 0) << a;
    EXPECT_EQ(doc->Contacts[2].Name.Str(), "c");
    EXPECT_EQ(doc->Contacts[8].Radio_ID, 4008);
    EXPECT_EQ(doc->Contacts[1].Name.Str(), "kept");
    // A Contact_Ref of -1 means nothing is left to resolve. It is cleared only when the contact
    // was really read, and the index is kept.
    EXPECT_EQ(toSlot2.Contact_Ref, -1);
    EXPECT_EQ(toSlot2.Call_ID_Index, 2);
    EXPECT_EQ(toSlot1.Contact_Ref, 1);  // still waiting: its contact is not in the radio
}

TEST_F(ContactImage, DigitalListEndsAtItsCountOrAtARecordWithoutADecimalId) {
    for (int i = 0; i < 4; ++i) cp_->DigitalContactList[i] = Contact(100 + i, 0, "D" + std::to_string(i));
    ASSERT_TRUE(Pack(kDigital));
    auto doc = NewCodeplug();
    for (int i = 0; i < 6; ++i) doc->DigitalContactList[i] = Contact(1, 0, "old");

    ASSERT_EQ(Unpack(*doc, kDigital), "");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(doc->DigitalContactList[i].Valid, i < 4 ? 1 : 0) << i;
    EXPECT_EQ(doc->DigitalContactList[5].Name.Str(), "old");

    // Record 2 (12 + 2 bytes a record) holds a digit A in its radio ID.
    CommData()[kDigitalStream + 2 * 14 + 4] = 0x0A;
    ASSERT_EQ(Unpack(*doc, kDigital), "");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(doc->DigitalContactList[i].Valid, i < 2 ? 1 : 0) << i;
    // 102 is left from the first Unpack, which shows that the stop happens before anything is
    // written to the record.
    EXPECT_EQ(doc->DigitalContactList[2].Radio_ID, 102);  // the freed slot is not read

    // A head whose fourth byte is not 0: no digital contact.
    CommData()[kDigitalHead + 3] = 0x01;
    // The count itself still reads 4 in its lowest byte, but the nonzero top byte makes the whole
    // list count as empty.
    ASSERT_EQ(Unpack(*doc, kDigital), "");
    EXPECT_EQ(doc->DigitalContactList[0].Valid, 0);
}

TEST_F(ContactImage, AContactRecordWithoutADecimalIdFailsTheRead) {
    cp_->Contacts[0] = Contact(12);
    cp_->Contacts[1] = Contact(34);
    ASSERT_TRUE(Pack(kBoth));
    CommData()[ContactAddress(1) + 35] = 0xA1;
    auto doc = NewCodeplug();
    // Taken after the ID byte was changed, so that the expected dump shows the same bytes the
    // failing read meets.
    const std::string dump = HexDump(ContactAddress(1), 100);
    // An ordinary contact with a bad ID makes the whole read fail, unlike a digital one, which
    // only ends its list. The text gives the slot, the record's address in hexadecimal and its 100
    // bytes. 2680064 is slot 1, 0x64 = 100 bytes after slot 0.
    EXPECT_EQ(Unpack(*doc, kOtherData), "GetContactFromCommData_Error:1---\r\n2680064\r\n" + dump + "\r\n");
    EXPECT_FALSE(ModelReadOK);
    EXPECT_EQ(Unpack(*doc, kBoth), "GetContactFromCommData_Error:1---\r\n2680064\r\n" + dump + "\r\n4500000\r\n" +
                                       HexDump(kDigitalStream, 18) + "\r\n");
}

TEST_F(ContactImage, LinearOffsetsOfBankedAddresses) {
    ScopedRecordingMessages messages;
    EXPECT_EQ(GetContactAddr(0x4500000, kDigitalStream, 0x40000, 100000), 0u);
    // The address lies 5 bytes into the second bank, so the offset is 1 * 100000 + 5.
    EXPECT_EQ(GetContactAddr(0x4540005, kDigitalStream, 0x40000, 100000), 100005u);
    EXPECT_TRUE(messages.Texts().empty());
    // This address is in the first bank but just past its used bytes. The function reports an
    // error and still returns 100000, the same value the first byte of the second bank would give,
    // so the result alone does not reveal the bad address.
    EXPECT_EQ(GetContactAddr(0x4500000 + 100000, kDigitalStream, 0x40000, 100000), 100000u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"GetContactAddr Error!"});
}

}  // namespace
}  // namespace vq
