#include "support/link_harness.h"

#include "datamodel/band.h"
#include "datamodel/document_state.h"
#include "platform/serial_port.h"
#include "radiolink/comm_port.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/port_driver.h"
#include "radiolink/radio_password.h"
#include "support/sim_link.h"

namespace vq::test {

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
    RunPollLoop(driver);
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
    RunPollLoop(driver);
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
