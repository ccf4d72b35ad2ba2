/*
 * Checks the conversion of channel records to and from their 64-byte form in the radio image.
 * ChannelToImage and ChannelFromImage handle one record at a given address; SetCommDataByChannel
 * and GetFreFromCommData go through the whole codeplug, with a bitmap at 0x24C1500 that tells
 * which channels are used. The fixture's Pack and Unpack run those two on the same codeplug and
 * the shared CommData. Tests prepare the image by packing or by setting single bytes, and compare
 * bytes, fields, block marks, the failure text and the log.
 */
#include "radioimage/channel_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "image_state.h"
#include "radioimage/epm_file.h"
#include "radioimage/image_converter.h"
#include "radiolink/comm_log.h"

namespace vq {
namespace {

std::vector<uint8_t> Bytes(uint32_t address, uint32_t n) {
    const uint8_t* p = CommData().data() + address;
    return std::vector<uint8_t>(p, p + n);
}

// Gives most fields a value other than 0, so that a field lost or put in the wrong place changes
// the bytes. Some sit at a limit or need several bytes, such as ScanList 255 and Call_ID_Index
// 70000, which is 0x11170.
ChannelRecord SampleChannel() {
    ChannelRecord c;
    c.Valid = 1;
    c.RX_Fre = 439.99875;
    c.Offset_Fre = 5.0;
    c.CH_Type = 1;
    c.Power = 2;
    c.Band_Width = 1;
    c.Offset_Dir = 2;
    c.Dec_Type = 2;
    c.Enc_Type = 1;
    c.Reverse = 1;
    c.Talk_Around = 1;
    c.Enc_CTCSS = 12;
    c.Dec_CTCSS = 51;
    c.Enc_DCS = 0x213;
    c.Dec_DCS = 19;
    c.Define_CTCSS = 2511;
    c.R2ToneDecGroup = 3;
    c.Call_ID_Index = 70000;
    c.Own_ID = 4;
    c.Ptt_ID = 3;
    c.SQLCON = 2;
    c.RepLock = 1;
    c.RPGA = 3;
    c.ScanList = 255;
    c.GroupID = 7;
    c.RPGRCODE_2T = 23;
    c.RPGRCODE_5T = 99;
    c.DTMFCode = 15;
    c.CC = 9;
    c.Slot = 1;
    c.TDMA = 1;
    c.Relay = 1;
    c.Lone_Work = 1;
    c.EMG_Key = 32;
    c.Name.Set("Repeater A");
    c.Ranging = 1;
    c.Direct_Mode = 1;
    return c;
}

class ChannelImage : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        cp_ = NewCodeplug();
    }
    bool Pack() {
        ImageJob job{*cp_, CommData().Bytes()};
        return SetCommDataByChannel(job);
    }
    bool Unpack(std::string* failure = nullptr) {
        ImageJob job{*cp_, CommData().Bytes()};
        bool ok = GetFreFromCommData(job);
        // The failure text belongs to the job, which ends with this call, so it is copied out for
        // the caller.
        if (failure) *failure = job.failure;
        return ok;
    }
    std::unique_ptr<Codeplug> cp_;
};

TEST_F(ChannelImage, RecordsLie128ToABankAndTheVfosFollow) {
    // A record takes 64 bytes and a bank 0x40000. Channel 3999 is 31 x 128 + 31, so it lies at
    // 0x800000 + 31 x 0x40000 + 31 x 64 = 0xFC07C0, and the VFOs continue behind it in the same
    // bank.
    EXPECT_EQ(ChannelAddress(0), 0x800000u);
    EXPECT_EQ(ChannelAddress(127), 0x801FC0u);
    EXPECT_EQ(ChannelAddress(128), 0x840000u);
    EXPECT_EQ(ChannelAddress(3999), 0xFC07C0u);
    EXPECT_EQ(ChannelAddress(4000), 0xFC0800u);
    EXPECT_EQ(ChannelAddress(4001), 0xFC0840u);
}

