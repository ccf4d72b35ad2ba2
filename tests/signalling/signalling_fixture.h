// A clean document for the signalling editors' form models: empty lists, the
// DTMF and two-tone blocks at their reset values, English texts, the
// Windows-1252 code page, recorded messages.
#pragma once

#include <gtest/gtest.h>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "support/clear_lists.h"
#include "support/temp_folder.h"

namespace vq::test {

class SignallingFixture : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScopedRecordingMessages messages;
    Codeplug& cp = WorkingData();

    void SetUp() override {
        ClearLists(cp);
        InitDtmfSettings(cp.RadioSettings.Dtmf);
        InitTwoToneList(cp.RadioSettings.TwoTone, cp.TwoToneDecodes);
        SetSystemCodePage(CodePage::Windows1252);
    }
    void TearDown() override {
        ClearLists(cp);
        ResetSystemCodePage();
    }
    ChannelRecord& UseChannel(int number) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(number - 1)];
        c.ID = static_cast<int16_t>(number);
        c.Valid = 1;
        return c;
    }
};

}  // namespace vq::test
