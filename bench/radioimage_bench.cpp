// The memory image: clearing, packing and unpacking the channel, radio-ID,
// zone and scan-list lists at capacity, every kind built so far at capacity
// together, and the factory production file against a plain sequential
// write of the same size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "datamodel/band.h"
#include "platform/codepage.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "radioimage/comm_data.h"
#include "radioimage/epm_file.h"
#include "radioimage/image_drivers.h"
#include "support/full_codeplug.h"
#include "support/full_settings.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

constexpr TransferTargetFlags kOtherData{0, 1};

std::unique_ptr<Codeplug> FullDocument() {
    auto cp = NewCodeplug();
    test::FillFourKinds(*cp);
    return cp;
}

// After a write of the four kinds at capacity: the pages they touched.
void BM_ClearImage_AfterFourKinds(benchmark::State& state) {
    auto cp = FullDocument();
    for (auto _ : state) {
        state.PauseTiming();
        ImageJob job{*cp, CommData().Bytes(), kOtherData, {}};
        PackImage(job);
        state.ResumeTiming();
        ClearImage();
    }
}
BENCHMARK(BM_ClearImage_AfterFourKinds)->Unit(benchmark::kMicrosecond);

// The worst case: every byte of the image written since the last clearing.
void BM_ClearImage_AfterWholeImage(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(CommData().data(), 0x5A, kImageSize);
        state.ResumeTiming();
        ClearImage();
    }
}
BENCHMARK(BM_ClearImage_AfterWholeImage)->Unit(benchmark::kMillisecond);

// What clearing costs when it writes all 128 MB.
void BM_Memset128MB(benchmark::State& state) {
    std::vector<uint8_t> bytes(kImageSize, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        std::memset(bytes.data(), 0, bytes.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memset128MB)->Unit(benchmark::kMillisecond);

void RunPacking(benchmark::State& state, Codeplug& cp) {
    for (auto _ : state) {
        ImageJob job{cp, CommData().Bytes(), kOtherData, {}};
        if (!PackImage(job)) state.SkipWithError("packing failed");
    }
}

// Unpacks an image packed from `cp` into a document of its own.
void RunUnpacking(benchmark::State& state, Codeplug& cp) {
    ClearImage();
    ImageJob pack{cp, CommData().Bytes(), kOtherData, {}};
    PackImage(pack);
    auto doc = NewCodeplug();
    for (auto _ : state) {
        ModelReadOK = true;
        ImageJob job{*doc, CommData().Bytes(), kOtherData, {}};
        if (!UnpackImage(job)) state.SkipWithError("unpacking failed");
    }
}

void BM_PackFourKindsAtCapacity(benchmark::State& state) { RunPacking(state, *FullDocument()); }
BENCHMARK(BM_PackFourKindsAtCapacity)->Unit(benchmark::kMillisecond);

void BM_UnpackFourKindsAtCapacity(benchmark::State& state) { RunUnpacking(state, *FullDocument()); }
BENCHMARK(BM_UnpackFourKindsAtCapacity)->Unit(benchmark::kMillisecond);

// Every list and settings block at capacity, every kind together.
std::unique_ptr<Codeplug> EveryKindDocument() {
    SetSystemCodePage(CodePage::Windows1252);
    auto cp = FullDocument();
    test::FillEverySetting(*cp);
    return cp;
}

void BM_PackEveryKindAtCapacity(benchmark::State& state) { RunPacking(state, *EveryKindDocument()); }
BENCHMARK(BM_PackEveryKindAtCapacity)->Unit(benchmark::kMillisecond);

void BM_UnpackEveryKindAtCapacity(benchmark::State& state) { RunUnpacking(state, *EveryKindDocument()); }
BENCHMARK(BM_UnpackEveryKindAtCapacity)->Unit(benchmark::kMillisecond);

// The whole read step: band, unpacking into a scratch copy, commit, snapshot.
void BM_ApplyRadioReadAtCapacity(benchmark::State& state) {
    auto cp = FullDocument();
    ClearImage();
    ImageJob pack{*cp, CommData().Bytes(), kOtherData, {}};
    PackImage(pack);
    for (auto _ : state) benchmark::DoNotOptimize(ApplyRadioRead(kOtherData, 0, GetBandRangeText(0)));
}
BENCHMARK(BM_ApplyRadioReadAtCapacity)->Unit(benchmark::kMillisecond);

uint64_t EpmFileBytes() {
    uint64_t n = 0;
    WriteEpmContent([&](std::string_view piece) {
        n += piece.size();
        return true;
    });
    return n;
}

// Formatting the production file alone, into nothing.
void BM_EpmContentFormatting(benchmark::State& state) {
    uint64_t bytes = 0;
    for (auto _ : state) bytes += EpmFileBytes();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_EpmContentFormatting)->Unit(benchmark::kMillisecond)->UseRealTime();

// The worst case: every byte of the image written, with values of one to
// three digits.
void BM_EpmContentFormatting_EveryByteWritten(benchmark::State& state) {
    for (uint32_t a = 0; a < kImageSize; ++a) CommData()[a] = static_cast<uint8_t>(a * 7 + 1);
    uint64_t bytes = 0;
    for (auto _ : state) bytes += EpmFileBytes();
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    ClearImage();
}
BENCHMARK(BM_EpmContentFormatting_EveryByteWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

// The production file of factory data with the four kinds at capacity,
// written to disk (flushed), and a plain sequential write of as many bytes
// through the same writer.
void BM_EpmExportToFile(benchmark::State& state) {
    auto cp = FullDocument();
    ClearImage();
    ImageJob pack{*cp, CommData().Bytes(), kOtherData, {}};
    PackImage(pack);
    test::TempDir dir;
    const uint64_t size = EpmFileBytes();
    for (auto _ : state) {
        if (!WriteTestFile(dir.File("out.EPM"))) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(size * state.iterations()));
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_EpmExportToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PlainSequentialWriteSameSize(benchmark::State& state) {
    const uint64_t size = EpmFileBytes();
    std::string chunk(16 << 20, '0');
    test::TempDir dir;
    for (auto _ : state) {
        AtomicFileWriter file(dir.File("plain.bin"));
        bool ok = file.Open();
        for (uint64_t done = 0; ok && done < size; done += chunk.size())
            ok = file.Write(std::string_view(chunk).substr(0, std::min<uint64_t>(chunk.size(), size - done)));
        if (!ok || !file.Commit()) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(size * state.iterations()));
}
BENCHMARK(BM_PlainSequentialWriteSameSize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
