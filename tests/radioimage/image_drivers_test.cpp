#include "radioimage/image_drivers.h"

#include <gtest/gtest.h>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "image_state.h"
#include "platform/message_box.h"
#include "radioimage/channel_image.h"
#include "read_notice.h"
#include "support/full_codeplug.h"

namespace vq {
namespace {

constexpr TransferTargetFlags kOtherData{0, 1};

class ImageDrivers : public test::DocumentKeepingTest {
protected:
    void SetUp() override {
        DocumentKeepingTest::SetUp();
        source_ = NewCodeplug();
        test::FillFourKinds(*source_);
    }
    void PackSource(const TransferTargetFlags& targets = kOtherData) {
        ImageJob job{*source_, CommData().Bytes(), targets};
        ASSERT_TRUE(PackImage(job));
    }
    // The document a read starts from: other values everywhere, the VFO
    // names the source has (the radio never sends them).
    void StartFromOtherDocument() {
        test::FillFourKinds(WorkingData(), 11);
        WorkingData().Channels[4000].Name = source_->Channels[4000].Name;
        WorkingData().Channels[4001].Name = source_->Channels[4001].Name;
    }
    std::unique_ptr<Codeplug> source_;
};

TEST_F(ImageDrivers, FourKindsAtCapacityComeBackEqual) {
    PackSource();
    StartFromOtherDocument();
    ScopedRecordingMessages messages;
    ASSERT_TRUE(ApplyRadioRead(kOtherData, 4, GetBandRangeText(4)));
    auto expected = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(*source_, *expected));
    // The read takes in what an open of its data file would take (the fill
    // holds references to entries out of use) and names it.
    EXPECT_EQ(messages.Texts(), test::TakenAsARead(*expected));
    auto actual = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *actual));
    test::NormaliseFourKindNames(*expected);
    test::NormaliseFourKindNames(*actual);
    for (int n = 0; n < kChannelCount; ++n) ASSERT_EQ(actual->Channels[n], expected->Channels[n]) << "channel " << n;
    EXPECT_EQ(actual->RadioIds, expected->RadioIds);
    EXPECT_EQ(actual->Zones, expected->Zones);
    EXPECT_EQ(actual->ScanLists, expected->ScanLists);
    // The read is the document now: untitled, saved, on the radio's band.
    EXPECT_EQ(BandVariant, 4);
    EXPECT_EQ(BandRanges.BandRxLow[0], 440);
    EXPECT_TRUE(IsUntitled);
    EXPECT_EQ(SavedData().Zones, WorkingData().Zones);
}

TEST_F(ImageDrivers, AFailingUnpackerLeavesTheDocumentAsItWas) {
    PackSource();
    const uint8_t good = CommData()[0x2580000 + 32 * 7];
    CommData()[0x2580000 + 32 * 7] = 0xAB;  // radio ID 7 loses its decimal digits
    StartFromOtherDocument();
    auto before = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *before));
    auto savedBefore = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(SavedData(), *savedBefore));
    IsUntitled = false;
    DataFilePath = "mine.rdt";
    ScopedRecordingMessages messages;
    EXPECT_FALSE(ApplyRadioRead(kOtherData, 4, GetBandRangeText(4)));
    EXPECT_FALSE(ModelReadOK);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "GetPersonFromCommData_Error:7---25800E0\r\n" + HexDump(CommData().Bytes(), 0x25800E0, 32));
    // The channels had already been unpacked when the radio IDs failed:
    // none of that reaches the document, its band or its saved copy.
    EXPECT_TRUE(WorkingData() == *before);
    EXPECT_TRUE(SavedData() == *savedBefore);
    EXPECT_EQ(BandVariant, 0);
    EXPECT_EQ(BandRanges.BandRxLow[0], 400);
    EXPECT_FALSE(IsUntitled);
    EXPECT_EQ(DataFilePath, "mine.rdt");

    // The program goes on: the next good read is taken.
    CommData()[0x2580000 + 32 * 7] = good;
    EXPECT_TRUE(ApplyRadioRead(kOtherData, 0, GetBandRangeText(0)));
    EXPECT_EQ(WorkingData().RadioIds[7].Radio_ID, source_->RadioIds[7].Radio_ID);
}

