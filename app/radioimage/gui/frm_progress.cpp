/*
 * Shows a running exchange with the radio and lets the user give it up. Showing the window starts
 * a short timer, whose tick starts the link engine; the engine reports back through Hooks, which
 * moves the bar, changes the phase text and finally closes the window. Cancel just asks the engine
 * to abort, so closing stays with the engine. SessionKind must be set before the window is built,
 * since it chooses both the title and whether an exchange starts.
 */
#include "radioimage/gui/frm_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "datamodel/gui/form_language.h"
#include "platform/gui/twips.h"
#include "platform/message_box.h"
#include "radioimage/comm_data.h"
#include "radioimage/gui/window_exchange_hooks.h"
#include "radiolink/comm_log.h"
#include "radiolink/comm_port.h"
#include "radiolink/gui/qt_port_watcher.h"
#include "radiolink/link_engine.h"
#include "radiolink/link_state.h"

namespace vq {
namespace {

constexpr int kMargin = 8;
constexpr int kBarWidth = 340;
constexpr int kBarHeight = 20;
// Where the percentage begins; the phase text ends just left of it.
constexpr int kLabel2Left = kMargin + kBarWidth - 40;
constexpr double kLabelGapTwips = 10;

// A local static is built on first use, so a maker can be set at any time without depending on the
// order in which globals are initialised.
FrmProgress::LinkMaker& Maker() {
    static FrmProgress::LinkMaker maker;
    return maker;
}

}  // namespace

void FrmProgress::SetLinkMaker(LinkMaker maker) { Maker() = std::move(maker); }

// The engine's calls into the window: the bar, the phases of a long packing,
// and the closing at the end.
class FrmProgress::Hooks : public WindowExchangeHooks {
public:
    Hooks(FrmProgress& window, ModalRunner runModal)
        : WindowExchangeHooks(&window, std::move(runModal)), window_(window) {}
    // During a packing phase the message loop is run after each step; outside one, the engine
    // works from events and the loop is already turning.
    void SetProgressValue(int percent) override {
        window_.SetProgressValue(percent);
        if (packing_) LetTheWindowRun();
    }
    void ReadDataToWrite(bool over) override {
        window_.ReadDataToWrite(over);
        Phase(over);
    }
    void OrderDataToWrite(bool over) override {
        window_.OrderDataToWrite(over);
        Phase(over);
    }
    void CloseTransferWindow() override { window_.CloseByLink(); }

private:
    // A phase begins with over false, which sets packing_, and ends with over true, which clears
    // it. Either way the new text is painted at once.
    void Phase(bool over) {
        packing_ = !over;
        LetTheWindowRun();
    }
    // The packer holds the thread: the window repaints, and Cancel is heard,
    // only when it lets the message loop run.
    static void LetTheWindowRun() { QCoreApplication::processEvents(); }

    FrmProgress& window_;
    bool packing_ = false;
};

FrmProgress::FrmProgress(QWidget* parent, ModalRunner runModal, WritePacking* packing) : QDialog(parent) {
    setObjectName("FrmProgress");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(kMargin, kMargin, kBarWidth, kBarHeight);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    const int labelTop = kMargin + kBarHeight + 6;
    Label2->move(kLabel2Left, labelTop);
    Label1->move(kMargin, labelTop);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    // Keeps Enter from pressing Cancel, as it could with an auto-default button in a dialog.
    CommandCancel->setAutoDefault(false);
    const int buttonTop = labelTop + Label2->sizeHint().height() + 8;
    CommandCancel->setGeometry(kMargin + kBarWidth - 90, buttonTop, 90, CommandCancel->sizeHint().height());
    setFixedSize(2 * kMargin + kBarWidth, buttonTop + CommandCancel->height() + kMargin);
    Timer_Comm = new QTimer(this);
    Timer_Comm->setObjectName("Timer_Comm");
    Timer_Comm->setSingleShot(true);
    Timer_Comm->setInterval(100);
    connect(Timer_Comm, &QTimer::timeout, this, &FrmProgress::Timer_Comm_Timer);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmProgress::CommandCancel_Click);

