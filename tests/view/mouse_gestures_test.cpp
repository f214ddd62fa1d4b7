#include <gtest/gtest.h>

#include <string>

#include "drawn_page.h"
#include "row_builder.h"
#include "status_titles.h"
#include "view/draw/frame_result.h"
#include "view/genome/drag_flags.h"
#include "view/text/translation_report.h"

namespace {

// A window of 1000 × 100 pixels; the gestures take y downward.
class Gestures : public ::testing::Test {
protected:
    DrawnPage d{1000, 100};
    GenomePage& page = d.page;

    Genome& add(const RowBuilder& builder, int zoom, uint32_t center)
    {
        Genome& row = builder.add_to(page);
        page.set_zoom(zoom);
        page.set_rows(5);
        row.m_center = center;
        return row;
    }
};

}

TEST_F(Gestures, SelectDragMovesTheSelectedRowsWithThePointer)
{
    Genome& row = add(RowBuilder(20000), 5000, 10000);
    Genome& other = add(RowBuilder(20000), 5000, 10000);
    page.set_rows(5);   // two rows: the first below, pixels 50 .. 99 downward
    EXPECT_EQ(page.mouse_select_down(500, 75), 1);
    EXPECT_EQ(row.m_selected, 1);
    EXPECT_EQ(other.m_selected, 0);
    EXPECT_EQ(page.m_drag_flags, SELECT_DRAG);
    EXPECT_EQ(page.mouse_moved(500, 75), 0);   // no movement
    EXPECT_EQ(page.mouse_moved(510, 75), 1);
    EXPECT_FLOAT_EQ(page.m_drag_velocity, 0.02f);
    EXPECT_EQ(row.m_center, 9900u);   // the picture follows the pointer
    EXPECT_EQ(other.m_center, 10000u);
    EXPECT_EQ(page.mouse_moved(510, 80), 1);   // up and down only: the speed stays
    EXPECT_FLOAT_EQ(page.m_drag_velocity, 0.02f);
    // A drag that leaves the window to the left.
    EXPECT_EQ(page.mouse_moved(-40, 80), 1);
    EXPECT_EQ(row.m_center, 9900u + 5500u);
    EXPECT_EQ(page.mouse_select_up(0, 0), 0);   // inertia is off
    EXPECT_EQ(page.m_drag_flags, 0);
    EXPECT_EQ(page.m_inertia_running, 0);
}

TEST_F(Gestures, ReleaseWithSpeedStartsTheGlide)
{
    Genome& row = add(RowBuilder(20000), 5000, 10000);
    page.m_inertia = 1;
    // A click without movement has no speed.
    page.mouse_select_down(500, 50);
    EXPECT_EQ(page.mouse_select_up(500, 50), 0);
    EXPECT_EQ(page.m_inertia_running, 0);

    page.mouse_select_down(500, 50);
    page.mouse_moved(510, 50);
    page.m_last_frame_usec = 77;
    EXPECT_EQ(page.mouse_select_up(510, 50), 1);
    EXPECT_EQ(page.m_inertia_running, 1);
    EXPECT_EQ(page.m_last_frame_usec, 0);
    int32_t now = 100;
    page.m_usec_clock = [&now] { return now; };
    EXPECT_EQ(page.draw_frame(0), FRAME_MOVING);
    EXPECT_EQ(row.m_center, 9800u);
    EXPECT_EQ(page.draw_frame(0), FRAME_SKIPPED);
    now = 200;
    EXPECT_EQ(page.draw_frame(0), FRAME_MOVING);
    EXPECT_EQ(row.m_center, 9700u);
    // A press stops it.
    page.mouse_pan_down(0, 0);
    EXPECT_EQ(page.m_inertia_running, 0);
    EXPECT_EQ(page.draw_frame(0), FRAME_DONE);
}

