#include "datamodel/gui/entry_selection.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vq {
namespace {

// Watches the application's events rather than the box's: the focus-in comes
// while the box's own filters run, where installing another one on the box
// would make them run twice.
class EntryPressGuard : public QObject {
public:
    using QObject::QObject;

    // One for the application, which it goes with.
    static EntryPressGuard* Instance() {
        static QPointer<EntryPressGuard> guard;
        if (!guard) {
            guard = new EntryPressGuard(qApp);
            qApp->installEventFilter(guard);
        }
        return guard;
    }

    // The mouse press under way gave `box` the focus.
    void Arm(QLineEdit* box) {
        armed_ = box;
        swallowing_ = nullptr;
        // The press follows the focus-in at once; a focus the mouse gave
        // without a press (the wheel) leaves nothing pending.
        QTimer::singleShot(0, this, [this] { armed_ = nullptr; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (armed_ && watched == armed_) {
                    swallowing_ = armed_;
                    armed_ = nullptr;
                    return true;
                }
                break;
            case QEvent::MouseMove: return swallowing_ && watched == swallowing_;
            case QEvent::MouseButtonRelease:
                if (swallowing_ && watched == swallowing_) {
                    swallowing_ = nullptr;
                    return true;
                }
                break;
            default: break;
        }
        return false;
    }

private:
    QPointer<QLineEdit> armed_;
    QPointer<QLineEdit> swallowing_;
};

}  // namespace

void SelectWholeText(QLineEdit* box, const QEvent* focusIn) {
    box->selectAll();
    if (focusIn && focusIn->type() == QEvent::FocusIn &&
        static_cast<const QFocusEvent*>(focusIn)->reason() == Qt::MouseFocusReason)
        EntryPressGuard::Instance()->Arm(box);
}

}  // namespace vq
