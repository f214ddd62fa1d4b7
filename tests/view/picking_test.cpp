/*
 * Tests mouse picking on a drawn page: which row and which annotation lie under a pixel, how a
 * pick toggles selection and a hover records an annotation, and the nearest_hit reading of an
 * OpenGL select buffer. pick_row returns 2 when it toggled an annotation, 1 when it only found a
 * row, and 0 when it found nothing, and it writes the found row through its iterator argument. The
 * fixture adds rows and then resets the zoom, the row window and every centre, so each test starts
 * from the 800-base window over a 200 × 100 pixel frame.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "drawn_page.h"
#include "row_builder.h"
#include "tests/support/thrown.h"
#include "view/input/nearest_hit.h"

namespace {

// Rows of 1000 bases, a window of 800 (zoom 400) on 200 pixels across,
// centred on base 500: world x is 4 × pixel x + 100 bases.
class Picking : public ::testing::Test {
protected:
    // A page drawn into a frame 200 pixels wide and 100 high.
    DrawnPage d{200, 100};

    // Zoom and rows are set again after each added row, and every row, earlier ones included, gets
    // the same centre. Calls that come later, such as a custom centre in a single test, override
    // this.
    Genome& add(const RowBuilder& builder, uint32_t center = 500)
    {
        Genome& row = builder.add_to(d.page);
        d.page.set_zoom(400);
        d.page.set_rows(5);
        for (Genome& r : d.page.m_genomes)
            r.m_center = center;
        return row;
    }

    // The first annotation of the given type. The caller must make sure one exists, because the
    // end iterator is dereferenced if none does.
    static GeneAnnotation& first_of(Genome& row, int type)
    {
        AnnotationList& list = row.m_record.annotations;
        return *std::find_if(list.begin(), list.end(), [type](const GeneAnnotation& a) { return a.type == type; });
    }

    // Picks at world x (bases of the window) and pixel y, y upward.
    int pick(float x, int y, GenomeList::iterator& row) { return d.page.pick_row(d.column(x), y, row); }
};

}

// With the view starting at base 100, world x 250 is base 350, inside the CDS at 300..499. Picking
// the same spot twice selects the CDS and then clears it.
TEST_F(Picking, ToggleTheAnnotationUnderThePoint)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 300, 499));
    GeneAnnotation& cds = first_of(row, CDS);
    GenomeList::iterator found = d.page.m_genomes.end();
    EXPECT_EQ(pick(250, 50, found), 2);
    EXPECT_EQ(&*found, &row);
    EXPECT_EQ(cds.selected, 1);
    EXPECT_EQ(pick(250, 50, found), 2);
    EXPECT_EQ(cds.selected, 0);
    // Above the lanes: the row, no annotation.
    EXPECT_EQ(pick(250, 95, found), 1);
    EXPECT_EQ(cds.selected, 0);
    // A row whose annotations are hidden picks nothing.
    row.m_show_annotations = 0;
    EXPECT_EQ(pick(250, 50, found), 1);
    EXPECT_EQ(cds.selected, 0);
}

// Three visible rows over 300 pixels give 100 pixels per row, and the hidden first row takes no
// band. Pixel 201 is past the border, so it falls in the third visible row.
TEST_F(Picking, RowsCountedByTheVerticalWindow)
{
    DrawnPage tall(200, 300);
    std::vector<Genome*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(&RowBuilder(1000).add_to(tall.page));
    rows[0]->m_visible = 0;
    tall.page.set_rows(5);   // the three visible rows: window 0 .. 3
    GenomeList::iterator found = tall.page.m_genomes.end();
    // Pixel 200 of 300 is world y 2.0: the border of the second and the
    // third visible row belongs to the lower one.
    EXPECT_EQ(tall.page.pick_row(10, 200, found), 1);
    EXPECT_EQ(&*found, rows[2]);
    EXPECT_EQ(tall.page.pick_row(10, 201, found), 1);
    EXPECT_EQ(&*found, rows[3]);
    // Above the last visible row: nothing, and the out row stays.
    tall.page.m_top = 4;
    EXPECT_EQ(tall.page.pick_row(10, 299, found), 0);
    EXPECT_EQ(&*found, rows[3]);
}

// At centre 0 with half-width 400 the view starts at 600, so x 396 is base 996 and x 404 is base
// 4. Both lie in the GENE that wraps from 900 to 99.
TEST_F(Picking, ThroughTheOriginEitherSidePicksTheAnnotation)
{
    Genome& row = add(RowBuilder(1000).annotation(GENE, 900, 99), 0);   // view 600 .. 400
    GeneAnnotation& gene = first_of(row, GENE);
    GenomeList::iterator found;
    EXPECT_EQ(pick(396, 50, found), 2);   // base 996
    EXPECT_EQ(gene.selected, 1);
    EXPECT_EQ(pick(404, 50, found), 2);   // base 4
    EXPECT_EQ(gene.selected, 0);
    EXPECT_EQ(pick(280, 50, found), 1);   // base 880, before it
    EXPECT_EQ(gene.selected, 0);
}

// Zeroing every depth and refreshing puts both shapes in one lane, so only the order in the list
// can break the tie.
TEST_F(Picking, OfShapesOverOneAnotherTheLaterInTheListWins)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 300, 499).annotation(GENE, 350, 549));
    for (GeneAnnotation& a : row.m_record.annotations)
        a.all_depth = 0;
    row.refresh_depths();
    GenomeList::iterator found;
    EXPECT_EQ(pick(400, 50, found), 2);
    EXPECT_EQ(first_of(row, CDS).selected, 0);
    EXPECT_EQ(first_of(row, GENE).selected, 1);
}

// At zoom 20000 the view runs from 30000 to 70000. x 25000 is base 55000, inside the GENE, the
// only annotation on the track. x 15000 is base 45000, inside the MISC, which is off the track, so
// only the row is found.
TEST_F(Picking, GeneTrackNamesAreIndicesInTheWholeList)
{
    Genome& row = add(RowBuilder(100000).annotation(MISC, 10000, 49999).annotation(GENE, 50000, 59999));
    d.page.set_zoom(20000);   // GENE_TRACK, 40000 bases across
    row.m_center = 50000;     // view 30000 .. 70000
    GeneAnnotation& misc = first_of(row, MISC);
    GeneAnnotation& gene = first_of(row, GENE);
    for (GeneAnnotation& a : row.m_record.annotations) {
        a.on_gene_track = &a == &gene;
        a.gene_depth = 0;
    }
    row.refresh_depths();
    GenomeList::iterator found;
    EXPECT_EQ(d.page.pick_row(d.column(25000), 50, found), 2);   // base 55000
    EXPECT_EQ(gene.selected, 1);
    EXPECT_EQ(d.page.pick_row(d.column(15000), 50, found), 1);   // base 45000: off the track
    EXPECT_EQ(misc.selected, 0);
}

// With the inset off, hover_row returns 0 and clears an earlier hover. With it on, it records the
// annotation under the point without selecting it. Above the lanes, or in BASES mode, the hover is
// cleared.
TEST_F(Picking, HoveringRemembersTheAnnotationWhenTheInsetIsOn)
{
    Genome& row = add(RowBuilder(1000).annotation(CDS, 300, 499));
    const AnnotationList::iterator none = row.m_record.annotations.end();
    row.m_hover_annotation = row.m_record.annotations.begin();
    EXPECT_EQ(d.page.hover_row(d.column(250), 50), 0);
    EXPECT_EQ(row.m_hover_annotation, none);
    d.page.m_hover_inset = 1;
    EXPECT_EQ(d.page.hover_row(d.column(250), 50), 1);
    ASSERT_NE(row.m_hover_annotation, none);
    EXPECT_EQ(row.m_hover_annotation->type, CDS);
    EXPECT_EQ(row.m_hover_annotation->selected, 0);
    EXPECT_EQ(d.page.hover_row(d.column(250), 95), 1);   // the row, no annotation
    EXPECT_EQ(row.m_hover_annotation, none);
    d.page.set_zoom(50);   // BASES: nothing is hovered
    EXPECT_EQ(d.page.hover_row(d.column(50), 50), 1);
    EXPECT_EQ(row.m_hover_annotation, none);
}

// Picking must restore the projection matrix and leave OpenGL in GL_RENDER mode, or the next frame
// would draw wrongly.
TEST_F(Picking, LeavesRenderModeAndTheProjectionAsTheyWere)
{
    add(RowBuilder(1000).annotation(CDS, 300, 499));
    GLfloat before[16], after[16];
    glGetFloatv(GL_PROJECTION_MATRIX, before);
    GenomeList::iterator found;
    pick(250, 50, found);
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    EXPECT_TRUE(std::equal(before, before + 16, after));
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
}

// nearest_hit reads the select buffer as records of a name count, the minimum depth, the maximum
// depth and then the names. On a tie for the smallest minimum depth the last record wins: in flat,
// the first two records both have depth 5, so the name is 3. Zero hits returns 0 and leaves the
// name untouched. A negative count, or a record with no names, throws.
TEST(NearestHit, LastOfTheNearestHitsWins)
{
    GLuint name = 99;
    EXPECT_EQ(nearest_hit(0, nullptr, name), 0);
    EXPECT_EQ(name, 99u);
    const GLuint flat[] = {1, 5, 5, 7, 1, 5, 5, 3, 1, 9, 9, 4};
    EXPECT_EQ(nearest_hit(3, flat, name), 1);
    EXPECT_EQ(name, 3u);
    const GLuint nearer[] = {1, 2, 2, 7, 1, 5, 5, 3};
    EXPECT_EQ(nearest_hit(2, nearer, name), 1);
    EXPECT_EQ(name, 7u);
    EXPECT_EQ(thrown_message([&] { nearest_hit(-1, flat, name); }), "WARNING: select buffer overflow!");
    const GLuint nameless[] = {0, 5, 5};
    EXPECT_EQ(thrown_message([&] { nearest_hit(1, nameless, name); }),
              "Selection buffer underflow -> match not found!");
}
