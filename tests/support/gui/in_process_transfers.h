// For as long as it lives, the transfer windows opened carry their frames to
// the simulated radio behind the port in the process (test::SimLink), one
// frame per turn of the event loop, as the port's replies would come: the
// window repaints and hears Cancel between frames, but a whole image no
// longer costs a round trip through the pseudo-terminal per block. Tests of
// the line itself (time-outs, a radio that never answers) do without it.
#pragma once

#include <QObject>
#include <memory>

#include "radioimage/gui/frm_progress.h"
#include "support/sim_link.h"

namespace vq::test {

class InProcessTransfers {
public:
    InProcessTransfers() {
        FrmProgress::SetLinkMaker([] { return std::make_unique<WindowLink>(); });
    }
    ~InProcessTransfers() { FrmProgress::SetLinkMaker({}); }
    InProcessTransfers(const InProcessTransfers&) = delete;
    InProcessTransfers& operator=(const InProcessTransfers&) = delete;

private:
    // A step is posted when a frame waits; one posted to a link that is gone
    // goes with it.
    class WindowLink : public QObject, public SimLink {
    public:
        WindowLink() {
            SetWaitingHandler([this] {
                QMetaObject::invokeMethod(
                    this, [this] { Step(); }, Qt::QueuedConnection);
            });
        }
    };
};

}  // namespace vq::test
