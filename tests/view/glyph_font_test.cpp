/*
 * Checks the glyph font against a table of advance widths per character and against the triangle
 * outlines it is made of. glyph_advance, glyph_outlines and glyph_triangles are read directly.
 * Every test that calls build_glyph_font, text_width, draw_text or glCallLists first creates an
 * OffscreenGL context, because the font is played back as GL display lists. Drawing is checked
 * three ways: through GL feedback (counting the triangles emitted), through the modelview
 * translation left behind (the pen), and through pixels read back.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "tests/support/offscreen_gl.h"
#include "view/draw/glyph_font.h"
#include "view/draw/glyph_outlines.h"

namespace {

// One advance width in em units, shared by every character of the string; taken together, the
// groups must list each code from 32 to 126 exactly once.
struct AdvanceGroup {
    float em;
    std::string characters;
};

// The metrics of record, character by character.
const AdvanceGroup advance_groups[] = {
    {0.212891f, "'"},
    {0.248535f, " ,./\\Iijl"},
    {0.250488f, "|"},
    {0.297852f, "!()-:;[]`ft"},
    {0.348145f, "*{}r"},
    {0.424316f, "\""},
    {0.447754f, "z"},
    {0.497559f, "#$_0123456789Jacekvsxy"},
    {0.522461f, "+<=>^~"},
    {0.546875f, "?FLTZbdghnopqu"},
    {0.597168f, "EPSVXY"},
    {0.646484f, "&ABCDHKNRU"},
    {0.696289f, "GOQw"},
    {0.745605f, "M"},
    {0.795898f, "%m"},
    {0.844727f, "W"},
    {0.872559f, "@"},
};

// Bounding box of a glyph's vertices. The starting values are inverted extremes, so the first
// vertex sets all four sides; an outline with no triangles keeps left greater than right.
struct Box {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

Box box_of(char c)
{
    // Outlines are indexed from the space character, so c must lie in 32..126.
    const GlyphOutline& g = glyph_outlines[c - 32];
    Box b;
    for (int i = 0; i < 3 * g.count; ++i) {
        // Each triangle is three vertices of two floats, so triangle g.first starts 6 * g.first
        // floats in and the glyph's vertex i sits 2 * i floats further on; for example, first = 4
        // and i = 5 read floats 34 and 35.
        const float* p = glyph_triangles + 6 * g.first + 2 * i;
        b.left = std::min(b.left, p[0]);
        b.right = std::max(b.right, p[0]);
        b.bottom = std::min(b.bottom, p[1]);
        b.top = std::max(b.top, p[1]);
    }
    return b;
}

float pen_x()
{
    GLfloat m[16];
    // OpenGL returns the matrix column-major, so element 12 is the x of the translation, which is
    // where the glyph lists leave the pen.
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    return m[12];
}

}

// Each listed character must match within 5e-7. The collected characters, once sorted, must equal
// the string of codes 32..126, so a character that is missing or listed twice fails.
TEST(GlyphFont, EveryPrintableCharacterHasItsAdvance)
{
    std::string seen;
    for (const AdvanceGroup& group : advance_groups)
        for (char c : group.characters) {
            EXPECT_NEAR(glyph_advance(c), group.em, 5e-7f) << "'" << c << "'";
            seen += c;
        }
    std::sort(seen.begin(), seen.end());
    std::string all;
    for (int c = 32; c <= 126; ++c)
        all += char(c);
    EXPECT_EQ(seen, all);
}

// Codes outside 32..126 measure zero, both through glyph_advance and in the table build_glyph_font
// fills. text_width adds nothing for them, so "A\tC\x90" is exactly as wide as A plus C.
TEST(GlyphFont, BytesWithoutGlyphMeasureNothing)
{
    for (int c : {0, 9, 31, 127, 128, 200, 255})
        EXPECT_EQ(glyph_advance(c), 0.0f) << c;
    float advance[GLYPH_COUNT];
    OffscreenGL gl(16, 16);
    build_glyph_font(advance);
    EXPECT_EQ(text_width(advance, std::string("\x01\x7f\x80\xff", 4)), 0.0f);
    EXPECT_EQ(text_width(advance, "A\tC\x90"), glyph_advance('A') + glyph_advance('C'));
}

// Entry i of the filled table belongs to code 32 + i and must equal glyph_advance exactly, not
// only nearly.
TEST(GlyphFont, BuildFillsTheAdvanceTable)
{
    OffscreenGL gl(16, 16);
    float advance[GLYPH_COUNT] = {};
    build_glyph_font(advance);
    for (int i = 0; i < GLYPH_COUNT; ++i)
        EXPECT_EQ(advance[i], glyph_advance(32 + i)) << i + 32;
}

TEST(GlyphFont, AcgtMovesThePenByItsMeasuredWidth)
{
    OffscreenGL gl(16, 16);
    float advance[GLYPH_COUNT];
    build_glyph_font(advance);
    // A + C + G + T from the table: 0.646484 + 0.646484 + 0.696289 + 0.546875 = 2.536132. Calling
    // the lists must then translate the pen by the same total.
    EXPECT_NEAR(text_width(advance, "ACGT"), 2.536132f, 1e-6f);
    glCallLists(4, GL_UNSIGNED_BYTE, "ACGT");
    EXPECT_NEAR(pen_x(), 2.536132f, 1e-6f);
}

// For each text, feedback must hold only three-vertex polygons, and exactly as many as the
// outlines of its characters list; the space has none.
TEST(GlyphFont, ListsDrawExactlyTheTableTriangles)
{
    OffscreenGL gl(64, 64);
    float advance[GLYPH_COUNT];
    build_glyph_font(advance);
    for (const char* text : {"A", "g", "@", " ", "ACGT"}) {
        // Feedback mode records primitives in window coordinates instead of drawing them; GL_2D
        // keeps only x and y of each vertex.
        std::vector<float> fb = gl.feedback(GL_2D, [&] { draw_text(0, 0, 0.1f, 0.1f, text); });
        int triangles = 0;
        for (char c : std::string(text))
            triangles += glyph_outlines[c - 32].count;
        int polygons = 0;
        for (const FeedbackItem& item : feedback_items(fb, GL_2D)) {
            EXPECT_EQ(item.token, GLenum(GL_POLYGON_TOKEN));
            EXPECT_EQ(item.vertices.size(), 3u);
            ++polygons;
        }
        EXPECT_EQ(polygons, triangles) << text;
    }
    // draw_text leaves the matrix as it found it.
    EXPECT_EQ(pen_x(), 0.0f);
}

TEST(GlyphFont, BytesWithoutGlyphDrawNothingAndLeaveThePen)
{
    OffscreenGL gl(16, 16);
    float advance[GLYPH_COUNT];
    build_glyph_font(advance);
    // The lists of these bytes, 0x1f among them, neither draw nor translate, so feedback stays
    // empty and the pen stays at 0.
    std::string text("\x01\x1f\x7f\x80\xff", 5);
    std::vector<float> fb = gl.feedback(GL_2D, [&] {
        glCallLists(GLsizei(text.size()), GL_UNSIGNED_BYTE, text.data());
    });
    EXPECT_TRUE(fb.empty());
    EXPECT_EQ(pen_x(), 0.0f);
}

TEST(GlyphFont, OutlinesKeepBaselineCapHeightAndDescenders)
{
    // Index 0 is the space. Every other printable glyph must have triangles and stay within the em
    // limits below, with its right edge at most 0.03 past its advance.
    EXPECT_EQ(glyph_outlines[0].count, 0);
    for (int c = 33; c <= 126; ++c) {
        Box b = box_of(char(c));
        ASSERT_GT(glyph_outlines[c - 32].count, 0) << char(c);
        EXPECT_GE(b.bottom, -0.21f) << char(c);
        EXPECT_LE(b.top, 0.72f) << char(c);
        EXPECT_GE(b.left, -0.1f) << char(c);
        EXPECT_LE(b.right, glyph_advance(c) + 0.03f) << char(c);
    }
    for (char c : std::string("EFHIKLMNTZ")) {
        // Flat-topped capitals sit on the baseline and reach the cap height 0.640625.
        EXPECT_NEAR(box_of(c).top, 0.640625f, 1e-4f) << c;
        EXPECT_NEAR(box_of(c).bottom, 0.0f, 1e-4f) << c;
    }
    for (char c : std::string("gjpqy")) {
        // Descenders drop between 0.15 and 0.2 em below the baseline.
        EXPECT_LT(box_of(c).bottom, -0.15f) << c;
        EXPECT_GT(box_of(c).bottom, -0.2f) << c;
    }
    // The underscore lies wholly below the baseline.
    EXPECT_LT(box_of('_').top, 0.0f);
}

TEST(GlyphFont, DrawsFilledShapesInTheCurrentColour)
{
    // An H 0.64 em high drawn 100 pixels per em.
    OffscreenGL gl(80, 80);
    float advance[GLYPH_COUNT];
    build_glyph_font(advance);
    // A white background, so any pixel the glyph does not fill reads back white.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // One unit per pixel, so with origin (5, 5) and 100 units per em, an outline point (x, y)
    // lands on pixel (5 + 100x, 5 + 100y).
    glOrtho(0, 80, 0, 80, -1, 1);
    glColor3f(1, 0, 0);
    draw_text(5, 5, 100, 100, "H");
    const Rgba red{255, 0, 0, 255}, white{255, 255, 255, 255};
    Box h = box_of('H');
    // Probes 0.3 em up land on row 35, and probes 0.02 em inside each side of the box land inside
    // the stems.
    auto at = [&](float x, float y) { return gl.pixel(int(5 + 100 * x), int(5 + 100 * y)); };
    EXPECT_EQ(at(h.left + 0.02f, 0.3f), red);             // left stem
    EXPECT_EQ(at(h.right - 0.02f, 0.3f), red);            // right stem
    EXPECT_EQ(at((h.left + h.right) / 2, 0.5f), white);   // between the stems, above the bar
    EXPECT_EQ(at((h.left + h.right) / 2, 0.1f), white);   // and below it
    EXPECT_EQ(at(h.right + 0.05f, 0.3f), white);          // beside the glyph
}
