// What an options-editor test runs on: a program folder with the built
// language files, the switches and edition of the run put back afterwards,
// and a codeplug with a few zones, FM channels and repeater offsets in use so
// every reference item has entries. The codeplug is shared by the tests of a
// program (a whole one takes a while to make); each test starts from the
// same lists and blocks.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "datamodel/codeplug.h"
#include "datamodel/edition.h"
#include "datamodel/extended_switches.h"
#include "datamodel/lang_text.h"
#include "support/temp_folder.h"

namespace vq::test {

class OptionTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    Codeplug& cp = Shared();

    static Codeplug& Shared() {
        static std::unique_ptr<Codeplug> shared = NewCodeplug();
        return *shared;
    }

    void SetUp() override {
        cp.Zones.fill({});
        cp.FmChannels.fill({});
        cp.AutoRepeaterOffsets.fill({});
        cp.RadioSettings.Options = {};
        cp.AlertTones = {};
        cp.AutoRepeaterRanges = {};
        cp.GpsTemplateText = {};
        savedSwitches_ = ExtendedSwitches;
        savedVariant_ = CountryVariant;
        savedEdition_ = CountryDataText;
        ExtendedSwitches.fill(0);
        CountryVariant = false;
        CountryDataText = "Soft_English";
        for (int z : {0, 2, 6}) UseZone(z, "Zone " + std::to_string(z + 1));
        for (int f : {1, 4}) cp.FmChannels[static_cast<size_t>(f)].Valid = 1;
        cp.AutoRepeaterOffsets[0].Offset_Fre = 0.6;
        cp.AutoRepeaterOffsets[3].Offset_Fre = 5;
        OptionRecord& o = cp.RadioSettings.Options;
        o.Display_Mode = 1;
        o.Zone_A = 2;
        o.Zone_B = 6;
        o.FM_Channel = 4;
        o.Group_Call_Hold = o.Private_Call_Hold = 5;
        o.Ranging_Interval = 30;
        o.Auto_Rep_Offset_UHF = 4;
        o.Priority_Zone_A = 3;
    }
    void TearDown() override {
        ExtendedSwitches = savedSwitches_;
        CountryVariant = savedVariant_;
        CountryDataText = savedEdition_;
    }

    void UseZone(int index, const std::string& name) {
        ZoneRecord& z = cp.Zones[static_cast<size_t>(index)];
        z.Valid = 1;
        z.ID = static_cast<int16_t>(index + 1);
        z.Name.Set(name);
    }

private:
    std::array<uint8_t, kExtendedSwitchCount> savedSwitches_{};
    bool savedVariant_ = true;
    std::string savedEdition_;
};

}  // namespace vq::test
