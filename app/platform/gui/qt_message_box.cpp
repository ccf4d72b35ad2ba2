#include "platform/gui/qt_message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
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
// and kept inside the screen's available area. A text too tall or too wide
// for the screen scrolls inside the box, above its buttons.
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Call it once the title is set.
    void WidenToTitle() {
        // The box sizes itself to its contents when it is shown: its button
        // row, which spans the box, holds the title's width (as far as the
        // screen has room for it).
        if (auto* row = findChild<QDialogButtonBox*>())
            row->setMinimumWidth(std::min(TitleBarWidth(windowTitle()), Room().width() - 2 * kMargin));
    }

protected:
    // The box learns its size from its text only when it is shown, so it is
    // fitted and placed then, before it appears.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        FitTextToScreen();
        PlaceOverOwner();
    }

    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // Whenever Qt sizes the box again it measures the text unwrapped; the
        // text in the scroll area stays wrapped to the area's width.
        if (scrolledText_ && !scrolledText_->wordWrap()) scrolledText_->setWordWrap(true);
        return handled;
    }

private:
    static constexpr int kMargin = 12;
    QLabel* scrolledText_ = nullptr;

    const QScreen* Screen() const {
        const QWidget* owner = parentWidget();
        return owner ? owner->screen() : screen();
    }
    // What the box may take of its screen, the window manager's frame aside.
    QSize Room() const {
        const QScreen* s = Screen();
        const QRect area = s ? s->availableGeometry() : QRect(0, 0, 640, 480);
        return {area.width() - kFrameAllowanceWidth, area.height() - kFrameAllowanceHeight};
    }

    // Moves the text into a scroll area as large as the screen leaves it
    // beside the icon and above the buttons, where the box as Qt sized it
    // does not fit the screen; every line of the text wraps to the area.
    void FitTextToScreen() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (scrolledText_ || !label || !layout() || !Screen()) return;
        const QSize room = Room();
        if (width() <= room.width() && height() <= room.height()) return;
        // The text's place in the box as Qt sized it.
        layout()->setGeometry(rect());
        const QSize rest = size() - label->size();
        const int most = std::max(room.width() - rest.width(), 4 * kMargin);
        const int tallest = std::max(room.height() - rest.height(), 2 * kMargin);
        label->setWordWrap(true);
        int textWidth = std::min(label->width(), most);
        int textHeight = label->heightForWidth(textWidth);
        if (textHeight > tallest) {
            // The scroll bar takes its width beside the text where there is
            // room for both.
            textWidth = std::min(label->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), most);
            textHeight = tallest;
        }
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("MessageScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        delete layout()->replaceWidget(label, scroll);
        scroll->setWidget(label);
        scroll->setFixedSize(textWidth, textHeight);
        // The box is up already: a new part of it shows only when told to,
        // and the layout counts it only then.
        scroll->show();
        scrolledText_ = label;
        // Qt sizes the box around the scroll area now.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
    }

    void PlaceOverOwner() {
        const QWidget* owner = parentWidget();
        const QScreen* screen = Screen();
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
    return ShowWithDetails(text, {}, buttons, icon, title);
}

MsgResult QtMessageService::ShowWithDetails(const std::string& text, const std::string& details, MsgButtons buttons,
                                            MsgIcon icon, const std::string& title) {
    PlacedMessageBox box(MessageOwner());
    box.setTextFormat(Qt::PlainText);
    box.setText(WithBreaks(QString::fromStdString(text)));
    // The details scroll in a text area of their own, below the buttons.
    if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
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
        case MsgButtons::YesNoDefaultNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        case MsgButtons::YesNoEscapeYes:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            // The close box gives the escape button too.
            box.setEscapeButton(QMessageBox::Yes);
            break;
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
