// The link engine reading 10,000 blocks from the simulated radio, against the
// bare round trip it is made of: a 6-byte request written and the 24-byte
// reply read over the same kind of pseudo-terminal, nothing else; and the
// same read with the frames handed to the radio in the process. And the
// whole road of the program's Write and Read with a codeplug at capacity:
// packing, every block through the engine to the radio and back, unpacking
// into the document. And the radio services: the start-up picture written and
// read back (2560 blocks each way), and the download of a 1 MB recording
// (65,536 pieces of 16 bytes).
//
//   build/bench/radio_link_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

#include "datamodel/band.h"
#include "datamodel/defaults.h"
#include "datamodel/lang_text.h"
#include "datamodel/radio_recordings.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "radioimage/block_pass_plan.h"
#include "radioimage/comm_data.h"
#include "radioimage/document_exchange.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/picture_transfer.h"
#include "radiolink/radio_frames.h"
#include "radiolink/recording_service.h"
#include "support/block_list_plan.h"
#include "support/full_codeplug.h"
#include "support/full_document.h"
#include "support/full_settings.h"
#include "support/link_harness.h"
#include "support/radio_loading.h"
#include "support/radio_sim.h"
#include "support/sparse_memory.h"
#include "support/temp_folder.h"

namespace {

using namespace vq;

constexpr uint32_t kBlocks = 10000;
constexpr uint32_t kFirst = 0x800000;

test::RadioSim& Radio() {
    static auto* radio = [] {
        auto* r = new test::RadioSim;
        for (uint32_t i = 0; i < kBlocks; ++i) r->Fill(kFirst + 16 * i, 16, static_cast<uint8_t>(i));
        return r;
    }();
    return *radio;
}

// `handed`: the frames handed to the radio in the process, as the tests of
// whole images carry them, instead of over the pseudo-terminal.
void EngineRead10000Blocks(benchmark::State& state, bool handed) {
    test::TempProgramFolder folder;  // the port keys are written there
    ScopedRecordingMessages quiet;
    test::RadioSim& radio = Radio();
    test::BlockListPlan plan;
    plan.AddBlocks(HeadPass, kPasswordBlock);
    plan.AddBlocks(RecordPass, kFirst, kBlocks * 16);
    test::SparseMemory image;
    test::RecordingHooks hooks;
    comPort = radio.DevicePath();
    for (auto _ : state) {
        radio.ResetCounts();
        const bool ran = handed ? test::RunInProcessExchange(SessionReadRadio, plan, image, hooks)
                                : test::RunExchange(SessionReadRadio, plan, image, hooks);
        if (!ran || radio.Count(test::SimFrame::Read) != kBlocks + 1 || quiet.Texts().back() != GetLangText(2004)) {
            state.SkipWithError("the read did not complete");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBlocks);
    state.counters["us_per_block"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBlocks,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    comPort.clear();
}
void BM_EngineRead10000Blocks(benchmark::State& state) { EngineRead10000Blocks(state, false); }
BENCHMARK(BM_EngineRead10000Blocks)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_EngineRead10000BlocksHandedOver(benchmark::State& state) { EngineRead10000Blocks(state, true); }
BENCHMARK(BM_EngineRead10000BlocksHandedOver)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareRoundTrip(benchmark::State& state) {
    test::RadioSim& radio = Radio();
    int fd = ::open(radio.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    uint32_t i = 0;
    uint8_t reply[24];
    for (auto _ : state) {
        Bytes request = ReadRequest(kFirst + 16 * (i++ % kBlocks));
        if (::write(fd, request.data(), request.size()) != 6) {
            state.SkipWithError("write failed");
            break;
        }
        size_t got = 0;
        while (got < sizeof reply) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) break;
            ssize_t n = ::read(fd, reply + got, sizeof reply - got);
            if (n > 0) got += static_cast<size_t>(n);
        }
        if (got != sizeof reply) {
            state.SkipWithError("no reply");
            break;
        }
        benchmark::DoNotOptimize(reply);
    }
    ::close(fd);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["blocks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["us_per_block"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- The radio services ----

void BlocksPerSecond(benchmark::State& state, int64_t blocks) {
    state.SetItemsProcessed(blocks);
    state.counters["blocks_per_s"] = benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kIsRate);
    state.counters["us_per_block"] =
        benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

// One iteration: the picture window's write of the whole picture, then its
// read back, each from the connect frame to the end frame.
void BM_PictureWriteAndRead(benchmark::State& state) {
    test::TempProgramFolder folder;
    ScopedRecordingMessages quiet;
    test::RadioSim radio;
    comPort = radio.DevicePath();
    PictureBytes picture{};
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7);
    test::RecordingHooks hooks;
    int64_t blocks = 0;
    for (auto _ : state) {
        TakePictureBytes(picture);
        bool ok = test::RunServiceExchange(SessionWritePicture, hooks) && quiet.Texts().back() == GetLangText(2005);
        PictureBuffer.fill(0);
        ok = ok && test::RunServiceExchange(SessionReadPicture, hooks) && quiet.Texts().back() == GetLangText(2004) &&
             PictureBuffer == picture;
        if (!ok) {
            state.SkipWithError("the picture did not go across");
            break;
        }
        blocks += 2 * static_cast<int64_t>(kPictureBytes / 16);
    }
    BlocksPerSecond(state, blocks);
    comPort.clear();
}
BENCHMARK(BM_PictureWriteAndRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration: the recording window's download of a 1 MB recording.
void BM_RecordingDownload1MB(benchmark::State& state) {
    test::TempProgramFolder folder;
    ScopedRecordingMessages quiet;
    test::RadioSim radio;
    comPort = radio.DevicePath();
    std::vector<uint8_t> data(1 << 20);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i ^ (i >> 8));
    radio.SetRecordings({{.recordNo = 1, .data = data}});
    test::RecordingHooks hooks;
    if (!test::RunServiceExchange(SessionReadRecordingList, hooks)) state.SkipWithError("no list");
    int64_t blocks = 0;
    for (auto _ : state) {
        SelectedRow = 1;
        RecordView = RadioRecordings()[0];
        RecordViewContent = {};
        if (!test::RunServiceExchange(SessionReadRecording, hooks) || RecordViewContent.Data != data) {
            state.SkipWithError("the recording did not come");
            break;
        }
        blocks += static_cast<int64_t>(data.size() / 16);
    }
    BlocksPerSecond(state, blocks);
    RecordViewContent = {};
    comPort.clear();
}
BENCHMARK(BM_RecordingDownload1MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// ---- The whole road with a codeplug at capacity ----

// A document with every list and settings block the image carries at
// capacity (both contact lists full), as the program holds it when the user
// writes both targets.
void FillWorkingDocument() {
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
}

constexpr TransferTargetFlags kBothTargets{1, 1};

void PerBlock(benchmark::State& state, int64_t blocks) {
    state.SetItemsProcessed(blocks);
    state.counters["blocks"] = static_cast<double>(blocks) / static_cast<double>(state.iterations());
    state.counters["us_per_block"] =
        benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

// One Write to Radio or Read from Radio per iteration, from the moment the
// port is open: the image cleared; for a write the document packed (on its
// scratch copy) when the record pass begins and every marked block written
// and acknowledged; for a read the head, index and record passes, then the
// image unpacked into the document. A read finds the radio as the write of
// the same document left it.
void BM_CodeplugAtCapacity(benchmark::State& state, int kind) {
    test::TempProgramFolder folder;
    ScopedRecordingMessages quiet;
    SetSystemCodePage(CodePage::Windows1252);
    test::RadioSim radio;
    comPort = radio.DevicePath();
    FillWorkingDocument();
    const bool write = kind == SessionWriteRadio;
    TransferTargets = kBothTargets;
    if (!write && !test::LoadRadioWith(radio, WorkingData(), kBothTargets))
        state.SkipWithError("the document does not pack");
    BlockPassPlan plan;
    int64_t blocks = 0;
    for (auto _ : state) {
        radio.ResetCounts();
        DocumentExchangeHooks hooks;
        ClearImage();
        if (!test::RunExchange(kind, plan, CommData(), hooks) ||
            quiet.Texts().back() != GetLangText(write ? 2005 : 2004)) {
            state.SkipWithError("the exchange did not complete");
            break;
        }
        blocks += radio.Count(write ? test::SimFrame::Write : test::SimFrame::Read);
    }
    PerBlock(state, blocks);
    comPort.clear();
    TransferTargets = {0, 1};
    ResetSystemCodePage();
}
// Each runs for tens of seconds: one iteration is enough.
BENCHMARK_CAPTURE(BM_CodeplugAtCapacity, Write, int{SessionWriteRadio})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_CodeplugAtCapacity, Read, int{SessionReadRadio})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
