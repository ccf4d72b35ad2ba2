// The general options and the blocks that travel with them: alert tones,
// repeater ranges, GPS text, APRS and roaming channels.
#include <gtest/gtest.h>

#include <functional>

#include "datamodel/extended_switches.h"
#include "image_state.h"

namespace vq {
namespace {

using test::ImageAt;
using test::PutImage;
using test::Sent;
using Bytes = std::vector<uint8_t>;

class OptionImage : public test::ConverterTest {
protected:
    // ExtendedSwitches is global and outlives the fixture, so the switch that AprsSettings turns
    // on would otherwise still be on in the next test.
    void TearDown() override {
        ExtendedSwitches.fill(0);
        ConverterTest::TearDown();
    }
    OptionRecord& Options() { return cp_->RadioSettings.Options; }
    bool Pack() { return Run(SetCommDataByOption); }
    bool Unpack() { return Run(GetOptionFromCommData); }
};

TEST_F(OptionImage, AllZeroOptionsPackToZeroBytesBesideTheChoices) {
    ASSERT_TRUE(Pack());
    // The block runs through 0x25000D4, the last byte of the repeater ranges. Choices are stored
    // less one, so an unset choice of 0 appears as 0xFF while the other bytes stay zero.
    Bytes expected(0xD5, 0x00);
    for (int choice : {0x68, 0x69, 0x6F, 0x70}) expected[choice] = 0xFF;  // no entry chosen
    EXPECT_EQ(ImageAt(0x2500000, 0xD5), expected);
    // Sending works in blocks of 16 bytes, so the block at 0x25000D0 goes out whole although only
    // its first five bytes are compared above.
    for (uint32_t a = 0x2500000; a < 0x25000E0; a += 16) EXPECT_TRUE(Sent(a)) << std::hex << a;
    // The block at 0x2501120 is needed for a single byte: the zero that ends a GPS text of the
    // full 32 characters.
    for (uint32_t a : {0x2500600u, 0x2500620u, 0x2501100u, 0x2501120u, 0x2501000u, 0x2501030u, 0x2501080u, 0x25010B0u,
                       0x1042000u, 0x1042010u})
        EXPECT_TRUE(Sent(a)) << std::hex << a;
    EXPECT_FALSE(Sent(0x25000E0));
    EXPECT_FALSE(Sent(0x1040000));  // no roaming channel in use
}

// One option, what it is sent as, and what a radio byte reads back as.
struct OptionCase {
    const char* what;
    // Also used after packing to put a wrong value in the field, so it must accept any int.
    std::function<void(RadioSettingsRecord&, int)> set;
    std::function<int(const RadioSettingsRecord&)> get;
    uint32_t address;
    int value;
    uint8_t sent;
    // Independent of the sent byte, because some options are written and read by different rules.
    uint8_t radio;
    int read;
};

TEST_F(OptionImage, OptionCodings) {
    using R = RadioSettingsRecord;
    // Several rows show a coding that is not symmetric. Max_Volume 0x17 is sent whole but reads
    // back as 7, and FM_Radio 1 is sent as 0 while a radio byte of 1 is still read. Priority zones
    // are stored less one: 250 becomes 0xF9, and 0xFA, which would be 251, reads as none.
    const OptionCase cases[] = {
        {"Send_Time of the DTMF data", [](R& r, int v) { r.Dtmf.Send_Time = static_cast<int16_t>(v); },
         [](const R& r) { return r.Dtmf.Send_Time; }, 0x2500023, 3, 0x03, 0x04, 4},
        {"a long-press key", [](R& r, int v) { r.Options.Key_Func[9] = static_cast<int16_t>(v); },
         [](const R& r) { return r.Options.Key_Func[9]; }, 0x2500045, 200, 200, 7, 7},
        {"a short-press key", [](R& r, int v) { r.Options.Key_Func[0] = static_cast<int16_t>(v); },
         [](const R& r) { return r.Options.Key_Func[0]; }, 0x2500010, 255, 255, 0, 0},
        {"bit 0 only", [](R& r, int v) { r.Options.SMS_Alert = static_cast<int16_t>(v); },
         [](const R& r) { return r.Options.SMS_Alert; }, 0x2500029, 3, 0x01, 0xFE, 0},
        {"sent whole, read masked", [](R& r, int v) { r.Options.Max_Volume = static_cast<int16_t>(v); },
         [](const R& r) { return r.Options.Max_Volume; }, 0x250003B, 0x17, 0x17, 0x17, 7},
        {"two bits read", [](R& r, int v) { r.Options.Last_Caller = static_cast<uint8_t>(v); },
         [](const R& r) { return r.Options.Last_Caller; }, 0x250004D, 2, 2, 0x07, 3},
        {"the FM switch is never sent on", [](R& r, int v) { r.Options.FM_Radio = static_cast<int16_t>(v); },
         [](const R& r) { return r.Options.FM_Radio; }, 0x2500021, 1, 0x00, 0x01, 1},
        {"priority zone none", [](R& r, int v) { r.Options.Priority_Zone_A = static_cast<uint8_t>(v); },
         [](const R& r) { return r.Options.Priority_Zone_A; }, 0x250006F, 0, 0xFF, 0xFF, 0},
        {"priority zone 250", [](R& r, int v) { r.Options.Priority_Zone_B = static_cast<uint8_t>(v); },
         [](const R& r) { return r.Options.Priority_Zone_B; }, 0x2500070, 250, 0xF9, 0xFA, 0},
        {"repeater offset choice", [](R& r, int v) { r.Options.Auto_Rep_Offset_VHF = static_cast<uint8_t>(v); },
         [](const R& r) { return r.Options.Auto_Rep_Offset_VHF; }, 0x2500069, 1, 0x00, 0xF9, 250},
        {"the last Bluetooth byte", [](R& r, int v) { r.Options.Roam_Timer = static_cast<uint8_t>(v); },
         [](const R& r) { return r.Options.Roam_Timer; }, 0x25000BA, 9, 9, 10, 10},
    };
    for (const OptionCase& c : cases) {
        CommData().Clear();
        // Starting from empty settings keeps the values of earlier rows out of this packing.
        cp_->RadioSettings = {};
        c.set(cp_->RadioSettings, c.value);
        ASSERT_TRUE(Pack()) << c.what;
        EXPECT_EQ(CommData()[c.address], c.sent) << c.what;
        CommData()[c.address] = c.radio;
        // No row expects 99 back, so an unpacker that skipped the field would be noticed.
        c.set(cp_->RadioSettings, 99);
        ASSERT_TRUE(Unpack()) << c.what;
        EXPECT_EQ(c.get(cp_->RadioSettings), c.read) << c.what;
    }
}

TEST_F(OptionImage, LockAndMiscBitsSpreadOverBytesOfTheirOwn) {
    Options().Lock_Bits = 0xFF;
    Options().Misc_Bits = 0xFF;
    ASSERT_TRUE(Pack());
    // Lock_Bits and Misc_Bits share this run of seven bytes. The lock bits account for 0x25000BC,
    // BD, BF and C1, as the table below shows; the remaining 0x0F, 0x01 and 0x01 are the six
    // Misc_Bits that have a place.
    EXPECT_EQ(ImageAt(0x25000BB, 7), (Bytes{0x0F, 0x01, 0x1B, 0x01, 0x01, 0x01, 0x03}));
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(Options().Lock_Bits, 0xFF);
    EXPECT_EQ(Options().Misc_Bits, 0xF3);  // bits 2 and 3 have no byte

    // Each Lock_Bits bit lands in its own place and comes back alone.
    const std::pair<int, std::pair<uint32_t, uint8_t>> lockBits[] = {
        {0, {0x25000BD, 0x10}}, {1, {0x25000BF, 0x01}}, {2, {0x25000BC, 0x01}}, {3, {0x25000BD, 0x01}},
        {4, {0x25000BD, 0x02}}, {5, {0x25000BD, 0x08}}, {6, {0x25000C1, 0x01}}, {7, {0x25000C1, 0x02}},
    };
    // The whole byte is compared, so for the four bits that share 0x25000BD this also shows that
    // the neighbouring bits stay clear.
    for (auto [bit, place] : lockBits) {
        CommData().Clear();
        Options().Lock_Bits = static_cast<uint8_t>(1 << bit);
        Options().Misc_Bits = 0;
        ASSERT_TRUE(Pack());
        EXPECT_EQ(CommData()[place.first], place.second) << bit;
        // Zeroed so that the bit can only come back from the image.
        Options().Lock_Bits = 0;
        ASSERT_TRUE(Unpack());
        EXPECT_EQ(Options().Lock_Bits, 1 << bit) << bit;
    }
}

TEST_F(OptionImage, VfoScanLimitsInTenHertz) {
    Options().VFO_Scan_UHF_Start = 136.0f;
    Options().VFO_Scan_VHF_End = 479.875f;
    ASSERT_TRUE(Pack());
    // Megahertz times 100000, as four bytes with the lowest first: 136.0 becomes 13600000, or
    // 0x00CF8500. Likewise 479.875 becomes 47987500, or 0x02DC3B2C.
    EXPECT_EQ(ImageAt(0x2500058, 4), (Bytes{0x00, 0x85, 0xCF, 0x00}));
    EXPECT_EQ(ImageAt(0x2500064, 4), (Bytes{0x2C, 0x3B, 0xDC, 0x02}));
    // 0x04000000 would be about 671 MHz, which the unpacker turns into 0 instead of storing. The
    // field is set to 1 first so that the 0 is seen to be written.
    PutImage(0x250005C, {0x00, 0x00, 0x00, 0x04});
    Options().VFO_Scan_UHF_End = 1;
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(Options().VFO_Scan_UHF_Start, 136.0f);
    EXPECT_EQ(Options().VFO_Scan_UHF_End, 0.0f);
    EXPECT_EQ(Options().VFO_Scan_VHF_End, 479.875f);

    // A negative limit makes the packer fail.
    Options().VFO_Scan_VHF_Start = -1;
    EXPECT_FALSE(Pack());
}

TEST_F(OptionImage, AValueBeyondItsByteFailsTheWrite) {
    for (auto set : std::initializer_list<void (*)(RadioSettingsRecord&)>{
             [](RadioSettingsRecord& r) { r.Options.Key_Beep = 256; },
             [](RadioSettingsRecord& r) { r.Options.Key_Func[7] = -1; },
             [](RadioSettingsRecord& r) { r.Options.Call_Alert = 300; },
             [](RadioSettingsRecord& r) { r.Dtmf.Send_Time = 256; }}) {
        // Settings are reset each time, so every failure is due to the one value just set and not
        // to one left from the previous pass.
        cp_->RadioSettings = {};
        set(cp_->RadioSettings);
        EXPECT_FALSE(Pack());
    }
}

TEST_F(OptionImage, PowerOnTextsOneByteACharacterInTheSystemCodePage) {
    Options().Power_On_Text1.Set("ABCDEFGHIJKLMN");
    Options().Power_On_Text2.Set("Café");
    Options().Power_On_Password.Set("12345678");
    ASSERT_TRUE(Pack());
    EXPECT_EQ(ImageAt(0x2500600, 16),
              (Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 0, 0}));
    // In Windows-1252 the é is the single byte 0xE9.
    EXPECT_EQ(ImageAt(0x2500610, 5), (Bytes{'C', 'a', 'f', 0xE9, 0}));
    EXPECT_EQ(ImageAt(0x2500620, 9), (Bytes{'1', '2', '3', '4', '5', '6', '7', '8', 0}));

