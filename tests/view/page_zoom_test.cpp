/*
 * Tests the navigation of GenomePage: zoom requests and the draw mode they pick, the arrow and
 * scroll-bar steps, zoom-to-fit, go-to with a typed number, and the vertical scroll window. Most
 * tests add rows through RowBuilder, call one page method, and compare the per-row centres or
 * half-widths, in list order, against expected vectors. A row's half-width comes from the page
 * zoom capped by the row's length, and each move touches only the selected rows, or every row when
 * none is selected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "row_builder.h"
#include "view/genome/genome_page.h"

namespace {

// The centre of every row in list order, hidden rows included, so that a whole expected vector can
// be compared at once.
std::vector<uint32_t> centres(const GenomePage& page)
{
    std::vector<uint32_t> out;
    for (const Genome& row : page.m_genomes)
        out.push_back(row.m_center);
    return out;
}

// The half-width of every row in list order, hidden ones included.
std::vector<uint32_t> half_widths(const GenomePage& page)
{
    std::vector<uint32_t> out;
    for (const Genome& row : page.m_genomes)
        out.push_back(row.m_half_width);
    return out;
}

} // namespace

// Zooms up to 70 draw BASES, 71 to 15000 draw ANNOTATIONS, and larger zooms draw GENE_TRACK. A
// request of 5 is raised to 10, and requests of 0 or -3 both land on 30000. The single row is
// 100000 long, so its half-width equals the zoom.
TEST(PageZoom, ThresholdsOfTheDrawModes)
{
    const struct {
        int request;
        uint32_t zoom;
        DrawMode mode;
    } cases[] = {
        {5, 10, BASES},           {10, 10, BASES},           {70, 70, BASES},
        {71, 71, ANNOTATIONS},    {15000, 15000, ANNOTATIONS}, {15001, 15001, GENE_TRACK},
        {0, 30000, GENE_TRACK},   {-3, 30000, GENE_TRACK},
    };
    for (const auto& c : cases) {
        GenomePage page;
        RowBuilder(100000).hidden().add_to(page);
        page.set_zoom(c.request);
        EXPECT_EQ(page.m_zoom, c.zoom) << c.request;
        EXPECT_EQ(page.m_draw_mode, c.mode) << c.request;
        EXPECT_EQ(page.m_genomes.front().m_draw_mode, c.mode) << "hidden rows too, " << c.request;
        EXPECT_EQ(page.m_genomes.front().m_half_width, c.zoom) << c.request;
    }
}

// The half-width is the zoom capped at half the row's length, rounded down: 13 gives 6 and 1 gives
// 0, while 500 keeps the full 100.
TEST(PageZoom, EachRowShowsAtMostHalfItsLength)
{
    GenomePage page;
    for (uint32_t length : {13u, 1u, 500u})
        RowBuilder(length).add_to(page);
    page.set_zoom(100);
    EXPECT_EQ(half_widths(page), (std::vector<uint32_t>{6, 0, 100}));
}

// Zooming in rounds down, so 100 goes to 89 and 20 to 17, and 10 is already the smallest zoom.
// Zooming out turns 10 into 11 and 100 into 110, and it stops at 2147483647 instead of passing the
// int range. Each step returns 1.
TEST(PageZoom, ArrowStepsAndTheirFactors)
{
    const struct {
        uint32_t zoom;
        int (GenomePage::*step)();
        uint32_t expected;
    } cases[] = {
        {100, &GenomePage::zoom_in, 89},  {20, &GenomePage::zoom_in, 17},
        {10, &GenomePage::zoom_in, 10},   {10, &GenomePage::zoom_out, 11},
        {100, &GenomePage::zoom_out, 110}, {2000000000, &GenomePage::zoom_out, 2147483647},
    };
    for (const auto& c : cases) {
        GenomePage page;
        page.m_zoom = c.zoom;
        EXPECT_EQ((page.*c.step)(), 1);
        EXPECT_EQ(page.m_zoom, c.expected) << c.zoom;
    }
}

// The hidden row of 100001 is the longest, so the zoom becomes 100001 / 2 = 50000 and the mode
// GENE_TRACK. Every centre is reset to 0. On a page with no rows, zoom_to_fit leaves the zoom as
// it was.
TEST(PageZoom, ZoomToFitTakesTheLongestRowAndGoesToTheStart)
{
    GenomePage page;
    RowBuilder(5000).add_to(page);
    RowBuilder(100001).hidden().add_to(page);
    for (Genome& row : page.m_genomes)
        row.m_center = 77;
    page.zoom_to_fit();
    EXPECT_EQ(page.m_zoom, 50000u);
    EXPECT_EQ(page.m_draw_mode, GENE_TRACK);
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{0, 0}));

    GenomePage empty;
    empty.set_zoom(500);
    empty.zoom_to_fit();
    EXPECT_EQ(empty.m_zoom, 500u);
}

// With nothing selected, go_to(500) caps the 300-base row at its length, and view_center turns
// that centre back into base 0. A negative argument takes the typed number if there is one, and
// the typed number is kept afterwards.
TEST(PageZoom, GoToCentresTheSelectedRowsOrAll)
{
    GenomePage page;
    RowBuilder(300).add_to(page);
    RowBuilder(1000).add_to(page);
    page.go_to(500);
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{300, 500}));
    EXPECT_EQ(page.m_genomes.front().view_center(), 0u) << "a centre at the length is base 0";

    page.m_genomes.back().m_selected = 1;
    page.go_to(42);
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{300, 42}));
    page.go_to(-1);
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{300, 42})) << "no typed number";

    for (int digit : {1, 2, 3})
        page.type_digit(digit);
    EXPECT_EQ(page.m_typed_number, 123);
    page.go_to(-1);
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{300, 123}));
    EXPECT_EQ(page.m_typed_number, 123);
}

// The digits spell 2147483647 and then two more. Any digit that would push the number past the int
// maximum is dropped, so the number stays at that maximum.
TEST(PageZoom, TypedNumberStopsTakingDigitsWhenFull)
{
    GenomePage page;
    for (int digit : {2, 1, 4, 7, 4, 8, 3, 6, 4, 7, 9, 9})
        page.type_digit(digit);
    EXPECT_EQ(page.m_typed_number, 2147483647);
}

// Each shift moves a centre by a tenth of its half-width, here 10 bases, and it stops inertia.
// From 10, two right shifts wrap through 0 to 990, so a right shift lowers the centre. The 18-base
// row has a half-width of 9, whose tenth rounds down to 0.
TEST(PageZoom, ArrowShiftsMoveTheSelectedRowsOrAll)
{
    GenomePage page;
    RowBuilder(1000).add_to(page);
    RowBuilder(1000).hidden().add_to(page);
    RowBuilder(18).add_to(page);
    page.set_zoom(100);
    page.m_inertia_running = 1;
    EXPECT_EQ(page.shift_left(), 1);
    EXPECT_EQ(page.m_inertia_running, 0);
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{10, 10, 0})) << "a half-width below 10 moves nothing";
    page.shift_right();
    page.shift_right();
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{990, 990, 0}));
    page.m_genomes.front().m_selected = 1;
    page.shift_left();
    EXPECT_EQ(centres(page), (std::vector<uint32_t>{0, 990, 0}));
}

// The horizontal bar moves by the difference from its last position. Going from 51 to 41 is ten
// steps down and moves 20 bases, so each step is 0.02 of the half-width of 100.
TEST(PageZoom, ScrollBarsActAsJoysticks)
{
    GenomePage page;
    RowBuilder(1000).add_to(page);
    page.set_zoom(100);
    page.m_genomes.front().m_center = 500;
    page.m_inertia_running = 1;
    EXPECT_EQ(page.pan_by_bar(51, 100), 1);
    EXPECT_EQ(page.m_last_hbar, 51);
    EXPECT_EQ(page.m_inertia_running, 0);
    EXPECT_EQ(page.m_genomes.front().m_center, 502u) << "0.02 of the half-width, toward higher bases";
    page.pan_by_bar(41, 100);
    EXPECT_EQ(page.m_genomes.front().m_center, 482u);

    // 0.2 in single precision is a little more than 0.2: the zoom out
    // rounds up.
    EXPECT_EQ(page.zoom_by_bar(40, 100), 1);
    EXPECT_EQ(page.m_zoom, 121u);
    page.zoom_by_bar(50, 100);
    EXPECT_EQ(page.m_zoom, 96u);
    page.zoom_by_bar(100, 100);
    EXPECT_EQ(page.m_zoom, 96u) << "a request of 0 is ignored";
    EXPECT_EQ(page.m_last_vbar, 100);
}

// The window is counted in visible rows only: 8 here, with the hidden one left out. scroll_up
// snaps 2.9 .. 7.9 up to 3 .. 8 and then stops at 8. Scrolling down clamps the bottom at 0, which
// keeps the window 5 rows tall.
TEST(PageScroll, TheWindowStaysInsideTheVisibleRows)
{
    GenomePage page;
    for (int i = 0; i < 8; ++i)
        RowBuilder(100).add_to(page);
    RowBuilder(100).hidden().add_to(page);
    page.set_rows(5);
    page.m_bottom = 2.9f;
    page.m_top = 7.9f;
    EXPECT_EQ(page.scroll_up(), 1);
    EXPECT_FLOAT_EQ(page.m_bottom, 3.0f);
    EXPECT_FLOAT_EQ(page.m_top, 8.0f);
    page.scroll_up();
    EXPECT_FLOAT_EQ(page.m_top, 8.0f);
    page.scroll_rows(-2.5f);
    EXPECT_NEAR(page.m_bottom, 0.5f, 1e-5f);
    page.scroll_down();
    page.scroll_down();
    page.scroll_down();
    EXPECT_EQ(page.m_bottom, 0.0f);
    EXPECT_NEAR(page.m_top, 5.0f, 1e-5f);

    // This page never had set_rows called, and after the scroll its window is 0 to 1.
    GenomePage few;
    for (int i = 0; i < 4; ++i)
        RowBuilder(100).add_to(few);
    few.scroll_rows(1);
    EXPECT_EQ(few.m_bottom, 0.0f);
    EXPECT_EQ(few.m_top, 1.0f);
}
