// A clean document for the editors' form models: empty lists, the factory
// channel template, the default bands, English texts, recorded messages.
#pragma once

#include <gtest/gtest.h>

#include "datamodel/band.h"
#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "datamodel/lang_text.h"
#include "lists/list_selection.h"
#include "lists/list_state.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/clear_lists.h"
#include "support/temp_folder.h"

namespace vq::test {

// The forms work on global data, so SetUp brings the lists, selection, switches, bands, template
// and code page to a known state before each test. TearDown leaves bands and template alone, since
// the next SetUp resets them. The temporary folder and the message recorder are members and
// outlive both calls.
class EditorFixture : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScopedRecordingMessages messages;

    void SetUp() override {
        ClearLists(WorkingData());
        ResetListSelection();
        SameName = 0;
        DefaultChannelMode = 0;
        BandRanges = BandLimits{};
        ResetChannelTemplate();
        SetSystemCodePage(CodePage::Windows1252);
    }
    void TearDown() override {
        ClearLists(WorkingData());
        ResetListSelection();
        SameName = 0;
        DefaultChannelMode = 0;
        ResetSystemCodePage();
    }

    static std::string Text(int key) { return GetLangText(key); }
    // Rows count from 1, the array from 0.
    static ChannelRecord& Channel(int row) { return WorkingData().Channels[static_cast<size_t>(row - 1)]; }
    // A used channel at `row` (1-based).
    static ChannelRecord& UseChannel(int row, const std::string& name, double rx = 438.5, int type = 0) {
        ChannelRecord& c = Channel(row);
        // Copies the current template, so a test that changes the template must do so first.
        c = ChannelTemplate;
        c.ID = static_cast<int16_t>(row);
        c.Valid = 1;
        c.Name.Set(name);
        c.RX_Fre = rx;
        c.CH_Type = static_cast<int16_t>(type);
        return c;
    }
    // Takes a 0-based index, unlike UseChannel, and leaves the fields not set here as they were.
    static ContactRecord& UseContact(int index, const std::string& name, int32_t id, int type) {
        ContactRecord& c = WorkingData().Contacts[static_cast<size_t>(index)];
        c.Valid = 1;
        c.Name.Set(name);
        c.Radio_ID = id;
        c.Call_Type = static_cast<int16_t>(type);
        return c;
    }
};

}  // namespace vq::test
