// The OK of the DTMF and two-tone editors on a full channel list: the store
// of the block, the re-check of the references that 4000 used channels hold
// into the code lists and the decode table, and (repaint = 1) the refill of
// the channel grid that the main window runs after it. The five-tone
// editor's form model: showing and storing a block whose 100 codes are all
// in use, and the OK road, whose reference upkeep walks 4000 channels that
// use five-tone codes.
#include <benchmark/benchmark.h>

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/main_window_hooks.h"
#include "mainwindow/grid_refill.h"
#include "signalling/dtmf_form.h"
#include "signalling/five_tone_form.h"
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
    InitDtmfSettings(cp.RadioSettings.Dtmf);
    InitTwoToneList(cp.RadioSettings.TwoTone, cp.TwoToneDecodes);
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

// Every code in use, a mix of plain, own-ID and special codes.
void FullFiveTone() {
    InitAllData();
    FiveToneData& f = WorkingData().RadioSettings.FiveTone;
    f.Own_ID.Set("12345");
    f.Own_ID_Len = 5;
    const char* codes[] = {"1123", "99999SelfID", "E112345E4142", "E6SelfID", "123456789ABCDEF0", "9E9E912345"};
    for (int n = 0; n < kFiveToneCodeCount; ++n) {
        FiveToneCode& c = f.Tone_Codes[n];
        c.Valid = 1;
        c.Code.Set(codes[n % 6]);
        c.Code_Len = static_cast<uint8_t>(c.Code.Str().size());
        c.Standard = static_cast<uint8_t>(n % 16);
        c.Period = static_cast<uint8_t>(30 + n % 71);
        c.Text.Set("T" + std::to_string(n));
    }
}

void BM_FiveToneShowAndStore(benchmark::State& state) {
    test::TempProgramFolder folder;
    FullFiveTone();
    FiveToneForm form;
    form.Form_Load();
    for (auto _ : state) {
        form.ShowDataOnForm();
        form.SaveFormToData();
        benchmark::DoNotOptimize(form.FiveToneEditCopy.Tone_Codes[99].Code_Len);
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_FiveToneShowAndStore)->Unit(benchmark::kMillisecond);

void BM_FiveToneOk(benchmark::State& state) {
    test::TempProgramFolder folder;
    FullFiveTone();
    Codeplug& cp = WorkingData();
    for (int i = 0; i < 4000; ++i) {
        ChannelRecord& ch = cp.Channels[static_cast<size_t>(i)];
        ch.Valid = 1;
        ch.RPGA = 3;
        ch.RPGRCODE_5T = static_cast<int16_t>(i % kFiveToneCodeCount);
    }
    FiveToneForm form;
    form.Form_Load();
    for (auto _ : state) {
        // Half the codes go out of use, so the upkeep moves references.
        state.PauseTiming();
        for (int n = 0; n < kFiveToneCodeCount; n += 2) form.FiveToneEditCopy.Tone_Codes[n].Valid = n % 4;
        for (int i = 0; i < 4000; ++i) cp.Channels[static_cast<size_t>(i)].RPGRCODE_5T = static_cast<int16_t>(i % 100);
        state.ResumeTiming();
        benchmark::DoNotOptimize(form.CommandOK());
    }
    test::ClearLists(cp);
}
BENCHMARK(BM_FiveToneOk)->Unit(benchmark::kMillisecond);

}  // namespace