TEST_F(Gestures, DragFromNoRowSetsEveryRowGliding)
{
    Genome& a = add(RowBuilder(20000), 5000, 10000);
    Genome& b = add(RowBuilder(20000).selected(), 5000, 10000);
    page.m_top = 3;   // room above the two rows
    page.m_inertia = 1;
    page.mouse_select_down(500, 10);   // world y 2.7
    EXPECT_EQ(b.m_selected, 0);        // the selection is cleared
    page.mouse_moved(520, 10);
    EXPECT_EQ(a.m_center, 10000u);
    EXPECT_EQ(b.m_center, 10000u);
    EXPECT_EQ(page.mouse_select_up(520, 10), 1);
    page.inertia_step(page.m_drag_velocity);
    EXPECT_EQ(a.m_center, 9800u);
    EXPECT_EQ(b.m_center, 9800u);
}

TEST_F(Gestures, ToggleClickFlipsRowsAndAnnotations)
{
    Genome& row = add(RowBuilder(20000).annotation(CDS, 9000, 10999), 5000, 10000);
    GeneAnnotation* cds = nullptr;
    for (GeneAnnotation& a : row.m_record.annotations)
        if (a.type == CDS)
            cds = &a;
    ASSERT_NE(cds, nullptr);
    page.mouse_toggle_down(500, 5);   // above the lanes: the row alone
    EXPECT_EQ(row.m_selected, 1);
    page.mouse_toggle_down(500, 50);  // the CDS: the row stays selected
    EXPECT_EQ(cds->selected, 1);
    EXPECT_EQ(row.m_selected, 1);
    page.mouse_toggle_down(500, 5);   // the row off, and its annotations
    EXPECT_EQ(row.m_selected, 0);
    EXPECT_EQ(cds->selected, 0);
}

TEST_F(Gestures, WheelAndZoomDrag)
{
    add(RowBuilder(100000), 100, 50000);
    EXPECT_EQ(page.mouse_wheel(0, 0, 0), 0);
    EXPECT_EQ(page.mouse_wheel(0, 0, 120), 1);
    EXPECT_EQ(page.m_zoom, 120u);
    EXPECT_EQ(page.m_draw_mode, ANNOTATIONS);
    page.set_zoom(100);
    page.mouse_wheel(0, 0, -1);
    EXPECT_EQ(page.m_zoom, 80u);

    page.set_zoom(1000);
    EXPECT_EQ(page.mouse_zoom_down(500, 50), 0);
    EXPECT_EQ(page.mouse_moved(510, 50), 1);
    EXPECT_EQ(page.m_zoom, 1010u);
    EXPECT_EQ(page.mouse_moved(500, 50), 1);
    EXPECT_EQ(page.m_zoom, 999u);
    EXPECT_EQ(page.mouse_zoom_up(500, 50), 0);
    EXPECT_EQ(page.m_drag_flags, 0);
}

TEST_F(Gestures, PanDragMovesEveryRowAndTheWindow)
{
    for (int i = 0; i < 4; ++i)
        add(RowBuilder(20000), 5000, 10000);
    page.m_genomes.back().m_visible = 0;
    page.m_inertia_running = 1;
    page.set_rows(2);   // three visible rows, two in view
    EXPECT_EQ(page.mouse_pan_down(500, 50), 0);
    EXPECT_EQ(page.m_inertia_running, 0);
    // 25 pixels down: the window moves up half a row; 10 pixels right: every
    // row, hidden ones too, by a hundredth of its half-width.
    EXPECT_EQ(page.mouse_moved(510, 75), 1);
    EXPECT_FLOAT_EQ(page.m_bottom, 0.5f);
    EXPECT_FLOAT_EQ(page.m_top, 2.5f);
    for (const Genome& row : page.m_genomes)
        EXPECT_EQ(row.m_center, 9950u);
    EXPECT_EQ(page.mouse_pan_up(0, 0), 0);
    EXPECT_EQ(page.m_drag_flags, 0);
}

