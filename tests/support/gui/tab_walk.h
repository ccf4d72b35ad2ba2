// Walks a window with the Tab key as a user would and checks the order
// against the layout: the controls of one frame or group come row by row, top
// to bottom, and left to right within a row.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace vq::test {

// The controls the focus visits from the one that has it, by Tab, until one
// comes round again (at most `limit`).
inline std::vector<QWidget*> WalkTab(int limit = 300) {
    std::vector<QWidget*> walked;
    QWidget* w = QApplication::focusWidget();
    while (w && walked.size() < static_cast<size_t>(limit) &&
           std::find(walked.begin(), walked.end(), w) == walked.end()) {
        walked.push_back(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    }
    return walked;
}

inline QStringList Names(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets) names << w->objectName();
    return names;
}

// The first step of the walk that goes back against the reading order within
// one parent ("a -> b"), empty when there is none. Controls share a row when
// they overlap vertically.
inline QString FirstStepAgainstRows(const std::vector<QWidget*>& walked) {
    for (size_t i = 1; i < walked.size(); ++i) {
        const QWidget* a = walked[i - 1];
        const QWidget* b = walked[i];
        if (a->parentWidget() != b->parentWidget()) continue;
        const QRect ra = a->geometry(), rb = b->geometry();
        const bool sameRow = rb.top() < ra.bottom() && ra.top() < rb.bottom();
        const bool back = sameRow ? rb.left() < ra.left() : rb.bottom() < ra.top();
        if (back) return a->objectName() + " -> " + b->objectName();
    }
    return {};
}

}  // namespace vq::test
