/*
 * Checks the two global documents, WorkingData and SavedData, and the copies between them.
 * TakeDataSnapshot stamps the identity into the working copy and copies it to the saved one;
 * RestoreDataSnapshot copies the other way and takes the band from the saved header. Both must
 * leave their target alone when memory runs out, which the tests bring about with a flag read by a
 * hook in the copy. The last tests cover band texts and the zeroed start of a new document.
 */
#include "datamodel/codeplug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "datamodel/band.h"
#include "datamodel/copy_steps.h"
#include "datamodel/document_state.h"
#include "platform/message_box.h"

namespace vq {
namespace {

// Copies of a document fail as an exhausted memory would while set.
bool g_failCopies = false;

}  // namespace

// The program's own does nothing; this one stands in for it in these tests.
void BeforeContentsCopy() {
    // The hook is defined outside the unnamed namespace, because inside it would be a separate
    // function that the copy code never calls. An exception thrown here has to end as a false
    // result from the copy.
    if (g_failCopies) throw std::bad_alloc();
}

namespace {

// Fills every list with values that differ from a zeroed codeplug.
void Scribble(Codeplug& cp, int seed) {
    // The seed goes into many of the values, so documents filled with different seeds compare
    // unequal.
    for (size_t i = 0; i < cp.Channels.size(); ++i) {
        cp.Channels[i].ID = static_cast<int16_t>(i + 1);
        cp.Channels[i].RX_Fre = 400 + seed + i * 0.0125;
        cp.Channels[i].Name.Set("Ch " + std::to_string(i + seed));
    }
    for (size_t i = 0; i < cp.DigitalContactList.size(); i += 7) {
        cp.DigitalContactList[i].Valid = 1;
        cp.DigitalContactList[i].Radio_ID = static_cast<int32_t>(i + seed);
        cp.DigitalContactList[i].Remarks.Set("r" + std::to_string(seed));
    }
    cp.Zones[3].Members[249] = static_cast<int16_t>(seed);
    cp.RadioSettings.Alarm.Wake_SMS.Set("wake " + std::to_string(seed));
    cp.RadioSettings.Options.VFO_Scan_UHF_End = 470.5f + seed;
    cp.Aprs.TX_Text.Set("aprs");
    cp.RoamChannels[249].Name.Set("roam");
    cp.AutoRepeaterRanges.Reset = static_cast<uint8_t>(seed);
    cp.GpsTemplateText.Set("gps");
    cp.RecordingContents[12345].Loaded = 1;
    // The bytes sit in a container inside the entry, which lets a test tell a real copy from
    // shared contents.
    cp.RecordingContents[12345].Data = {1, 2, 3, static_cast<uint8_t>(seed)};
    cp.CallLog3[255].Duration = seed;
}

class SnapshotTest : public ::testing::Test {
protected:
    // Both globals start as copies of one new document, so nothing written by an earlier test can
    // make a comparison pass or fail.
    void SetUp() override {
        auto fresh = NewCodeplug();
        CopyCodeplug(*fresh, WorkingData());
        CopyCodeplug(*fresh, SavedData());
        BandVariant = 0;
        BandText = GetBandRangeText(0);
        ParseBandString();
    }
    // A flag left on would make the copies in the next SetUp fail.
    void TearDown() override { g_failCopies = false; }
    ScopedRecordingMessages messages;
};

TEST_F(SnapshotTest, SnapshotMakesTheCopiesEqualAndStampsTheIdentity) {
    Scribble(WorkingData(), 5);
    BandVariant = 7;
    ASSERT_TRUE(TakeDataSnapshot());
    // Holds for the identity too, because the stamp goes into the working copy before it is
    // copied.
    EXPECT_TRUE(SavedData() == WorkingData());
    const IdentityHeader& id = SavedData().RadioSettings.Identity;
    // Raw shows the field with its blanks, filled up to 8 characters.
    EXPECT_EQ(id.Model.Raw(), u"VQ-RK8  ");
    EXPECT_EQ(id.DataVersion.Str(), "V100");
    EXPECT_EQ(id.BandVariant, 7);
    // The saved contents are values of their own.
    WorkingData().RecordingContents[12345].Data[0] = 99;
    EXPECT_EQ(SavedData().RecordingContents[12345].Data[0], 1);
}

TEST_F(SnapshotTest, RestoreCopiesBackAndTakesTheBandFromTheHeader) {
    Scribble(SavedData(), 9);
    SavedData().RadioSettings.Identity.BandVariant = 3;
    // The length of 8 takes the six letters, the NUL and one "z". ProductName must end before the
    // NUL.
    SavedData().RadioSettings.Identity.Model.SetU16(std::u16string(u"VQ-RK8\0zz", 8));
    ASSERT_TRUE(RestoreDataSnapshot());
    EXPECT_TRUE(SavedData() == WorkingData());
    EXPECT_EQ(ProductName, "VQ-RK8");
    EXPECT_EQ(BandVariant, 3);
    // The restore itself refreshes the text and the parsed limits from variant 3, with no call to
    // ParseBandString here.
    EXPECT_EQ(BandText, "UHF{430 - 440 MHz} VHF{144 - 146 MHz}");
    EXPECT_EQ(BandRanges.BandRxLow[0], 430);
    EXPECT_EQ(BandRanges.BandTxHigh[1], 146);
}

TEST_F(SnapshotTest, AFailedCopyLeavesTheTargetUntouched) {
    Scribble(SavedData(), 1);
    Scribble(WorkingData(), 2);
    // The reference copies use the same copy function, so they have to be made before the flag is
    // set.
    auto savedBefore = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(SavedData(), *savedBefore));
    auto workingBefore = NewCodeplug();
    ASSERT_TRUE(CopyCodeplug(WorkingData(), *workingBefore));