    // The order matters from here: the engine is built on the hooks, and Link() returns the serial
    // driver unless given_ has been filled first.
    hooks_ = std::make_unique<Hooks>(*this, std::move(runModal));
    hooks_->SendPacking(packing);
    watcher_ = std::make_unique<QtPortWatcher>(driver_);
    if (Maker()) given_ = Maker()();
    engine_ = std::make_unique<LinkEngine>(Link(), plan_, CommData(), *hooks_);
    Form_Load();
}

FrmProgress::~FrmProgress() {
    // Gone while its exchange still held the port: let nothing stay open.
    if (ExchangeRunning()) {
        // The link state and session kind are not members, so without this they would outlive the
        // window and still describe a running exchange.
        Link().Shutdown();
        LinkState = StateIdle;
        SessionKind = SessionIdle;
    }
    // The engine goes first, while the hooks, the plan and the link it was built on still exist.
    engine_.reset();
    watcher_.reset();
}

void FrmProgress::Form_Load() {
    if (LogEnabled) LogText("加载进度条");
    ProgressChangShowByLanguage();
    CommandCancel->setText(LangText(90001));
    ProgressBar1->setValue(0);
    Label2->setText("0%");
    ProgressjustSize();
}

void FrmProgress::ProgressChangShowByLanguage() {
    if (SessionKind == SessionReadRadio) setWindowTitle(LangText(99100));
    if (SessionKind == SessionWriteRadio) setWindowTitle(LangText(99101));
    Label1->setText(LangText(99104));
}

// Label2 keeps its left edge and Label1 is moved to end just before it, so this must run again
// after either text changes.
void FrmProgress::ProgressjustSize() {
    Label1->adjustSize();
    Label2->adjustSize();
    Label1->move(Label2->x() - Label1->width() - TwipsToPixels(kLabelGapTwips), Label1->y());
}

void FrmProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The exchange starts once per showing, after the window is up.
    if (!started_) {
        // Nothing here clears started_, so a window hidden and shown again does not start a second
        // exchange.
        started_ = true;
        Timer_Comm->start();
    }
}

void FrmProgress::Timer_Comm_Timer() {
    if (LogEnabled) LogText("准备联机");
    Timer_Comm->stop();
    if (SessionKind == SessionReadRadio || SessionKind == SessionWriteRadio) engine_->StartExchange();
}

// A value outside 0 to 100 is reported and leaves the bar and the text as they were.
void FrmProgress::SetProgressValue(int rValue) {
    if (rValue < 0 || rValue > 100) {
        MsgBox("SetProgressValueError");
        return;
    }
    ProgressBar1->setValue(rValue);
    Label2->setText(QString::number(rValue) + "%");
    ProgressjustSize();
}

void FrmProgress::SetPhase(int textKey) {
    Label1->setText(LangText(textKey));
    ProgressjustSize();
    SetProgressValue(0);
}

// Ending a phase brings back text 99104, the one Form_Load began with, and sets the bar to 0 for
// the next pass.
void FrmProgress::ReadDataToWrite(bool rOver) { SetPhase(rOver ? 99104 : 99020); }

void FrmProgress::OrderDataToWrite(bool rOver) { SetPhase(rOver ? 99104 : 99021); }

void FrmProgress::CommandCancel_Click() {
    // Cancel can come before the first tick; stopping the timer then keeps the exchange from
    // starting after the abort.
    Timer_Comm->stop();
    engine_->Abort();
}

// Does not call QDialog::reject(), so Escape alone leaves the window open until the engine closes
// it.
void FrmProgress::reject() { CommandCancel_Click(); }

// Goes straight to done(), because reject() would abort instead of closing. The dialog result is
// Rejected even after a successful exchange, so callers cannot judge success by it.
void FrmProgress::CloseByLink() { QDialog::done(QDialog::Rejected); }

}  // namespace vq
