/*
 * Checks that a channel built from the shared template is handed back under a free name without
 * being stored. The template and the channel list are globals, so the fixture empties both before
 * and after each test.
 */
#include "lists/template_channel.h"

#include <gtest/gtest.h>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

class TemplateChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorkingData().Channels.fill({});
        ChannelTemplate = ChannelRecord{};
    }
    void TearDown() override {
        ChannelTemplate = ChannelRecord{};
        WorkingData().Channels.fill({});
    }
    test::TempProgramFolder folder;
};

TEST_F(TemplateChannelTest, AFreeSlotGetsTheTemplateUnderAFreeName) {
    LoadChannelTemplate();
    ChannelTemplate.Name.Set("Channel 1");
    ASSERT_TRUE(CreateChannelFromTemplate(1, 440, 0, 0));
    auto c = MakeTemplateChannel(1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Name.Str(), "Channel 1");  // the slot itself does not count
    // Slot 1 now holds "Channel 1", so the name moves on to the next free number.
    c = MakeTemplateChannel(7);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Name.Str(), "Channel 2");
    EXPECT_EQ(c->ID, 7);
    EXPECT_EQ(c->Valid, 0);
    EXPECT_EQ(WorkingData().Channels[6].Valid, 0);  // nothing stored
    // Slots count from 1, slot 7 being Channels[6]; 0 and 4003 yield no channel.
    EXPECT_FALSE(MakeTemplateChannel(0));
    EXPECT_FALSE(MakeTemplateChannel(4003));
}

}  // namespace
}  // namespace vq
