/*
 * Makes windows fit the screen they open on and their captions fit the widgets that show them.
 * Windows placed by fixed geometry have their children moved into a scroll area above the button
 * row; windows run by a layout get a body scroll area whose minimum size is worked out from size
 * hints. Screen limits come from the available area less the frame allowances, and a window
 * without a screen is left alone. Sizes are read from the widgets as they stand, so geometry,
 * captions and list entries must be set first.
 */
#include "platform/gui/fit_to_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>

namespace vq {
namespace {

constexpr int kMargin = 8;

// A child not shown yet because its window is still being built also reports isHidden(), so the
// explicit flag is needed to tell it from one hidden on purpose.
bool ExplicitlyHidden(const QWidget* w) { return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden(); }

}  // namespace

// The style adds its frame and arrow to the widest text; an empty list gives the width of these
// alone.
int ChoiceWidthForEntries(const QComboBox* box) {
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QSize text(widest, box->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width();
}

namespace {

void WidenToEntries(QComboBox* box) {
    const int need = ChoiceWidthForEntries(box);
    if (need <= box->width() || !box->parentWidget()) return;
    int limit = box->parentWidget()->width() - kMargin;
    const QRect at = box->geometry();
    for (QObject* o : box->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == box || other->isWindow() || ExplicitlyHidden(other)) continue;
        const QRect r = other->geometry();
        // Only widgets that share some height with the box and start at or beyond its right edge
        // limit it.
        if (r.bottom() < at.top() || r.top() > at.bottom() || r.left() < at.right()) continue;
        limit = std::min(limit, r.left() - 4);
    }
    // With the box at x 10, a neighbour at 200 and a parent 300 wide, the limit is 196, so a need
    // of 220 gives 186. A result below the present width is dropped.
    const int width = std::min(need, limit - at.x());
    if (width > box->width()) box->resize(width, box->height());
}

}  // namespace

void FitWindowToScreen(QWidget* window, const QList<QWidget*>& buttonRow) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->size();
    const QSize room(area.width() - kFrameAllowanceWidth, area.height() - kFrameAllowanceHeight);
    if (size.width() <= room.width() && size.height() <= room.height()) return;
    // A layout that scrolls up and down keeps its width beside the scroll bar
    // where the screen has room for both.
    const int bar = size.height() > room.height() ? window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // An 800 by 700 window on a 1024 by 600 area has room for 1008 by 552; with a 16 pixel scroll
    // bar it becomes 816 by 552.
    const QSize fitted(std::min(size.width() + bar, room.width()), std::min(size.height(), room.height()));

    // The band of the button row, from the top of its highest button down.
    int rowTop = size.height();
    int rowBottom = 0;
    int rowLeft = size.width();
    for (const QWidget* b : buttonRow) {
        rowTop = std::min(rowTop, b->y());
        rowBottom = std::max(rowBottom, b->geometry().bottom());
        rowLeft = std::min(rowLeft, b->x());
    }
    // Where the layout goes on beside or below the row (a frame under the
    // buttons), all of it scrolls and the row moves to the window's foot.
    bool besideOrBelow = false;
    for (const QObject* o : window->children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (child && !child->isWindow() && !buttonRow.contains(const_cast<QWidget*>(child)) &&
            child->geometry().bottom() >= rowTop)
            besideOrBelow = true;
    }
    const int contentHeight = besideOrBelow ? size.height() : std::max(rowTop - kMargin, 0);
    const int bottomGap = besideOrBelow ? kMargin : size.height() - rowBottom - 1;
    // QRect::bottom() is the last row inside, hence the ones. In an 800 by 700 window fitted to
    // 552, buttons from 660 to 684 have a gap of 15 and a height of 25, so they move to 512, up by
    // 148.
    const int newRowTop = fitted.height() - bottomGap - (rowBottom - rowTop + 1);
    const int shiftUp = rowTop - newRowTop;
    const int scrollHeight = besideOrBelow ? newRowTop - kMargin : newRowTop;
    // The row follows the right edge inwards, but its leftmost button stops at the margin.
    const int shiftLeft = std::clamp(size.width() - fitted.width(), 0, std::max(rowLeft - kMargin, 0));
    // Non-zero only when the window grew for the scroll bar; the buttons then keep their distance
    // from the right edge.
    const int shiftRight = std::max(fitted.width() - size.width(), 0);

