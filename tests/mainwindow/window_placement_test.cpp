/*
 * Checks where a wanted window frame ends up on the known screen areas. Each table row hands a
 * frame and the areas to FitWindowFrame and compares the result. By default a frame that can still
 * be reached keeps its place and loses only excess size; the calls with a third argument of true
 * want it wholly inside an area.
 */
#include "mainwindow/window_placement.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(FitWindowFrame, KeepsWhatShowsAndBringsBackWhatDoesNot) {
    // A laptop screen with a panel at the top, and a second screen to its right.
    const ScreenRect primary{0, 28, 1366, 740};
    const ScreenRect second{1366, 0, 1920, 1080};
    // Rectangles are x, y, width, height. In the sliver row only 26 of 800 pixels show across, so
    // the frame moves back to end at the area's edges: 1366 - 800 = 566 and 28 + 740 - 400 = 368.
    struct Case {
        const char* name;
        ScreenRect wanted;
        std::vector<ScreenRect> areas;
        ScreenRect frame;
    } cases[] = {
        {"the first place: the available area", primary, {primary}, primary},
        {"inside the area: unchanged", {100, 100, 800, 500}, {primary}, {100, 100, 800, 500}},
        {"taller than the area: cut, not moved", {0, 28, 1366, 768}, {primary}, {0, 28, 1366, 740}},
        {"on the second screen: kept there", {1500, 50, 1200, 900}, {primary, second}, {1500, 50, 1200, 900}},
        {"too big for the second screen: cut to it", {1366, 0, 2500, 1200}, {primary, second}, {1366, 0, 1920, 1080}},
        {"partly off an edge but reachable: unchanged", {1000, 200, 800, 400}, {primary}, {1000, 200, 800, 400}},
        {"on a screen that is gone: onto the primary one", {1500, 50, 1200, 900}, {primary}, {166, 28, 1200, 740}},
        {"far off to the left and above", {-5000, -3000, 640, 480}, {primary, second}, {0, 28, 640, 480}},
        {"only a sliver shows", {1340, 700, 800, 400}, {primary}, {566, 368, 800, 400}},
        {"no screens known: unchanged", {-5000, 0, 10, 10}, {}, {-5000, 0, 10, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitWindowFrame(c.wanted, c.areas), c.frame) << c.name;

    // Wholly inside: a frame that grew by its decorations after it was placed.
    EXPECT_EQ(FitWindowFrame({407, 30, 337, 271}, {{40, 30, 700, 500}}, true), (ScreenRect{403, 30, 337, 271}));
    // Larger than the primary area both ways: cut to 1366 by 740, which leaves only its corner as
    // a place.
    EXPECT_EQ(FitWindowFrame({-2, -20, 1370, 790}, {primary, second}, true), primary);
    EXPECT_EQ(FitWindowFrame({1500, 50, 1200, 900}, {primary, second}, true), (ScreenRect{1500, 50, 1200, 900}));
}

}  // namespace
}  // namespace vq
