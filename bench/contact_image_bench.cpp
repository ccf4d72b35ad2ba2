// The contact lists in the memory image: packing (compaction, records, the
// banked digital stream and both search tables) and unpacking 10,000
// contacts and 160,000 digital contacts with every text at its full width,
// and the search-table order alone. Then the whole exchange as a write and a
// read meet it: every kind at capacity with both contact lists full, channels
// and group lists naming contacts spread over the list, packed with both
// targets and unpacked into a document that holds other data, so the
// channels wait for their contacts and the references are resolved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <span>
#include <string>

#include "datamodel/band.h"
#include "platform/codepage.h"
#include "radioimage/comm_data.h"
#include "radioimage/contact_image.h"
#include "radioimage/image_converter.h"
#include "radioimage/image_drivers.h"
#include "radioimage/search_table_order.h"
#include "radioimage/write_texts.h"
#include "support/full_codeplug.h"
#include "support/full_document.h"
#include "support/full_settings.h"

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

// Every kind at capacity with both contact lists full and half the contacts
// outside the digital list (both search tables full). Channels name contacts
// spread over the whole list, and so do the 16,000 group-list members.
std::unique_ptr<Codeplug> EveryKindBothContactLists(int seed) {
    SetSystemCodePage(CodePage::Windows1252);
    auto cp = FullContactLists();
    test::FillFourKinds(*cp, seed);
    test::FillEverySetting(*cp, seed);
    for (size_t i = 0; i < cp->GroupLists.size(); ++i)
        for (int j = 0; j < kGroupMemberCount; ++j)
            cp->GroupLists[i].Members[j] =
                static_cast<int32_t>((i * kGroupMemberCount + static_cast<size_t>(j)) * 5 % kContactCount + seed);
    return cp;
}

void PackEveryKind(benchmark::State& state, Codeplug& cp) {
    ImageJob job{cp, CommData().Bytes(), kBoth, {}};
    if (!PackImage(job)) state.SkipWithError("packing failed");
}

void UnpackEveryKind(benchmark::State& state, Codeplug& doc) {
    ModelReadOK = true;
    ImageJob job{doc, CommData().Bytes(), kBoth, {}};
    if (!UnpackImage(job)) state.SkipWithError("unpacking failed");
}

void BM_PackEveryKindBothContactListsFull(benchmark::State& state) {
    auto cp = EveryKindBothContactLists(0);
    ClearImage();
    for (auto _ : state) PackEveryKind(state, *cp);
    state.SetItemsProcessed(state.iterations() * (kContactCount + kDigitalContactCount));
}
BENCHMARK(BM_PackEveryKindBothContactListsFull)->Unit(benchmark::kMillisecond);

void BM_UnpackEveryKindBothContactListsFull(benchmark::State& state) {
    auto cp = EveryKindBothContactLists(0);
    ClearImage();
    PackEveryKind(state, *cp);
    auto doc = EveryKindBothContactLists(1);
    for (auto _ : state) UnpackEveryKind(state, *doc);
    state.SetItemsProcessed(state.iterations() * (kContactCount + kDigitalContactCount));
}
BENCHMARK(BM_UnpackEveryKindBothContactListsFull)->Unit(benchmark::kMillisecond);

// The check a write makes before the port opens, of every text the packing
// above sends: to be set against BM_PackEveryKindBothContactListsFull.
void BM_FindChangedWriteTextsEveryKindBothContactListsFull(benchmark::State& state) {
    auto cp = EveryKindBothContactLists(0);
    for (auto _ : state) benchmark::DoNotOptimize(FindChangedWriteTexts(*cp, kBoth).count);
    state.SetItemsProcessed(state.iterations() * (kContactCount + kDigitalContactCount));
}
BENCHMARK(BM_FindChangedWriteTextsEveryKindBothContactListsFull)->Unit(benchmark::kMillisecond);

// Every contact's name in Chinese characters, which the check converts to
// see what the radio keeps; its packing for comparison.
std::unique_ptr<Codeplug> EveryKindChineseContactNames() {
    auto cp = EveryKindBothContactLists(0);
    const std::u16string names = u"\u4e2d\u6587\u8054\u7cfb\u4eba\u540d\u5b57\u6d4b";
    for (std::span<ContactRecord> list :
         {std::span<ContactRecord>(cp->Contacts), std::span<ContactRecord>(cp->DigitalContactList)})
        for (size_t i = 0; i < list.size(); ++i) {
            std::u16string name = names;
            std::rotate(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(i % names.size()), name.end());
            list[i].Name.SetU16(name);
        }
    return cp;
}

void BM_FindChangedWriteTextsChineseNames(benchmark::State& state) {
    auto cp = EveryKindChineseContactNames();
    for (auto _ : state) benchmark::DoNotOptimize(FindChangedWriteTexts(*cp, kBoth).count);
}
BENCHMARK(BM_FindChangedWriteTextsChineseNames)->Unit(benchmark::kMillisecond);

void BM_PackEveryKindChineseNames(benchmark::State& state) {
    auto cp = EveryKindChineseContactNames();
    ClearImage();
    for (auto _ : state) PackEveryKind(state, *cp);
}
BENCHMARK(BM_PackEveryKindChineseNames)->Unit(benchmark::kMillisecond);

// A write's packing and a read's unpacking of the same document in turn: the
// figure the exchange's goal is set on.
void PackAndUnpack(benchmark::State& state, Codeplug& cp, Codeplug& doc) {
    ClearImage();
    for (auto _ : state) {
        PackEveryKind(state, cp);
        UnpackEveryKind(state, doc);
    }
}

void BM_PackAndUnpackEveryKindBothContactListsFull(benchmark::State& state) {
    PackAndUnpack(state, *EveryKindBothContactLists(0), *EveryKindBothContactLists(1));
}
BENCHMARK(BM_PackAndUnpackEveryKindBothContactListsFull)->Unit(benchmark::kMillisecond);

// The same with every contact's name in Chinese characters (16 bytes of the
// image's code page), which go through the code page converter.
void BM_PackAndUnpackEveryKindBothContactListsFull_ChineseNames(benchmark::State& state) {
    PackAndUnpack(state, *EveryKindChineseContactNames(), *EveryKindBothContactLists(1));
}
BENCHMARK(BM_PackAndUnpackEveryKindBothContactListsFull_ChineseNames)->Unit(benchmark::kMillisecond);

// The whole read step with both lists: band, unpacking into a scratch copy of
// a document that holds other data, commit, snapshot.
void BM_ApplyRadioReadBothContactListsFull(benchmark::State& state) {
    auto cp = EveryKindBothContactLists(0);
    ClearImage();
    PackEveryKind(state, *cp);
    WorkingData() = *EveryKindBothContactLists(1);
    for (auto _ : state) benchmark::DoNotOptimize(ApplyRadioRead(kBoth, 0, GetBandRangeText(0)));
}
BENCHMARK(BM_ApplyRadioReadBothContactListsFull)->Unit(benchmark::kMillisecond);

}  // namespace
