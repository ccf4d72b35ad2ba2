/*
 * Fits a wanted window frame onto the available screen areas. FitWindowFrame picks the area with
 * the largest overlap, decides whether enough of the window shows there to be grabbed, then cuts
 * the size and, where needed, shifts the position. It works on its arguments alone and keeps no
 * state.
 */
#include "mainwindow/window_placement.h"

#include <algorithm>

namespace vq {
namespace {

// What must show of a window for the user to reach it and drag it back: a
// stretch of its title bar.
constexpr int kGripWidth = 100;
constexpr int kGripHeight = 30;

ScreenRect Overlap(const ScreenRect& a, const ScreenRect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    // Negative extents become 0; otherwise two rectangles apart in both directions would multiply
    // to a positive area.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

long long AreaOf(const ScreenRect& r) { return static_cast<long long>(r.width) * r.height; }

}  // namespace

ScreenRect FitWindowFrame(const ScreenRect& wanted, const std::vector<ScreenRect>& areas, bool inside) {
    if (areas.empty()) return wanted;
    const ScreenRect* target = &areas.front();
    ScreenRect best;
    for (const ScreenRect& area : areas) {
        const ScreenRect o = Overlap(wanted, area);
        if (AreaOf(o) > AreaOf(best)) {
            best = o;
            target = &area;
        }
    }
    // A window smaller than the grip need only show its full size. The tests against 0 reject an
    // empty overlap when the wanted size is itself 0.
    const bool reachable = best.width >= std::min(kGripWidth, wanted.width) &&
                           best.height >= std::min(kGripHeight, wanted.height) && best.width > 0 && best.height > 0;
    if (!reachable) target = &areas.front();

    ScreenRect frame = wanted;
    frame.width = std::clamp(frame.width, 1, std::max(target->width, 1));
    frame.height = std::clamp(frame.height, 1, std::max(target->height, 1));
    if (!reachable || inside) {
        // The size is cut first so that the frame fits between these limits: 800 wide at 1500 in
        // an area from 0 to 1920 moves to 1120.
        frame.left = std::clamp(frame.left, target->left, target->left + target->width - frame.width);
        frame.top = std::clamp(frame.top, target->top, target->top + target->height - frame.height);
    }
    return frame;
}

}  // namespace vq
