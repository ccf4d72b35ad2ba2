// Where the main window goes on the screens there are: its first place fills
// the primary screen's available area (without the panels and docks), and a
// kept place that a screen no longer shows is moved onto one.
#pragma once

#include <vector>

namespace vq {

// A rectangle in pixels of the desktop.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The window frame (decorations included) that `wanted` becomes on screens
// with the available areas `areas`, the primary screen's first. The frame is
// cut to the size of the area it lies on most; when less than a grip of it
// shows on every area, it is moved inside the primary area. `inside` moves it
// wholly inside the area it lies on most in any case. No areas: `wanted`.
ScreenRect FitWindowFrame(const ScreenRect& wanted, const std::vector<ScreenRect>& areas, bool inside = false);

}  // namespace vq
