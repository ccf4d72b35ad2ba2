// Windows of a fixed layout on a screen smaller than the layout (a small
// laptop, or a high-density one at a scale factor of 2): the layout scrolls
// inside the window while the button row stays in view.
#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QScrollArea;

class QWidget;

namespace vq {

// What a window manager's frame and title bar take around a window.
inline constexpr int kFrameAllowanceWidth = 16;
inline constexpr int kFrameAllowanceHeight = 48;

// When the window's size (with the frame allowance) exceeds the available
// area of its screen, moves every child but `buttonRow` (direct children of
// the window, OK and Cancel among them) into a scroll area that fills the
// window above them, shrinks the window to the area and keeps the buttons at
// the same distance from its bottom right. Tab order and visibility stay as
// they were. Call it when the window is built; does nothing when it fits.
void FitWindowToScreen(QWidget* window, const QList<QWidget*>& buttonRow);

// A window laid out by a layout, whose body (the part above its buttons)
// sits in `scroll` (frameless, the body resizable): sizes the scroll area to
// show the whole body where the screen has room, and less, with scroll bars,
// where it has not. Call it when the captions are set.
void FitScrollToScreen(QWidget* window, QScrollArea* scroll);
// A frameless scroll area around `body` for FitScrollToScreen.
QScrollArea* NewBodyScroll(QWidget* body);

// A window that the user may resize: no larger than the available area of
// its screen (its own scroll bars show the rest).
void LimitToScreen(QWidget* window);

// What a title bar takes beside the title at scale 1: the window's icon and
// three buttons (minimise, maximise, close), with the frame's padding.
inline constexpr int kTitleBarAllowance = 150;

// The width a title bar needs to show `title` whole: the title in the title
// bar's font (the platform theme's where it names one, else the
// application's), measured bold as most title bars draw it, and the frame's
// icon and buttons.
int TitleBarWidth(const QString& title);

// Makes the window at least as wide as its title bar needs for the title
// (call it after the title is set).
void KeepTitleWhole(QWidget* window);

// Widens each drop-down list of the window whose widest entry would be cut,
// as far as the free room to its right in its parent allows (never over a
// neighbour). Call it after the lists are filled; widths only grow.
void WidenChoicesToEntries(QWidget* window);
// The width a drop-down list needs to show its widest entry whole.
int ChoiceWidthForEntries(const QComboBox* box);

}  // namespace vq
