// Running radio exchanges in tests and benchmarks without windows: the real
// engine and port driver, waiting with poll(), against whatever answers on
// comPort (usually a RadioSim).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "radiolink/exchange_hooks.h"

namespace vq {
class LinkEngine;
class MemoryImage;
class TransferPlan;
}  // namespace vq

namespace vq::test {

// Hooks that note what the exchange asked for and answer from a script.
class RecordingHooks : public ExchangeHooks {
public:
    bool PackImage() override;
    bool ApplyRead() override;
    void ApplyWrite() override { ++writesApplied; }
    void ShowEmbeddedInfo() override { ++embeddedShown; }
    void AskPassword() override;
    void SetProgressValue(int percent) override { progress.push_back(percent); }
    void CloseTransferWindow() override { ++windowCloses; }
    void ShowRecordListByComm() override { ++listsShown; }
    void ShowRecordByComm() override { ++recordingsShown; }
    void ReShowBin_Pic() override { ++picturesShown; }
    void NotifyRecordPlayModeOver(bool error) override { playModeOver.push_back(error); }

    // Runs when a write's record pass begins (mark and fill blocks here).
    std::function<void()> onPack;
    bool packResult = true;
    bool applyResult = true;
    // What the password dialog's user types before OK; nothing: Cancel.
    std::optional<std::string> typedOnAsk;

    int packs = 0;
    int applied = 0;
    int writesApplied = 0;
    int embeddedShown = 0;
    int passwordAsks = 0;
    int windowCloses = 0;
    int listsShown = 0;
    int recordingsShown = 0;
    int picturesShown = 0;
    std::vector<bool> playModeOver;
    std::vector<int> progress;
};

// Runs one exchange of `kind` with comPort: BeginExchange, then (when the
// port opened) the whole exchange until it ends. With `timeoutMs` the port's
// time-outs are shortened so tests of a silent radio stay quick. A reply's
// time-out runs out only once the simulated radios of the process have
// answered what they were sent, however busy the machine, and when this
// returns they have taken in every frame (their counts are final). False
// when the exchange did not start.
bool RunExchange(int kind, TransferPlan& plan, MemoryImage& image, ExchangeHooks& hooks,
                 std::optional<int> timeoutMs = std::nullopt);
// The same with the frames carried to the simulated radio behind comPort in
// the process (SimLink): for exchanges of whole images, whose blocks would
// each cost a round trip through the pseudo-terminal.
bool RunInProcessExchange(int kind, TransferPlan& plan, MemoryImage& image, ExchangeHooks& hooks);

// The same for an exchange of the radio services (kinds 4 to 8) on the engine
// their windows use (no plan; the picture area as the image). `start` sends
// the first frame: StartExchange unless given (the play-mode steps).
bool RunServiceExchange(int kind, ExchangeHooks& hooks, const std::function<void(LinkEngine&)>& start = {},
                        std::optional<int> timeoutMs = std::nullopt);

// Puts the link's globals back as at start-up.
void ResetLinkGlobals();

}  // namespace vq::test
