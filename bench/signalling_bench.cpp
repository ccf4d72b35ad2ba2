// The five-tone editor's form model: showing and storing a block whose 100
// codes are all in use, and the OK road, whose reference upkeep walks 4000
// channels that use five-tone codes.
#include <benchmark/benchmark.h>

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "signalling/five_tone_form.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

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
}
BENCHMARK(BM_FiveToneOk)->Unit(benchmark::kMillisecond);

}  // namespace
