/*
 * Tests the user plot. set_genome_plot stores a row's points with their value range,
 * user_plot_segments turns them into line pairs for the current view, and user_value_at reads the
 * value under an x offset. Segments and values are checked against plain walks over the stored
 * points on seeded random rows and views, including views through the origin, besides hand-worked
 * cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "row_builder.h"
#include "tests/view/plot_reference.h"
#include "tests/support/thrown.h"
#include "view/plots/user_plot.h"

namespace {

// The segments as defined: every stored pair looked at in order.
std::vector<PlotVertex> plain_segments(const Genome& row, float lo, float hi)
{
    const PlotPoints& p = row.m_user_plot_points;
    const float min = row.m_user_plot_min, max = row.m_user_plot_max;
    // Values are scaled into the lower 90% of the band from min. With lo 1, hi 2, min -10 and max
    // 39, -10 maps to 1 and 39 to 1.9. A flat plot keeps k at 1, so every value sits at lo.
    const double k = max == min ? 1.0 : 0.9 * (double(hi) - lo) / (double(max) - min);
    const auto y = [&](float v) { return float(lo + (double(v) - min) * k); };
    const uint32_t L = row.m_length, s = plot_reference::view_start(row);
    // e is the base at the view's right end; s > e means the view runs through the origin.
    const uint32_t e = (row.m_center % L + row.m_half_width) % L;
    std::vector<PlotVertex> out;
    for (size_t i = 1; i < p.size(); ++i) {
        const uint32_t a = p[i - 1].first, b = p[i].first;
        if (s <= e) {
            if (a < s && b < s)
                continue;
            // Both ends past e ends the walk rather than skipping the pair, and user_plot_segments
            // must stop at the same pair on the unsorted trials too.
            if (a > e && b > e)
                break;
            // Offsets are not clamped, so a pair reaching past either end keeps its true x, which
            // may be negative.
            out.push_back({float(double(a) - s), y(p[i - 1].second)});
            out.push_back({float(double(b) - s), y(p[i].second)});
            continue;
        }
        if (a > e && a < s && b > e && b < s)
            continue;
        // off measures forward from s round the origin: with L 100 and s 90, base 95 is at 5 and
        // base 20 at 30.
        const auto off = [&](uint32_t q) { return q >= s ? double(q) - s : double(q) + L - s; };
        if (off(b) >= off(a)) {
            out.push_back({float(off(a)), y(p[i - 1].second)});
            out.push_back({float(off(b)), y(p[i].second)});
        } else {
            out.push_back({float(off(a)), y(p[i - 1].second)});
            out.push_back({float(double(e) + L - s), y(p[i - 1].second)});
            out.push_back({0, y(p[i].second)});
            out.push_back({float(off(b)), y(p[i].second)});
        }
    }
    return out;
}

TEST(SetGenomePlot, KeepsPointsUpToTheLengthAndShowsTheCurve)
{
    GenomePage page;
    Genome& row = RowBuilder(100).add_to(page);
    // Position 100 equals the length and is kept; 101 is past it, so it and every later point are
    // dropped, and min and max come from 2 and -1 only.
    set_genome_plot(row, {{0, 2}, {100, -1}, {101, 7}, {5, 9}});
    EXPECT_EQ(row.m_user_plot_points, (PlotPoints{{0, 2}, {100, -1}}));
    EXPECT_EQ(row.m_user_plot_min, -1);
    EXPECT_EQ(row.m_user_plot_max, 2);
    EXPECT_EQ(row.m_user_plot, 1);

    EXPECT_EQ(thrown_message([&] { set_genome_plot(row, {{101, 1}}); }), "Genome::set_genome_plot: base overflow");
    EXPECT_TRUE(row.m_user_plot_points.empty());
    EXPECT_EQ(row.m_user_plot, 0);

    set_genome_plot(row, {{3, 1}});
    set_genome_plot(row, {});
    EXPECT_TRUE(row.m_user_plot_points.empty());
    EXPECT_EQ(row.m_user_plot, 0);
    EXPECT_EQ(row.m_user_plot_max, 0);
}

TEST(UserPlotSegments, ViewThroughTheOriginSplitsAStraddlingPair)
{
    GenomePage page;
    Genome& row = RowBuilder(100).add_to(page);
    row.m_center = 0;
    row.m_half_width = 10;   // view 90 .. 10
    set_genome_plot(row, {{5, 0}, {50, 10}, {95, 10}, {20, 0}});
    // (5, 50) runs from x 15 out past the view's right end; (50, 95) comes
    // from beyond the right end to x 5 on the left: it straddles the view
    // start and becomes two level pieces; (95, 20) runs from x 5 to 30.
    const std::vector<PlotVertex> v = user_plot_segments(row, 0, 1);
    const std::vector<PlotVertex> expected = {{15, 0}, {60, 0.9f}, {60, 0.9f}, {20, 0.9f},
                                              {0, 0.9f}, {5, 0.9f}, {5, 0.9f}, {30, 0}};
    ASSERT_EQ(v.size(), expected.size());
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(v[i].y, expected[i].y) << i;
    }
}

TEST(UserPlotSegments, EqualValuesLieOnTheLowerEdge)
{
    GenomePage page;
    Genome& row = RowBuilder(100).add_to(page);
    set_genome_plot(row, {{0, 3}, {60, 3}});
    for (const PlotVertex& v : user_plot_segments(row, 4, 5))
        EXPECT_EQ(v.y, 4);
}

TEST(UserPlotSegments, SameAsThePlainWalkOverRandomPointsAndViews)
{
    std::mt19937 rng(11);
    for (int trial = 0; trial < 400; ++trial) {
        GenomePage page;
        const uint32_t length = 2 + rng() % 5000;
        Genome& row = RowBuilder(length).add_to(page);
        row.m_half_width = rng() % (length / 2 + 1);
        row.m_center = rng() % length;
        PlotPoints points(rng() % 300);
        for (PlotPoint& p : points)
            p = {rng() % (length + 1), float(rng() % 50) - 10};
        if (trial % 3 != 0)   // mostly ascending, as files give them
            std::sort(points.begin(), points.end());
        set_genome_plot(row, points);
        ASSERT_EQ(user_plot_segments(row, 1, 2), plain_segments(row, 1, 2)) << "trial " << trial;
    }
}

TEST(UserValueAt, BisectionFindsWhatTheWalkFinds)
{
    std::mt19937 rng(17);
    for (int trial = 0; trial < 200; ++trial) {
        GenomePage page;
        const uint32_t length = 2 + rng() % 2000;
        Genome& row = RowBuilder(length).add_to(page);
        row.m_half_width = rng() % (length / 2 + 1);
        row.m_center = rng() % length;
        PlotPoints points(rng() % 100);
        for (PlotPoint& p : points)
            p = {rng() % (length + 1), float(rng() % 50)};
        std::sort(points.begin(), points.end());
        set_genome_plot(row, points);
        // x runs up to twice the length with a half-base fraction, so the base wraps round the
        // origin and the offset is truncated.
        const float x = float(rng() % (2 * length)) + 0.5f;
        const uint32_t base = (plot_reference::view_start(row) + uint32_t(x)) % length;
        const auto first = std::find_if(points.begin(), points.end(),
                                        [base](const PlotPoint& p) { return p.first >= base; });
        ASSERT_EQ(user_value_at(row, x), first == points.end() ? 0.0f : first->second) << "trial " << trial;
    }
}

TEST(UserValueAt, FirstPointAtOrAfterTheBase)
{
    GenomePage page;
    Genome& row = RowBuilder(100).add_to(page);
    row.m_center = 50;
    row.m_half_width = 40;   // view start 10
    for (bool ascending : {true, false}) {
        set_genome_plot(row, ascending ? PlotPoints{{20, 1}, {30, 2}, {40, 3}}
                                       : PlotPoints{{20, 1}, {30, 2}, {25, 9}, {40, 3}});
        EXPECT_EQ(row.m_user_plot_ascending, ascending);
        EXPECT_EQ(user_value_at(row, 0), 1);       // before the first point
        EXPECT_EQ(user_value_at(row, 10), 1);      // on it
        EXPECT_EQ(user_value_at(row, 10.9f), 1);
        EXPECT_EQ(user_value_at(row, 11), 2);
        EXPECT_EQ(user_value_at(row, 30), 3);
        EXPECT_EQ(user_value_at(row, 31), 0);      // past the last point
    }
}

} // namespace