    // A first byte of 0xFF marks the text as empty: the 13 letters after it are still in the
    // image, yet the field reads as 14 spaces.
    CommData()[0x2500600] = 0xFF;
    Options() = {};
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(Options().Power_On_Text1.Raw(), std::u16string(14, u' '));
    EXPECT_EQ(Options().Power_On_Text2.Str(), "Café");
    EXPECT_EQ(Options().Power_On_Password.Str(), "12345678");

    // A character that takes two bytes, or none, cannot be sent.
    SetSystemCodePage(CodePage::Gbk);
    // Power_On_Text2 still holds the "Café" read back above, and its é takes two bytes in GBK.
    EXPECT_FALSE(Pack());
    // Back to the single-byte page, where the two Chinese characters set next have no byte at all.
    SetSystemCodePage(CodePage::Windows1252);
    Options().Power_On_Text2.Set("信道");
    EXPECT_FALSE(Pack());
}

TEST_F(OptionImage, AlertTonesAndRepeaterRanges) {
    cp_->AlertTones.Talk_Tone[0] = {1000, 125};
    cp_->AlertTones.Reset_Tone[4] = {65535, 655350};
    AutoRepeaterRangeBlock& r = cp_->AutoRepeaterRanges;
    r = {136.0, 174.0, 400.0, 479.99375, 1};
    ASSERT_TRUE(Pack());
    EXPECT_EQ(ImageAt(0x2500072, 2), (Bytes{0xE8, 0x03}));
    // Five two-byte first values come before their five second values, hence the distance of ten
    // bytes. The second value is sent in tens and rounded down: 125 goes out as 12 and reads back
    // as 120.
    EXPECT_EQ(ImageAt(0x250007C, 2), (Bytes{0x0C, 0x00}));
    EXPECT_EQ(ImageAt(0x25000A2, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(ImageAt(0x25000AC, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(ImageAt(0x25000C4, 4), (Bytes{0x00, 0x85, 0xCF, 0x00}));
    EXPECT_EQ(ImageAt(0x25000D0, 5), (Bytes{0x8F, 0x69, 0xDC, 0x02, 0x01}));

    // Overwrites the second limit, 174.0, with a value beyond the accepted range; it reads as 0
    // while the other three limits survive.
    PutImage(0x25000C8, {0x00, 0x00, 0x00, 0x04});
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(cp_->AlertTones.Talk_Tone[0], (AlertTone{1000, 120}));
    EXPECT_EQ(cp_->AlertTones.Reset_Tone[4], (AlertTone{65535, 655350}));
    EXPECT_EQ(r, (AutoRepeaterRangeBlock{136.0, 0.0, 400.0, 479.99375, 1}));

    // Each pair is just outside what two bytes hold: 65536 is one too many, 655360 is still 65536
    // after the division by ten, and -10 becomes -1.
    for (AlertTone bad : {AlertTone{65536, 0}, AlertTone{0, 655360}, AlertTone{-1, 0}, AlertTone{0, -10}}) {
        cp_->AlertTones.Idle_Tone[2] = bad;
        EXPECT_FALSE(Pack());
    }
}

TEST_F(OptionImage, GpsTemplateText) {
    cp_->GpsTemplateText.Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456");
    ASSERT_TRUE(Pack());
    // All 32 characters are used, so the ending zero falls in a byte of its own after them.
    EXPECT_EQ(ImageAt(0x2501100, 33).back(), 0x00);
    EXPECT_EQ(CommData()[0x250111F], '6');
    // Emptied so that the text compared below must come from the image.
    cp_->GpsTemplateText.Set("");
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(cp_->GpsTemplateText.Str(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456");
}

TEST_F(OptionImage, AprsSettings) {
    AprsSettings& a = cp_->Aprs;
    a.Work_Mode = 2;
    a.TX_Fre = 145.5;
    a.DCS = 300;
    a.Fixed_Beacon = 0;
    a.Long_EW = 1;
    a.Dest_Call.Set("AB");
    a.Own_Call.Set("AB");
    a.Dest_SSID = 9;
    a.Own_SSID = 15;
    // The explicit length carries the view past the embedded zero. The packer has to cut the text
    // there, so "old" reaches neither the image nor the field afterwards.
    a.Path.SetU16(std::u16string_view(u"WIDE1-1\0old", 11));
    a.Symbol_Table.Set("/");
    a.Symbol.Set("[");
    a.TX_Text.Set("Hi");
    a.TX_Power = 7;
    a.APRS_Pre_Carrier = 200;
    ASSERT_TRUE(Pack());
    // After the mode byte the frequency is packed as decimal digits, two to a byte with the
    // highest first: 145.5 is 14550000, giving 14 55 00 00.
    EXPECT_EQ(ImageAt(0x2501000, 5), (Bytes{0x02, 0x14, 0x55, 0x00, 0x00}));
    EXPECT_EQ(ImageAt(0x2501008, 2), (Bytes{0x2C, 0x01}));
    EXPECT_EQ(CommData()[0x250100D], 1);  // the GPS switch is off: always a fixed beacon
    EXPECT_EQ(CommData()[0x2501015], 1);
    // The two call signs are filled up to six characters differently, the destination with spaces
    // and the own call with zeros; each is followed by its SSID.
    EXPECT_EQ(ImageAt(0x2501016, 14),
              (Bytes{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 9, 0x41, 0x42, 0x00, 0x00, 0x00, 0x00, 15}));
    EXPECT_EQ(ImageAt(0x2501024, 8), (Bytes{'W', 'I', 'D', 'E', '1', '-', '1', 0}));
    EXPECT_EQ(ImageAt(0x2501039, 4), (Bytes{'/', '[', 7, 200}));
    EXPECT_EQ(ImageAt(0x2501080, 3), (Bytes{'H', 'i', 0}));
    // The texts are kept as they were sent: trimmed.
    EXPECT_EQ(a.Path.Raw(), u"WIDE1-1             ");

    // a refers to the document's own record, so this clears what Unpack is about to fill.
    a = {};
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(a.TX_Fre, 145.5);
    EXPECT_EQ(a.DCS, 300);
    EXPECT_EQ(a.Fixed_Beacon, 1);
    EXPECT_EQ(a.Dest_Call.Raw(), u"AB    ");
    EXPECT_EQ(a.Own_Call.Str(), "AB");
    EXPECT_EQ(a.Path.Str(), "WIDE1-1");
    EXPECT_EQ(a.Symbol.Str(), "[");
    EXPECT_EQ(a.TX_Text.Str(), "Hi");
    // The byte was sent whole as 7, but only its low two bits are read.
    EXPECT_EQ(a.TX_Power, 3);

    // With the GPS switch on, the beacon byte is the setting's.
    ExtendedSwitches[5] = 1;
    a.Fixed_Beacon = 0;
    ASSERT_TRUE(Pack());
    EXPECT_EQ(CommData()[0x250100D], 0);
    // 0xFF holds no decimal digits, so the frequency reads as 0 here, whereas a roaming channel
    // keeps its old value. The DCS bytes make 0x8005, which also reads as 0.
    PutImage(0x2501001, {0xFF, 0xFF, 0xFF, 0xFF});
    PutImage(0x2501008, {0x05, 0x80});
    CommData()[0x250100D] = 2;
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(a.TX_Fre, 0);
    EXPECT_EQ(a.DCS, 0);
    EXPECT_EQ(a.Fixed_Beacon, 2);
}

TEST_F(OptionImage, RoamingChannels) {
    auto& roam = cp_->RoamChannels;
    roam[0] = {1, 438.5, 430.5, 16, 1, {}};
    roam[0].Name.Set("漫游 1");
    roam[9] = {1, 145.0125, 145.6125, 3, 0, {}};
    roam[9].Name.Set("Relay");
    // Filled with ones so that the zeros expected below prove the whole 32-byte bitmap is
    // rewritten. Entries 0 and 9 leave bit 0 of the first byte and bit 1 of the second.
    PutImage(0x1042000, Bytes(32, 0xFF));
    ASSERT_TRUE(Pack());
    EXPECT_EQ(ImageAt(0x1042000, 32), (Bytes{0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Entries are 32 bytes long, so entry 9 starts at 9 * 0x20 = 0x120. Both frequencies are
    // decimal digits as in the APRS data, followed by two single bytes and the name from offset
    // 10.
    EXPECT_EQ(ImageAt(0x1040120, 16),
              (Bytes{0x14, 0x50, 0x12, 0x50, 0x14, 0x56, 0x12, 0x50, 3, 0, 'R', 'e', 'l', 'a', 'y', 0}));
    EXPECT_EQ(ImageAt(0x1040000, 14),
              (Bytes{0x43, 0x85, 0x00, 0x00, 0x43, 0x05, 0x00, 0x00, 16, 1, 0xC2, 0xFE, 0xD3, 0xCE}));
    EXPECT_EQ(ImageAt(0x1040020, 32), Bytes(32, 0x00));  // free entries are not written
    // Each entry in use spans two 16-byte blocks, and both must be sent.
    EXPECT_TRUE(Sent(0x1040000) && Sent(0x1040010) && Sent(0x1040120) && Sent(0x1040130));
    EXPECT_FALSE(Sent(0x1040020));

    // Entry 5 has no bit in the packed bitmap, so the unpacker should pass over it.
    roam[5] = {0, 1.0, 2.0, 3, 4, {}};
    PutImage(0x1040124, {0xFF, 0xFF, 0xFF, 0xFF});
    // Differs from the packed 145.6125, so finding 150.0 afterwards shows that the field was left
    // alone.
    roam[9].TX_Fre = 150.0;
    roam[0] = {};
    ASSERT_TRUE(Unpack());
    EXPECT_EQ(roam[0].Name.Str(), "漫游 1");
    EXPECT_EQ(roam[0].RX_Fre, 438.5);
    EXPECT_EQ(roam[0].CC, 16);
    EXPECT_EQ(roam[9].TX_Fre, 150.0);  // digits that are no number leave it
    EXPECT_EQ(roam[9].RX_Fre, 145.0125);
    EXPECT_EQ(roam[5], (RoamChannel{0, 1.0, 2.0, 3, 4, {}}));  // a free entry keeps its fields
}

}  // namespace
}  // namespace vq
