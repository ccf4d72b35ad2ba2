#include "platform/gui/qt_message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/gui/fit_to_screen.h"

namespace vq {
namespace {

// A window a message may belong to: shown, and a main window or a dialog (not
// a small tool window such as the progress window, which closes on its own).
bool CanOwnMessages(const QWidget* w) {
    if (!w || !w->isWindow() || !w->isVisible()) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// The last window that could own messages to become active (message boxes
// aside). Right after a window or a message box closes no window is active
// until the window manager says which one is, and a message shown then still
// belongs to the window under it.
class ActivationWatch : public QObject {
public:
    QPointer<QWidget> lastActive;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (CanOwnMessages(w) && !qobject_cast<QMessageBox*>(w)) lastActive = w;
        }
        return false;
    }
};

QPointer<ActivationWatch> g_watch;

// The window that raised the message: the active one, or the one a tool
// window above it belongs to; else the last one active that is still shown.
QWidget* MessageOwner() {
    for (QWidget* w = QApplication::activeWindow(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (CanOwnMessages(w)) return w;
    if (g_watch && CanOwnMessages(g_watch->lastActive)) return g_watch->lastActive;
    return nullptr;
}

// A message box as wide as its title, centred over its owner (or the screen)
// and kept inside the screen's available area.
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Call it once the title is set.
    void WidenToTitle() {
        // The box sizes itself to its contents when it is shown: its button
        // row, which spans the box, holds the title's width.
        if (auto* row = findChild<QDialogButtonBox*>()) row->setMinimumWidth(TitleBarWidth(windowTitle()));
    }

protected:
    // The box learns its size from its text only when it is shown, so it is
    // placed then, before it appears.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        PlaceOverOwner();
    }

private:
    void PlaceOverOwner() {
        const QWidget* owner = parentWidget();
        const QScreen* screen = owner ? owner->screen() : this->screen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
        // What the frame adds around the box, as far as it is known yet.
        const QSize frame = frameGeometry().size() - size();
        const QSize outer = size() + frame;
        QPoint at(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
        move(at);
    }
};

// The most characters a line of a box may need without a place to break it.
constexpr qsizetype kLongestRun = 40;

// The text with an invisible break opportunity (a zero-width space) at least
// every kLongestRun characters of a run that offers none, such as a damaged
// name without a blank: the box wraps it inside its width instead of
// growing past the screen or cutting the line at its right edge.
QString WithBreaks(const QString& text) {
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QString out;
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; end = lines.toNextBoundary()) {
        qsizetype run = 0;
        for (qsizetype i = start; i < end; ++i) {
            const QChar c = text[i];
            if (run >= kLongestRun && !c.isLowSurrogate() && !c.isMark()) {
                out += QChar(0x200B);
                run = 0;
            }
            out += c;
            ++run;
        }
        start = end;
    }
    return out;
}

}  // namespace

MsgResult QtMessageService::Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    PlacedMessageBox box(MessageOwner());
    box.setTextFormat(Qt::PlainText);
    box.setText(WithBreaks(QString::fromStdString(text)));
    box.setWindowTitle(title.empty() ? QStringLiteral("VQ_RK8") : QString::fromStdString(title));
    box.WidenToTitle();
    switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok: return MsgResult::Ok;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Retry: return MsgResult::Retry;
        default: return MsgResult::Cancel;
    }
}

void InstallQtMessageService() {
    static QtMessageService service;
    if (!g_watch && qApp) {
        g_watch = new ActivationWatch;
        g_watch->setParent(qApp);
        qApp->installEventFilter(g_watch);
    }
    SetMessageService(&service);
}

}  // namespace vq
