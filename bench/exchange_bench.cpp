// The document's side of a radio exchange with every list the image carries
// at capacity (both contact lists full), as the transfer window runs it: for
// a write the image cleared, the document packed and the packed copy taken
// back; for a read the image cleared, the radio's blocks stored as the link
// stores them, and ApplyRadioRead. page_faults counts the minor page faults
// of one exchange: a fresh 36 MB document costs about 8,900 of them. The
// write's check before the port opens (PackRefusal) is timed beside them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/comm_data.h"
#include "radioimage/document_exchange.h"
#include "radioimage/image_drivers.h"
#include "radiolink/link_state.h"
#include "support/full_codeplug.h"
#include "support/full_document.h"
#include "support/full_settings.h"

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
    Codeplug& doc = WorkingData();
    auto full = NewCodeplug();
    test::FillEveryList(*full);
    test::FillFourKinds(doc);
    test::FillEverySetting(doc);
    doc.Contacts = full->Contacts;
    doc.DigitalContactList = full->DigitalContactList;
    doc.GroupLists = full->GroupLists;
    doc.AddressBook = full->AddressBook;
    TakeDataSnapshot();
    TransferTargets = kBothTargets;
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

// The check a write makes before the port opens: the whole document packed
// into the scratch copy and the image (PackRefusal), at capacity with nothing
// refused, and the clearing of the image that follows it; peak_RSS_MB is the
// process's peak resident size after it.
void BM_PackRefusalAtCapacity(benchmark::State& state) {
    ScopedRecordingMessages messages;
    FillWorkingDocument();
    if (!PackRefusal(WorkingData(), kBothTargets).empty()) state.SkipWithError("a value was refused");
    const long faults = MinorFaults();
    for (auto _ : state) {
        if (!PackRefusal(WorkingData(), kBothTargets).empty()) state.SkipWithError("a value was refused");
        ClearImage();
    }
    FaultsPerIteration(state, faults);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_RSS_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PackRefusalAtCapacity)->Unit(benchmark::kMillisecond);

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
