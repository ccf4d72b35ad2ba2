/*
 * Checks how the bytes read from a radio become a password and the fields of RadioInfo, with no
 * port or exchange involved. The password tests build a whole reply frame and pass it to the
 * parser and to the comparison with TypedPassword. The embedded tests fill a sparse memory at the
 * field addresses, parse it and look at the global RadioInfo. Both globals outlive a test, so each
 * test that changes one clears it at the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "datamodel/radio_info.h"
#include "radiolink/embedded_info.h"
#include "radiolink/radio_frames.h"
#include "radiolink/radio_password.h"
#include "support/sparse_memory.h"

using namespace vq;

namespace {

// The password lies in bytes 8 to 11 of the block and the rest stays FF. At most eight bytes fit,
// as filling starts at index 8 of 16.
Bytes PasswordReply(std::initializer_list<uint8_t> passwordBytes) {
    Bytes data(16, 0xFF);
    size_t i = 8;
    for (uint8_t b : passwordBytes) data[i++] = b;
    return BlockFrame(kPasswordBlock, data);
}

// Stores the characters without a NUL, so a text ends at erased memory or at the width of its
// field.
void PutText(test::SparseMemory& m, uint32_t address, const char* text) {
    m.Store(address, std::span(reinterpret_cast<const uint8_t*>(text), std::strlen(text)));
}

}  // namespace

TEST(RadioPassword, CharactersUpToTheFirstNulOrFFTrailingBlanksDropped) {
    struct Case {
        const char* what;
        Bytes reply;
        std::string radio;
    };
    // The '9' behind a NUL or FF must not show up: reading stops at the first of them, not at the
    // last character present.
    const std::vector<Case> cases = {
        {"erased", PasswordReply({0xFF, 0xFF, 0xFF, 0xFF}), ""},
        {"NUL first", PasswordReply({0x00, 'A', 'B', 'C'}), ""},
        {"two then NUL", PasswordReply({'1', '2', 0x00, '9'}), "12"},
        {"two then FF", PasswordReply({'1', '2', 0xFF, '9'}), "12"},
        {"trailing blanks", PasswordReply({'A', 'B', ' ', ' '}), "AB"},
        {"leading blank", PasswordReply({' ', 'A', 'B', 'C'}), " ABC"},
        {"four", PasswordReply({'a', 'b', 'c', 'd'}), "abcd"},
    };
    for (const Case& c : cases) EXPECT_EQ(RadioPasswordOf(c.reply), c.radio) << c.what;

    TypedPassword = "";
    EXPECT_TRUE(CheckRadioPassword(PasswordReply({0xFF, 0xFF, 0xFF, 0xFF})));
    EXPECT_FALSE(CheckRadioPassword(PasswordReply({'a', 'b', 'c', 'd'})));
    TypedPassword = "ABCD";  // exact: case counts
    EXPECT_FALSE(CheckRadioPassword(PasswordReply({'a', 'b', 'c', 'd'})));
    // The blanks that pad the radio's password are dropped before comparing, so "AB" matches "AB
    // "; a leading blank is kept, so "ABC" fails against " ABC".
    TypedPassword = "AB";
    EXPECT_TRUE(CheckRadioPassword(PasswordReply({'A', 'B', ' ', ' '})));
    TypedPassword = "ABC";
    EXPECT_FALSE(CheckRadioPassword(PasswordReply({' ', 'A', 'B', 'C'})));
    TypedPassword.clear();
}

TEST(EmbeddedInfo, FieldsOfTheArea) {
    test::SparseMemory m;  // erased
    PutText(m, 0x02FA0010, "VQ-RK8");
    m.Store(0x02FA0024, Bytes{0x20, 0x24});
    PutText(m, 0x02FA002C, "0086");
    // Fills 0x30 to 0x3F completely, so only the field's width keeps the date at 0x40 out of the
    // serial number.
    PutText(m, 0x02FA0030, "SN12345678901234");  // all sixteen
    PutText(m, 0x02FA0040, "2024-03-05");
    m.Store(0x02FA0050, Bytes{'B', 'A', 'T', 'C', 'H', 0x00, 'X', 'Y'});
    PutText(m, 0x02FA0060, "2024-04-01");
    PutText(m, 0x02FA0070, "D-77");
    PutText(m, 0x02FA0080, "2024-05-01");
    PutText(m, 0x02FA0090, "2024-06-01");
    PutText(m, 0x02FA00A0, "Seller Name   ");
    PutText(m, 0x02FA00B0, "Replaced the knob");
    // The reason has 17 characters, more than one 16-byte block, and the FF right after them must
    // end it before "more".
    m.Store(0x02FA00B0 + 17, Bytes{0xFF, 'm', 'o', 'r', 'e'});

    RadioInfo = {};
    RadioInfo.Band_Index = 4;
    ParseEmbeddedInfo(m);
    EXPECT_EQ(RadioInfo.Radio_Model, "VQ-RK8");
    EXPECT_EQ(RadioInfo.Bcd_Code, 2024);
    EXPECT_EQ(RadioInfo.Area_Code, "0086");
    EXPECT_EQ(RadioInfo.Serial_No.Str(), "SN12345678901234");
    EXPECT_EQ(RadioInfo.Product_Date.Str(), "2024-03-05");
    EXPECT_EQ(RadioInfo.Batch_No.Str(), "BATCH");
    EXPECT_EQ(RadioInfo.Maintain_Date.Str(), "2024-04-01");
    EXPECT_EQ(RadioInfo.Dealer_Code.Str(), "D-77");
    EXPECT_EQ(RadioInfo.Stock_Date.Str(), "2024-05-01");
    EXPECT_EQ(RadioInfo.Sell_Date.Str(), "2024-06-01");
    EXPECT_EQ(RadioInfo.Seller.Str(), "Seller Name");
    EXPECT_EQ(RadioInfo.Maintain_Reason.Str(), "Replaced the knob");
    EXPECT_EQ(RadioInfo.Band_Index, 4);  // not the radio's to say

    // RadioInfo still holds the values from above, so empty fields prove that parsing overwrites
    // old contents.
    ParseEmbeddedInfo(test::SparseMemory());  // an erased area empties every field
    EXPECT_EQ(RadioInfo.Radio_Model, "");
    EXPECT_EQ(RadioInfo.Area_Code, "");
    EXPECT_EQ(RadioInfo.Bcd_Code, 0);
    EXPECT_TRUE(RadioInfo.Serial_No.Empty());
    EXPECT_TRUE(RadioInfo.Maintain_Reason.Empty());
    EXPECT_EQ(RadioInfo.Band_Index, 4);
    RadioInfo = {};
}

TEST(EmbeddedInfo, BcdBytesThatAreNotDigitsReadAsZero) {
    EXPECT_EQ(BcdPairValue(0x20, 0x24), 2024);
    // Each byte counts by itself: FF gives 0, so 0 * 100 + 24 = 24. One bad digit voids its whole
    // byte, so 20 2A gives 2000.
    EXPECT_EQ(BcdPairValue(0xFF, 0x24), 24);
    EXPECT_EQ(BcdPairValue(0x20, 0x2A), 2000);
    EXPECT_EQ(BcdPairValue(0xA1, 0x99), 99);
    EXPECT_EQ(BcdPairValue(0x00, 0x07), 7);
}
