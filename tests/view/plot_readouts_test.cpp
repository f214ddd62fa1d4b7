#include <gtest/gtest.h>

#include "row_builder.h"
#include "status_titles.h"
#include "view/plots/plot_readouts.h"
#include "view/plots/plot_toggles.h"
#include "view/plots/user_plot.h"

namespace {

// Rows A, B (hidden), C and D from the bottom; three rows in a view 300
// pixels high, so a pixel row of 100 is one row.
struct ReadoutPage {
    GenomePage page;
    Genome& a;
    Genome& b;
    Genome& c;
    Genome& d;

    ReadoutPage()
        : a(RowBuilder("GGGGGGGGGG").add_to(page)), b(RowBuilder("AAAAAAAAAA").hidden().add_to(page)),
          c(RowBuilder("AAAAAAAAAA").add_to(page)), d(RowBuilder("CCCCCCCCCC").add_to(page))
    {
        page.m_zoom = 5;
        page.m_bottom = 0;
        page.m_top = 3;
        page.m_view_width = 1000;
        page.m_view_height = 300;
    }

    // The row under the mouse at pixel row y, told by its %G+C switch.
    int at(int y)
    {
        page.m_mouse_y = y;
        return has_plot_at_cursor(page, PlotKind::GC);
    }
};

TEST(PlotReadouts, RowUnderTheMouse)
{
    ReadoutPage p;
    // Switches are answered as stored: each row's own number.
    p.a.m_gc_plot = 1;
    p.b.m_gc_plot = 2;
    p.c.m_gc_plot = 3;
    p.d.m_gc_plot = 4;
    EXPECT_EQ(p.at(50), 1);
    EXPECT_EQ(p.at(100), 1);   // on the line: the lower row
    EXPECT_EQ(p.at(150), 3);   // the hidden row takes no band
    EXPECT_EQ(p.at(200), 3);
    EXPECT_EQ(p.at(250), 4);
    p.page.m_bottom = 1;       // the window shows rows 1 to 4
    p.page.m_top = 4;
    EXPECT_EQ(p.at(299), 0);   // above the top visible row
}

TEST(PlotReadouts, ShownAndValueOfTheRowUnderTheMouse)
{
    ReadoutPage p;
    StatusTitles titles;
    p.a.m_selected = 1;
    EXPECT_EQ(toggle_plot(p.page, PlotKind::GC), 1);
    p.page.m_mouse_x = 500;
    p.page.m_mouse_y = 50;
    EXPECT_EQ(has_plot_at_cursor(p.page, PlotKind::GC), 1);
    EXPECT_EQ(*plot_at_cursor(p.page, PlotKind::GC), 100);
    EXPECT_EQ(has_plot_at_cursor(p.page, PlotKind::AT), 0);
    EXPECT_EQ(*plot_at_cursor(p.page, PlotKind::AT), 0);   // asked anyway: the row's value
    EXPECT_TRUE(plot_at_cursor(p.page, PlotKind::TM).has_value());
    p.page.m_mouse_y = 150;
    EXPECT_EQ(has_plot_at_cursor(p.page, PlotKind::GC), 0);
    EXPECT_EQ(*plot_at_cursor(p.page, PlotKind::AT), 100);
    p.page.m_mouse_x = 3000;   // past the row's length: the base goes round
    EXPECT_EQ(*plot_at_cursor(p.page, PlotKind::AT), 100);
    p.page.m_mouse_y = 299;
    p.page.m_bottom = 1;
    p.page.m_top = 4;
    EXPECT_EQ(has_plot_at_cursor(p.page, PlotKind::GC), 0);
    EXPECT_EQ(*plot_at_cursor(p.page, PlotKind::GC), 0);
}

TEST(PlotToggles, SelectedRowsOnlyAndAMessageWithoutOne)
{
    ReadoutPage p;
    StatusTitles titles;
    EXPECT_EQ(toggle_plot(p.page, PlotKind::PURINE_SKEW), 0);
    EXPECT_EQ(titles.last(), "Please select at least one genome for plotting purine Skew");
    EXPECT_EQ(toggle_plot(p.page, PlotKind::USER), 0);
    EXPECT_EQ(titles.last(), "Please select at least one genome for plotting user data");

    p.b.m_selected = p.c.m_selected = 1;
    EXPECT_EQ(toggle_plot(p.page, PlotKind::TM), 1);
    EXPECT_EQ(p.b.m_tm_plot, 1);
    EXPECT_EQ(p.c.m_tm_plot, 1);
    EXPECT_EQ(p.a.m_tm_plot, 0);
    EXPECT_EQ(toggle_plot(p.page, PlotKind::TM), 1);
    EXPECT_EQ(p.c.m_tm_plot, 0);

    set_genome_plot(p.c, {{1, 1}});
    set_genome_plot(p.c, {{1, 1}});
    EXPECT_EQ(toggle_plot(p.page, PlotKind::USER), 1);
    EXPECT_EQ(p.b.m_user_plot, 0);   // no points: stays off
    EXPECT_EQ(p.c.m_user_plot, 0);
    EXPECT_EQ(toggle_plot(p.page, PlotKind::USER), 1);
    EXPECT_EQ(p.c.m_user_plot, 1);

    EXPECT_EQ(toggle_conservation_plot(p.page), 1);
    EXPECT_EQ(p.page.m_conservation_plot, 1);
    GenomePage empty;
    EXPECT_EQ(toggle_conservation_plot(empty), 1);
}

} // namespace
