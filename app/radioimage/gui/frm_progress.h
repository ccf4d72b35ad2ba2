// The transfer window: shown modally for the whole of a read from or a write
// to the radio. Its one-shot timer starts the exchange; the link engine then
// runs on the port's events while the window shows the bar of the current
// pass and the phase. The exchange closes the window at its end, whichever
// way it ends; Cancel (or the close box, or Escape) gives up waiting for the
// radio and ends the exchange as failed.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "radioimage/block_pass_plan.h"
#include "radiolink/port_driver.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vq {

class LinkEngine;
class QtPortWatcher;
class WritePacking;

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    using ModalRunner = std::function<int(QDialog&)>;

    // Opened after the port (BeginExchange) and the image are ready.
    // `runModal` shows the dialogs of the exchange (password, embedded
    // information); exec() when empty. A write sends `packing`, made before
    // the port opened, when one is given.
    explicit FrmProgress(QWidget* parent = nullptr, ModalRunner runModal = {}, WritePacking* packing = nullptr);
    ~FrmProgress() override;

    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QLabel* Label2;
    QTimer* Timer_Comm;
    QPushButton* CommandCancel;

    // The bar and the percentage text; 0 to 100.
    void SetProgressValue(int rValue);
    // The read-before-write phase: false begins it, true ends it.
    void ReadDataToWrite(bool rOver);
    // The ordering phase: false begins it, true ends it.
    void OrderDataToWrite(bool rOver);

    LinkEngine& Engine() { return *engine_; }

    // Makes what carries the frames of the windows opened from now on in
    // place of the serial port's driver (tests hand whole images to a
    // simulated radio in the process this way); empty, the default: the port.
    using LinkMaker = std::function<std::unique_ptr<LinkDriver>()>;
    static void SetLinkMaker(LinkMaker maker);

public slots:
    void Form_Load();
    void Timer_Comm_Timer();
    void CommandCancel_Click();
    // Escape and the close box give up as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class Hooks;

    void ProgressChangShowByLanguage();
    void ProgressjustSize();
    void SetPhase(int textKey);
    void CloseByLink();

    // The link the engine runs on: the port's driver, unless one was made
    // in its place.
    LinkDriver& Link() { return given_ ? *given_ : driver_; }

    PortDriver driver_;
    std::unique_ptr<LinkDriver> given_;
    BlockPassPlan plan_;
    std::unique_ptr<Hooks> hooks_;
    std::unique_ptr<QtPortWatcher> watcher_;
    std::unique_ptr<LinkEngine> engine_;
    bool started_ = false;
};

}  // namespace vq
