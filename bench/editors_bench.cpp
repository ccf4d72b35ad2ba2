// The record editors' form models on full lists: loading the channel editor
// on a codeplug at capacity (a used row, and a free row whose proposed name
// must be made unique among 4001 others), and ordering the contact picker's
// 10,000 choices (random names with many duplicates, and names in reverse
// order, which makes the exchange sort move the most).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "datamodel/channel_template.h"
#include "datamodel/codeplug.h"
#include "editors/channel_form.h"
#include "editors/scan_list_form.h"
#include "editors/zone_form.h"
#include "lists/contact_picker.h"
#include "lists/list_selection.h"
#include "lists/record_lookups.h"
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

// The zone and scan-list editors on a codeplug at capacity (4000 used
// channels, every zone with 250 members and every scan list with 50): the
// form's load with the channel rows its window fills the two member lists
// from, and a store of the full member list with its reference upkeep.
namespace {

using namespace vq;

template <typename Form>
Form& OpenForm(std::unique_ptr<Form>& form, int listType, int row) {
    CurrentListType = static_cast<int16_t>(listType);
    CurrentRowByList[static_cast<size_t>(listType)] = row;
    form = std::make_unique<Form>();
    form->Load();
    return *form;
}

void BM_ZoneEditorLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    for (auto _ : state) {
        std::unique_ptr<ZoneForm> form;
        ZoneForm& f = OpenForm(form, 2, 125);
        std::vector<ChannelPickRow> available, members;
        ZoneMemberPickRows(f.ShownZone, available, members);
        benchmark::DoNotOptimize(members.data());
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ZoneEditorLoad)->Unit(benchmark::kMillisecond);

void BM_ZoneEditorStore(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    std::unique_ptr<ZoneForm> form;
    ZoneForm& f = OpenForm(form, 2, 125);
    for (int i = 0; i < f.ShownZone.Member_Count; ++i) f.Members.push_back(f.ShownZone.Members[i] + 1);
    for (auto _ : state) benchmark::DoNotOptimize(f.StoreAndMove(EditMode::Close));
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ZoneEditorStore)->Unit(benchmark::kMillisecond);

void BM_ScanListEditorLoad(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    for (auto _ : state) {
        std::unique_ptr<ScanListForm> form;
        ScanListForm& f = OpenForm(form, 3, 125);
        std::vector<ChannelPickRow> members;
        for (int i = 0; i < f.EditCopy.Member_Count; ++i)
            members.push_back(MakeChannelPickRow(f.EditCopy.Members[i] + 1));
        std::vector<ChannelPickRow> available = AllChannelPickRows();
        benchmark::DoNotOptimize(available.data());
    }
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ScanListEditorLoad)->Unit(benchmark::kMillisecond);

void BM_ScanListEditorStore(benchmark::State& state) {
    test::TempProgramFolder folder;
    test::FillFourKinds(WorkingData());
    std::unique_ptr<ScanListForm> form;
    ScanListForm& f = OpenForm(form, 3, 125);
    for (int i = 0; i < f.EditCopy.Member_Count; ++i) f.Members.push_back(f.EditCopy.Members[i] + 1);
    for (auto _ : state) benchmark::DoNotOptimize(f.StoreAndMove(EditMode::Close));
    test::ClearLists(WorkingData());
}
BENCHMARK(BM_ScanListEditorStore)->Unit(benchmark::kMillisecond);

}  // namespace
