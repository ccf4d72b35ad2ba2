/*
 * Checks how address-book entries are packed into the radio image and read back. Three image areas
 * work together: a use table, a slot table that names the record of each entry, and the records.
 * Entry fills the codeplug, Pack writes it to CommData and Unpack reads that image into another
 * codeplug; one test sets image bytes by hand to check reading alone.
 */
#include <gtest/gtest.h>

#include "image_state.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"

namespace vq {
namespace {

using Bytes = std::vector<uint8_t>;
using test::ImageAt;

// One byte for each of 128 entries: the number of its record, or 0xFF when free.
constexpr uint32_t kSlots = 0x2900000;
// One byte for each entry: 0 when in use, 0xFF when free.
constexpr uint32_t kUse = 0x2900100;
// Each 24-byte record has seven bytes of digits, two to a byte, then the length, then 16 bytes of
// name.
constexpr uint32_t kRecords = 0x2940000;

class AddressBookImage : public test::ImageStateTest {
protected:
    // The length is passed apart from the number so that the two can disagree.
    AddressBookRecord& Entry(int i, const std::string& number, int16_t length, const std::string& name = "N") {
        AddressBookRecord& a = cp_->AddressBook[i];
        a.Valid = 1;
        a.Number.Set(number);
        a.Number_Len = length;
        a.Name.Set(name);
        return a;
    }
    bool Pack() {
        ImageJob job{*cp_, CommData().Bytes(), {0, 1}, {}};
        return PackImage(job);
    }
    void Unpack(Codeplug& doc) {
        ImageJob job{doc, CommData().Bytes(), {0, 1}, {}};
        ASSERT_TRUE(GetCBFromCommData(job));
    }
    std::unique_ptr<Codeplug> cp_ = NewCodeplug();
};

TEST_F(AddressBookImage, NumbersAsPackedDigits) {
    Entry(0, "12345", 5, "Office");
    Entry(1, "12345678901234", 14);
    Entry(2, "98765", 3);  // only the first three digits count
    ASSERT_TRUE(Pack());
    // Five digits leave the low half of the third byte at 0: 12 34 50.
    EXPECT_EQ(ImageAt(kRecords, 24),
              (Bytes{0x12, 0x34, 0x50, 0, 0, 0, 0, 5, 'O', 'f', 'f', 'i', 'c', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ImageAt(kRecords + 24, 8), (Bytes{0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 14}));
    EXPECT_EQ(ImageAt(kRecords + 48, 3), (Bytes{0x98, 0x70, 0}));
    EXPECT_EQ(ImageAt(kSlots, 4), (Bytes{0, 1, 2, 0xFF}));
    EXPECT_EQ(ImageAt(kUse, 4), (Bytes{0, 0, 0, 0xFF}));
    EXPECT_EQ(BlockPass[kRecords / 16], RecordPass);

    auto doc = NewCodeplug();
    Unpack(*doc);
    EXPECT_EQ(doc->AddressBook[0].Number.Str(), "12345");
    EXPECT_EQ(doc->AddressBook[0].Number_Len, 5);
    EXPECT_EQ(doc->AddressBook[0].Name.Str(), "Office");
    EXPECT_EQ(doc->AddressBook[1].Number.Str(), "12345678901234");
    EXPECT_EQ(doc->AddressBook[2].Number.Str(), "987");
    EXPECT_EQ(doc->AddressBook[3].Valid, 0);
}

TEST_F(AddressBookImage, NoEntrySendsEverySlotAsFree) {
    ASSERT_TRUE(Pack());
    EXPECT_EQ(ImageAt(kSlots, 128), Bytes(128, 0xFF));
    EXPECT_EQ(ImageAt(kUse, 128), Bytes(128, 0xFF));
    EXPECT_EQ(ImageAt(kRecords, 24), Bytes(24, 0));
    EXPECT_EQ(BlockPass[kRecords / 16], 0);
}

TEST_F(AddressBookImage, ASlotIsReadFromTheRecordItNames) {
    CommData()[kUse + 9] = 0x00;
    CommData()[kSlots + 9] = 5;
    // Record 5 starts at 5 x 24 = 120, and its length lies 7 bytes on, at 127.
    CommData()[kRecords + 120] = 0x42;
    CommData()[kRecords + 127] = 2;
    auto doc = NewCodeplug();
    Unpack(*doc);
    EXPECT_EQ(doc->AddressBook[9].Valid, 1);
    EXPECT_EQ(doc->AddressBook[9].Number.Str(), "42");
}

TEST_F(AddressBookImage, ANumberThatCannotBePackedFailsTheWrite) {
    const struct {
        const char* number;
        int16_t length;
    } cases[] = {{"12*4", 4}, {"", 0}, {"123", 5}, {"123456789012345", 15}, {"1#", 2}, {"12", -1}};
    for (const auto& c : cases) {
        // A new codeplug for each case; the good entry 0 shows that the refusal comes from the
        // second one, which the message counts as 2.
        cp_ = NewCodeplug();
        Entry(0, "555", 3);
        Entry(1, c.number, c.length);
        ScopedRecordingMessages messages;
        EXPECT_FALSE(Pack()) << c.number;
        EXPECT_FALSE(PackOK);
        // The refusal names the entry, its number and its length, in one
        // message under the packer's own heading.
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"SetCommDataByCBError_CallID\nAddress book entry 2: Number \"" +
                                            std::string(c.number).substr(0, 14) + "\" (length " +
                                            std::to_string(c.length) + ")"}))
            << c.number;
    }
}

}  // namespace
}  // namespace vq
