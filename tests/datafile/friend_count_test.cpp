// The friend count the data file writes is the count of the saved copy, and
// the friend section lists exactly that many indexes.
#include <gtest/gtest.h>

#include "datafile/data_file.h"
#include "datafile/fixture.h"
#include "lists/friends.h"

namespace vq {
namespace {

using FriendCountTest = test::DataFileFixture;

TEST_F(FriendCountTest, SavedCountEqualsTheFriendSection) {
    auto& list = WorkingData().DigitalContactList;
    auto use = [&](int index, int type, int valid, int mark) {
        ContactRecord& c = list[static_cast<size_t>(index)];
        c.ID = index + 1;
        c.Valid = static_cast<int16_t>(valid);
        c.Call_Type = static_cast<int16_t>(type);
        c.Radio_ID = 1000 + index;
        c.Name.Set("C" + std::to_string(index));
        c.Friend = static_cast<uint8_t>(mark);
    };
    use(0, 0, 1, 1);
    use(20, 0, 1, 2);
    use(300, 1, 1, 1);   // group call
    use(4000, 0, 0, 1);  // not used
    use(159999, 0, 1, 1);
    use(77, 0, 1, 0);

    EXPECT_EQ(CountFriends(), 0);  // marked in the working copy only
    ASSERT_TRUE(StoreDataFile());
    EXPECT_EQ(CountFriends(), 3);

    Codeplug& saved = SavedData();
    const std::string body = test::Body(saved);
    const size_t from = test::SectionStart(saved, 20);
    const size_t to = test::SectionStart(saved, 21);
    ASSERT_EQ(to - from, 2u + 3u * 3u);
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(body[from + i]); };
    EXPECT_EQ(byte(0) | byte(1) << 8, CountFriends());

    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    EXPECT_EQ(CountFriends(), 3);
    EXPECT_EQ(BuildFriendList().size(), 3u);
}

}  // namespace
}  // namespace vq
