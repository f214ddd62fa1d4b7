/*
 * Tests composition_curve over composition_windows: a hand-worked view through the origin, rows of
 * N only, a single-base row, how the vertex step grows with the half width, and random rows
 * checked against plot_reference. Curves lie in the band from lo to hi. A fraction f is drawn at
 * lo + f, with lo 2 and hi 3. A skew s runs from -1 at lo through the middle line to +1 at hi.
 */
#include <gtest/gtest.h>

#include <random>

#include "row_builder.h"
#include "tests/view/plot_reference.h"
#include "tests/support/random_bases.h"
#include "view/plots/composition_curves.h"

namespace {

const PlotKind COMPOSITION[] = {PlotKind::GC, PlotKind::AT, PlotKind::GC_SKEW,
                                PlotKind::AT_SKEW, PlotKind::KETO_SKEW, PlotKind::PURINE_SKEW};

// lo and hi default to 2 and 3, so the expected heights below are 2 + fraction for GC and AT, and
// 2.5 + skew / 2 for the skews.
PlotStrip curve(const Genome& row, PlotKind kind, float lo = 2, float hi = 3)
{
    return composition_curve(composition_windows(row), kind, lo, hi);
}

std::vector<float> heights(const PlotStrip& strip)
{
    std::vector<float> y;
    for (const PlotVertex& v : strip)
        y.push_back(v.y);
    return y;
}

TEST(CompositionCurves, WindowsThroughTheOriginOfAWholeView)
{
    // Ten bases in view exactly: the view starts one base after (0 - 5)
    // mod 10, at base 6, and the windows of three bases go round the origin.
    GenomePage page;
    Genome& row = RowBuilder("GGGGGAAAAA").add_to(page);
    row.m_center = 0;
    row.m_half_width = 5;
    row.m_gc_half_window = 1;
    const float third = 1.0f / 3, two_thirds = 2.0f / 3;
    // Vertex j is base (6 + j) mod 10 with a window of three bases. For example, j 3 is base 9,
    // whose window 8, 9, 0 holds one G (1/3); j 5 is base 1, window 0, 1, 2, all G (1).
    const std::vector<float> gc = {0, 0, 0, third, two_thirds, 1, 1, 1, two_thirds, third};
    std::vector<float> expected;
    for (float v : gc)
        expected.push_back(2 + v);
    const PlotStrip strip = curve(row, PlotKind::GC);
    ASSERT_EQ(strip.size(), 10u);
    for (size_t j = 0; j < strip.size(); ++j) {
        EXPECT_EQ(strip[j].x, float(j));
        EXPECT_FLOAT_EQ(strip[j].y, expected[j]) << "position " << j;
    }
    EXPECT_FLOAT_EQ(curve(row, PlotKind::AT)[0].y, 3);
    // Vertex 5 is base 1, whose window holds only G.
    EXPECT_FLOAT_EQ(curve(row, PlotKind::GC_SKEW)[5].y, 3);      // G only: skew 1
    EXPECT_FLOAT_EQ(curve(row, PlotKind::AT_SKEW)[0].y, 3);      // A only
    EXPECT_FLOAT_EQ(curve(row, PlotKind::KETO_SKEW)[0].y, 2);    // A only: -1
    EXPECT_FLOAT_EQ(curve(row, PlotKind::PURINE_SKEW)[0].y, 3);  // A only: +1
}

TEST(CompositionCurves, WindowsOfNOnlyLieOnTheLowerEdgeOrTheMiddleLine)
{
    GenomePage page;
    Genome& row = RowBuilder("NNNNNNNNNNNN").add_to(page);
    for (PlotKind kind : COMPOSITION) {
        // N counts as neither class: fractions stay at 0, the lower edge, and skews with nothing
        // counted sit on the middle line.
        const float expected = kind == PlotKind::GC || kind == PlotKind::AT ? 2.0f : 2.5f;
        for (float y : heights(curve(row, kind)))
            EXPECT_EQ(y, expected) << int(kind);
    }
}

TEST(CompositionCurves, ARowOfOneBaseHasNoPositionInView)
{
    GenomePage page;
    Genome& row = RowBuilder("G").add_to(page);
    // A single base gives a half width of 0, so the view holds no position and the curve has no
    // vertex.
    EXPECT_EQ(row.m_half_width, 0u);
    EXPECT_TRUE(curve(row, PlotKind::GC).empty());
}

TEST(CompositionCurves, VertexStepGrowsWithTheHalfWidth)
{
    struct StepCase {
        uint32_t half_width, vertices, step;
    };
    // The view spans 2 * half_width positions: 598 at step 1, then at 300 the step becomes 2 (600
    // / 2 = 300 vertices), and at 15000 the step is 100 (30000 / 100 = 300).
    for (const StepCase& c : {StepCase{299, 598, 1}, StepCase{300, 300, 2}, StepCase{15000, 300, 100}}) {
        GenomePage page;
        // Seven spare bases keep the whole view inside the row.
        Genome& row = RowBuilder(2 * c.half_width + 7).add_to(page);
        row.m_center = c.half_width;
        row.m_half_width = c.half_width;
        const PlotStrip strip = curve(row, PlotKind::GC);
        ASSERT_EQ(strip.size(), c.vertices) << c.half_width;
        EXPECT_EQ(strip[1].x, float(c.step));
        // The last vertex is one step short of the view's end.
        EXPECT_EQ(strip.back().x, float(2 * c.half_width - c.step));
    }
}

TEST(CompositionCurves, SameVerticesAsTheSlidingWindowOverRandomRows)
{
    std::mt19937 rng(13);
    for (int trial = 0; trial < 200; ++trial) {
        GenomePage page;
        // The first hundred trials use short rows of up to 400 bases, and the rest use rows of up
        // to 40000.
        const uint32_t length = 1 + rng() % (trial < 100 ? 400 : 40000);
        Genome& row = RowBuilder(random_bases(rng, length).c_str()).add_to(page);
        // For a row of one base, length / 2 is 0, so the half width is forced to 0.
        row.m_half_width = length / 2 == 0 ? 0 : rng() % (length / 2 + 1);
        row.m_center = rng() % (length + 1);   // the length itself too, as after go_to
        // Half windows of up to 500 can exceed a short row's length, so windows wrap past the
        // row's ends.
        row.m_gc_half_window = 1 + rng() % 500;
        const std::vector<VertexCounts> windows = composition_windows(row);
        for (PlotKind kind : COMPOSITION)
            ASSERT_EQ(composition_curve(windows, kind, 1, 2), plot_reference::composition_curve(row, kind, 1, 2))
                << "trial " << trial << " kind " << int(kind);
    }
}

} // namespace
