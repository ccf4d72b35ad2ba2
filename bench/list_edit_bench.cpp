// The list-edit operations at capacity: an Insert at row 1 that moves 3999
// channels with every zone and scan-list reference, the Delete of a channel
// that every zone and scan list holds, and a default name on a full digital
// contact list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "datamodel/codeplug.h"
#include "lists/default_names.h"
#include "lists/list_edit.h"
#include "lists/list_state.h"
#include "support/full_codeplug.h"

namespace {

using namespace vq;

// The lists an operation changes, put back between iterations.
struct ListsToRestore {
    explicit ListsToRestore(const Codeplug& from) : copy(NewCodeplug()) { Save(from, *copy); }
    void Restore(Codeplug& to) const { Save(*copy, to); }
    static void Save(const Codeplug& from, Codeplug& to) {
        to.Channels = from.Channels;
        to.Zones = from.Zones;
        to.ScanLists = from.ScanLists;
        to.RadioSettings = from.RadioSettings;
    }
    std::unique_ptr<Codeplug> copy;
};

void BM_InsertAtRowOneWithEveryZoneAndScanListFull(benchmark::State& state) {
    auto cp = NewCodeplug();
    test::FillFourKinds(*cp);
    cp->Channels[kMemoryChannelCount - 1].Valid = 0;  // room for one more
    cp->RadioSettings.Alarm.Alarm_CH = 17;
    CopyListEntry(0, 2, *cp);  // the freed row takes a copy
    const ListsToRestore saved(*cp);
    for (auto _ : state) {
        const bool inserted = InsertListEntry(0, 1, *cp);
        benchmark::DoNotOptimize(inserted);
        state.PauseTiming();
        saved.Restore(*cp);
        state.ResumeTiming();
    }
    ListClipboardFlags.fill(0);
}
BENCHMARK(BM_InsertAtRowOneWithEveryZoneAndScanListFull)->Unit(benchmark::kMillisecond);

void BM_DeleteAChannelEveryZoneAndScanListHolds(benchmark::State& state) {
    auto cp = NewCodeplug();
    test::FillFourKinds(*cp);
    constexpr int16_t kChannel = 1234;
    // First in every member list: its removal moves all the others.
    for (ZoneRecord& z : cp->Zones) z.Members[0] = kChannel;
    for (ScanListRecord& s : cp->ScanLists) {
        s.Members[0] = kChannel;
        s.Priority_CH1 = kChannel + 2;
    }
    const ListsToRestore saved(*cp);
    for (auto _ : state) {
        DeleteListEntry(0, kChannel + 1, *cp);
        state.PauseTiming();
        saved.Restore(*cp);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteAChannelEveryZoneAndScanListHolds)->Unit(benchmark::kMillisecond);

// "Contact 1" to "Contact 159999" in use; the new name is sought for the last
// entry. `counterNames` names them as the counter would instead ("Contact 1"
// .. "Contact 9", "Contact10" .., "Con100000" ..), so that every counter step
// up to 160,000 finds its name taken.
void FillDigitalContacts(bool counterNames) {
    auto& list = WorkingData().DigitalContactList;
    CurrentListType = 17;
    for (int i = 0; i < kDigitalContactCount - 1; ++i) {
        ContactRecord& c = list[static_cast<size_t>(i)];
        const std::string n = std::to_string(i + 1);
        c.Valid = 1;
        // The counter's digits replace as many trailing characters of "Contact 1".
        c.Name.Set(counterNames ? std::string("Contact ").substr(0, 9 - n.size()) + n : "Contact " + n);
    }
}

void BM_NewContactNameOnAFullDigitalList(benchmark::State& state) {
    const bool counterNames = state.range(0) != 0;
    FillDigitalContacts(counterNames);
    for (auto _ : state) benchmark::DoNotOptimize(MakeNewContactName(kDigitalContactCount - 1));
    state.SetLabel(MakeNewContactName(kDigitalContactCount - 1));
    WorkingData().DigitalContactList.fill({});
    CurrentListType = 0;
}
BENCHMARK(BM_NewContactNameOnAFullDigitalList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
