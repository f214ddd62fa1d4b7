/*
 * Tests the conservation plot: how many columns a zoom gives and at what step, the score of one
 * column's base counts, the curve over a page's rows, and conservation_score checked against a
 * plain walk over every base. A column's BaseCounts5 holds one count per base class, in the slots
 * that plain_score maps the base codes to. Scores run from 0, the most even split possible, to 1
 * when all rows agree. The curve scales the score by 0.98 of the page's m_top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "row_builder.h"
#include "tests/support/random_bases.h"
#include "tests/view/plot_reference.h"
#include "view/plots/conservation.h"

namespace {

TEST(Conservation, ColumnsByZoom)
{
    struct ColumnCase {
        uint32_t zoom, count, step;
    };
    // In these cases the count is twice the zoom up to 300; beyond that it stays 300 and the step
    // grows, reaching 7 at zoom 1000.
    for (const ColumnCase& c : {ColumnCase{100, 200, 1}, ColumnCase{149, 298, 1}, ColumnCase{150, 300, 1},
                                ColumnCase{151, 300, 2}, ColumnCase{1000, 300, 7}}) {
        const ConservationColumns columns = conservation_columns(c.zoom);
        EXPECT_EQ(columns.count, c.count) << c.zoom;
        EXPECT_EQ(columns.step, c.step) << c.zoom;
    }
}

TEST(Conservation, ScoresOfTwoThreeAndSixBases)
{
    // Two rows alike score 1. Two different bases, or one base against a gap, score 0.
    EXPECT_FLOAT_EQ(conservation_of({2, 0, 0, 0, 0}, 2), 1);
    EXPECT_FLOAT_EQ(conservation_of({1, 1, 0, 0, 0}, 2), 0);
    EXPECT_FLOAT_EQ(conservation_of({1, 0, 0, 0, 0}, 2), 0);   // the other row shows a gap
    EXPECT_FLOAT_EQ(conservation_of({2, 1, 0, 0, 0}, 3), float(2 * std::log(2.0) / (3 * std::log(3.0))));
    // Six bases: the floor is 2 ln 2 (two in one class, one in each other).
    const double floor6 = 2 * std::log(2.0), top6 = 6 * std::log(6.0);
    EXPECT_FLOAT_EQ(conservation_of({2, 1, 1, 1, 1}, 6), 0);
    // Three and three: (6 ln 3 - 2 ln 2) / (6 ln 6 - 2 ln 2), between the floor and the top.
    EXPECT_FLOAT_EQ(conservation_of({3, 3, 0, 0, 0}, 6), float((6 * std::log(3.0) - floor6) / (top6 - floor6)));
    EXPECT_FLOAT_EQ(conservation_of({6, 0, 0, 0, 0}, 6), 1);
}

TEST(Conservation, CurveOverTheRowsAsTheyStand)
{
    GenomePage page;
    // Zoom 5 gives ten columns at step 1. With m_top 2, an agreeing column is drawn at 0.98 * 2.
    page.m_zoom = 5;
    page.m_top = 2;
    Genome& a = RowBuilder("ACGTACGTACGT").add_to(page);
    Genome& b = RowBuilder("ACGTTTTTACGT").add_to(page);
    for (Genome* row : {&a, &b}) {
        row->m_center = 5;
        row->m_half_width = 5;   // both views start at base 0
    }
    const PlotStrip strip = conservation_curve(page);
    ASSERT_EQ(strip.size(), 10u);
    for (uint32_t c = 0; c < 10; ++c) {
        EXPECT_EQ(strip[c].x, float(c));
        // The rows differ only at columns 4, 5 and 6, where a has A, C and G against b's T.
        const bool same = c < 4 || c == 7 || c > 7;
        EXPECT_FLOAT_EQ(strip[c].y, same ? 0.98f * 2 : 0) << c;
    }

    // A third, hidden row takes part while at most one row is selected.
    Genome& hidden = RowBuilder("TTTTTTTTTTTT").hidden().add_to(page);
    hidden.m_center = 5;
    hidden.m_half_width = 5;
    EXPECT_EQ(conservation_rows(page).size(), 3u);
    // Column 0 now holds A, A and T, the {2, 1} split of three bases, so its score equals the one
    // checked above.
    EXPECT_FLOAT_EQ(conservation_curve(page)[0].y, 1.96f * float(2 * std::log(2.0) / (3 * std::log(3.0))));
    a.m_selected = b.m_selected = 1;
    // Once two rows are selected, only those two count.
    EXPECT_EQ(conservation_rows(page).size(), 2u);

    b.m_visible = 0;
    EXPECT_TRUE(conservation_curve(page).empty());   // one visible row
}

TEST(Conservation, ARowShorterThanTheViewRepeats)
{
    GenomePage page;
    Genome& row = RowBuilder("ACG").add_to(page);
    std::vector<BaseCounts5> table(7, BaseCounts5{});
    EXPECT_EQ(row.m_half_width, 1u);
    conservation_score(row, table, 1);   // the view starts at base 2: G A C G A C G
    // The slots of A, G and C in a column's counts.
    const size_t A = 0, G = 2, C = 3;
    const size_t expected[] = {G, A, C, G, A, C, G};
    for (uint32_t c = 0; c < 7; ++c)
        EXPECT_EQ(table[c][expected[c]], 1) << c;
}

// The row's walk as defined: every base from the view start on, each
// step-th one counted in the next column.
void plain_score(const Genome& row, std::vector<BaseCounts5>& table, uint32_t step)
{
    const uint32_t L = row.m_length;
    // Codes with slot -1 still take a column but add to no count.
    const int slot[] = {0, 3, 2, 1, 4, -1, -1};
    size_t column = 0;
    // base wraps modulo the row length, so views longer than the row repeat it. Every base is
    // read, but only every step-th one is counted.
    for (uint64_t j = 0, base = plot_reference::view_start(row); column < table.size(); ++j, base = (base + 1) % L) {
        const unsigned code = plot_reference::code_at(row, uint32_t(base));
        if (j % step != 0)
            continue;
        if (slot[code] >= 0)
            table[column][size_t(slot[code])] += 1;
        ++column;
    }
}

TEST(Conservation, SameCountsAsTheWalkOverEveryBase)
{
    std::mt19937 rng(5);
    for (int trial = 0; trial < 100; ++trial) {
        GenomePage page;
        const uint32_t length = 1 + rng() % 3000;
        Genome& row = RowBuilder(random_bases(rng, length).c_str()).add_to(page);
        row.m_half_width = rng() % (length / 2 + 1);
        row.m_center = rng() % (length + 1);
        // Random zooms from 10 to 5009 give many different steps.
        const ConservationColumns columns = conservation_columns(10 + rng() % 5000);
        std::vector<BaseCounts5> fast(columns.count, BaseCounts5{}), plain = fast;
        conservation_score(row, fast, columns.step);
        plain_score(row, plain, columns.step);
        ASSERT_EQ(fast, plain) << "trial " << trial;
    }
}

} // namespace
