// The main window's layout: its place on the screens, kept between runs, and the
// splitter between the tree and the grids.
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTreeWidget>

#include "lists/gui/list_grid_view.h"
#include "mainwindow/gui/frm_main.h"
#include "mainwindow/program_version.h"
#include "mainwindow/window_placement.h"
#include "platform/gui/twips.h"

namespace vq {

namespace {

// Restores, fits and stores the window's place, and divides its inside between the tree, the
// splitter and the grids. ApplyPlacement sets the stored place and leaves placementPending_ on;
// the show, move and resize events then repeat the fit until the frame's decorations can be
// measured. Inside the window SizeControls does the dividing, from the splitter position in
// splitterLeft_, and is reached through the event filter when the central area is resized or a
// splitter drag ends. Positions are kept in twips and turned into pixels when widgets are placed.
constexpr double kSplitterMargin = 30;
constexpr double kGridGap = 40;
constexpr double kTrailingSlack = 350;
constexpr double kMinWindowWidth = 3000;
const char* const kSettingsGroup = "Settings";

// QSettings cannot be copied; returning the temporary works because it is built directly in the
// caller's variable.
QSettings PlacementStore() { return QSettings(kProgramTitle, kProgramTitle); }

// The primary screen comes first because ApplyPlacement takes the front area for a window without
// a stored place. The list is empty when there are no screens.
QList<QRect> ScreensAvailableAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) areas << s->availableGeometry();
    return areas;
}

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

// Can be replaced to supply other areas, or left empty, which counts as no screens known.
std::function<QList<QRect>()> FrmMain::AvailableScreenAreas = ScreensAvailableAreas;

void FrmMain::ApplyPlacement() {
    QSettings store = PlacementStore();
    store.beginGroup(kSettingsGroup);
    // The first place fills the primary screen's available area, so that the
    // whole window, status bar included, shows beside the desktop's panels.
    const QList<QRect> areas = AvailableScreenAreas ? AvailableScreenAreas() : QList<QRect>();
    const QRect first = areas.isEmpty() ? QRect(0, 0, 1024, 768) : areas.front();
    // Each value has its own default, so a store that holds just some of them still gives a
    // complete place.
    const double left = store.value("MainLeft", PixelsToTwips(first.x())).toDouble();
    const double top = store.value("MainTop", PixelsToTwips(first.y())).toDouble();
    const double width = store.value("MainWidth", PixelsToTwips(first.width())).toDouble();
    const double height = store.value("MainHeight", PixelsToTwips(first.height())).toDouble();
    setMinimumWidth(TwipsToPixels(kMinWindowWidth));
    move(TwipsToPixels(left), TwipsToPixels(top));
    resize(TwipsToPixels(width), TwipsToPixels(height));
    placementPending_ = true;
    // With no stored left edge the place is a default one, and FitWindowFrame is told so through
    // placeInside_.
    placeInside_ = !store.contains("MainLeft");
    FitFrameOnScreens();
}

// Returns whether the decorations could be measured; while they are all zero the callers keep the
// placement pending and try again.
bool FrmMain::FitFrameOnScreens() {
    // move() places the frame, resize() sizes the inside: the frame adds the
    // decorations, known once the window manager has framed the window.
    const QRect frame = frameGeometry();
    const QMargins decorations(geometry().left() - frame.left(), geometry().top() - frame.top(),
                               frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    std::vector<ScreenRect> areas;
    if (AvailableScreenAreas)
        for (const QRect& r : AvailableScreenAreas()) areas.push_back(ToScreenRect(r));
    const ScreenRect fitted = FitWindowFrame(ToScreenRect(frame), areas, placeInside_);
    // Once a fit has shifted the frame, the flag stays on for the later passes.
    if (fitted.left != frame.left() || fitted.top != frame.top()) placeInside_ = true;
    if (!(fitted == ToScreenRect(frame))) {
        move(fitted.left, fitted.top);
        // The fitted size includes the decorations but resize() wants the inside: a fitted height
        // of 768 with 30 above and 8 below gives 730.
        resize(std::max(fitted.width - decorations.left() - decorations.right(), 1),
               std::max(fitted.height - decorations.top() - decorations.bottom(), 1));
    }
    return !decorations.isNull();
}

void FrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Clearing the flag ends the fitting, so that later moves and resizes by the user are left
    // alone.
    if (placementPending_ && FitFrameOnScreens()) placementPending_ = false;
}

void FrmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (placementPending_ && isVisible() && FitFrameOnScreens()) placementPending_ = false;
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (placementPending_ && isVisible() && FitFrameOnScreens()) placementPending_ = false;
}

