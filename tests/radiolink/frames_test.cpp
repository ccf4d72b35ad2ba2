/*
 * Checks the byte layout of the radio frames without a port: the tests build frames by hand and
 * compare them with those of the frame builders, or hand them to the functions that recognise and
 * parse replies. Memory blocks are taken from and stored into a sparse memory image. An identity
 * reply passes through two steps, ParseIdentity on the raw bytes and then CheckRadioIdentity on
 * the result. These steps read and change program-wide state such as SessionKind and ProductName,
 * so the identity fixture resets the link globals before and after each test.
 */
#include <gtest/gtest.h>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "radiolink/link_state.h"
#include "radiolink/radio_frames.h"
#include "support/link_harness.h"
#include "support/sparse_memory.h"
#include "support/temp_folder.h"

using namespace vq;

namespace {

// The address and length bytes add up to 0x12C and the sixteen FF to 0xFF0, together 0x111C, of
// which the low byte 0x1C is stored at index 22. The leading 0x57 and the closing 0x06 are outside
// the sum.
Bytes PasswordBlockOfFF() {
    Bytes f = {0x57, 0x02, 0xFA, 0x00, 0x20, 0x10};
    f.insert(f.end(), 16, 0xFF);
    f.push_back(0x1C);
    f.push_back(0x06);
    return f;
}

// Builds a 16-byte identity reply: 'I', up to seven model characters from byte 1, the band in byte
// 8, up to four version characters from byte 9 and 0x06 in byte 15. Longer texts are cut and
// shorter ones leave zero bytes, so "VQ-RK8" leaves byte 7 zero.
Bytes Identity(std::string model, uint8_t band, std::string version) {
    Bytes r(16, 0x00);
    r[0] = 'I';
    for (size_t i = 0; i < model.size() && i < 7; ++i) r[1 + i] = static_cast<uint8_t>(model[i]);
    r[8] = band;
    for (size_t i = 0; i < version.size() && i < 4; ++i) r[9 + i] = static_cast<uint8_t>(version[i]);
    r[15] = 0x06;
    return r;
}

}  // namespace

TEST(RadioFrames, ChecksumAndFramesOfThePasswordBlock) {
    test::SparseMemory image;  // erased: sixteen FF at 0x02FA0020
    Bytes expected = PasswordBlockOfFF();
    EXPECT_EQ(WriteFrame(0x02FA0020, image), expected);
    EXPECT_EQ(SumBytes(expected, 1), 0x1C);  // last index 0: bytes 1 to 21
    EXPECT_EQ(SumBytes(expected, 1, 21), 0x1C);
    EXPECT_TRUE(VerifyChecksum(expected, 1));
    EXPECT_EQ(ReadRequest(0x02FA0020), (Bytes{0x52, 0x02, 0xFA, 0x00, 0x20, 0x10}));
    EXPECT_EQ(ConnectFrame(), (Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M'}));
    EXPECT_EQ(EndFrame(), (Bytes{'E', 'N', 'D'}));
    EXPECT_EQ(IdentifyRequest(), Bytes{0x02});
}

TEST(RadioFrames, ReadReplyIsOnlyTheBlockLastRequested) {
    Bytes good = PasswordBlockOfFF();
    EXPECT_TRUE(IsReadReply(good, 0x02FA0020));

    struct Case {
        const char* what;
        size_t index;
        uint8_t value;
    };
    // Byte 4 is the low byte of the address, so 0x10 turns it into 0x02FA0010. With the sum
    // corrected to 0x0C that frame is valid in itself, and only the comparison with the requested
    // address can refuse it.
    for (Case c : {Case{"checksum 0x1D", 22, 0x1D}, Case{"trailer", 23, 0x15}, Case{"leading byte", 0, 0x52},
                   Case{"length byte", 5, 0x08}, Case{"block before", 4, 0x10}}) {
        Bytes bad = good;
        bad[c.index] = c.value;
        if (c.index == 4) bad[22] = SumBytes(bad, 1, 21);  // a consistent reply of another block
        EXPECT_FALSE(IsReadReply(bad, 0x02FA0020)) << c.what;
    }
    // One byte short, the reply has lost its trailer. The address -16 makes even an intact frame
    // fail, since its address bytes cannot match.
    EXPECT_FALSE(IsReadReply(Bytes(good.begin(), good.end() - 1), 0x02FA0020));
    EXPECT_FALSE(IsReadReply(good, -16));
}

TEST(RadioFrames, StoreBlockLandsAtItsAddressAndDropsBytesBeyondTheImage) {
    // The image starts as 0x00 here, so the bytes just before and just after the block show that
    // exactly sixteen were written.
    test::SparseMemory image(0x00);
    Bytes reply = BlockFrame(0x02FA0020, Bytes(16, 0xAB));
    StoreBlock(reply, image);
    EXPECT_EQ(image.Read(0x02FA0020, 16), Bytes(16, 0xAB));
    EXPECT_EQ(image.At(0x02FA001F), 0x00);
    EXPECT_EQ(image.At(0x02FA0030), 0x00);

    // The block starts eight bytes below 0x8000000, so only its first half is kept. The page count
    // of 1 shows that the other half did not open a new page.
    test::SparseMemory top(0x00);
    StoreBlock(BlockFrame(0x7FFFFF8, Bytes(16, 0x11)), top);
    EXPECT_EQ(top.Read(0x7FFFFF8, 8), Bytes(8, 0x11));
    EXPECT_EQ(top.PageCount(), 1u);
}

TEST(RadioFrames, ShortRepliesAreNotRecognised) {
    EXPECT_TRUE(IsConnectReply(Bytes{'F', 'Q', 0x06}));
    EXPECT_FALSE(IsConnectReply(Bytes{'F', 'Q', 0x15}));
    EXPECT_FALSE(IsConnectReply(Bytes{'F', 'Q'}));
    EXPECT_TRUE(IsAck(Bytes{0x06}));
    EXPECT_FALSE(IsAck(Bytes{0x15}));
    EXPECT_FALSE(IsAck(Bytes{0x06, 0x06}));
}

class IdentityTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetLinkGlobals(); }
    void TearDown() override { test::ResetLinkGlobals(); }
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
};

