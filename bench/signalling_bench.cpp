// The OK of the DTMF and two-tone editors on a full channel list: the store
// of the block, the re-check of the references that 4000 used channels hold
// into the code lists and the decode table, and (repaint = 1) the refill of
// the channel grid that the main window runs after it.
#include <benchmark/benchmark.h>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/main_window_hooks.h"
#include "mainwindow/grid_refill.h"
#include "signalling/dtmf_form.h"
#include "signalling/two_tone_form.h"
#include "support/clear_lists.h"
#include "support/full_codeplug.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

// Every used channel names a code of each kind and a decode entry; half of
// the codes and entries are in use, so the re-check moves half the channels.
void FillSignalling(Codeplug& cp) {
    test::FillFourKinds(cp);
    ResetDtmf(cp.RadioSettings.Dtmf);
    ResetTwoTone(cp.RadioSettings.TwoTone, cp.TwoToneDecodes);
    for (int k = 0; k < kDtmfCodeCount; k += 2) {
        cp.RadioSettings.Dtmf.Dtmf_Codes[k].Code.Set("123");
        cp.RadioSettings.Dtmf.Dtmf_Codes[k].Code_Len = 3;
    }
    for (int k = 0; k < kTwoToneCodeCount; k += 2) {
        cp.RadioSettings.TwoTone.Tone_Codes[k].Valid = 1;
        cp.RadioSettings.TwoTone.Tone_Codes[k].Tone_A = 1000;
    }
    for (size_t k = 1; k < cp.TwoToneDecodes.size(); k += 2) {
        cp.TwoToneDecodes[k].Valid = 1;
        cp.TwoToneDecodes[k].Tone_A = 1000;
    }
    for (size_t i = 0; i < 4000; ++i) {
        ChannelRecord& c = cp.Channels[i];
        c.DTMFCode = static_cast<int16_t>(i % kDtmfCodeCount);
        c.RPGRCODE_2T = static_cast<int16_t>(i % kTwoToneCodeCount);
        c.R2ToneDecGroup = static_cast<int16_t>(i % (kTwoToneDecodeCount + 1));
    }
}

struct Setup {
    test::TempProgramFolder folder;
    explicit Setup(bool repaint) {
        FillSignalling(WorkingData());
        SetupGrids();
        if (repaint) MainWindow().ReShow_GridData = [](int listType) { ReShow_GridData(listType); };
    }
    ~Setup() {
        MainWindow().ReShow_GridData = nullptr;
        test::ClearLists(WorkingData());
    }
};

void BM_DtmfOk(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    DtmfForm form;
    form.Load(WorkingData().RadioSettings.Dtmf);
    form.Text2[0] = "";  // the first code goes out of use
    for (auto _ : state) benchmark::DoNotOptimize(form.CommandOK(WorkingData()));
}
BENCHMARK(BM_DtmfOk)->Arg(0)->Arg(1)->ArgName("repaint")->Unit(benchmark::kMillisecond);

void BM_TwoToneOk(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    TwoToneForm form;
    form.Load(WorkingData());
    for (auto _ : state) {
        // A tone A emptied in each grid, its editor still open at OK.
        state.PauseTiming();
        form.MSHFlexGrid1_EnterCell(1, 1);
        form.Text1.text = "";
        form.MSHFlexGrid2_DblClick(2, 1);
        form.Text2[2].text = "";
        state.ResumeTiming();
        form.CommandOK(WorkingData());
    }
}
BENCHMARK(BM_TwoToneOk)->Arg(0)->Arg(1)->ArgName("repaint")->Unit(benchmark::kMillisecond);

}  // namespace
