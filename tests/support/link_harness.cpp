#include "support/link_harness.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "platform/serial_port.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/port_driver.h"
#include "radiolink/radio_password.h"
#include "support/radio_sim.h"
#include "support/sim_link.h"

namespace vq::test {
namespace {

// Longer than any machine keeps a runnable thread waiting, short of ctest's
// limit: beyond it the radio counts as silent after all.
constexpr std::chrono::milliseconds kSettleBound{60000};

bool Readable(const pollfd& p) { return p.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL); }

// RunPollLoop, but a reply's time-out runs out only once the simulated radios
// have answered what they were sent: on a busy machine the radio's thread may
// get its turn after the time-out, and a reply it had no turn to send is not
// a silent radio. (A reply taken as missing is sent again, and a test that
// counts frames fails.) So a radio that answers is never taken as silent,
// however long it waits for its turn; one that keeps silent still is.
void RunPatiently(PortDriver& driver) {
    using Clock = PortDriver::Clock;
    while (driver.Attached()) {
        const auto deadline = driver.Deadline();
        if (!driver.WantsRead() && !deadline) return;
        int timeout = -1;
        if (deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            timeout = static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
        }
        pollfd p{driver.Handle(), static_cast<short>(driver.WantsRead() ? POLLIN : 0), 0};
        const int r = ::poll(&p, 1, timeout);
        if (r < 0 && errno == EINTR) continue;
        if (r > 0 && Readable(p)) {
            driver.OnReadable();
            continue;
        }
        if (!deadline || Clock::now() < *deadline) continue;
        if (driver.WantsRead() && RadioSim::SettleAll(kSettleBound)) {
            pollfd again{driver.Handle(), POLLIN, 0};
            if (::poll(&again, 1, 0) > 0 && Readable(again)) {
                driver.OnReadable();
                continue;
            }
        }
        driver.OnDeadline();
    }
}

// After an exchange the radios have taken in all it sent, so that their
// counts of frames are final.
void SettleRadios() { RadioSim::SettleAll(kSettleBound); }

}  // namespace

bool RecordingHooks::PackImage() {
    ++packs;
    if (onPack) onPack();
    return packResult;
}

bool RecordingHooks::ApplyRead() {
    ++applied;
    return applyResult;
}

void RecordingHooks::AskPassword() {
    ++passwordAsks;
    if (typedOnAsk) TypedPassword = *typedOnAsk;
}

bool RunExchange(int kind, TransferPlan& plan, MemoryImage& image, ExchangeHooks& hooks, std::optional<int> timeoutMs) {
    if (!BeginExchange(kind)) return false;
    if (timeoutMs) SetPortTimeouts(PortHandle, *timeoutMs, *timeoutMs);
    PortDriver driver;
    LinkEngine engine(driver, plan, image, hooks);
    engine.StartExchange();
    RunPatiently(driver);
    SettleRadios();
    return true;
}

bool RunInProcessExchange(int kind, TransferPlan& plan, MemoryImage& image, ExchangeHooks& hooks) {
    if (!BeginExchange(kind)) return false;
    SimLink link;
    LinkEngine engine(link, plan, image, hooks);
    engine.StartExchange();
    link.Run();
    return true;
}

bool RunServiceExchange(int kind, ExchangeHooks& hooks, const std::function<void(LinkEngine&)>& start,
                        std::optional<int> timeoutMs) {
    if (!BeginExchange(kind)) return false;
    if (timeoutMs) SetPortTimeouts(PortHandle, *timeoutMs, *timeoutMs);
    PortDriver driver;
    LinkEngine engine(driver, hooks);
    if (start)
        start(engine);
    else
        engine.StartExchange();
    RunPatiently(driver);
    SettleRadios();
    return true;
}

void ResetLinkGlobals() {
    if (PortHandle != 0) ClosePort();
    SessionKind = SessionIdle;
    LinkState = StateIdle;
    TransferTargets = {0, 1};
    TypedPassword.clear();
    ProductName = kProductName;
    VersionText = kDataVersion;
    BandVariant = 0;
    RadioBandCode = 0;
    RadioBandText.clear();
    comPort.clear();
}

}  // namespace vq::test
