// The general options form on a codeplug whose reference lists are full: 250
// zones, 100 FM channels and 250 repeater offsets in use, so the zone, FM,
// offset and priority-zone lists are at their longest. One iteration is the
// form's whole load: every choice list built from the language texts and the
// data, the switches applied, every item and box shown.
//
// The alarm form on 4000 used memory channels, half of each family, so both
// emergency channel lists hold 2000 entries; and the one-touch form on 10,000
// used contacts with every key calling one of them. An iteration is the
// form's whole load.
#include <benchmark/benchmark.h>

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
#include "settings/alarm_form.h"
#include "settings/onekey_form.h"
#include "settings/option_form.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

void BM_OptionFormLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    auto cp = NewCodeplug();
    for (size_t i = 0; i < cp->Zones.size(); ++i) {
        cp->Zones[i].Valid = 1;
        cp->Zones[i].Name.Set("Zone " + std::to_string(i + 1));
    }
    for (int i = 0; i < kFmChannelCount - 1; ++i) cp->FmChannels[static_cast<size_t>(i)].Valid = 1;
    for (size_t i = 0; i < cp->AutoRepeaterOffsets.size(); ++i)
        cp->AutoRepeaterOffsets[i].Offset_Fre = 0.1 + 0.05 * static_cast<double>(i);
    cp->RadioSettings.Options.Zone_A = 249;
    cp->RadioSettings.Options.Priority_Zone_B = 250;
    cp->RadioSettings.Options.Auto_Rep_Offset_VHF = 250;
    ExtendedSwitches[5] = 1;
    for (auto _ : state) {
        OptionForm form;
        form.Form_Load(*cp);
        benchmark::DoNotOptimize(form.Shown);
    }
    ExtendedSwitches.fill(0);
}
BENCHMARK(BM_OptionFormLoad)->Unit(benchmark::kMillisecond);

void BM_AlarmFormLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    Codeplug& cp = WorkingData();
    for (int i = 0; i < kMemoryChannelCount; ++i) {
        ChannelRecord& c = cp.Channels[static_cast<size_t>(i)];
        c.Valid = 1;
        c.ID = static_cast<int16_t>(i + 1);
        c.CH_Type = static_cast<int16_t>(i % 2);
        c.Name.Set("CH " + std::to_string(i + 1));
    }
    for (DtmfCode& d : cp.RadioSettings.Dtmf.Dtmf_Codes) d.Code_Len = 4;
    AlarmSettings& a = cp.RadioSettings.Alarm;
    a.ID_Code_Type = 1;
    a.Alarm_CH = 3998;  // digital: the first analog channel is taken
    a.D_Alarm_CH = 3999;
    for (auto _ : state) {
        AlarmForm form;
        form.Form_Load();
        benchmark::DoNotOptimize(form.Shown);
    }
    for (ChannelRecord& c : cp.Channels) c.Valid = 0;
}
BENCHMARK(BM_AlarmFormLoad)->Unit(benchmark::kMillisecond);

void BM_OneKeyFormLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    Codeplug& cp = WorkingData();
    for (int i = 0; i < kContactCount; ++i) {
        ContactRecord& c = cp.Contacts[static_cast<size_t>(i)];
        c.Valid = 1;
        c.Call_Type = static_cast<int16_t>(i % 3);
        c.Radio_ID = 1000 + i;
        c.Name.Set("Contact " + std::to_string(i + 1));
    }
    for (int k = 0; k < kOneKeyCount; ++k) {
        OneKeyEntry& e = cp.RadioSettings.OneKey.One_Keys[k];
        e.Key_Setting1 = 0;
        e.Key_Choice = 2;
        e.Contact_No = kContactCount - k;
        e.Call_Kind = 1;
    }
    for (auto _ : state) {
        OneKeyForm form;
        form.Form_Load();
        benchmark::DoNotOptimize(form.OneKeyEditCopy);
    }
    for (ContactRecord& c : cp.Contacts) c.Valid = 0;
}
BENCHMARK(BM_OneKeyFormLoad)->Unit(benchmark::kMillisecond);

}  // namespace
