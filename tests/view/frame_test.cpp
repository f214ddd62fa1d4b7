/*
 * Draws genome rows through a DrawnPage and checks the colours read back at chosen points. Points
 * are given in view units: x counts bases from the view's left edge, and y counts rows up from the
 * bottom. The Frame fixture adds rows with a zoom and a centre, then draws either for the screen
 * or for an export. When a test fails, it saves that test's last frame as a PNG.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "drawn_page.h"
#include "row_builder.h"
#include "tests/support/thrown.h"
#include "view/draw/frame_result.h"

namespace {

// White channels with zero alpha, which is what the tests read where nothing was drawn.
const Rgba CLEAR = {255, 255, 255, 0};
// One channel at 128 of 255. With it, DrawnPage::lit(0, HALF, 0) is the CDS green and three HALFs
// make the intergenic grey.
const float HALF = 128.0f / 255.0f;

// Rows of 1000 bases on a window of 800 (zoom 400), centred on base 500:
// the view runs from base 100 to 900, four bases a pixel at 200 pixels.
class Frame : public ::testing::Test {
protected:
    // The page is 200 pixels wide, so at the zoom of 400 each pixel column holds four bases.
    DrawnPage d{200, 100};

    // Adds the built row, then sets the zoom and fits the vertical window to five positions for
    // every row added so far. The centre is set last and only on the new row, so earlier rows keep
    // their own.
    Genome& add(const RowBuilder& builder, uint32_t center = 500, int zoom = 400)
    {
        Genome& row = builder.add_to(d.page);
        d.page.set_zoom(zoom);
        d.page.set_rows(5);
        row.m_center = center;
        return row;
    }

    // 0 draws for the screen and 1 for an export. The tests show that an export leaves out the
    // selection frame and the cursor, and never glides.
    int draw(int exporting = 0) { return d.page.draw_frame(exporting); }

    // A failed test leaves its last frame to look at.
    void TearDown() override
    {
        if (!HasFailure())
            return;
        // The file goes in GoogleTest's temporary folder and is named after the failing test.
        const std::string path = ::testing::TempDir() +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
        d.write_png(path);
        std::cerr << "The frame is in " << path << "\n";
    }
};

}

// The view starts at base 100, so x is the base minus 100. The forward CDS covers x 200..399, and
// its tip at x 395 is base 495. The complement CDS covers x 500..699, and its tip at x 505 is base
// 605. The points at y 0.15 beside the tips must stay clear, because the heads narrow there.
TEST_F(Frame, ArrowsOnBothStrandsOverTheIntergenicSpaces)
{
    add(RowBuilder(1000).annotation(CDS, 300, 499, 0).annotation(CDS, 600, 799, 1));
    EXPECT_EQ(draw(), FRAME_DONE);
    const Rgba cds = DrawnPage::lit(0, HALF, 0), intergenic = DrawnPage::lit(HALF, HALF, HALF);
    const struct {
        const char* what;
        float x, y;
        Rgba color;
    } points[] = {
        {"forward body", 250, 0.5f, cds},
        {"forward head tip", 395, 0.5f, cds},
        {"beside the forward head", 390, 0.15f, CLEAR},
        {"complement body", 650, 0.3f, cds},
        {"complement head tip", 505, 0.5f, cds},
        {"beside the complement head", 510, 0.15f, CLEAR},
        {"intergenic space", 150, 0.5f, intergenic},
        {"above the lanes", 790, 0.97f, CLEAR},
        {"below the lanes", 790, 0.03f, CLEAR},
    };
    // Each failure names its point and prints the colour read there.
    for (const auto& p : points)
        EXPECT_TRUE(near(d.at(p.x, p.y), p.color)) << p.what << ": " << d.at(p.x, p.y);
}

TEST_F(Frame, AnnotationThroughTheOriginIsDrawnOnBothSides)
{
    const Rgba gene = DrawnPage::lit(1, 0, 0);
    // A GENE that runs from 900 around the origin to 99, with the row centred on base 0.
    Genome& row = add(RowBuilder(1000).annotation(GENE, 900, 99), 0);
    // The view 600 .. 400 runs through the origin: base 999 at x 399, base
    // 0 at x 400.
    draw();
    // x 396 is base 996 and x 404 is base 4, so both lie inside the span.
    EXPECT_TRUE(near(d.at(396, 0.5f), gene)) << d.at(396, 0.5f);
    EXPECT_TRUE(near(d.at(404, 0.5f), gene)) << d.at(404, 0.5f);
    // x 296 is base 896, just short of the span's start at 900.
    EXPECT_FALSE(near(d.at(296, 0.5f), gene));
    // The view 50 .. 850 does not: the part after the origin shows at its
    // left edge, the part before it lies beyond the view.
    row.m_center = 450;
    draw();
    // x 20 is base 70, inside the part 0..99; x 60 is base 110, past its stop.
    EXPECT_TRUE(near(d.at(20, 0.5f), gene)) << d.at(20, 0.5f);
    EXPECT_FALSE(near(d.at(60, 0.5f), gene));
}

TEST_F(Frame, BaseLettersTakeTheColourOfTheFirstMatch)
{
    // A page of its own, 800 pixels wide, so each of the 80 letters gets 10 pixels.
    DrawnPage big(800, 400);
    Genome& row = RowBuilder(1000).add_to(big.page);
    big.page.set_zoom(40);   // BASES: 80 bases, 10 pixels each
    big.page.set_rows(5);
    row.m_center = 500;      // letters of bases 460 .. 540
    SearchMatch plus, minus, covered;
    plus.start = 470, plus.stop = 479, plus.strand = 0;
    minus.start = 500, minus.stop = 504, minus.strand = 1;
    covered.start = 475, covered.stop = 502, covered.strand = 1;   // later in the list: loses
    row.m_matches = {plus, minus, covered};
    big.page.draw_frame(0);

    // Counts the pixels of one colour between two letter positions of the window, where position 0
    // is base 460. Only the band of the row from 0.45 to 0.6 is counted.
    auto count = [&](Rgba color, float from, float to) {
        int n = 0;
        for (int x = big.column(from); x < big.column(to); ++x)
            for (int y = big.row(0.45f); y < big.row(0.6f); ++y)
                n += near(big.gl.pixel(x, y), color);
        return n;
    };
    const Rgba red = DrawnPage::lit(1, 0, 0), blue = DrawnPage::lit(0, 0, 1), black = {0, 0, 0, 255};
    // Positions 10..20 are bases 470..479 of the forward match, drawn red. The covering match
    // starts at 475 but comes later in the list, so it does not recolour them.
    EXPECT_GT(count(red, 10, 20), 50);
    EXPECT_EQ(count(red, 0, 10) + count(red, 20, 81), 0);
    EXPECT_GT(count(blue, 20, 40), 50);   // 480 .. 499 by the third match
    // Positions 40..45 are bases 500..504 of the complement match.
    EXPECT_GT(count(blue, 40, 45), 10);
    EXPECT_EQ(count(blue, 0, 20) + count(blue, 45, 81), 0);
    // Bases 460..469 match nothing and keep black letters.
    EXPECT_GT(count(black, 0, 10), 20);
    EXPECT_GT(count(black, 46, 81), 100);   // every letter, both ends included
}

TEST_F(Frame, SelectionFrameOnScreenOnly)
{
    // The selected row sits below the second row. Its frame is looked for at column 100, near
    // pixel row 50, which is the border between the two rows of this 100-pixel page.
    add(RowBuilder(1000).selected());
    add(RowBuilder(1000));
    d.page.set_rows(5);   // two rows: the selected one below
    auto framed = [&] {
        for (int y = 48; y <= 51; ++y)
            if (near(d.gl.pixel(100, y), Rgba{0, 0, 0, 255}))
                return true;
        return false;
    };
    draw();
    EXPECT_TRUE(framed());
    // The same rows drawn for export show no selection frame.
    draw(1);
    EXPECT_FALSE(framed());
}

TEST_F(Frame, HiddenRowsTakeNoPlace)
{
    // The middle RNA row is hidden, so the window spans only the two visible rows.
    add(RowBuilder(1000).annotation(CDS, 0, 999));
    add(RowBuilder(1000).annotation(RNA, 0, 999).hidden());
    add(RowBuilder(1000).annotation(GENE, 0, 999));
    d.page.set_rows(5);
    EXPECT_EQ(d.page.m_top, 2.0f);
    for (Genome& row : d.page.m_genomes)
        row.m_center = 500;
    draw();
    EXPECT_TRUE(near(d.at(300, 0.5f), DrawnPage::lit(0, HALF, 0)));
    // Row position 1.5 shows the third row's GENE, not the hidden RNA.
    EXPECT_TRUE(near(d.at(300, 1.5f), DrawnPage::lit(1, 0, 0)));
}

TEST_F(Frame, EmptyPageShowsTheWelcomeText)
{
    // On an empty page, a running glide still lets the frame finish.
    d.page.m_inertia = d.page.m_inertia_running = 1;
    EXPECT_EQ(draw(), FRAME_DONE);
    // A larger page, on which the welcome text is counted by colour.
    DrawnPage big(1200, 800);
    big.page.draw_frame(0);
    EXPECT_GT(big.gl.count(DrawnPage::lit(1, 0.5f, 0)), 1000);   // the title
    EXPECT_GT(big.gl.count(DrawnPage::lit(0, 1, 0)), 1000);      // the hint
    EXPECT_GT(big.gl.count(DrawnPage::lit(0, 0, 0)), 1000);      // the addresses
}

TEST_F(Frame, GlideMovesOneStepPerDrawnFrame)
{
    Genome& row = add(RowBuilder(1000));
    int32_t now = 1000;
    // The page reads its microseconds from this clock, so the test sets the time by hand.
    d.page.m_usec_clock = [&now] { return now; };
    d.page.m_inertia = d.page.m_inertia_running = 1;
    d.page.m_drag_velocity = 0.1f;   // 40 bases of a half-width of 400
    d.page.m_last_frame_usec = 990;
    EXPECT_EQ(draw(), FRAME_SKIPPED);   // 10 microseconds after the last step
    EXPECT_EQ(row.m_center, 500u);
    now = 1015;
    // 25 microseconds after the last step, one step is taken. A velocity of 0.1 times the
    // half-width of 400 moves the centre down by 40, and the step's time is recorded.
    EXPECT_EQ(draw(), FRAME_MOVING);
    EXPECT_EQ(row.m_center, 460u);
    EXPECT_EQ(d.page.m_last_frame_usec, 1015);
    // An export draws the rows where they are, always.
    now = 5000;
    EXPECT_EQ(draw(1), FRAME_DONE);
    EXPECT_EQ(row.m_center, 460u);
    // With inertia off, a screen frame finishes and nothing moves.
    d.page.m_inertia = 0;
    EXPECT_EQ(draw(), FRAME_DONE);
    EXPECT_EQ(row.m_center, 460u);
}

TEST_F(Frame, GlideMovesTheSelectedRowsOrElseAll)
{
    Genome& a = add(RowBuilder(1000));
    // b is hidden, yet it still glides while no row is selected.
    Genome& b = add(RowBuilder(1000).hidden());
    b.m_center = 500;
    d.page.inertia_step(0.1f);
    EXPECT_EQ(a.m_center, 460u);
    EXPECT_EQ(b.m_center, 460u);
    a.m_selected = 1;
    // Once a is selected, only a moves, back by 40; b keeps 460.
    d.page.inertia_step(-0.1f);
    EXPECT_EQ(a.m_center, 500u);
    EXPECT_EQ(b.m_center, 460u);
}

TEST_F(Frame, TranslucentLayerRestoresItsAlphas)
{
    // Zoom 35 gives a half-width of 35, so the view 465..535 lies wholly inside the CDS.
    Genome& row = add(RowBuilder(1000).annotation(CDS, 450, 550), 500, 35);
    AnnotationList& list = row.m_record.annotations;
    GeneAnnotation& intergenic = *std::find_if(list.begin(), list.end(),
                                               [](const GeneAnnotation& a) { return a.type == INTERGENIC; });
    // Gives the intergenic colour an alpha of 0. After the draw it must read 1, as the CDS
    // colour's does.
    intergenic.color.reset(new float[4]{0.2f, 0.4f, 0.6f, 0});
    draw();
    // After the frame, the row's blending flag is off again.
    EXPECT_EQ(row.m_blending, 0);
    EXPECT_EQ(row.m_cds_color[3], 1.0f);
    EXPECT_EQ(intergenic.color[3], 1.0f);
    // Half-width 35 of 70: the annotations are half covered over the clear
    // colour.
    const Rgba cds = d.at(0.5f * 70, 0.3f);
    // The even mix of the clear white's 255 and the CDS green of 154, within 2.
    EXPECT_NEAR(cds.g, 0.5 * 255 + 0.5 * 154, 2) << cds;
}

TEST_F(Frame, HoverInsetMagnifiesTheHoveredAnnotation)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 300, 499).annotation(MISC, 500, 599));
    const float inset_x = 400, inset_y = 0.5f;   // the middle of the inset: 0.3 W .. 0.7 W
    const float shadow_x = 0.27f * 800, shadow_y = 0.27f;   // the shadow only, below left
    draw();
    // Reference colours, taken while no annotation is hovered.
    const Rgba plain = d.at(inset_x, inset_y), plain_shadow = d.at(shadow_x, shadow_y);
    // Hovering is set by storing an iterator to the CDS in m_hover_annotation.
    for (AnnotationList::iterator a = row.m_record.annotations.begin(); a != row.m_record.annotations.end(); ++a)
        if (a->type == CDS)
            row.m_hover_annotation = a;
    draw();
    const Rgba inset = d.at(inset_x, inset_y);
    EXPECT_NE(inset, plain);
    EXPECT_GT(inset.g, inset.r + 100) << inset;   // green, lit
    // The shadow darkens the point below and to the left of the inset.
    EXPECT_LT(d.at(shadow_x, shadow_y).g, plain_shadow.g);
    // Not in the BASES mode, nor for an intergenic space.
    for (AnnotationList::iterator a = row.m_record.annotations.begin(); a != row.m_record.annotations.end(); ++a)
        if (a->type == INTERGENIC)
            row.m_hover_annotation = a;
    draw();
    // Hovering the intergenic space draws no inset, so the middle reads as it did before.
    EXPECT_EQ(d.at(inset_x, inset_y), plain);
}

TEST_F(Frame, TranslationBandFromTheFirstBaseToTheCursor)
{
    Genome& row = add(RowBuilder(1000));
    // With annotations off, the intergenic grey cannot be mistaken for the band's grey.
    row.m_show_annotations = 0;
    d.page.m_translation_bases.push_back(300);   // x 200
    d.page.m_translation_rows.push_back(row.serial());
    d.page.m_mouse_x = 100;                      // x 400: base 500
    draw();
    const Rgba band = {128, 128, 128, 255};
    // x 300 lies between the first base at x 200 and the cursor at x 400. x 150 and x 450 lie
    // outside the band.
    EXPECT_TRUE(near(d.at(300, 0.5f), band)) << d.at(300, 0.5f);
    EXPECT_EQ(d.at(150, 0.5f), CLEAR);
    EXPECT_EQ(d.at(450, 0.5f), CLEAR);
    // Only on the row of the buffer's entry.
    d.page.m_translation_rows.back() = row.serial() + 1000;
    draw();
    EXPECT_EQ(d.at(300, 0.5f), CLEAR);
}

TEST_F(Frame, LastSelectedAnnotationIsDescribedAtTheFoot)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 300, 499));
    // Counts pure black pixels in the left 200 columns, over the pixel rows from 0.04 to 0.09 of a
    // row, where the foot text falls.
    auto text_pixels = [&] {
        int n = 0;
        for (int x = 0; x < 200; ++x)
            for (int y = d.row(0.04f); y <= d.row(0.09f); ++y)
                n += d.gl.pixel(x, y) == (Rgba{0, 0, 0, 255});
        return n;
    };
    draw();
    EXPECT_EQ(text_pixels(), 0);
    // Selects the CDS alone.
    for (GeneAnnotation& a : row.m_record.annotations)
        a.selected = a.type == CDS;
    draw();
    EXPECT_GT(text_pixels(), 5);
}

TEST_F(Frame, CursorMarksTheBaseUnderTheMouseInBasesMode)
{
    DrawnPage big(800, 400);
    RowBuilder(1000).add_to(big.page).m_show_annotations = 0;
    big.page.set_zoom(40);   // 10 pixels a base
    big.page.set_rows(5);
    // Pixel 415 falls in the letter that spans pixels 410..419.
    big.page.m_mouse_x = 415;   // base 41 of the window
    auto marked = [&](int column) {
        int n = 0;
        for (int y = 0; y < 400; ++y)
            n += big.gl.pixel(column, y) == (Rgba{0, 0, 0, 255});
        return n;
    };
    // Lines on pixel borders fall on either side.
    auto line_at = [&](int column) { return std::max(marked(column - 1), marked(column)); };
    big.page.draw_frame(0);
    EXPECT_GT(line_at(410), 300);   // the whole height, one letter wide
    EXPECT_GT(line_at(418), 300);
    // Pixel 405 lies inside the previous letter, so the cursor does not mark it.
    EXPECT_LT(line_at(405), 100);
    // Drawn for export, the cursor is left out.
    big.page.draw_frame(1);
    EXPECT_LT(line_at(410), 100);
}

TEST_F(Frame, AFailingLayerLeavesNoPrimitiveOpen)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 450, 550), 500, 35);   // BASES
    // A span through the origin whose start lies past the sequence: its
    // length cannot be had.
    GeneAnnotation& broken = row.m_record.annotations.back();
    // With a start of 1500, the span lies past the 1000-base sequence and wraps through the origin
    // to 480.
    broken.gene_start = 1500;
    broken.gene_stop = 480;
    // Clears GL errors left by earlier draws, so the checks below see only this frame's errors.
    while (glGetError() != GL_NO_ERROR) {
    }
    EXPECT_EQ(thrown_message([&] { draw(); }), "annotation:length: gene_start is out of bounds!");
    // After the throw, no GL error is pending and blending is disabled. The row's blending flag
    // and the CDS alpha are also back to their values.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(row.m_blending, 0);
    EXPECT_EQ(row.m_cds_color[3], 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    row.m_record.annotations.pop_back();
    // Recomputes the row's depths for the shortened list before the next frame is drawn.
    row.refresh_depths();
    EXPECT_EQ(draw(), FRAME_DONE);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
