// Runs the event loop until a condition holds. QTRY_VERIFY sleeps 10 ms
// between its rounds, which an exchange of thousands of frames with the
// simulated radio cannot afford; this loop runs the events without pause.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace vq::test {

// True when `done` held before `timeoutMs` passed.
inline bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return done();
}

}  // namespace vq::test