TEST_F(ChannelImage, EveryByteOfARecord) {
    ASSERT_TRUE(ChannelToImage(SampleChannel(), CommData().Bytes(), 0x800040));
    // Frequencies are eight decimal digits in steps of 10 Hz, high digits first: 439.99875 MHz is
    // 43 99 98 75. Binary words go low byte first: 2511 is 0x09CF, stored as CF 09. Byte 8 joins
    // its fields from the low bits up: 1 + (2 << 2) + (1 << 4) + (2 << 6) = 0x99. R2ToneDecGroup
    // and GroupID are stored one lower, 3 as 2 and 7 as 6.
    const std::vector<uint8_t> want = {
        0x43, 0x99, 0x98, 0x75,                            // RX_Fre
        0x00, 0x50, 0x00, 0x00,                            // Offset_Fre 5 MHz
        0x99,                                              // CH_Type 1, Power 2, Band_Width 1, Offset_Dir 2
        0x96,                                              // Dec_Type 2, Enc_Type 1, Reverse, Talk_Around
        12,   51,   0x13, 0x02, 19,  0x00, 0xCF, 0x09,     // tones; Define_CTCSS 2511
        2,    0x00,                                        // R2ToneDecGroup 3 - 1; byte 19 not written
        0x70, 0x11, 0x01, 0x00,                            // Call_ID_Index 70000
        4,    0x23, 0x31, 255,  6,   23,   99,   15,   9,  // Own_ID .. CC
        0xA5,                                              // Slot 1, TDMA 1, Relay, Lone_Work
        32,   'R',  'e',  'p',  'e', 'a',  't',  'e',  'r', ' ', 'A', 0, 0, 0, 0, 0, 0,
        0x00,  // after the name
        0x03,  // Ranging, Direct_Mode
        0,    0,    0,    0,    0,   0,    0,    0,    0,   0,   0,
    };
    EXPECT_EQ(Bytes(0x800040, 64), want);
}

TEST_F(ChannelImage, FieldsAreMaskedToTheirBitsAndNegativesRefused) {
    ChannelRecord c = SampleChannel();
    c.Power = 5;  // 2 bits: 1, never spilling into Band_Width
    c.Ptt_ID = 0x13;
    ASSERT_TRUE(ChannelToImage(c, CommData().Bytes(), 0x800000));
    // Power 5 keeps its low two bits, 1, so the byte goes from 0x99 to 0x95; Ptt_ID 0x13 keeps its
    // low half, 3, below SQLCON 2.
    EXPECT_EQ(CommData()[0x800008], 0x95);
    EXPECT_EQ(CommData()[0x800019], 0x23);

    // Too large a value in a bit field is masked, but these are refused: negatives, numbers beyond
    // a whole byte, and a frequency of 1000 MHz, which needs nine digits. Two-tone group 257 is
    // stored one lower, and 256 still does not fit.
    struct Case {
        const char* what;
        void (*spoil)(ChannelRecord&);
    } refused[] = {
        {"negative bit field", [](ChannelRecord& c) { c.Power = -1; }},
        {"byte above 255", [](ChannelRecord& c) { c.Enc_CTCSS = 256; }},
        {"negative byte", [](ChannelRecord& c) { c.ScanList = -1; }},
        {"negative word", [](ChannelRecord& c) { c.Enc_DCS = -1; }},
        {"negative frequency", [](ChannelRecord& c) { c.RX_Fre = -1; }},
        {"frequency of 9 digits", [](ChannelRecord& c) { c.Offset_Fre = 1000; }},
        {"two-tone group beyond a byte", [](ChannelRecord& c) { c.R2ToneDecGroup = 257; }},
    };
    for (const Case& r : refused) {
        CommData().Clear();
        ChannelRecord bad = SampleChannel();
        r.spoil(bad);
        EXPECT_FALSE(ChannelToImage(bad, CommData().Bytes(), 0x800000)) << r.what;
        // A refusal must leave the image untouched, so the cleared record stays zero.
        EXPECT_EQ(Bytes(0x800000, 64), std::vector<uint8_t>(64, 0)) << r.what;
    }
}

TEST_F(ChannelImage, PackerWritesUsedChannelsAndTheBitmapAndMarksThem) {
    cp_->Channels[0] = SampleChannel();
    cp_->Channels[4000] = SampleChannel();
    cp_->Channels[4001] = SampleChannel();
    cp_->Channels[5] = SampleChannel();
    cp_->Channels[5].Valid = 0;  // free: its record stays 0x00
    cp_->Channels[9] = SampleChannel();
    cp_->Channels[9].Valid = 2;  // used, but only its own bit
    ASSERT_TRUE(Pack());
    // Channel 9 is bit 1 of byte 1, hence 0x02; VFOs 4000 and 4001 are bits 0 and 1 of byte 500,
    // at 0x24C16F4.
    EXPECT_EQ(CommData()[0x24C1500], 0x01);
    EXPECT_EQ(CommData()[0x24C1501], 0x02);
    EXPECT_EQ(CommData()[0x24C16F4], 0x03);
    EXPECT_EQ(Bytes(ChannelAddress(5), 64), std::vector<uint8_t>(64, 0));
    EXPECT_EQ(CommData()[0xFC0808], 0x99);
    size_t marked = std::count(BlockPass.begin(), BlockPass.end(), uint8_t{RecordPass});
    // The 512 bitmap bytes make 32 blocks, and each of the four used records makes 4.
    EXPECT_EQ(marked, 32u + 4 * 4u);  // bitmap, channels 1 and 10, both VFOs
    EXPECT_EQ(BlockPass[0x24C150], RecordPass);
    EXPECT_EQ(BlockPass[ChannelAddress(9) / 16 + 3], RecordPass);
    EXPECT_TRUE(EpmChannelLines.empty());  // a write collects no production texts

    cp_->Channels[1] = SampleChannel();
    cp_->Channels[1].Enc_CTCSS = 300;
    // Removes the first packing, so that the bytes found below come from the failing run alone.
    CommData().Clear();
    EXPECT_FALSE(Pack());
    EXPECT_EQ(CommData()[0x800008], 0x99);            // channels before the failing one stay packed
    EXPECT_EQ(CommData()[ChannelAddress(9) + 8], 0);  // those after it are not
}

