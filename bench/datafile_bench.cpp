// The change test over a full document that has not changed (its slowest
// case: every entry in use, nothing to stop early), and the store and load
// roads of a full document (every list at capacity, 160,000 digital contacts
// with texts) beside writing and reading as many bytes with plain file calls.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datamodel/document_state.h"
#include "platform/message_box.h"
#include "support/full_document.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

// The full document in both copies, once for the run.
void FullDocument() {
    static bool filled = false;
    if (filled) return;
    test::FillEveryList(WorkingData());
    TakeDataSnapshot();
    filled = true;
}

void BM_IsDataChangedFullUnchanged(benchmark::State& state) {
    FullDocument();
    for (auto _ : state) benchmark::DoNotOptimize(IsDataChanged());
}
BENCHMARK(BM_IsDataChangedFullUnchanged)->Unit(benchmark::kMillisecond);

struct FileFixture {
    ScopedRecordingMessages messages;
    test::TempDir dir;
    FileFixture() {
        FullDocument();
        DataFilePath = dir.File("bench.rdt");
    }
};

void BM_StoreFullDataFile(benchmark::State& state) {
    FileFixture f;
    for (auto _ : state) {
        if (!StoreDataFile()) state.SkipWithError("the save failed");
        f.messages.Clear();
    }
    state.counters["bytes"] = static_cast<double>(test::ReadFile(DataFilePath).size());
}
BENCHMARK(BM_StoreFullDataFile)->Unit(benchmark::kMillisecond);

void BM_LoadFullDataFile(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    for (auto _ : state) {
        if (!LoadDataFile(DataFilePath, true)) state.SkipWithError("the load failed");
        f.messages.Clear();
    }
}
BENCHMARK(BM_LoadFullDataFile)->Unit(benchmark::kMillisecond);

// The same number of bytes written and read whole with plain calls.
void BM_PlainWriteSameBytes(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    const std::string bytes = test::ReadFile(DataFilePath);
    const std::string path = f.dir.File("plain.bin");
    for (auto _ : state) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}
BENCHMARK(BM_PlainWriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_PlainReadSameBytes(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    std::string bytes(test::ReadFile(DataFilePath).size(), '\0');
    for (auto _ : state) {
        std::FILE* in = std::fopen(DataFilePath.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
}
BENCHMARK(BM_PlainReadSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The body alone, without the copies and the file.
void BM_SerializeFullBody(benchmark::State& state) {
    vq::ScopedRecordingMessages messages;
    FullDocument();
    for (auto _ : state) {
        std::string body, error;
        benchmark::DoNotOptimize(vq::SerializeData(vq::SavedData(), body, error));
    }
}
BENCHMARK(BM_SerializeFullBody)->Unit(benchmark::kMillisecond);

void BM_DeserializeFullBody(benchmark::State& state) {
    vq::ScopedRecordingMessages messages;
    FullDocument();
    std::string body, error;
    vq::SerializeData(vq::SavedData(), body, error);
    auto doc = vq::NewCodeplug();
    for (auto _ : state) benchmark::DoNotOptimize(vq::DeserializeData(body, vq::kCurrentFileVersion, *doc));
}
BENCHMARK(BM_DeserializeFullBody)->Unit(benchmark::kMillisecond);

}  // namespace
