// Runs a PortDriver inside the Qt event loop: a socket notifier watches the
// port while a reply is awaited and a timer fires at the driver's deadline,
// so windows repaint and timers tick during a transfer.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;

namespace vq {

class PortDriver;

class QtPortWatcher : public QObject {
    Q_OBJECT
public:
    // Watches `driver` for its life; the driver must outlive the watcher.
    explicit QtPortWatcher(PortDriver& driver, QObject* parent = nullptr);
    ~QtPortWatcher() override;

private:
    void Sync();

    PortDriver& driver_;
    QPointer<QSocketNotifier> notifier_;
    QTimer timer_;
};

}  // namespace vq
