#include <gtest/gtest.h>

#include "row_builder.h"
#include "tests/support/offscreen_gl.h"
#include "view/plots/composition_curves.h"
#include "view/plots/plot_drawing.h"
#include "view/plots/plot_toggles.h"
#include "view/plots/user_plot.h"

namespace {

// A window of 100 × 100 pixels showing x from 0 to 100 and y from 0 to 1,
// so that a world point (x, y) lands on pixel (x, 100 y).
struct PlotWindow {
    OffscreenGL gl{100, 100};
    GenomePage page;

    PlotWindow()
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 100, 0, 1, -1, 1);
    }

    std::vector<FeedbackItem> drawn(const std::function<void()>& draw)
    {
        return feedback_items(gl.feedback(GL_3D_COLOR, draw), GL_3D_COLOR);
    }
};

TEST(PlotDrawing, CurvesInTheInverseOfTheBackgroundInTheirOrder)
{
    PlotWindow w;
    Genome& row = RowBuilder(100).add_to(w.page);   // ACGT over and over: G+C 0.5
    row.m_center = 50;
    row.m_half_width = 50;
    row.m_background_color[0] = 1;
    row.m_background_color[1] = 0.75f;
    row.m_background_color[2] = 0;
    row.m_at_plot = row.m_gc_plot = row.m_tm_plot = 1;
    set_genome_plot(row, {{10, 1}, {50, 2}});
    const std::vector<FeedbackItem> items = w.drawn([&] { draw_row_plots(row, 0, 1); });
    // 99 segments each for G+C and A+T, then Tm, then the user plot's one.
    ASSERT_GE(items.size(), 99u * 2 + 1);
    for (const FeedbackItem& item : items) {
        ASSERT_TRUE(item.token == GL_LINE_TOKEN || item.token == GL_LINE_RESET_TOKEN);
        for (const std::vector<float>& v : item.vertices) {
            EXPECT_FLOAT_EQ(v[3], 0);
            EXPECT_FLOAT_EQ(v[4], 0.25f);
            EXPECT_FLOAT_EQ(v[5], 1);
            EXPECT_FLOAT_EQ(v[6], 1);
        }
    }
    EXPECT_NEAR(items[0].vertices[0][1], 50, 1);   // G+C near 0.5: near the middle line
    EXPECT_FLOAT_EQ(items[0].vertices[0][0], 0);
    const FeedbackItem& user = items.back();
    // The whole row is in view, drawn from base 1 on.
    EXPECT_FLOAT_EQ(user.vertices[0][0], 9);
    EXPECT_FLOAT_EQ(user.vertices[1][0], 49);
    EXPECT_FLOAT_EQ(user.vertices[1][1], 90);       // the largest value at 90 % of the band
}

TEST(PlotDrawing, NothingOpenAfterARowWithoutCurvesOrATmBreak)
{
    PlotWindow w;
    Genome& row = RowBuilder("ACGTNNACGTACGTACGTAC").add_to(w.page);
    EXPECT_TRUE(w.drawn([&] { draw_row_plots(row, 0, 1); }).empty());
    row.m_tm_plot = 1;
    row.m_tm_half_window = 2;
    w.drawn([&] { draw_row_plots(row, 0, 1); });
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(PlotDrawing, ConservationCurveOverTheWindow)
{
    PlotWindow w;
    w.page.m_zoom = 50;
    w.page.m_top = 1;
    for (int i = 0; i < 2; ++i) {
        Genome& row = RowBuilder(100).add_to(w.page);
        row.m_center = 50;
        row.m_half_width = 50;
    }
    toggle_conservation_plot(w.page);
    const std::vector<FeedbackItem> items = w.drawn([&] { draw_conservation_plot(w.page); });
    ASSERT_EQ(items.size(), 99u);   // 100 columns, every one alike
    for (const FeedbackItem& item : items)
        EXPECT_FLOAT_EQ(item.vertices[0][1], 98);
    EXPECT_FLOAT_EQ(items[0].vertices[0][3], 0);   // black on the white page
}

} // namespace
