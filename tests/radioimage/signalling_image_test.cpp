// Five-tone, two-tone and DTMF signalling in the image.
#include <gtest/gtest.h>

#include "datamodel/defaults.h"
#include "image_state.h"
#include "radioimage/five_tone_image.h"

namespace vq {
namespace {

using test::ImageAt;
using test::PutImage;
using test::Sent;
using Bytes = std::vector<uint8_t>;

// Pins how signalling settings are packed into the radio image and unpacked again, mostly as exact
// bytes at fixed addresses. A test fills the records the accessors return from cp_, runs a write
// converter through Run, and checks bytes with ImageAt and transferred blocks with Sent. It then
// often alters the document or single image bytes and runs the matching read. Document and image
// carry over between the steps of a test, so a later check can rest on what an earlier write left.
// Values that cannot be sent must make Run return false.
class SignallingImage : public test::ConverterTest {
protected:
    FiveToneData& Five() { return cp_->RadioSettings.FiveTone; }
    TwoToneRecord& Two() { return cp_->RadioSettings.TwoTone; }
    DtmfRecord& Dtmf() { return cp_->RadioSettings.Dtmf; }
};

// The length is given apart from the digits so that a test can ask for more or fewer tones than it
// spells out. Valid is not set here: a test that wants the code in use sets it itself.
FiveToneCode Code(const char* digits, int length, int period = 70) {
    FiveToneCode c;
    c.Standard = 3;
    c.Code_Len = static_cast<uint8_t>(length);
    c.Period = static_cast<uint8_t>(period);
    c.Code.Set(digits);
    c.Text.Set("Text");
    return c;
}

// Digits go two to a byte, the first in the high half, and are cut or filled to the stated length.
// "123" with length 5 becomes 1 2 3 E E, and the free half of the last byte takes an E too, giving
// 12 3E EE. "123456" with length 4 stops after 12 34.
TEST_F(SignallingImage, FiveToneCodeRecords) {
    struct Case {
        const char* code;
        int length;
        Bytes digits;
        const char* readBack;
    } cases[] = {
        {"12E45", 5, {0x12, 0xE4, 0x5E}, "12E45"},
        {"123", 5, {0x12, 0x3E, 0xEE}, "123EE"},  // padded with repeat tones
        {"123456", 4, {0x12, 0x34, 0x00}, "1234"},
        {"abc", 3, {0xAB, 0xCE, 0x00}, "ABC"},
    };
    for (const Case& c : cases) {
        CommData().Clear();
        ASSERT_TRUE(FiveToneCodeToImage(Code(c.code, c.length), CommData().Bytes(), 0x100, true)) << c.code;
        // The record starts with a zero byte, then standard, length and period; the digits follow
        // from the fifth byte.
        EXPECT_EQ(ImageAt(0x100, 7),
                  (Bytes{0, 3, static_cast<uint8_t>(c.length), 70, c.digits[0], c.digits[1], c.digits[2]}))
            << c.code;
        FiveToneCode back;
        FiveToneCodeFromImage(back, CommData().Bytes(), 0x100, false);
        EXPECT_EQ(back.Code.Str(), c.readBack);
        EXPECT_EQ(back.Code_Len, c.length);
    }
    // The text's first seven characters as stored, blanks included.
    EXPECT_EQ(ImageAt(0x100 + 24, 8), (Bytes{'T', 'e', 'x', 't', ' ', ' ', ' ', 0}));
    // G is no hexadecimal digit, so the code is refused instead of being sent without it.
    EXPECT_FALSE(FiveToneCodeToImage(Code("12G", 3), CommData().Bytes(), 0x100, false));

    // The numbers are the document's period, the byte sent, a byte put in the radio's place and
    // the period read from it. 30 and 100 pass unchanged, while 20 on the way out and 16 or 101 on
    // the way in become 70.
    for (auto [period, sent, radio, read] :
         {std::tuple{20, 70, 0x10, 70}, std::tuple{30, 30, 30, 30}, std::tuple{100, 100, 101, 70}}) {
        ASSERT_TRUE(FiveToneCodeToImage(Code("1", 1, period), CommData().Bytes(), 0x100, false));
        EXPECT_EQ(CommData()[0x103], sent);
        CommData()[0x103] = static_cast<uint8_t>(radio);
        FiveToneCode back;
        FiveToneCodeFromImage(back, CommData().Bytes(), 0x100, false);
        EXPECT_EQ(back.Period, read);
    }
}

// Unlike the tone codes, an information code takes a whole byte for each digit. "1E" with length 4
// is therefore 01 0E 0E 0E, and it reads back as "1EEE", not as it was typed. The name starts 16
// bytes into the record and is filled with blanks to seven characters before the closing zero.
TEST_F(SignallingImage, InformationCodeRecords) {
    InfoCode c;
    c.Function = 2;
    c.Answer = 1;
    c.Code_Len = 4;
    c.Code.Set("1E");
    c.Name.Set("AB");
    ASSERT_TRUE(InfoCodeToImage(c, CommData().Bytes(), 0x100));
    EXPECT_EQ(ImageAt(0x100, 7), (Bytes{2, 1, 4, 0x01, 0x0E, 0x0E, 0x0E}));
    EXPECT_EQ(ImageAt(0x110, 8), (Bytes{0x41, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00}));
    InfoCode back;
    back.Name.Set("Old");
    InfoCodeFromImage(back, CommData().Bytes(), 0x100);
    EXPECT_EQ(back.Code.Str(), "1EEE");
    EXPECT_EQ(back.Name.Str(), "AB");

    // An empty name is sent as 0x00 bytes and read back empty.
    c.Name.Set("");
    ASSERT_TRUE(InfoCodeToImage(c, CommData().Bytes(), 0x100));
    EXPECT_EQ(ImageAt(0x110, 7), Bytes(7, 0x00));
    // `back` still holds "AB" from the read before, so an empty name here shows that the read
    // overwrites the old one.
    InfoCodeFromImage(back, CommData().Bytes(), 0x100);
    EXPECT_EQ(back.Name.Str(), "");

    // An erased record reads as zeros.
    PutImage(0x100, Bytes(32, 0xFF));
    InfoCodeFromImage(back, CommData().Bytes(), 0x100);
    EXPECT_EQ((std::vector<int>{back.Function, back.Answer, back.Code_Len}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(back.Code.Str(), "");
}

// The own ID takes one byte per digit after its length and the tone length. Four digits with
// length 5 go out as 1 2 3 4 0: one missing digit is made up with a zero, while the loop at the
// end shows that two missing digits are refused.
TEST_F(SignallingImage, FiveToneSettingsOwnIdAndCodes) {
    FiveToneData& f = Five();
    f.Option0 = 1;
    f.Dec_Tone_Len = 70;
    f.Own_ID_Len = 5;
    f.Own_ID.Set("1234");
    f.Pause_First_Delay = 200;
    f.User_Tones[0] = 24000;
    f.Tone_Codes[0] = Code("12345", 5);
    f.Tone_Codes[0].Valid = 1;
    f.Tone_Codes[9] = Code("678", 3);
    f.Tone_Codes[9].Valid = 1;
    f.Tone_Codes[10] = Code("9", 1);  // not in use
    f.PTT_ID_Begin = Code("E6", 2);
    ASSERT_TRUE(Run(SetCommDataBy5Tone));
    EXPECT_EQ(ImageAt(0x24C1020, 11), (Bytes{1, 0, 0, 5, 70, 1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(CommData()[0x24C1035], 200);
    // User tones are two-byte words, low byte first: 24000 is 0x5DC0.
    EXPECT_EQ(ImageAt(0x24C1000, 2), (Bytes{0xC0, 0x5D}));
    // One bit per tone code tells whether it is in use. Code 0 is bit 0 of the first byte; code 9
    // is bit 1 of the second, hence 0x02.
    EXPECT_EQ(ImageAt(0x24C0C80, 13), (Bytes{0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Tone code records are 32 bytes apart and their digits start at the fifth byte, so code 9 has
    // its digits at 0x24C0000 + 9 * 32 + 4.
    EXPECT_EQ(ImageAt(0x24C0124, 2), (Bytes{0x67, 0x8E}));
    EXPECT_EQ(ImageAt(0x24C0140, 32), Bytes(32, 0x00));
    EXPECT_EQ(ImageAt(0x24C1044, 1), (Bytes{0xE6}));
    EXPECT_EQ(ImageAt(0x24C1040 + 24, 7), Bytes(7, 0x00));  // the PTT-ID codes carry no text
    for (uint32_t a : {0x24C1020u, 0x24C1070u, 0x24C1000u, 0x24C0D00u, 0x24C0EF0u, 0x24C0C80u, 0x24C0000u, 0x24C0130u})
        EXPECT_TRUE(Sent(a)) << std::hex << a;
    // Code 10 is not in use, so its block is not marked for sending, although the document holds a
    // digit for it.
    EXPECT_FALSE(Sent(0x24C0140));

    // A shorter length cuts the own ID: the 4 sent by the first write must be gone from the image.
    f.Own_ID_Len = 3;
    ASSERT_TRUE(Run(SetCommDataBy5Tone));
    EXPECT_EQ(ImageAt(0x24C1025, 5), (Bytes{1, 2, 3, 0, 0}));

    // A code whose bit is clear keeps every field but its used flag.
    f.Tone_Codes[10].Code.Set("Mine");
    f.Tone_Codes[9].Code.Set("");
    f.Own_ID.Set("");
    ASSERT_TRUE(Run(Get5ToneFromCommData));
    EXPECT_EQ(f.Own_ID.Str(), "123");
    EXPECT_EQ(f.Tone_Codes[9].Code.Str(), "678");
    EXPECT_EQ(f.Tone_Codes[9].Text.Str(), "Text");
    EXPECT_EQ(f.Tone_Codes[10].Valid, 0);
    EXPECT_EQ(f.Tone_Codes[10].Code.Str(), "Mine");
    EXPECT_EQ(f.User_Tones[0], 24000);

    // Length 4 with two digits is too short to be filled up, and "12A4" has a character that is no
    // decimal digit.
    for (const char* ownId : {"12", "12A4"}) {
        f.Own_ID_Len = 4;
        f.Own_ID.Set(ownId);
        EXPECT_FALSE(Run(SetCommDataBy5Tone)) << ownId;
    }
}

TEST_F(SignallingImage, AnOwnIdTokenIsSentAsTheOwnId) {
    FiveToneData& f = Five();
    f.Own_ID_Len = 5;
    f.Own_ID.Set("12345");
    // The length of 11 counts the token's six letters. Once the own ID takes their place the code
    // has 5 + 5 = 10 digits, and the second of two equal neighbours becomes the repeat tone E, so
    // 99999 turns into 9E9E9.
    f.Tone_Codes[0] = Code("99999SelfID", 11);
    f.Tone_Codes[0].Valid = 1;
    f.PTT_ID_End = Code("E6SelfID", 8);
    ASSERT_TRUE(Run(SetCommDataBy5Tone));
    // What the five-tone store makes of them: 9E9E912345 and E612345.
    EXPECT_EQ(ImageAt(0x24C0002, 7), (Bytes{10, 70, 0x9E, 0x9E, 0x91, 0x23, 0x45}));
    EXPECT_EQ(ImageAt(0x24C1062, 6), (Bytes{7, 70, 0xE6, 0x12, 0x34, 0x5E}));
    EXPECT_EQ(f.Tone_Codes[0].Code.Str(), "99999SelfID");  // the document keeps its token
}

// A tone has to fit a signed 16-bit number: 0x7FFF is still sent, a word with its top bit set
// fails the read, and a negative tone fails the write.
TEST_F(SignallingImage, UserTones) {
    for (int n = 0; n < kUserToneCount; ++n) Five().User_Tones[n] = static_cast<int16_t>(1000 + n);
    Five().User_Tones[15] = 0x7FFF;
    ASSERT_TRUE(Run(SetCommDataBy5Tone));
    EXPECT_EQ(ImageAt(0x24C101E, 2), (Bytes{0xFF, 0x7F}));

    // An erased radio's user tones read as the factory tones.
    PutImage(0x24C1000, Bytes(32, 0xFF));
    ASSERT_TRUE(Run(Get5ToneFromCommData));
    EXPECT_TRUE(std::equal(kFactoryUserTones.begin(), kFactoryUserTones.end(), Five().User_Tones));

    // One damaged tone fails the read and leaves the five-tone data.
    PutImage(0x24C1000, Bytes(32, 0x01));
    // This is the high byte of tone 3, which now reads 0x8001.
    CommData()[0x24C1007] = 0x80;
    Five().Dec_Tone_Len = 9;
    const FiveToneData before = Five();
    EXPECT_FALSE(Run(Get5ToneFromCommData));
    EXPECT_EQ(Five(), before);
    auto area = [](uint32_t a, uint32_t n) {
        return "\r\n" + HexAddress(a) + "\r\n" + HexDump(CommData().Bytes(), a, n);
    };
    // The failure text opens with the index of the damaged tone and then dumps the areas of that
    // round. 0x24C1006 is tone 3 itself and 0x24C0060 is tone code record 3, at 3 * 32.
    EXPECT_EQ(failure_, "3---" + area(0x24C1020, 32) + area(0x24C1006, 2) + area(0x24C1040, 64) + area(0x24C0D60, 32) +
                            area(0x24C0060, 32));

    Five().User_Tones[4] = -1;
    EXPECT_FALSE(Run(SetCommDataBy5Tone));
}

// Frequencies are stored as tenths of a hertz in two bytes, low byte first: 1000.0 becomes 10000
// or 0x2710, and 321.7 becomes 3217 or 0x0C91. That makes 6553.5 the highest tone that fits, and
// 6553.6 at the end of the test must be refused.
TEST_F(SignallingImage, TwoToneCodesAndDecodes) {
    TwoToneRecord& t = Two();
    t.Tone_1 = 321.7;
    t.Tone_2 = 928.1;
    t.Dec_Response = 2;
    t.First_Tone_Time = 5;
    t.Option23 = 1;
    t.Tone_Codes[0] = {1, 1, 1000.0, 321.7, {}};
    t.Tone_Codes[0].Name.Set("ABCDEFGH");
    t.Tone_Codes[23] = {24, 1, 6553.5, 0.1, {}};
    t.Tone_Codes[5] = {6, 0, 700.0, 800.0, {}};
    TwoToneDecodeEntry& d = cp_->TwoToneDecodes[15];
    d = {15, 1, 1500.0, 2000.5, 3, {}};
    d.Name.Set("0123456789ABCDEF");
    ASSERT_TRUE(Run(SetCommDataBy2Tone));
    EXPECT_EQ(ImageAt(0x24C1100, 16),
              (Bytes{0x10, 0x27, 0x91, 0x0C, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
    EXPECT_EQ(ImageAt(0x24C1270, 4), (Bytes{0xFF, 0xFF, 0x01, 0x00}));
    // The use bits of codes 0 and 23; 23 is bit 7 of the third byte.
    EXPECT_EQ(ImageAt(0x24C1280, 3), (Bytes{0x01, 0x00, 0x80}));
    EXPECT_EQ(ImageAt(0x24C1150, 16), Bytes(16, 0x00));  // a code not in use
    EXPECT_EQ(ImageAt(0x24C1299, 7), (Bytes{5, 0, 0, 0, 0, 0, 1}));
    // Decode records are 32 bytes apart. A name of 16 characters fills its place completely and is
    // still followed by a zero.
    EXPECT_EQ(ImageAt(0x24C25E0, 22), (Bytes{0x98, 0x3A, 0x25, 0x4E, 3,   '0', '1', '2', '3', '4', '5',
                                             '6',  '7',  '8',  '9',  'A', 'B', 'C', 'D', 'E', 'F', 0}));
    EXPECT_EQ(ImageAt(0x24C2600, 2), (Bytes{0x00, 0x80}));
    for (uint32_t a : {0x24C1100u, 0x24C1270u, 0x24C1280u, 0x24C1290u, 0x24C25E0u, 0x24C25F0u, 0x24C2600u})
        EXPECT_TRUE(Sent(a)) << std::hex << a;

    // A read keeps what the image does not carry and numbers every code.
    const TwoToneRecord sent = t;
    // The numbers and one tone are spoiled first, so the checks below can only pass if the read
    // sets them again.
    for (TwoToneCode& c : t.Tone_Codes) c.ID = 0;
    t.Tone_Codes[0].Tone_A = 1;
    ASSERT_TRUE(Run(Get2ToneFromCommData));
    for (int e = 0; e < kTwoToneCodeCount; ++e) EXPECT_EQ(t.Tone_Codes[e].ID, e + 1);
    EXPECT_EQ(t.Tone_Codes[0].Tone_A, 1000.0);
    EXPECT_EQ(t.Tone_Codes[0].Tone_B, 321.7);
    EXPECT_EQ(t.Tone_Codes[23].Tone_A, 6553.5);
    // Code 5 was not in use and its record is all zeros, yet its 700.0 and 800.0 must survive the
    // read.
    EXPECT_EQ(t.Tone_Codes[5], sent.Tone_Codes[5]);
    EXPECT_EQ(t.Tone_1, 321.7);
    EXPECT_EQ(t.Tone_2, 928.1);
    EXPECT_EQ(t.Dec_Response, 2);
    EXPECT_EQ(t.Option23, 1);
    EXPECT_EQ(d.Name.Str(), "0123456789ABCDEF");
    EXPECT_EQ(d.Response, 3);
    EXPECT_EQ(d.Tone_B, 2000.5);

    t.Tone_Codes[0].Tone_A = 6553.6;
    EXPECT_FALSE(Run(SetCommDataBy2Tone));
}

// The write replaces settings the radio cannot take: separator 9 goes out as 14, group code 0 as
// 0xFF, and response 3 and first delay 251 as 0. An own ID of two digits gets a 0 as its third.
TEST_F(SignallingImage, DtmfSettingsAndCodes) {
    DtmfRecord& d = Dtmf();
    d.Separator = 9;
    d.Group_Code = 0;
    d.Dec_Response = 3;
    d.Pre_Delay = 20;
    d.First_Delay = 251;
    d.Reset_Time = 5;
    d.Own_ID.Set("12");
    d.Side_Tone = 1;
    d.D_Pause = 9;
    d.Dtmf_Codes[0].Code.Set("1E5");
    d.Dtmf_Codes[0].Code_Len = 3;
    d.Stun_Code.Code.Set("F");
    d.Stun_Code.Code_Len = 1;
    ASSERT_TRUE(Run(SetCommDataByDTMF));
    EXPECT_EQ(ImageAt(0x24C1080, 14), (Bytes{14, 0xFF, 0, 20, 0, 5, 1, 2, 0, 1, 0, 0, 0, 9}));
    // A DTMF code has one byte per digit, and 0xFF fills the rest of its 16 bytes. The record
    // holds no length, so the 3 read back below comes from the digits in front of the first 0xFF.
    Bytes code = {0x01, 0x0E, 0x05};
    code.resize(16, 0xFF);
    EXPECT_EQ(ImageAt(0x2500500, 16), code);
    EXPECT_EQ(ImageAt(0x24C10C0, 2), (Bytes{0x0F, 0xFF}));
    EXPECT_EQ(ImageAt(0x24C1090, 16), Bytes(16, 0xFF));  // an empty code
    for (uint32_t a : {0x24C1080u, 0x24C10C0u, 0x2500500u, 0x25005F0u}) EXPECT_TRUE(Sent(a)) << std::hex << a;
    // The corrections are the write's own; the document keeps its values.
    EXPECT_EQ(d.Separator, 9);

    ASSERT_TRUE(Run(GetDTMFFromCommData));
    EXPECT_EQ(d.Separator, 14);
    EXPECT_EQ(d.Group_Code, 255);  // none, as it was written
    EXPECT_EQ(d.Dec_Response, 0);
    EXPECT_EQ(d.First_Delay, 0);
    EXPECT_EQ(d.Own_ID.Str(), "120");
    EXPECT_EQ(d.Dtmf_Codes[0].Code.Str(), "1E5");
    EXPECT_EQ(d.Dtmf_Codes[0].Code_Len, 3);
    EXPECT_EQ(d.Stun_Code.Code.Str(), "F");

    // Radio bytes the settings cannot take.
    PutImage(0x24C1080, {0x09, 0x0B, 0x07, 20, 0xFB, 0, 0x01, 0x0A, 0x03});
    ASSERT_TRUE(Run(GetDTMFFromCommData));
    EXPECT_EQ(d.Separator, 14);
    EXPECT_EQ(d.Group_Code, 11);
    EXPECT_EQ(d.Dec_Response, 0);
    EXPECT_EQ(CommData()[0x24C1082], 0);  // put right in the image itself
    EXPECT_EQ(CommData()[0x24C1084], 0);
    EXPECT_EQ(d.Own_ID.Str(), "000");
    // A group code of 3 is raised to 10, while 11 above was taken as it is.
    CommData()[0x24C1081] = 0x03;
    ASSERT_TRUE(Run(GetDTMFFromCommData));
    EXPECT_EQ(d.Group_Code, 10);

    for (auto set : std::initializer_list<void (*)(DtmfRecord&)>{
             [](DtmfRecord& r) { r.Own_ID.Set("1A"); }, [](DtmfRecord& r) { r.Dtmf_Codes[3].Code_Len = 2; },
             [](DtmfRecord& r) { r.Pause_Time = 256; }, [](DtmfRecord& r) { r.First_Delay = -1; }}) {
        // Each round breaks one thing in an otherwise good record: a letter in the own ID, a
        // length without digits, a value above one byte, a negative one. Putting the saved record
        // back keeps the faults from adding up.
        DtmfRecord saved = d;
        d.Own_ID.Set("123");
        set(d);
        EXPECT_FALSE(Run(SetCommDataByDTMF));
        d = saved;
    }
}

}  // namespace
}  // namespace vq
