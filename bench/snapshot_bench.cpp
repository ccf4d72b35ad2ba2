// Snapshot of a full working copy against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "datamodel/codeplug.h"
#include "platform/message_box.h"

namespace {

using namespace vq;

// Only the digital contacts get texts; channels and ordinary contacts are just marked as used.
void FillAtCapacity(Codeplug& cp) {
    for (auto& c : cp.DigitalContactList) {
        c.Valid = 1;
        c.Name.Set("Contact name 16c");
        c.Remarks.Set("remarks");
    }
    for (auto& c : cp.Channels) c.Valid = 1;
    for (auto& c : cp.Contacts) c.Valid = 1;
}

void BM_TakeDataSnapshot(benchmark::State& state) {
    FillAtCapacity(WorkingData());
    for (auto _ : state) {
        TakeDataSnapshot();
        // Names an element of the saved copy as used, so the compiler has to keep the result.
        benchmark::DoNotOptimize(SavedData().DigitalContactList[0]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * sizeof(CodeplugLists));
}
BENCHMARK(BM_TakeDataSnapshot)->Unit(benchmark::kMillisecond);

void BM_PlainMemcpySameBytes(benchmark::State& state) {
    // Both buffers are written here, before timing starts, so the first copy does not pay for
    // touching fresh pages.
    std::vector<char> from(sizeof(CodeplugLists), 1), to(sizeof(CodeplugLists));
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        // Makes the compiler assume the copied bytes are read; otherwise it could drop the memcpy.
        benchmark::ClobberMemory();
    }
    // Same byte count as the snapshot benchmark, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * sizeof(CodeplugLists));
}
BENCHMARK(BM_PlainMemcpySameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
