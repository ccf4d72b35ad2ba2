// Packing and unpacking the full 160,000-entry digital contact list into the
// packed contact form of the data files.
#include <benchmark/benchmark.h>

#include <string>

#include "datamodel/codeplug.h"
#include "datamodel/packed_contact.h"

namespace {

using namespace vq;

// Every entry used, with texts of every length the fields allow.
void FillDigitalContacts() {
    auto& list = SavedData().DigitalContactList;
    for (size_t i = 0; i < list.size(); ++i) {
        ContactRecord& c = list[i];
        c.ID = static_cast<int32_t>(i + 1);
        c.Valid = 1;
        // With 160,000 entries the largest product is 159,999 * 97 = 15,519,903, below the
        // modulus, so the IDs never wrap and no two entries share one.
        c.Radio_ID = static_cast<int32_t>(i * 97 % 16776415 + 1);
        c.Call_Type = static_cast<int16_t>(i % 3);
        c.Ring_Flag = static_cast<int16_t>(i % 4);
        c.Name.Set("Contact " + std::to_string(i + 1));
        // Lengths run from 0 to 15 here and from 0 to 16 in Remarks. As 16 and 17 share no factor,
        // every pairing of the two lengths turns up within 272 entries, empty texts included.
        c.City.Set(std::string(i % 16, 'c'));
        c.Call_Sign.Set("BG" + std::to_string(i % 100000));
        c.State.Set("State name");
        c.Country.Set("Country name 16c");
        c.Remarks.Set(std::string(i % 17, 'r'));
    }
}

void BM_CompressRxContacts(benchmark::State& state) {
    FillDigitalContacts();
    // The fill stays outside the loop, so only packing is timed.
    for (auto _ : state) {
        ContactPackResult r = CompressRxContacts();
        benchmark::DoNotOptimize(r);
    }
    state.counters["bytes"] = ContactImageLength;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kDigitalContactCount);
}
BENCHMARK(BM_CompressRxContacts)->Unit(benchmark::kMillisecond);

void BM_ReadRxContactRecords(benchmark::State& state) {
    FillDigitalContacts();
    // Packs once, untimed, so that the loop has packed contacts to unpack.
    CompressRxContacts();
    for (auto _ : state) {
        bool ok = ReadRxContactRecords(kDigitalContactCount);
        benchmark::DoNotOptimize(ok);
    }
    // Counts contacts rather than passes, so the reported rate is contacts per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kDigitalContactCount);
}
BENCHMARK(BM_ReadRxContactRecords)->Unit(benchmark::kMillisecond);

}  // namespace
