// The change test over a full document that has not changed (its slowest
// case: every entry in use, nothing to stop early), and the store and load
// roads of a full document (every list at capacity, 160,000 digital contacts
// with texts) beside writing and reading as many bytes with plain file calls.
// The side-by-side benchmarks time a save and a plain write + fsync + rename
// (a load and a plain read) in turn within each iteration, so both meet the
// same load of a shared machine, and report the medians and their ratio;
// page_faults counts the minor faults of one save or load. A save of an
// unchanged digital contact list writes the packing kept from the last save;
// the save after one contact changed packs the list again.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "datafile/data_changed.h"
#include "datafile/data_file.h"
#include "datafile/document_intake.h"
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

long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

void FaultsPerIteration(benchmark::State& state, long before) {
    state.counters["page_faults"] =
        static_cast<double>(MinorFaults() - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void BM_StoreFullDataFile(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();  // the first save may set up what later ones reuse
    const long faults = MinorFaults();
    for (auto _ : state) {
        if (!StoreDataFile()) state.SkipWithError("the save failed");
        f.messages.Clear();
    }
    FaultsPerIteration(state, faults);
    state.counters["bytes"] = static_cast<double>(test::ReadFile(DataFilePath).size());
}
BENCHMARK(BM_StoreFullDataFile)->Unit(benchmark::kMillisecond);

void BM_LoadFullDataFile(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    LoadDataFile(DataFilePath, true);
    const long faults = MinorFaults();
    for (auto _ : state) {
        if (!LoadDataFile(DataFilePath, true)) state.SkipWithError("the load failed");
        f.messages.Clear();
    }
    FaultsPerIteration(state, faults);
}
BENCHMARK(BM_LoadFullDataFile)->Unit(benchmark::kMillisecond);

// The step of every load and radio read that takes texts and numbers in the
// form the file holds, over a full document that needs none of it (its
// slowest case: every entry in use, every text and number looked at).
void BM_TakeValuesOfFullDocument(benchmark::State& state) {
    FullDocument();
    for (auto _ : state) benchmark::DoNotOptimize(TakeAsTheFileHoldsIt(WorkingData()).count);
}
BENCHMARK(BM_TakeValuesOfFullDocument)->Unit(benchmark::kMillisecond);

// What a careful writer of the same bytes cannot avoid: a temporary file,
// one write, fsync, close and rename over the target.
bool WriteFsyncRename(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool ok = done == bytes.size() && fsync(fd) == 0;
    return close(fd) == 0 && ok && rename(tmp.c_str(), path.c_str()) == 0;
}

bool PlainRead(const std::string& path, std::string& bytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fd);
    return done == bytes.size();
}

void BM_WriteFsyncRenameSameBytes(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    const std::string bytes = test::ReadFile(DataFilePath);
    const std::string path = f.dir.File("plain.bin");
    for (auto _ : state)
        if (!WriteFsyncRename(path, bytes)) state.SkipWithError("the write failed");
}
BENCHMARK(BM_WriteFsyncRenameSameBytes)->Unit(benchmark::kMillisecond);

using bench::Median;
using bench::Millis;

// Runs `ours` and `plain` in turn once per iteration and reports the median
// of each and the ratio of the medians.
template <class Ours, class Plain>
void SideBySide(benchmark::State& state, const char* oursName, Ours ours, const char* plainName, Plain plain) {
    std::vector<double> a, b;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (!ours()) state.SkipWithError(oursName);
        auto t1 = std::chrono::steady_clock::now();
        if (!plain()) state.SkipWithError(plainName);
        auto t2 = std::chrono::steady_clock::now();
        a.push_back(Millis(t1 - t0));
        b.push_back(Millis(t2 - t1));
    }
    const double ma = Median(a), mb = Median(b);
    state.counters[std::string(oursName) + "_ms"] = ma;
    state.counters[std::string(plainName) + "_ms"] = mb;
    state.counters["ratio"] = mb > 0 ? ma / mb : 0;
}

void BM_SaveBesideWriteFsyncRename(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    const std::string bytes = test::ReadFile(DataFilePath);
    const std::string path = f.dir.File("plain.bin");
    SideBySide(
        state, "save",
        [&] {
            const bool ok = StoreDataFile();
            f.messages.Clear();
            return ok;
        },
        "write_fsync_rename", [&] { return WriteFsyncRename(path, bytes); });
}
BENCHMARK(BM_SaveBesideWriteFsyncRename)->Unit(benchmark::kMillisecond)->Iterations(15);

// A save after one digital contact changed: the chunk of the list that holds
// it is packed again, the others written as kept.
void BM_SaveAfterOneContactChangedBesideWriteFsyncRename(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    const std::string bytes = test::ReadFile(DataFilePath);
    const std::string path = f.dir.File("plain.bin");
    ContactRecord& c = WorkingData().DigitalContactList[80000];
    int k = 0;
    SideBySide(
        state, "save",
        [&] {
            c.Name.Set("Changed " + std::to_string(k++ % 2));
            const bool ok = StoreDataFile();
            f.messages.Clear();
            return ok;
        },
        "write_fsync_rename", [&] { return WriteFsyncRename(path, bytes); });
}
BENCHMARK(BM_SaveAfterOneContactChangedBesideWriteFsyncRename)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_LoadBesidePlainRead(benchmark::State& state) {
    FileFixture f;
    StoreDataFile();
    std::string bytes(test::ReadFile(DataFilePath).size(), '\0');
    SideBySide(
        state, "load",
        [&] {
            const bool ok = LoadDataFile(DataFilePath, true);
            f.messages.Clear();
            return ok;
        },
        "plain_read", [&] { return PlainRead(DataFilePath, bytes); });
}
BENCHMARK(BM_LoadBesidePlainRead)->Unit(benchmark::kMillisecond)->Iterations(15);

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
