// What a test of the alarm, APRS and one-touch editors runs on: a program
// folder with the built language files, WorkingData with the blocks of a new
// data set and no channel, contact, preset message or signalling code in use,
// and the extended switches put back afterwards. The new data set is made
// once per program (a whole document takes a while); each test starts from
// its blocks.
#pragma once

#include <gtest/gtest.h>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/extended_switches.h"
#include "support/temp_folder.h"

namespace vq::test {

class SettingsEditorTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    Codeplug& cp = WorkingData();

    struct Factory {
        AlarmSettings alarm;
        OneKeySettings oneKey;
        AprsSettings aprs;
        OptionRecord options;
    };
    static const Factory& NewBlocks() {
        static const Factory f = [] {
            TempProgramFolder f;
            InitAllData();
            const Codeplug& w = WorkingData();
            return Factory{w.RadioSettings.Alarm, w.RadioSettings.OneKey, w.Aprs, w.RadioSettings.Options};
        }();
        return f;
    }

    void SetUp() override {
        const Factory& f = NewBlocks();
        savedSwitches_ = ExtendedSwitches;
        ExtendedSwitches.fill(0);
        cp.RadioSettings.Alarm = f.alarm;
        cp.RadioSettings.OneKey = f.oneKey;
        cp.RadioSettings.Options = f.options;
        cp.Aprs = f.aprs;
        for (ChannelRecord& c : cp.Channels) c.Valid = 0;
        for (ContactRecord& c : cp.Contacts) c.Valid = 0;
        for (MessageRecord& m : cp.PresetMessages) m.Valid = 0;
        for (DtmfCode& d : cp.RadioSettings.Dtmf.Dtmf_Codes) d.Code_Len = 0;
        for (FiveToneCode& c : cp.RadioSettings.FiveTone.Tone_Codes) c.Valid = 0;
        for (TwoToneCode& c : cp.RadioSettings.TwoTone.Tone_Codes) c.Valid = 0;
    }
    void TearDown() override { ExtendedSwitches = savedSwitches_; }

    // Channel n (1-based) in use with the type (0 analog, 1 digital).
    void UseChannel(int n, int type, const std::string& name) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(n - 1)];
        c.Valid = 1;
        c.ID = static_cast<int16_t>(n);
        c.CH_Type = static_cast<int16_t>(type);
        c.Name.Set(name);
    }
    // Contact i (0-based) in use.
    void UseContact(int i, int callType, int32_t radioId, const std::string& name) {
        ContactRecord& c = cp.Contacts[static_cast<size_t>(i)];
        c.Valid = 1;
        c.Call_Type = static_cast<int16_t>(callType);
        c.Radio_ID = radioId;
        c.Name.Set(name);
    }

private:
    std::array<uint8_t, kExtendedSwitchCount> savedSwitches_{};
};

}  // namespace vq::test