TEST_F(Gestures, BaseUnderTheCursor)
{
    Genome& row = add(RowBuilder(1000), 50, 10);   // view 960 .. 60, 100 bases on 1000 pixels
    const struct {
        int x, y;   // downward, as the mouse gives them
        unsigned base;
    } cases[] = {
        {0, 50, 960}, {9, 50, 960}, {10, 50, 961}, {399, 50, 999}, {400, 50, 0}, {999, 50, 59},
        {-10, 50, 959},   // left of the window during a drag
        {-10000, 50, 960},
    };
    for (const auto& c : cases) {
        page.mouse_moved(c.x, c.y);
        EXPECT_EQ(page.base_at_cursor(), c.base) << c.x;
    }
    page.m_top = 2;   // above the only row
    page.mouse_moved(500, 10);
    EXPECT_EQ(page.base_at_cursor(), 0u);
    page.m_top = 1;
    row.m_center = 500;
    page.mouse_moved(500, 50);
    EXPECT_EQ(page.cursor_base_changed(505), 0);
    EXPECT_EQ(page.cursor_base_changed(510), 1);
}

TEST_F(Gestures, MovesRedrawWhenTheBaseUnderTheCursorChanges)
{
    add(RowBuilder(1000), 50, 500);   // BASES: ten pixels a base
    page.mouse_moved(500, 50);
    EXPECT_EQ(page.mouse_moved(505, 50), 0);
    EXPECT_EQ(page.mouse_moved(512, 50), 1);
    page.set_zoom(400);   // no longer BASES, and no translation buffer
    EXPECT_EQ(page.mouse_moved(700, 50), 0);
    page.m_translation_bases.push_back(3);
    page.m_translation_rows.push_back(page.m_genomes.front().serial());
    EXPECT_EQ(page.mouse_moved(800, 50), 1);
}

TEST_F(Gestures, ShiftClicksOnOneRowGiveItsTranslation)
{
    StatusTitles titles;
    Genome& low = add(RowBuilder(1000), 50, 150);   // BASES, view 100 .. 200, ten pixels a base
    Genome& high = add(RowBuilder(1000), 50, 150);
    low.m_center = 150;
    page.set_rows(5);   // the low row takes pixels 50 .. 99 downward
    std::string text;
    page.mouse_moved(0, 75);
    EXPECT_EQ(page.mouse_translate_down(0, 75, text), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(low.m_selected, 1);
    ASSERT_EQ(page.m_translation_bases.size(), 1u);
    EXPECT_EQ(page.m_translation_bases.back(), 100u);
    EXPECT_EQ(page.m_translation_rows.back(), low.serial());
    EXPECT_EQ(titles.last(), "Added first base to translation buffer");
    page.mouse_select_up(0, 75);

    page.mouse_moved(995, 75);   // base 199
    page.mouse_translate_down(995, 75, text);
    EXPECT_EQ(text, low.region_text(100, 199) + translation_report(low, 100, 199));
    EXPECT_NE(text, "");
    EXPECT_TRUE(page.m_translation_bases.empty());
    EXPECT_TRUE(page.m_translation_rows.empty());
    EXPECT_EQ(titles.last(), "Translation buffer cleared");

    text.clear();
    titles.clear();
    page.mouse_moved(0, 75);
    page.mouse_translate_down(0, 75, text);
    page.mouse_select_up(0, 75);
    page.mouse_moved(0, 25);
    page.mouse_translate_down(0, 25, text);   // the other row
    EXPECT_EQ(text, "");
    EXPECT_EQ(high.m_selected, 1);
    EXPECT_TRUE(titles.shown("Genomes didn't match, translation canceled"));
    EXPECT_EQ(titles.last(), "Translation buffer cleared");
    EXPECT_TRUE(page.m_translation_bases.empty());
}

TEST_F(Gestures, DoubleClickGivesTheRowsInfoText)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 100, 299), 400, 500);
    page.m_inertia = 1;
    std::string text;
    page.mouse_select_down(500, 50);
    EXPECT_EQ(page.mouse_info_down(500, 5, text), 1);   // above the lanes: the record
    EXPECT_EQ(text, row.info_text());
    EXPECT_NE(text, "");
    EXPECT_EQ(row.m_selected, 1);
    EXPECT_EQ(page.m_drag_flags, 0);
    EXPECT_EQ(page.mouse_select_up(500, 5), 0);   // no glide follows
    page.m_top = 2;
    text.clear();
    page.mouse_info_down(500, 5, text);   // above the only row
    EXPECT_EQ(text, "");
    EXPECT_EQ(row.m_selected, 0);
}
