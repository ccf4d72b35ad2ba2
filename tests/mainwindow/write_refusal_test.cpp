// The list check before a write.
#include <gtest/gtest.h>

#include "datamodel/lang_text.h"
#include "mainwindow/radio_commands.h"
#include "radiolink/link_state.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

TEST(WriteRefusal, OnlyOtherDataNeedsRadioIdsContactsAndZones) {
    test::TempProgramFolder folder;
    auto cp = NewCodeplug();
    const std::string tail = " " + GetLangText(99125);
    TransferTargets = {0, 1};
    EXPECT_EQ(WriteRefusal(*cp), GetLangText(12001) + tail);
    cp->RadioIds[249].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), GetLangText(12005) + tail);
    cp->Contacts[9999].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), GetLangText(12002) + tail);
    cp->Zones[0].Valid = 1;
    EXPECT_EQ(WriteRefusal(*cp), "");
    // The digital contact list alone: nothing is checked.
    TransferTargets = {1, 0};
    EXPECT_EQ(WriteRefusal(*NewCodeplug()), "");
    EXPECT_TRUE(AnyTransferTarget());
    TransferTargets = {0, 0};
    EXPECT_FALSE(AnyTransferTarget());
    TransferTargets = {0, 1};
}

}  // namespace
}  // namespace vq