TEST_F(IdentityTest, JudgesModelVersionAndOnAWriteTheBand) {
    struct Case {
        const char* what;
        Bytes reply;
        int kind;
        std::vector<int> texts;  // messages shown, in order
    };
    // A string literal would end at the NUL, so the bytes from there on are patched in by hand.
    Bytes versionWithNul = Identity("VQ-RK8", 0, "V");
    versionWithNul[10] = 0x00;
    versionWithNul[11] = '1';
    versionWithNul[12] = '0';
    Bytes modelWithFF = Identity("VQ-RK8", 0, "V100");
    modelWithFF[7] = 0xFF;
    const std::vector<Case> cases = {
        {"good radio", Identity("VQ-RK8", 0, "V100"), SessionReadRadio, {}},
        {"model ended by FF", modelWithFF, SessionReadRadio, {}},
        {"seventh model character", Identity("VQ-RK8X", 0, "V100"), SessionReadRadio, {99107}},
        {"V, NUL, 1, 0 reads V10", versionWithNul, SessionReadRadio, {99110}},
        {"other band on a read", Identity("VQ-RK8", 3, "V100"), SessionReadRadio, {}},
        {"other band on a write", Identity("VQ-RK8", 3, "V100"), SessionWriteRadio, {99111}},
        {"wrong model and band on a write", Identity("XX-1", 3, "V100"), SessionWriteRadio, {99107, 99111}},
        {"wrong version, band right, write", Identity("VQ-RK8", 0, "V200"), SessionWriteRadio, {99110}},
        {"lower case model", Identity("vq-rk8", 0, "V100"), SessionReadRadio, {99107}},
    };
    // The globals are set again for each case because an accepted identity overwrites ProductName
    // and VersionText. VersionText starts as V101 while the accepted radio reports V100, so the
    // two need not be equal for the radio to pass.
    for (const Case& c : cases) {
        messages.Clear();
        SessionKind = c.kind;
        BandVariant = 0;
        ProductName = "DOC-NAME";
        VersionText = "V101";
        RadioIdentity id;
        ASSERT_TRUE(ParseIdentity(c.reply, id)) << c.what;
        bool good = CheckRadioIdentity(id);
        EXPECT_EQ(good, c.texts.empty()) << c.what;
        std::vector<std::string> want;
        for (int key : c.texts) want.push_back(GetLangText(key));
        EXPECT_EQ(messages.Texts(), want) << c.what;
        // Only an accepted radio's identity becomes the document's.
        EXPECT_EQ(ProductName, good ? "VQ-RK8" : "DOC-NAME") << c.what;
        EXPECT_EQ(VersionText, good ? "V100" : "V101") << c.what;
        EXPECT_EQ(RadioBandCode, c.reply[8]) << c.what;
    }
    RadioIdentity id;
    // The comma operator completes ParseIdentity before id.version is read.
    EXPECT_EQ((ParseIdentity(Identity("VQ-RK8", 0, "V100"), id), id.version), "V100");
    EXPECT_EQ(RadioBandText, GetBandRangeText(0));
    // Band code 40 has no range text. The reply still parses, and the text of the previous band is
    // replaced by an empty one.
    EXPECT_TRUE(ParseIdentity(Identity("VQ-RK8", 40, "V100"), id));
    EXPECT_EQ(RadioBandText, "");

    Bytes wrongEnd = Identity("VQ-RK8", 0, "V100");
    wrongEnd[15] = 0x15;
    EXPECT_FALSE(ParseIdentity(wrongEnd, id));
    EXPECT_FALSE(ParseIdentity(Bytes(wrongEnd.begin(), wrongEnd.begin() + 15), id));
}
