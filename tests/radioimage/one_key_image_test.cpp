/*
 * Checks how one-touch key settings travel to and from the radio image: quick calls, key entries,
 * status messages and the status bitmap. The byte-level tests set fields in cp_, pack them into
 * the shared CommData buffer, compare raw bytes, then unpack into a fresh document. Packing must
 * therefore come before unpacking within a test, and some tests alter image bytes in between. The
 * last two tests cover preset-message references, which have to be renumbered after a read because
 * the messages may land in other entries than they had in the radio.
 */
#include "radioimage/one_key_image.h"

#include <gtest/gtest.h>

#include "image_state.h"
#include "lists/reference_upkeep.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"

namespace vq {
namespace {

using Bytes = std::vector<uint8_t>;
using test::ImageAt;

// Picks the second transfer target and leaves out the first, the digital contact list.
constexpr TransferTargetFlags kOtherData{0, 1};
constexpr uint32_t kQuickCalls = 0x25C0000;
constexpr uint32_t kStatusTexts = 0x25C0100;
constexpr uint32_t kEntries = 0x25C0500;
constexpr uint32_t kStatusBitmap = 0x25C0B00;

class OneKeyImage : public test::ImageStateTest {
protected:
    OneKeySettings& Keys() { return cp_->RadioSettings.OneKey; }
    bool Pack() {
        ImageJob job{*cp_, CommData().Bytes(), kOtherData, {}};
        return SetCommDataByOneKey(job);
    }
    // Converts into a new document rather than cp_, so a value set before packing cannot hide a
    // field that the unpacker missed.
    OneKeySettings Unpack() {
        auto doc = NewCodeplug();
        ImageJob job{*doc, CommData().Bytes(), kOtherData, {}};
        EXPECT_TRUE(GetOneKeyFromCommData(job));
        return doc->RadioSettings.OneKey;
    }
    std::unique_ptr<Codeplug> cp_ = NewCodeplug();
};

TEST_F(OneKeyImage, QuickCallsAsTypeAndCodeBytes) {
    Keys().Quick_Calls[0] = {2, 24};
    Keys().Quick_Calls[1] = {1, 0};
    Keys().Quick_Calls[2] = {3, 100};
    ASSERT_TRUE(Pack());
    // Each call is a type byte and a code byte holding the code less one: 24 becomes 0x17, 100
    // becomes 0x63, and 0, meaning none, wraps to 0xFF. The fourth call was left unset.
    EXPECT_EQ(ImageAt(kQuickCalls, 8), (Bytes{2, 0x17, 1, 0xFF, 3, 0x63, 0, 0xFF}));
    EXPECT_EQ(Unpack().Quick_Calls[0], (QuickCall{2, 24}));
    // A code beyond its type's table reads back as none.
    CommData()[kQuickCalls + 1] = 0x18;
    // Offset 6 is the fourth call. Type 4 accepts not even code byte 0, which would be code 1, so
    // the type is kept and the code reads as 0.
    CommData()[kQuickCalls + 6] = 4;
    CommData()[kQuickCalls + 7] = 0;
    const OneKeySettings k = Unpack();
    EXPECT_EQ(k.Quick_Calls[0], (QuickCall{2, 0}));
    EXPECT_EQ(k.Quick_Calls[2], (QuickCall{3, 100}));
    EXPECT_EQ(k.Quick_Calls[3], (QuickCall{4, 0}));
}

TEST_F(OneKeyImage, EntryBytesAndTheirReferences) {
    OneKeyEntry* e = Keys().One_Keys;
    e[0] = {.Key_Setting1 = 1, .Key_Setting2 = 7, .Key_Choice = kContactCallKey, .Contact_No = 10000, .Call_Kind = 2};
    e[1] = {.Key_Setting1 = 0,
            .Key_Setting2 = 13,
            .Key_Choice = 1,
            .Contact_No = 10001,
            .Call_Kind = kPresetMessageCall,
            .Msg_Ref = 3};
    // Msg_Ref counts from one, so 4 names PresetMessages[3], marked valid below.
    e[2] = {.Key_Choice = 1, .Contact_No = 0, .Call_Kind = kPresetMessageCall, .Msg_Ref = 4};
    e[3] = {.Key_Choice = 1, .Call_Kind = 6, .Msg_Ref = 2, .Option16 = 9};
    cp_->PresetMessages[3].Valid = 1;
    Keys().Status_Messages[1].Valid = 1;
    Keys().Status_Messages[1].Text.Set("On my way");
    ASSERT_TRUE(Pack());
    // Contact numbers go out less one, low byte first: 10000 is sent as 9999, 0x270F. Contact
    // 10001 in the next entry is out of range and goes out as four 0xFF bytes, like contact 0.
    EXPECT_EQ(ImageAt(kEntries, 9), (Bytes{1, 7, 1, 1, 0x0F, 0x27, 0, 0, 0xFF}));
    // Preset message 3 is not in use: sent as none, kept in the document.
    EXPECT_EQ(ImageAt(kEntries + 48, 9), (Bytes{0, 13, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(e[1].Msg_Ref, 3);
    EXPECT_EQ(ImageAt(kEntries + 96, 9), (Bytes{0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 3}));
    // Entries lie 48 bytes apart with the message reference in byte 8. Under Call_Kind 6 it counts
    // status messages, so 2 names Status_Messages[1] and is sent as 1.
    EXPECT_EQ(ImageAt(kEntries + 144 + 8, 1), (Bytes{1}));
    // BlockPass holds one mark per 16 bytes. Eighteen entries of 48 bytes from offset 0x500 end at
    // 0x860, so the block at 0x850 is marked and the one at 0x860 is not.
    for (uint32_t a : {kQuickCalls, kQuickCalls + 0x850, kStatusBitmap}) EXPECT_EQ(BlockPass[a / 16], RecordPass);
    EXPECT_EQ(BlockPass[(kQuickCalls + 0x860) / 16], 0);

    cp_->RadioSettings.OneKey.One_Keys[3].Option16 = 5;
    const OneKeySettings k = Unpack();
    EXPECT_EQ(k.One_Keys[0].Contact_No, 10000);
    EXPECT_EQ(k.One_Keys[0].Key_Choice, kContactCallKey);
    EXPECT_EQ(k.One_Keys[1].Contact_No, 0);
    EXPECT_EQ(k.One_Keys[1].Msg_Ref, 0);
    EXPECT_EQ(k.One_Keys[2].Msg_Ref, 4);
    EXPECT_EQ(k.One_Keys[3].Msg_Ref, 2);
    EXPECT_EQ(k.One_Keys[3].Option16, 0);  // not in the image: the entry's own value
}

TEST_F(OneKeyImage, StatusMessages) {
    StatusMessage* s = Keys().Status_Messages;
    const auto set = [&](int i, int16_t valid, const char* text) {
        s[i].Valid = valid;
        s[i].Text.Set(text);
    };
    set(0, 1, "Arrived");
    set(1, 0, "Not sent");
    set(9, 1, "   ");
    // Nonzero filler shows that the packer itself clears the slot of an unused message. The 32
    // slots of 32 bytes end exactly where the key entries begin.
    std::fill_n(CommData().data() + kStatusTexts, 32 * 32, uint8_t{0x55});
    ASSERT_TRUE(Pack());
    EXPECT_EQ(ImageAt(kStatusTexts, 8), (Bytes{'A', 'r', 'r', 'i', 'v', 'e', 'd', 0}));
    EXPECT_EQ(ImageAt(kStatusTexts + 32, 32), Bytes(32, 0));
    // Message i has bit i % 8 of byte i / 8, so message 9 sets 0x02 in the second byte. The blank
    // message still gets its bit here.
    EXPECT_EQ(ImageAt(kStatusBitmap, 4), (Bytes{0x01, 0x02, 0, 0}));

    // A used message whose text is blank reads as not in use.
    const OneKeySettings k = Unpack();
    EXPECT_EQ(k.Status_Messages[0].Valid, 1);
    EXPECT_EQ(k.Status_Messages[0].Text.Str(), "Arrived");
    EXPECT_EQ(k.Status_Messages[1].Valid, 0);
    EXPECT_EQ(k.Status_Messages[9].Valid, 0);
}

TEST_F(OneKeyImage, AValueBeyondItsByteFailsThePacker) {
    Keys().One_Keys[4].Key_Setting1 = -1;
    ScopedRecordingMessages messages;
    ImageJob job{*cp_, CommData().Bytes(), kOtherData, {}};
    EXPECT_FALSE(PackImage(job));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"SetCommDataByOneKeyError\nOne-touch key 5: Key_Setting1 -1"});
}

// What the preset-message unpacker leaves: the messages packed from entry 0,
// each with the radio slot it came from.
TEST_F(OneKeyImage, PresetMessageReferencesFollowTheMessagesToWhereTheyLand) {
    OneKeyEntry* e = Keys().One_Keys;
    e[0] = {.Call_Kind = kPresetMessageCall, .Msg_Ref = 6};
    e[1] = {.Call_Kind = kPresetMessageCall, .Msg_Ref = 3};
    e[2] = {.Call_Kind = kPresetMessageCall, .Msg_Ref = 5};  // its message did not arrive
    e[3] = {.Call_Kind = 6, .Msg_Ref = 3};                   // a status message: left alone
    e[4] = {.Call_Kind = kPresetMessageCall, .Msg_Ref = 0};
    auto& m = cp_->PresetMessages;
    const auto set = [&](int i, int16_t valid, int16_t slot) {
        m[i].Valid = valid;
        m[i].Text_Slot = slot;
    };
    set(0, 1, 5);
    set(1, 1, 2);
    set(2, 0, 4);  // a free entry names nothing
    // Each reference less one is looked up among the Text_Slot values of valid messages, and the
    // index found plus one replaces it: 6 means slot 5, held by message 0, so it becomes 1.
    RemapOneKeyMessageRefs(*cp_);
    EXPECT_EQ(e[0].Msg_Ref, 1);
    EXPECT_EQ(e[1].Msg_Ref, 2);
    EXPECT_EQ(e[2].Msg_Ref, 0);
    EXPECT_EQ(e[3].Msg_Ref, 3);
    EXPECT_EQ(e[4].Msg_Ref, 0);
}

// The same through a whole write and read; it needs the preset-message
// converters, which come with their own kind.
TEST_F(OneKeyImage, AfterAReadPresetMessageReferencesNameTheMessagesTheyNamedInTheRadio) {
    if (!ImageConverters()[KindPresetMessages].unpack) GTEST_SKIP() << "no preset-message converters yet";
    for (auto [i, text] : {std::pair{2, "two"}, std::pair{5, "five"}}) {
        cp_->PresetMessages[i].Valid = 1;
        cp_->PresetMessages[i].Text.Set(text);
    }
    OneKeyEntry* e = Keys().One_Keys;
    e[0] = {.Key_Choice = 1, .Call_Kind = kPresetMessageCall, .Msg_Ref = 6};
    e[1] = {.Key_Choice = 1, .Call_Kind = kPresetMessageCall, .Msg_Ref = 3};
    ImageJob pack{*cp_, CommData().Bytes(), kOtherData, {}};
    ASSERT_TRUE(PackImage(pack));
    auto doc = NewCodeplug();
    ModelReadOK = true;
    ImageJob unpack{*doc, CommData().Bytes(), kOtherData, {}};
    ASSERT_TRUE(UnpackImage(unpack));
    const OneKeyEntry* got = doc->RadioSettings.OneKey.One_Keys;
    // Follows the reference to the text instead of expecting a fixed index, so the test holds
    // wherever the unpacker places the messages.
    EXPECT_EQ(doc->PresetMessages[got[0].Msg_Ref - 1].Text.Str(), "five");
    EXPECT_EQ(doc->PresetMessages[got[1].Msg_Ref - 1].Text.Str(), "two");
}

}  // namespace
}  // namespace vq
