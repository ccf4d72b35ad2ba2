/*
 * Keeps a notifier and a one-shot timer in step with the driver: each change the driver reports
 * runs Sync, and their signals call back into the driver.
 */
#include "radiolink/gui/qt_port_watcher.h"

#include <QSocketNotifier>
#include <algorithm>

#include "radiolink/port_driver.h"

namespace vq {

QtPortWatcher::QtPortWatcher(PortDriver& driver, QObject* parent) : QObject(parent), driver_(driver) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { driver_.OnDeadline(); });
    driver_.SetChangeHandler([this] { Sync(); });
    Sync();
}

QtPortWatcher::~QtPortWatcher() {
    // The handler captures this watcher, so the driver must drop it before the watcher is gone.
    driver_.SetChangeHandler(nullptr);
    delete notifier_;
}

void QtPortWatcher::Sync() {
    const bool attached = driver_.Attached();
    if (notifier_ && (!attached || notifier_->socket() != driver_.Handle())) {
        // Off before the descriptor closes; deleted once back in the loop, as
        // this may run inside the notifier's own signal.
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (attached && !notifier_) {
        notifier_ = new QSocketNotifier(driver_.Handle(), QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { driver_.OnReadable(); });
    }
    // Unread bytes would keep a notifier firing, so it is on only while the driver wants them.
    if (notifier_) notifier_->setEnabled(driver_.WantsRead());
    if (auto deadline = driver_.Deadline()) {
        // Rounded up so the timer does not fire early: 0.4 ms left becomes 1, and a deadline
        // already past is clamped to 0.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - PortDriver::Clock::now()).count();
        timer_.start(static_cast<int>(std::clamp<long long>(left, 0, 1 << 30)));
    } else {
        timer_.stop();
    }
}

}  // namespace vq
