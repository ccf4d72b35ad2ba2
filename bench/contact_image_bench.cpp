// The contact lists in the memory image: packing (compaction, records, the
// banked digital stream and both search tables) and unpacking 10,000
// contacts and 160,000 digital contacts with every text at its full width,
// and the search-table order alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "radioimage/comm_data.h"
#include "radioimage/contact_image.h"
#include "radioimage/image_converter.h"
#include "radioimage/search_table_order.h"
#include "support/full_document.h"

namespace {

using namespace vq;

constexpr TransferTargetFlags kBoth{1, 1};

std::unique_ptr<Codeplug> FullContactLists() {
    auto cp = NewCodeplug();
    test::FillEveryList(*cp);
    // Half the contacts are not in the digital list: both tables are full.
    for (int i = 0; i < kContactCount; i += 2) cp->Contacts[i].Radio_ID = 1000000 + i;
    return cp;
}

bool PackContactLists(Codeplug& cp) {
    ImageJob job{cp, CommData().Bytes(), kBoth, {}};
    return CompactContacts(job) && SetCommDataByContact(job);
}

void BM_PackFullContactLists(benchmark::State& state) {
    auto cp = FullContactLists();
    for (auto _ : state) benchmark::DoNotOptimize(PackContactLists(*cp));
    state.SetItemsProcessed(state.iterations() * (kContactCount + kDigitalContactCount));
}
BENCHMARK(BM_PackFullContactLists)->Unit(benchmark::kMillisecond);

void BM_UnpackFullContactLists(benchmark::State& state) {
    auto cp = FullContactLists();
    PackContactLists(*cp);
    auto doc = NewCodeplug();
    for (auto _ : state) {
        ModelReadOK = true;
        ImageJob job{*doc, CommData().Bytes(), kBoth, {}};
        benchmark::DoNotOptimize(GetContactFromCommData(job));
    }
    state.SetItemsProcessed(state.iterations() * (kContactCount + kDigitalContactCount));
}
BENCHMARK(BM_UnpackFullContactLists)->Unit(benchmark::kMillisecond);

// 160,000 keys, many of them shared, in the radio's order.
void BM_SearchTableOrder160000(benchmark::State& state) {
    std::mt19937 random(1);
    std::vector<uint64_t> keys(kDigitalContactCount);
    for (uint64_t& k : keys) k = random() % 50000;
    for (auto _ : state) benchmark::DoNotOptimize(SelectionSortOrder(keys));
}
BENCHMARK(BM_SearchTableOrder160000)->Unit(benchmark::kMillisecond);

}  // namespace
