// What the record editors' boxes count as being left.
#pragma once

#include <QEvent>
#include <QFocusEvent>

namespace vq {

// The focus leaving a box for another control. Leaving for another window
// (a message box) or a pop-up is not leaving the box.
inline bool IsBoxLeft(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace vq