    g_failCopies = true;
    EXPECT_FALSE(TakeDataSnapshot());
    EXPECT_TRUE(SavedData() == *savedBefore);
    // Checked before the restore runs, so the list holds just what the failed snapshot reported.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"GetCurAllData_Error"});

    const int16_t band = BandVariant;
    EXPECT_FALSE(RestoreDataSnapshot());
    EXPECT_EQ(BandVariant, band);
    // Only the identity stamp of the snapshot step touched the working copy.
    workingBefore->RadioSettings.Identity = WorkingData().RadioSettings.Identity;
    EXPECT_TRUE(WorkingData() == *workingBefore);
}

TEST(BandText, VariantsAndParsing) {
    EXPECT_EQ(GetBandRangeText(0), "UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
    EXPECT_EQ(GetBandRangeText(13), "");
    EXPECT_EQ(GetBandRangeText(-1), "");
    BandText = GetBandRangeText(10);
    ASSERT_TRUE(ParseBandString());
    EXPECT_EQ(BandRanges.BandRxLow[0], 400);
    EXPECT_EQ(BandRanges.BandTxLow[0], 430);
    EXPECT_EQ(BandRanges.BandTxHigh[0], 450);
    EXPECT_EQ(BandRanges.BandTxHigh[1], 148);
    // The parts may come in either order and with fractions; UHF still goes to index 0.
    BandText = "VHF{136 - 174 MHz} UHF{400.125 - 479.995 MHz}";
    ASSERT_TRUE(ParseBandString());
    EXPECT_EQ(BandRanges.BandRxLow[0], 400.125);
    EXPECT_EQ(BandRanges.BandTxHigh[0], 479.995);
    const BandLimits before = BandRanges;
    BandText = "UHF{400 - abc MHz} VHF{136 - 174 MHz}";
    EXPECT_FALSE(ParseBandString());
    EXPECT_EQ(BandRanges.BandRxHigh[0], before.BandRxHigh[0]);
    // There is no fixture here, so the test puts variant 0 back itself.
    BandText = GetBandRangeText(0);
    ParseBandString();
}

// Documents come from blocks of their own; one made where another was freed
// must still start with every byte zero.
TEST(NewCodeplugTest, ADocumentMadeAfterAnotherWasFreedStartsEmpty) {
    auto first = NewCodeplug();
    // Fills only the CodeplugLists part. Members that own memory, such as a recording's Data, must
    // not be overwritten like this, since their destructors would then run on garbage pointers.
    std::memset(static_cast<void*>(static_cast<CodeplugLists*>(first.get())), 0xA5, sizeof(CodeplugLists));
    // Freed before the next document is made, so that its memory can be handed out again with the
    // 0xA5 bytes still in it.
    first.reset();
    auto doc = NewCodeplug();
    const auto* bytes = reinterpret_cast<const unsigned char*>(static_cast<const CodeplugLists*>(doc.get()));
    size_t nonZero = 0;
    // Goes over the raw bytes, padding included, so the block itself must be zeroed and not just
    // its fields. Counting gives one failure with a total in place of one per byte.
    for (size_t i = 0; i < sizeof(CodeplugLists); ++i) nonZero += bytes[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    EXPECT_EQ(doc->RecordingContents.size(), static_cast<size_t>(kRecordingCount));
}

}  // namespace
}  // namespace vq
