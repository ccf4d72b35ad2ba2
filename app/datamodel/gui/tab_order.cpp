#include "datamodel/gui/tab_order.h"

#include <QPoint>
#include <QWidget>
#include <algorithm>

namespace vq {

QWidget* ChainTabsByRows(QWidget* previous, const std::vector<std::vector<QWidget*>>& sections) {
    for (std::vector<QWidget*> section : sections) {
        if (section.empty()) continue;
        // Places in the section's window, so that controls of nested frames
        // compare.
        QWidget* window = section.front()->window();
        auto at = [window](const QWidget* w) { return w->mapTo(window, QPoint(0, 0)); };
        // Top to bottom, then cut into rows: a row takes every control that
        // starts above the bottom of its first (so the buttons between two
        // tall lists belong to the lists' row); each row left to right.
        std::stable_sort(section.begin(), section.end(),
                         [&](const QWidget* a, const QWidget* b) { return at(a).y() < at(b).y(); });
        for (auto rowStart = section.begin(); rowStart != section.end();) {
            const int bottom = at(*rowStart).y() + (*rowStart)->height();
            auto rowEnd = std::find_if(rowStart, section.end(), [&](const QWidget* w) { return at(w).y() >= bottom; });
            std::stable_sort(rowStart, rowEnd,
                             [&](const QWidget* a, const QWidget* b) { return at(a).x() < at(b).x(); });
            rowStart = rowEnd;
        }
        for (QWidget* w : section) {
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    return previous;
}

std::vector<QWidget*> TabStopsOf(const QWidget* parent) {
    std::vector<QWidget*> stops;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if ((w->focusPolicy() & Qt::TabFocus) != 0) stops.push_back(w);
    return stops;
}

}  // namespace vq
