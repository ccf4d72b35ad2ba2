// The change test over a full document that has not changed (its slowest
// case: every entry in use, nothing to stop early), and the store and load
// roads with their scratch copies.
#include <benchmark/benchmark.h>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/document_state.h"
#include "platform/message_box.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

void FillAtCapacity(Codeplug& cp) {
    auto name = [](const char* prefix, size_t i) { return std::string(prefix) + std::to_string(i); };
    for (size_t i = 0; i < cp.Channels.size(); ++i) {
        cp.Channels[i].Valid = 1;
        cp.Channels[i].RX_Fre = 430 + i * 0.0125;
        cp.Channels[i].Name.Set(name("Channel ", i));
    }
    for (auto* list : {&cp.Contacts}) {
        for (size_t i = 0; i < list->size(); ++i) {
            (*list)[i].Valid = 1;
            (*list)[i].Name.Set(name("Contact ", i));
            (*list)[i].City.Set("City");
        }
    }
    for (size_t i = 0; i < cp.DigitalContactList.size(); ++i) {
        cp.DigitalContactList[i].Valid = 1;
        cp.DigitalContactList[i].Name.Set(name("Digital ", i));
        cp.DigitalContactList[i].Remarks.Set("remarks");
    }
    for (auto& z : cp.Zones) {
        z.Valid = 1;
        z.Member_Count = 250;
    }
    for (auto& g : cp.GroupLists) {
        g.Valid = 1;
        g.Member_Count = 64;
    }
}

void BM_IsDataChangedFullUnchanged(benchmark::State& state) {
    FillAtCapacity(WorkingData());
    TakeDataSnapshot();
    for (auto _ : state) benchmark::DoNotOptimize(IsDataChanged());
}
BENCHMARK(BM_IsDataChangedFullUnchanged)->Unit(benchmark::kMillisecond);

void BM_StoreAndLoadDataFile(benchmark::State& state) {
    ScopedRecordingMessages messages;
    test::TempDir dir;
    DataFilePath = dir.File("bench.rdt");
    for (auto _ : state) {
        StoreDataFile();
        LoadDataFile(DataFilePath, true);
        messages.Clear();
    }
}
BENCHMARK(BM_StoreAndLoadDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
