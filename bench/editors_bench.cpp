// The record editors' form models on full lists: loading the channel editor
// on a codeplug at capacity (a used row, and a free row whose proposed name
// must be made unique among 4001 others), and ordering the contact picker's
// 10,000 choices (random names with many duplicates, and names in reverse
// order, which makes the exchange sort move the most).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "editors/channel_form.h"
#include "lists/contact_picker.h"
#include "lists/list_selection.h"
#include "support/clear_lists.h"
#include "support/full_codeplug.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

void FullContacts(bool reversed) {
    std::mt19937 rng(7);
    auto& contacts = WorkingData().Contacts;
    for (size_t i = 0; i < contacts.size(); ++i) {
        ContactRecord& c = contacts[i];
        c.Valid = 1;
        c.Radio_ID = static_cast<int32_t>(1000 + i);
        c.Call_Type = static_cast<int16_t>(i % 3);
        // About 2,000 different names, so most names occur several times.
        const size_t n = reversed ? contacts.size() - i : rng() % 2000;
        c.Name.Set((n % 2 ? "Unit " : "unit ") + std::to_string(n));
    }
}

void BM_ChannelFormLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    FullContacts(false);
    ResetChannelTemplate();
    const bool freeRow = state.range(0) != 0;
    CurrentListType = 0;
    CurrentRowByList[0] = 2000;
    WorkingData().Channels[1999].Valid = freeRow ? 0 : 1;
    for (auto _ : state) {
        ChannelForm form;
        form.Load();
        benchmark::DoNotOptimize(form.Text3);
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ChannelFormLoad)->Arg(0)->Arg(1)->ArgName("freeRow")->Unit(benchmark::kMillisecond);

void BM_PickerChoices(benchmark::State& state) {
    test::TempProgramFolder folder;
    FullContacts(state.range(0) != 0);
    for (auto _ : state) {
        std::vector<ContactChoice> choices = LoadContactChoices(false);
        benchmark::DoNotOptimize(choices.data());
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_PickerChoices)->Arg(0)->Arg(1)->ArgName("reversed")->Unit(benchmark::kMillisecond);

}  // namespace
