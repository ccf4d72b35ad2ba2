// The settings' references into the lists (the zones the two sides show, the
// priority zones, the FM channel, the repeater offsets, the alarm's channels
// and code) come back through the lists' own export as they went: each list
// exported and imported unchanged, alone and all of them in one run, leaves
// the settings as the open left them, and the radio receives what it did.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "consistent_set.h"
#include "datafile/data_file.h"
#include "listio/import/import_commit.h"
#include "listio/import/import_conflicts.h"
#include "listio/import/import_report.h"
#include "listio_fixture.h"
#include "opened_round_trip.h"

namespace vq {
namespace {

// Entries 1 to 30 of every list are in use.
constexpr size_t kRows = 30;

struct Case {
    const char* what;
    // What the open names, each as its message gives it; none: the open
    // says nothing.
    std::vector<std::string> named;
    void (*set)(Codeplug&);
};

OptionRecord& Options(Codeplug& d) { return d.RadioSettings.Options; }

const Case kCases[] = {
    {"zones out of use",
     {},
     [](Codeplug& d) {
         Options(d).Zone_A = 249;
         Options(d).Zone_B = 30;
     }},
    {"zones in use",
     {},
     [](Codeplug& d) {
         Options(d).Zone_A = 29;
         Options(d).Zone_B = 7;
     }},
    // Zone 250 is out of use; the radio makes nothing of it.
    {"priority zones",
     {},
     [](Codeplug& d) {
         Options(d).Priority_Zone_A = 250;
         Options(d).Priority_Zone_B = 30;
     }},
    // Offsets 2 and 9 hold one value; offset 200 is below what an offset
    // in use holds.
    {"repeater offsets",
     {},
     [](Codeplug& d) {
         d.AutoRepeaterOffsets[8].Offset_Fre = d.AutoRepeaterOffsets[1].Offset_Fre;
         d.AutoRepeaterOffsets[199].Offset_Fre = 0.0005;
         Options(d).Auto_Rep_Offset_UHF = 9;
         Options(d).Auto_Rep_Offset_VHF = 200;
     }},
    {"repeater offset beyond the list",
     {},
     [](Codeplug& d) {
         Options(d).Auto_Rep_Offset_UHF = 2;
         Options(d).Auto_Rep_Offset_VHF = 251;
     }},
    {"FM channel and alarm out of use",
     {},
     [](Codeplug& d) {
         Options(d).FM_Channel = 99;
         d.FmChannels[99].Valid = 0;
         AlarmSettings& a = d.RadioSettings.Alarm;
         a.Alarm_CH = 3999;
         a.D_Alarm_CH = 40;
         a.ID_Code_Type = 1;
         a.ID_Code_No = 15;
         d.RadioSettings.Dtmf.Dtmf_Codes[15].Code_Len = 0;
     }},
};

class SettingsRefsRoundTrip : public test::ListIoTest {
protected:
    static std::string Body() {
        std::string body, error;
        EXPECT_TRUE(SerializeData(WorkingData(), body, error)) << error;
        return body;
    }
};

TEST_F(SettingsRefsRoundTrip, EveryListCarriedBackLeavesTheSettingsAsTheOpenLeftThem) {
    SetSystemCodePage(CodePage::Gbk);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        InitAllData();
        auto doc = NewCodeplug();
        ASSERT_TRUE(CopyCodeplug(WorkingData(), *doc));
        test::FillConsistentSet(*doc, false, kRows);
        c.set(*doc);
        messages.Clear();
        ASSERT_NO_FATAL_FAILURE(test::OpenAsDataFile(*doc, folder));
        if (c.named.empty()) {
            EXPECT_EQ(Messages(), std::vector<std::string>{});
        } else {
            ASSERT_EQ(Messages().size(), 1u);
            for (const std::string& named : c.named)
                EXPECT_NE(Messages()[0].find("\n" + named), std::string::npos) << Messages()[0];
        }
        messages.Clear();
        const std::string opened = Body();
        const RadioSettingsRecord settings = WorkingData().RadioSettings;

        // Each list the settings point into alone, then every list in one run.
        for (int kind :
             {kPortZones, kPortRepeaterOffsets, kPortFmChannels, kPortChannels, kPortDtmfCodes, kPortFiveToneCodes}) {
            SCOPED_TRACE("kind " + std::to_string(kind));
            const test::CarriedList files = test::CarryList(kind, folder);
            EXPECT_EQ(files.after, files.before);
            EXPECT_EQ(Messages(), std::vector<std::string>{});
            messages.Clear();
            EXPECT_EQ(WorkingData().RadioSettings.Options, settings.Options);
            EXPECT_TRUE(Body() == opened);
        }
        ASSERT_NO_FATAL_FAILURE(test::CarryListSet(run, folder));
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        messages.Clear();
        EXPECT_EQ(WorkingData().RadioSettings, settings);
        EXPECT_TRUE(Body() == opened);
    }
}

}  // namespace
}  // namespace vq
