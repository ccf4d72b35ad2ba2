// Acts on a message box once it is up, as the person reading it would: for
// window tests that show messages through the Qt message service, whose
// boxes run their own event loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <utility>

namespace vq::test {

// While it lives, runs `act` on the first message box that is shown.
class MessageBoxWatch {
public:
    explicit MessageBoxWatch(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
        poll_.setInterval(1);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            poll_.stop();
            act_(*box);
        });
        poll_.start();
    }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

private:
    std::function<void(QMessageBox&)> act_;
    QTimer poll_;
};

}  // namespace vq::test
