// The document's side of a radio exchange with every list the image carries
// at capacity (both contact lists full), as the transfer window runs it: for
// a write the image cleared, the document packed and the packed copy taken
// back; for a read the image cleared, the radio's blocks stored as the link
// stores them, and ApplyRadioRead. page_faults counts the minor page faults
// of one exchange: a fresh 36 MB document costs about 8,900 of them. A write
// packs once, in its check before the port opens: the write's side from the
// click to the record pass's first frame (the check, the question about
// texts answered, the record pass taking the packing) is timed beside the
// write's packing alone, and the check answered No, after which nothing it
// packed stays resident.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "bench_figures.h"
#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "mainwindow/radio_commands.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/comm_data.h"
#include "radioimage/document_exchange.h"
#include "radioimage/image_drivers.h"
#include "radioimage/write_packing.h"
#include "radiolink/link_state.h"
#include "support/full_image_document.h"
#include "support/resident_memory.h"

namespace {

using namespace vq;

constexpr TransferTargetFlags kBothTargets{1, 1};

long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

void FaultsPerIteration(benchmark::State& state, long before) {
    state.counters["page_faults"] =
        static_cast<double>(MinorFaults() - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void FillWorkingDocument() {
    SetSystemCodePage(CodePage::Windows1252);
    BandText = GetBandRangeText(0);
    ParseBandString();
    InitAllData();
    test::FillEveryImageList(WorkingData());
    TakeDataSnapshot();
    TransferTargets = kBothTargets;
}

// The same with a channel name the question about texts names.
void FillWorkingDocumentAskedAbout() {
    FillWorkingDocument();
    WorkingData().Channels[0].Name.Set(
        "Stra\xC3\x9F"
        "e");
}

void BM_WriteExchangeAtCapacity(benchmark::State& state) {
    ScopedRecordingMessages messages;
    FillWorkingDocument();
    DocumentExchangeHooks warm;
    ClearImage();
    warm.PackImage();
    warm.ApplyWrite();
    const long faults = MinorFaults();
    for (auto _ : state) {
        ClearImage();
        DocumentExchangeHooks hooks;
        if (!hooks.PackImage()) state.SkipWithError("packing failed");
        hooks.ApplyWrite();
    }
    FaultsPerIteration(state, faults);
}
BENCHMARK(BM_WriteExchangeAtCapacity)->Unit(benchmark::kMillisecond);

using bench::Median;
using bench::Millis;

// The first record frame of a write: the plan started, the head and index
// passes over (the radio's frames between them move no document data), and
// the record pass begun, its blocks counted.
bool RecordPassBegins(DocumentExchangeHooks& hooks) {
    StartPlan(kPlanWrite, TransferTargets);
    NextPass(kPlanWrite, TransferTargets);
    const bool packed = hooks.PackImage();
    NextPass(kPlanWrite, TransferTargets);
    return packed;
}

// From the click on Write to the record pass's first frame: the check packs
// what the write sends, the question about texts is answered Yes, and the
// record pass takes the packing.
[[gnu::noinline]] bool WriteClickToFirstFrame(WritePacking& packing, DocumentExchangeHooks& hooks,
                                              RecordingMessageService& messages) {
    messages.QueueAnswer(MsgResult::Yes);
    if (!WriteRefusal(WorkingData(), packing).empty() || !ConfirmWriteTexts()) return false;
    hooks.SendPacking(&packing);
    return RecordPassBegins(hooks);
}

// The write's packing alone, as a write that packs when its record pass
// begins: the image cleared and the document packed.
[[gnu::noinline]] bool WritePackingAlone(DocumentExchangeHooks& hooks) {
    ClearImage();
    return RecordPassBegins(hooks);
}

// Both in turn in each iteration, on a document at capacity with a text the
// question names; the medians, their ratio (click_to_frame / packing_alone)
// and the page faults of each. Under callgrind the two functions' inclusive
// instructions give the same ratio without the machine's noise.
void BM_WriteClickToFirstFrameBesidePackingAlone(benchmark::State& state) {
    ScopedRecordingMessages messages;
    FillWorkingDocumentAskedAbout();
    DocumentExchangeHooks warm;
    WritePackingAlone(warm);
    warm.ApplyWrite();
    std::vector<double> click, alone;
    long clickFaults = 0, aloneFaults = 0;
    for (auto _ : state) {
        {
            WritePacking packing;
            DocumentExchangeHooks hooks;
            const long faults = MinorFaults();
            const auto t0 = std::chrono::steady_clock::now();
            if (!WriteClickToFirstFrame(packing, hooks, messages)) state.SkipWithError("the write did not go");
            click.push_back(Millis(std::chrono::steady_clock::now() - t0));
            clickFaults += MinorFaults() - faults;
            hooks.ApplyWrite();
        }
        DocumentExchangeHooks hooks;
        const long faults = MinorFaults();
        const auto t0 = std::chrono::steady_clock::now();
        if (!WritePackingAlone(hooks)) state.SkipWithError("packing failed");
        alone.push_back(Millis(std::chrono::steady_clock::now() - t0));
        aloneFaults += MinorFaults() - faults;
        hooks.ApplyWrite();
        messages.Clear();
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["click_to_frame_ms"] = Median(click);
    state.counters["packing_alone_ms"] = Median(alone);
    state.counters["ratio"] = Median(alone) > 0 ? Median(click) / Median(alone) : 0;
    state.counters["click_page_faults"] = static_cast<double>(clickFaults) / n;
    state.counters["packing_page_faults"] = static_cast<double>(aloneFaults) / n;
}
BENCHMARK(BM_WriteClickToFirstFrameBesidePackingAlone)->Unit(benchmark::kMillisecond)->Iterations(10);

// The check answered No: the document packed for the write, then everything
// the packing took given back (the scratch copy, the image's pages).
// left_resident_MB is the anonymous memory the process holds after the last
// No beyond what it held before the first; peak_RSS_MB the process's peak.
void BM_WriteCheckedThenNoAtCapacity(benchmark::State& state) {
    ScopedRecordingMessages messages;
    FillWorkingDocumentAskedAbout();
    const double resident = test::AnonymousResidentMb();
    const long faults = MinorFaults();
    for (auto _ : state) {
        WritePacking packing;
        messages.QueueAnswer(MsgResult::No);
        if (!WriteRefusal(WorkingData(), packing).empty()) state.SkipWithError("a value was refused");
        if (ConfirmWriteTexts()) state.SkipWithError("the question was not asked");
        messages.Clear();
    }
    FaultsPerIteration(state, faults);
    state.counters["left_resident_MB"] = test::AnonymousResidentMb() - resident;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_RSS_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WriteCheckedThenNoAtCapacity)->Unit(benchmark::kMillisecond);

// The pages a packing wrote, to be stored again as a read's blocks.
struct RadioPages {
    std::vector<uint32_t> addresses;
    std::vector<uint8_t> bytes;
};

RadioPages PackedPages() {
    constexpr uint32_t kPage = 4096;
    RadioPages pages;
    const uint8_t* image = CommData().data();
    for (uint32_t a = 0; a < kImageSize; a += kPage) {
        if (std::all_of(image + a, image + a + kPage, [](uint8_t b) { return b == 0; })) continue;
        pages.addresses.push_back(a);
        pages.bytes.insert(pages.bytes.end(), image + a, image + a + kPage);
    }
    return pages;
}

void BM_ReadExchangeAtCapacity(benchmark::State& state) {
    ScopedRecordingMessages messages;
    FillWorkingDocument();
    ClearImage();
    ImageJob pack{WorkingData(), CommData().Bytes(), kBothTargets, {}};
    PackImage(pack);
    const RadioPages pages = PackedPages();
    auto store = [&] {
        ClearImage();
        for (size_t i = 0; i < pages.addresses.size(); ++i)
            CommData().Store(pages.addresses[i], std::span(pages.bytes).subspan(i * 4096, 4096));
    };
    store();
    ApplyRadioRead(kBothTargets, 0, GetBandRangeText(0));
    const long faults = MinorFaults();
    for (auto _ : state) {
        store();
        if (!ApplyRadioRead(kBothTargets, 0, GetBandRangeText(0))) state.SkipWithError("the read failed");
    }
    FaultsPerIteration(state, faults);
    state.counters["stored_MB"] = static_cast<double>(pages.bytes.size()) / 1e6;
}
BENCHMARK(BM_ReadExchangeAtCapacity)->Unit(benchmark::kMillisecond);

// ApplyRadioRead alone, on an image that stays as the read left it.
void BM_ApplyRadioReadFullImage(benchmark::State& state) {
    ScopedRecordingMessages messages;
    FillWorkingDocument();
    ClearImage();
    ImageJob pack{WorkingData(), CommData().Bytes(), kBothTargets, {}};
    PackImage(pack);
    ApplyRadioRead(kBothTargets, 0, GetBandRangeText(0));
    const long faults = MinorFaults();
    for (auto _ : state)
        if (!ApplyRadioRead(kBothTargets, 0, GetBandRangeText(0))) state.SkipWithError("the read failed");
    FaultsPerIteration(state, faults);
}
BENCHMARK(BM_ApplyRadioReadFullImage)->Unit(benchmark::kMillisecond);

}  // namespace
