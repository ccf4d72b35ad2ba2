// The list clipboard belongs to the program, not to the document: a load
// replaces the lists but what was copied can still be pasted.
#include <gtest/gtest.h>

#include "datafile/data_file.h"
#include "datamodel/document_state.h"
#include "lists/list_edit.h"
#include "lists/list_state.h"
#include "platform/message_box.h"
#include "support/clear_lists.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

TEST(ListClipboard, OutlivesALoad) {
    test::TempProgramFolder folder;
    ScopedRecordingMessages messages;
    Codeplug& cp = WorkingData();
    test::ClearLists(cp);
    ListClipboardFlags.fill(0);
    ListClipboard = {};
    ChannelRecord& c = cp.Channels[0];
    c.ID = 1;
    c.Valid = 1;
    c.RX_Fre = 401;
    c.Name.Set("Kept");
    CopyListEntry(0, 1);

    const std::string before = DataFilePath;
    DataFilePath = folder.File("other.rdt");
    test::ClearLists(cp);
    ASSERT_TRUE(StoreDataFile());
    ASSERT_TRUE(LoadDataFile(DataFilePath, true));
    ASSERT_TRUE(PasteListEntry(0, 3));
    EXPECT_EQ(cp.Channels[2].Name.Str(), "Kept");

    DataFilePath = before;
    test::ClearLists(cp);
    ListClipboardFlags.fill(0);
    ListClipboard = {};
}

}  // namespace
}  // namespace vq
