/*
 * Checks that a list grid fills its rows lazily: rows marked as pending get their texts from a row
 * source when a cell is first read or written. A small table that counts its paints stands in for
 * the records, and an observer counts what the view is told. Together they show that a row is
 * painted once per marking, from the data as it is at that moment, and without a report to the
 * view.
 */
#include "lists/list_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq {
namespace {

// A row source over a plain table that counts its paints, standing for the
// records a main grid shows.
struct Source {
    // Entry 0 belongs to the heading row and stays empty, so a grid row can be used directly as
    // the index.
    std::vector<std::string> names{"", "one", "two", "three"};
    int paints = 0;
    // The returned function refers to this object, so the Source has to outlive the grid's use of
    // it.
    ListGrid::RowSource Get() {
        return [this](int32_t row, ListGrid& g) {
            ++paints;
            g.SetText(row, 1, names[static_cast<size_t>(row)]);
            g.SetText(row, 2, names[static_cast<size_t>(row)].empty() ? "" : "used");
            // The source reports its row itself; during a paint caused by a read, the grid must
            // hold this report back.
            g.RowsChanged(row, row);
        };
    }
};

struct Events : ListGrid::Observer {
    int resets = 0, rows = 0;
    void GridReset() override { ++resets; }
    void GridRowsChanged(int32_t, int32_t) override { ++rows; }
};

class PendingRowsTest : public ::testing::Test {
protected:
    ListGrid grid;
    Source source;
    Events events;
    void SetUp() override {
        grid.Resize(4, 3);
        grid.SetText(0, 1, "Name");
        // Column 0 holds the row labels, which the source does not paint.
        for (int32_t r = 1; r < 4; ++r) grid.SetText(r, 0, std::to_string(r));
        grid.SetRowSource(source.Get());
        grid.SetObserver(&events);
    }
};

TEST_F(PendingRowsTest, RowsArePaintedFromTheDataOfTheFirstRead) {
    grid.MarkRowsPending(-5, 99);  // clamped to the data rows
    EXPECT_FALSE(grid.RowPending(0));
    EXPECT_EQ(grid.Text(0, 1), "Name");
    EXPECT_EQ(grid.Text(2, 0), "2");  // labels stay and paint nothing
    EXPECT_EQ(source.paints, 0);

    source.names[2] = "changed before the read";
    EXPECT_EQ(grid.Text(2, 1), "changed before the read");
    EXPECT_EQ(grid.Text(2, 2), "used");
    EXPECT_EQ(source.paints, 1);  // once per row, not per cell
    EXPECT_FALSE(grid.RowPending(2));
    EXPECT_TRUE(grid.RowPending(3));

    // A painted row keeps its texts until it is marked again.
    source.names[2] = "later";
    EXPECT_EQ(grid.Text(2, 1), "changed before the read");
    grid.MarkRowsPending(2, 2);
    EXPECT_EQ(grid.Text(2, 1), "later");
    EXPECT_EQ(source.paints, 2);
}

TEST_F(PendingRowsTest, WritingOneCellOfAPendingRowKeepsThePaintOfTheOthers) {
    grid.MarkRowsPending(1, 3);
    // The write first paints the whole row and then sets its cell. Otherwise a later paint would
    // overwrite "edited", or cell 1 would stay empty.
    grid.SetText(1, 2, "edited");
    EXPECT_EQ(grid.Text(1, 1), "one");
    EXPECT_EQ(grid.Text(1, 2), "edited");
    EXPECT_EQ(source.paints, 1);
}

TEST_F(PendingRowsTest, PaintingOnAReadTellsTheViewNothing) {
    grid.MarkRowsPending(1, 3);
    // Taken after the marking, so a reset reported by the marking itself does not count.
    const int resets = events.resets;
    for (int32_t r = 1; r < 4; ++r) (void)grid.Text(r, 1);
    EXPECT_EQ(events.rows, 0);
    EXPECT_EQ(events.resets, resets);
    // An ordinary report still reaches it.
    grid.RowsChanged(1, 1);
    EXPECT_EQ(events.rows, 1);
}

TEST_F(PendingRowsTest, ResizeClearAndAGridWithoutSourceHaveNoPendingRows) {
    grid.MarkRowsPending(1, 3);
    // Clear drops the marks along with the texts, labels included, so the reads below paint
    // nothing.
    grid.Clear();
    EXPECT_FALSE(grid.RowPending(1));
    EXPECT_EQ(grid.Text(1, 1), "");
    EXPECT_EQ(grid.Text(1, 0), "");
    grid.MarkRowsPending(1, 3);
    grid.Resize(5, 3);
    EXPECT_FALSE(grid.RowPending(1));
    EXPECT_EQ(grid.Text(4, 2), "");

    ListGrid plain;
    plain.Resize(3, 3);
    plain.SetText(1, 1, "kept");
    // Without a source nothing could restore the texts, so the marking is ignored and "kept"
    // survives.
    plain.MarkRowsPending(1, 2);
    EXPECT_FALSE(plain.RowPending(1));
    EXPECT_EQ(plain.Text(1, 1), "kept");
    EXPECT_EQ(source.paints, 0);
}

}  // namespace
}  // namespace vq
