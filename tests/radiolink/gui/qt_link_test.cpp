// Exchanges run by the Qt event loop: the port is watched by a socket notifier
// and a timer, and the loop keeps running while the radio is awaited.
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include "datamodel/lang_text.h"
#include "platform/message_box.h"
#include "platform/serial_port.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/qt_port_watcher.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"
#include "radiolink/port_driver.h"
#include "support/block_list_plan.h"
#include "support/link_harness.h"
#include "support/radio_sim.h"
#include "support/sparse_memory.h"
#include "support/temp_folder.h"

using namespace vq;
using test::SimFault;
using test::SimFrame;

namespace {

class LoopHooks : public test::RecordingHooks {
public:
    explicit LoopHooks(QEventLoop& loop) : loop_(loop) {}
    void CloseTransferWindow() override {
        RecordingHooks::CloseTransferWindow();
        loop_.quit();
    }

private:
    QEventLoop& loop_;
};

}  // namespace

class QtLinkTest : public QObject {
    Q_OBJECT

    // Runs one exchange as the transfer window will: the first frame from a
    // timer, the rest from the port's events. Returns the timer ticks seen
    // meanwhile.
    int Run(int kind, test::BlockListPlan& plan, test::SparseMemory& image, std::optional<int> timeoutMs = {}) {
        QEventLoop loop;
        LoopHooks hooks(loop);
        PortDriver driver;
        QtPortWatcher watcher(driver);
        LinkEngine engine(driver, plan, image, hooks);
        if (!BeginExchange(kind)) return -1;
        if (timeoutMs) SetPortTimeouts(PortHandle, *timeoutMs, *timeoutMs);
        int ticks = 0;
        QTimer tick;
        tick.setInterval(5);
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start();
        QTimer::singleShot(0, [&] { engine.StartExchange(); });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);  // a hang fails below
        loop.exec();
        [&] { QVERIFY(!engine.Running()); }();
        return ticks;
    }

private slots:
    void readCompletesAndTheLoopRunsWhileTheRadioIsAwaited() {
        test::TempProgramFolder folder;
        ScopedRecordingMessages messages;
        test::ResetLinkGlobals();
        test::RadioSim radio;
        comPort = radio.DevicePath();
        for (uint32_t a = 0x800000; a < 0x800000 + 200 * 16; a += 16) radio.Fill(a, 16, uint8_t(a >> 4));
        // One request goes unanswered: its wait (the port's time-out) must
        // leave the loop running.
        radio.AddFault({.frame = SimFrame::Read, .address = 0x800500, .fault = SimFault::Silence});
        test::BlockListPlan plan;
        plan.AddBlocks(HeadPass, 0x02FA0020);
        plan.AddBlocks(RecordPass, 0x800000, 200 * 16);
        test::SparseMemory image;
        int ticks = Run(SessionReadRadio, plan, image, 20);
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QCOMPARE(image.Read(0x800000, 200 * 16), radio.Peek(0x800000, 200 * 16));
        QCOMPARE(radio.CountAt(SimFrame::Read, 0x800500), 2);
        QCOMPARE(messages.Texts(), std::vector<std::string>{GetLangText(2004)});
        QCOMPARE(PortHandle, 0);
        QCOMPARE(int(SessionKind), 0);
        test::ResetLinkGlobals();
    }

    void silentRadioEndsThroughTheTimers() {
        test::TempProgramFolder folder;
        ScopedRecordingMessages messages;
        test::ResetLinkGlobals();
        test::RadioSim radio;
        comPort = radio.DevicePath();
        radio.AddFault({.frame = SimFrame::End, .times = -1, .fault = SimFault::Silence});
        radio.AddFault({.frame = SimFrame::Identify, .times = -1, .fault = SimFault::Silence});
        test::BlockListPlan plan;
        test::SparseMemory image;
        Run(SessionWriteRadio, plan, image, 20);
        QCOMPARE(radio.Count(SimFrame::Identify), 3);
        QCOMPARE(messages.Texts(), (std::vector<std::string>{GetLangText(2003), GetLangText(2007)}));
        QCOMPARE(PortHandle, 0);
        test::ResetLinkGlobals();
    }
};

QTEST_MAIN(QtLinkTest)
#include "qt_link_test.moc"