    // The focus chain as built, to be laid again after the move.
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) chain << w;

    auto* content = new QWidget;
    content->setObjectName("FitContent");
    const QObjectList children = window->children();  // a copy: the moves change the list
    for (QObject* o : children) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || buttonRow.contains(child)) continue;
        const bool hidden = child->testAttribute(Qt::WA_WState_ExplicitShowHide) && child->isHidden();
        const QRect place = child->geometry();
        // Reparenting hides a widget and resets its position, so place and visibility are read
        // before and put back after.
        child->setParent(content);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    // The scroll area does not resize its content here, so this size sets the scroll range.
    content->setFixedSize(size.width(), contentHeight);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName("FitScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(content);
    scroll->setGeometry(0, 0, fitted.width(), std::max(scrollHeight, 0));
    // Created last, the scroll area would otherwise lie over the buttons.
    scroll->lower();
    for (QWidget* b : buttonRow) b->move(b->x() - shiftLeft + shiftRight, b->y() - shiftUp);

    // A fixed-size window ignores a plain resize, so both its limits must move.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(fitted);
    else
        window->resize(fitted);
    // Reparenting takes widgets out of the focus chain; linking the saved neighbours pair by pair
    // restores it.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void WidenChoicesToEntries(QWidget* window) {
    for (QComboBox* box : window->findChildren<QComboBox*>())
        if (!box->isEditable() && !ExplicitlyHidden(box)) WidenToEntries(box);
}

// The scroll area takes ownership of the body but has no parent itself; the caller must place it
// in a window.
QScrollArea* NewBodyScroll(QWidget* body) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName("FitScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    return scroll;
}

void FitScrollToScreen(QWidget* window, QScrollArea* scroll) {
    const QScreen* screen = window->screen();
    if (!screen || !window->layout() || !scroll->widget()) return;
    const QRect area = screen->availableGeometry();
    const QSize body = scroll->widget()->sizeHint();
    // Holding the scroll area at the full body size makes the layout's hint below count the whole
    // body, so the difference is what surrounds it. The final minimum replaces this one.
    scroll->setMinimumSize(body);
    // What the rest of the window takes: its buttons, margins and spacing.
    const QSize whole = window->layout()->sizeHint();
    const QSize rest(std::max(whole.width() - body.width(), 0), std::max(whole.height() - body.height(), 0));
    // A body 700 high with 60 around it on a 600 high area gets 600 - 48 - 60 = 492, and the width
    // then grows by the scroll bar.
    const int height = std::min(body.height(), area.height() - kFrameAllowanceHeight - rest.height());
    const int bar = height < body.height() ? window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int width = std::min(body.width() + bar, area.width() - kFrameAllowanceWidth - rest.width());
    scroll->setMinimumSize(std::max(width, 0), std::max(height, 0));
}

void LimitToScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Each side is capped separately: 1200 by 500 on a 1024 by 600 area becomes 1008 by 500.
    window->resize(std::min(window->width(), area.width() - kFrameAllowanceWidth),
                   std::min(window->height(), area.height() - kFrameAllowanceHeight));
}

int TitleBarWidth(const QString& title) {
    // The application keeps the theme's title-bar font under this class name.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarAllowance;
}

void KeepTitleWhole(QWidget* window) {
    // A window whose own font is the larger one is measured in that too.
    const int need = std::max(TitleBarWidth(window->windowTitle()),
                              window->fontMetrics().horizontalAdvance(window->windowTitle()) + kTitleBarAllowance);
    // The maximum wins over the title: a need of 420 with a maximum of 400 sets 400, so a
    // fixed-size window keeps its width.
    if (window->minimumWidth() < need) window->setMinimumWidth(std::min(need, window->maximumWidth()));
    if (window->width() < need) window->resize(need, window->height());
}

}  // namespace vq