TEST_F(ChannelImage, UnpackerRebuildsUsedChannelsAndFreesTheRest) {
    ChannelRecord stale = SampleChannel();
    stale.Name.Set("Old name");
    // Every channel starts out used and with an old name, so the test can tell records that were
    // read from those left alone.
    for (ChannelRecord& c : cp_->Channels) c = stale;
    cp_->Channels[4000].Name.Set("VFO A");
    ChannelRecord sent = SampleChannel();
    ASSERT_TRUE(ChannelToImage(sent, CommData().Bytes(), ChannelAddress(2)));
    sent.Name.Set("");
    ASSERT_TRUE(ChannelToImage(sent, CommData().Bytes(), ChannelAddress(3)));
    ASSERT_TRUE(ChannelToImage(sent, CommData().Bytes(), ChannelAddress(4)));
    ASSERT_TRUE(ChannelToImage(sent, CommData().Bytes(), ChannelAddress(4000)));
    CommData()[0x24C1500] = 0x3C;  // channels 2 to 5; channel 5 has an erased record
    std::fill_n(CommData().data() + ChannelAddress(5), 64, 0xFF);

    ASSERT_TRUE(Unpack());
    const auto& ch = cp_->Channels;
    EXPECT_EQ(ch[2].Name.Str(), "Repeater A");
    EXPECT_EQ(ch[2].Valid, 1);
    EXPECT_EQ(ch[2].ID, 3);
    EXPECT_EQ(ch[2].RX_Fre, 439.99875);
    EXPECT_EQ(ch[2].Call_ID_Index, 70000);
    EXPECT_EQ(ch[2].Contact_Ref, 70000);  // pending until the contacts are read
    // Channels read without a name get distinct default names.
    EXPECT_EQ(ch[3].Name.Str(), "Channel 1");
    EXPECT_EQ(ch[4].Name.Str(), "Channel 2");
    // An erased record and a clear bit leave the channel free with its old fields.
    for (int n : {0, 5, 6, 3999}) {
        EXPECT_EQ(ch[n].Valid, 0) << n;
        EXPECT_EQ(ch[n].ID, n + 1);
        EXPECT_EQ(ch[n].Contact_Ref, -1);
        EXPECT_EQ(ch[n].Name.Str(), "Old name");
        EXPECT_EQ(ch[n].RX_Fre, stale.RX_Fre);
    }
    // The VFOs are read whatever their bits say, and keep their own names;
    // VFO B's all-zero record reads as 0 MHz.
    EXPECT_EQ(ch[4000].Valid, 1);
    EXPECT_EQ(ch[4000].Name.Str(), "VFO A");
    EXPECT_EQ(ch[4000].Power, 2);
    EXPECT_EQ(ch[4001].Valid, 1);
    EXPECT_EQ(ch[4001].RX_Fre, 0.0);
    EXPECT_EQ(ch[4001].Name.Str(), "Old name");
}

