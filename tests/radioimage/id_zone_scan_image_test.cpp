// Radio IDs, zones and scan lists in the image.
#include <gtest/gtest.h>

#include <vector>

#include "image_state.h"
#include "radioimage/image_converter.h"

namespace vq {
namespace {

// Copies the bytes out, so a later pack does not change what was compared. The range must lie
// inside the image.
std::vector<uint8_t> Bytes(uint32_t address, uint32_t n) {
    const uint8_t* p = CommData().data() + address;
    return std::vector<uint8_t>(p, p + n);
}

// Builds a member table as the image stores it: low byte first, padded with fill up to total
// words. 3999 is 0x0F9F and becomes 9F 0F. A total smaller than the list would cut it.
std::vector<uint8_t> Words(std::vector<uint16_t> words, size_t total, uint16_t fill = 0xFFFF) {
    words.resize(total, fill);
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

class IdZoneScanImage : public test::ImageStateTest {
protected:
    void SetUp() override {
        ImageStateTest::SetUp();
        cp_ = NewCodeplug();
    }
    // Runs one pack or read step on cp_ and the shared image. The job is local, so its failure
    // text is copied out before it goes.
    bool Run(ImageStep step, std::string* failure = nullptr) {
        ImageJob job{*cp_, CommData().Bytes()};
        bool ok = step(job);
        if (failure) *failure = job.failure;
        return ok;
    }
    std::unique_ptr<Codeplug> cp_;
};

TEST_F(IdZoneScanImage, RadioIdRecord) {
    RadioIdRecord& r = cp_->RadioIds[3];
    r.Valid = 1;
    r.Radio_ID = 16776415;
    r.Radio_ID_Flag = 0x5A;
    r.Name.Set("Base");
    ASSERT_TRUE(Run(SetCommDataByPerson));
    // The ID is stored as eight decimal digits, two to a byte: 16776415 becomes 16 77 64 15. The
    // flag byte and the name follow. Records are 32 bytes long, so entry 3 lies at 0x2580000 + 96
    // = 0x2580060.
    std::vector<uint8_t> want = {0x16, 0x77, 0x64, 0x15, 0x5A, 'B', 'a', 's', 'e'};
    want.resize(22, 0x00);
    want.resize(32, 0x00);
    EXPECT_EQ(Bytes(0x2580060, 32), want);
    EXPECT_EQ(CommData()[0x24C1320], 0x08);
    EXPECT_EQ(BlockPass[0x2580060 / 16], RecordPass);
    EXPECT_EQ(BlockPass[0x24C1320 / 16], RecordPass);

    cp_->RadioIds[3] = RadioIdRecord{};
    cp_->RadioIds[3].Name.Set("Kept while free");
    CommData()[0x24C1320] |= 0x01;  // entry 0 marked used, its record erased
    // Zero bytes are valid decimal digits, so entry 0 reads as a used entry without a name instead
    // of failing.
    std::fill_n(CommData().data() + 0x2580000, 4, 0x00);
    ASSERT_TRUE(Run(GetPersonFromCommData));
    EXPECT_EQ(cp_->RadioIds[3].Radio_ID, 16776415);
    EXPECT_EQ(cp_->RadioIds[3].Radio_ID_Flag, 0x5A);
    EXPECT_EQ(cp_->RadioIds[3].Name.Str(), "Base");
    EXPECT_EQ(cp_->RadioIds[0].Valid, 1);
    EXPECT_EQ(cp_->RadioIds[0].Name.Str(), "");  // an empty name stays empty
    EXPECT_EQ(cp_->RadioIds[1].Valid, 0);

    // Values that do not fit fail the packer.
    r.Valid = 1;
    // The flag has one byte, so 256 is the first value that does not fit. The ID has eight digits,
    // and 100000000 needs nine.
    r.Radio_ID_Flag = 256;
    EXPECT_FALSE(Run(SetCommDataByPerson));
    r.Radio_ID_Flag = 0;
    r.Radio_ID = 100000000;
    EXPECT_FALSE(Run(SetCommDataByPerson));
}

// Bit 5 marks entry 5, whose record is at 0x2580000 + 5 * 32 = 0x25800A0. The low half of 0x1F is
// no decimal digit, so the read fails and names the entry, the address and the record's bytes.
TEST_F(IdZoneScanImage, ARadioIdWithoutDecimalDigitsFailsWithItsDump) {
    CommData()[0x24C1320] = 0x20;
    CommData()[0x25800A0] = 0x1F;
    std::string failure;
    EXPECT_FALSE(Run(GetPersonFromCommData, &failure));
    EXPECT_EQ(failure, "5---25800A0\r\n" + HexDump(CommData().Bytes(), 0x25800A0, 32));
}

TEST_F(IdZoneScanImage, ZoneMembersAndCurrentPositions) {
    ZoneRecord& z = cp_->Zones[0];
    z.Valid = 1;
    z.Name.Set("Town");
    z.Member_Count = 3;
    z.Members[0] = 5;
    z.Members[1] = 9;
    z.Members[2] = 7;
    // The image stores positions in the member list, not channels: channel 9 is at position 1.
    // Channel 3 is not in the list and is sent as position 0.
    z.Cur_CH = 9;
    z.Cur_Sub_CH = 3;  // not a member
    cp_->Zones[1].Name.Set("free");
    ASSERT_TRUE(Run(SetCommDataByZone));
    EXPECT_EQ(Bytes(0x1000000, 512), Words({5, 9, 7}, 256));
    EXPECT_EQ(Bytes(0x2500100, 4), (std::vector<uint8_t>{1, 0, 1, 0}));  // the free zone repeats it
    EXPECT_EQ(Bytes(0x2500300, 2), (std::vector<uint8_t>{0, 0}));
    std::vector<uint8_t> name = {'T', 'o', 'w', 'n'};
    name.resize(32, 0);
    EXPECT_EQ(Bytes(0x2540000, 32), name);
    EXPECT_EQ(Bytes(0x1000200, 512), std::vector<uint8_t>(512, 0));  // a free zone's list is not written
    // One zone in use is enough to mark both position tables from their first block to their last,
    // but of the member lists the one in use.
    for (uint32_t a : {0x24C1300u, 0x2540000u, 0x1000000u, 0x10001F0u, 0x2500100u, 0x25002F0u, 0x2500300u, 0x25004F0u})
        EXPECT_EQ(BlockPass[a / 16], RecordPass) << std::hex << a;

    cp_->Zones[0] = ZoneRecord{};
    ASSERT_TRUE(Run(GetZoneFromCommData));
    const ZoneRecord& back = cp_->Zones[0];
    EXPECT_EQ(back.Valid, 1);
    EXPECT_EQ(back.Member_Count, 3);
    EXPECT_EQ(std::vector<int16_t>(back.Members, back.Members + 3), (std::vector<int16_t>{5, 9, 7}));
    EXPECT_EQ(back.Cur_CH, 9);
    // Position 0 reads back as the first member, so a sub channel outside the list comes back as 5
    // rather than 3.
    EXPECT_EQ(back.Cur_Sub_CH, 5);
    EXPECT_EQ(back.Name.Str(), "Town");
}

TEST_F(IdZoneScanImage, ZoneReadingRules) {
    // Zone 0: used, no member; zone 1: used, no name, members end at 4000;
    // zone 2: position beyond the list; zone 3: free.
    CommData()[0x24C1300] = 0x07;
    StoreLe16(CommData().Bytes(), 0x1000000, 0xFFFF);
    // Channels run from 0 to 3999, so 4000 ends the list after two members and the 8 behind it is
    // ignored.
    const auto list1 = Words({12, 3999, 4000, 8}, 256);
    std::copy(list1.begin(), list1.end(), CommData().data() + 0x1000200);
    const auto list2 = Words({1, 2, 3}, 256);
    std::copy(list2.begin(), list2.end(), CommData().data() + 0x1000400);
    // Neither position lies in zone 2's three-member list: 300 comes back as 300, while 4000 comes
    // back as 0.
    StoreLe16(CommData().Bytes(), 0x2500104, 300);
    StoreLe16(CommData().Bytes(), 0x2500304, 4000);
    cp_->Zones[0].Name.Set("Zone 1");  // taken by a zone the read frees
    cp_->Zones[1].Members[5] = 77;
    cp_->Zones[3].Valid = 1;
    cp_->Zones[3].Name.Set("Zone 1");  // still used when zone 1 is named
    cp_->Zones[3].Member_Count = 1;
    cp_->Zones[3].Members[0] = 42;
    ASSERT_TRUE(Run(GetZoneFromCommData));
    const auto& z = cp_->Zones;
    EXPECT_EQ(z[0].Valid, 0);
    EXPECT_EQ(z[1].Valid, 1);
    EXPECT_EQ(z[1].Member_Count, 2);
    EXPECT_EQ(z[1].Members[5], 77);  // places after the last member keep their values
    // The default name for zone 1 is the first one no used zone holds. Zone 3 still has "Zone 1"
    // at that moment, so it becomes "Zone 2".
    EXPECT_EQ(z[1].Name.Str(), "Zone 2");
    EXPECT_EQ(z[2].Cur_CH, 300);
    EXPECT_EQ(z[2].Cur_Sub_CH, 0);
    EXPECT_EQ(z[3].Valid, 0);
    EXPECT_EQ(z[3].Name.Str(), "Zone 1");
    EXPECT_EQ(z[3].Cur_CH, 42);  // position 0 of its old list
}

TEST_F(IdZoneScanImage, EmptyPlacesAreLeftOutOfAMemberList) {
    ZoneRecord& z = cp_->Zones[2];
    z.Valid = 1;
    z.Member_Count = 4;
    z.Members[0] = 5;
    z.Members[1] = -1;
    z.Members[2] = 6;
    z.Members[3] = 8;
    z.Cur_CH = 8;
    ASSERT_TRUE(Run(SetCommDataByZone));
    EXPECT_EQ(Bytes(0x1000400, 512), Words({5, 6, 8}, 256));
    // Positions are counted after the empty place is dropped: channel 8 sits at index 3 in the
    // document but at position 2 in the image.
    EXPECT_EQ(Bytes(0x2500104, 2), (std::vector<uint8_t>{2, 0}));
}

TEST_F(IdZoneScanImage, ScanListRecord) {
    // Sixteen lists of 512 bytes share a group, and groups lie 0x40000 apart from 0x1080000. List
    // 16 opens the second group at 0x10C0000; list 249 = 15 * 16 + 9 lies at 0x1441200.
    ScanListRecord& s = cp_->ScanLists[16];
    s.Valid = 1;
    s.Scan_Mode = 1;
    s.Priority_Mode = 2;
    s.Priority_CH1 = 0;
    s.Priority_CH2 = 4000;
    s.Back_Scan_A = 30;
    s.Back_Scan_B = 40;
    s.RX_Resume = 50;
    s.TX_Resume = 60;
    s.Return_CH = 3;
    s.Name.Set("Marine");
    s.Member_Count = 2;
    s.Members[0] = 10;
    s.Members[1] = 3999;
    cp_->ScanLists[249] = s;
    cp_->ScanLists[249].Priority_CH1 = 1;
    cp_->ScanLists[249].Priority_CH2 = 4001;
    ASSERT_TRUE(Run(SetCommDataByScan));
    // Priority channels are one-based in the document and stored less one: 4000 becomes 0x0F9F,
    // and 0, meaning none, becomes 0xFFFF. The four times are two-byte words, and the name starts
    // at offset 15.
    std::vector<uint8_t> want = {1, 2,  0xFF, 0xFF, 0x9F, 0x0F, 30,  0,   40,  0,  50,
                                 0, 60, 0,    3,    'M',  'a',  'r', 'i', 'n', 'e'};
    want.resize(32, 0);
    const auto members = Words({10, 3999}, 50);
    want.insert(want.end(), members.begin(), members.end());
    EXPECT_EQ(Bytes(0x10C0000, 132), want);
    EXPECT_EQ(Bytes(0x1441202, 4), (std::vector<uint8_t>{0x00, 0x00, 0xA0, 0x0F}));
    EXPECT_EQ(CommData()[0x24C1342], 0x01);
    // List 249 is bit 1 of byte 31, as 249 = 31 * 8 + 1.
    EXPECT_EQ(CommData()[0x24C135F], 0x02);
    EXPECT_EQ(BlockPass[(0x10C0000 + 128) / 16], RecordPass);
    // The record is 132 bytes, so it reaches into its ninth block, and the tenth is not marked.
    EXPECT_EQ(BlockPass[(0x10C0000 + 144) / 16], 0);

    cp_->ScanLists[16] = ScanListRecord{};
    cp_->ScanLists[249] = ScanListRecord{};
    ASSERT_TRUE(Run(GetScanFromCommData));
    EXPECT_EQ(cp_->ScanLists[16].Priority_CH1, 0);
    EXPECT_EQ(cp_->ScanLists[16].Priority_CH2, 4000);
    EXPECT_EQ(cp_->ScanLists[16].Name.Str(), "Marine");
    EXPECT_EQ(cp_->ScanLists[16].Back_Scan_B, 40);
    EXPECT_EQ(cp_->ScanLists[16].Member_Count, 2);
    EXPECT_EQ(cp_->ScanLists[16].Members[1], 3999);
    EXPECT_EQ(cp_->ScanLists[249].Priority_CH1, 1);
    // The word naming the channel at position 3999 is kept, not dropped.
    EXPECT_EQ(cp_->ScanLists[249].Priority_CH2, 4001);
}

TEST_F(IdZoneScanImage, ScanListWithoutNameOrMembers) {
    CommData()[0x24C1340] = 0x03;
    StoreLe16(CommData().Bytes(), 0x1080000 + 32, 0xFFFF);  // list 0: no member
    // 4001 is beyond the last priority value that is kept, 4000, so it reads as no channel.
    StoreLe16(CommData().Bytes(), 0x1080000 + 2, 4001);
    StoreLe16(CommData().Bytes(), 0x1080200 + 32, 17);  // list 1: no name
    StoreLe16(CommData().Bytes(), 0x1080200 + 34, 0xFFFF);
    cp_->ScanLists[0].Member_Flags[0] = 9;
    ASSERT_TRUE(Run(GetScanFromCommData));
    EXPECT_EQ(cp_->ScanLists[0].Valid, 0);
    EXPECT_EQ(cp_->ScanLists[0].Name.Str(), "Scan List 1");  // named before it was freed
    EXPECT_EQ(cp_->ScanLists[0].Priority_CH1, 0);
    EXPECT_EQ(cp_->ScanLists[0].Member_Flags[0], 9);
    EXPECT_EQ(cp_->ScanLists[1].Valid, 1);
    // List 0 was freed before list 1 got its name, so "Scan List 1" is available again and both
    // end up with it.
    EXPECT_EQ(cp_->ScanLists[1].Name.Str(), "Scan List 1");
}

}  // namespace
}  // namespace vq
