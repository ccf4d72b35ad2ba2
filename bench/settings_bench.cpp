// The general options form on a codeplug whose reference lists are full: 250
// zones, 100 FM channels and 250 repeater offsets in use, so the zone, FM,
// offset and priority-zone lists are at their longest. One iteration is the
// form's whole load: every choice list built from the language texts and the
// data, the switches applied, every item and box shown.
#include <benchmark/benchmark.h>

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/extended_switches.h"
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

}  // namespace