TEST_F(ChannelImage, ReferenceBytesReadBack) {
    // GroupID is stored one lower, so 0, for no list, must survive the step below zero. No contact
    // and contact slot 0 both read back as Call_ID_Index 0; Contact_Ref tells them apart, with -1
    // for no contact.
    struct Case {
        const char* what;
        void (*set)(ChannelRecord&);
        bool (*check)(const ChannelRecord&);
    } cases[] = {
        {"no group list", [](ChannelRecord& c) { c.GroupID = 0; },
         [](const ChannelRecord& c) { return c.GroupID == 0; }},
        {"group list 250", [](ChannelRecord& c) { c.GroupID = 250; },
         [](const ChannelRecord& c) { return c.GroupID == 250; }},
        {"no contact", [](ChannelRecord& c) { c.Call_ID_Index = -1; },
         [](const ChannelRecord& c) { return c.Call_ID_Index == 0 && c.Contact_Ref == -1; }},
        {"contact slot 0", [](ChannelRecord& c) { c.Call_ID_Index = 0; },
         [](const ChannelRecord& c) { return c.Call_ID_Index == 0 && c.Contact_Ref == 0; }},
        {"two-tone group 16", [](ChannelRecord& c) { c.R2ToneDecGroup = 16; },
         [](const ChannelRecord& c) { return c.R2ToneDecGroup == 16; }},
    };
    for (const Case& k : cases) {
        ChannelRecord c = SampleChannel();
        k.set(c);
        ASSERT_TRUE(ChannelToImage(c, CommData().Bytes(), 0x800000));
        ChannelRecord back;
        ASSERT_EQ(ChannelFromImage(back, CommData().Bytes(), 0x800000), ChannelDecode::Decoded);
        EXPECT_TRUE(k.check(back)) << k.what;
    }
    // Bytes 20 to 23 hold Call_ID_Index; all 0xFF there must give the same result as the
    // no-contact case above.
    std::fill_n(CommData().data() + 0x800014, 4, 0xFF);  // an erased contact field
    ChannelRecord back;
    ASSERT_EQ(ChannelFromImage(back, CommData().Bytes(), 0x800000), ChannelDecode::Decoded);
    EXPECT_EQ(back.Call_ID_Index, 0);
    EXPECT_EQ(back.Contact_Ref, -1);
}

TEST_F(ChannelImage, AWordBeyondItsFieldFailsWithTheRecordDump) {
    ASSERT_TRUE(ChannelToImage(SampleChannel(), CommData().Bytes(), ChannelAddress(12)));
    // Marks channel 12 as used, bit 4 of byte 1, since apart from the VFOs a record whose bit is
    // clear is not read.
    CommData()[0x24C1501] = 0x10;
    CommData()[ChannelAddress(12) + 13] = 0x80;  // Enc_DCS 0x8013
    std::string failure;
    EXPECT_FALSE(Unpack(&failure));
    // The text is the channel's index, its address in hexadecimal and the 64 raw bytes.
    EXPECT_EQ(failure, "12---800300\r\n" + HexDump(CommData().Bytes(), 0x800300, 64));
    EXPECT_EQ(failure.substr(0, 24), "12---800300\r\n43 99 98 75");
}

// The texts of the log lines, without ":" and the time (hh:mm:ss).
std::vector<std::string> LogTexts() {
    std::vector<std::string> texts;
    for (const std::string& line : LogLines()) texts.push_back(line.substr(0, line.size() - 9));
    return texts;
}

TEST_F(ChannelImage, TheCommunicationLogFollowsEachStep) {
    ASSERT_TRUE(ChannelToImage(SampleChannel(), CommData().Bytes(), ChannelAddress(130)));
    ASSERT_TRUE(ChannelToImage(SampleChannel(), CommData().Bytes(), ChannelAddress(131)));
    CommData()[ChannelAddress(131) + 15] = 0x80;  // Dec_DCS beyond its field
    // Bits 2 and 3 of byte 16 are channels 130 and 131.
    CommData()[0x24C1510] = 0x0C;
    LogEnabled = true;
    ClearLog();
    Unpack();
    LogEnabled = false;
    const auto texts = LogTexts();
    // Gives the place of the first equal line, or texts.size() when there is none, which the check
    // on start + 8 then catches before the range is copied.
    auto at = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    EXPECT_EQ(texts.front(), "ClearCH OK");
    EXPECT_EQ(texts[1], "Get ChannelDadas0,0,0,0,0");
    const auto start = at("Get ChannelDadas130,16,16,1,2");
    const std::vector<std::string> channel130 = {
        "Get ChannelDadas130,16,16,1,2",   "tempCHData.ID 131",   "tempCHData.Valid1",
        "Start GetFreFromCommData Detail", "Init tempCHData",     "tempCHData.RX_Fre OK",
        "tempCHData.Offset_Fre OK",        "tempCHData Byte8 OK",
    };
    ASSERT_LT(start + 8, static_cast<long>(texts.size()));
    EXPECT_EQ(std::vector<std::string>(texts.begin() + start, texts.begin() + start + 8), channel130);
    EXPECT_LT(at("Return tempCHData"), at("ChannelDadas:130 OK"));
    EXPECT_LT(at("Valid tempCHData.Name,Repeater A"), at("ChannelDadas:130 OK"));
    // Channel 131 stops after the field it cannot read.
    EXPECT_EQ(texts.back(), "tempCHData.Enc_DCS OK");
    // Leaves no lines behind for a later test.
    ClearLog();
}

}  // namespace
}  // namespace vq