TEST_F(ImageDrivers, ABandTheDocumentCannotTakeUnpacksNothing) {
    PackSource();
    StartFromOtherDocument();
    auto before = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *before));
    struct Case {
        int16_t code;
        std::string text;
    } cases[] = {{13, "UHF{400 - 480 MHz} VHF{136 - 174 MHz}"}, {2, ""}, {-1, GetBandRangeText(0)}, {3, "UHF{junk}"}};
    for (const Case& c : cases) {
        ScopedRecordingMessages messages;
        EXPECT_FALSE(ApplyRadioRead(kOtherData, c.code, c.text));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"GetModel_Error"});
        EXPECT_EQ(BandVariant, 0);
        EXPECT_EQ(BandText, GetBandRangeText(0));
        EXPECT_TRUE(WorkingData() == *before);
    }
}

TEST_F(ImageDrivers, AFailingPackerIsReportedAndTheOthersStillRun) {
    source_->Channels[10].CC = 256;
    ImageJob job{*source_, CommData().Bytes(), kOtherData};
    ScopedRecordingMessages messages;
    EXPECT_FALSE(PackImage(job));
    EXPECT_FALSE(PackOK);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"SetCommDataByChannelError\nChannel 11: CC 256"});
    EXPECT_NE(CommData()[ChannelAddress(9)], 0);   // channels before the failing one are packed
    EXPECT_EQ(CommData()[ChannelAddress(11)], 0);  // channels after the failing one are not packed
    EXPECT_EQ(CommData()[0x24C1320], 0xFF);        // the radio IDs are
    EXPECT_EQ(CommData()[0x10C0000 + 15], 'S');    // and the scan lists

    // The next packing starts from PackOK again.
    source_->Channels[10].CC = 1;
    CommData().Clear();
    EXPECT_TRUE(PackImage(job));
}

TEST_F(ImageDrivers, TargetsChooseWhatIsPackedAndUnpacked) {
    ImageJob job{*source_, CommData().Bytes(), {1, 0}};
    EXPECT_TRUE(PackImage(job));
    // Only the head of an empty digital contact list.
    EXPECT_EQ(std::count(BlockPass.begin(), BlockPass.end(), uint8_t{RecordPass}), 1);
    EXPECT_EQ(BlockPass[0x44C0000 / 16], RecordPass);
    EXPECT_EQ(CommData()[0x24C1500], 0);

    // Without "Other Data" a read leaves these lists, repeats included.
    PackSource();
    source_->Zones[0].Members[1] = source_->Zones[0].Members[0];
    auto doc = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(*source_, *doc));
    ModelReadOK = true;
    ImageJob digitalOnly{*doc, CommData().Bytes(), {1, 0}};
    EXPECT_TRUE(UnpackImage(digitalOnly));
    EXPECT_TRUE(*doc == *source_);

    // With it, repeated members are removed after unpacking, order kept.
    auto repeated = NewCodeplug();
    ZoneRecord& z = repeated->Zones[0];
    z.Valid = 1;
    z.Member_Count = 4;
    z.Members[0] = 8;
    z.Members[1] = 3;
    z.Members[2] = 8;
    z.Members[3] = 1;
    CommData().Clear();
    ImageJob pack{*repeated, CommData().Bytes(), kOtherData};
    ASSERT_TRUE(PackImage(pack));
    ImageJob unpack{*doc, CommData().Bytes(), kOtherData};
    EXPECT_TRUE(UnpackImage(unpack));
    EXPECT_EQ(doc->Zones[0].Member_Count, 3);
    EXPECT_EQ(std::vector<int16_t>(doc->Zones[0].Members, doc->Zones[0].Members + 4),
              (std::vector<int16_t>{8, 3, 1, -1}));

    // Nothing is unpacked while the read is not usable.
    ModelReadOK = false;
    doc->Zones[0].Member_Count = 1;
    EXPECT_FALSE(UnpackImage(unpack));
    EXPECT_EQ(doc->Zones[0].Member_Count, 1);
}

}  // namespace
}  // namespace vq
