/*
 * Gives each list grid its size and column widths and shows or hides the optional contact columns.
 * The shapes are fixed in a switch over the list type; only list type 5 also reads
 * ExtendedSwitches while its shape is built. The table of optional columns serves a grid already
 * laid out as well, so changed switches need no new layout.
 */
#include "mainwindow/grid_layout.h"

#include "datamodel/extended_switches.h"

namespace vq {
namespace {

// Entry i belongs to ExtendedSwitches[i]; col counts grid columns with the label column as 0.
struct OptionalColumn {
    int col;
    int width;
};
constexpr OptionalColumn kContactColumns[] = {{4, 3500}, {6, 2000}, {7, 3500}, {8, 3500}, {9, 3500}};

}  // namespace

GridShape MainGridShape(int listType) {
    switch (listType) {
        case 0: return {4003, 13, {1200, 1200, 1200, 800, 800, 1000, 1000, 3600, 3600, 1500, 1200}};
        case 1: return {251, 5, {1200, 0, 3500}};
        case 2: return {251, 8, {0, 0, 3500, 1200, 2000, 2000}};
        case 3: return {251, 11, {1500, 1000, 1200, 2000, 2000, 1200, 1200, 1500, 1200}};
        case 4: return {129, 4, {1200, 1500}};
        case 5: {
            GridShape s{10001, 11, {1200, 1800, 3600, 0, 1200, 0, 0, 0, 0}};
            // The widths begin at grid column 1, hence col - 1: with switch 1 on, widths[5]
            // becomes 2000, which is grid column 6.
            for (size_t i = 0; i < std::size(kContactColumns); ++i)
                if (ExtendedSwitches[i] != 0) s.widths[kContactColumns[i].col - 1] = kContactColumns[i].width;
            return s;
        }
        case 6:
        case 7:
        case 8: return {257, 5, {1200, 2000, 1500}};
        case 9:
        case 10: return {101, 6, {1200, 1000, 1000, 5500}};
        case 11: return {101, 6, {1200, 0, 1000, 5500}};
        case 12: return {101, 6, {0, 0, 0, 10500}};
        case 13: return {102, 4, {2200, 1000}};
        case 14: return {2, 10, {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500}};
        case 15: return {251, 5, {7680, 1200, 16500}};
        case 16: return {33, 4, {1200, 5000}};
        case 17: return {20001, 11, {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}};
        case 18: return {251, 3, {2200}};
        case 19: return {251, 7, {1200, 1200, 1200, 1200, 3500}};
        default: return {0, 0, {}};
    }
}

void ApplyContactColumnWidths(ListGrid& contactGrid) {
    for (size_t i = 0; i < std::size(kContactColumns); ++i) {
        const OptionalColumn& c = kContactColumns[i];
        // A column the grid does not have is skipped, so a grid with fewer columns is left as it
        // is there.
        if (c.col < contactGrid.Cols()) contactGrid.SetColWidth(c.col, ExtendedSwitches[i] != 0 ? c.width : 0);
    }
    contactGrid.Reset();
}

}  // namespace vq