void FrmMain::StorePlacement() {
    // A minimized window leaves the values stored before as they are.
    if (isMinimized()) return;
    QSettings store = PlacementStore();
    store.beginGroup(kSettingsGroup);
    // The position of the frame and the size of the window, as move() and
    // resize() take them back.
    store.setValue("MainLeft", QString::number(std::lround(PixelsToTwips(x()))));
    store.setValue("MainTop", QString::number(std::lround(PixelsToTwips(y()))));
    store.setValue("MainWidth", QString::number(std::lround(PixelsToTwips(width()))));
    store.setValue("MainHeight", QString::number(std::lround(PixelsToTwips(height()))));
}

// Takes the wanted splitter position in twips and hands the clamped one back through x, besides
// keeping it in splitterLeft_.
void FrmMain::SizeControls(double& x) {
    // Before the window is first shown the area has no size yet to clamp to.
    if (central_->isVisible()) {
        const double width = PixelsToTwips(central_->width());
        if (x > width - kSplitterMargin) x = width - kSplitterMargin;
        // The left limit is applied last, so it wins in a very narrow area: at a width of 50, x
        // becomes 20 and then 30.
        if (x < kSplitterMargin) x = kSplitterMargin;
    }
    splitterLeft_ = x;

    const int treeWidth = TwipsToPixels(x);
    const int gridLeft = TwipsToPixels(x + kGridGap);
    const int gridWidth = std::max(central_->width() - gridLeft, 0);
    const int treeHeight = central_->height();
    tvTreeView->setGeometry(0, 0, treeWidth, treeHeight);
    imgSplitter->setGeometry(treeWidth, 0, std::max(gridLeft - treeWidth, 2), treeHeight);
    const int gridHeight = std::max(treeHeight - TwipsToPixels(30), 0);
    for (ListGridView* g : MSFlexGrid1) {
        g->setGeometry(gridLeft, 0, gridWidth, gridHeight);
        const int fixed = g->FixedColumnsWidth();
        // The last column takes what the fixed ones leave. With a grid of 800 pixels, fixed
        // columns of 500 and a slack of 23 it gets 277; it never goes below 0.
        g->SetTrailingColumnWidth(gridWidth < fixed ? 0
                                                    : std::max(gridWidth - fixed - TwipsToPixels(kTrailingSlack), 0));
    }
}

void FrmMain::Form_Resize() {
    double x = splitterLeft_;
    SizeControls(x);
    // Counted after SizeControls, as it depends on the new grid height. These two lists are the
    // ones whose rows can be moved, and ScrollRowIntoView works from this count.
    if (CurrentListType == 0 || CurrentListType == 2) VisibleRowCount = Grid(CurrentListType)->CountVisibleRows();
}

// During a drag just this marker moves; the tree and the grids keep their sizes until the button
// is released.
void FrmMain::imgSplitter_MouseDown(double, double) {
    const QRect h = imgSplitter->geometry();
    picSplitter->setGeometry(h.x(), h.y(), std::max(h.width() / 2, 2), std::max(h.height() - TwipsToPixels(20), 0));
    picSplitter->show();
    picSplitter->raise();
    splitterMoving_ = true;
}

void FrmMain::imgSplitter_MouseMove(double x, double) {
    if (!splitterMoving_) return;
    const double half = PixelsToTwips(central_->width()) / 2;
    // x is measured from the splitter, which stands still during the drag, so its position is
    // added. In an area 9000 twips wide, a splitter at 3000 and x at 2000 give 5000, cut to the
    // half, 4500.
    double p = PixelsToTwips(imgSplitter->x()) + x;
    if (p < kSplitterMargin) p = kSplitterMargin;
    if (p > half) p = half;
    picSplitter->move(TwipsToPixels(p), picSplitter->y());
}

void FrmMain::imgSplitter_MouseUp(double, double) {
    if (!splitterMoving_) return;
    double x = PixelsToTwips(picSplitter->x());
    SizeControls(x);
    picSplitter->hide();
    splitterMoving_ = false;
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // The grid area changes with the window and with the tool and status bars.
    if (watched == central_ && event->type() == QEvent::Resize) Form_Resize();
    if (watched == imgSplitter) {
        auto* m = dynamic_cast<QMouseEvent*>(event);
        if (m && m->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress) {
            imgSplitter_MouseDown(PixelsToTwips(m->position().x()), PixelsToTwips(m->position().y()));
            return true;
        }
        // A move event carries no button of its own, so the left button cannot be tested here;
        // splitterMoving_ tells whether a drag is on.
        if (m && event->type() == QEvent::MouseMove) {
            imgSplitter_MouseMove(PixelsToTwips(m->position().x()), PixelsToTwips(m->position().y()));
            return true;
        }
        if (m && m->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonRelease) {
            imgSplitter_MouseUp(PixelsToTwips(m->position().x()), PixelsToTwips(m->position().y()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace vq
