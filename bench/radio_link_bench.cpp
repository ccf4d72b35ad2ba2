// The link engine reading 10,000 blocks from the simulated radio, against the
// bare round trip it is made of: a 6-byte request written and the 24-byte
// reply read over the same kind of pseudo-terminal, nothing else.
//
//   build/bench/radio_link_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_state.h"
#include "radiolink/radio_frames.h"
#include "support/block_list_plan.h"
#include "support/link_harness.h"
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

void BM_EngineRead10000Blocks(benchmark::State& state) {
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
        if (!test::RunExchange(SessionReadRadio, plan, image, hooks) || radio.Count(test::SimFrame::Read) != kBlocks + 1 ||
            quiet.Texts().back() != GetLangText(2004)) {
            state.SkipWithError("the read did not complete");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBlocks);
    state.counters["us_per_block"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBlocks,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                        benchmark::Counter::kIs1000);
    comPort.clear();
}
BENCHMARK(BM_EngineRead10000Blocks)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    state.counters["us_per_block"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
