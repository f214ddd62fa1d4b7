/*
 * Tests the OffscreenGL helper. It gives an offscreen context whose pixels read back with row 0 at
 * the bottom. Its feedback and select helpers run a callback in GL feedback or selection mode and
 * return the recorded buffer, and feedback_items splits a feedback buffer into tokens with their
 * vertices.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>

#include "tests/support/offscreen_gl.h"

TEST(OffscreenGL, ClearsAndReadsPixelsBottomRowFirst)
{
    OffscreenGL gl(8, 4);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glOrtho(0, 8, 0, 4, -1, 1);
    glColor3f(1, 0, 0);
    // One unit per pixel, so this rectangle covers exactly pixel row 0: eight pixels.
    glRectf(0, 0, 8, 1);  // the bottom row
    EXPECT_EQ(gl.pixel(3, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(gl.pixel(3, 3), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(gl.count(Rgba{255, 0, 0, 255}), 8);
}

// libGLU brings glvnd's libOpenGL along; GLU's own gl* calls must still
// reach OSMesa's context.
TEST(OffscreenGL, GluReachesOsmesa)
{
    OffscreenGL gl(8, 8);
    glMatrixMode(GL_PROJECTION);
    gluOrtho2D(0, 4, 0, 2);
    GLfloat m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    // gluOrtho2D(0, 4, 0, 2) scales x by 2/4 and y by 2/2, so these entries show the GLU call
    // changed this context's matrix.
    EXPECT_FLOAT_EQ(m[0], 0.5f);
    EXPECT_FLOAT_EQ(m[5], 1.0f);
}

TEST(OffscreenGL, FeedbackGivesEachPrimitive)
{
    OffscreenGL gl(10, 10);
    glOrtho(0, 10, 0, 10, -1, 1);
    std::vector<float> fb = gl.feedback(GL_3D_COLOR, [] {
        glPassThrough(7);
        glColor3f(0, 1, 0);
        glBegin(GL_TRIANGLES);
        glVertex2f(1, 1);
        glVertex2f(9, 1);
        glVertex2f(5, 9);
        glEnd();
    });
    // A pass-through is its token plus one value. A GL_3D_COLOR triangle is its token, its vertex
    // count, and three vertices of x, y, z and RGBA: 2 + 3 × 7 = 23.
    EXPECT_EQ(fb.size(), 2u + 23u);  // one pass-through, one smooth triangle
    std::vector<FeedbackItem> items = feedback_items(fb, GL_3D_COLOR);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].token, GLenum(GL_PASS_THROUGH_TOKEN));
    EXPECT_EQ(items[0].pass_through, 7.0f);
    ASSERT_EQ(items[1].vertices.size(), 3u);
    EXPECT_FLOAT_EQ(items[1].vertices[1][0], 9.0f);  // window x of the second corner
    // Vertex values are x, y, z, then red, green, blue and alpha, so index 4 is green.
    EXPECT_FLOAT_EQ(items[1].vertices[1][4], 1.0f);  // its green
}

TEST(OffscreenGL, FeedbackThatOverflowsThrows)
{
    OffscreenGL gl(10, 10);
    // Four floats cannot hold a rectangle's polygon record, so the helper throws rather than
    // return a cut-short buffer.
    EXPECT_ANY_THROW(gl.feedback(GL_2D, [] { glRectf(-0.5f, -0.5f, 0.5f, 0.5f); }, 4));
}

TEST(OffscreenGL, SelectionNamesTheHitShape)
{
    OffscreenGL gl(10, 10);
    glMatrixMode(GL_PROJECTION);
    GLint viewport[4] = {0, 0, 10, 10};
    std::vector<GLuint> hits = gl.select([&] {
        glLoadIdentity();
        gluPickMatrix(2, 2, 1, 1, viewport);
        gluOrtho2D(0, 10, 0, 10);
        glPushName(11);
        glRectf(0, 0, 5, 5);  // under the pick point
        glLoadName(12);
        glRectf(6, 6, 10, 10);  // away from it
    });
    // A hit record is the name count, the minimum and maximum depth, then the names; only the
    // first rectangle covers the 1 × 1 pick area at (2, 2).
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0], 1u);   // one name
    EXPECT_EQ(hits[3], 11u);  // the first rectangle's
}
