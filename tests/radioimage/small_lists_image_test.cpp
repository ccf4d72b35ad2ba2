// Preset messages, FM channels, encryption codes, repeater offsets and the
// alarm in the image.
#include <gtest/gtest.h>

#include <algorithm>

#include "image_state.h"

namespace vq {
namespace {

using test::ImageAt;
using test::PutImage;
using test::Sent;
using Bytes = std::vector<uint8_t>;

// Pins the image layouts of several small lists, which differ in kind: a linked chain of slots,
// use bits, decimal digits packed two to a byte, and words of either byte order. A test fills cp_,
// runs the write through Run and compares bytes and transferred blocks, then often changes the
// document or single image bytes and runs the read. The image lasts from one Run to the next, so a
// read sees the last write plus whatever the test changed since. A failed read must leave the
// checked document values alone and name the place in failure_.
class SmallListsImage : public test::ConverterTest {
protected:
    // Fills a slot as a used message and returns it, so that a caller can change one field in the
    // same statement. The number has seven digits on purpose: packed into four bytes it shows its
    // leading zero, 01 23 45 67.
    MessageRecord& Message(int slot, const char* text) {
        MessageRecord& m = cp_->PresetMessages[slot];
        m.Valid = 1;
        m.Send_Type = 1;
        m.Number = 1234567;
        m.Text.Set(text);
        return m;
    }
};

// Entries are 16 bytes apart, and the byte at 0x1640880 names the first used slot. In an entry,
// byte 2 is the next used slot, with 0xFF at the end, and byte 3 is its own; so 2 leads to 5 and 5
// ends the chain.
TEST_F(SmallListsImage, PresetMessagesFormAChainOfUsedSlots) {
    Message(2, "Hello");
    Message(5, "World").Send_Type = 2;
    ASSERT_TRUE(Run(SetCommDataByPreSMS));
    EXPECT_EQ(CommData()[0x1640880], 0x02);
    EXPECT_EQ(ImageAt(0x1640020, 16), (Bytes{0, 0, 0x05, 0x02, 0, 0, 0, 1, 0, 0, 0, 0, 0x01, 0x23, 0x45, 0x67}));
    EXPECT_EQ(ImageAt(0x1640050, 16), (Bytes{0, 0, 0xFF, 0x05, 0, 0, 0, 2, 0, 0, 0, 0, 0x01, 0x23, 0x45, 0x67}));
    // A use byte of 0x00 means used and 0xFF free, so an erased list reads as empty.
    for (int b = 0; b < 100; ++b) EXPECT_EQ(CommData()[0x1640800 + b], b == 2 || b == 5 ? 0x00 : 0xFF) << b;
    // The texts lie apart from the entries, 256 bytes per slot, so slot 2 has its text at
    // 0x2140200.
    EXPECT_EQ(ImageAt(0x2140200, 6), (Bytes{'H', 'e', 'l', 'l', 'o', 0}));
    EXPECT_EQ(ImageAt(0x2140500, 5), (Bytes{'W', 'o', 'r', 'l', 'd'}));
    EXPECT_EQ(CommData()[0x1640000], 0x00);  // a free slot's entry is not written
    for (uint32_t a : {0x1640020u, 0x1640050u, 0x2140200u, 0x21402C0u, 0x2140500u, 0x1640800u, 0x1640870u, 0x1640880u})
        EXPECT_TRUE(Sent(a)) << std::hex << a;
    EXPECT_FALSE(Sent(0x21402D0));  // the text's 201 bytes end in the block before
    EXPECT_FALSE(Sent(0x1640000));
}

TEST_F(SmallListsImage, PresetMessagesComeBackPackedInChainOrderWithTheirRadioSlots) {
    Message(2, "two");
    Message(5, "five");
    // 99999999 is the largest number the eight packed digits can hold.
    Message(8, "eight").Number = 99999999;
    ASSERT_TRUE(Run(SetCommDataByPreSMS));
    EXPECT_EQ(ImageAt(0x2180000, 5), (Bytes{'e', 'i', 'g', 'h', 't'}));  // slot 8 starts the next bank
    // The read has to fill an almost empty list. The ID and status set here must survive it, while
    // the used flag of entry 50 must be cleared, since the chain gives only three messages.
    cp_->PresetMessages.fill({});
    cp_->PresetMessages[0].ID = 1;
    cp_->PresetMessages[1].Status = 3;
    cp_->PresetMessages[50].Valid = 1;
    ASSERT_TRUE(Run(GetPreSMSFromCommData));
    const auto& m = cp_->PresetMessages;
    EXPECT_EQ(m[0].Text.Str(), "two");
    EXPECT_EQ(m[1].Text.Str(), "five");
    EXPECT_EQ(m[2].Text.Str(), "eight");
    EXPECT_EQ(m[2].Number, 99999999);
    EXPECT_EQ(m[1].Send_Type, 1);
    // Each entry knows the slot it had in the radio; the rest is the list's own.
    EXPECT_EQ((std::vector<int>{m[0].Text_Slot, m[1].Text_Slot, m[2].Text_Slot}), (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(m[0].ID, 1);
    EXPECT_EQ(m[1].Status, 3);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(m[i].Valid, i < 3 ? 1 : 0) << i;
}

TEST_F(SmallListsImage, PresetMessageChainEdges) {
    // Nothing used: the first-entry byte and the use bytes only.
    ASSERT_TRUE(Run(SetCommDataByPreSMS));
    EXPECT_EQ(CommData()[0x1640880], 0xFF);
    EXPECT_EQ(ImageAt(0x1640800, 100), Bytes(100, 0xFF));
    // With no slot in use the 100 entries themselves stay untouched.
    EXPECT_EQ(ImageAt(0x1640000, 16 * 100), Bytes(1600, 0x00));

    // A chain whose next slot is free ends there.
    Message(1, "one");
    Message(3, "three");
    Message(7, "seven");
    ASSERT_TRUE(Run(SetCommDataByPreSMS));
    // The chain runs 1, 3, 7. With slot 3 marked free the read stops after slot 1 and does not
    // reach 7, although 7 is still marked used.
    CommData()[0x1640800 + 3] = 0xFF;
    ASSERT_TRUE(Run(GetPreSMSFromCommData));
    EXPECT_EQ(cp_->PresetMessages[0].Text.Str(), "one");
    EXPECT_EQ(cp_->PresetMessages[1].Valid, 0);

    // A chain that runs in a circle stops after 100 steps.
    CommData()[0x1640010 + 2] = 0x01;
    ASSERT_TRUE(Run(GetPreSMSFromCommData));
    EXPECT_EQ(cp_->PresetMessages[99].Valid, 1);
    EXPECT_EQ(cp_->PresetMessages[99].Text.Str(), "one");
}

TEST_F(SmallListsImage, APresetNumberWithoutDecimalDigitsFailsAndChangesNothing) {
    Message(4, "four");
    ASSERT_TRUE(Run(SetCommDataByPreSMS));
    // The number of slot 4 starts at byte 12 of its entry, and 0x1A holds a digit that is not
    // decimal. The failure text starts with the slot and dumps that entry.
    CommData()[0x164004C] = 0x1A;
    EXPECT_FALSE(Run(GetPreSMSFromCommData));
    EXPECT_EQ(failure_, "4---\r\n1640040\r\n" + HexDump(CommData().Bytes(), 0x1640040, 16));
    // A read that had gone through would have packed the message into entry 0 and cleared this
    // one.
    EXPECT_EQ(cp_->PresetMessages[4].Valid, 1);

    cp_->PresetMessages[4].Number = -1;
    EXPECT_FALSE(Run(SetCommDataByPreSMS));
}

// A frequency is eight decimal digits with four after the point: 108.0 is 0108.0000, stored as 01
// 08 00 00. The use bits at 0x2480210 and the scan bits at 0x2480220 have one bit per channel, so
// channels 0 and 9 give 01 02. Channel 10 is free, and its scan mark is not sent.
TEST_F(SmallListsImage, FmChannels) {
    auto& fm = cp_->FmChannels;
    fm[0] = {1, 1, 1, 108.0};
    fm[9] = {10, 1, 0, 87.5};
    fm[10] = {11, 0, 1, 90.0};
    fm[100] = {101, 1, 1, 99.9};
    ASSERT_TRUE(Run(SetCommDataByFM));
    EXPECT_EQ(ImageAt(0x2480000, 4), (Bytes{0x01, 0x08, 0x00, 0x00}));
    EXPECT_EQ(ImageAt(0x2480024, 4), (Bytes{0x00, 0x87, 0x50, 0x00}));
    EXPECT_EQ(ImageAt(0x2480028, 4), Bytes(4, 0x00));             // free
    EXPECT_EQ(ImageAt(0x2480200, 3), (Bytes{0x00, 0x99, 0x90}));  // the VFO
    EXPECT_EQ(ImageAt(0x2480210, 2), (Bytes{0x01, 0x02}));
    EXPECT_EQ(ImageAt(0x2480220, 2), (Bytes{0x01, 0x00}));
    for (uint32_t a : {0x2480000u, 0x2480020u, 0x2480200u, 0x2480210u, 0x2480220u}) EXPECT_TRUE(Sent(a));
    // This block would begin with channel 12; no channel in it is in use.
    EXPECT_FALSE(Sent(0x2480030));

    // The read goes into a new document, so nothing can be left over from the write. After the
    // swap `fm` still refers to the old document, which is why the checks go through cp_.
    auto read = NewCodeplug();
    read->FmChannels[10] = {11, 1, 1, 95.0};
    std::swap(cp_, read);
    ASSERT_TRUE(Run(GetFMFromCommData));
    // The ID stays 0 because the read does not number the channels.
    EXPECT_EQ(cp_->FmChannels[0], (FmChannel{0, 1, 1, 108.0}));
    EXPECT_EQ(cp_->FmChannels[9], (FmChannel{0, 1, 0, 87.5}));
    EXPECT_EQ(cp_->FmChannels[10], (FmChannel{11, 0, 1, 95.0}));  // a free channel keeps scan and frequency
    EXPECT_EQ(cp_->FmChannels[100], (FmChannel{0, 1, 0, 99.9}));  // the VFO is always used and never scans

    // 0xFF bytes are no decimal digits, so even the VFO comes back as not used.
    PutImage(0x2480200, {0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(Run(GetFMFromCommData));
    EXPECT_EQ(cp_->FmChannels[100].Valid, 0);
}

// The two values of a code go to separate tables: the first as a two-byte word per code from
// 0x24C1700, the second into bytes 16 and 17 of a 40-byte record from 0x24C1800. Code 31 therefore
// has its words at 2 * 31 and 40 * 31 + 16.
TEST_F(SmallListsImage, EncryptionKeysHighByteFirst) {
    auto& codes = cp_->EncryptionCodes;
    for (EncryptionCode& e : codes) e = {0xFFFF, 0xFFFF};
    codes[0] = {0x1234, 0xABCD};
    codes[31] = {1, 0x0102};
    ASSERT_TRUE(Run(SetCommDataByEMG_Code));
    EXPECT_EQ(ImageAt(0x24C1700, 4), (Bytes{0x12, 0x34, 0xFF, 0xFF}));
    EXPECT_EQ(ImageAt(0x24C173E, 2), (Bytes{0x00, 0x01}));
    EXPECT_EQ(ImageAt(0x24C1800, 20), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAB, 0xCD, 0, 0}));
    EXPECT_EQ(ImageAt(0x24C1800 + 40 * 31 + 16, 2), (Bytes{0x01, 0x02}));
    EXPECT_TRUE(Sent(0x24C1730) && Sent(0x24C1800) && Sent(0x24C1CF0));

    auto sent = codes;
    for (EncryptionCode& e : codes) e = {};
    ASSERT_TRUE(Run(GetEMG_CodeFromCommData));
    EXPECT_EQ(codes, sent);

    // 0xFFFF is a value that can be sent, and -1 has the same low 16 bits, so it must be refused
    // and not cut to a word.
    codes[3].Enhanced_Key = -1;
    EXPECT_FALSE(Run(SetCommDataByEMG_Code));
}

TEST_F(SmallListsImage, RepeaterOffsetsInTenHertz) {
    auto& offsets = cp_->AutoRepeaterOffsets;
    offsets[0].Offset_Fre = 0.6;
    offsets[1].Offset_Fre = 260;
    offsets[249].Offset_Fre = 7.6;
    ASSERT_TRUE(Run(SetCommDataByAutoRepFreqs));
    EXPECT_EQ(ImageAt(0x24C2000, 8), (Bytes{0x60, 0xEA, 0x00, 0x00, 0x80, 0xBA, 0x8C, 0x01}));
    EXPECT_EQ(ImageAt(0x24C2008, 4), Bytes(4, 0x00));
    EXPECT_TRUE(Sent(0x24C2000) && Sent(0x24C23E0));

    struct Case {
        Bytes bytes;
        double mhz;
    } reads[] = {
        {{0x20, 0x41, 0x8E, 0x01}, 0},      // 261 MHz
        {{0x01, 0x00, 0x00, 0x00}, 0},      // 10 Hz, below 0.001 MHz
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0},      // erased
        {{0x64, 0x00, 0x00, 0x80}, 0.001},  // the top bit is not part of the number
    };
    // The cases go into offsets 2 to 5, behind the two the write filled, so one read checks both.
    for (size_t i = 0; i < std::size(reads); ++i) PutImage(0x24C2008 + 4 * i, reads[i].bytes);
    ASSERT_TRUE(Run(GetAutoRepFreqsFromCommData));
    EXPECT_EQ(offsets[0].Offset_Fre, 0.6);
    EXPECT_EQ(offsets[1].Offset_Fre, 260);
    EXPECT_EQ(offsets[249].Offset_Fre, 7.6);
    for (size_t i = 0; i < std::size(reads); ++i) EXPECT_EQ(offsets[2 + i].Offset_Fre, reads[i].mhz) << i;

    // The production file never holds them, ticked kinds or not.
    test::ScopedProductionMarking production;
    std::fill_n(EpmKindFlags.begin(), KindAutoRepeaterOffsets, int16_t{1});  // every check box
    ASSERT_TRUE(Run(SetCommDataByAutoRepFreqs));
    EXPECT_EQ(std::count(EpmBlockMap.begin(), EpmBlockMap.end(), 1), 0);

    offsets[7].Offset_Fre = -0.1;
    EXPECT_FALSE(Run(SetCommDataByAutoRepFreqs));
}

TEST_F(SmallListsImage, AlarmValuesAndContact) {
    AlarmSettings& a = cp_->RadioSettings.Alarm;
    int16_t* bytes[] = {&a.Alarm_Type,    &a.ID_Code_Type, &a.ID_Code_No,  &a.Alarm_Time,   &a.Alarm_TX_Time,
                        &a.Alarm_RX_Time, &a.CH_Select,    &a.Cycles,      &a.D_Alarm_Type, &a.D_Alarm_Time,
                        &a.D_TX_Time,     &a.D_RX_Time,    &a.D_CH_Select, &a.D_Cycles,     &a.LW_Response_Time,
                        &a.LW_Pre_Alert,  &a.LW_Response,  &a.RX_Alarm};
    // Each field gets its own value, so two fields stored in the wrong order would show. The array
    // follows the image order; the two channel numbers are words, low byte first, set between its
    // groups of six, and 300 appears as 2C 01.
    for (size_t i = 0; i < std::size(bytes); ++i) *bytes[i] = static_cast<int16_t>(0xA0 + i);
    a.Alarm_CH = 300;
    a.D_Alarm_CH = 0x7FFF;
    a.Call_Type = 1;
    a.Name.Set("Base");
    a.City.Set("Town");
    a.Number = 1234567;
    a.Ring_Flag = 0x13;
    a.Alarm_SMS.Set("Help");
    ASSERT_TRUE(Run(SetCommDataByAlarm));
    EXPECT_EQ(ImageAt(0x24C1400, 22), (Bytes{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0x2C, 0x01, 0xA6, 0xA7, 0xA8,
                                             0xA9, 0xAA, 0xAB, 0xFF, 0x7F, 0xAC, 0xAD, 0xAE, 0xAF, 0xB0, 0xB1}));
    EXPECT_EQ(CommData()[0x24C1440], 1);
    EXPECT_EQ(ImageAt(0x24C1441, 5), (Bytes{'B', 'a', 's', 'e', 0}));
    EXPECT_EQ(ImageAt(0x24C1453, 5), (Bytes{'T', 'o', 'w', 'n', 0}));
    // The number's eight digits are followed by the ring flag, of whose 0x13 only 3 is sent.
    EXPECT_EQ(ImageAt(0x24C1463, 5), (Bytes{0x01, 0x23, 0x45, 0x67, 0x03}));
    EXPECT_TRUE(Sent(0x24C1410) && Sent(0x24C1460));

    // A read keeps the message texts, which the image does not carry.
    const AlarmSettings sent = a;
    a = {};
    a.Alarm_SMS.Set("Mine");
    ASSERT_TRUE(Run(GetAlarmFromCommData));
    EXPECT_EQ(a.Alarm_CH, 300);
    EXPECT_EQ(a.Number, 1234567);
    EXPECT_EQ(a.Ring_Flag, 3);
    EXPECT_EQ(a.Name.Str(), "Base");
    EXPECT_EQ(a.Alarm_SMS.Str(), "Mine");
    // Comparing the whole record also catches a value the read left at zero, which the single
    // checks above could miss. The ring flag is expected as it was sent, not as it was set.
    AlarmSettings expected = sent;
    expected.Ring_Flag = 3;
    expected.Name = a.Name;
    expected.City = a.City;
    expected.Alarm_SMS = a.Alarm_SMS;
    EXPECT_EQ(a, expected);
}

// Each write fails for one reason: 256 does not fit a byte, a channel is negative, a number has
// nine digits. The value before is put right first, so it cannot hide the next.
TEST_F(SmallListsImage, AlarmFailures) {
    AlarmSettings& a = cp_->RadioSettings.Alarm;
    a.Cycles = 256;
    EXPECT_FALSE(Run(SetCommDataByAlarm));
    a.Cycles = 1;
    a.Alarm_CH = -1;
    EXPECT_FALSE(Run(SetCommDataByAlarm));
    a.Alarm_CH = 1;
    a.Number = 100000000;
    EXPECT_FALSE(Run(SetCommDataByAlarm));

    // A word beyond 32767 or contact digits that are no number: the block
    // stays as it was.
    a.Number = 7;
    ASSERT_TRUE(Run(SetCommDataByAlarm));
    const AlarmSettings before = a;
    // The first address is the high byte of Alarm_CH, which turns 1 into 0x8001; the second is a
    // digit byte of the contact's number. Both give the same failure text, the first 32 bytes of
    // the block, with no index in front.
    for (auto [address, value] : {std::pair{0x24C1407u, uint8_t{0x80}}, std::pair{0x24C1464u, uint8_t{0xA0}}}) {
        const uint8_t good = CommData()[address];
        CommData()[address] = value;
        EXPECT_FALSE(Run(GetAlarmFromCommData));
        EXPECT_EQ(failure_, "---\r\n24C1400\r\n" + HexDump(CommData().Bytes(), 0x24C1400, 32));
        EXPECT_EQ(a, before);
        // The good byte goes back so that the next round meets only its own fault.
        CommData()[address] = good;
    }
}

}  // namespace
}  // namespace vq
