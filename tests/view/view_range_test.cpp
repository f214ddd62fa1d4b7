#include <gtest/gtest.h>

#include "row_builder.h"
#include "view/genome/view_range.h"

namespace {

struct RangeCase {
    uint32_t length, center, half_width;
    uint32_t start, end;
};

class ViewRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(ViewRangeTest, StartAndEndGoRoundTheOrigin)
{
    const RangeCase& c = GetParam();
    GenomePage page;
    Genome& row = RowBuilder(c.length).add_to(page);
    row.m_center = c.center;
    row.m_half_width = c.half_width;
    const ViewRange range = view_range(row);
    EXPECT_EQ(range.start, c.start);
    EXPECT_EQ(range.end, c.end);
}

INSTANTIATE_TEST_SUITE_P(Rows, ViewRangeTest, testing::Values(
    RangeCase{1000, 500, 50, 450, 550},
    RangeCase{1000, 10, 50, 960, 60},       // the view runs through the origin
    RangeCase{1000, 980, 50, 930, 30},
    RangeCase{10, 5, 5, 1, 0},              // the whole even sequence: one base later
    RangeCase{10, 10, 5, 6, 5},             // a centre at the length is base 0
    RangeCase{1, 0, 0, 0, 0}));             // one base: start = end = 0, and 1 mod 1

TEST(BaseAtOffsetTest, CountsFromTheViewStartRoundTheOrigin)
{
    GenomePage page;
    Genome& row = RowBuilder(1000).add_to(page);
    row.m_center = 10;
    row.m_half_width = 50;
    EXPECT_EQ(base_at_offset(row, 0), 960u);
    EXPECT_EQ(base_at_offset(row, 39.9), 999u);
    EXPECT_EQ(base_at_offset(row, 40), 0u);
    EXPECT_EQ(base_at_offset(row, 2040), 0u);      // past the row's end: again from the start
    EXPECT_EQ(base_at_offset(row, -0.5), 959u);    // left of the view during a drag
    EXPECT_EQ(base_at_offset(row, -1e12), base_at_offset(row, -1e12 + 1000));

    Genome& whole = RowBuilder(10).add_to(page);
    whole.m_center = 5;
    whole.m_half_width = 5;
    EXPECT_EQ(base_at_offset(whole, 0), 1u);
    EXPECT_EQ(base_at_offset(whole, 9), 0u);
}

} // namespace
