/*
 * Tests GLtoPS, which writes an OpenGL frame as EPS through feedback mode. The tests check the
 * header, the PostScript procedures, the background and the trailer; the fragment written for each
 * kind of primitive; how shaded lines are split; the redraw that follows a full buffer; and the
 * failures that leave no file. PixelScene gives an offscreen 40 × 30 context whose world units are
 * pixels. eps_of repeats begin, scene and end until end returns true, then reads the file, and
 * primitives_of cuts out the part after the background.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/offscreen_gl.h"
#include "tests/support/temp_file.h"
#include "tests/support/thrown.h"
#include "view/export/gl_to_ps.h"
#include "view/export/ps_number.h"

namespace {

// A window of 40 × 30 pixels whose world units are its pixels, so that the
// vertices of a scene are their own window coordinates in the file.
struct PixelScene {
    // This member is declared first, so the offscreen context exists before the constructor body
    // makes its GL calls.
    OffscreenGL gl{40, 30};
    PixelScene()
    {
        glViewport(0, 0, 40, 30);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, 40, 0, 30, -1, 1);
        // This clear colour comes back as the background's setrgbcolor line in the file, and as
        // pixel (64,128,255) in the screen check.
        glClearColor(0.25f, 0.5f, 1, 1);
    }
};

// The file GLtoPS makes of the scene, starting from size floats.
std::string eps_of(const std::function<void()>& scene, int size = -1, int* frames = nullptr)
{
    TempDir dir;
    const std::string path = dir.file("scene.eps");
    {
        GLtoPS ps(path, size);
        int drawn = 0;
        // When end returns false, the frame is drawn again, so frames counts every pass, including
        // the ones whose buffer was too small.
        do {
            ps.begin();
            scene();
            ++drawn;
        } while (!ps.end());
        if (frames)
            *frames = drawn;
    }
    return read_file(path);
}

// The primitives' part of a file: what follows the background rectangle.
std::string primitives_of(const std::string& eps)
{
    const std::string background_end = "fill\ngrestore\n\n";
    // The start is just past the end of the background rectangle, and the end is the last
    // "grestore\n\n", which closes the outer gsave.
    const size_t start = eps.find(background_end) + background_end.size();
    return eps.substr(start, eps.rfind("grestore\n\n") - start);
}

// The vertices (1,2), (11,2) and (1,12) each take their own colour, so equal colours give a flat
// triangle and different ones a shaded triangle.
void triangle(const float (&c0)[3], const float (&c1)[3], const float (&c2)[3])
{
    glBegin(GL_TRIANGLES);
    glColor3fv(c0);
    glVertex2f(1, 2);
    glColor3fv(c1);
    glVertex2f(11, 2);
    glColor3fv(c2);
    glVertex2f(1, 12);
    glEnd();
}

}

TEST(GLtoPS, WritesTheHeaderBackgroundAndTrailer)
{
    PixelScene scene;
    // An empty scene leaves only the fixed parts of the file.
    const std::string eps = eps_of([] {});
    const std::string head =
        "%!PS-Adobe-2.0 EPSF-2.0\n"
        "%%Creator: Orrelin (using OpenGL feedback)\n"
        "%%BoundingBox: 0 0 40 30\n"
        "%EndComments\n\n"
        "gsave\n\n";
    EXPECT_EQ(eps.substr(0, head.size()), head);
    EXPECT_NE(eps.find("\n/threshold 0.075 def\n/bd "), std::string::npos);
    // Each procedure is looked for at the start of a line, where it is defined.
    for (const char* name : {"/bd ", "/triangle ", "/computediff1 ", "/computediff3 ", "/middlecolor ",
                             "/gouraudtriangle "})
        EXPECT_NE(eps.find(std::string("\n") + name), std::string::npos) << name;
    // With no primitives, the background rectangle comes right before the closing grestore and the
    // trailer.
    const std::string tail =
        "\n1 setlinewidth\n"
        "0.25 0.5 1 setrgbcolor\n"
        "gsave\nnewpath\n0 0 moveto\n40 0 rlineto\n0 30 rlineto\n40 neg 0 rlineto\nclosepath\nfill\ngrestore\n\n"
        "grestore\n\n"
        "%Add `showpage' to the end of this file to be able to print to a printer.\n";
    ASSERT_GE(eps.size(), tail.size());
    EXPECT_EQ(eps.substr(eps.size() - tail.size()), tail);
}

TEST(GLtoPS, WritesOneFragmentForEachKindOfPrimitive)
{
    PixelScene scene;
    const float red[3] = {1, 0, 0}, green[3] = {0, 1, 0}, blue[3] = {0, 0, 1};
    const struct {
        const char* name;
        std::function<void()> draw;
        std::string fragments;
    } cases[] = {
        {"flat triangle", [&] { triangle(red, red, red); },
         "newpath\n1 0 0 setrgbcolor\n1 2 moveto\n11 2 lineto\n1 12 lineto\nclosepath fill\n\n"},
        {"smooth triangle", [&] { triangle(red, green, blue); },
         "[1 11 1 2 2 12] [1 0 0] [0 1 0] [0 0 1] gouraudtriangle\n"},
        {"line of one colour",
         [&] {
             glColor3f(0, 0.5f, 0);
             glBegin(GL_LINES);
             glVertex2f(2, 3);
             glVertex2f(30, 3);
             glEnd();
         },
         "0 0.5 0 setrgbcolor\n2 3 moveto\n30 3 lineto stroke\n"},
        // 20 pixels × a difference of 1 × 0.06 = 1.2: one step, so two
        // half-step pieces, the second in the mean colour.
        {"shaded line",
         [&] {
             glBegin(GL_LINES);
             glColor3fv(red);
             glVertex2f(5, 10);
             glColor3fv(blue);
             glVertex2f(25, 10);
             glEnd();
         },
         "1 0 0 setrgbcolor\n5 10 moveto\n15 10 lineto stroke\n0.5 0 0.5 setrgbcolor\n15 10 moveto\n"
         "25 10 lineto stroke\n"},
        {"point",
         [&] {
             glPointSize(4);
             glColor3fv(green);
             glBegin(GL_POINTS);
             glVertex2f(7.5f, 8.5f);
             glEnd();
             glPointSize(1);
         },
         "0 1 0 setrgbcolor\n7.5 8.5 0.5 0 360 arc fill\n\n"},
    };
    // Each case is written to a new file of its own.
    for (const auto& c : cases)
        EXPECT_EQ(primitives_of(eps_of(c.draw)), c.fragments) << c.name;
}

// A long shaded line is cut into many pieces, each a short stroke.
TEST(GLtoPS, CutsAShadedLineByLengthAndColourDifference)
{
    // The line runs from black at x = 0 to white at x = 40.
    PixelScene scene;
    const std::string fragments = primitives_of(eps_of([] {
        glBegin(GL_LINES);
        glColor3f(0, 0, 0);
        glVertex2f(0, 15);
        glColor3f(1, 1, 1);
        glVertex2f(40, 15);
        glEnd();
    }));
    size_t strokes = 0;
    for (size_t at = fragments.find("lineto stroke"); at != std::string::npos;
         at = fragments.find("lineto stroke", at + 1))
        ++strokes;
    EXPECT_EQ(strokes, 3u);   // k = int(1 × 40 × 0.06) = 2 steps, 3 pieces
    // Half-step pieces at the ends; each colour runs half a step ahead.
    EXPECT_NE(fragments.find("0 15 moveto\n10 15 lineto stroke\n0.25 0.25 0.25 setrgbcolor\n10 15 moveto\n"
                             "30 15 lineto stroke\n0.75 0.75 0.75 setrgbcolor\n30 15 moveto\n40 15 lineto stroke\n"),
              std::string::npos);
}

TEST(GLtoPS, DrawsAFrameAgainWithADoubledBufferUntilItFits)
{
    PixelScene scene;
    // 20 rectangles in 20 shades of red are more than a 16-float buffer holds, so the first pass
    // fails and the frame is drawn again.
    auto many = [] {
        for (int i = 0; i < 20; ++i) {
            glColor3f(0.05f * float(i), 0, 0);
            glRectf(float(i), 0, float(i) + 1, 20);
        }
    };
    int frames = 0;
    const std::string small = eps_of(many, 16, &frames);
    EXPECT_GT(frames, 1);
    int once = 0;
    // The file is the same byte for byte as one made with a buffer big enough for a single pass,
    // so the failed passes leave nothing behind.
    EXPECT_EQ(eps_of(many, 1 << 16, &once), small);
    EXPECT_EQ(once, 1);
    // The last rectangle, in shade 0.95, is present, so nothing is lost at the end.
    EXPECT_EQ(primitives_of(small).find("0.95 0 0 setrgbcolor\n19 0 moveto\n") != std::string::npos, true);
}

TEST(GLtoPS, BuffersGrowByDoubling)
{
    PixelScene scene;
    TempDir dir;
    GLtoPS ps(dir.file("grow.eps"), 10);
    std::vector<int> sizes;
    do {
        // The size is recorded before each pass, so each entry should be twice the one before it.
        sizes.push_back(ps.size());
        ps.begin();
        glRectf(0, 0, 10, 10);
        glRectf(10, 10, 20, 20);
    } while (!ps.end());
    ASSERT_GT(sizes.size(), 1u);
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i], 2 * sizes[i - 1]);
}

// A failure inside a primitive: OpenGL is back in render mode before the
// buffer is freed, no file is left, and the next frame draws on the screen.
TEST(GLtoPS, AFailureInTheFrameLeavesRenderModeAndNoFile)
{
    // The exception leaves the scope between glBegin and glEnd. The checks below show OpenGL back
    // in render mode with no error, no file left, and the next rectangle drawn on screen: red
    // inside it and the clear colour (0.25 → 64, 0.5 → 128) outside.
    PixelScene scene;
    TempDir dir;
    const std::string path = dir.file("broken.eps");
    EXPECT_EQ(thrown_message([&] {
                  GLtoPS ps(path, -1);
                  ps.begin();
                  glBegin(GL_TRIANGLES);
                  glVertex2f(0, 0);
                  throw "the frame failed";
              }),
              "the frame failed");
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_FALSE(std::filesystem::exists(path));

    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);
    glRectf(0, 0, 10, 10);
    EXPECT_EQ(scene.gl.pixel(5, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(scene.gl.pixel(20, 20), (Rgba{64, 128, 255, 255}));
}

TEST(GLtoPS, RefusesWhatItCannotWrite)
{
    PixelScene scene;
    TempDir dir;
    EXPECT_EQ(thrown_message([&] { GLtoPS ps(dir.file("no/such/folder.eps"), -1); }),
              "GLtoPS: Invalid file handle");

    const std::string path = dir.file("pass_through.eps");
    EXPECT_EQ(thrown_message([&] {
                  GLtoPS ps(path, -1);
                  ps.begin();
                  // A pass-through marker adds a token to the feedback buffer that GLtoPS does not
                  // handle, so end throws and the file is removed.
                  glPassThrough(1);
                  ps.end();
              }),
              "GLtoPS: Unexpected feedback token");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A disk that fills up is a failure, not a picture; the device stays.
TEST(GLtoPS, AFullDiskIsReported)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    PixelScene scene;
    EXPECT_EQ(thrown_message([&] {
                  GLtoPS ps("/dev/full", -1);
                  ps.begin();
                  // 2000 rectangles make the output large enough that writing to /dev/full fails.
                  for (int i = 0; i < 2000; ++i)
                      glRectf(float(i % 40), 0, float(i % 40) + 1, 30);
                  ps.end();
              }),
              "GLtoPS: Unable to write to file");
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

// A disk that fills up part way: the picture the file held stays byte for
// byte, and a new file is not left half written; the folder holds nothing
// else afterwards.
TEST(GLtoPS, AFailedWriteLeavesTheFolderAsItWas)
{
    PixelScene scene;
    TempDir dir;
    const std::string kept = dir.file("kept.eps"), fresh = dir.file("fresh.eps");
    const std::string old = "%!PS-Adobe-2.0 EPSF-2.0\n% the user's picture\n";
    std::ofstream(kept) << old;
    // The limit applies to both files: the existing one has to keep its old bytes, and the new one
    // must not remain.
    const FileSizeLimit full(4096);
    for (const std::string& path : {kept, fresh})
        EXPECT_EQ(thrown_message([&] {
                      GLtoPS ps(path, -1);
                      ps.begin();
                      for (int i = 0; i < 2000; ++i)
                          glRectf(float(i % 40), 0, float(i % 40) + 1, 30);
                      ps.end();
                  }),
                  "GLtoPS: Unable to write to file")
            << path;
    EXPECT_EQ(read_file(kept), old);
    EXPECT_EQ(folder_files(dir.path()), std::vector<std::string>{"kept.eps"});
}

TEST(PsNumber, WritesAsTheStreamDefaultDoes)
{
    // The values include negative zero, a third, a large integer, a tiny value and a half, checked
    // against what ostream's default formatting writes.
    for (float v : {0.0f, -0.0f, 1.0f, 0.075f, 0.06f, 1200.0f, 0.6f, 1.0f / 3, 123456789.0f, 1e-7f, -17.25f,
                    999999.5f}) {
        std::ostringstream fast, stream;
        put_number(fast, v);
        stream << v;
        EXPECT_EQ(fast.str(), stream.str()) << v;
    }
}
