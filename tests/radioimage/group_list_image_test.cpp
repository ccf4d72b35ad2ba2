/*
 * Packs group lists into the image and reads them back, checking the bytes, the used-list bitmap
 * and the blocks marked for writing. Each list has a 512-byte slot holding 64 four-byte member
 * places followed by the name. Packing also tidies the document it is given, so some checks look
 * at the source records afterwards. Reading goes into a separate document, which shows which
 * fields it overwrites and which it leaves.
 */
#include <gtest/gtest.h>

#include "image_state.h"
#include "platform/message_box.h"
#include "radioimage/image_drivers.h"

namespace vq {
namespace {

using Bytes = std::vector<uint8_t>;
using test::ImageAt;

constexpr uint32_t kRecord = 0x2980000;
constexpr uint32_t kBitmap = 0x25C0B10;

class GroupListImage : public test::ImageStateTest {
protected:
    // The count is the size of the vector, so places holding -1 are counted until packing drops
    // them. Nothing checks the copy: pass at most 64 members. The reference points into cp_ and
    // stays usable after Pack.
    GroupListRecord& List(int i, std::vector<int32_t> members, const std::string& name = "G") {
        GroupListRecord& g = cp_->GroupLists[i];
        g.Valid = 1;
        g.Name.Set(name);
        g.Member_Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), g.Members);
        return g;
    }
    bool Pack() {
        ImageJob job{*cp_, CommData().Bytes(), {0, 1}, {}};
        return SetCommDataByGCall(job);
    }
    void Unpack(Codeplug& doc) {
        ImageJob job{doc, CommData().Bytes(), {0, 1}, {}};
        ASSERT_TRUE(GetGCallFromCommData(job));
    }
    std::unique_ptr<Codeplug> cp_ = NewCodeplug();
};

TEST_F(GroupListImage, MembersThenEmptyPlacesThenTheName) {
    List(9, {0, 17, 9999}, "Dispatch");
    ASSERT_TRUE(Pack());
    const uint32_t a = kRecord + 512 * 9;
    // Members are little-endian and zero-based: 9999 is 0x270F, stored as 0F 27 00 00. Unused
    // places hold 0xFF.
    Bytes places = {0, 0, 0, 0, 0x11, 0, 0, 0, 0x0F, 0x27, 0, 0};
    places.resize(256, 0xFF);
    EXPECT_EQ(ImageAt(a, 256), places);
    EXPECT_EQ(ImageAt(a + 256, 18), (Bytes{'D', 'i', 's', 'p', 'a', 't', 'c', 'h', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // List 9 is bit 1 of the second bitmap byte, as 9 = 8 + 1.
    EXPECT_EQ(CommData()[kBitmap + 1], 0x02);
    for (uint32_t b : {a, a + 272}) EXPECT_EQ(BlockPass[b / 16], RecordPass);
    // The marked part of a slot ends after 288 bytes, 256 of members and 32 for the name; the rest
    // of the 512 is not sent.
    EXPECT_EQ(BlockPass[(a + 288) / 16], 0);
    EXPECT_EQ(BlockPass[kBitmap / 16], RecordPass);

    auto doc = NewCodeplug();
    Unpack(*doc);
    const GroupListRecord& g = doc->GroupLists[9];
    EXPECT_EQ(g.Valid, 1);
    EXPECT_EQ(std::vector<int32_t>(g.Members, g.Members + g.Member_Count), (std::vector<int32_t>{0, 17, 9999}));
    EXPECT_EQ(g.Name.Str(), "Dispatch");
}

TEST_F(GroupListImage, ListsAreSentWithTheMembersTheyHave) {
    GroupListRecord& noFirst = List(0, {-1, 4});
    GroupListRecord& empty = List(1, {-1});
    GroupListRecord& gaps = List(2, {5, -1, 6, -1});
    ASSERT_TRUE(Pack());
    // In the document too: the list without members is free.
    EXPECT_EQ(empty.Valid, 0);
    // Bits 0 and 2: list 1 lost its place when its only member turned out to be empty.
    EXPECT_EQ(CommData()[kBitmap], 0x05);
    EXPECT_EQ(noFirst.Member_Count, 1);
    EXPECT_EQ(gaps.Member_Count, 2);
    EXPECT_EQ(ImageAt(kRecord + 512 * 2, 12), (Bytes{5, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    // A count beyond the 64 places cannot be sent.
    List(3, {1}).Member_Count = 65;
    ScopedRecordingMessages messages;
    ImageJob job{*cp_, CommData().Bytes(), {0, 1}, {}};
    EXPECT_FALSE(PackImage(job));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"SetCommDataByGCallError\nGroup list 4: 65 members; a group "
                                                         "list holds at most 64"});
}

TEST_F(GroupListImage, ReadingKeepsWhatTheImageDoesNotCarry) {
    List(0, {3, 4, 5}, "A group list name of 35 characters");
    List(1, {8});
    ASSERT_TRUE(Pack());
    // Place 1 of list 1 names contact 10000: the members end before it.
    StoreLe32(CommData().Bytes(), kRecord + 512 + 4, 10000);
    StoreLe32(CommData().Bytes(), kRecord + 512 + 8, 9);

    auto doc = NewCodeplug();
    GroupListRecord& before = doc->GroupLists[5];
    before.Name.Set("Mine");
    before.Member_Count = 1;
    before.Members[0] = 42;
    before.Valid = 1;
    doc->GroupLists[0].Members[5] = 77;
    Unpack(*doc);
    // The image carries 16 characters of a name, so a longer one comes back cut.
    EXPECT_EQ(doc->GroupLists[0].Name.Str(), "A group list nam");
    EXPECT_EQ(doc->GroupLists[0].Members[5], 77);  // after the last member
    EXPECT_EQ(doc->GroupLists[1].Member_Count, 1);
    // List 5 has no bit in the bitmap: reading frees it but leaves its name and members as they
    // were.
    EXPECT_EQ(before.Valid, 0);
    EXPECT_EQ(before.Name.Str(), "Mine");
    EXPECT_EQ(before.Members[0], 42);
}

}  // namespace
}  // namespace vq
