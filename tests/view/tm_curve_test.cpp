/*
 * Checks tm_curve, which turns a row's bases into strips of plot vertices, one vertex per sliding
 * window of bases. Seeded random rows are matched against plot_reference::tm_curve. A row with an
 * N, a three-base row and rows too short for any duplex then pin down breaks in the curve, the
 * no-duplex floor and empty output. The second argument is added to every height, as the band's
 * lower edge.
 */
#include <gtest/gtest.h>

#include <random>

#include "row_builder.h"
#include "tests/view/plot_reference.h"
#include "tests/support/random_bases.h"
#include "view/plots/tm_curve.h"

namespace {

TEST(TmCurve, SameVerticesAsTheSlidingDuplexOverRandomRows)
{
    std::mt19937 rng(7);
    for (int trial = 0; trial < 60; ++trial) {
        GenomePage page;
        const uint32_t length = 3 + rng() % (trial < 30 ? 300 : 4000);
        Genome& row = RowBuilder(random_bases(rng, length, "ACGT").c_str()).add_to(page);
        row.m_half_width = rng() % (length / 2 + 1);
        row.m_center = rng() % length;
        row.m_tm_half_window = 5 + rng() % 11;
        row.m_salt = 0.05f + float(rng() % 100) / 100;
        const std::vector<PlotStrip> strips = tm_curve(row, 4);
        const PlotStrip expected = plot_reference::tm_curve(row, 4);
        // An empty reference strip means no window gives a vertex, and tm_curve must then return
        // no strip at all rather than one empty strip.
        if (expected.empty()) {
            EXPECT_TRUE(strips.empty());
            continue;
        }
        ASSERT_EQ(strips.size(), 1u) << "trial " << trial;
        ASSERT_EQ(strips[0], expected) << "trial " << trial;
    }
}

TEST(TmCurve, WindowsHoldingANBreakTheCurve)
{
    std::mt19937 rng(3);
    std::string bases = random_bases(rng, 200, "ACGT");
    bases[100] = 'N';
    GenomePage page;
    Genome& row = RowBuilder(bases.c_str()).add_to(page);
    row.m_center = 100;   // the view is the whole row, from base 1 on
    const std::vector<PlotStrip> strips = tm_curve(row, 0);
    ASSERT_EQ(strips.size(), 2u);
    // Position j is base j + 1; the windows of 17 bases round bases 92 to
    // 108 hold the N.
    EXPECT_EQ(strips[0].back().x, 90.0f);
    EXPECT_EQ(strips[1].front().x, 108.0f);
    // The windows wrap round the row's ends, so each of the 200 positions has one; the 17 whose
    // window holds the N give no vertex.
    EXPECT_EQ(strips[0].size() + strips[1].size(), 200u - 17);
    NucCruc engine(NN_UNIFIED);
    for (const PlotStrip& strip : strips)
        for (const PlotVertex& v : strip) {
            // Vertex x stands for base x + 1, and its window spans indices x - 7 to x + 9 modulo
            // 200. For x 90 that is 83 to 99, the last window clear of the N at index 100.
            const uint32_t first = (uint32_t(v.x) + 1 + 200 - 8) % 200;
            std::string window;
            for (uint32_t i = 0; i < 17; ++i)
                window += bases[(first + i) % 200];
            ASSERT_EQ(v.y, engine.Tm(window) / 100) << v.x;
        }
}

TEST(TmCurve, NoStableDuplexLiesFarBelowTheBand)
{
    GenomePage page;
    Genome& row = RowBuilder("ACG").add_to(page);   // windows of 3 bases
    const std::vector<PlotStrip> strips = tm_curve(row, 5);
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(strips[0].size(), 2u);
    EXPECT_FLOAT_EQ(strips[0][0].y, 5 + NO_DUPLEX_TM / 100);
}

TEST(TmCurve, RowsTooShortForADuplexDrawNothing)
{
    for (const char* bases : {"A", "AC", "NN"}) {
        GenomePage page;
        Genome& row = RowBuilder(bases).add_to(page);
        row.m_half_width = 1;
        EXPECT_TRUE(tm_curve(row, 0).empty()) << bases;
    }
}

} // namespace
