/*
 * Checks how the main window's list grids are shaped, labelled and repainted from the shared
 * codeplug. SetupGrids gives them their sizes and row numbers, RefillAllGrids leaves rows pending
 * until they are read, and ReShow_GridData or ShowContactPage brings one list up to date. Page,
 * switches and contacts are globals, so the fixture resets them after each test.
 */
#include "mainwindow/grid_refill.h"

#include <gtest/gtest.h>

#include "datamodel/codeplug.h"
#include "datamodel/defaults.h"
#include "datamodel/extended_switches.h"
#include "datamodel/progress.h"
#include "lists/list_grid.h"
#include "lists/list_state.h"
#include "lists/row_painter.h"
#include "mainwindow/grid_layout.h"
#include "support/temp_folder.h"

namespace vq {
namespace {

// Replaces the progress window by two counters, so a test can tell that each window opened was
// closed again.
struct CountingView : ProgressView {
    int opened = 0, closed = 0;
    void Open(const std::string&) override { ++opened; }
    void SetBar(int, int) override {}
    void ProcessEvents() override {}
    void Close() override { ++closed; }
};

class GridRefillTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    CountingView view;
    // The view that was installed before. TearDown must put it back, because the counting view
    // dies with the fixture.
    ProgressView* previous = nullptr;
    void SetUp() override {
        previous = SetProgressView(&view);
        InitAllData();
        SetupGrids();
    }
    void TearDown() override {
        SetProgressView(previous);
        ContactListPage = 0;
        CurrentListType = 0;
        ExtendedSwitches.fill(0);
        WorkingData().DigitalContactList.fill({});
    }
    // Marks the first contacts of a page valid, the pages counting from 0 with 20000 contacts
    // each: page 1 with 5000 sets indices 20000 to 24999. Earlier marks stay.
    static void UseContacts(int page, int count) {
        auto& list = WorkingData().DigitalContactList;
        for (int i = 0; i < count; ++i) list[static_cast<size_t>(page * 20000 + i)].Valid = 1;
    }
};

TEST_F(GridRefillTest, GridShapes) {
    // Rows include the header, so 4003 rows hold 4002 channels; the total below leaves the headers
    // out. Types 7, 10 and 11 are not in this table.
    struct Shape {
        int listType, rows, cols;
    } shapes[] = {{0, 4003, 13}, {1, 251, 5}, {2, 251, 8},     {3, 251, 11}, {4, 129, 4},  {5, 10001, 11},
                  {6, 257, 5},   {8, 257, 5}, {9, 101, 6},     {12, 101, 6}, {13, 102, 4}, {14, 2, 10},
                  {15, 251, 5},  {16, 33, 4}, {17, 20001, 11}, {18, 251, 3}, {19, 251, 7}};
    int32_t total = 0;
    for (int t = 0; t < kListTypeCount; ++t) total += MainGrid(t).Rows() - 1;
    EXPECT_EQ(total, 36932);
    for (const Shape& s : shapes) {
        EXPECT_EQ(MainGrid(s.listType).Rows(), s.rows) << s.listType;
        EXPECT_EQ(MainGrid(s.listType).Cols(), s.cols) << s.listType;
        EXPECT_EQ(MainGrid(s.listType).ColWidth(0), 800) << s.listType;
    }
    EXPECT_EQ(MainGrid(0).ColWidth(8), 3600);
    EXPECT_EQ(MainGrid(15).ColWidth(3), 16500);
    EXPECT_EQ(MainGrid(17).Text(20000, 0), "20000");
}

TEST_F(GridRefillTest, OptionalContactColumnsFollowTheSwitches) {
    // Width 0 hides a column. With the switches off, list 5 hides these five while list 17 shows
    // them.
    for (int c : {4, 6, 7, 8, 9}) EXPECT_EQ(MainGrid(5).ColWidth(c), 0) << c;
    for (int c : {4, 6, 7, 8, 9}) EXPECT_GT(MainGrid(17).ColWidth(c), 0) << c;
    ExtendedSwitches[0] = 1;
    ExtendedSwitches[1] = 2;
    ExtendedSwitches[4] = 1;
    // Columns 4, 6 and 9 now get a width, while 7, whose switch is still off, stays hidden.
    ApplyContactColumnWidths(MainGrid(5));
    EXPECT_EQ(MainGrid(5).ColWidth(4), 3500);
    EXPECT_EQ(MainGrid(5).ColWidth(6), 2000);
    EXPECT_EQ(MainGrid(5).ColWidth(7), 0);
    EXPECT_EQ(MainGrid(5).ColWidth(9), 3500);
    EXPECT_EQ(MainGridShape(5).widths[3], 3500);
}

TEST_F(GridRefillTest, RefillShowsFactoryChannelsAndPages) {
    RefillAllGrids();
    EXPECT_EQ(MainGrid(0).Text(1, 0), "1");
    EXPECT_FALSE(MainGrid(0).Text(1, 1).empty());
    EXPECT_FALSE(MainGrid(0).Text(2, 8).empty());
    EXPECT_TRUE(MainGrid(0).Text(3, 1).empty());
    EXPECT_TRUE(MainGrid(0).Redraw());
    EXPECT_FALSE(MainGrid(5).Redraw());  // repainted when it is shown
    ReShow_GridData(5);
    EXPECT_TRUE(MainGrid(5).Redraw());

    // Index 60000 is the first contact of page 3 (60000 / 20000), hence the row label 60001.
    WorkingData().DigitalContactList[60000].Valid = 1;
    WorkingData().DigitalContactList[60000].Name.Set("Sixty thousand");
    ShowContactPage(3);
    EXPECT_EQ(ContactListPage, 3);
    EXPECT_EQ(MainGrid(17).Text(1, 0), "60001");
    EXPECT_EQ(MainGrid(17).Text(1, 3), "Sixty thousand");
    // A new set-up keeps labelling the page that is shown.
    SetupGrids();
    EXPECT_EQ(MainGrid(17).Text(1, 0), "60001");
}

// A refill leaves rows to be painted when they are shown or read; what they
// show must be what painting them at once gives.
TEST_F(GridRefillTest, RowsPaintedWhenReadMatchAnImmediatePaint) {
    UseContacts(0, 20000);
    WorkingData().DigitalContactList[19999].Name.Set("Last of the page");
    WorkingData().Channels[1].Name.Set("Second");
    RefillAllGrids();
    // This has to come before any Text call, since reading a row paints it.
    for (int t = 0; t < kListTypeCount; ++t) EXPECT_TRUE(MainGrid(t).RowPending(MainGrid(t).Rows() - 1)) << t;

    // Rows 1 to 3 are read in each of these lists, so a list such as 14, with one data row, does
    // not fit here.
    for (int t : {0, 5, 13, 16, 17}) {
        ListGrid& grid = MainGrid(t);
        ListGrid now;
        now.Resize(grid.Rows(), grid.Cols());
        for (int32_t row : {1, 2, 3, grid.Rows() - 1}) {
            ShowListRow(t, row, now);
            for (int32_t c = 1; c < grid.Cols(); ++c)
                EXPECT_EQ(grid.Text(row, c), now.Text(row, c)) << t << " " << row << " " << c;
        }
    }
    EXPECT_EQ(MainGrid(17).Text(20000, 3), "Last of the page");
    EXPECT_EQ(MainGrid(0).Text(2, 8), "Second");
    // The loop read rows 1, 2, 3 and 20000 of this list; their neighbour is still unpainted, so
    // reading one row does not paint the page.
    EXPECT_TRUE(MainGrid(17).RowPending(19999));
}

TEST_F(GridRefillTest, ProgressWindowForBigPagesOnly) {
    UseContacts(0, 15000);
    // Page 0 holds 15000 contacts, above the limit of 10000. List 5 does not depend on that page.
    EXPECT_TRUE(GetShowPro_Main(17, 10000));
    EXPECT_TRUE(GetShowPro_Main(-1, 10000));
    EXPECT_FALSE(GetShowPro_Main(5, 10000));
    ReShow_GridData(17);
    EXPECT_EQ(view.opened, 1);
    EXPECT_EQ(view.closed, 1);
    EXPECT_FALSE(ProgressShown);
    RefillAllGrids();
    EXPECT_EQ(view.opened, 2);
    EXPECT_EQ(view.closed, 2);

    // Only the page shown is counted, so the 15000 contacts of page 0 no longer matter.
    ContactListPage = 1;
    UseContacts(1, 5000);
    EXPECT_FALSE(GetShowPro_Main(17, 10000));
    ReShow_GridData(17);
    EXPECT_EQ(view.opened, 2);
    UseContacts(1, 10000);
    // The limit must be exceeded: exactly 10000 is not enough, and index 30000 adds the 10001st
    // contact of page 1.
    EXPECT_FALSE(GetShowPro_Main(17, 10000));
    WorkingData().DigitalContactList[20000 + 10000].Valid = 1;
    EXPECT_TRUE(GetShowPro_Main(17, 10000));
}

}  // namespace
}  // namespace vq
